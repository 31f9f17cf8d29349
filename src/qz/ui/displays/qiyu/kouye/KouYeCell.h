#pragma once
// The world boss's page in the events hub "04" (or the contest hub "09" with its switch): the
// event's daily start and the countdown to it, how long the running fight has lasted, the last
// fight's result line, the boss's level and the automatic-mode boxes, over the atlas
// "ui_ruvath_page1". It shows what the last opening record "kouYeLaiXiOpen" (27/1) says:
//
//   sec 1 or more   waiting: "每天20：00开战" and "HH:MM:SS", counted down on the shared timer from
//                   the record's arrival; at zero "已开战" and the enter button
//   sec below 1     running: the enter button and "已开战{minutes}分钟" (|sec| / 60)
//   top3Name        the result strip: "前三名是：{top3}。\n开战{m}分钟后被{lastHit}击杀", or
//                   "...\r开战{m}分钟后，寇野撤退了." without a killing blow; an empty top3Name
//                   leaves the strip as it was
//   tuoguan         1 the automatic box, 2 the gold box, else neither (with openKouyeAuto only)
//
// A record that comes before the atlas has loaded, or while the list has stripped the cell, is
// shown when the cell is drawn, its countdown still measured from its arrival. The boxes never
// change by a tap: a selected one asks "是否确认取消自动托管？" (confirmed: 27/11 "cancel"), an
// unselected one opens KouYeWindow for a player of the table's VIP level ("WorldBoss" "tuoguan"
// `vipLevel`, 5 without it; confirmed: "apply" or "apply_yuanbao"), else "VIP{n}才能托管哦". The
// last-result button asks for the ranking (27/5), the enter button switches to "0502", both under
// the busy indicator.
//
// The hubs' calls: requestOpen asks for the opening record (27/1) 500 ms later, on the cell's
// token (nothing when the cell has gone); updateData takes nothing from the hub's row. Opened
// alone (not a page of a list), the cell takes the stage width and the hub's page height (700
// units before a hub measured it) and builds when it reaches the stage.
//
// Ownership: owns its parts, dropped when the list strips the cell; the countdown is the HubCell's.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace qz::net::data::worldboss {
class WorldBossOpenInfo;
}
namespace qz::ui::components {
class LeafCheckBox;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::kouye {

class KouYeCell : public HubCell, public data::FireCellCalls {
public:
    static constexpr const char* ATLAS = "ui_ruvath_page1";
    using OpenInfo = net::data::worldboss::WorldBossOpenInfo;

    KouYeCell();
    ~KouYeCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void requestOpen() override;
    void updateData(const base::Value&) override {}

    // Shows a record that arrived at `arrivedMs` on the millisecond clock (kept for the drawing
    // while the cell is not drawn).
    void updateView(const std::shared_ptr<OpenInfo>& info, double arrivedMs);
    // Asks for the opening record now.
    void requestOpenwd();

    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    std::int32_t vipLv() const { return _vipLv; }
    bool drawn() const { return _bgImg != nullptr; }
    const std::shared_ptr<components::LeafCheckBox>& check() const { return _check; }
    const std::shared_ptr<components::LeafCheckBox>& checkYuanbao() const { return _check_yuanbao; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return goldLabel_; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }
    const std::shared_ptr<engine::text::TextField>& timeFight() const { return _timeFight; }
    const std::shared_ptr<engine::text::TextField>& fightTime() const { return _fightTime; }
    const std::shared_ptr<engine::text::TextField>& zhanKuangInfo() const { return _zhanKuangInfo; }
    const std::shared_ptr<engine::text::TextField>& lvTf() const { return _lvTf; }
    const std::shared_ptr<engine::display::Image>& rankBgImg() const { return _rankBgImg; }
    const std::shared_ptr<components::QZButton>& zhanKuangBtn() const { return _zhanKuangBtn; }
    const std::shared_ptr<components::QZButton>& canZhanBtn() const { return _canZhanBtn; }
    // The record waiting for the drawing; null when none.
    const std::shared_ptr<OpenInfo>& waitingInfo() const { return _worldBossOpenInfo; }

protected:
    void initialize() override;
    void initUI() override;
    // A tap on a box (through the cell's tap rule).
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void drawUI();
    void updateTime(std::int32_t left);
    void onButtonTouch(engine::events::Event* event);
    void onBox(components::LeafCheckBox& box);
    void onAutoSureHand();
    void onYuanBaoAutoSureHand();
    void onAutoCacleHand();
    void requestTuoguan(const char* type);
    void dropBoxes();

    std::int32_t _vipLv = 5;
    std::shared_ptr<components::LeafCheckBox> _check;
    std::shared_ptr<components::LeafCheckBox> _check_yuanbao;
    std::shared_ptr<engine::display::Image> _bgImg, _titleImg, _titleImg2, _jiImg, _timeImg, _descImg;
    std::shared_ptr<engine::text::TextField> _timeTf;
    std::shared_ptr<components::QZButton> _zhanKuangBtn;
    std::shared_ptr<engine::text::TextField> _zhanKuangInfo;
    std::shared_ptr<components::QZButton> _canZhanBtn;
    std::shared_ptr<engine::text::TextField> _fightTime;
    std::shared_ptr<engine::display::Image> _rankBgImg;
    std::shared_ptr<engine::text::TextField> _lvTf;
    std::shared_ptr<engine::text::TextField> _timeFight;
    std::shared_ptr<components::QZIconLabel> goldLabel_;
    std::shared_ptr<OpenInfo> _worldBossOpenInfo;
    // When the waiting record arrived, on the millisecond clock.
    double waitingSince_ = 0;
    std::uint32_t openTimer_ = 0;
};

} // namespace qz::ui::displays::qiyu::kouye
