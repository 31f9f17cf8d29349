#pragma once
// The chat page and its pop-ups on the interface root (TouchFixture.h): the chat data installed,
// the network client made (its requests traced, the last one answerable from the stand-in's
// fixtures).
#include "qz/ui/TouchFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "base/Point.h"
#include "engine/core/TouchProcessor.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "platform/stage/NativeStage.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/ui/ChatLine.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/displays/chat/ChatPage.h"
#include "qz/ui/displays/chat/ChatViews.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class ChatTest : public TouchTest {
protected:
    using ChatPage = qz::ui::displays::chat::ChatPage;

    void SetUp() override
    {
        TouchTest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
        makeTouches();
    }
    void TearDown() override
    {
        kit::core::CurrentEngine::setNativeSource({});
        TouchTest::TearDown();
    }

    // A tap on tab `index` of the page's tab bar at its middle, through the stage, as a player makes
    // it: a frame passes first (a closed pop-up's overlay leaves on the next frame), and the notices
    // of the requests nobody answers (the client's port is closed), which lie over the top of the
    // page, are taken off. The page switches its content on the next frame.
    template <class Page>
    void pickTab(Page& page, std::int32_t index)
    {
        const auto& tabs = page.tabPanel()->btns();
        ASSERT_LT(std::size_t(index), tabs.size());
        frame();
        for (int i = stage->numChildren() - 1; i >= 0; --i) {
            if (std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                stage->removeChildAt(i, true);
        }
        tap(*tabs[std::size_t(index)]);
    }
    static qz::ui::data::MessageDataManager& chat()
    {
        return *qz::ui::data::manager<qz::ui::data::MessageDataManager>();
    }
    static std::shared_ptr<qz::net::data::message::MessageChatItem> item(std::int32_t quantity)
    {
        auto record = base::make<qz::net::data::message::MessageChatItem>();
        record->itemid = 25000121;
        record->quantity = quantity;
        return record;
    }

    // The chat page on the page board, opened by its code.
    std::shared_ptr<ChatPage> open(std::int32_t familyId = 0, std::int32_t chatIndex = 0)
    {
        handle().data()->familyId = familyId;
        chat().chatIndex = chatIndex;
        go("0110");
        return page();
    }
    static std::shared_ptr<ChatPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<ChatPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }

    // The open pop-ups by class name, oldest first.
    static std::vector<std::string> openPopUps()
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto* control = dynamic_cast<qz::ui::components::QZKitControl*>(popUp.get()))
                out.push_back(control->className());
        }
        return out;
    }

    // The requests sent since trace `from` with their bodies in compact JSON: "MODULE/ACTION BODY".
    std::vector<std::string> sentBodies(std::size_t from) const
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < traces.size(); ++i) {
            const std::string& t = traces[i];
            if (t.rfind("sendRequest_", 0) != 0) continue;
            const auto colon = t.find(':');
            std::string code = t.substr(12, colon - 12);
            std::replace(code.begin(), code.end(), '_', '/');
            const std::string body = colon == std::string::npos ? "null" : t.substr(colon + 2);
            out.push_back(code + " " + base::Json::stringify(base::Json::parse(body)).value_or(""));
        }
        return out;
    }

    // The stand-in's answer to the request sent last, handed to the client as it would arrive.
    void answerLastRequest()
    {
        std::string code;
        std::string body;
        for (auto t = traces.rbegin(); t != traces.rend(); ++t) {
            if (t->rfind("sendRequest_", 0) != 0) continue;
            const auto colon = t->find(':');
            code = t->substr(12, colon - 12);
            body = t->substr(colon + 2);
            break;
        }
        ASSERT_FALSE(code.empty());
        int module = 0;
        int action = 0;
        ASSERT_EQ(std::sscanf(code.c_str(), "%d_%d", &module, &action), 2);
        const tools::standin::Fixtures fixtures({std::filesystem::path(QZ_CONTENT_DIR) / "standin",
                                                 std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1, base::Json::parse(body));
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
        run();
    }
    // Typing on the native text, given the focus of `input`'s editor.
    std::shared_ptr<platform::NativeStage> nativeText()
    {
        auto native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        const base::Rectangle viewPort{0, 0, 640, 960};
        kit::core::CurrentEngine::setNativeSource([native, viewPort] {
            return kit::core::CurrentEngine::Native{native, viewPort};
        });
        return native;
    }
};

} // namespace ui_test
