#pragma once
// The confirmation that shows an item count. OK calls `onOk` when given, then closes the window
// when `sureCloseWin` is set. `updateNum` (the count owned shown again) is written in the ordered
// log.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::pop {

class NoticePopWindow2 : public LeastPopWindow, public data::NoticePopWindow2Calls {
public:
    explicit NoticePopWindow2(const std::string& title = "", const std::string& text = "", OkAction onOk = {},
                              bool sureCloseWin = true, std::int32_t itemId = 0, std::int32_t poolId = -1)
        : LeastPopWindow("NoticePopWindow2", title,
                         {text, "item " + std::to_string(itemId) + " | pool " + std::to_string(poolId)},
                         std::move(onOk), sureCloseWin)
    {
    }

    void updateNum() override { data::recordScreenCall("NoticePopWindow2", "updateNum"); }
};

} // namespace qz::ui::displays::pop
