// The equipment detail panel made by name as the data managers make it, over the real managers: the
// four types as one table (captions, the first button's place, the mirrored strengthen button),
// every press storing the selection and closing, the strengthen button at and below three times
// the player's level and without a player record, the attribute rule as a table, refine badge,
// price and title, a null piece and one without its record, and guide step 12 to the bottom bar's
// hand-over.
#include "EquipFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace ui_test {
namespace {

using qz::ui::displays::guide::GuideManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A grade-2 weapon: base 120, add 12.3 ("ZhuangBei" of content/, equip_info.json).
constexpr const char* kWeapon = R"({"itemid": 22010021, "uid": "eq-21", "strength": 15, "shenjia": 880,
    "jingLianLevel": 2, "advanceLevel": 0, "teamMember": 2, "memberPos": 0})";

// Adds only a team to what EquipTest brings. Tests that compare the stored member name must call
// teamWithMemberInSlotTwo before they press; the others leave it out because they don't look at
// that name.
class EquipInfoPanelTest : public EquipTest {
protected:
    // The member in slot 2 is hero 1001 ("鸣风").
    void teamWithMemberInSlotTwo()
    {
        // The slot number is what ties the parts together: kWeapon carries "teamMember": 2, this
        // member sits in slot 2 with hero 1001, and so the stored selection is expected to carry
        // "鸣风" as teamMemberName.
        auto team = base::make<player::TeamRes>();
        auto member = base::make<player::TeamMember>();
        member->teamMember = 2;
        member->role = hero(1001);
        team->team->members.array.push_back(member);
        data()->saveClintData("teamRes", team);
    }
};

TEST_F(EquipInfoPanelTest, TheTypesAreOneTable)
{
    const double u = qz::common::Constants::uiScale();
    const struct {
        // Type 7 stands for a type outside 0 to 3. It still gets a first button at the left and
        // the strengthen button, but no picture is drawn on the first, which regionOf reports as
        // an empty name.
        std::int32_t type;
        const char* caption; // the picture drawn on the first button, of the panel's atlas or the frame's
        bool ofFrame, centred, strengthen;
    } cases[] = {
        {0, "txt_changeequip", false, false, true},
        {1, "txt_close", false, false, true},
        {2, "text_accept", true, true, false},
        {3, "txt_close", false, true, false},
        {7, "", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto p = panel(piece(R"({"itemid": 22010021, "strength": 3})"), c.type);
        ASSERT_TRUE(p && p->changeBtn());
        const auto captions = p->getAtlas(c.ofFrame ? "ui_popupwindow" : "ui_infopanel");
        ASSERT_TRUE(captions);
        EXPECT_EQ(regionOf(p->changeBtn()->icon().get(), captions), c.caption);
        const double bgWidth = p->background()->width();
        if (c.centred) {
            // Centred on the stage, not on the panel background: the free width left by a button
            // of 215 * u is split evenly between both sides. The left-hand variant is a fixed 35 *
            // u instead.
            EXPECT_DOUBLE_EQ(p->changeBtn()->x(), (qz::common::Constants::StageWidth - 215 * u) * 0.5);
        } else {
            EXPECT_DOUBLE_EQ(p->changeBtn()->x(), 35 * u);
        }
        EXPECT_DOUBLE_EQ(p->changeBtn()->y(), p->infoBg()->y() + p->infoBg()->height() + 30 * u);
        ASSERT_EQ(bool(p->transformBtn()), c.strengthen);
        if (c.strengthen) {
            EXPECT_EQ(regionOf(p->transformBtn()->icon().get(), p->getAtlas("ui_infopanel")), "txt_strengthen");
            // Mirrored: as far from the background's right edge as the first is from its left.
            EXPECT_DOUBLE_EQ(bgWidth - (p->transformBtn()->x() + p->transformBtn()->width()), p->changeBtn()->x());
            EXPECT_DOUBLE_EQ(p->transformBtn()->y(), p->changeBtn()->y());
        }
        // Closed by hand since nothing was pressed in this row; otherwise the panels of earlier
        // rows would pile up under the next one.
        p->closeWindow();
    }
}

TEST_F(EquipInfoPanelTest, EveryPressStoresTheSelectionAndCloses)
{
    teamWithMemberInSlotTwo();
    const struct {
        std::int32_t type;
        // Picks which of the two buttons is tapped. Types 2 and 3 have rows for the first button
        // only, because the table test above shows they build no strengthen button and
        // transformBtn() would be null.
        bool strengthenButton;
        const char* page; // "" no switch
    } cases[] = {
        {0, false, "0207"},    {0, true, "02010201"}, {1, false, ""},
        {1, true, "02010201"}, {2, false, ""},        {3, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.strengthenButton ? " strengthen" : " first"));
        // Cleared before the press so that the object read afterwards can only come from this row,
        // not from the one before it.
        equips().setSelectEquip(nullptr);
        const auto p = panel(piece(kWeapon), c.type);
        ASSERT_TRUE(p);
        mark();
        tap(*(c.strengthenButton ? p->transformBtn() : p->changeBtn()));
        EXPECT_FALSE(isOpen(p.get())) << "closed";
        if (*c.page) {
            // ElementsAre allows exactly this one entry, so a second page switch or any other
            // logged call would fail as well.
            EXPECT_THAT(log(), ElementsAre(std::string("swapPage ") + c.page));
        } else {
            EXPECT_THAT(log(), IsEmpty());
        }
        const base::Value chosen = equips().selectEquip();
        ASSERT_TRUE(chosen.isObject());
        // The order of the keys counts, not just their presence. The comparison of the two JSON
        // strings below depends on the same order.
        EXPECT_THAT(keysOf(chosen),
                    ElementsAre("name", "level", "price", "apt", "attr", "jingLianLevel", "attrType", "uid",
                                "teamMember", "memberPos", "teamMemberName", "equip_id", "advanceLevel"));
        // "attr" is 0 here only to hold its place among the keys; the next statement puts in the
        // computed figure, which is easier to follow as a sum than as a literal.
        const base::Value expected = base::Json::parse(R"({"name": "草薙剑", "level": 15, "price": 880, "apt": 2,
            "attr": 0, "jingLianLevel": 2, "attrType": "attack", "uid": "eq-21", "teamMember": 2, "memberPos": 0,
            "teamMemberName": "鸣风", "equip_id": 22010021, "advanceLevel": 0})");
        // Strength 15 and refine 2 on the grade-2 weapon: 120 + 14 * 12.3 = 292.2, plus 1.5 * 2 *
        // 5 = 15, gives 307.2. The panel's label would show 307 for the same piece.
        expected.set("attr", 120 + 14 * 12.3 + 1.5 * 2 * 5); // not truncated
        // The two fallbacks differ on purpose: if neither value could be turned into text, ""
        // against "?" still fails instead of passing as equal.
        EXPECT_EQ(base::Json::stringify(chosen).value_or(""), base::Json::stringify(expected).value_or("?"));
    }
}

TEST_F(EquipInfoPanelTest, TheFrameCloseButtonStoresNothing)
{
    const auto p = panel(piece(kWeapon), 0);
    ASSERT_TRUE(p && p->closeButton());
    // Cleared after the panel is up, so the nullish check at the end speaks about the closing
    // alone. The same type 0 panel would store a selection and switch to page 0207 if its first
    // button were pressed.
    equips().setSelectEquip(nullptr);
    mark();
    p->closeWindow();
    EXPECT_FALSE(isOpen(p.get()));
    EXPECT_TRUE(equips().selectEquip().isNullish());
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(EquipInfoPanelTest, TheStrengthenButtonStopsAtThreeTimesThePlayersLevel)
{
    // The limit is inclusive: with level 20 it is 60, so 59 may still be strengthened while 60 and
    // 75 may not. Without a player record even strength 1 is refused, as if the limit were 0.
    const struct {
        const char* name;
        std::int32_t playerLevel; // -1: no player record
        std::int32_t strength;
        bool disabled;
    } cases[] = {
        {"at 3 x 20", 20, 60, true}, {"one below", 20, 59, false}, {"above", 20, 75, true}, {"no player", -1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player record is put in place before the panel is built, so the outcome does not
        // depend on whether the panel reads the level while building or later.
        if (c.playerLevel < 0) {
            data()->player = nullptr;
        } else {
            data()->player = base::make<player::PlayerData>();
            data()->player->level = c.playerLevel;
        }
        const auto p = panel(piece(R"({"itemid": 22010021, "strength": )" + std::to_string(c.strength) + "}"), 1);
        ASSERT_TRUE(p && p->transformBtn());
        EXPECT_EQ(p->strengthDisabled(), c.disabled);
        EXPECT_EQ(p->transformCaption(), c.disabled ? "txt_strength_disabled" : "txt_strengthen");
        // The button's skin comes from the frame's atlas "ui_popupwindow", while its caption in
        // the first table comes from "ui_infopanel". Asking the wrong atlas would not find the
        // region.
        EXPECT_EQ(regionOf(p->transformBtn()->defaultSkin().get(), p->getAtlas("ui_popupwindow")),
                  c.disabled ? "btn_disabled" : "btn_upSkin2");
        equips().setSelectEquip(nullptr);
        mark();
        tap(*p->transformBtn());
        // The disabled flag itself is the expected value: a disabled press leaves the panel open
        // and the selection null, an enabled one closes the panel, stores the selection and
        // switches the page once.
        EXPECT_EQ(isOpen(p.get()), c.disabled) << "a disabled press does nothing";
        EXPECT_EQ(equips().selectEquip().isNullish(), c.disabled);
        EXPECT_EQ(logged("swapPage 02010201"), c.disabled ? 0 : 1);
        // Only the disabled rows reach this with an open panel, since their press did nothing.
        if (isOpen(p.get())) p->closeWindow();
    }
}

TEST_F(EquipInfoPanelTest, TheAttributeRuleForTheFigureAndTheSelection)
{
    // The figure is base + (strength - 1) * add + strength / 10 * refine level * bonus. Labels cut
    // the fraction instead of rounding: the accessory gives 200 + 61.5 + 2.4 = 263.9 and shows
    // 263. The bonus and the badge are independent: the grade-3 weapon has a badge but gains
    // nothing, and refine 11 gains 55 but has no badge.
    const struct {
        const char* name;
        const char* piece;
        double attr;
        const char* shown;
        const char* badge; // "" none
    } cases[] = {
        {"strength 1 is the base", R"({"itemid": 22010021, "strength": 1})", 120, "120", ""},
        {"strength 15, refine 2, a grade-2 weapon", R"({"itemid": 22010021, "strength": 15, "jingLianLevel": 2})",
         120 + 14 * 12.3 + 1.5 * 2 * 5, "307", "dengjie_2"},
        {"a grade-3 weapon refines nothing", R"({"itemid": 22010031, "strength": 10, "jingLianLevel": 3})", 80 + 9 * 8,
         "152", "dengjie_3"},
        {"a grade-1 armour, column A", R"({"itemid": 22020011, "strength": 5, "jingLianLevel": 1})",
         240 + 4 * 24 + 0.5 * 1 * 4, "338", "dengjie_1"},
        {"a grade-2 accessory advanced five times refines as grade 1",
         R"({"itemid": 22030021, "strength": 4, "jingLianLevel": 1, "advanceLevel": 5})", 200 + 3 * 20.5 + 0.4 * 6,
         "263", "dengjie_1"},
        {"refine 11 has no badge", R"({"itemid": 22010021, "strength": 10, "jingLianLevel": 11})",
         120 + 9 * 12.3 + 1.0 * 11 * 5, "285", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto equip = piece(c.piece);
        // attributeOf is static and takes the table record next to the piece, so the rule can be
        // checked here without a panel and again below through the label and the stored selection.
        const base::Value record = qz::common::dat::DatTool::getDatObj("ZhuangBei", base::Value(equip->itemid));
        EXPECT_DOUBLE_EQ(EquipInfoPanel::attributeOf(*equip, record), c.attr);
        const auto p = panel(equip, 1);
        ASSERT_TRUE(p && p->attrLabel());
        EXPECT_EQ(p->attrLabel()->text(), c.shown);
        // The kind is a digit of the item id: 22020011 / 10000 is 2202, its last digit is 2, and
        // less one that picks index 1, "define". Ids whose digit is not 1 to 3 would index outside
        // this array.
        const char* kinds[] = {"attack", "define", "hp"};
        EXPECT_EQ(partName(p->attrLabel()->icon().get()),
                  std::string("icon_") + kinds[equip->itemid / 10000 % 10 - 1] + "_white");
        EXPECT_EQ(p->levelText()->text(), std::to_string(equip->strength));
        EXPECT_EQ(partName(p->refineBadge().get()), c.badge);
        ASSERT_TRUE(p->changeBtn());
        tap(*p->changeBtn());
        // The press stores the unrounded figure, so the accessory keeps 263.9 although its label
        // read 263. The tap also closes the panel before the next row.
        EXPECT_DOUBLE_EQ(equips().selectEquip().get("attr").toNumber(), c.attr) << "kept whole";
    }
}

TEST_F(EquipInfoPanelTest, PriceDescriptionCardAndTitle)
{
    // Zero and a negative price are treated alike: neither the amount nor its caption is built, so
    // both accessors return null, and only 880 shows them.
    const struct {
        const char* title;
        std::int32_t price;
    } cases[] = {{"合成成功", 0}, {"意外收获", 880}, {"装备信息", -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto p = panel(
            piece(R"({"itemid": 22010021, "strength": 1, "shenjia": )" + std::to_string(c.price) + "}"), 2, c.title);
        ASSERT_TRUE(p && p->descText());
        EXPECT_EQ(p->titleField()->text(), c.title);
        EXPECT_EQ(p->descText()->text(), "削铁如泥的名剑，剑身泛着青光。") << "the description shows either way";
        EXPECT_EQ(bool(p->priceLabel()), c.price > 0);
        EXPECT_EQ(bool(p->priceCaption()), c.price > 0);
        if (c.price > 0) {
            EXPECT_EQ(p->priceLabel()->text(), std::to_string(c.price));
        }
        ASSERT_TRUE(p->equipImg());
        EXPECT_EQ(p->equipImg()->equipDat().get("name").toString(), "草薙剑");
        p->closeWindow();
    }
}

TEST_F(EquipInfoPanelTest, TheFragmentMergeShowsThePieceItMade)
{
    auto& manager = dynamic_cast<qz::ui::data::EquipDataManager&>(equips());
    // The fragment has to be selected before onHechengOver runs, since the call receives no item
    // id; the piece shown is worked out from this selection.
    manager.selectFragment = soul(13010021, 4); // the fragment of 22010021
    manager.onHechengOver(0);
    settle();
    const auto panels = openPanels();
    ASSERT_EQ(panels.size(), 1U);
    ASSERT_TRUE(panels[0]->equip());
    EXPECT_EQ(panels[0]->equip()->itemid, 22010021);
    EXPECT_EQ(panels[0]->type(), 2);
    EXPECT_EQ(panels[0]->title(), "合成成功");
}

TEST_F(EquipInfoPanelTest, ANullPieceOrOneWithoutItsRecordShowsFrameTitleAndButtons)
{
    // A string in place of a piece is handled like null. The piece with an unknown id carries a
    // price of 10 and refine level 2, so the missing price and badge below are due to the missing
    // record and not to empty fields.
    const struct {
        const char* name;
        base::Value equip;
        const char* traced;
    } cases[] = {
        {"null", base::Value(nullptr), "EquipInfoPanel: no piece; the frame and buttons only"},
        {"no record", base::Json::parse(R"({"itemid": 22999999, "strength": 3, "shenjia": 10, "jingLianLevel": 2})"),
         "EquipInfoPanel: piece 22999999 has no \"ZhuangBei\" record; the frame and buttons only"},
        {"not a record", base::Value("装备"), "EquipInfoPanel: no piece; the frame and buttons only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the panel is built, as Contains would otherwise accept a line left by an
        // earlier row; the null and the string rows expect the very same text.
        traces.clear();
        const auto p = panel(c.equip, 0, "装备信息");
        ASSERT_TRUE(p);
        EXPECT_THAT(traces, ::testing::Contains(c.traced));
        EXPECT_EQ(p->titleField()->text(), "装备信息");
        ASSERT_TRUE(p->changeBtn() && p->transformBtn());
        EXPECT_FALSE(p->equipImg());
        EXPECT_FALSE(p->attrLabel());
        EXPECT_FALSE(p->levelText());
        EXPECT_FALSE(p->priceLabel());
        EXPECT_FALSE(p->refineBadge());
        EXPECT_FALSE(p->descText());
        // With a usable piece, type 0 stores a selection and goes to page 0207. Here the first
        // button must do no more than close.
        expectPressClosesOnly(p->changeBtn(), p.get());
    }
}

TEST_F(EquipInfoPanelTest, GuideStepTwelveRingsTheFirstButtonAndHandsOverToTheBottomBar)
{
    auto& guide = GuideManager::getInstance();
    // Both the due step and the bottom bar are set up before the panel exists, because the panel
    // asks for its step while opening and the hand-over needs the bar on the board.
    guideAt(12);
    onBoard("BottomView");
    const auto p = panel(piece(kWeapon), 0);
    ASSERT_TRUE(p && guide.shown());
    EXPECT_EQ(guide.shown()->arrowDirection, 2);
    const double u = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(guide.shown()->npcX, 100 * u);
    EXPECT_DOUBLE_EQ(guide.shown()->npcY, 20 * u);
    expectRingOn(12, *p->changeBtn(), 0.8);

    mark();
    // The tap goes to the ring's position and not to the button object. The step takes the touch,
    // which is why the panel closes without storing the selection or going to page 0207.
    tapAt(guide.shown()->x, guide.shown()->y);
    EXPECT_FALSE(guide.shown()) << "the step is done";
    EXPECT_EQ(guide.guideInfo()[12], "1");
    EXPECT_FALSE(isOpen(p.get())) << "the finish closes the panel";
    EXPECT_TRUE(equips().selectEquip().isNullish()) << "the ring is no button press";
    EXPECT_THAT(log(), ::testing::Not(::testing::Contains("swapPage 0207")));
    expectHandOverToTheBottomBar();
}

TEST_F(EquipInfoPanelTest, NoStepWhenItIsNotDueAndNothingPendingAfterTheCloseButton)
{
    auto& guide = GuideManager::getInstance();
    guideAt(11); // step 11 still to do
    onBoard("BottomView");
    auto p = panel(piece(kWeapon), 0);
    ASSERT_TRUE(p);
    EXPECT_FALSE(guide.shown());
    p->closeWindow();

    guideAt(12);
    p = panel(piece(kWeapon), 0);
    ASSERT_TRUE(p && guide.shown());
    mark();
    p->closeWindow();
    // Drops the test's own hold on the panel, so that anything still waiting for it would have to
    // show itself in the checks that follow.
    p.reset();
    EXPECT_FALSE(guide.handOverPending());
    // Gives a delayed hand-over time to fire; a count taken straight after closing would be 0
    // either way.
    pass(1000);
    EXPECT_EQ(logged("BottomView.showGuideView"), 0) << "nothing waits on the closed panel";
    guide.finishOneGuide(12); // the ring's action is gone with the panel
    pass(500);
    EXPECT_EQ(logged("BottomView.showGuideView"), 0);
}

TEST_F(EquipInfoPanelTest, TheStepShowsOnlyOnceThePanelIsCentred)
{
    auto& guide = GuideManager::getInstance();
    guideAt(12);
    // A second panel built at once: its atlases are in already.
    const auto first = panel(piece(kWeapon), 1);
    ASSERT_TRUE(first && guide.shown());
    // Hidden so that a step seen later can only have been raised by the second panel.
    guide.hideGuide();
    // Built and added directly instead of through panel(), so that the state between the addition
    // and the next frame can be looked at.
    auto second = base::make<EquipInfoPanel>(piece(kWeapon), 0, "装备信息");
    qz::ui::common::QZPopUpManager::addPopUp(second, true);
    ASSERT_TRUE(second->changeBtn()) << "built inside its addition";
    EXPECT_FALSE(guide.shown()) << "not before it is centred";
    step();
    ASSERT_TRUE(guide.shown());
    // The button's bounds are taken in stage coordinates, the space of the ring's x and y, and the
    // ring must sit on their middle to within half a pixel.
    const auto b = second->changeBtn()->getBounds(stage.get());
    EXPECT_NEAR(guide.shown()->x, b.x + b.width / 2, 0.5);
    EXPECT_NEAR(guide.shown()->y, b.y + b.height / 2, 0.5);
}

} // namespace
} // namespace ui_test
