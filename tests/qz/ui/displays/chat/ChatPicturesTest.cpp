// The chat page "0110" and the two message pop-ups through the shared picture fixture: the world
// tab with twelve lines and a loudspeaker count, the guild tab opened from the guild home with its
// back button during a cooldown, the chat input and the leave-message window.
#include "support/ScreenPictures.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IMessageDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/ui/ChatLine.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chat/ChatPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using qz::ui::displays::chat::ChatPage;

class ChatPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static qz::ui::data::MessageDataManager& chat()
    {
        return *qz::ui::data::manager<qz::ui::data::MessageDataManager>();
    }
    // The chat page on the board, opened with the guild and chat entry given.
    std::shared_ptr<ChatPage> openChat(std::int32_t familyId, std::int32_t chatIndex)
    {
        handle().data()->familyId = familyId;
        chat().chatIndex = chatIndex;
        open("0110");
        run(4);
        return std::dynamic_pointer_cast<ChatPage>(qz::ui::data::Screens::onStage("ChatPage"));
    }
};

TEST_F(ChatPicturesTest, TheWorldTabWithTwelveLinesAndTheLoudspeakerCount)
{
    expectScreen("", {}, "tests/qz/ui/displays/chat/golden/chat_world", {}, [this] {
        const char* names[] = {"鸣人", "佐助", "小樱"};
        for (int i = 0; i < 13; ++i) {
            const std::string text =
                i == 12 ? "今晚八点家族战，大家准时上线！这一行很长，会在消息栏里换行显示，看看它占了几行。"
                        : "第" + std::to_string(i + 1) + "条消息";
            chat().onMessageChat(ui_test::chatLine(names[i % 3], text, i % 4));
        }
        openChat(0, 0);
        auto item = base::make<qz::net::data::message::MessageChatItem>();
        item->itemid = 25000121;
        item->quantity = 3;
        chat().onUpdateMessageItem(item);
        run();
    });
}

TEST_F(ChatPicturesTest, TheGuildTabWithItsBackButtonDuringACooldown)
{
    expectScreen("", {}, "tests/qz/ui/displays/chat/golden/chat_guild", {}, [this] {
        chat().onMessageFamilyChat(ui_test::chatLine("鸣人", "集合！", 2));
        chat().onMessageFamilyChat(ui_test::chatLine("佐助", "马上到", 0));
        const auto page = openChat(3, 1);
        ASSERT_TRUE(page);
        page->timeGo();
        for (int tick = 0; tick < 20; ++tick) {
            clock->advance(100);
            loop->runOnce(0);
        }
        run();
    });
}

TEST_F(ChatPicturesTest, TheChatInput)
{
    expectScreen("SendMessageWindow", {}, "tests/qz/ui/displays/chat/golden/send_message");
}

TEST_F(ChatPicturesTest, TheLeaveMessageWindow)
{
    expectScreen("", {}, "tests/qz/ui/displays/chat/golden/leave_message", {}, [this] {
        root().showLeaveMSGWindow(7, 42, "宇智波佐助");
        run(10);
    });
}

} // namespace
