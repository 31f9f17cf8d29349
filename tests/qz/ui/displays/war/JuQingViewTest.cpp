// The story dialogue over the content's "QuestTalk" talks 101 and 102, the hero records and the
// face pictures: one line per ended touch, the speakers' portraits and names, the closing with the
// next queued pop-up, and the cases without a team record or without lines.
#include "qz/ui/displays/war/WarFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/image/ResTextureImageBase.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/war/JuQingView.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using qz::ui::displays::war::JuQingView;
using ::testing::Contains;
using ::testing::HasSubstr;

// Plays talks in the dialogue view by sending touches through the fixture's processor and reads
// the name, text, portrait and cloud after each. A test first stores the team with leadBy(),
// because the view takes the leader's name and face from it, and then opens the talk with show().
// Touches move the line index until the talk runs out, at which point the view disposes itself and
// hands over to the delayed pop-up queue. That queue and the open pop-ups are shared state, so
// TearDown clears the open ones.
class JuQingViewTest : public WarTest {
protected:
    void SetUp() override { WarTest::SetUp(); }
    void TearDown() override
    {
        // This is a copy of the list, so removing pop-ups in the loop does not disturb the
        // iteration.
        const auto popUps = kit::core::PopUpManager::popUps();
        for (const auto& popUp : popUps) kit::core::PopUpManager::removePopUp(popUp, true);
        WarTest::TearDown();
    }

    // The player's team led by hero `leader`.
    static void leadBy(std::int32_t leader)
    {
        auto team = base::make<player::TeamRes>();
        auto member = base::make<player::TeamMember>();
        member->role->role_id = leader;
        // The first member is the leader, so one entry is enough. Call this before show().
        team->team->members.array.push_back(member);
        data()->saveClintData("teamRes", team);
    }

    std::shared_ptr<JuQingView> show(std::int32_t talkId)
    {
        auto view = std::dynamic_pointer_cast<JuQingView>(
            qz::ui::data::Screens::make("JuQingView", base::Value::array({talkId})));
        QZPopUpManager::addPopUp(view, true);
        for (int i = 0; i < 4; ++i) {
            settle();
            frame();
        }
        // The pointer stays usable after the view has closed, so tests can still ask it whether it
        // is disposed.
        return view;
    }
    // One touch through `phases` on the dialogue box.
    void touch(const JuQingView& view, std::initializer_list<const char*> phases)
    {
        // The middle of the box, 40 pixels above its lower edge.
        const double x = view.width() / 2, y = view.height() - 40;
        for (const char* phase : phases) {
            processor->enqueue(0, phase, x, y);
            step();
        }
    }
    static bool open(const JuQingView& view) { return kit::core::PopUpManager::isPopUp(&view); }
    static std::string speaker(const JuQingView& view)
    {
        const auto& clip = view.roleClip();
        const auto* shown = clip->numChildren() ? clip->getChildAt(0).get() : nullptr;
        // An empty clip has to be answered first: a missing portrait is null too, and the
        // comparison below would otherwise take it for "me".
        if (!shown) return "";
        return shown == view.myFace().get() ? "me" : shown == view.npcFace().get() ? "npc" : "";
    }
};

TEST_F(JuQingViewTest, EachEndedTouchShowsTheNextLineAndThePastTheLastClosesWithTheNextQueuedPopUp)
{
    leadBy(1001);
    mark();
    const auto view = show(101);
    ASSERT_TRUE(open(*view));
    EXPECT_EQ(view->nameText()->text(), "鸣风:");
    EXPECT_EQ(view->dialog()->text(), "这里就是村口了，听说山贼常在此出没。");
    EXPECT_EQ(speaker(*view), "me");
    // The cloud is mirrored with the speaker: 1 for the leader, -1 for the other side.
    EXPECT_EQ(view->cloud()->scaleX(), 1);

    // Began and moved do not advance; the touch's end does, once.
    touch(*view, {"began", "moved"});
    EXPECT_EQ(view->talkIndex(), 0);
    touch(*view, {"ended"});
    EXPECT_EQ(view->talkIndex(), 1);
    EXPECT_EQ(view->nameText()->text(), "山贼:");
    EXPECT_EQ(view->dialog()->text(), "站住！想从这里过去，先问问我手里的刀。");
    EXPECT_EQ(speaker(*view), "npc");
    EXPECT_EQ(view->cloud()->scaleX(), -1);

    touch(*view, {"began", "ended"});
    EXPECT_EQ(view->nameText()->text(), "鸣风:");
    EXPECT_EQ(speaker(*view), "me");

    // The third touch closes it and shows what waits in the queue.
    auto next = qz::ui::data::Screens::make("LevelUpWindow", base::Value::array({8}));
    // This only queues the window. It opens when the dialogue closes and takes the next entry.
    QZPopUpManager::addDelayPop(std::dynamic_pointer_cast<kit::core::KitControl>(next));
    touch(*view, {"began", "ended"});
    EXPECT_FALSE(open(*view));
    EXPECT_TRUE(view->disposed());
    EXPECT_TRUE(kit::core::PopUpManager::isPopUp(next.get())) << "popDelay showed the queued pop-up";
    EXPECT_THAT(traces, Contains(HasSubstr("鸣风 vs山贼")));
}

TEST_F(JuQingViewTest, TheOtherSpeakerIsTheFirstNonZeroFace)
{
    leadBy(1001);
    const auto view = show(102);
    EXPECT_EQ(view->npcName(), "伏兵首领");
    touch(*view, {"began", "ended"});
    touch(*view, {"began", "ended"});
    // Line 2 names another face: the first speaker's portrait and name stay.
    EXPECT_EQ(view->dialog()->text(), "大哥，就是他打伤了我！");
    EXPECT_EQ(view->nameText()->text(), "伏兵首领:");
    EXPECT_EQ(speaker(*view), "npc");
}

TEST_F(JuQingViewTest, AFaceNamesTheRoleOfItsNumberPastTheFaceBase)
{
    // The role is 10000000 plus what the face number holds past 52000000, so 52010003 gives
    // 10010003. A small number such as 17 is taken as that remainder itself, and the base alone
    // gives 10000000.
    EXPECT_EQ(JuQingView::roleIdOfFace(52000011), 10000011);
    EXPECT_EQ(JuQingView::roleIdOfFace(52010003), 10010003);
    EXPECT_EQ(JuQingView::roleIdOfFace(52010002), 10010002);
    EXPECT_EQ(JuQingView::roleIdOfFace(17), 10000017);
    EXPECT_EQ(JuQingView::roleIdOfFace(52000000), 10000000);
}

TEST_F(JuQingViewTest, WithoutATeamRecordItNoticesAndStillPlays)
{
    mark();
    const auto view = show(101);
    EXPECT_THAT(log(), Contains("showSystemNotice 角色数据错误"));
    ASSERT_TRUE(open(*view));
    EXPECT_FALSE(view->myFace());
    // The colon is added even to an empty name.
    EXPECT_EQ(view->nameText()->text(), ":");
    EXPECT_EQ(speaker(*view), "");
    touch(*view, {"began", "ended"});
    // The other speaker does not depend on the team, so this line reads as usual.
    EXPECT_EQ(view->nameText()->text(), "山贼:");
    touch(*view, {"began", "ended"});
    touch(*view, {"began", "ended"});
    EXPECT_FALSE(open(*view));
}

TEST_F(JuQingViewTest, ALeaderWithoutARecordHasNoPortraitAndNoName)
{
    // Here the team exists but its leader has no hero record, so the name and portrait stay empty
    // without stopping the talk.
    leadBy(4242);
    const auto view = show(101);
    ASSERT_TRUE(open(*view));
    EXPECT_FALSE(view->myFace());
    EXPECT_EQ(view->nameText()->text(), ":");
    touch(*view, {"began", "ended"});
    EXPECT_EQ(view->talkIndex(), 1);
}

TEST_F(JuQingViewTest, ATalkWithoutLineZeroClosesAtOnce)
{
    leadBy(1001);
    auto next = qz::ui::data::Screens::make("LevelUpWindow", base::Value::array({8}));
    // Queued before the talk is shown, because the view closes within show() and asks for the next
    // pop-up then.
    QZPopUpManager::addDelayPop(std::dynamic_pointer_cast<kit::core::KitControl>(next));
    const auto view = show(999);
    EXPECT_FALSE(open(*view));
    EXPECT_TRUE(view->disposed());
    EXPECT_TRUE(kit::core::PopUpManager::isPopUp(next.get()));
}

TEST_F(JuQingViewTest, QueuedAtTheFrontItOpensAfterTheOtherQueuedPopUps)
{
    leadBy(1001);
    auto first = qz::ui::data::Screens::make("LevelUpWindow", base::Value::array({8}));
    auto talk = qz::ui::data::Screens::make("JuQingView", base::Value::array({101}));
    QZPopUpManager::addDelayPop(std::dynamic_pointer_cast<kit::core::KitControl>(first));
    // The flag puts the talk at the front, while popDelay() takes from the other end. The queue is
    // talk, window, so the window opens first and the talk second.
    QZPopUpManager::addDelayPop(std::dynamic_pointer_cast<kit::core::KitControl>(talk), true);
    QZPopUpManager::popDelay();
    settle();
    EXPECT_TRUE(kit::core::PopUpManager::isPopUp(first.get()));
    EXPECT_FALSE(kit::core::PopUpManager::isPopUp(talk.get()));
    // The first window is taken away before the next call, so the talk opens on its own.
    kit::core::PopUpManager::removePopUp(first, true);
    QZPopUpManager::popDelay();
    settle();
    EXPECT_TRUE(kit::core::PopUpManager::isPopUp(talk.get()));
}

} // namespace
} // namespace ui_test
