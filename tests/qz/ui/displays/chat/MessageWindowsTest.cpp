// The two message pop-ups: the chat input (its placeholder, the checks before sending, the world
// and guild requests, the cooldown it starts on the chat page, msgPop, the 40-character limit on
// the native text, the close at a touch's first phase) and the leave-a-message window (titled with
// the addressee, its placeholder, the mail request with the ids read before the close, the
// 200-character limit, the return key, and a touch that leaves the send button).
#include "qz/ui/displays/chat/ChatFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/TextArea.h"
#include "qz/ui/displays/chat/SendMessageWindow.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::chat::MessageInputWindow;
using qz::ui::displays::chat::SendMessageWindow;
using qz::ui::displays::friend_::LeaveMessegeWindow;
using ::testing::ElementsAre;

class MessageWindowsTest : public ChatTest {
protected:
    template <class Window>
    std::shared_ptr<Window> show(std::shared_ptr<Window> window)
    {
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        run();
        return window;
    }
    std::shared_ptr<LeaveMessegeWindow> leaveMessage()
    {
        root().showLeaveMSGWindow(7, 42, "对手");
        run();
        return openOf<LeaveMessegeWindow>();
    }
    static void focus(MessageInputWindow& window, bool in)
    {
        if (in) {
            window.focusInHandler(nullptr);
        } else {
            window.focusOutHandler(nullptr);
        }
    }
    // Types on the native text into the window's focused input.
    void type(const std::shared_ptr<platform::NativeStage>& native, MessageInputWindow& window, const std::string& text)
    {
        window.textInput()->setFocus();
        run();
        native->injectText(text);
    }
};

TEST_F(MessageWindowsTest, TheChatInputHoldsItsPlaceholderUntilFocused)
{
    const auto window = show(base::make<SendMessageWindow>(0));
    ASSERT_TRUE(window->atlasLoadComplete());
    EXPECT_EQ(window->titleField()->text(), "聊天");
    const auto& input = *window->textInput();
    EXPECT_TRUE(dynamic_cast<const qz::ui::components::TextArea*>(&input)) << "a multi-line area";
    EXPECT_EQ(input.text(), "输入聊天内容,最多40字");
    focus(*window, true);
    EXPECT_EQ(input.text(), "");
    focus(*window, false);
    EXPECT_EQ(input.text(), "输入聊天内容,最多40字");
    window->textInput()->setText(std::string("typed"));
    focus(*window, true);
    focus(*window, false);
    EXPECT_EQ(input.text(), "typed") << "a typed text survives focus changes";
    // The buttons: close on the left, send on the right, centred, 40 apart.
    const auto& close = *window->closeBtn();
    const auto& send = *window->sendButton();
    EXPECT_DOUBLE_EQ(close.x(), (window->width() - 2 * close.width() - 40) / 2);
    EXPECT_DOUBLE_EQ(send.x(), close.x() + close.width() + 40);
    EXPECT_DOUBLE_EQ(send.y(), window->height() - close.height() - 18 - 24);
}

TEST_F(MessageWindowsTest, ThePlaceholderOrNothingSendsNothing)
{
    const auto window = show(base::make<SendMessageWindow>(0));
    for (const char* text : {"输入聊天内容,最多40字", ""}) {
        SCOPED_TRACE(text);
        window->textInput()->setText(std::string(text));
        const std::size_t from = traces.size();
        tap(*window->sendButton());
        EXPECT_TRUE(sent(from).empty());
        EXPECT_THAT(openPopUps(), ElementsAre("SendMessageWindow"));
    }
}

TEST_F(MessageWindowsTest, ALineGoesToItsChannelStartsTheCooldownAndCloses)
{
    struct Case {
        std::int32_t kind;
        const char* request;
    };
    for (const Case& c : {Case{0, "10/0 {\"message\":\"hi\"}"}, Case{1, "34/14 {\"message\":\"hi\"}"}}) {
        SCOPED_TRACE(c.kind);
        go("01");
        const auto page = open(3, c.kind);
        tap(*page->currentView()->btnSend());
        const auto window = openOf<SendMessageWindow>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->chatType(), c.kind);
        window->textInput()->setText(std::string("hi"));
        const std::size_t from = traces.size();
        tap(*window->sendButton());
        EXPECT_THAT(sentBodies(from), ElementsAre(c.request));
        EXPECT_TRUE(window->disposed());
        EXPECT_FALSE(chat().msgPop.open());
        EXPECT_FALSE(page->currentView()->btnSend()->isEnabled());
        EXPECT_EQ(page->currentView()->txtTime()->text(), "5");
    }
    // Spaces are sent as they are; without a chat page there is no cooldown.
    go("01");
    const auto window = show(base::make<SendMessageWindow>(0));
    window->textInput()->setText(std::string("  "));
    const std::size_t from = traces.size();
    tap(*window->sendButton());
    EXPECT_THAT(sentBodies(from), ElementsAre("10/0 {\"message\":\"  \"}"));
    EXPECT_TRUE(openPopUps().empty());
}

TEST_F(MessageWindowsTest, TheNativeTextRefusesTheFortyFirstCharacter)
{
    const auto native = nativeText();
    const auto window = show(base::make<SendMessageWindow>(0));
    EXPECT_EQ(window->textInput()->textEditorProperties()->get("maxChars").toInt(), 40);
    type(native, *window, std::string(41, 'a'));
    EXPECT_EQ(window->textInput()->text(), std::string(40, 'a'));
}

TEST_F(MessageWindowsTest, CloseActsAtTheFirstPhaseOfATouch)
{
    const auto window = show(base::make<SendMessageWindow>(1));
    const auto at = centre(*window->closeBtn());
    step("began", at.x, at.y);
    EXPECT_TRUE(window->disposed());
    EXPECT_TRUE(openPopUps().empty());
    step("ended", at.x, at.y);
}

TEST_F(MessageWindowsTest, TheLeaveMessageWindowMailsWhatWasTyped)
{
    auto window = leaveMessage();
    ASSERT_TRUE(window && window->atlasLoadComplete());
    EXPECT_EQ(window->titleField()->text(), "对手");
    EXPECT_EQ(window->textInput()->text(), "留言");
    EXPECT_FALSE(dynamic_cast<const qz::ui::components::TextArea*>(window->textInput().get())) << "one line";
    focus(*window, true);
    EXPECT_EQ(window->textInput()->text(), "");
    focus(*window, false);
    EXPECT_EQ(window->textInput()->text(), "留言");

    // The placeholder typed back is not sent.
    window->textInput()->setText(std::string("留言"));
    std::size_t from = traces.size();
    tap(*window->sendButton());
    EXPECT_TRUE(sent(from).empty());
    EXPECT_FALSE(window->disposed());

    // A touch that begins on send and ends elsewhere sends nothing.
    window->textInput()->setText(std::string("  "));
    const auto at = centre(*window->sendButton());
    step("began", at.x, at.y);
    step("ended", 5, 5);
    run();
    EXPECT_TRUE(sent(from).empty());
    EXPECT_FALSE(window->disposed());

    tap(*window->sendButton());
    EXPECT_THAT(sentBodies(from), ElementsAre(R"(15/2 {"serverid":7,"playerid":42,"content":"  "})"));
    EXPECT_TRUE(window->disposed());
    EXPECT_TRUE(openPopUps().empty());
}

TEST_F(MessageWindowsTest, TheLeaveMessageInputTakesTwoHundredCharactersAndReturnEndsIt)
{
    const auto native = nativeText();
    const auto window = leaveMessage();
    type(native, *window, std::string(201, 'b'));
    EXPECT_EQ(window->textInput()->text(), std::string(200, 'b'));
    EXPECT_TRUE(native->focus());
    window->enterHandler(nullptr);
    EXPECT_FALSE(native->focus());
}

} // namespace
} // namespace ui_test
