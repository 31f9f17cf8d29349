// The public notice bar on the interface root's frame: queueing (null, rightNow), the two slots
// entering at the right edge and moving 2 design units a frame a third of the stage apart, the
// fall to idle with the timed check on the shared timer, and notices queued before the bar is
// built.
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "qz/ui/data/DataManagers.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "platform/bitmap/BitmapData.h"
#include "qz/common/Constants.h"
#include "qz/common/TimerData.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/displays/title/SystemNoticeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::common::Constants;
using qz::common::TimerManager;
using qz::ui::displays::title::NoticeUI;

// Drives the notice bar on the running interface root one frame at a time and reads the text,
// place and width of its two slots. The fixture enters page "01" and settles it, so the cached bar
// is built before most tests queue messages made by this helper. The idle check lives in the
// TimerManager singleton under the schedule key kept by the notice data, so the tests look for it
// there and not on the bar. One test queues on a bar of its own that is not yet on the stage, and
// the last one steps the juggler's clock for the notice boxes.
std::shared_ptr<qz::net::data::message::MessageChat> notice(const std::string& text, bool rightNow = false)
{
    auto msg = base::make<qz::net::data::message::MessageChat>();
    msg->message = text;
    msg->rightNow = rightNow;
    return msg;
}

class NoticeUITest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        playerAt(30);
        root().swapPage("01");
        run();
    }

    static NoticeUI& bar()
    {
        // The bar must already be in the cache, because the pointer is dereferenced unchecked. A
        // cached screen of another type makes the reference cast throw std::bad_cast instead of
        // returning null.
        return dynamic_cast<NoticeUI&>(
            *handle().getUiFromCache(qz::game::handlers::GameHandle::ScreenClass::of<NoticeUI>()));
    }
    static std::shared_ptr<qz::common::TimerData> timedCheck()
    {
        // Null means that no check is registered under the bar's schedule key, which is how the
        // tests tell a running bar from an idle one.
        return TimerManager::getInstance().isExist(handle().data()->noticeData->autoMsgSchedule());
    }
};

TEST_F(NoticeUITest, OneNoticeCrossesTheBarThenTheBarFallsIdleWithTheTimedCheck)
{
    NoticeUI& b = bar();
    ASSERT_TRUE(b.atlasLoadComplete());
    // A null notice is dropped: it neither starts the bar nor takes a place in the queue.
    b.addNotice(nullptr);
    EXPECT_FALSE(b.isStart());
    EXPECT_TRUE(b.notices().empty());

    const double s = Constants::uiScale();
    const double bgWidth = b.background()->width();
    b.addNotice(notice("火影忍者"));
    ASSERT_TRUE(b.isStart());
    EXPECT_EQ(b.txt1()->text(), "火影忍者");
    EXPECT_DOUBLE_EQ(b.txt1()->x(), bgWidth) << "enters at the right edge";
    EXPECT_EQ(b.txt2()->text(), "") << "the second slot runs behind as a spacer";
    EXPECT_DOUBLE_EQ(b.txt2()->width(), bgWidth);
    // The gap starts at the right end of the first text, so a longer notice pushes the second slot
    // further out. Dividing by 3.0 keeps the fraction of a pixel.
    EXPECT_DOUBLE_EQ(b.txt2()->x(), b.txt1()->x() + b.txt1()->width() + Constants::StageWidth / 3.0);
    EXPECT_EQ(timedCheck(), nullptr);

    frame();
    EXPECT_NEAR(b.txt1()->x(), bgWidth - 2 * s, 1e-9);
    int frames = 1;
    // The cap turns a bar that never falls idle into a failed expectation below instead of an
    // endless loop.
    while (b.isStart() && frames < 5000) {
        frame();
        ++frames;
    }
    EXPECT_FALSE(b.isStart());
    EXPECT_EQ(b.txt1()->text(), "");
    const auto check = timedCheck();
    ASSERT_NE(check, nullptr) << "the idle bar asks for the configured notices";
    EXPECT_EQ(check->delay, NoticeUI::IDLE_CHECK_TICKS);
    EXPECT_EQ(check->delayCount, 0);
    // A bar still listening for frames would move this by 2 * s in the next frame, so equal
    // positions show that it has stopped.
    const double still = b.txt1()->x();
    frame();
    EXPECT_DOUBLE_EQ(b.txt1()->x(), still) << "idle: no frame listener";

    // Going again and falling idle again keeps one timer entry.
    const auto entries = TimerManager::getInstance().registrations().size();
    // The count above was taken with the check already registered, so a second entry left by this
    // round would raise it.
    b.addNotice(notice("再来"));
    for (int i = 0; i < 5000 && b.isStart(); ++i) frame();
    EXPECT_EQ(TimerManager::getInstance().registrations().size(), entries);
}

TEST_F(NoticeUITest, ANoticeWiderThanOneBitmapIsDrawnAtEveryFrame)
{
    NoticeUI& b = bar();
    std::string text;
    // A long run of wide characters makes one line of text that exceeds the largest side a bitmap
    // may have, which the assertion on the width confirms before anything is drawn.
    for (int i = 0; i < 500; ++i) text += "火";
    b.addNotice(notice(text));
    ASSERT_EQ(b.txt1()->text(), text);
    ASSERT_GT(b.txt1()->width(), platform::BitmapData::kMaxSide) << "the slot is as wide as its text";
    for (int i = 0; i < 3; ++i) {
        frame();
        // Drawing after each step covers several positions of the moving slot, not only the one it
        // starts from.
        EXPECT_NO_THROW(gpu->draw(*stage, 0)) << i;
    }
}

TEST_F(NoticeUITest, TwoNoticesRunAThirdApartAndRightNowJumpsOnlyTheWaitingQueue)
{
    NoticeUI& b = bar();
    b.addNotice(notice("一"));
    // The first notice has already taken both slots, one as text and one as spacer, so this one
    // has to wait.
    b.addNotice(notice("二"));
    EXPECT_EQ(b.txt1()->text(), "一") << "the first starts alone";
    EXPECT_EQ(b.txt2()->text(), "");
    // The second waits behind the running spacer.
    ASSERT_EQ(b.notices().size(), 1u);
    b.addNotice(notice("三"));
    // The queue goes from 二, 三 to 急, 二, 三: rightNow changes the waiting order and leaves the slots
    // alone.
    b.addNotice(notice("急", true));
    ASSERT_EQ(b.notices().size(), 3u);
    EXPECT_EQ(b.notices().front()->message, "急");
    EXPECT_EQ(b.txt1()->text(), "一") << "the running slots are not interrupted";
}

TEST_F(NoticeUITest, NoticesQueuedBeforeTheBarIsBuiltRunInOrder)
{
    auto fresh = base::make<NoticeUI>();
    // Off the stage the bar has no atlas yet, so each notice is only stored and isStart stays
    // false.
    fresh->addNotice(notice("甲"));
    fresh->addNotice(notice("乙"));
    fresh->addNotice(notice("丙"));
    EXPECT_FALSE(fresh->isStart());
    EXPECT_EQ(fresh->notices().size(), 3u);
    stage->addChild(fresh);
    run();
    ASSERT_TRUE(fresh->atlasLoadComplete());
    EXPECT_TRUE(fresh->isStart());
    EXPECT_EQ(fresh->txt1()->text(), "甲");
    // With several notices waiting at the start, the second slot takes a real text where a lone
    // notice would leave it an empty spacer.
    EXPECT_EQ(fresh->txt2()->text(), "乙");
    EXPECT_DOUBLE_EQ(fresh->txt2()->x(), fresh->txt1()->x() + fresh->txt1()->width() + Constants::StageWidth / 3.0);
    EXPECT_EQ(fresh->notices().front()->message, "丙");
    // The local pointer keeps the bar alive after its removal, so its listeners can still be asked
    // for.
    fresh->removeFromParent(true);
    EXPECT_FALSE(fresh->hasEventListener(engine::events::Event::ENTER_FRAME)) << "the frame listener ends with it";
}

TEST_F(NoticeUITest, NoticeBoxesRunOnTheirOwnFromTheSameHeightTheNewestOnTop)
{
    using qz::ui::displays::title::SystemNoticeView;
    // Collects the boxes in child order, which is also drawing order: the last one found lies on
    // top.
    const auto boxes = [this] {
        std::vector<std::shared_ptr<SystemNoticeView>> out;
        for (int i = 0; i < stage->numChildren(); ++i) {
            if (auto box = std::dynamic_pointer_cast<SystemNoticeView>(stage->getChildAt(i))) out.push_back(box);
        }
        return out;
    };
    handle().addSystemNotice("一");
    juggler->advanceTime(1.0);
    handle().addSystemNotice("二");
    juggler->advanceTime(1.0);
    handle().addSystemNotice("三");
    auto shown = boxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]->msg(), "三") << "the newest on top";
    // The boxes rise 60 design units a second. The second box is one second older than the third,
    // so it stands 60 * uiScale higher.
    EXPECT_DOUBLE_EQ(shown[2]->y(), shown[1]->y() + 60 * Constants::uiScale()) << "each rises from design y 200";
    // The ages become 3.01, 2.01 and 1.01 seconds, so only the first box is past its time.
    juggler->advanceTime(1.01); // the first has had its three seconds
    shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->msg(), "二");
    // Now the two remaining boxes are 4.01 and 3.01 seconds old, and both are gone.
    juggler->advanceTime(2.0);
    EXPECT_EQ(boxes().size(), 0u);
}

} // namespace
