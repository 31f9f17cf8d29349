// The enchantment rows: the attribute and gain at the piece's level from its "Fumo" record, the
// wearer texts, the tab's button and what each button sets, the picker's whole attribute and raw
// gain, its selection through the list, and the icon's details; icons and plates replaced across
// records and selections are disposed.
#include "PageRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFumoDataManager.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/displays/fumo/FumoInfoPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using ::testing::ElementsAre;

using EnchantRowsTest = PageRowsTest;

// Tests the enchantment bag rows and the picker rows in live lists, from the texts and pictures
// they show to what their buttons and icons do. Two helpers give complete default records, and a
// test passes JSON for just the fields it changes. Taps go through the stage, and their effects
// are read in three places: the log of manager calls taken from a mark, the list's selection, and
// the open detail pop-ups. Records hold their values by reference, so a test can see in its own
// record what a row has changed.
base::Value pieceRecord(const char* json = "{}")
{
    return recordWith(R"({"name": "虎牙", "level": 1, "equip_id": 29010005, "poolid": 0, "uid": "fm-1",
        "teamMember": -1, "teamMemberName": "", "attrType": "attack", "index": 0, "atlas": "page"})",
                      json);
}

// Attribute and rate are given ready in this record, with fractions, where the bag row works them
// out from the piece and its level.
base::Value candidateRecord(const char* json = "{}")
{
    return recordWith(R"({"FumoId": 29020004, "poolid": 0, "name": "玄甲", "level": 3,
        "teamMemberName": "", "attrType": "define", "attr": 57.8, "rate": 2.5, "uid": "fm-2"})",
                      json);
}

// The enchantment detail panels open now: "ID level LEVEL".
std::vector<std::string> detailPanels()
{
    std::vector<std::string> out;
    for (const auto& p : kit::core::PopUpManager::popUps()) {
        // Other kinds of pop-up fail the cast and are passed over.
        if (const auto* panel = dynamic_cast<const qz::ui::displays::fumo::FumoInfoPanel*>(p.get()))
            out.push_back(std::to_string(panel->id()) + " level " + std::to_string(panel->level()));
    }
    return out;
}

qz::game::dataCenter::managers::IFumoDataManager& fumo()
{
    return *qz::game::handlers::GameHandle::getInstance().data()->fumoData;
}

TEST_F(EnchantRowsTest, TheBagRowShowsTheAttributeAndGainAtItsLevel)
{
    struct Case {
        const char* record;
        std::string attr, gain, wearer;
    };
    // The two attack cases fit steps of 12 and 0.5 per level: from level 1 to 5 the attribute goes
    // from 40 to 40 + 4 * 12 = 88 and the gain from 2.5 to 2.5 + 4 * 0.5 = 4.5.
    const Case cases[] = {
        {R"({"level": 1})", "40", " 武器效果提升2.5%", ""},
        {R"({"level": 5, "teamMember": 2, "teamMemberName": "苍岚"})", "88", " 武器效果提升4.5%", "已装备于苍岚"},
        {R"({"level": 3, "equip_id": 29020004, "attrType": "define"})", "46", " 衣服效果提升2.8%", ""},
        {R"({"level": 2, "equip_id": 29030003, "attrType": "hp"})", "150", " 饰品效果提升1.8%", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        auto l = list<FumoListRender>({pieceRecord(c.record)});
        auto& r = row<FumoListRender>(*l, 0);
        EXPECT_EQ(r.attLabel()->text(), c.attr);
        EXPECT_EQ(r.attTxt()->text(), c.gain);
        EXPECT_EQ(r.stateTxt()->text(), c.wearer);
        // The expected name is built from the same record, so the table needs no column for the
        // icon.
        EXPECT_EQ(partName(r.attLabel()->icon().get()), "icon_" + field(pieceRecord(c.record), "attrType"));
        EXPECT_EQ(pagePart(r.levelLabel()->icon(), "FumoPage"), "label_level") << "from the page's atlas";
        // Takes the list off the stage and disposes it, so the next case starts without the old
        // rows.
        l->removeFromParent(true);
    }
}

TEST_F(EnchantRowsTest, TheStrengthenButtonChoosesThePieceAndTheForgeButtonOnlyTheReturnPage)
{
    // The first record has index 0 and the second index 1, which is what decides the button that
    // shows.
    auto record = pieceRecord();
    auto l = list<FumoListRender>({record, pieceRecord(R"({"index": 1})")});
    auto& strengthen = row<FumoListRender>(*l, 0);
    EXPECT_TRUE(strengthen.strengthBtn()->visible());
    EXPECT_FALSE(strengthen.duanzaoBtn()->visible());
    // Marks the end of the log, so that just the lines written by the tap are compared.
    std::size_t before = ui->lines().size();
    tap(*strengthen.strengthBtn());
    // The order counts: the page to return to and the chosen piece are stored before the swap, so
    // the new page can read both. The piece is matched by its prefix, leaving its printed form
    // open.
    EXPECT_THAT(logFrom(before),
                ElementsAre("FumoDataManager.fumoOperateFromPage = 0111",
                            ::testing::StartsWith("FumoDataManager.selectFumo = "), "swapPage 02011101"));
    EXPECT_TRUE(fumo().selectFumo() == record) << "the row's record itself";
    // The row has taken the atlas off the shared record before storing it, and the test's handle
    // shows that.
    EXPECT_TRUE(record.get("atlas").isNull());

    auto& forge = row<FumoListRender>(*l, 1);
    EXPECT_FALSE(forge.strengthBtn()->visible());
    EXPECT_TRUE(forge.duanzaoBtn()->visible());
    before = ui->lines().size();
    tap(*forge.duanzaoBtn());
    // One line in all: this button neither chooses a piece nor switches the page.
    EXPECT_THAT(logFrom(before), ElementsAre("FumoDataManager.fumoOperateFromPage = 0111"));

    // Called without a button: the row's selection toggles, and the piece is chosen.
    forge.onTrigger(nullptr);
    EXPECT_EQ(l->selectedIndex(), 1);
    EXPECT_EQ(root->pageIndex, "02011101");
    // A second call undoes the selection, so the index goes back to -1.
    forge.onTrigger(nullptr);
    EXPECT_EQ(l->selectedIndex(), -1);
}

TEST_F(EnchantRowsTest, TheIconOpensTheDetailsAndIsReplacedOnlyForAnotherRecord)
{
    // A level other than the default 1, so the panel is seen to take its level from this record.
    auto record = pieceRecord(R"({"level": 4})");
    auto l = list<FumoListRender>({record});
    auto& r = row<FumoListRender>(*l, 0);
    tap(*r.cell());
    EXPECT_THAT(detailPanels(), ElementsAre("29010005 level 4"));
    EXPECT_EQ(fumo().fumoOperateFromPage(), "") << "no button pressed";
    closePopUps();

    const auto icon = r.cell();
    // The same record again must not build a new icon; the next delivery, with another record,
    // must.
    r.setData(record);
    EXPECT_EQ(r.cell(), icon);
    r.setData(pieceRecord(R"({"equip_id": 29020004})"));
    EXPECT_NE(r.cell(), icon);
    EXPECT_EQ(icon->parent(), nullptr);

    // Disposing the row takes every part, the strengthen button too, off it.
    const auto strengthen = r.strengthBtn();
    const auto forge = r.duanzaoBtn();
    l->removeFromParent(true);
    EXPECT_EQ(strengthen->parent(), nullptr);
    EXPECT_EQ(forge->parent(), nullptr);
    EXPECT_EQ(r.strengthBtn(), nullptr);
}

TEST_F(EnchantRowsTest, TheCandidateShowsTheWholeAttributeTheRawGainAndTheWearerInRed)
{
    // One candidate worn by nobody and one with a wearer, so both forms of the wearer text are
    // covered.
    auto l = list<FumoSelectListRender>({candidateRecord(), candidateRecord(R"({"teamMemberName": "苍岚",
        "attrType": "hp", "attr": 120, "rate": 3})")});
    auto& bag = row<FumoSelectListRender>(*l, 0);
    // The fraction is cut off, not rounded: 57.8 shows as 57.
    EXPECT_EQ(bag.attLabel()->text(), "57");
    // The rate is shown as the record has it, although the level is 3, and without the space that
    // the bag row puts in front.
    EXPECT_EQ(bag.attTxt()->text(), "衣服效果提升2.5%");
    EXPECT_EQ(bag.stateTxt()->text(), "");
    EXPECT_EQ(bag.nameTxt()->text(), "玄甲");
    EXPECT_EQ(bag.levelLabel()->text(), "3");
    EXPECT_GT(bag.attTxt()->x(), bag.attLabel()->x()) << "placed after the attribute";
    auto& worn = row<FumoSelectListRender>(*l, 1);
    EXPECT_EQ(worn.stateTxt()->text(), "已装备给苍岚");
    EXPECT_EQ(worn.stateTxt()->color(), 0xFF0000u);
    // The word for the kind follows attrType: this record keeps the same FumoId as the first, yet
    // "hp" turns the text from clothes to accessory.
    EXPECT_EQ(worn.attTxt()->text(), "饰品效果提升3%");
}

TEST_F(EnchantRowsTest, ATapSelectsTheCandidateASecondClearsItAndTheIconOnlyOpensItsDetails)
{
    auto l = list<FumoSelectListRender>({candidateRecord(), candidateRecord()});
    auto& r = row<FumoSelectListRender>(*l, 1);
    EXPECT_EQ(pagePart(r.bg(), "FumoSelectPage"), "list_bg");
    // Kept to check later that the plain plate was taken off the row when the selected one
    // replaced it.
    const auto plain = r.bg();
    // The plate's own corner (its middle lies under the labels, which take no taps).
    const auto corner = r.bg()->getBounds(stage.get());
    for (const char* phase : {"began", "ended"}) {
        // 12 in from the left and bottom edges: a plate at x 0, y 100 and 90 high is tapped at
        // (12, 178).
        processor->enqueue(0, phase, corner.x + 12, corner.y + corner.height - 12);
        step();
    }
    // A single tap must bring the list, the row, its check box and its plate to the same state.
    EXPECT_EQ(l->selectedIndex(), 1);
    EXPECT_TRUE(r.isSelected());
    EXPECT_TRUE(r.check()->selected());
    EXPECT_EQ(pagePart(r.bg(), "FumoSelectPage"), "list_select");
    EXPECT_EQ(plain->parent(), nullptr);
    // The check box answers as part of the row, so tapping it clears the selection.
    tap(*r.check());
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_FALSE(r.check()->selected());
    EXPECT_EQ(pagePart(r.bg(), "FumoSelectPage"), "list_bg");

    // The icon of the other row is tapped while nothing is selected, so a selection made by
    // mistake would show as index 0.
    tap(*row<FumoSelectListRender>(*l, 0).cell());
    EXPECT_THAT(detailPanels(), ElementsAre("29020004 level 3"));
    EXPECT_EQ(l->selectedIndex(), -1);
    // The pop-ups are kept by a static manager and not by the list, so they are closed here
    // explicitly.
    closePopUps();
}

} // namespace
} // namespace ui_test
