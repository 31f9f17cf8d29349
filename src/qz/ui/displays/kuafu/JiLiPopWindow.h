#pragma once
// The cross-server arena's inspire window, opened by the arena data manager with the answer to the
// status query (13/24, an Attributes record), which it keeps open as its one window and hands later
// status answers (updateView) and player-state updates (updatePlayerData). A description panel
// ("激励队伍，全部队员属性增加" between two clouds), the two fixed price captions ("100万" silver for the
// normal inspire, "100" gold for the advanced), four rows (HP, attack, defence, chakra) each with
// its label "+LEVEL      PERCENT%" from the record's "level:percent" and a normal and an advanced
// button, the player's gold and silver, and the time left ("剩余时间H小时M分钟", counted down on the
// shared timer every 10 ticks; "剩余时间0分钟" once over, or from the start when none is left).
//
// A button's touch that ends on the window asks for its inspiration (13/27 {attr: 1 hp, 2 attack,
// 3 defence, 4 chakra; type: 0 normal, 1 advanced}), unless the row's level is above 9
// ("已达到最高激励效果了！", nothing sent). A status answer rewrites the labels only, the time line
// counting on from the first. Closing after such an answer asks for the cross-server players again
// (13/21); closing without one sends nothing.
//
// Its countdown comes off the timer in dispose too: a window removed by another road (the
// disconnect pop-up) does not keep ticking.
//
// Made by name with [attrs] (the record or its plain object).
//
// Ownership: owns its panels, texts, rows and labels.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::arena {
class Attributes;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::kuafu {

class JiLiPopWindow : public components::QZPopupWindow,
                      public data::MadeWithArguments,
                      public data::JiLiPopWindowCalls {
public:
    static constexpr const char* ATLAS = "ui2_kuafu_jili";
    // The highest level a row can be inspired from.
    static constexpr std::int32_t MAX_LEVEL = 9;

    explicit JiLiPopWindow(std::shared_ptr<net::data::arena::Attributes> attrs = nullptr);
    ~JiLiPopWindow() override;

    // Made by name: [attrs]; written in the ordered log as "JiLiPopWindow.new ARGS".
    void construct(const base::Value& args) override;

    // The level and the percentage of an attribute text "level:percent" (level 0 and "" when
    // missing).
    static std::pair<std::int32_t, std::string> levelAndPercent(const std::string& text);
    // "剩余时间H小时M分钟" for seconds above 0, else "剩余时间0分钟".
    static std::string leftText(double seconds);

    void updateView(const base::Value& attrs) override;
    void updatePlayerData(const base::Value& update) override;
    void updateLeftTime();
    void onBtnHandler(engine::events::Event* event);

    const std::shared_ptr<net::data::arena::Attributes>& data() const { return _data; }
    const std::shared_ptr<engine::text::TextField>& shengYuTimeTf() const { return _shengYuTimeTf; }
    const std::shared_ptr<engine::text::TextField>& descTf() const { return _descTf; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return _goldLabel; }
    const std::shared_ptr<components::QZIconLabel>& silverLabel() const { return _silverLabel; }
    // The row labels: HP, attack, defence, chakra.
    const std::array<std::shared_ptr<components::QZIconLabel>, 4>& iconLabels() const { return _iconLbArr; }
    // The row's normal button ("xue", "gong", "fang", "cha") or, with `advanced`, its "…gaoji".
    std::shared_ptr<components::QZButton> button(std::string_view name) const;
    // The price captions: silver (normal), gold (advanced).
    const std::shared_ptr<engine::display::Sprite>& yinbiIcon() const { return _yinbiIcon; }
    const std::shared_ptr<engine::display::Sprite>& yuanbaoIcon() const { return _yuanbaoIcon; }

    void closeWindow() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    // One attribute row: its label (kept in _iconLbArr at `index`) and its two buttons.
    std::shared_ptr<engine::display::Sprite> createButtonGroup(std::size_t index, const std::string& icon,
                                                               const std::string& levelText,
                                                               const std::string& percentText, const std::string& name);
    // A price caption: the text, right-aligned, and the icon of the shared icon atlas after it.
    std::shared_ptr<engine::display::Sprite> createIconText(const std::string& text, const std::string& icon);
    void stopCountdown();

    std::shared_ptr<net::data::arena::Attributes> _data;
    std::shared_ptr<net::data::arena::Attributes> _tmpData;
    std::shared_ptr<engine::display::Image> _bg1;
    std::shared_ptr<engine::display::Image> _bg2;
    std::shared_ptr<engine::text::TextField> _shengYuTimeTf;
    std::shared_ptr<engine::display::Image> _yun_left;
    std::shared_ptr<engine::display::Image> _yun_right;
    std::shared_ptr<engine::text::TextField> _descTf;
    std::shared_ptr<engine::display::Sprite> _yinbiIcon;
    std::shared_ptr<engine::display::Sprite> _yuanbaoIcon;
    std::shared_ptr<engine::display::Sprite> _fang;
    std::shared_ptr<engine::display::Sprite> _cha;
    std::shared_ptr<engine::display::Sprite> _xue;
    std::shared_ptr<engine::display::Sprite> _gong;
    std::shared_ptr<components::QZIconLabel> _goldLabel;
    std::shared_ptr<components::QZIconLabel> _silverLabel;
    double _totalTime;
    double _startTime;
    std::array<std::shared_ptr<components::QZIconLabel>, 4> _iconLbArr;
};

} // namespace qz::ui::displays::kuafu
