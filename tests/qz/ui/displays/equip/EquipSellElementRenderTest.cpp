// The equipment sell row in a layered scroll container as the sell page builds it, tapped through
// the stage: its height and layers, the wearer, the refine badges and the attribute's integer part
// as tables, the selection by either background and by the check box, and the icon opening the
// detail panel while the list stops.
#include "EquipFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/PropertyProxy.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/displays/equip/EquipSellElementRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::common::layerScrollController::LayerScrollContainer;
using qz::ui::displays::equip::EquipSellElementRender;
using ::testing::ElementsAre;

class EquipSellElementRenderTest : public EquipTest {
protected:
    // A sell-list record of the piece 22010021 with the fields given over the defaults.
    static base::Value record(const std::string& json = "{}")
    {
        const base::Value r = base::Json::parse(R"({"equip_id": 22010021, "poolid": 0, "name": "草薙剑",
            "teamMember": -1, "teamMemberName": "", "apt": 2, "level": 12, "attrType": "attack", "attr": 255.3,
            "jingLianLevel": 0, "price": 880, "uid": "eq-21"})");
        for (const auto& [key, value] : base::Json::parse(json).entries()) r.set(key, value);
        if (!r.has("content")) {
            r.set("content", base::Value(piece(R"({"itemid": 22010021, "uid": "eq-21", "strength": 12})")));
        }
        return r;
    }
    // The rows in a container on the stage, placed as the sell page places them.
    std::vector<std::shared_ptr<EquipSellElementRender>> rows(const std::vector<base::Value>& records,
                                                              double height = 900)
    {
        const double u = qz::common::Constants::uiScale();
        list = base::make<LayerScrollContainer>();
        list->setSize(qz::common::Constants::StageWidth, height * u);
        stage->addChild(list);
        std::vector<std::shared_ptr<EquipSellElementRender>> out;
        for (std::size_t i = 0; i < records.size(); ++i) {
            auto row = EquipSellElementRender::create(holder->getAtlas("ui_selectlist"), records[i]);
            row->setY((row->renderHeight() + 5 * u) * double(i));
            list->addElement(row);
            out.push_back(row);
        }
        for (int i = 0; i < 20; ++i) loop->runOnce(0); // the icons' pictures
        step();
        return out;
    }
    // 16 ms on the manual clock, with a frame.
    void tick()
    {
        clock->advance(16);
        loop->runOnce(0);
        processor->advanceTime(0.016);
        stage->advanceTime(0.016);
        juggler->advanceTime(0.016);
    }
    void touchAt(const char* phase, double x, double y, int id = 0)
    {
        processor->enqueue(id, phase, x, y);
        tick();
    }
    void TearDown() override
    {
        if (list) list->removeFromParent(true);
        list.reset();
        EquipTest::TearDown();
    }
    std::shared_ptr<LayerScrollContainer> list;
};

TEST_F(EquipSellElementRenderTest, ItsHeightAndLayers)
{
    for (const auto& [w, h] : {std::pair{640, 960}, std::pair{750, 1334}}) {
        measure(w, h);
        const auto row = EquipSellElementRender::create(holder->getAtlas("ui_selectlist"), record());
        EXPECT_DOUBLE_EQ(row->renderHeight(), 160 * qz::common::Constants::uiScale()) << w;
        EXPECT_THAT(row->getLayerNames(),
                    ElementsAre("layerBg", "layerAtlas", "gameIcon", "layerItemBg", "layerBadge", "layerRI_0",
                                "layerRI_1", "layerRI_2", "layerRI_3", "layerRI_4", "layerRI_5", "layerRI_6",
                                "layerRI_7", "layerRI_8", "layerRI_9", "layerText"));
        row->dispose();
    }
}

TEST_F(EquipSellElementRenderTest, WearerRefineBadgeAndFigures)
{
    const struct {
        const char* fields;
        const char* worn;
        const char* badge;
        const char* attr;
    } cases[] = {
        {R"({"teamMember": -1, "teamMemberName": "鸣风"})", "", "", "255"},
        {R"({"teamMember": 2, "teamMemberName": "鸣风", "jingLianLevel": 1})", "已装备于鸣风", "dengjie_1", "255"},
        {R"({"jingLianLevel": 10, "attr": 123.9})", "", "dengjie_10", "123"},
        {R"({"jingLianLevel": 11, "attr": 123})", "", "", "123"},
        {R"({"jingLianLevel": -1, "attr": 0.5})", "", "", "0"},
    };
    std::vector<base::Value> records;
    for (const auto& c : cases) records.push_back(record(c.fields));
    const auto all = rows(records);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(cases[i].fields);
        const auto& r = *all[i];
        EXPECT_EQ(r.wornText()->text(), cases[i].worn);
        EXPECT_EQ(partName(r.refineBadge().get()), cases[i].badge);
        EXPECT_EQ(r.attrText()->text(), cases[i].attr);
        EXPECT_EQ(r.nameText()->text(), "草薙剑");
        EXPECT_EQ(r.levelText()->text(), "12");
        EXPECT_EQ(r.priceText()->text(), "880");
        EXPECT_EQ(partName(r.gradeIcon().get()), "icon_apt_2");
        EXPECT_EQ(partName(r.cell().get()), "ItemSmallIcon:22010021");
        // The badge in a layer of its own, so that the page atlas's flattened labels draw as one batch.
        if (r.refineBadge()) {
            EXPECT_EQ(r.refineBadge()->parent(), list->layerNamed("layerBadge").get());
        }
    }
}

TEST_F(EquipSellElementRenderTest, BackgroundsAndCheckBoxToggleTheSelection)
{
    const auto all = rows({record(), record()});
    auto& r = *all[0];
    const auto shows = [&](bool selected) {
        EXPECT_EQ(r.selected(), selected);
        EXPECT_EQ(r.check()->selected(), selected) << "the box follows";
        EXPECT_EQ(r.bgSelect()->visible(), selected);
        EXPECT_EQ(r.bg()->visible(), !selected);
    };
    shows(false);
    tapAt(r.bg()->getBounds(stage.get()).x + 300, r.bg()->getBounds(stage.get()).y + 20);
    shows(true);
    tapAt(r.bgSelect()->getBounds(stage.get()).x + 300, r.bgSelect()->getBounds(stage.get()).y + 20);
    shows(false);
    tap(*r.check());
    shows(true);
    tap(*r.check());
    shows(false);
    tap(*r.check());
    tapAt(r.bgSelect()->getBounds(stage.get()).x + 300, r.bgSelect()->getBounds(stage.get()).y + 20);
    shows(false);
    EXPECT_FALSE(all[1]->selected()) << "each row keeps its own";
    EXPECT_TRUE(openPanels().empty());
}

TEST_F(EquipSellElementRenderTest, TheIconOpensTheDetailPanelAndStopsTheList)
{
    std::vector<base::Value> records(5, record());
    records[1] = record(R"({"equip_id": 22020011, "name": "神威甲",
        "content": {"itemid": 22020011, "uid": "eq-9", "strength": 5}})");
    const auto all = rows(records, 300); // shorter than its rows: it scrolls, a page at a time
    list->scrollerProperties()->set("snapToPages", true);
    step();
    tap(*all[0]->bg());
    ASSERT_TRUE(all[0]->selected());

    // A throw on to the next page, caught by a still tap on an icon: the row stops the list, which
    // rests where the tap caught it instead of settling on a page behind the panel.
    const double x = 5, u = qz::common::Constants::uiScale(); // left of the rows: the list alone
    double y = 250 * u;
    touchAt("began", x, y);
    for (int i = 0; i < 5; ++i) touchAt("moved", x, y -= 30);
    touchAt("ended", x, y);
    for (int i = 0; i < 6; ++i) tick();
    const auto b = all[1]->cell()->getBounds(stage.get());
    touchAt("began", b.x + b.width / 2, b.y + b.height / 2, 1);
    const double caught = list->verticalScrollPosition();
    ASSERT_GT(caught, 0);
    ASSERT_LT(caught, 300 * u) << "caught on its way";
    touchAt("ended", b.x + b.width / 2, b.y + b.height / 2, 1);
    for (int i = 0; i < 60; ++i) tick();
    EXPECT_EQ(list->verticalScrollPosition(), caught);

    const auto panels = openPanels();
    ASSERT_EQ(panels.size(), 1U);
    ASSERT_TRUE(panels[0]->equip());
    EXPECT_EQ(panels[0]->equip()->itemid, 22020011);
    EXPECT_EQ(panels[0]->equip()->uid, "eq-9");
    EXPECT_EQ(panels[0]->type(), 0);
    EXPECT_EQ(panels[0]->title(), "装备信息");
    EXPECT_TRUE(all[0]->selected()) << "the selection stays";
    EXPECT_FALSE(all[1]->selected());
}

} // namespace
} // namespace ui_test
