#pragma once
// The gate-climbing war's rankings, one a team size (5 to 8 members), each on a tab ("dui_5" to
// "dui_8") of a tab bar over the player's two places and the ranked players (one
// XueZhanRankItemRenderer a player). The contest's manager owns the one open window: it makes it
// (showRankWindow), hands it every ranking reply (setData, the key ignored) and takes it down
// (closeRankWindow, which the window's close calls).
//
// The window opens on the tab of the player's line-up limit (the first below 5, the last above 8)
// and asks for that ranking (24/6) under the busy indicator. Every ranking received is kept while
// the window lives: a tab already received draws at once; a new one empties the list and asks. A
// reply draws the ranking of its own team size, whichever tab is shown; a reply that is no ranking
// only hides the busy indicator. Places up to 20 show as numbers; past 20 the player's place reads
// "未进榜" and the predicted one "20开外". Before any reply the text is the short rule with both
// places blank.
//
// Ownership: holds its parts, the rankings and the pending scroll reset (1000 ms after a draw),
// which ends with the window.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::net::data::battle {
class BattlePaiHang;
}
namespace qz::ui::components {
class QzList;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

class XueZhanRankWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_rank";
    static constexpr const char* SHORT_RULE =
        "只要队长进入排行榜，就会在第二天获得额外奖励\r但属性加成也会中断\r您的排名：     预测今日排名：";

    XueZhanRankWindow();
    ~XueZhanRankWindow() override;

    // Made by name: no arguments.
    void construct(const base::Value&) override {}

    void setData(std::string_view key, const base::Value& data) override;
    bool hasRank(std::int32_t players) const;
    // Shows the kept ranking of that team size; nothing when none is kept.
    void drawList(std::int32_t players);
    // Scrolls the list to -1, then 0, so that it lays out its rows from the top.
    void callSetListPosition();

    void closeWindow() override;
    void dispose() override;

    std::int32_t currentIndex() const { return _currentIndex; }
    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<engine::text::TextField>& descField() const { return _descField; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void tabBar_changeHandler();
    void cancelListPosition();

    std::int32_t _currentIndex = -1;
    std::shared_ptr<kit::controls::ScrollContainer> _container;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<engine::text::TextField> _descField;
    std::shared_ptr<components::QzList> _list;
    std::map<std::int32_t, std::shared_ptr<net::data::battle::BattlePaiHang>> _data;
    std::shared_ptr<engine::textures::TextureAtlas> _rankAtlas;
    std::uint32_t listPositionTimer_ = 0;
};

} // namespace qz::ui::displays::qiyu
