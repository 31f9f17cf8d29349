// The player pop-ups of the friend lists: titled with the team, the buttons of each table and
// what each does after closing, a touch that leaves the button, the close at the first touch, the
// column's layout, and the friend removal's reply reaching the open list.
#include "qz/ui/displays/friend/FriendFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/game/mod/ModFriend.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/friend/FriendInfoWindows.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::friend_::AttentionInfoWindow;
using qz::ui::displays::friend_::EnemyInfoWindow;
using qz::ui::displays::friend_::FriendInfoPopup;
using qz::ui::displays::friend_::FriendInfoWindow;
using qz::ui::displays::friend_::LeaveMessegeWindow;
using Action = FriendInfoPopup::Action;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Public: the cases below name the fixture's member through a pointer to it.
class FriendWindowsTest : public FriendTest {
public:
    // Returns the base type, so the instances for the three windows share one signature and fit in
    // one table of member pointers. A call through such a pointer cannot use the default argument
    // and has to pass the type. The team is on server 7, not the fixture's usual 1, so a body that
    // carried a fixed server id would be noticed.
    template <class Window>
    std::shared_ptr<FriendInfoPopup> show(std::int32_t type = FriendInfo::NORMAL)
    {
        const auto window = base::make<Window>(team(42, "宇智波", 30, type, 7));
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        run(3);
        return window;
    }
};

TEST_F(FriendWindowsTest, EveryActionClosesThePopUpAndThenActsForItsTeam)
{
    // One row per button press. `sent` is compared whole, so an extra request or another order
    // fails too, and a `page` of "01" means the action must not switch pages.
    struct Case {
        const char* name;
        std::shared_ptr<FriendInfoPopup> (FriendWindowsTest::*show)(std::int32_t);
        std::int32_t type;
        Action action;
        std::vector<std::string> sent;
        const char* page; // the page shown afterwards
    };
    // (The arena page asks for its own list, 13/1.)
    const Case cases[] = {
        {"line-up",
         &FriendWindowsTest::show<FriendInfoWindow>,
         1,
         Action::LineUp,
         {"9/5 {\"serverid\":7,\"playerid\":42}"},
         "01"},
        {"remove",
         &FriendWindowsTest::show<FriendInfoWindow>,
         1,
         Action::RemoveFriend,
         {"21/10 {\"sid\":7,\"pid\":42}"},
         "01"},
        {"follow", &FriendWindowsTest::show<EnemyInfoWindow>, 3, Action::Follow, {"21/6 {\"sid\":7,\"pid\":42}"}, "01"},
        {"unfollow",
         &FriendWindowsTest::show<AttentionInfoWindow>,
         1,
         Action::Unfollow,
         {"21/12 {\"sid\":7,\"pid\":42}"},
         "01"},
        {"counter-attack 1", &FriendWindowsTest::show<EnemyInfoWindow>, 1, Action::CounterAttack, {"13/1 {}"}, "05"},
        {"counter-attack 2", &FriendWindowsTest::show<EnemyInfoWindow>, 2, Action::CounterAttack, {"13/1 {}"}, "05"},
        {"counter-attack 3", &FriendWindowsTest::show<EnemyInfoWindow>, 3, Action::CounterAttack, {"13/1 {}"}, "05"},
    };
    // Each round starts again from "01", because the counter-attack rounds end on "05" and would
    // otherwise hide a missing page switch. All three foe types go to the arena from here, whereas
    // the challenge button of a row fights an event foe at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go("01");
        const auto window = (this->*c.show)(c.type);
        // Marked after the window is up, so whatever going to the page or opening the window sent
        // is left out.
        const std::size_t from = traces.size();
        tap(*window->buttonFor(c.action));
        // The local pointer keeps the closed window alive, which is what lets the case still ask
        // it whether it was disposed.
        EXPECT_TRUE(window->disposed());
        EXPECT_THAT(openPopUps(), IsEmpty());
        EXPECT_EQ(sentBodies(from), c.sent);
        EXPECT_EQ(root().nowPageIndex(), c.page);
    }
}

TEST_F(FriendWindowsTest, MessageOpensTheLeaveMessageWindowForThatTeam)
{
    // The three pointers have one type, so a plain braced list can be looped over. The same type
    // is passed to each window, as the message button must work whatever the type.
    for (auto shows : {&FriendWindowsTest::show<FriendInfoWindow>, &FriendWindowsTest::show<EnemyInfoWindow>,
                       &FriendWindowsTest::show<AttentionInfoWindow>}) {
        const auto window = (this->*shows)(FriendInfo::ARENA);
        SCOPED_TRACE(window->className());
        EXPECT_EQ(window->titleField()->text(), "宇智波");
        tap(*window->buttonFor(Action::Message));
        const auto message = openOf<LeaveMessegeWindow>();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->serverId(), 7);
        EXPECT_EQ(message->playerId(), 42);
        EXPECT_EQ(message->titleField()->text(), "宇智波");
        // The player's pop-up has to be gone by now; if it stayed under the message window, two
        // names would be listed.
        EXPECT_THAT(openPopUps(), ElementsAre("LeaveMessegeWindow"));
        // Closed here so that the next round's exact list of pop-ups starts empty.
        message->closeWindow();
        run();
    }
}

TEST_F(FriendWindowsTest, ATouchLeavingTheButtonDoesNothingAndCloseActsAtOnce)
{
    const auto window = show<FriendInfoWindow>();
    // The remove button is used because a wrong action would show as a sent request. The point is
    // taken once and used for both phases.
    const auto at = centre(*window->buttonFor(Action::RemoveFriend));
    const std::size_t from = traces.size();
    step("began", at.x, at.y);
    // 300 below the centre is off the button, and such a release cancels. The buttons in the
    // list's rows behave differently: they act wherever the touch ends.
    step("ended", at.x, at.y + 300);
    run();
    EXPECT_THAT(sentBodies(from), IsEmpty());
    EXPECT_FALSE(window->disposed());

    // Read before the touch, because the window is disposed at "began" and its button can no
    // longer be asked for a place.
    const auto close = centre(*window->buttonFor(Action::Close));
    step("began", close.x, close.y);
    EXPECT_TRUE(window->disposed()) << "at the first phase";
    EXPECT_THAT(openPopUps(), IsEmpty());
    // The end of the same touch arrives with the window already gone; it must not set off a
    // request from whatever lies below.
    step("ended", close.x, close.y);
    EXPECT_THAT(sentBodies(from), IsEmpty());
}

TEST_F(FriendWindowsTest, TheColumnIsCentredWithAGapBetweenButtons)
{
    const double u = qz::common::Constants::uiScale();
    // One window with three buttons and one with four, so the formula is tried with both counts;
    // the foes' window also has four.
    for (auto shows : {&FriendWindowsTest::show<AttentionInfoWindow>, &FriendWindowsTest::show<FriendInfoWindow>}) {
        const auto window = (this->*shows)(FriendInfo::NORMAL);
        const auto& buttons = window->buttons();
        const double n = double(buttons.size());
        const double h = buttons[0]->height();
        SCOPED_TRACE(n);
        // The column is n buttons of height h with n - 1 gaps of 39u. The height left after taking
        // off 91 is halved above it, starting at 59. With made-up sizes u = 1, h = 50, a window
        // height of 491 and 3 buttons: 59 + (400 - 78 - 150) / 2 = 145, so the buttons stand at
        // 145, 234 and 323.
        const double top = 59 + (window->height() - 91 - (n - 1) * 39 * u - n * h) * 0.5;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Places are worked out from the first button's size for the whole column, so this
            // holds while the buttons are equally large.
            EXPECT_DOUBLE_EQ(buttons[i]->x(), (window->width() - buttons[0]->width()) * 0.5);
            EXPECT_DOUBLE_EQ(buttons[i]->y(), top + double(i) * (h + 39 * u));
        }
        window->closeWindow();
        run();
    }
    EXPECT_EQ(AttentionInfoWindow::buttonsOf().size(), 3u);
    EXPECT_EQ(FriendInfoWindow::buttonsOf().size(), 4u);
    EXPECT_EQ(EnemyInfoWindow::buttonsOf().size(), 4u);
}

TEST_F(FriendWindowsTest, ARemovedFriendLeavesTheShownList)
{
    store("FriendData", teams({team(10), team(11, "乙"), team(12)}));
    go("01");
    const auto page = openFriends();
    ASSERT_TRUE(page);
    // The middle friend, so that removing by a wrong place would take 10 or 12 and show in the
    // final list.
    const auto row = rowAt(*page, 1);
    ASSERT_TRUE(row);
    tap(*row->bg());
    const auto window = openOf<FriendInfoWindow>();
    ASSERT_TRUE(window);
    const std::size_t from = traces.size();
    tap(*window->buttonFor(Action::RemoveFriend));
    EXPECT_THAT(sentBodies(from), ElementsAre("21/10 {\"sid\":1,\"pid\":11}"));
    // The reply is made by hand and names server and player; both have to match the stored record,
    // whose server is the default 1 of team().
    auto removed = base::make<qz::net::data::player::FriendRemoveInfo>();
    removed->sid = 1;
    removed->pid = 11;
    qz::game::GameClient::inst().listenerOf<qz::game::mod::ModFriend>()->onRemoveFriend(removed);
    run();
    // Read from the same page object without opening it again, so the shown list itself has
    // dropped the record.
    EXPECT_THAT(shown(*page), ElementsAre(10, 12));
}

} // namespace
} // namespace ui_test
