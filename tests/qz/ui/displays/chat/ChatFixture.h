#pragma once
// The chat page and its pop-ups on the interface root: the chat data installed, the network client
// made (its requests traced), touches through a touch processor and the shared timer on the
// manual clock.
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "base/Point.h"
#include "engine/core/TouchProcessor.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "platform/stage/NativeStage.h"
#include "qz/game/GameClient.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/ui/ChatLine.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/displays/chat/ChatPage.h"
#include "qz/ui/displays/chat/ChatViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class ChatTest : public GameUITest {
protected:
    using ChatPage = qz::ui::displays::chat::ChatPage;

    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        kit::core::CurrentEngine::setNativeSource({});
        processor->dispose();
        GameUITest::TearDown();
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

    void go(const std::string& code)
    {
        root().swapPage(code);
        run();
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

    void step(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    static base::Point centre(const engine::display::DisplayObject& target)
    {
        return target.localToGlobal(base::Point(target.width() / 2, target.height() / 2));
    }
    void tap(const engine::display::DisplayObject& target)
    {
        const base::Point at = centre(target);
        step("began", at.x, at.y);
        step("ended", at.x, at.y);
        run();
    }

    // The shared timer's ticks, `ms` of them.
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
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
    // Closes every open pop-up, disposing it.
    static void closeAll()
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    template <class T>
    static std::shared_ptr<T> openOf()
    {
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto found = std::dynamic_pointer_cast<T>(popUp)) return found;
        }
        return nullptr;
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

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

} // namespace ui_test
