// The item-count confirmation: the picture and badge only for an item above 100, the badge's
// count in units of 万, OK and Cancel by `sureCloseWin`, `isDisposed` over the window's life,
// the delayed queue after closing except for the leave-the-game question, and `updateNum`.
#include "TeamViewsFixture.h"

#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using qz::ui::displays::subTeam::NoticePopWindow2;

// Above 100, so a window opened for it has a picture and a badge; own() puts the same id in the
// bag, which gives the badge its count.
constexpr std::int32_t kScroll = 24000058;

// A test fills the bag with own(), builds and shows a window with open(), then works its buttons
// with press(). The bag has to be filled before the window is opened or updateNum is called, since
// the badge shows the owned count.
class NoticePopWindow2Test : public TeamViewsTest {
protected:
    // Stores a bag with one stack of kScroll under "BagData". A second call replaces the count:
    // after own(3) and own(12) the refreshed badge reads 12, not 15.
    void own(std::int32_t count)
    {
        const std::string json = R"({"items": [{"uid": "it-1", "itemid": )" + std::to_string(kScroll) +
                                 R"(, "quantity": )" + std::to_string(count) + "}]}";
        store<qz::net::data::player::ItemBagData>("BagData", json.c_str());
    }
    std::shared_ptr<NoticePopWindow2> open(std::int32_t itemId, NoticePopWindow2::OkAction ok = {},
                                           bool sureCloseWin = true, const std::string& text = "文本")
    {
        return show(base::make<NoticePopWindow2>("提示", text, std::move(ok), sureCloseWin, itemId, -1));
    }
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button) { tap(*button); }
};

TEST_F(NoticePopWindow2Test, OnlyAnItemAbove100ShowsItsPictureAndBadge)
{
    own(3);
    // 100 is the boundary and still shows nothing, so the condition is strictly above 100. The bag
    // is filled already, so a missing badge is not due to a missing bag.
    for (std::int32_t id : {0, -1, 100}) {
        SCOPED_TRACE(id);
        const auto window = open(id);
        EXPECT_FALSE(window->itemIcon());
        EXPECT_FALSE(window->numBg());
        window->updateNum(); // its badge belongs on the picture: nothing to redraw
        EXPECT_FALSE(window->numBg());
        EXPECT_FALSE(window->numText());
        window->closeWindow();
    }
    const auto window = open(kScroll);
    ASSERT_TRUE(window->itemIcon());
    ASSERT_TRUE(window->numText());
    EXPECT_EQ(window->numText()->text(), "3");
    // The badge is aligned by its right edge, 105 scaled units from the picture's left, so a wider
    // count grows to the left. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(window->numBg()->x() + window->numBg()->width(),
                window->itemIcon()->x() + 105 * qz::common::Constants::uiScale(), 1e-6);
    own(12);
    window->updateNum();
    EXPECT_EQ(window->numText()->text(), "12");
    EXPECT_EQ(window->numBg()->parent(), window.get()) << "the badge replaced, not added";
}

TEST_F(NoticePopWindow2Test, TheBadgeCountsInUnitsOfTenThousand)
{
    // Whole units are cut off, not rounded: 25999 / 10000 gives 2, though 3 would be nearer. 9999
    // is the last count written out in full.
    const std::pair<std::int32_t, const char*> cases[] = {{0, "0"}, {9999, "9999"}, {10000, "1万"}, {25999, "2万"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(NoticePopWindow2::countText(count), text) << count;
    own(25999);
    EXPECT_EQ(open(kScroll)->numText()->text(), "2万");
}

TEST_F(NoticePopWindow2Test, OkAndCancelFollowSureCloseWin)
{
    // One counter serves all three windows, so the expected values add up: 1 after the first OK,
    // still 1 after Cancel, 2 after the last OK.
    int oks = 0;
    const NoticePopWindow2::OkAction ok([&] { ++oks; });
    // With sureCloseWin false the window outlives OK, which lets the same window be used for
    // Cancel.
    const auto staying = open(0, ok, false);
    press(staying->okButton());
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(isOpen(staying.get()));
    press(staying->exitButton());
    EXPECT_EQ(oks, 1) << "Cancel never calls";
    EXPECT_FALSE(isOpen(staying.get()));

    const auto closing = open(0, {}, true);
    press(closing->okButton());
    EXPECT_FALSE(isOpen(closing.get())) << "no function: OK only closes";

    const auto both = open(0, ok, true);
    press(both->okButton());
    EXPECT_EQ(oks, 2);
    EXPECT_FALSE(isOpen(both.get()));
}

TEST_F(NoticePopWindow2Test, IsDisposedBeforeTheBuildAndAfterDispose)
{
    const auto window = base::make<NoticePopWindow2>("提示", "文本");
    // A window that was constructed but not yet shown counts as disposed, so isDisposed alone
    // cannot tell the two states apart.
    EXPECT_TRUE(window->isDisposed());
    show(window);
    EXPECT_FALSE(window->isDisposed());
    window->closeWindow();
    EXPECT_TRUE(window->isDisposed());
}

TEST_F(NoticePopWindow2Test, OnlyTheLeaveQuestionKeepsTheDelayedQueue)
{
    for (const std::string& text : {std::string(NoticePopWindow2::QUIT_TEXT), std::string("是否确定退出")}) {
        SCOPED_TRACE(text);
        const auto waiting = base::make<qz::ui::displays::pop::NoticePopWindow>("等待", "下一个");
        // Queued before the window is closed, because closing is what may bring up the waiting
        // pop-up.
        QZPopUpManager::addDelayPop(waiting);
        const auto window = open(0, {}, true, text);
        press(window->exitButton());
        const bool shown = isOpen(waiting.get());
        EXPECT_EQ(shown, text != NoticePopWindow2::QUIT_TEXT);
        // After the leave question the pop-up is still queued. It is released by hand so that
        // closePopUps can clear it and nothing reaches the next round.
        if (!shown) QZPopUpManager::popDelay();
        settle();
        closePopUps();
    }
}

} // namespace
} // namespace ui_test
