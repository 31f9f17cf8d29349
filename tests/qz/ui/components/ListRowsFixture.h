#pragma once
// The list rows over the content build: the shared cell atlases, the rows' page atlas "ui_disciple"
// as "EquipPage" and "SkillPage" in ScreenAtlases, the page placeholders in the screen directory, a
// game handle on a recording root and a player record. Rows live in a QzList on the stage and are tapped through a touch processor.
#include "GameCellsFixture.h"
#include "qz/ui/GuideFlags.h"

#include "engine/core/TouchProcessor.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/guide/GuideStore.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/displays/team/FlyInfoPanel.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ui_test {

class ListRowsTest : public CellContentTest {
protected:
    void SetUp() override
    {
        CellContentTest::SetUp();
        auto& screens = qz::ui::common::ScreenAtlases::inst();
        screens.set("EquipPage", holder->getAtlas("ui_disciple"));
        screens.set("SkillPage", holder->getAtlas("ui_disciple"));
        screens.set("EquipSelectPage", holder->getAtlas("ui_selectlist"));
        screens.set("WarPage", holder->getAtlas("ui_war"));
        screens.set("XinFaWindow", holder->getAtlas("ui_xinfalist"));
        ASSERT_TRUE(screens.get("EquipPage"));
        // The page placeholders, before the game handle seals the directory.
        qz::ui::pages::PagePlaceholders::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        // The pop-ups rows open by name, registered before the game starts.
        qz::ui::displays::pop::PopWindows::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        qz::ui::GameScreens::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        root = &startHandle("0102");
        playerAt(20);
        qz::common::SwitchConfig::values().openBaoShi = false;
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        if (processor) processor->dispose();
        qz::common::SwitchConfig::values().openBaoShi = false;
        CellContentTest::TearDown();
    }

    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = kCellAtlases;
        names.push_back("ui_disciple");
        names.push_back("ui_selectlist");
        names.push_back("ui_war");
        names.push_back("ui_xinfalist");
        return names;
    }

    static void playerAt(std::int32_t level)
    {
        auto& data = *qz::game::handlers::GameHandle::getInstance().data();
        if (!data.player) data.player = base::make<qz::net::data::player::PlayerData>();
        data.player->level = level;
    }

    // A list of rows of class T over the records, on the stage, drawn once.
    template <class T>
    std::shared_ptr<qz::ui::components::QzList> list(std::vector<base::Value> records, double height = 900)
    {
        auto l = base::make<qz::ui::components::QzList>();
        l->setItemRendererType(qz::ui::components::QzList::RendererClass::of<T>());
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(std::move(records))));
        l->setSize(640, height);
        l->scrollerProperties()->set("hasElasticEdges", false);
        stage->addChild(l);
        step();
        return l;
    }
    template <class T>
    T& row(const qz::ui::components::QzList& l, int index)
    {
        return dynamic_cast<T&>(*l.getRenderByIndex(index));
    }

    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A still tap on the middle of the part as a player makes it: a frame passes first, so that a
    // control shown since (a row's button) has been measured and lies where it is drawn.
    void tap(const engine::display::DisplayObject& part)
    {
        frame();
        const auto bounds = part.getBounds(stage.get());
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "ended", x, y);
        step();
    }

    // The recorded log's entries from `from` on.
    std::vector<std::string> logFrom(std::size_t from) const
    {
        const auto lines = ui->lines();
        return {lines.begin() + std::ptrdiff_t(std::min(from, lines.size())), lines.end()};
    }
    // The body lines of the pop-ups open now.
    static std::vector<std::vector<std::string>> popUpLines()
    {
        std::vector<std::vector<std::string>> out;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (const auto* w = dynamic_cast<const qz::ui::displays::pop::LeastPopWindow*>(p.get()))
                out.push_back(w->lines());
        }
        return out;
    }

    // The equipment detail panels open now: "equip ID UID, type TYPE, TITLE" (UID "-" when none).
    static std::vector<std::string> equipPanels()
    {
        std::vector<std::string> out;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            const auto* panel = dynamic_cast<const qz::ui::displays::equip::EquipInfoPanel*>(p.get());
            if (!panel) continue;
            const auto& equip = panel->equip();
            out.push_back((equip ? "equip " + std::to_string(equip->itemid) + " " + equip->uid.value_or("-")
                                 : std::string("equip null")) +
                          ", type " + std::to_string(panel->type()) + ", " + panel->title());
        }
        return out;
    }

    // The gem screens' detail pop-ups open now: "equip ID UID, type TYPE, isMe true|false, TITLE".
    static std::vector<std::string> gemPanels()
    {
        std::vector<std::string> out;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            const auto* panel = dynamic_cast<const qz::ui::displays::baoshi::GemstoneItemInfoPopWindow*>(p.get());
            if (!panel) continue;
            const auto& equip = panel->equip();
            out.push_back((equip ? "equip " + std::to_string(equip->itemid) + " " + equip->uid.value_or("-")
                                 : std::string("equip null")) +
                          ", type " + std::to_string(panel->type()) + ", isMe " + (panel->isMe() ? "true" : "false") +
                          ", " + panel->title());
        }
        return out;
    }

    // The member pop-ups open now: "CLASS role ID level LEVEL, no atlas|atlas, type TYPE".
    static std::vector<std::string> memberPopUps()
    {
        std::vector<std::string> out;
        const auto describe = [&](const char* name, const auto& window) {
            const auto& role = window.role();
            out.push_back(std::string(name) + " role " + (role ? std::to_string(role->role_id) : "null") + " level " +
                          (role ? std::to_string(role->level) : "-") + ", " +
                          (window.givenAtlas() ? "atlas" : "no atlas") + ", type " + std::to_string(window.type()));
        };
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (const auto* w = dynamic_cast<const qz::ui::displays::team::RoleInfoPanel*>(p.get()))
                describe("RoleInfoPanel", *w);
            if (const auto* w = dynamic_cast<const qz::ui::displays::team::FlyInfoPanel*>(p.get()))
                describe("FlyInfoPanel", *w);
        }
        return out;
    }

    // The game client's network client, made for an address nobody answers: requests are traced as
    // "sendRequest_MODULE_ACTION: JSON" and go nowhere.
    static void startNetworkClient() { qz::game::GameClient::inst().init("127.0.0.1", 9); }
    // The requests traced so far, one line each.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> out;
        for (const auto& t : traces) {
            const auto at = t.find("sendRequest_");
            if (at == std::string::npos) continue;
            std::string line = t.substr(at);
            line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == ' '; }),
                       line.end());
            out.push_back(line);
        }
        return out;
    }

    // Milliseconds on the manual clock, with the loop turned.
    void wait(double ms)
    {
        clock->advance(ms);
        loop->runOnce(0);
    }

    // Closes every pop-up.
    static void closePopUps()
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& p : open) {
            const auto overlay = kit::core::PopUpManager::overlayOf(p.get());
            kit::core::PopUpManager::removePopUp(p);
            if (overlay) overlay->removeFromParent(true);
        }
        qz::ui::common::Loading::hideLoading();
    }

    qz::game::handlers::RecordedUiRoot* root = nullptr;
    std::shared_ptr<engine::core::TouchProcessor> processor;
};

} // namespace ui_test
