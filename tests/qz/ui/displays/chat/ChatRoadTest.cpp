// Chat lines through the stand-in's answers, on the interface root with the real data managers: a
// world line sent from the chat input comes back in the answer to 10/0 as the last world row, a
// guild line sent 34/14 as the last guild row, and the page's own 10/1 brings the loudspeaker
// record.
#include "qz/ui/displays/chat/ChatFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/displays/chat/ChatElementRender.h"
#include "qz/ui/displays/chat/SendMessageWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::chat::ChatElementRender;
using qz::ui::displays::chat::SendMessageWindow;

class ChatRoadTest : public ChatTest {
protected:
    // Sends `text` through the shown view's input window.
    void say(const std::string& text)
    {
        tap(*page()->currentView()->btnSend());
        const auto window = openOf<SendMessageWindow>();
        ASSERT_TRUE(window);
        window->textInput()->setText(text);
        tap(*window->sendButton());
        answerLastRequest();
    }
    static std::string lastRow()
    {
        const auto& list = *page()->currentView()->list();
        if (list.numElements() == 0) return "(none)";
        const auto& row = dynamic_cast<ChatElementRender&>(*list.getElementAt(list.numElements() - 1));
        return row.txtName()->text() + row.txtContent()->text();
    }
};

TEST_F(ChatRoadTest, SentLinesComeBackAsTheLastRowOfTheirChannel)
{
    const auto page = open(3, 0);
    answerLastRequest(); // 10/1
    ASSERT_TRUE(page->chatItem());
    EXPECT_EQ(page->chatItem()->itemid, 25000121);
    EXPECT_EQ(page->currentView()->txtLaba()->text(), "12");

    say("大家好");
    EXPECT_EQ(lastRow(), "林风(VIP2)：大家好");
    EXPECT_EQ(chat().chatList().back()->message, "大家好");

    page->titlePanel()->setSelectIndex(1);
    run();
    wait(6000); // the cooldown over
    say("家族集合");
    EXPECT_EQ(lastRow(), "林风(VIP2)：家族集合");
    EXPECT_EQ(chat().familyChatList().back()->message, "家族集合");
}

} // namespace
} // namespace ui_test
