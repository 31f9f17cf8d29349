// The ninja way's golden pictures through the shared fixture (golden/*.png): the item pop-up in its
// four types, owned-item rows of one and two attributes, a practice grid row, and cells sealed and
// open.
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "qz/ui/displays/rendao/RenDaoListRender.h"
#include "qz/ui/displays/rendao/RenDaoOwenListRender.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

using qz::common::RenDaoItem;
using qz::ui::displays::rendao::RenDaoCell;

// Each case appends a bare picture name to this prefix, so the trailing slash has to stay: "rows"
// becomes golden/rows.
constexpr const char* GOLDEN = "tests/qz/ui/displays/rendao/golden/";

// Holds the ninja way's atlases while its parts are shown.
class NinjaAtlases : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        // Both names are added before the single loadAtlas() call. The tests later ask for the
        // atlases with getAtlas() under exactly these names.
        addAtlas("ui2_rendao_rendao");
        addAtlas("ui2_rendao_jingqi");
        loadAtlas();
    }
};

// Builds a one-attribute item without the content tables. teamMember -1 marks an item nobody
// wears, the same value the stored records of the level-up tests give a free one; level and apt
// (the grade) come from the caller.
std::shared_ptr<RenDaoItem> item(std::int32_t itemid, const char* name, std::int32_t apt, std::int32_t level,
                                 const char* attType, std::int32_t base, std::int32_t add)
{
    auto made = base::make<RenDaoItem>();
    made->itemid = itemid;
    made->name = name;
    made->apt = apt;
    made->level = level;
    made->attType = attType;
    made->base = base;
    made->addAttribute = add;
    made->teamMember = -1;
    made->count = 1;
    return made;
}
std::shared_ptr<RenDaoItem> pair(std::int32_t level)
{
    // In a two-attribute item the keys in attType are split by a semicolon and match bases and
    // addAttributes by position, while the single base and add stay 0. By the attributeAt rule,
    // level 5 gives 300 + 4 * 120 = 780 and 200 + 4 * 80 = 520.
    auto made = item(26000013, "风火", 2, level, "attack_white;hp_white", 0, 0);
    made->spiritType = 1;
    made->bases = {300, 200};
    made->addAttributes = {120, 80};
    return made;
}

class RenDaoPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // The hook is only stored here. It captures this, so tmp is read when the hook runs, not
        // when it is set.
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    // Puts a fresh holder on the stage and runs it before returning, so that callers can ask it
    // for an atlas straight away.
    std::shared_ptr<NinjaAtlases> atlases()
    {
        auto holder = base::make<NinjaAtlases>();
        stage->addChild(holder);
        run(10);
        return holder;
    }
    void popUp(std::shared_ptr<RenDaoItem> shown, const std::string& type, bool priced = false)
    {
        const auto holder = atlases();
        // The extra value stays null unless the case is priced. Then it carries a price of 450 and
        // the atlas taken from the holder, which is why the holder is made first.
        base::Value extra = nullptr;
        if (priced)
            extra =
                base::Value::object({{"atlas", base::Value(holder->getAtlas("ui2_rendao_jingqi"))}, {"jingqi", 450}});
        qz::ui::common::QZPopUpManager::addPopUp(
            base::make<qz::ui::displays::rendao::RenDaoInfoPopWindow>(std::move(shown), type, extra), true);
        // The pop-up gets its own run after being added, so the picture is compared once it has
        // settled.
        run(20);
    }
};

// The type string selects the variant, and the empty string stands for an owned item. Each case
// builds its pop-up inside its own callback, so none depends on the one before.
TEST_F(RenDaoPicturesTest, TheItemPopUpInItsFourTypes)
{
    expectScreen("", {}, std::string(GOLDEN) + "info_owned", {},
                 [&] { popUp(item(26000002, "疾风", 1, 19, "attack_white", 60, 12), ""); });
    expectScreen("", {}, std::string(GOLDEN) + "info_team", {}, [&] { popUp(pair(5), "team"); });
    // The one case that passes a price, and so the one whose window receives the extra object.
    expectScreen("", {}, std::string(GOLDEN) + "info_duihuan", {},
                 [&] { popUp(item(26000042, "月影", 2, 1, "mp", 45, 9), "duihuan", true); });
    expectScreen("", {}, std::string(GOLDEN) + "info_weihuode", {},
                 [&] { popUp(item(26000010, "雷切", 1, 1, "baoji", 15, 3), "weihuode"); });
}

TEST_F(RenDaoPicturesTest, OwnedRowsAndAGridRow)
{
    expectScreen("", {}, std::string(GOLDEN) + "rows", {}, [&] {
        const auto holder = atlases();
        const double s = qz::common::Constants::uiScale();
        // One pool id serves the two owned rows and the grid row alike.
        const std::int32_t pool = qz::common::image::ResTexturePool::getInstance().addOnePool();
        auto worn = item(26000002, "疾风", 1, 12, "attack", 60, 12);
        // Naming a wearer on the first item alone puts a worn and an unworn row into the same
        // picture.
        worn->zhuangbeizhe = "鸣风";
        double y = 100 * s;
        for (const auto& shown : {worn, pair(3)}) {
            shown->atlas = holder->getAtlas("ui2_rendao_rendao");
            shown->poolid = pool;
            auto row = base::make<qz::ui::displays::rendao::RenDaoOwenListRender>();
            row->setX(2 * s);
            row->setY(y);
            holder->addChild(row);
            row->setData(base::Value(shown));
            // The height is read after setData, and y is already in scaled pixels. With rows 192
            // units high the second row starts at 100 + 192 + 10 = 302 units and the grid at 504 +
            // 20 = 524.
            y += row->height() + 10 * s;
        }
        auto grid = base::make<qz::ui::displays::rendao::RenDaoListRender>();
        grid->setX(20 * s);
        grid->setY(y + 20 * s);
        holder->addChild(grid);
        base::Value cells = base::Value::array();
        // The four cells differ on purpose: a plain item, one with an empty attribute key and no
        // gain, a two-attribute item, and one at level 20.
        for (const auto& shown : {item(26000004, "长生", 3, 7, "hp", 600, 120), item(26000029, "残片", 4, 1, "", 0, 0),
                                  pair(2), item(26000031, "金风", 1, 20, "attack", 100, 20)}) {
            // Grid items are given the pool id alone, whereas the owned rows above also need the
            // atlas set on their item.
            shown->poolid = pool;
            cells.push(base::Value(shown));
        }
        grid->setData(cells);
        run(20);
    });
}

TEST_F(RenDaoPicturesTest, CellsSealedAndOpen)
{
    expectScreen("", {}, std::string(GOLDEN) + "cells", {}, [&] {
        const auto holder = atlases();
        const double s = qz::common::Constants::uiScale();
        const std::int32_t pool = qz::common::image::ResTexturePool::getInstance().addOnePool();
        // Takes unscaled units and multiplies by s itself, so callers must not scale. The four
        // cells stand 150 units apart.
        const auto place = [&](const std::shared_ptr<RenDaoCell>& cell, double x, double y) {
            cell->setX(x * s);
            cell->setY(y * s);
            holder->addChild(cell);
        };
        // Sealed; open and empty; open with an item, its level and name; with the large background.
        auto sealed = base::make<RenDaoCell>(0, pool, false);
        sealed->setFengYin(true);
        place(sealed, 40, 200);
        auto empty = base::make<RenDaoCell>(0, pool, false);
        empty->setFengYin(false);
        place(empty, 190, 200);
        // The item id goes to the constructor and again inside the data. The count is set by hand
        // to the item's level, 8.
        auto open = base::make<RenDaoCell>(26000003, pool, false);
        open->setData(item(26000003, "磐石", 2, 8, "define", 40, 8));
        open->setFengYin(false);
        open->setCount(8);
        open->setShowCount(true);
        open->setShowName(true);
        place(open, 340, 200);
        // No setShowCount call here, so this cell keeps its own default for showing the number.
        auto framed = base::make<RenDaoCell>(26000017, pool, true);
        framed->setData(item(26000017, "阴阳", 1, 15, "hp_white;mp_white", 0, 0));
        framed->setFengYin(false);
        framed->setCount(15);
        framed->setShowName(true);
        place(framed, 490, 200);
        run(20);
    });
}

} // namespace
