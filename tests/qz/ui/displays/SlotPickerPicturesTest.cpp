// The slot pickers through the shared screen-picture fixture (golden/slot_*.png), each opened with
// its named hand-over and a bag, a row selected: the skill picker, the equipment picker (and the
// same with guide step 16 on OK) and the enchantment picker over every kind.
#include "base/Json.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/SlotPickerPage.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::data::Screens;
using qz::ui::displays::SlotPickerPage;
using qz::ui::displays::guide::GuideManager;

// Four skills. "sk-slot" is the piece the hand-over below names as standing in the slot (member 1,
// skill position 2), so it must stay in the bag under the same uid. The others mix spare skills
// (teamMember -1) with one worn by member 0, so both states can appear in the picture.
const char* const kSkills = R"({"skills": [
    {"uid": "sk-slot", "itemid": 21010001, "level": 3, "teamMember": 1, "skillPos": 2, "shenjia": 300, "tuoBen": []},
    {"uid": "sk-1", "itemid": 21010004, "level": 1, "teamMember": -1, "shenjia": 40, "tuoBen": []},
    {"uid": "sk-2", "itemid": 21010002, "level": 2, "teamMember": 0, "memberPos": 1, "shenjia": 50, "tuoBen": []},
    {"uid": "sk-3", "itemid": 21020001, "level": 2, "teamMember": -1, "shenjia": 70, "tuoBen": []}]})";

// The id's fifth digit, less one, is the kind: 22010011 / 10000 % 10 - 1 = 0, 22020021 gives 1 and
// 22030041 gives 2. The hand-over asks for position 0, so "eq-4" and "eq-5" are there to be left
// out, and "eq-slot" is the piece already worn.
const char* const kEquips = R"({"equips": [
    {"uid": "eq-slot", "itemid": 22010031, "strength": 4, "teamMember": 1, "quantity": 1, "shenjia": 300},
    {"uid": "eq-1", "itemid": 22010011, "strength": 1, "teamMember": -1, "quantity": 1, "shenjia": 100},
    {"uid": "eq-2", "itemid": 22010021, "strength": 6, "teamMember": 0, "memberPos": 0, "quantity": 1, "shenjia": 200},
    {"uid": "eq-3", "itemid": 22010041, "strength": 9, "teamMember": -1, "quantity": 1, "shenjia": 900},
    {"uid": "eq-4", "itemid": 22020021, "strength": 2, "teamMember": -1, "quantity": 1, "shenjia": 150},
    {"uid": "eq-5", "itemid": 22030041, "strength": 3, "teamMember": -1, "quantity": 1, "shenjia": 400}]})";

// One enchantment of each kind besides the one in the slot. The hand-over's position -1 asks for
// every kind, so all three can be listed.
const char* const kFumos = R"({"fumos": [
    {"uid": "fm-slot", "itemid": 29010005, "strength": 5, "teamMember": 1},
    {"uid": "fm-1", "itemid": 29010005, "strength": 2, "teamMember": -1},
    {"uid": "fm-2", "itemid": 29020004, "strength": 3, "teamMember": 0, "memberPos": 1},
    {"uid": "fm-3", "itemid": 29030003, "strength": 7, "teamMember": -1}]})";

// Parses the JSON into a typed record and wraps it as the value a screen receives. A record that
// does not parse is reported, but the test goes on with whatever was read.
template <class R>
base::Value record(const char* json)
{
    auto made = base::make<R>();
    EXPECT_TRUE(made->fromObject(base::Json::parse(json)));
    return base::Value(made);
}

class SlotPickerPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // Only stored here. The pictures are put under `tmp` when the base fixture calls the hook,
        // not while SetUp runs.
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::Constants::RatioDPI = 1;
        };
    }
    // Opens `code` with its hand-over and bag, selects row `row` and, with `guide`, stands the guide
    // at step 16 (15 done) before the build.
    std::function<void()> openAt(std::string code, std::string className, qz::ui::ScreenData d, int row,
                                 bool guide = false)
    {
        // Everything is captured by value because the returned function runs after openAt has
        // returned, when references to its parameters would dangle.
        return [this, code, className, d, row, guide] {
            if (guide) {
                auto& manager = GuideManager::getInstance();
                manager.onUserData();
                // Finishes steps 0 to 15 in order, which leaves 16 as the next one. It must come
                // before open(), since the page is built with the guide's state of that moment.
                for (std::int32_t step = 0; step < 16; ++step) manager.finishOneGuide(step);
            }
            open(code, d);
            // The page is looked up on the stage next, so it needs these frames to be opened and
            // filled.
            run(20);
            auto page = std::dynamic_pointer_cast<SlotPickerPage>(Screens::onStage(className));
            // An ASSERT leaves only this function, not the test that passed it in.
            ASSERT_TRUE(page);
            ASSERT_TRUE(page->list()->dataProvider());
            // Rows count from zero: 1 selects the second row.
            page->list()->setSelectedIndex(row);
            run(20);
            if (guide) {
                ASSERT_TRUE(GuideManager::getInstance().shown().has_value());
            }
        };
    }
    // Shared by the plain and the guided equipment picture, so both show the same bag and differ
    // only in the selected row and the guide.
    static qz::ui::ScreenData equipSlot()
    {
        qz::ui::ScreenData d;
        // The uid ties this piece to "eq-slot" in the bag. The hand-over calls the item id
        // `equipId`, while the bag's records call it `itemid`.
        d.handOvers = {{"equipSlot", base::Json::parse(R"({"selectRolePos": 1, "selectEquipPos": 0,
            "selectEquip": {"uid": "eq-slot", "equipId": 22010031}})")}};
        d.keys = {{"EquipBagData", record<qz::net::data::player::EquipBagData>(kEquips)}};
        return d;
    }
};

TEST_F(SlotPickerPicturesTest, TheSkillPickerWithARowSelected)
{
    qz::ui::ScreenData d;
    d.handOvers = {{"skillSlot", base::Json::parse(R"({"selectRolePos": 1, "selectSkillPos": 2,
        "selectSkill": {"uid": "sk-slot", "itemid": 21010001, "level": 3}})")}};
    d.keys = {{"SkillBagData", record<qz::net::data::player::SkillBagData>(kSkills)}};
    expectScreen("", {}, "tests/qz/ui/displays/golden/slot_skill", {}, openAt("0205", "SkillSelectPage", d, 1));
}

TEST_F(SlotPickerPicturesTest, TheEquipmentPickerWithARowSelected)
{
    expectScreen("", {}, "tests/qz/ui/displays/golden/slot_equip", {},
                 openAt("0207", "EquipSelectPage", equipSlot(), 1));
}

TEST_F(SlotPickerPicturesTest, TheEquipmentPickerWithGuideStepSixteen)
{
    expectScreen("", {}, "tests/qz/ui/displays/golden/slot_equip_guide", {},
                 openAt("0207", "EquipSelectPage", equipSlot(), 0, true));
}

TEST_F(SlotPickerPicturesTest, TheEnchantmentPickerOverEveryKindWithARowSelected)
{
    qz::ui::ScreenData d;
    d.handOvers = {{"fumoSlot", base::Json::parse(R"({"selectRolePos": 1, "selectEquipPos": -1,
        "selectFumo": {"uid": "fm-slot", "FumoId": 29010005}})")}};
    // This bag goes under "fumo_bag_data", unlike the other two, whose keys equal their record
    // class names.
    d.keys = {{"fumo_bag_data", record<qz::net::data::player::FumoBagData>(kFumos)}};
    expectScreen("", {}, "tests/qz/ui/displays/golden/slot_fumo", {}, openAt("02011107", "FumoSelectPage", d, 0));
}

} // namespace
