// The gem screens' equipment detail pop-up made by name as its openers make it, over the real
// managers and the content's tables: the main attribute as a table (the plain rule, the advance
// rows below and from advance level 5, an advance row the table lacks, refining, reforge lines),
// the gem sockets, the enchantment set panel by the number of set levels, the buttons of each mode
// with the switches and the grade, what each press stores and opens, the strengthen limit, another
// player's piece, the bag request, a piece without record, and guide steps 12 and 18 on the manual
// clock.
#include "qz/ui/displays/equip/EquipFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace ui_test {
namespace {

using qz::common::SwitchConfig;
using qz::ui::displays::baoshi::GemstoneItemInfoPopWindow;
using qz::ui::displays::guide::GuideManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A grade-2 weapon (base 120, add 12.3, "ZhuangBei_advance" type 1) of an equipment row.
constexpr const char* kWeapon = R"({"itemid": 22010021, "uid": "eq-21", "strength": 15, "shenjia": 880,
    "jingLianLevel": 2, "advanceLevel": 3, "teamMember": -1, "memberPos": 0, "stones": [27010001, 0]})";

// Extends EquipTest with what this pop-up reads beyond the base set: its atlases, the advance and
// enchantment tables and two feature switches. A test hands a piece to popUp, reads the built
// parts through the window's accessors, presses a button and then checks what was stored in
// equips() and what was logged since mark().
class GemstoneItemInfoPopWindowTest : public EquipTest {
protected:
    void SetUp() override
    {
        EquipTest::SetUp();
        for (const char* atlas :
             {"ui2_xiangqian_pop", "ui3_fumo", "ui_equip_bg_1_2", "ui_equip_bg_2_2", "ui_equip_bg_3_2"})
            putContentAtlas(tmp / "storage", atlas);
        for (const char* name : {"ZhuangBei_advance", "FumoCombine2", "FumoCombine3"})
            putContentTable(tmp / "storage", name);
        // Both switches are on by default, so a test that says nothing about them gets the advance
        // and enchant buttons. The action grid test overrides them case by case.
        SwitchConfig::values().openEquipAdvance = SwitchConfig::values().openfumo = true;
    }
    void TearDown() override
    {
        // The switch values are static and outlive a test. Resetting the whole struct, not just
        // the two set above, keeps a value changed in one test from reaching the next.
        SwitchConfig::values() = {};
        EquipTest::TearDown();
    }

    // Made by name with [equip, type, isMe, title], shown and built (one frame past the build,
    // when the guide's steps would show).
    std::shared_ptr<GemstoneItemInfoPopWindow> popUp(const base::Value& equip, std::int32_t type, bool isMe = true)
    {
        return shownByName<GemstoneItemInfoPopWindow>("GemstoneItemInfoPopWindow",
                                                      base::Value::array({equip, type, isMe, "装备信息"}));
    }
    // Takes the piece as JSON text and passes it on as a plain object. The set panel test uses the
    // other overload instead, because it needs to hand in a typed record and look at that record
    // afterwards.
    std::shared_ptr<GemstoneItemInfoPopWindow> popUp(const char* json, std::int32_t type, bool isMe = true)
    {
        return popUp(base::Json::parse(json), type, isMe);
    }
    // A socket row part by part: an image by its region of "ui2_xiangqian_pop", a text, a label as
    // "ICON-PART:TEXT".
    std::vector<std::string> partsOf(const GemstoneItemInfoPopWindow& p, const engine::display::Sprite& row) const
    {
        std::vector<std::string> out;
        // Walks the children in child order, so the ElementsAre checks on the result pin the order
        // of the parts as well as their presence.
        for (std::int32_t i = 0; i < row.numChildren(); ++i) {
            const auto child = row.getChildAt(i);
            if (const auto* text = dynamic_cast<const engine::text::TextField*>(child.get())) {
                out.push_back(text->text());
            } else if (const auto* label = dynamic_cast<const qz::ui::components::QZIconLabel*>(child.get())) {
                // The icon's part name and the text are joined by a colon: a life gem worth 180
                // gives "icon_hp+:180", where the plus sign belongs to the part name.
                out.push_back(partName(label->icon().get()) + ":" + label->text());
            } else {
                out.push_back(regionOf(child.get(), p.getAtlas("ui2_xiangqian_pop")));
            }
        }
        return out;
    }
    // Texts and colours are both read from fumoTexts() in its own order, so index i here and index
    // i in fumoColours() mean the same line of the panel.
    static std::vector<std::string> fumoTexts(const GemstoneItemInfoPopWindow& p)
    {
        std::vector<std::string> out;
        for (const auto& t : p.fumoTexts()) out.push_back(t->text());
        return out;
    }
    static std::vector<std::uint32_t> fumoColours(const GemstoneItemInfoPopWindow& p)
    {
        std::vector<std::uint32_t> out;
        for (const auto& t : p.fumoTexts()) out.push_back(t->color());
        return out;
    }
    // The lower edge in the parent's coordinates, which can be compared with the y of another part
    // only when both have the same parent.
    static double bottomOf(const engine::display::DisplayObject& part) { return part.y() + part.height(); }
    // The gem table with socket 1 opened at strengthen level 20 and socket 2 at 10, or without the
    // "equip" section.
    void stoneTable(bool withSockets)
    {
        // The first literal closes "items" but leaves "entries" and the root open. The optional
        // "equip" section then lands beside "items", and the final "}}" closes both. Moving a
        // brace between the pieces breaks one of the two variants.
        table("Stone", std::string(R"({"entries": {"items": {
            "27010003": {"name": "三级生命宝石", "attrType": "HP", "attrValue": 180},
            "27020001": {"name": "一级攻击宝石", "attrType": "ATK", "attrValue": 20}})") +
                           (withSockets ? R"(, "equip": {"0": 0, "1": 20, "2": 10})" : "") + "}}");
        // The table file may be replaced within one test, so the cached copy is dropped; otherwise
        // a second call could still be answered from the first table.
        qz::common::dat::DatTool::clearCaches();
    }
};

// The plain rule is base + (strength - 1) x add: 300 + 4 x 30 = 420. Below advance level 5 each
// level A adds baseGrow to the base and addGrow to the step: 120 + 5 x 4 + 9 x (12.3 + 1 x 4) =
// 286.7, shown as 286. From level 5 on, the end values replace both and growth starts again from
// r: at level 6, 150 + 5 + 9 x (15 + 1) = 299.
TEST_F(GemstoneItemInfoPopWindowTest, TheMainAttributeAsATable)
{
    const struct {
        const char* name;
        const char* piece;
        // Includes refining but not the reforge lines: in the last case 120 is stored while 120 +
        // 12 + 30 = 162 is shown.
        double attr;       // the selection's, unrounded
        // The fraction is cut off, not rounded: 286.7 reads "286" and 230.7 reads "230".
        const char* shown; // with every reforge line's addValue
        const char* first; // the advance rows used, as their baseGrow / baseEnd ("" none)
        const char* second;
        std::size_t lines; // reforge lines drawn
    } cases[] = {
        {"aptitude 1: the plain rule whatever the advance level",
         R"({"itemid": 22010011, "strength": 5, "advanceLevel": 7})", 300 + 4 * 30, "420", "", "", 0},
        {"advance level 4: row 1 grown with A 4", R"({"itemid": 22010021, "strength": 10, "advanceLevel": 4})",
         120 + 5 * 4 + 9 * (12.3 + 1 * 4), "286", "5", "", 0},
        {"advance level 5 at aptitude 3: the end values of row 2, r 0",
         R"({"itemid": 22010031, "strength": 10, "advanceLevel": 5})", 150 + 9 * 15, "285", "5", "150", 0},
        {"advance level 6: r 1", R"({"itemid": 22010031, "strength": 10, "advanceLevel": 6})", 150 + 5 + 9 * (15 + 1),
         "299", "5", "150", 0},
        {"advance level 5 at aptitude 2: row 0 is past the start, row 1 serves both",
         R"({"itemid": 22010021, "strength": 10, "advanceLevel": 5})", 200 + 9 * 20, "380", "5", "200", 0},
        {"advance level 10 at aptitude 2: no row 0, the plain rule",
         R"({"itemid": 22010021, "strength": 10, "advanceLevel": 10})", 120 + 9 * 12.3, "230", "", "", 0},
        {"refine 2 adds strength / 10 x 2 x 5", R"({"itemid": 22010021, "strength": 15, "jingLianLevel": 2})",
         120 + 14 * 12.3 + 1.5 * 2 * 5, "307", "5", "", 0},
        {"grade 3 refines nothing", R"({"itemid": 22010031, "strength": 10, "jingLianLevel": 3})", 80 + 9 * 8, "152",
         "4", "", 0},
        {"reforge lines add to the figure only, the closed one drawing nothing",
         R"({"itemid": 22010021, "strength": 1, "recasts": [{"open": 0, "addValue": 12, "add": 3, "attr": "ATK"},
             {"open": 1, "addValue": 30, "add": 5, "attr": "HP", "attrValue": 7}]})",
         120, "162", "5", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of "ZhuangBei_advance" messages below covers
        // this pop-up alone.
        traces.clear();
        const auto p = popUp(c.piece, 4);
        ASSERT_TRUE(p && p->attrLabel());
        EXPECT_EQ(p->attrLabel()->text(), c.shown);
        // An advance row that was not used is no object and compares as "". The row can be loaded
        // without changing the figure: a piece at advance level 0 still has row 1 with baseGrow 5.
        EXPECT_EQ(p->advanceDat().isObject() ? p->advanceDat().get("baseGrow").toString() : "", c.first);
        EXPECT_EQ(p->advanceDat2().isObject() ? p->advanceDat2().get("baseEnd").toString() : "", c.second);
        EXPECT_EQ(p->recastLines().size(), c.lines);
        // The expected message count hangs on the case's name: the one containing "no row 0" must
        // report the missing advance row once, the others must not mention the table. Rewording
        // that name changes the expectation.
        const bool mended = std::string(c.name).find("no row 0") != std::string::npos;
        EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                                [](const std::string& t) { return t.find("ZhuangBei_advance") != std::string::npos; }),
                  mended ? 1 : 0);
        // In mode 4 this press closes the pop-up and stores the selection, so it comes after the
        // checks of the label and the lines.
        press(p->changeBtn());
        // The expected value is written as the formula itself, because the comparison allows just
        // a few units in the last place.
        EXPECT_DOUBLE_EQ(equips().selectEquip().get("attr").toNumber(), c.attr) << "kept whole, without reforging";
    }
    // Index 8 is the reforge case, the last of the table. A case inserted before it shifts the
    // index.
    const auto p = popUp(cases[8].piece, 4);
    ASSERT_EQ(p->recastLines().size(), 1u);
    const auto& line = p->recastLines()[0];
    EXPECT_EQ(regionOf(line.slot.get(), p->getAtlas("ui_infopanel")), "zhi") << "the second slot's picture";
    EXPECT_EQ(line.percent->text(), "5%");
    ASSERT_TRUE(line.attr);
    EXPECT_EQ(partName(line.attr->icon().get()), "icon_hp_white");
    EXPECT_EQ(line.attr->text(), "7");
}

// Mode and button together decide the page: "change" opens 0207 in modes 0 and 5 but just closes
// in modes 1 and 4. The selection is stored in all the cases, including those that open nothing.
TEST_F(GemstoneItemInfoPopWindowTest, EveryPressStoresTheSelectionThenOpensItsPage)
{
    const struct {
        std::int32_t mode;
        const char* button;
        const char* page; // "" for none
    } cases[] = {
        {4, "change", ""},      {4, "inlay", "0517"},       {4, "strengthen", "02010201"},
        {4, "advance", "0208"}, {4, "enchant", "02011107"}, {5, "change", "0207"},
        {0, "change", "0207"},  {1, "change", ""},          {1, "strengthen", "02010201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.button);
        // Selection and gem record are emptied before each press, so whatever is found afterwards
        // was put there by this press and not by the previous case.
        equips().setSelectEquip(nullptr);
        // equipXiangQianData is reached through the concrete manager. The cast is to a reference,
        // so a manager of another type throws std::bad_cast here instead of giving null.
        dynamic_cast<qz::ui::data::EquipDataManager&>(equips()).equipXiangQianData = nullptr;
        const auto p = popUp(kWeapon, c.mode);
        ASSERT_TRUE(p);
        // Built anew for each pop-up, since the buttons belong to that window. A button its mode
        // does not make is null in the map, so a case may name only buttons its mode has.
        const std::map<std::string, std::shared_ptr<qz::ui::components::QZButton>> buttons = {
            {"change", p->changeBtn()},   {"inlay", p->xiangqianBtn()}, {"strengthen", p->transformBtn()},
            {"advance", p->advanceBtn()}, {"enchant", p->fumoBtn()},
        };
        // Marked after the pop-up is built, which leaves what was logged during the opening out of
        // the check on the press.
        mark();
        press(buttons.at(c.button));
        EXPECT_FALSE(isOpen(p.get())) << "closed";
        // An empty string marks a case without a page, recognised by its first character being the
        // terminator.
        if (*c.page) {
            EXPECT_THAT(log(), ElementsAre(std::string("swapPage ") + c.page));
        } else {
            EXPECT_THAT(log(), IsEmpty());
        }
        const base::Value chosen = equips().selectEquip();
        ASSERT_TRUE(chosen.isObject());
        // Pins the keys and their order. A key added to the selection has to be added here in its
        // place as well.
        EXPECT_THAT(keysOf(chosen),
                    ElementsAre("name", "level", "price", "apt", "advanceLevel", "attr", "jingLianLevel", "attrType",
                                "uid", "teamMember", "memberPos", "teamMemberName", "stones", "equip_id"));
        EXPECT_EQ(base::Json::stringify(chosen.get("stones")).value_or(""), "[27010001,0]");
        EXPECT_EQ(chosen.get("advanceLevel").toInt(), 3);
        const base::Value gemRecord = dynamic_cast<qz::ui::data::EquipDataManager&>(equips()).equipXiangQianData;
        const std::string button = c.button;
        // Two presses fill the gem record, inlay and advance. After the others it must still be
        // the null set above.
        EXPECT_EQ(gemRecord.isObject(), button == "inlay" || button == "advance");
        if (gemRecord.isObject()) {
            EXPECT_EQ(gemRecord.get("equipid").toInt(), 22010021);
            // The advance press carries the piece's level 3 along. After an inlay press the same
            // key reads 0, although the piece is at level 3.
            EXPECT_EQ(gemRecord.get("advanceLevel").toInt(), button == "advance" ? 3 : 0);
        }
    }
}

// Each case sets the switches and the piece, then checks which buttons exist and where they sit.
// The advance button needs its switch and a grade with room: a grade-2 piece at advance level 5
// counts as 2 - 1 = 1, which is not above 1, so the button is not made. The enchant button follows
// its switch alone, even for grade 1.
TEST_F(GemstoneItemInfoPopWindowTest, TheActionGridOfModesFourAndFive)
{
    const double u = qz::common::Constants::uiScale();
    const struct {
        const char* name;
        std::int32_t mode;
        const char* piece;
        bool advanceSwitch, fumoSwitch;
        const char* change;
        bool advance, enchant;
    } cases[] = {
        {"mode 4, both switches, can advance", 4, kWeapon, true, true, "text_close", true, true},
        {"mode 5", 5, kWeapon, true, true, "btn_genghuan_up_txt", true, true},
        {"the enchantment switch off", 4, kWeapon, true, false, "text_close", true, false},
        {"the advancing switch off", 5, kWeapon, false, true, "btn_genghuan_up_txt", false, true},
        {"grade 2 advanced five times: 2 - 1 is not above 1", 4,
         R"({"itemid": 22010021, "strength": 3, "advanceLevel": 5})", true, true, "text_close", false, true},
        {"grade 1", 4, R"({"itemid": 22010011, "strength": 3})", true, true, "text_close", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the pop-up is made, because the choice of buttons is checked on the freshly
        // built window.
        SwitchConfig::values().openEquipAdvance = c.advanceSwitch;
        SwitchConfig::values().openfumo = c.fumoSwitch;
        const auto p = popUp(c.piece, c.mode);
        ASSERT_TRUE(p && p->changeBtn() && p->transformBtn() && p->xiangqianBtn());
        EXPECT_EQ(p->changeCaption(), c.change);
        EXPECT_EQ(regionOf(p->changeBtn()->defaultSkin().get(), p->getAtlas("ui2_xiangqian_pop")), "btn_skin_click");
        EXPECT_EQ(regionOf(p->transformBtn()->defaultSkin().get(), p->getAtlas("ui2_xiangqian_pop")),
                  "btn_skin2_click");
        EXPECT_EQ(p->transformCaption(), "btn_qianhua_up_txt");
        const double w = p->width();
        // The first row lies 5 scaled units under the description's background, and the second row
        // the same distance under the first.
        const double row = bottomOf(*p->descBg()) + 5 * u;
        EXPECT_DOUBLE_EQ(p->changeBtn()->x(), 25 * u);
        EXPECT_DOUBLE_EQ(p->transformBtn()->x(), w - 25 * u - p->transformBtn()->width());
        // The middle button is centred by the strengthen button's width, not its own, and cut to a
        // whole number. The outer two keep fractions, so trunc belongs to this line alone.
        EXPECT_DOUBLE_EQ(p->xiangqianBtn()->x(), std::trunc((w - p->transformBtn()->width()) / 2));
        for (const auto& b : {p->changeBtn(), p->transformBtn(), p->xiangqianBtn()}) EXPECT_DOUBLE_EQ(b->y(), row);
        const double second = bottomOf(*p->changeBtn()) + 5 * u;
        // A button that is not offered must not exist at all. That differs from another player's
        // piece, where buttons are made and then hidden.
        ASSERT_EQ(bool(p->advanceBtn()), c.advance);
        if (c.advance) {
            EXPECT_DOUBLE_EQ(p->advanceBtn()->x(), p->changeBtn()->x());
            EXPECT_DOUBLE_EQ(p->advanceBtn()->y(), second);
        }
        ASSERT_EQ(bool(p->fumoBtn()), c.enchant);
        if (c.enchant) {
            // The enchant button takes the column of the inlay button even when the advance button
            // is absent; the second row does not close up.
            EXPECT_DOUBLE_EQ(p->fumoBtn()->x(), p->xiangqianBtn()->x());
            EXPECT_DOUBLE_EQ(p->fumoBtn()->y(), second);
        }
        p->closeWindow();
    }
}

// With strength 30 at player level 10 the limit is reached. Modes 0 and 1 answer with a disabled
// button that ignores the press, while modes 4 and 5 keep the button live and open the strengthen
// page.
TEST_F(GemstoneItemInfoPopWindowTest, StrengthThirtyAtLevelTenDisablesOnlyTheButtonOfModesZeroAndOne)
{
    data()->player->level = 10;
    const char* piece = R"({"itemid": 22010021, "uid": "eq-21", "strength": 30})";
    for (const std::int32_t mode : {0, 1, 4, 5}) {
        SCOPED_TRACE(mode);
        const auto p = popUp(piece, mode);
        ASSERT_TRUE(p && p->transformBtn());
        const bool old = mode < 2;
        EXPECT_EQ(p->strengthDisabled(), old);
        if (old) {
            EXPECT_EQ(p->transformCaption(), "txt_strength_disabled");
            // The disabled skin comes from "ui_popupwindow", not from the atlas that holds the
            // skins of the live buttons in modes 4 and 5.
            EXPECT_EQ(regionOf(p->transformBtn()->defaultSkin().get(), p->getAtlas("ui_popupwindow")), "btn_disabled");
            EXPECT_FALSE(p->xiangqianBtn());
        }
        equips().setSelectEquip(nullptr);
        mark();
        press(p->transformBtn());
        // The expected values mirror each other: a disabled button leaves the window open and
        // swaps no page, a live one closes it and swaps once.
        EXPECT_EQ(isOpen(p.get()), old) << "a disabled button does nothing";
        EXPECT_EQ(logged("swapPage 02010201"), old ? 0 : 1);
        // After a live press the window is already gone, so only the one left open by a disabled
        // button is closed before the next mode.
        if (isOpen(p.get())) p->closeWindow();
    }
}

// Buttons are checked by visibility here, as the window still makes them for another player's
// piece. The panel's position shows that hidden buttons take up no room: it moves up to the
// description.
TEST_F(GemstoneItemInfoPopWindowTest, AnotherPlayersPieceShowsNoButtonAndTheSetPanelUnderTheDescription)
{
    const double u = qz::common::Constants::uiScale();
    const char* piece = R"({"itemid": 22010021, "strength": 9, "fumoId": 29010005, "fmcombines": [3]})";
    for (const std::int32_t mode : {0, 3, 4, 5}) {
        SCOPED_TRACE(mode);
        const auto p = popUp(piece, mode, false);
        ASSERT_TRUE(p && p->changeBtn() && p->fumoPanel());
        for (const auto& b : {p->changeBtn(), p->transformBtn(), p->xiangqianBtn(), p->advanceBtn(), p->fumoBtn()}) {
            // Which buttons are made depends on the mode, so a null one is passed over and each
            // that exists must be hidden.
            if (b) {
                EXPECT_FALSE(b->visible());
            }
        }
        EXPECT_DOUBLE_EQ(p->fumoPanel()->y(), bottomOf(*p->descBg()) + 10 * u);
        p->closeWindow();
    }
    // The own piece's panel lies under the enchant button, in mode 0 under the buttons it has.
    auto p = popUp(piece, 5);
    ASSERT_TRUE(p && p->fumoBtn() && p->fumoPanel());
    EXPECT_DOUBLE_EQ(p->fumoPanel()->y(), bottomOf(*p->fumoBtn()) + 10 * u);
    EXPECT_DOUBLE_EQ(p->fumoPanel()->alpha(), 0.7);
    p->closeWindow();
    // Mode 0 is expected to have no second row, so the panel hangs under the change button instead
    // of the enchant button.
    p = popUp(piece, 0);
    ASSERT_TRUE(p && p->fumoPanel());
    EXPECT_DOUBLE_EQ(p->fumoPanel()->y(), bottomOf(*p->changeBtn()) + 10 * u);
}

// The index in "stones" is the socket number, and the "equip" section gives the strengthen level
// each one needs. At strength 15 socket 1 (needs 20) is sealed and socket 2 (needs 10) is open and
// empty. A gem id is looked up for its attribute: 27010003 gives level 3 and +180.
TEST_F(GemstoneItemInfoPopWindowTest, GemSocketsByTheirStones)
{
    stoneTable(true);
    auto p = popUp(R"({"itemid": 22010021, "strength": 15, "stones": [27010003, 0, 0, 27099999]})", 4);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->sockets().size(), 4u);
    EXPECT_THAT(partsOf(*p, *p->sockets()[0]), ElementsAre("bs_bg", "bs_hong", "stone_hong", "3", "icon_hp+:180"));
    EXPECT_THAT(partsOf(*p, *p->sockets()[1]), ElementsAre("bs_bg", "bs_feng", "未解封")) << "20 needed at 15";
    EXPECT_THAT(partsOf(*p, *p->sockets()[2]), ElementsAre("bs_bg", "bs_hei", "未镶嵌")) << "10 needed";
    EXPECT_THAT(partsOf(*p, *p->sockets()[3]), ElementsAre("bs_bg")) << "a gem without its row";
    EXPECT_THAT(traces, Contains("GemstoneItemInfoPopWindow: gem 27099999 has no \"Stone\" record; its socket shows "
                                 "its background"));
    const double u = qz::common::Constants::uiScale();
    // One row height serves all the sockets, so the spacing stays even whichever parts a row
    // contains.
    const double rowHeight = p->sockets()[0]->height();
    for (std::size_t i = 0; i < p->sockets().size(); ++i) {
        EXPECT_DOUBLE_EQ(p->sockets()[i]->x(), p->gemColumn()->x());
        EXPECT_DOUBLE_EQ(p->sockets()[i]->y(), p->gemColumn()->y() + double(i) * (rowHeight + 10 * u) + 15 * u);
    }
    p->closeWindow();

    // Without the "equip" section every socket without a gem is open.
    stoneTable(false);
    // Strength 0 would seal sockets 1 and 2 under the first table. Here socket 1 is open, which
    // shows that a missing section means no requirement.
    p = popUp(R"({"itemid": 22010021, "strength": 0, "stones": [0, 100, 27020001]})", 4);
    ASSERT_TRUE(p && p->sockets().size() == 3);
    EXPECT_THAT(partsOf(*p, *p->sockets()[0]), ElementsAre("bs_bg", "bs_hei", "未镶嵌"));
    EXPECT_THAT(partsOf(*p, *p->sockets()[1]), ElementsAre("bs_bg", "bs_hei", "未镶嵌")) << "below 101: no gem";
    EXPECT_THAT(partsOf(*p, *p->sockets()[2]), ElementsAre("bs_bg", "bs_zi", "stone_zi", "1", "icon_attack+:20"));
}

TEST_F(GemstoneItemInfoPopWindowTest, TheSetPanelByItsLevels)
{
    constexpr std::uint32_t ON = GemstoneItemInfoPopWindow::ACTIVE, OFF = GemstoneItemInfoPopWindow::INACTIVE;
    // 29010005 "虎牙": set 29000005; its pieces by openEffects, only a true one in force.
    const auto piece = [](const char* levels) {
        return std::string(R"({"itemid": 22010021, "strength": 9, "fumoId": 29010005, "fmcombines": )") + levels +
               R"(, "openEffects": [true, false, 1]})";
    };
    const struct {
        const char* levels;
        const char* two;
        const char* three;
        std::uint32_t twoColour, threeColour;
    } cases[] = {
        {"[]", "2件效果『等级1』", "3件效果『等级1』", OFF, OFF},
        {"[3]", "2件效果『等级3』", "3件效果『等级1』", ON, OFF},
        {"[2, 4]", "2件效果『等级2』", "3件效果『等级4』", ON, ON},
        {"[2, 4, 6]", "2件效果『等级2』", "3件效果『等级4』", 0x000000, 0x000000},
    };
    // The first level belongs to the two-piece effect and the second to the three-piece one. A
    // missing level is shown as 1 and inactive: "[3]" gives level 3 active for two pieces and
    // level 1 inactive for three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        // Created once per case and used for both openings. If the window filled the missing level
        // into the record itself, [3] would become [3, 1] and the second opening would light the
        // three-piece lines.
        const auto equip = EquipTest::piece(piece(c.levels));
        for (int open = 0; open < 2; ++open) { // opened again for the same record: the same panel
            const auto p = popUp(base::Value(equip), 4);
            ASSERT_TRUE(p && p->fumoPanel());
            const auto texts = fumoTexts(*p);
            ASSERT_EQ(texts.size(), 9u);
            EXPECT_EQ(texts[0], "当前附魔套装效果");
            EXPECT_EQ(texts[1], "虎牙");
            EXPECT_EQ(texts[2], "虎牙-武器");
            EXPECT_EQ(texts[5], c.two);
            EXPECT_EQ(texts[7], c.three);
            // Line by line: heading, set name, the three pieces by their flags, then a title and
            // an effect text for two pieces and again for three. The set name takes the colour of
            // the two-piece effect.
            EXPECT_THAT(fumoColours(*p), ElementsAre(OFF, c.twoColour, ON, OFF, OFF, c.twoColour, c.twoColour,
                                                     c.threeColour, c.threeColour));
            if (std::string(c.levels) == "[3]") {
                EXPECT_EQ(texts[6], "攻击+130,防御+75,总血量+4.5%");
                EXPECT_EQ(texts[8], "攻击+165,防御+97.5,暴击+22,总攻击+6%");
            }
            p->closeWindow();
        }
        // The two fallbacks differ on purpose of the check: if neither side could be written as
        // text, "" against "?" would still fail instead of passing as equal.
        EXPECT_EQ(base::Json::stringify(equip->fmcombines.toValue()).value_or(""),
                  base::Json::stringify(base::Json::parse(c.levels)).value_or("?"))
            << "the record's levels unchanged";
    }

    traces.clear();
    auto p = popUp(R"({"itemid": 22010021, "fumoId": 0})", 4);
    EXPECT_FALSE(p->fumoPanel()) << "no enchantment";
    EXPECT_THAT(fumoTexts(*p), IsEmpty());
    p->closeWindow();
    p = popUp(R"({"itemid": 22010021, "fumoId": 29099999})", 4);
    EXPECT_FALSE(p->fumoPanel()) << "an enchantment without its row";
    EXPECT_THAT(traces, Contains("GemstoneItemInfoPopWindow: no \"Fumo\" record of 29099999; no enchantment panel"));
}

TEST_F(GemstoneItemInfoPopWindowTest, ItAsksForTheBagOnlyWhenNoneIsStored)
{
    mark();
    const auto p = popUp(kWeapon, 4);
    EXPECT_THAT(sent(), ElementsAre("5/1"));
    p->closeWindow();
    // With a bag stored under this key the second pop-up has no reason to ask, so nothing may be
    // sent.
    qz::ui::data::ManagerSupport::save("EquipBagData", base::make<qz::net::data::player::EquipBagData>());
    mark();
    popUp(kWeapon, 5);
    EXPECT_THAT(sent(), IsEmpty());
}

// A null, a string and an id without a record end in the same reduced window. The piece without a
// record still has an enchantment and a socket in its data, and neither may be drawn.
TEST_F(GemstoneItemInfoPopWindowTest, ANullPieceOrOneWithoutItsRecordShowsFrameTitleAndButtons)
{
    const struct {
        const char* name;
        base::Value equip;
        const char* traced;
    } cases[] = {
        {"null", base::Value(nullptr), "GemstoneItemInfoPopWindow: no piece; the frame and buttons only"},
        {"no record", base::Json::parse(R"({"itemid": 22999999, "strength": 3, "fumoId": 29010005, "stones": [0]})"),
         "GemstoneItemInfoPopWindow: piece 22999999 has no \"ZhuangBei\" record; the frame and buttons only"},
        {"not a record", base::Value("装备"), "GemstoneItemInfoPopWindow: no piece; the frame and buttons only"},
    };
    for (const auto& c : cases) {
        for (const std::int32_t mode : {0, 5}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(mode));
            // Needed for each mode, since a message left by the run before would satisfy the
            // Contains check.
            traces.clear();
            const auto p = popUp(c.equip, mode);
            ASSERT_TRUE(p && p->changeBtn() && p->transformBtn());
            EXPECT_THAT(traces, Contains(c.traced));
            EXPECT_EQ(p->titleField()->text(), "装备信息");
            EXPECT_FALSE(p->equipImg() || p->attrLabel() || p->descText() || p->fumoPanel());
            EXPECT_THAT(p->sockets(), IsEmpty());
            // For a real piece the change button opens 0207 in both of these modes. With nothing
            // to select it may do no more than close.
            expectPressClosesOnly(p->changeBtn(), p.get());
        }
    }
}

TEST_F(GemstoneItemInfoPopWindowTest, GuideStepTwelveOnTheChangeButtonHandsOverToTheBottomBar)
{
    auto& guide = GuideManager::getInstance();
    // The guide is put at its step before the pop-up exists, because the step shows itself in the
    // frame after the build.
    guideAt(12);
    onBoard("BottomView");
    const auto p = popUp(kWeapon, 5);
    ASSERT_TRUE(p && guide.shown());
    EXPECT_EQ(guide.shown()->arrowDirection, 2);
    expectRingOn(12, *p->changeBtn(), 0.8);

    // Emptied so that the null check after the tap proves the change button's own handler did not
    // run.
    equips().setSelectEquip(nullptr);
    mark();
    // The tap goes to the ring, which lies over the change button. The guide takes it: the step is
    // finished and the window closed, but page 0207 stays shut.
    tapAt(guide.shown()->x, guide.shown()->y);
    EXPECT_FALSE(guide.shown()) << "the step is done";
    EXPECT_EQ(guide.guideInfo()[12], "1");
    EXPECT_FALSE(isOpen(p.get())) << "the finish closes the pop-up";
    EXPECT_TRUE(equips().selectEquip().isNullish()) << "the ring is no press";
    EXPECT_EQ(logged("swapPage 0207"), 0);
    expectHandOverToTheBottomBar();
}

TEST_F(GemstoneItemInfoPopWindowTest, GuideStepEighteenOnTheStrengthenButtonUnlessTheGuideIsTheShortOne)
{
    auto& guide = GuideManager::getInstance();
    // Twenty flags do include an index 18, so the step is held back by the length of the guide and
    // not by a missing flag.
    guideAt(18, 20);
    auto p = popUp(kWeapon, 4);
    ASSERT_TRUE(p);
    EXPECT_FALSE(guide.shown()) << "twenty flags: no step 18";
    p->closeWindow();

    guideAt(18);
    p = popUp(kWeapon, 4);
    ASSERT_TRUE(p && guide.shown());
    expectRingOn(18, *p->transformBtn(), 0.4);

    equips().setSelectEquip(nullptr);
    mark();
    tapAt(guide.shown()->x, guide.shown()->y);
    EXPECT_EQ(guide.guideInfo()[18], "1");
    EXPECT_FALSE(isOpen(p.get()));
    // Unlike step 12, finishing this step does the button's work too: the selection is stored and
    // the strengthen page opened, with no hand-over left pending.
    EXPECT_EQ(equips().selectEquip().get("equip_id").toInt(), 22010021) << "the selection is stored";
    EXPECT_THAT(log(), ElementsAre("swapPage 02010201"));
    EXPECT_FALSE(guide.handOverPending());
}

} // namespace
} // namespace ui_test
