#pragma once
// The guild screens on the interface root: the data managers installed, the root started, the
// client made (requests are traced, none leaves), a player of level 20, the guild switched on; and
// what their tests do with them: switching pages, touches through the stage's touch processor,
// the requests sent with their bodies, the notices and pop-ups shown, typing on the headless
// native text.
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/core/TouchProcessor.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/GameClient.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/title/SystemNoticeView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace family_test {

class FamilyScreenTest : public ui_test::GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
        qz::common::SwitchConfig::values().openFamily = true;
        qz::common::SwitchConfig::values().openFamilyChuangGuan = false;
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        kit::core::CurrentEngine::setNativeSource({});
        GameUITest::TearDown();
    }

    void go(const std::string& code)
    {
        root().swapPage(code);
        run();
    }

    // A delivery of the key, then frames.
    void deliver(const char* key, const base::Value& value)
    {
        handle().sendDataToUI(key, value);
        run();
    }
    // One touch phase at stage (x, y), then a frame.
    void step(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A still tap on the middle of `target`, as a player makes it after what the test did before:
    // a frame passes first (an overlay whose pop-up has gone leaves on the next frame), the
    // notices shown are taken off (they lie over the top of the page), and the busy indicator
    // of the requests sent so far goes as their replies would hide it (none comes here).
    void tap(const engine::display::DisplayObject& target)
    {
        qz::ui::common::Loading::hideLoading();
        for (int i = stage->numChildren() - 1; i >= 0; --i) {
            if (std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                stage->removeChildAt(i, true);
        }
        frame();
        const base::Point centre = target.localToGlobal(base::Point(target.width() / 2, target.height() / 2));
        step("began", centre.x, centre.y);
        step("ended", centre.x, centre.y);
        run();
    }
    // Closes every open pop-up, disposing it.
    static void closeAll()
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& shown : open) kit::core::PopUpManager::removePopUp(shown, true);
    }
    bool noticeShown(const std::string& text) const
    {
        for (int i = 0; i < stage->numChildren(); ++i) {
            const auto box = std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i));
            if (box && box->msg() == text) return true;
        }
        return false;
    }
    // The requests since trace `from` with their bodies: "MODULE/ACTION BODY".
    std::vector<std::string> bodies(std::size_t from) const
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < traces.size(); ++i) {
            const std::string& t = traces[i];
            if (t.rfind("sendRequest_", 0) != 0) continue;
            const auto colon = t.find(':');
            std::string code = t.substr(12, colon - 12);
            std::replace(code.begin(), code.end(), '_', '/');
            const std::string body = colon == std::string::npos ? "null" : t.substr(colon + 1);
            out.push_back(code + " " + base::Json::stringify(base::Json::parse(body)).value_or(""));
        }
        return out;
    }
    template <class Window>
    static std::shared_ptr<Window> popUp()
    {
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<Window>(shown)) return window;
        }
        return nullptr;
    }
    template <class Window>
    static std::vector<std::shared_ptr<Window>> popUps()
    {
        std::vector<std::shared_ptr<Window>> found;
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<Window>(shown)) found.push_back(window);
        }
        return found;
    }
    // The page of type Page shown on the page board, or null.
    template <class Page>
    static std::shared_ptr<Page> shownPage()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<Page>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // Types on the headless native text into the input, which takes the focus.
    std::shared_ptr<platform::NativeStage> typing()
    {
        auto native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        const base::Rectangle viewPort{0, 0, 640, 960};
        kit::core::CurrentEngine::setNativeSource([native, viewPort] {
            return kit::core::CurrentEngine::Native{native, viewPort};
        });
        return native;
    }
    void type(kit::controls::TextInput& input, const std::string& text)
    {
        input.setFocus();
        run(1);
        native->injectText(text);
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::shared_ptr<platform::NativeStage> native;
};

} // namespace family_test
