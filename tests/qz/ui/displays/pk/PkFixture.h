#pragma once
// The arena page "05" and its windows on the interface root, over the real data managers, the
// content build's arena atlases and tables, and the stand-in's answers handed to the game client as
// they would arrive: taps through the touch processor, the requests with their bodies, the notices
// shown, the open pop-ups.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "base/Rectangle.h"
#include "engine/core/TouchProcessor.h"
#include "engine/events/Event.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/pk/PkPage.h"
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

class PkFixture : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it
        for (const char* atlas : {"ui_pk", "ui_pk_huifu_yizhi", "ui2_kuafu_jili"})
            putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"Arena", "WorldArena", "TeShu", "CashItems", "Vip", "Quest", "Etc"})
            putContentTable(tmp / "storage", table);
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(40);
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        GameUITest::TearDown();
    }

    void go(const std::string& code)
    {
        root().swapPage(code);
        run();
    }
    // The page of class Page on the root's page board; null when none.
    template <class Page>
    static std::shared_ptr<Page> shown()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<Page>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    static std::shared_ptr<qz::ui::displays::pk::PkPage> page() { return shown<qz::ui::displays::pk::PkPage>(); }
    static qz::ui::data::PkDataManager& pk() { return *qz::ui::data::manager<qz::ui::data::PkDataManager>(); }
    static qz::game::dataCenter::DataCenter& data() { return *handle().data(); }

    // The stand-in's answer to (module, action) for the request `request` (JSON; its fields pick
    // the fixture's elements that answer it in particular), handed to the client as it would arrive.
    // One stand-in world per test: what the answers before spent, gained or remembered holds.
    void answer(int module, int action, const char* request = "null")
    {
        namespace fs = std::filesystem;
        if (!modules) {
            fixtures = std::make_unique<tools::standin::Fixtures>(std::vector<fs::path>{
                fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
            modules = std::make_unique<tools::standin::GameModules>(*fixtures);
        }
        const auto reply = modules->answerHttp(module, action, "127.0.0.1", 1, base::Json::parse(request));
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
    }

    // Every request sent since trace `from` answered by the stand-in, in order, then frames.
    void answerAll(std::size_t from)
    {
        std::vector<std::pair<int, int>> sent;
        for (std::size_t i = from; i < traces.size(); ++i) {
            int mod = 0, act = 0;
            if (std::sscanf(traces[i].c_str(), "sendRequest_%d_%d", &mod, &act) == 2) sent.emplace_back(mod, act);
        }
        for (const auto& [mod, act] : sent) answer(mod, act);
        run();
    }

    void step(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    void touch(const engine::display::DisplayObject& target, const char* phase)
    {
        const auto bounds = target.getBounds(stage.get());
        step(phase, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // A still tap on the middle of `target` as a player makes it: a frame passes first (a closed
    // pop-up's overlay leaves on the next frame), and the notices shown are taken off (a notice of
    // the requests nobody answers lies over the top of the page and would take the touch).
    void tap(const engine::display::DisplayObject& target)
    {
        frame();
        for (int i = stage->numChildren() - 1; i >= 0; --i) {
            if (std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                stage->removeChildAt(i, true);
        }
        touch(target, "began");
        touch(target, "ended");
        run();
    }
    // A player's tap on tab `index` of `bar`, and on the arena page's.
    void tapTab(const qz::ui::components::QZTitlePanelBase& bar, std::int32_t index)
    {
        tap(*bar.btns().at(std::size_t(index)));
    }
    void tapTab(std::int32_t index) { tapTab(*page()->tabPanel(), index); }
    static void trigger(qz::ui::components::QZButton& button)
    {
        button.dispatchEventWith(engine::events::Event::TRIGGERED);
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
    std::vector<std::string> bodies(std::size_t from = 0) const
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
    // The open pop-ups of class T, oldest first.
    template <class T>
    static std::vector<std::shared_ptr<T>> open()
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto found = std::dynamic_pointer_cast<T>(popUp)) out.push_back(found);
        }
        return out;
    }
    static void closeAll()
    {
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::unique_ptr<tools::standin::Fixtures> fixtures;
    std::unique_ptr<tools::standin::GameModules> modules;
};

} // namespace ui_test
