// The chat page on the interface root: its tabs and back button by guild and chat entry, the
// loudspeaker query of every opening, the deliveries, the send cooldown on the manual clock (the
// tab change carrying it over, the page's dispose ending it), and the two views: the rows, their
// pitch and scroll, the cut of long lines, the sender's line, and where the send and loudspeaker
// buttons lead.
#include "qz/ui/displays/chat/ChatFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/TimerManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/displays/chat/ChatElementRender.h"
#include "qz/ui/displays/chat/SendMessageWindow.h"
#include "qz/ui/displays/index/BugLaBaPopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::TimerManager;
using qz::ui::displays::chat::ChatElementRender;
using qz::ui::displays::chat::ChatView;
using qz::ui::displays::chat::FamilyChatView;
using qz::ui::displays::chat::SendMessageWindow;
using qz::ui::displays::chat::SystemChatView;
using ::testing::ElementsAre;

// Opens the chat page through the interface root, feeds it lines and loudspeaker records through
// the message data, and reads tabs, texts, rows and pop-ups back from the page. Deliveries made
// before opening test how a view is built; those made afterwards test how an open page follows
// them. A tab change replaces the current view and a delivery replaces its list, so the helpers
// look both up at each call. The cooldown runs on the manual clock and moves with wait(), in
// milliseconds.
class ChatPageTest : public ChatTest {
protected:
    static bool counting(const std::shared_ptr<ChatPage>& page)
    {
        // The timer is looked up by this page's address together with runTime, so another page's
        // countdown does not match. The caller's shared pointer keeps that address valid even
        // after the page is disposed.
        return TimerManager::getInstance().isExist(TimerManager::Function(page.get(), &ChatPage::runTime)) != nullptr;
    }
    static std::string countdown(const ChatPage& page) { return page.currentView()->txtTime()->text(); }
    static bool sendEnabled(const ChatPage& page) { return page.currentView()->btnSend()->isEnabled(); }
    void selectTab(ChatPage& page, std::int32_t index)
    {
        // Sets the index directly instead of tapping the tab; run() is needed because the content
        // is switched on the next frame.
        page.titlePanel()->setSelectIndex(index);
        run();
    }
    static ChatElementRender& row(const ChatView& view, std::int32_t i)
    {
        return dynamic_cast<ChatElementRender&>(*view.list()->getElementAt(i));
    }
};

TEST_F(ChatPageTest, TabsAndTheBackButtonFollowTheGuildAndTheChatEntry)
{
    struct Case {
        std::int32_t familyId;
        std::int32_t chatIndex;
        std::size_t tabs;
        std::int32_t selected;
        bool back;
    };
    // Without a guild there is one tab, and chat entry 1 falls back to tab 0. The back button
    // needs both a guild and entry 1.
    for (const Case& c :
         {Case{0, 0, 1, 0, false}, Case{0, 1, 1, 0, false}, Case{3, 0, 2, 0, false}, Case{3, 1, 2, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.familyId) + "/" + std::to_string(c.chatIndex));
        go("01");
        // Taken after the move to "01", so that page's requests stay out of the count. Leaving the
        // chat first also makes each open() a real opening.
        const std::size_t from = traces.size();
        const auto page = open(c.familyId, c.chatIndex);
        ASSERT_TRUE(page && page->atlasLoadComplete());
        EXPECT_THAT(sent(from), ElementsAre("10/1")) << "every opening asks for the loudspeaker once";
        EXPECT_EQ(page->titlePanel()->btns().size(), c.tabs);
        EXPECT_EQ(page->titlePanel()->selectIndex(), c.selected);
        EXPECT_EQ(page->backBtn() != nullptr, c.back);
        ASSERT_TRUE(page->currentView());
        EXPECT_EQ(page->currentView()->channel().world, c.selected == 0);
        EXPECT_EQ(chat().chatIndex, c.chatIndex) << "never reset";
    }

    // From the guild home: the world tab hides the back button, the guild tab shows it again.
    const auto page = this->page();
    // The page of the last case, guild 3 with entry 1, is still open: the one case of the four
    // that has a back button.
    ASSERT_TRUE(page->backBtn());
    EXPECT_TRUE(page->backBtn()->visible());
    EXPECT_DOUBLE_EQ(page->backBtn()->x(), Constants::StageWidth - page->backBtn()->width() - 20);
    selectTab(*page, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<SystemChatView>(page->currentView()));
    EXPECT_FALSE(page->backBtn()->visible());
    selectTab(*page, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<FamilyChatView>(page->currentView()));
    EXPECT_TRUE(page->backBtn()->visible());
    qz::common::SwitchConfig::values().openFamily = true; // the guild page behind its switch
    tap(*page->backBtn());
    EXPECT_EQ(root().nowPageIndex(), "0506");
}

TEST_F(ChatPageTest, TheCooldownCountsFiveToZeroThenFreesTheButtonAfterSixSeconds)
{
    const auto page = open();
    // Starts the cooldown directly, with no message sent.
    page->timeGo();
    EXPECT_EQ(countdown(*page), "5");
    EXPECT_FALSE(sendEnabled(*page));
    for (const char* shown : {"4", "3", "2", "1", "0"}) {
        wait(1000);
        EXPECT_EQ(countdown(*page), shown);
        EXPECT_FALSE(sendEnabled(*page));
    }
    // "0" is still a blocked second: 5 shows at 0 s, 0 at 5 s, and the sixth second clears the
    // text, enables the button and drops the timer.
    wait(1000);
    EXPECT_EQ(countdown(*page), "");
    EXPECT_TRUE(sendEnabled(*page));
    EXPECT_FALSE(counting(page));
}

TEST_F(ChatPageTest, ATabChangeCarriesTheCountOverAndDisposingEndsIt)
{
    const auto page = open(3, 0);
    page->timeGo();
    wait(2000);
    EXPECT_EQ(countdown(*page), "3");
    // Half a second into the count of 3, so the tab change falls between two steps.
    wait(500);
    selectTab(*page, 1);
    EXPECT_EQ(countdown(*page), "3") << "the new view shows the count at once";
    EXPECT_FALSE(sendEnabled(*page));
    // The change came at 2500 ms, so this reaches 3400 ms. The old rhythm would have stepped at
    // 3000 ms, whereas the new one steps at 3500 ms.
    wait(900);
    EXPECT_EQ(countdown(*page), "3") << "the next step is a whole second after the change";
    wait(100);
    EXPECT_EQ(countdown(*page), "2");

    go("01");
    // The local shared pointer keeps the page object alive after the board has let it go, so its
    // state can still be read.
    EXPECT_TRUE(page->disposed());
    EXPECT_FALSE(counting(page));
}

TEST_F(ChatPageTest, DeliveriesKeepTheRecordAndRebuildTheShownList)
{
    const auto page = open(3, 0);
    // The loudspeaker count, also kept while the guild tab shows.
    handle().data()->msgData->onUpdateMessageItem(item(7));
    EXPECT_EQ(page->currentView()->txtLaba()->text(), "7");
    selectTab(*page, 1);
    handle().data()->msgData->onUpdateMessageItem(item(4));
    // The guild view is showing, so the record is checked on the page itself; the world view made
    // by the next tab change takes its 4 from there.
    EXPECT_EQ(page->chatItem()->quantity, 4);
    selectTab(*page, 0);
    EXPECT_EQ(page->currentView()->txtLaba()->text(), "4");

    // A guild line while the world tab shows rebuilds the world list from the world lines.
    handle().data()->msgData->onMessageChat(chatLine("W", "world"));
    const auto before = page->currentView()->list();
    handle().data()->msgData->onMessageFamilyChat(chatLine("G", "guild"));
    const auto after = page->currentView()->list();
    EXPECT_NE(before, after);
    // One row, not two: the guild line triggers the rebuild but does not enter the world list.
    ASSERT_EQ(after->numElements(), 1);
    EXPECT_EQ(row(*page->currentView(), 0).txtContent()->text(), "world");
}

TEST_F(ChatPageTest, AnItemReplyBeforeTheBuildIsAppliedAfterIt)
{
    // Made by hand instead of through open(), so that the reply can be set before the page joins
    // the board and builds its views.
    auto page = base::make<ChatPage>();
    page->setData("MessageChatItem", base::Value(item(2)));
    root().pageBoard()->addChild(page);
    run();
    ASSERT_TRUE(page->atlasLoadComplete());
    ASSERT_TRUE(page->chatItem());
    EXPECT_EQ(page->chatItem()->quantity, 2);
    ASSERT_TRUE(page->currentView());
    EXPECT_EQ(page->currentView()->txtLaba()->text(), "2");
}

TEST_F(ChatPageTest, RowsStandAtAFixedPitchAndTheListShowsTheNewest)
{
    const double s = Constants::uiScale();
    for (int i = 0; i < 13; ++i) chat().onMessageChat(chatLine("A" + std::to_string(i), "line " + std::to_string(i)));
    const auto page = open();
    const auto& view = *page->currentView();
    ASSERT_EQ(view.list()->numElements(), 12);
    for (int i = 0; i < 12; ++i) {
        // A pitch of 105 * s against a height of 100 * s leaves a gap of 5 * s; the last row
        // starts at 1155 * s.
        EXPECT_DOUBLE_EQ(row(view, i).y(), 105 * s * i);
        EXPECT_DOUBLE_EQ(row(view, i).renderHeight(), 100 * s);
    }
    EXPECT_EQ(row(view, 0).txtContent()->text(), "line 1") << "the oldest of the twelve";
    EXPECT_DOUBLE_EQ(view.list()->verticalScrollPosition(), view.list()->maxVerticalScrollPosition());
    // Without this the check above would also pass on a list too short to scroll, where both
    // positions are 0.
    EXPECT_GT(view.list()->maxVerticalScrollPosition(), 0);
}

TEST_F(ChatPageTest, UpToSixLinesARebuildKeepsTheReadersPlace)
{
    for (int i = 0; i < 5; ++i) chat().onMessageChat(chatLine("A", std::string(3, char('a' + i))));
    const auto page = open();
    // A short list scrolled by the reader (the container clamps into its range).
    const auto list = page->currentView()->list();
    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    // Read back after setting, so the comparison uses the position the container really took.
    const double kept = list->verticalScrollPosition();
    chat().onMessageChat(chatLine("A", "sixth"));
    EXPECT_NE(page->currentView()->list(), list);
    EXPECT_EQ(page->currentView()->list()->numElements(), 6);
    // The rebuilt list takes over the old position instead of going to its newest line, as the
    // list of twelve does.
    EXPECT_DOUBLE_EQ(page->currentView()->list()->verticalScrollPosition(), kept);
}

TEST_F(ChatPageTest, LongLinesAreCutIntoTheRecordAndTheSenderCarriesTheVipLevel)
{
    const std::string sixty(60, 'x');
    chat().onMessageChat(chatLine("A", sixty, 3));
    // 61 units are one too many, and the cut then keeps 59, not 60: a line of exactly 60 stays
    // whole, while this one loses two.
    chat().onMessageChat(chatLine("B", sixty + "y", 0));
    // A pair of UTF-16 units at the cut goes whole.
    chat().onMessageChat(chatLine("C", std::string(58, 'z') + "😀" + "tail", 1));
    const auto page = open();
    const auto& view = *page->currentView();
    EXPECT_EQ(row(view, 0).txtName()->text(), "A(VIP3)：");
    EXPECT_EQ(row(view, 0).txtContent()->text(), sixty);
    EXPECT_EQ(row(view, 1).txtName()->text(), "B：");
    EXPECT_EQ(row(view, 1).txtContent()->text(), std::string(59, 'x'));
    // The cut is written back to the message record, not just to the row's text.
    EXPECT_EQ(chat().chatList()[1]->message, std::string(59, 'x')) << "the stored line keeps the cut";
    // The emoji takes units 59 and 60, so a cut after 59 would split it. The text ends at 58
    // instead.
    EXPECT_EQ(row(view, 2).txtContent()->text(), std::string(58, 'z'));
}

TEST_F(ChatPageTest, TheSendButtonsLeadByTheLoudspeakerCountAndTheChannel)
{
    struct Case {
        const char* name;
        std::int32_t quantity; // -1: no record
        const char* opened;
        std::int32_t kind;
    };
    // Only a known count of 0 leads to BugLaBaPopWindow; with no record yet, the send window opens
    // just as it does with one held. A kind of -1 marks the row that has no send window to look
    // at.
    for (const Case& c : {Case{"none held", 0, "BugLaBaPopWindow", -1}, Case{"one held", 1, "SendMessageWindow", 0},
                          Case{"no record", -1, "SendMessageWindow", 0}}) {
        SCOPED_TRACE(c.name);
        go("01");
        const auto page = open();
        if (c.quantity >= 0) chat().onUpdateMessageItem(item(c.quantity));
        tap(*page->currentView()->btnSend());
        EXPECT_THAT(openPopUps(), ElementsAre(c.opened));
        if (c.kind >= 0) {
            const auto window = openOf<SendMessageWindow>();
            EXPECT_EQ(window->chatType(), c.kind);
            // The message data's own pop-up slot must hold this same window, not another instance.
            EXPECT_EQ(chat().msgPop.open(), window);
        }
        // The next round expects exactly one open pop-up, so this one may not stay.
        closeAll();
    }

    // The guild view: kind 1 whatever the count, no loudspeaker button or count.
    go("01");
    const auto page = open(3, 1);
    // The same count of 0 that diverts the world view's send button; the guild view ignores it.
    chat().onUpdateMessageItem(item(0));
    const auto& view = *page->currentView();
    EXPECT_FALSE(view.btnLaba()->visible());
    EXPECT_FALSE(view.txtLaba()->visible());
    tap(*view.btnSend());
    ASSERT_THAT(openPopUps(), ElementsAre("SendMessageWindow"));
    EXPECT_EQ(openOf<SendMessageWindow>()->chatType(), 1);
}

TEST_F(ChatPageTest, TheLoudspeakerButtonOffersTheItemOnceItsRecordIsIn)
{
    const auto page = open();
    // Limits the search below to traces written after the page was opened.
    std::size_t from = traces.size();
    tap(*page->currentView()->btnLaba());
    // Without a record the tap opens nothing and leaves just a trace.
    EXPECT_TRUE(openPopUps().empty());
    EXPECT_TRUE(std::any_of(traces.begin() + from, traces.end(), [](const std::string& t) {
        return t.find("no loudspeaker record yet") != std::string::npos;
    }));
    // The delivery alone is enough: the same button on the same open page now opens the window,
    // whose text ends with the delivered count of 5.
    chat().onUpdateMessageItem(item(5));
    tap(*page->currentView()->btnLaba());
    ASSERT_THAT(openPopUps(), ElementsAre("BugLaBaPopWindow"));
    EXPECT_EQ(openOf<qz::ui::displays::index::BugLaBaPopWindow>()->itemCount()->text(), "已经拥有数量：5");
}

} // namespace
} // namespace ui_test
