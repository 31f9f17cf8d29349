#pragma once
// The equipment screens over the content build as the program runs them: the data managers'
// fixture (the screen directory with the page placeholders and the pop-up catalogue, the real
// managers, the recording interface shell's ordered log) with the cells' shared atlases, tables and
// per-id pictures, the detail panel's and the sell page's atlases, the guide's overlay (its flags
// through guideAt), the table
// "Etc" of the refining bonuses, a player at level 20 and a touch processor on the stage.
#include "qz/ui/GuideFlags.h"
#include "qz/ui/components/GameCellsFixture.h"
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the interface fixture's atlases

#include "engine/core/TouchProcessor.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/PopUpManager.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using qz::ui::displays::equip::EquipInfoPanel;

class EquipTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        qz::common::Constants::RatioDPI = 1;
        putCellContent(tmp / "storage");
        for (const char* atlas : {"ui_infopanel", "ui_selectlist", "ui_guide", "ui_equip_bg_4_2"}) {
            putContentAtlas(tmp / "storage", atlas);
        }
        putContentTable(tmp / "storage", "Etc");
        start();
        holder = onStage("cells", {"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian", "ui_selectlist"});
        settle();
        useCellAtlases(*holder);
        data()->player = base::make<player::PlayerData>();
        data()->player->level = 20;
        processor = base::make<engine::core::TouchProcessor>(stage);
        mark();
    }
    void TearDown() override
    {
        if (processor) processor->dispose();
        processor.reset();
        holder.reset();
        ManagerTest::TearDown();
    }

    // A piece of equipment from JSON (EquipData's fields).
    static std::shared_ptr<player::EquipData> piece(const std::string& json)
    {
        auto equip = base::make<player::EquipData>();
        EXPECT_TRUE(equip->fromObject(base::Json::parse(json))) << json;
        return equip;
    }
    // The panel made by name with [equip, type, title], shown and built (one frame past the build,
    // when the guide's step would show).
    std::shared_ptr<EquipInfoPanel> panel(const base::Value& equip, std::int32_t type,
                                          const std::string& title = "装备信息")
    {
        return shownByName<EquipInfoPanel>("EquipInfoPanel", base::Value::array({equip, type, title}));
    }
    // The pop-up `name` made by name with `args`, shown and built, and one frame past the build.
    template <class Window>
    std::shared_ptr<Window> shownByName(const std::string& name, const base::Value& args)
    {
        auto made = std::dynamic_pointer_cast<Window>(qz::ui::data::Screens::make(name, args));
        EXPECT_TRUE(made);
        if (!made) return nullptr;
        qz::ui::common::QZPopUpManager::addPopUp(made, true);
        for (int i = 0; i < 30; ++i) loop->runOnce(0); // the atlases, then the pictures
        step();
        step();
        return made;
    }
    std::shared_ptr<EquipInfoPanel> panel(const std::shared_ptr<player::EquipData>& equip, std::int32_t type,
                                          const std::string& title = "装备信息")
    {
        return panel(base::Value(equip), type, title);
    }

    // The detail panels open now, oldest first.
    static std::vector<std::shared_ptr<EquipInfoPanel>> openPanels()
    {
        std::vector<std::shared_ptr<EquipInfoPanel>> out;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (auto panel = std::dynamic_pointer_cast<EquipInfoPanel>(p)) out.push_back(panel);
        }
        return out;
    }
    static qz::game::dataCenter::managers::IEquipDataManager& equips() { return *data()->equipData; }
    // Whether that pop-up is open now.
    static bool isOpen(const engine::display::DisplayObject* popUp)
    {
        const auto& open = kit::core::PopUpManager::popUps();
        return std::any_of(open.begin(), open.end(), [&](const auto& shown) { return shown.get() == popUp; });
    }
    // The button pressed as a player presses it: a still tap at its middle.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        ASSERT_TRUE(button);
        tap(*button);
    }
    // A record's keys in their order.
    static std::vector<std::string> keysOf(const base::Value& record)
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : record.entries()) keys.push_back(key);
        return keys;
    }
    // A press of `button` of a pop-up that has no piece to hand over: closed, nothing stored, no
    // page switch.
    void expectPressClosesOnly(const std::shared_ptr<qz::ui::components::QZButton>& button,
                               const engine::display::DisplayObject* popUp)
    {
        ASSERT_TRUE(button);
        equips().setSelectEquip(nullptr);
        mark();
        tap(*button);
        EXPECT_FALSE(isOpen(popUp));
        EXPECT_TRUE(equips().selectEquip().isNullish()) << "nothing to hand over";
        EXPECT_TRUE(log().empty()) << "no page switch";
    }
    // A finished step 12 hands over to the bottom bar: its showGuideView 200 ms later, once.
    void expectHandOverToTheBottomBar()
    {
        pass(150);
        EXPECT_EQ(logged("BottomView.showGuideView"), 0);
        pass(100);
        EXPECT_EQ(logged("BottomView.showGuideView"), 1) << "200 ms later, past the pop-up's life";
        pass(1000);
        EXPECT_EQ(logged("BottomView.showGuideView"), 1) << "once";
    }
    // The guide shows `guideStep` with its ring at the centre of `control` and of `scale`; its overlay is
    // then loaded and drawn, for a tap on the ring.
    void expectRingOn(std::int32_t guideStep, const engine::display::DisplayObject& control, double scale)
    {
        const auto& shown = qz::ui::displays::guide::GuideManager::getInstance().shown();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->step, guideStep);
        const auto b = control.getBounds(stage.get());
        EXPECT_NEAR(shown->x, b.x + b.width / 2, 0.5);
        EXPECT_NEAR(shown->y, b.y + b.height / 2, 0.5);
        EXPECT_DOUBLE_EQ(shown->circleScale, scale);
        for (int i = 0; i < 20; ++i) loop->runOnce(0); // the overlay's atlas
        step();
        ASSERT_TRUE(qz::ui::displays::guide::GuideManager::getInstance().gameGuide());
    }

    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A still tap at a stage point, or on the middle of a part.
    void tapAt(double x, double y)
    {
        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "ended", x, y);
        step();
    }
    void tap(const engine::display::DisplayObject& part)
    {
        const auto b = part.getBounds(stage.get());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Milliseconds on the manual clock, in 50 ms turns with a frame each.
    void pass(double ms)
    {
        for (double t = 0; t < ms; t += 50) {
            clock->advance(50);
            loop->runOnce(0);
            frame();
        }
    }
    // How many lines of the log since the mark are `line`.
    long logged(const std::string& line) const
    {
        const auto lines = log();
        return std::count(lines.begin(), lines.end(), line);
    }

    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::core::TouchProcessor> processor;
};

} // namespace ui_test
