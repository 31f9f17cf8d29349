#pragma once
// The notice of a lost connection: title "提示", the error's text ("网络不给力，连接中断，请重新登录！"
// for error 0) and OK, which closes it. When it is built it closes every other open pop-up (other
// disconnection notices stay). Made by name: [errCode, errMsg].
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz::ui::displays::pop {

class DisconnectPop : public LeastPopWindow, public data::MadeWithArguments {
public:
    static constexpr const char* LOST_CONNECTION = "网络不给力，连接中断，请重新登录！";

    explicit DisconnectPop(std::int32_t errCode = 0, const std::string& errMsg = "");

    void construct(const base::Value& args) override;

protected:
    void configUI() override;

private:
    static std::vector<std::string> argumentLines(std::int32_t errCode, const std::string& errMsg);
};

} // namespace qz::ui::displays::pop
