#pragma once
// The home page (page "01", beside the top bar TitleInfoUI): the head strip of the player's
// line-up, the grid of feature buttons, the six service buttons above the bottom menu, the
// limited-time events and arena-ring buttons, the secret-shop and enchantment markers and the
// dungeon button (each behind its feature switch), two badges (unread mail on the mail button,
// prizes to claim on the events button), the chat ticker and the bag step of the new-player guide.
//
// It keeps no game state: everything shown comes from the data centre ("teamRes",
// "mailNewMessege", "reward_items_update"; "continuousLoginState" is bound here and ignored), and
// every button is a page switch or a request, as one table in the source says. A delivery that is
// null, false, 0 or empty is ignored, so a shown badge keeps its number until a positive count,
// the mail button or a return from the page cache replaces it.
//
// Chat lines come from the chat data manager while the page is on the board (FirstPageCalls); the
// first one after the atlases are loaded makes the ticker, one before is dropped. The guide's bag
// step (21, or 17 with its later text for a twenty-flag record) rings the bag button's lower right
// corner; finishing it opens the bag and hands the next step to the bottom menu 200 ms later
// (GuideManager::handOver, which does not depend on this page living on).
//
// The head strip's pictures load through the page's own texture pool; a return from the page cache
// releases that pool before it opens the next one, so returns do not pile pools up.
//
// Ownership: owns its buttons, strip, ticker and badges; holds the texture pool it opened.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace qz::net::data::player {
class TeamRes;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::index {

class TalkBox;

class FirstPage : public UIWindow, public data::GuideViewCalls, public data::FirstPageCalls {
public:
    static constexpr const char* ATLAS = "ui_index";
    static constexpr const char* ATLAS_LTHUODONG = "ui4_lthuodong";
    static constexpr const char* ATLAS_LEITAI = "ui4_leitai";
    // The guide's bag step of the full sequence (17 of a twenty-flag record).
    static constexpr std::int32_t GUIDE_STEP = 21;
    // Above this level the ring button opens the ring.
    static constexpr std::int32_t LEITAI_LEVEL = 15;
    static constexpr const char* LEITAI_NOTICE = "擂台战将在周五进行报名,周末两天开战,16级以上玩家方可参加";

    // The page's buttons; the table in the source gives each its skins and action.
    enum class Btn : std::size_t {
        Partner,
        Equip,
        Leader,
        Skill,
        RenDao,
        Family,
        War,
        Stroy,
        Pk, // the grid
        Guidao,
        Fumo, // the markers
        Bag,
        Book,
        Message,
        Enemy,
        Chat,
        System, // the service row
        Xshd,
        Leitai,
        FB,
        Count
    };

    FirstPage();

    // A chat line for the ticker (see above).
    void onMessageChat(const game::dataCenter::managers::Rec<net::data::message::MessageChat>& chat) override;
    // Shows the bag step when it is due.
    void showGuideView() override;
    // The pictures of the strip have loaded: the strip is flattened.
    void imgLoadComplete();
    // Back from the page cache: a new texture pool, the strip and both badges from the data centre.
    void createFromCache() override;

    // The button, or null while it does not exist (before the build, or its switch is off).
    const std::shared_ptr<components::QZButton>& button(Btn which) const
    {
        return buttons_[static_cast<std::size_t>(which)];
    }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<TalkBox>& talkBox() const { return _talkBox; }
    const std::shared_ptr<engine::display::Sprite>& messegeTip() const { return _messegeTip; }
    const std::shared_ptr<engine::display::Sprite>& gainTip() const { return _gainTip; }
    std::int32_t poolid() const { return _poolid; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    struct ButtonRow;
    static const ButtonRow& rowOf(Btn which);

    // A button of the service row ("qz_ui_btn_index_" + name, + "1" down) or of the grid and the
    // markers ("btn_" + name + "_default" / "_down"), at y, listening and added.
    std::shared_ptr<components::QZButton> getSkinButton(Btn which, double y);
    std::shared_ptr<components::QZButton> getNonIconBtn(Btn which, double y);
    std::shared_ptr<components::QZButton>& slot(Btn which) { return buttons_[static_cast<std::size_t>(which)]; }

    void btnTouchEventHandle(engine::events::Event* event);
    void swapToFBPage(engine::events::Event* event);
    void act(Btn which);
    void openLeitai();
    void onFinishGuide();

    void onTeamRes(const base::Value& value);
    // The strip's rows for the team record; false when it made none (no record, or not shown yet).
    bool fillStrip(const base::Value& value);
    void onMailNewMessege(const base::Value& value);
    void onRewardItems(const base::Value& value);
    void onContinuousLoginState(const base::Value& value);

    void showMessegeTip();
    void hideMessegeTip(bool clear);
    void showGainTip(const base::Value& count);
    void hideGainTip(bool flag);

    std::int32_t _poolid = 0;
    std::shared_ptr<net::data::player::TeamRes> _data;
    std::shared_ptr<components::QzList> _list;
    std::array<std::shared_ptr<components::QZButton>, static_cast<std::size_t>(Btn::Count)> buttons_;
    std::shared_ptr<TalkBox> _talkBox;
    std::shared_ptr<engine::display::Sprite> _messegeTip;
    std::shared_ptr<engine::display::Sprite> _gainTip;
};

} // namespace qz::ui::displays::index
