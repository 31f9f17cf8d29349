#pragma once
// The ninja-way cell, pop-up and rows over the content build: the list rows' fixture (the shared
// cell atlases, a game handle on a recording root, a touch processor, the manual clock) with the
// frame's atlas, the items tab's "ui2_rendao_rendao" and the essence panel's "ui2_rendao_jingqi",
// the "Spirit" table, and the real ninja-way manager in the data centre.
#include "qz/ui/components/ListRowsFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the fixture packs its atlases with the content tool

#include "engine/events/Touch.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/RenDaoItem.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class RenDaoTest : public ListRowsTest {
protected:
    void SetUp() override
    {
        ListRowsTest::SetUp();
        putContentTable(tmp / "storage", "Spirit");
        rendao = base::make<qz::ui::data::RenDaoManager>();
        qz::game::handlers::GameHandle::getInstance().data()->rendaoData = rendao;
    }
    void TearDown() override
    {
        closePopUps();
        ListRowsTest::TearDown();
    }

    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = ListRowsTest::atlasesToLoad();
        for (const char* name : {"ui_popupwindow", "ui2_rendao_rendao", "ui2_rendao_jingqi"}) names.push_back(name);
        return names;
    }

    // An item of one attribute at `level`: grade B, "attack", base 30, 5 a level.
    static std::shared_ptr<qz::common::RenDaoItem> item(std::int32_t level, std::int32_t apt = 2)
    {
        auto made = base::make<qz::common::RenDaoItem>();
        made->itemid = 26000003;
        made->name = "磐石";
        made->apt = apt;
        made->level = level;
        made->attType = "attack";
        made->base = 30;
        made->addAttribute = 5;
        made->uid = "sp-" + std::to_string(level);
        made->teamMember = -1;
        return made;
    }
    // An item of two attributes: "attack_white;hp_white", bases 300 and 200, 120 and 80 a level.
    static std::shared_ptr<qz::common::RenDaoItem> pair(std::int32_t level)
    {
        auto made = item(level, 2);
        made->itemid = 26000013;
        made->name = "风火";
        made->spiritType = 1;
        made->attType = "attack_white;hp_white";
        made->base = made->addAttribute = 0;
        made->bases = {300, 200};
        made->addAttributes = {120, 80};
        return made;
    }

    // The ninja-way pop-ups open now.
    static std::vector<std::shared_ptr<qz::ui::displays::rendao::RenDaoInfoPopWindow>> infoPopUps()
    {
        std::vector<std::shared_ptr<qz::ui::displays::rendao::RenDaoInfoPopWindow>> out;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (auto w = std::dynamic_pointer_cast<qz::ui::displays::rendao::RenDaoInfoPopWindow>(p)) out.push_back(w);
        }
        return out;
    }

    // A touch that begins on the middle of `part`, moves by (dx, dy) and ends there.
    void drag(const engine::display::DisplayObject& part, double dx, double dy)
    {
        const auto bounds = part.getBounds(stage.get());
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "moved", x + dx, y + dy);
        step();
        processor->enqueue(0, "ended", x + dx, y + dy);
        step();
    }

    std::shared_ptr<qz::ui::data::RenDaoManager> rendao;
};

} // namespace ui_test
