#pragma once
// The modal notice with an OK button. OK calls `onOk` when given; with type 0 the notice then
// closes itself, with other types it stays open.
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::pop {

class NoticePopWindow : public LeastPopWindow {
public:
    explicit NoticePopWindow(const std::string& title = "", const std::string& text = "", OkAction onOk = {},
                             std::int32_t type = 0)
        : LeastPopWindow("NoticePopWindow", title, {text, "type " + std::to_string(type)}, std::move(onOk), type == 0)
    {
    }
};

} // namespace qz::ui::displays::pop
