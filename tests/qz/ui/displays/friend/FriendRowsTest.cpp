// The rows of the friends and foes page, as its list makes them: what each kind shows, what each
// button sends or opens, taps on the plate (only the horizontal distance counts) against taps on
// a button, the used invite button until the row is rebuilt, and the row before its first record.
#include "qz/ui/displays/friend/FriendFixture.h"

#include "engine/text/TextField.h"
#include "qz/game/GameClient.h"
#include "qz/game/mod/ModFriend.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/friend/FriendInfoWindows.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::friend_::AddFriendItemRenderer;
using qz::ui::displays::friend_::EnemyItemRenderer;
using qz::ui::displays::friend_::EnYuanItemRenderer;
using qz::ui::displays::friend_::LeaveMessegeWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the page on three stored lists. The player ids tell the lists apart: 10 is a friend, 20 to
// 22 are foes, 30 is followed and 40 is the search result, so an id in a sent body also names the
// row it came from.
class FriendRowsTest : public FriendTest {
protected:
    void SetUp() override
    {
        FriendTest::SetUp();
        // Stored before the page opens, since no case here calls answerLastRequest to fill a list.
        // The foes' order matters: place 0 is the event foe, 1 the arena foe and 2 the one of
        // neither kind, and the cases ask for them by these places.
        store("FriendData", teams({team(10, "鸣风", 0)}));
        store("EnemyData", teams({team(20, "赤砂", 40, FriendInfo::OTHER), team(21, "寒霜", 35, FriendInfo::ARENA),
                                  team(22, "白石", 12, FriendInfo::NORMAL)}));
        store("AttentionData", teams({team(30, "林风")}));
        go("01");
        page = openFriends();
        // A fatal failure in SetUp keeps the test body from running, so the cases use `page`
        // without checking it again.
        ASSERT_TRUE(page);
    }
    // The rows of a tab (3: the search results of team 40).
    std::shared_ptr<EnYuanItemRenderer> rowOn(std::int32_t tab, std::int32_t index = 0)
    {
        // Search is a mode entered by the add-friend button, not a tab, and nothing here leaves it
        // again. A case that goes through several tabs therefore has to ask for 3 last, and for
        // one row of it.
        if (tab == 3) {
            tap(*page->addFriendBtn());
            // The result goes straight to the module's listener, so no search text is typed and no
            // request needs an answer.
            qz::game::GameClient::inst().listenerOf<qz::game::mod::ModFriend>()->onSearchFriend(
                teams({team(40, "小林", 12)}));
        } else if (tab != page->tabPanel()->selectIndex()) {
            pickTab(*page, tab);
        }
        return rowAt(*page, index);
    }
    // A touch on the row's plate that begins at its centre and ends (dx, dy) away.
    void touchPlate(const EnYuanItemRenderer& row, double dx, double dy)
    {
        // Just two phases are sent, with no move between them, so the row has to judge the tap by
        // where the touch began and where it ended.
        const auto at = centre(*row.bg());
        step("began", at.x, at.y);
        step("ended", at.x + dx, at.y + dy);
        run();
    }
    std::shared_ptr<EnYuanPage> page;
};

TEST_F(FriendRowsTest, EachKindShowsTheNameTheLevelAndItsButton)
{
    // `kind` has three states: null for a row that is no foe row, "" for a foe row whose label
    // stays empty, and a text for the two named kinds.
    struct Case {
        std::int32_t tab;
        std::int32_t index;
        const char* name;
        const char* level;
        const char* kind; // null: no kind label
        bool button;      // a button with skins
    };
    // Level 0 must read "0" and not blank. The search row stands last because rowOn(3) leaves the
    // tabs.
    for (const Case& c : {Case{0, 0, "鸣风", "0", nullptr, true}, Case{1, 0, "赤砂", "40", "奇遇仇人", true},
                          Case{1, 1, "寒霜", "35", "竞技仇人", true}, Case{1, 2, "白石", "12", "", false},
                          Case{2, 0, "林风", "30", nullptr, false}, Case{3, 0, "小林", "12", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        const auto row = rowOn(c.tab, c.index);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->tfName()->text(), c.name);
        EXPECT_EQ(row->tfLevel()->text(), c.level);
        EXPECT_TRUE(row->levelIcon());
        // Once built from a record, the row is as high as its plate; before that it falls back to
        // a fixed height, as a later case checks.
        EXPECT_EQ(row->height(), row->bg()->height());
        const auto* foe = dynamic_cast<const EnemyItemRenderer*>(row.get());
        // Checked both ways: a foe row without an expected kind fails just as a missing foe row
        // does.
        EXPECT_EQ(foe != nullptr, c.kind != nullptr);
        if (foe) {
            EXPECT_EQ(foe->textType()->text(), c.kind);
        }
        const auto button = row->button();
        // No button at all and a button without a default skin both count as "no button" here, so
        // the case does not say which of the two a followed team's row has.
        EXPECT_EQ(button && button->defaultSkin() != nullptr, c.button);
    }
}

TEST_F(FriendRowsTest, TheChallengeFightsAnEventFoeAndGoesToTheArenaForAnArenaFoe)
{
    auto* war = qz::ui::data::manager<qz::ui::data::WarDataManager>();
    ASSERT_TRUE(war);
    // Cleared first, so the "0109" expected below can come from nothing but this tap.
    war->fightFromPage = "";
    // Type 1: a button without skins, which shows nothing (a touch there is on the plate).
    const auto other = rowOn(1, 2)->button();
    EXPECT_EQ(other->width(), 0);
    // `from` marks the end of the traces so far; sentBodies(from) then leaves out what opening the
    // page and its tabs sent.
    std::size_t from = traces.size();

    // Acted on at "ended", wherever the finger was lifted.
    const auto at = centre(*rowOn(1, 0)->button());
    step("began", at.x, at.y);
    step("ended", at.x - 200, at.y + 60);
    run();
    EXPECT_THAT(sentBodies(from), ElementsAre("13/3 {\"serverid\":1,\"playerid\":20}"));
    EXPECT_EQ(war->fightFromPage, "0109");
    EXPECT_THAT(openPopUps(), IsEmpty()) << "a button never opens the row's pop-up";

    // Marked anew so that the 13/3 of the first fight is not counted. This half has to come last,
    // because the tap leaves the friends page for "05".
    from = traces.size();
    tap(*rowOn(1, 1)->button());
    EXPECT_THAT(sentBodies(from), ElementsAre("13/1 {}")) << "no fight; the arena page's own list";
    EXPECT_EQ(root().nowPageIndex(), "05");
}

TEST_F(FriendRowsTest, TheMessageButtonAddressesTheLeaveMessageWindow)
{
    tap(*rowOn(0)->button());
    const auto window = openOf<LeaveMessegeWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->serverId(), 1);
    EXPECT_EQ(window->playerId(), 10);
    EXPECT_EQ(window->playName(), "鸣风");
    // The exact list also shows that the same tap did not open the row's own FriendInfoWindow
    // beneath.
    EXPECT_THAT(openPopUps(), ElementsAre("LeaveMessegeWindow"));
}

TEST_F(FriendRowsTest, AUsedInviteStaysHiddenUntilTheRowIsRebuilt)
{
    const auto row = rowOn(3);
    ASSERT_TRUE(row);
    const std::size_t from = traces.size();
    tap(*row->button());
    EXPECT_THAT(sentBodies(from), ElementsAre("21/5 {\"sid\":1,\"pid\":40}"));
    EXPECT_FALSE(row->button()->visible());
    tap(*row->button());
    // Counted from the same mark as the first tap, so 1 means that invite and nothing more.
    EXPECT_EQ(sentBodies(from).size(), 1u) << "the hidden button sends nothing more";
    // A new record with the same values: the button comes back because the row is built again, not
    // because anything about the team has changed.
    row->setData(base::Value(team(40, "小林", 12)));
    EXPECT_TRUE(row->button()->visible()) << "a fresh build";
}

TEST_F(FriendRowsTest, APlateTapIsDecidedByTheHorizontalDistanceAlone)
{
    // `opens` speaks of the distance alone; whether a pop-up is really expected depends on the
    // kind of row as well.
    struct Case {
        double dx;
        double dy;
        bool opens;
    };
    struct Kind {
        std::int32_t tab;
        const char* popUp; // null: a search row opens nothing
    };
    for (const Kind& kind :
         {Kind{0, "FriendInfoWindow"}, Kind{1, "EnemyInfoWindow"}, Kind{2, "AttentionInfoWindow"}, Kind{3, nullptr}}) {
        const auto row = rowOn(kind.tab);
        ASSERT_TRUE(row);
        // The limit lies strictly below 10 to either side: 9 and -9.5 open, 10 and -10 do not.
        // Vertical travel is ignored, so (3, 90) and (0, -200) still open although the finger ends
        // far from where it began.
        for (const Case& c : {Case{0, 0, true}, Case{9, 0, true}, Case{-9.5, 0, true}, Case{3, 90, true},
                              Case{0, -200, true}, Case{10, 0, false}, Case{-10, 5, false}, Case{40, 0, false}}) {
            SCOPED_TRACE(testing::Message() << "tab " << kind.tab << " dx " << c.dx << " dy " << c.dy);
            touchPlate(*row, c.dx, c.dy);
            if (c.opens && kind.popUp) {
                EXPECT_THAT(openPopUps(), ElementsAre(kind.popUp));
            } else {
                EXPECT_THAT(openPopUps(), IsEmpty());
            }
            // Closed before the next touch, or the pop-up would still be listed and spoil the next
            // expectation. Asking for the common base finds whichever of the three windows is
            // open.
            if (const auto open = openOf<qz::ui::displays::friend_::FriendInfoPopup>()) open->closeWindow();
            run();
        }
    }
}

TEST_F(FriendRowsTest, TheRowsPopUpIsAboutItsTeam)
{
    // The second foe is touched on purpose: a pop-up that took the first record of the list would
    // show 20 instead of 21.
    touchPlate(*rowOn(1, 1), 0, 0);
    const auto window = openOf<qz::ui::displays::friend_::EnemyInfoWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->friendData()->player_id, 21);
}

TEST_F(FriendRowsTest, BeforeItsFirstRecordARowIs110TimesItsScaleHigh)
{
    // Made outside any list, so no record ever reaches it but the null one below, and the case has
    // to dispose of it itself. The height is 110 × 1.5 = 165.
    const auto row = base::make<EnYuanItemRenderer>();
    row->setScale(1.5);
    EXPECT_DOUBLE_EQ(row->height(), 165);
    row->setData(base::Value(nullptr));
    EXPECT_DOUBLE_EQ(row->height(), 165) << "a null record changes nothing";
    row->dispose();
}

TEST_F(FriendRowsTest, TheNamesFontSizeFollowsTheChannel)
{
    struct Case {
        std::int32_t flag;
        bool ios;
        std::int32_t size;
    };
    // The smaller size needs both a flag of 1001 or 1005 and iOS: 1005 gives 5 with `ios` set and
    // 7 without it, while 4 and 504 give 7 even on iOS.
    for (const Case& c : {Case{4, true, 7}, Case{504, true, 7}, Case{1005, true, 5}, Case{1001, true, 5},
                          Case{1005, false, 7}, Case{4, false, 7}, Case{999, false, 7}}) {
        EXPECT_EQ(EnYuanItemRenderer::nameFontSize(c.flag, c.ios), c.size) << c.flag << " " << c.ios;
    }
}

} // namespace
} // namespace ui_test
