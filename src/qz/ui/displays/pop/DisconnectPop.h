#pragma once
// The notice of a lost connection: title "提示", the error's text ("网络不给力，连接中断，请重新登录！"
// for error 0) and OK, which closes it. When it is built it closes every other open pop-up (other
// disconnection notices stay).
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::pop {

class DisconnectPop : public LeastPopWindow {
public:
    static constexpr const char* LOST_CONNECTION = "网络不给力，连接中断，请重新登录！";

    explicit DisconnectPop(std::int32_t errCode = 0, const std::string& errMsg = "");

protected:
    void configUI() override;
};

} // namespace qz::ui::displays::pop
