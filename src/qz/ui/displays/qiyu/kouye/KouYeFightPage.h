#pragma once
// The world boss's battlefield, page "0502" (full screen, over "ui_ruvath_page2"): the boss's hit
// points, the own team's attacks and damage, the revival countdown, a rolling log of every team's
// attacks and the live damage ranking; its four buttons leave the event (27/8, then "09" with the
// contest hub switch, else "04"), attack (27/3 "0"), revive at once for 2 gold ("1") or revive with
// +20% attack for 10 + 5 × revivals bought ("2"). A touch beginning on a button disables the three
// action buttons behind the busy indicator until the next player state.
//
// Data keys (each record is also kept by the world-boss manager, so a later visit resumes it):
//   "kouYeLaiXiEnterFight"     the player's state: waiting while cd is 1 or more (the countdown
//                              on the animation clock, the revivals enabled), then "可以对战"
//                              with only the attack enabled
//   "kouYeLaiXiActivePaiHang"  the live ranking, a new DamageRankPanel each time
//   "kouYeLaiXiPlayerInfo"     one team's attack: queued and the bar set to its hp when it has a
//                              name and a count other than 0; the log rolls in every case
//
// The log: five lines in slot order at 20, 60, 100 and 140 units and a parking slot at -45, clipped
// to the log box less 10 units. Fewer queued attacks than lines are written into the first lines
// as they are; from five on, one a second (the shared timer, 10 ticks) leaves the queue: the lines
// move up a slot in 0.5 s tweens ("easeInOut"), the top one to the parking slot carrying the new
// text, the parked one to the bottom slot, shown when it arrives. A queue of more than 30 is cut to
// its 5 oldest and then its 5 newest, newest first.
//
// Building sends 27/2 after showing the manager's kept state. The page is not cached: leaving
// disposes it, with its countdown, its tweens and the log's timer.
//
// Ownership: owns its parts and the tweens it started (taken off the animation clock at dispose).
#include "base/Value.h"
#include "engine/animation/IAnimatable.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {
class Tween;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::controls {
class ProgressBar;
class ScrollContainer;
} // namespace kit::controls
namespace qz::net::data::worldboss {
class WorldBossActivePaiHang;
class WorldBossAttackInfo;
class WorldBossPlayerInfo;
} // namespace qz::net::data::worldboss
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class QZKitControl;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::kouye {

class DamageRankPanel;

class KouYeFightPage : public UIWindow, public engine::animation::IAnimatable {
public:
    static constexpr const char* ATLAS = "ui_ruvath_page2";
    static constexpr std::size_t kLines = 5;
    // More queued attacks than this cut the queue to kCutTo.
    static constexpr std::size_t kQueueLimit = 30;
    static constexpr std::size_t kCutTo = 10;

    using PlayerInfo = net::data::worldboss::WorldBossPlayerInfo;
    using AttackInfo = net::data::worldboss::WorldBossAttackInfo;
    using ActivePaiHang = net::data::worldboss::WorldBossActivePaiHang;

    KouYeFightPage();
    ~KouYeFightPage() override;

    void setData(std::string_view key, const base::Value& data) override;
    void advanceTime(double seconds) override;
    void dispose() override;

    void updateView(const std::shared_ptr<PlayerInfo>& info);
    void updateDamageRankView(const std::shared_ptr<ActivePaiHang>& ranking);
    void updateViewByTmpDate();
    void updateRollText();
    void timeRollText();
    void updateRollTextNow(const std::shared_ptr<AttackInfo>& info);
    void remvoeRollText();

    // A log line's text.
    static std::string lineText(const AttackInfo& info);

    double totalTime() const { return _totalTime; }
    const std::shared_ptr<kit::controls::ProgressBar>& hpBar() const { return _hpBar; }
    const std::shared_ptr<engine::text::TextField>& selfInfo() const { return _selfInfo; }
    const std::shared_ptr<engine::text::TextField>& cdLable() const { return _cdLable; }
    const std::shared_ptr<components::QZButton>& quitBtn() const { return _quitBtn; }
    const std::shared_ptr<components::QZButton>& duizhanBtn() const { return _duizhanBtn; }
    const std::shared_ptr<components::QZButton>& fuHuoBtn() const { return _fuHuoBtn; }
    const std::shared_ptr<components::QZButton>& yhcsBtn() const { return _yhcsBtn; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return _goldLabel; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel2() const { return _goldLabel2; }
    const std::shared_ptr<components::QZIconLabel>& gongjiLb() const { return _gongjiLb; }
    const std::shared_ptr<engine::display::DisplayObject>& tfBgImg() const { return _tfBgImg; }
    const std::shared_ptr<DamageRankPanel>& rankPanel() const { return _rankPanel; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& rollTextArr() const { return _rollTextArr; }
    const std::array<std::int32_t, kLines>& slots() const { return _tfPOsArr; }
    // The tweens started and not yet finished.
    std::size_t runningTweens() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void buildLog(double width);
    void onTouch(engine::events::Event* event);
    void tweenComplete(std::size_t index);
    void setWaiting(bool waiting);
    void leaveClock();

    std::shared_ptr<kit::controls::ScrollContainer> _container;
    std::shared_ptr<engine::display::DisplayObject> _bgImg;
    std::shared_ptr<kit::controls::ProgressBar> _hpBar;
    std::shared_ptr<engine::display::DisplayObject> _hpYun;
    std::shared_ptr<engine::display::DisplayObject> _tfBgImg;
    std::shared_ptr<components::QZButton> _quitBtn;
    std::shared_ptr<components::QZButton> _duizhanBtn;
    std::shared_ptr<components::QZButton> _fuHuoBtn;
    std::shared_ptr<components::QZButton> _yhcsBtn;
    std::shared_ptr<engine::text::TextField> _selfInfo;
    std::shared_ptr<engine::text::TextField> _cdLable;
    std::shared_ptr<engine::display::DisplayObject> _rankTitle;
    std::shared_ptr<DamageRankPanel> _rankPanel;
    std::shared_ptr<components::QZKitControl> _rollTextContainer;
    std::vector<std::shared_ptr<engine::text::TextField>> _rollTextArr;
    std::array<std::int32_t, kLines> _tfPOsArr{};
    std::shared_ptr<components::QZIconLabel> _goldLabel;
    std::shared_ptr<components::QZIconLabel> _goldLabel2;
    std::shared_ptr<components::QZIconLabel> _gongjiLb;
    std::vector<std::shared_ptr<engine::animation::Tween>> _tweenVec;
    double _totalTime = std::numeric_limits<double>::quiet_NaN();
};

} // namespace qz::ui::displays::qiyu::kouye
