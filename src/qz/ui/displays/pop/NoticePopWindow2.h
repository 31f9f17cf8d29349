#pragma once
// The confirmation that shows an item count. OK calls `onOk` when given, then closes the window
// when `sureCloseWin` is set. `updateNum` (the count owned shown again) is written in the ordered
// log. Made by name: [title, text, onOk, sureCloseWin, itemId, poolId].
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz::ui::displays::pop {

class NoticePopWindow2 : public LeastPopWindow, public data::MadeWithArguments, public data::NoticePopWindow2Calls {
public:
    explicit NoticePopWindow2(const std::string& title = "", const std::string& text = "", OkAction onOk = {},
                              bool sureCloseWin = true, std::int32_t itemId = 0, std::int32_t poolId = -1)
        : LeastPopWindow("NoticePopWindow2", title, argumentLines(text, itemId, poolId), std::move(onOk), sureCloseWin)
    {
    }

    void construct(const base::Value& args) override
    {
        const base::Value close = args.at(3);
        reset(textIn(args.at(0)),
              argumentLines(textIn(args.at(1)), args.at(4).toInt(), args.length() > 5 ? args.at(5).toInt() : -1),
              okActionIn(args.at(2)), close.isUndefined() || close.toBool());
    }

    void updateNum() override { data::recordScreenCall("NoticePopWindow2", "updateNum"); }

private:
    static std::vector<std::string> argumentLines(const std::string& text, std::int32_t itemId, std::int32_t poolId)
    {
        return {text, "item " + std::to_string(itemId) + " | pool " + std::to_string(poolId)};
    }
};

} // namespace qz::ui::displays::pop
