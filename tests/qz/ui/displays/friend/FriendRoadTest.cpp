// The friends and foes page through the stand-in's answers, on the interface root with the real
// data managers: the friends, the foes of every kind and the followed team as the fixtures hold
// them, a search and an invite whose answer joins the stored friends, and a friend removed.
#include "qz/ui/displays/friend/FriendFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/friend/FriendInfoWindows.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::friend_::EnemyItemRenderer;
using qz::ui::displays::friend_::FriendInfoPopup;
using qz::ui::displays::friend_::FriendInfoWindow;
using ::testing::ElementsAre;

class FriendRoadTest : public FriendTest {};

TEST_F(FriendRoadTest, TheListsSearchInviteAndRemovalOnTheStandIn)
{
    go("01");
    const auto page = openFriends();
    ASSERT_TRUE(page);
    answerLastRequest(); // 21/1
    EXPECT_THAT(shown(*page), ElementsAre(10002, 10003));

    pickTab(*page, 1);
    answerLastRequest(); // 21/2
    ASSERT_THAT(shown(*page), ElementsAre(10005, 10006, 10010)) << "the foes' tab";
    EXPECT_EQ(rowAt<EnemyItemRenderer>(*page, 0)->textType()->text(), "竞技仇人");
    EXPECT_EQ(rowAt<EnemyItemRenderer>(*page, 1)->textType()->text(), "奇遇仇人");
    EXPECT_EQ(rowAt<EnemyItemRenderer>(*page, 2)->textType()->text(), "");
    pickTab(*page, 2);
    answerLastRequest(); // 21/3
    EXPECT_THAT(shown(*page), ElementsAre(10007));

    tap(*page->addFriendBtn());
    page->textInput()->setText(std::string("林"));
    tap(*page->okBtn());
    answerLastRequest(); // 21/4
    ASSERT_THAT(shown(*page), ElementsAre(10007, 10008));
    tap(*rowAt(*page, 1)->button());
    answerLastRequest(); // 21/5: 小林 joins the friends
    tap(*page->returnBtn());
    EXPECT_THAT(shown(*page), ElementsAre(10002, 10003, 10008));

    tap(*rowAt(*page, 1)->bg());
    const auto window = openOf<FriendInfoWindow>();
    ASSERT_TRUE(window);
    tap(*window->buttonFor(FriendInfoPopup::Action::RemoveFriend));
    answerLastRequest(); // 21/10: 10003 leaves
    EXPECT_THAT(shown(*page), ElementsAre(10002, 10008));
}

} // namespace
} // namespace ui_test
