#pragma once
// The modal notice with an OK button. OK calls `onOk` when given; with type 0 the notice then
// closes itself, with other types it stays open. Made by name: [title, text, onOk, type].
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz::ui::displays::pop {

class NoticePopWindow : public LeastPopWindow, public data::MadeWithArguments {
public:
    explicit NoticePopWindow(const std::string& title = "", const std::string& text = "", OkAction onOk = {},
                             std::int32_t type = 0)
        : LeastPopWindow("NoticePopWindow", title, argumentLines(text, type), std::move(onOk), type == 0)
    {
    }

    void construct(const base::Value& args) override
    {
        const std::int32_t type = args.at(3).toInt();
        reset(textIn(args.at(0)), argumentLines(textIn(args.at(1)), type), okActionIn(args.at(2)), type == 0);
    }

private:
    static std::vector<std::string> argumentLines(const std::string& text, std::int32_t type)
    {
        return {text, "type " + std::to_string(type)};
    }
};

} // namespace qz::ui::displays::pop
