#pragma once
// The finger-guessing page's three pop-ups, each on the standard frame with its close button.
//
// FamilyCaiQuanPopWindow(attacker, pingshou) ("请出拳", atlas "ui_caiquan_pop"): the heading, the
// panel, rock, scissors and paper, the countdown line ("出拳倒计时：30秒" until the first tick,
// then "00:00:SS") and the hint. Modes: defender (false, false) sends 34/20, attacker (true,
// false) 34/21, draw replay (true, true) 34/23, each {"chuquan": 1 rock, 2 scissors, 3 paper};
// the window reads its mode, closes, then sends one throw. 30 s untouched: closed, no throw, the
// status asked for (34/18). Every close (a throw, the time, the close button) shows "一个小时后
// 无人挑战，自动获得奖励" and removes the countdown. Made by name with [attacker, pingshou].
//
// FamilyCaiQuanResultPopWindow(type, items, win, lost, winName): `type` 1 "恭喜你" with "你赢了  "
// + winName + "(" + win + ">" + lost + "),获得以下物品" (or "你赢了无人对你进行挑战,获得以下物品"
// when winName or lost is empty) and the item rows (LiBaoItemRanderer); -1 "很遗憾" with "你输给了
// " + winName + "(" + lost + "<" + win + ")"; any other type neither. OK runs `sureFun` when set,
// then closes. The rows' texture pool is taken when the window is made and released once when it
// is disposed, whatever took it away. Made by name with [type, items, win, lost, winName].
//
// FamilyCaiQuanZhanJiPopWindow(events) ("战绩信息"): the heading "当日战绩列表" and the day's
// events as record rows (black); OK closes. Made by name with [events] (a BangEvents or its
// fields). The frame's atlas is shared with every pop-up: closing gives up this window's hold only.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::banghui {
class BangEvents;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::family {

class FamilyCaiQuanPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_caiquan_pop";
    static constexpr const char* TITLE = "请出拳";
    static constexpr const char* FIRST_TIME = "出拳倒计时：30秒";
    static constexpr const char* HINT = "出拳后可自由离开，等待另一名队长对你发起挑战";
    static constexpr const char* CLOSED = "一个小时后无人挑战，自动获得奖励";
    static constexpr double SECONDS = 30;

    explicit FamilyCaiQuanPopWindow(bool attacker = false, bool pingshou = false);
    ~FamilyCaiQuanPopWindow() override;

    // Made by name: [attacker, pingshou].
    void construct(const base::Value& args) override;

    void onAction(engine::events::Event* event);
    void updateTime();
    void closeWindow() override;
    void dispose() override;

    bool attacker() const { return _attacker; }
    bool pingshou() const { return _pingshou; }
    bool counting() const;
    const std::shared_ptr<components::QZButton>& rock() const { return btnRock_; }
    const std::shared_ptr<components::QZButton>& scissors() const { return btnScissors_; }
    const std::shared_ptr<components::QZButton>& paper() const { return btnPaper_; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void stopCountdown();

    bool _attacker = false;
    bool _pingshou = false;
    std::shared_ptr<components::QZButton> btnRock_;
    std::shared_ptr<components::QZButton> btnScissors_;
    std::shared_ptr<components::QZButton> btnPaper_;
    std::shared_ptr<engine::text::TextField> _timeTf;
    double _startTime = 0;
    double _lastTime = 0;
    double _totalTime = SECONDS;
    bool _closed = false;
};

// The item list window of the bag (rows, OK with `sureFun`, the icon pool released once in
// dispose) with the result's title and sentence.
class FamilyCaiQuanResultPopWindow : public bag::LiBaoInfoWindow {
public:
    static constexpr std::int32_t WIN = 1;
    static constexpr std::int32_t LOST = -1;

    FamilyCaiQuanResultPopWindow(std::int32_t type = 0, const base::Value& data = base::Value(), std::string win = "",
                                 std::string lost = "", std::string winName = "");
    ~FamilyCaiQuanResultPopWindow() override;

    // Made by name: [type, items, win, lost, winName].
    void construct(const base::Value& args) override;

    // The sentence of a result (see above).
    static std::string sentence(std::int32_t type, const std::string& win, const std::string& lost,
                                const std::string& winName);

    std::int32_t type() const { return _type; }

protected:
    void configUI() override;

private:
    std::int32_t _type = 0;
    std::string _win;
    std::string _lost;
    std::string _winName;
};

class FamilyCaiQuanZhanJiPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* TITLE = "战绩信息";
    static constexpr const char* HEADING = "当日战绩列表";

    explicit FamilyCaiQuanZhanJiPopWindow(std::shared_ptr<net::data::banghui::BangEvents> events = nullptr);
    ~FamilyCaiQuanZhanJiPopWindow() override;

    // Made by name: [events].
    void construct(const base::Value& args) override;

    void onClick(engine::events::Event* event);
    void closeWindow() override;

    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& heading() const { return _heading; }

protected:
    void configUI() override;

private:
    std::shared_ptr<net::data::banghui::BangEvents> _evtInfos;
    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::text::TextField> _heading;
    bool _closed = false;
};

} // namespace qz::ui::displays::family
