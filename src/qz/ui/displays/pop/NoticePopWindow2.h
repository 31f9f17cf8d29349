#pragma once
// The confirmation that shows an item count. OK calls `onOk` when given, then closes the window
// when `sureCloseWin` is set.
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::pop {

class NoticePopWindow2 : public LeastPopWindow {
public:
    explicit NoticePopWindow2(const std::string& title = "", const std::string& text = "", OkAction onOk = {},
                              bool sureCloseWin = true, std::int32_t itemId = 0, std::int32_t poolId = -1)
        : LeastPopWindow("NoticePopWindow2", title,
                         {text, "item " + std::to_string(itemId) + " | pool " + std::to_string(poolId)},
                         std::move(onOk), sureCloseWin)
    {
    }
};

} // namespace qz::ui::displays::pop
