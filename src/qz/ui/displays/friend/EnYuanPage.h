#pragma once
// The friends and foes page (page "0109", built anew at every opening, under the top bar
// TitleInfoUI): the player's friends, foes and followed teams under three tabs, and a search mode
// (the add-friend button) with one tab, a search box and the results, whose invite buttons ask
// the teams as friends. The return button leaves search mode onto tab 0 and the stored friends.
//
// The tabs are one table (tabs(): the three of list mode, then the search mode's one tab): icon,
// data key, query, row class, empty-list prompt. Every list is a FriendInfoRes of the data
// store, in the server's order, neither sorted nor limited; the page keeps no list of its own.
// A tab asks the server for its list only while the store holds nothing under its key (the
// friends at the build, the others when their tab is chosen), under the busy indicator; the
// friends data manager keeps the stored lists current afterwards and delivers them again.
//
// Deliveries: every one hides the busy indicator. In list mode a list is shown only while its tab
// is chosen; in search mode only the search result ("AddFriendData"). The prompt shows for an
// empty list in list mode, never in search mode.
//
// The search box (the kit's TextInput on the native input) takes at most 10 characters and its
// return key reads "done"; OK sends its text as typed (21/4 {s}), nothing for an empty text, and
// empties the list until the result comes.
//
// Every list update puts the list back at the top one second later, on the page's own timers,
// which dispose clears.
//
// The atlas "ui_enyuan" is the rows' atlas too: atlas() hands it to them while the page lives,
// and forgets it on dispose; the atlas loader releases it.
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class TextInput;
}
namespace qz::net::client::handlers {
class FriendProcessor;
}
namespace qz::net::data::player {
class FriendInfoRes;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::friend_ {

class EnYuanPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_enyuan";
    static constexpr std::int32_t MAX_CHARS = 10;
    static constexpr std::int32_t LIST_POSITION_DELAY_MS = 1000;
    // The row of tabs() that is the search mode's one tab.
    static constexpr std::size_t SEARCH = 3;

    struct Tab {
        const char* icon;
        std::string_view key;
        void (net::client::handlers::FriendProcessor::*query)(); // null: the search, sent by OK
        components::QzList::RendererClass rows;
        const char* prompt; // null: the prompt stays hidden
    };
    static const std::array<Tab, 4>& tabs();

    // The page's atlas while a page lives, else null.
    static std::shared_ptr<engine::textures::TextureAtlas> atlas();

    EnYuanPage();
    ~EnYuanPage() override;

    void okHandler();
    void addFriendHandler();
    void returnHandler();
    void tabBar_changeHandler();
    void showAddFriendList(const std::shared_ptr<net::data::player::FriendInfoRes>& res);
    void updateList(const std::shared_ptr<net::data::player::FriendInfoRes>& res);
    void callSetListPosition();
    void showFriendList(const std::shared_ptr<net::data::player::FriendInfoRes>& res);
    void showEnemyList(const std::shared_ptr<net::data::player::FriendInfoRes>& res);
    void showAttentionList(const std::shared_ptr<net::data::player::FriendInfoRes>& res);

    // Search mode: told by the return button's visibility.
    bool searchMode() const;
    std::int32_t currentIndex() const { return _currentIndex; }

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<components::QZButton>& addFriendBtn() const { return _addFriendBtn; }
    const std::shared_ptr<components::QZButton>& returnBtn() const { return _returnBtn; }
    const std::shared_ptr<engine::text::TextField>& promptText() const { return _promptText; }
    const std::shared_ptr<kit::controls::TextInput>& textInput() const { return _textIput; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onFriendData(const base::Value& data);
    void onEnemyData(const base::Value& data);
    void onAttentionData(const base::Value& data);
    void onAddFriendData(const base::Value& data);
    // A delivery: hides the indicator, then shows the list when its tab (row of tabs()) is chosen.
    void take(std::size_t tab, const base::Value& data);
    // Shows the list of the tab (row of tabs()) with its rows and prompt.
    void showList(std::size_t tab, const std::shared_ptr<net::data::player::FriendInfoRes>& res);
    void setEntries(bool search);

    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QZButton> _addFriendBtn;
    std::shared_ptr<components::QZButton> _returnBtn;
    std::shared_ptr<engine::text::TextField> _promptText;
    std::shared_ptr<kit::controls::TextInput> _textIput;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<components::QzList> _list;
    std::int32_t _currentIndex = -1;
    // The bar's index as last seen: the bar also reports each build of its tabs, which is no change.
    std::int32_t barIndex_ = 0;
    std::vector<std::uint32_t> positionTimers_;
};

} // namespace qz::ui::displays::friend_
