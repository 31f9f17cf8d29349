#pragma once
// The month card's page of the events hub (atlas "ui3_monthcard"): the month's recharge total on a
// bar of 0 to 500 with the ticks 100 to 400, the remaining-time line, the rules, and either the two
// cards on sale (the buy page, while `amount` is 0) or the claim button (enabled while today's gold
// is not claimed).
//
// Taps by the buttons' tap rule on the cell's own touch id and scrolled mark (a scroll of the hub
// cancels them): a card whose threshold (300, 500) the total reached is bought (28/22 {amount}),
// else MonthCardPopWindow(record, card, threshold - total) shows what is missing; the claim button
// sends 28/23 {amount of the card held}. Keys "monthCardQuery" (also the buy reply) and
// "monthCardGain": a non-zero amount disables the claim button with "领取成功！", zero changes
// nothing.
#include "qz/ui/displays/qiyu/TimedRewardCell.h"

namespace engine::events {
class Event;
}
namespace kit::controls {
class ProgressBar;
}
namespace qz::net::data::huodong {
class MonthCardHuodongQueryRes;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class MonthCardCell : public TimedRewardCell {
public:
    static constexpr const char* ATLAS = "ui3_monthcard";

    explicit MonthCardCell(bool touchable = false);
    ~MonthCardCell() override;

    void updateView() override;
    void showBuyPage(bool shown);
    void showGainPage(bool shown);
    // The buttons' touches, by the cell's button tap rule.
    void buttonTouchHandle(engine::events::Event* event);

    const std::shared_ptr<net::data::huodong::MonthCardHuodongQueryRes>& record() const { return _data; }
    const std::shared_ptr<kit::controls::ProgressBar>& progressBar() const { return _progressBar; }
    const std::shared_ptr<components::QZButton>& buy30() const { return _30buyBtn; }
    const std::shared_ptr<components::QZButton>& buy50() const { return _50buyBtn; }
    const std::shared_ptr<components::QZButton>& getBtn() const { return _getBtn; }
    const std::shared_ptr<engine::display::Image>& goldIcon() const { return _goldIcon; }

protected:
    void build() override;
    bool hasRecord() const override { return _data != nullptr; }
    void requestQuery() override;
    bool takeRecord(const base::Value& data) override;
    void claimed(const base::Value& data) override;
    void dropRecord() override;
    void dropDisplay() override;

private:
    std::shared_ptr<components::QZButton> button(const char* up, const char* disabled);
    void onButton(engine::events::Event* event);

    std::shared_ptr<net::data::huodong::MonthCardHuodongQueryRes> _data;
    std::shared_ptr<kit::controls::ProgressBar> _progressBar;
    std::shared_ptr<engine::display::Image> _goldIcon;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::display::Image> _bottomSkin1, _bottomSkin2, _30monthcard, _50monthcard;
    std::shared_ptr<engine::text::TextField> _30desc, _50desc, _30value, _50value;
    std::shared_ptr<engine::display::Image> _goldIcon2, _goldIcon3;
    std::shared_ptr<components::QZButton> _30buyBtn, _50buyBtn, _getBtn;
};

} // namespace qz::ui::displays::qiyu
