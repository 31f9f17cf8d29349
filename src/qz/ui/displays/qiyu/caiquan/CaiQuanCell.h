#pragma once
// Finger-guessing's page of the events hub (atlas "ui_caiquan"): the title, the caption "刷新" and
// the countdown to the next renewal of the pairs, over three stake rows (CaiQuanItem) at 82, 288.67
// and 495.33 units. Players of VIP 3 or less see two filled rows and an empty third marked "vip4";
// VIP 4 and above see a third only when the pairs hold one (`pair2.fromId` other than 0).
//
// Made: the pairs (29/1) are asked for only while the data manager holds none, each bag (5/1, 7/1,
// 6/1) only while its record is not stored, since the rows check the stake against the bags.
//
// Records (setData): "caiQuan" (CaiQuanQueryResult) redraws the rows once the view is built (the
// view draws the manager's latest pairs when it is built); a new `lastRefreshTime` restarts the
// countdown, the same one leaves it running. "caiQuanResult" (CaiQuanDoResult) hides the busy
// indicator and, when accepted with an outcome 0 to 2, plays the finger-guessing effect over the
// stage ({21, {result, left: the player's hand}}) and at its end opens CaiQuanResultWindow(rand >
// 0, the cell's pool) modal. An outcome outside 0 to 2 is traced and shows nothing.
//
// The countdown runs on a 1000 ms interval from the first pairs until dispose, also while the
// display is dropped; it reads hours (not capped), minutes and seconds of what is left, never below
// "00:00:00", and asks for nothing at zero.
//
// Ownership: owns its display, its interval, the effect under way (cleared at dispose, so its end
// never reaches a gone cell) and the texture pool (through HubCell).
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace qz::skills::effects {
class EffectSet;
}

namespace qz::ui::displays::qiyu::caiquan {

class CaiQuanItem;

class CaiQuanCell : public HubCell {
public:
    static constexpr const char* ATLAS = "ui_caiquan";
    static constexpr double INTERVAL_MS = 1000;
    static constexpr std::int32_t KEY_CAIQUAN = 21;

    CaiQuanCell();
    ~CaiQuanCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    void updateView();
    void onResUpdate();
    void startRefresh();
    void stopRefresh();
    void updateTime();

    // "HH:MM:SS" of what is left of `seconds` after `elapsedMs`, never below zero, hours not capped.
    static std::string countdownText(double seconds, std::int32_t elapsedMs);

    const std::vector<std::shared_ptr<CaiQuanItem>>& items() const { return items_; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& titleWidgets() const { return allWeidgets_; }
    const std::shared_ptr<engine::text::TextField>& refreshLabel() const { return refreshLabel_; }
    std::uint32_t refreshHandle() const { return refreshHandle_; }
    const std::shared_ptr<skills::effects::EffectSet>& effect() const { return effect_; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void takePairs(const base::Value& data);
    void takeResult(const base::Value& data);
    void effectEnded(std::int32_t index);
    void dropRows();
    void dropTitle();
    void clearEffect();

    std::vector<std::shared_ptr<CaiQuanItem>> items_;
    double lastRefreshTime_ = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::shared_ptr<engine::display::DisplayObject>> allWeidgets_;
    std::shared_ptr<engine::text::TextField> refreshLabel_;
    bool isUIInitialized_ = false;
    std::uint32_t refreshHandle_ = 0;
    std::shared_ptr<skills::effects::EffectSet> effect_;
    bool effectWin_ = false;
    // The millisecond clock when the countdown started (one hub cell of this kind at a time).
    static inline std::int32_t refreshStartTimer_ = 0;
};

} // namespace qz::ui::displays::qiyu::caiquan
