// The level-up page "0504" and the equip selection page "0505" through the shared screen-picture
// fixture (golden/shengji_*.png, golden/select_*.png), each opened with its hand-over over a stored
// inventory: a one- and a two-attribute target, a target at level 20, a feed chosen mid-way; the
// equip page with its second row picked.
#include "base/Json.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/rendao/RenDaoSelectPage.h"
#include "qz/ui/displays/rendao/RenDaoShengJiPage.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::data::Screens;
using qz::ui::displays::rendao::RenDaoSelectPage;
using qz::ui::displays::rendao::RenDaoShengJiPage;

// A relative prefix: each test appends a bare picture name without an extension, so "shengji_one"
// stands for shengji_one.png.
constexpr const char* GOLDEN = "tests/qz/ui/displays/rendao/golden/";

// A bag of six free items of every grade and one worn item.
const char* const kItems = R"({"pos": 0, "freeUsed": 0, "spirits": [
    {"uid": "t1", "itemid": 26000002, "level": 3, "exp": 300, "teamMember": -1, "memberPos": 0},
    {"uid": "t2", "itemid": 26000013, "level": 5, "exp": 1000, "teamMember": -1, "memberPos": 0},
    {"uid": "c1", "itemid": 26000004, "level": 2, "exp": 60, "teamMember": -1, "memberPos": 0},
    {"uid": "c2", "itemid": 26000006, "level": 1, "exp": 0, "teamMember": -1, "memberPos": 0},
    {"uid": "d1", "itemid": 26000005, "level": 1, "exp": 10, "teamMember": -1, "memberPos": 0},
    {"uid": "d2", "itemid": 26000009, "level": 1, "exp": 0, "teamMember": -1, "memberPos": 0},
    {"uid": "w", "itemid": 26000003, "level": 4, "exp": 0, "teamMember": 0, "memberPos": 1}]})";

// Parses kItems afresh on each call, so no two screens share one record object. It uses
// EXPECT_TRUE because a gtest ASSERT macro can't be used in a function that returns a value.
base::Value panel()
{
    auto made = base::make<qz::net::data::player::SpiritPanelData>();
    EXPECT_TRUE(made->fromObject(base::Json::parse(kItems)));
    return base::Value(made);
}

class RenDaoShengJiPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The base SetUp runs first, so the hook assigned here stands whatever the base does with it.
    // The ratio changes when the hook is called, not at this assignment.
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] { qz::common::Constants::RatioDPI = 1; };
    }
    // "0504" for the item of those fields.
    static qz::ui::ScreenData levelUp(const char* item)
    {
        qz::ui::ScreenData d;
        d.keys = {{"openRenDaoPage", panel()}};
        // The item text is spliced in unparsed, so it must be one complete JSON object: kOne gives
        // {"enterType": "0503", "shengji_item": {"uid": "t1", ...}}.
        d.handOvers = {
            {"shengji_item", base::Json::parse(std::string(R"({"enterType": "0503", "shengji_item": )") + item + "}")}};
        return d;
    }
    // Null when no such page is on stage, so callers assert the result before using it.
    static std::shared_ptr<RenDaoShengJiPage> page()
    {
        return std::dynamic_pointer_cast<RenDaoShengJiPage>(Screens::onStage("RenDaoShengJiPage"));
    }
};

// The uid, itemid, level and exp repeat the stored item "t1" of kItems, so the hand-over and the
// inventory agree on the target.
constexpr const char* kOne = R"({"uid": "t1", "itemid": 26000002, "name": "疾风", "apt": 1, "attType": "attack",
    "base": 60, "addAttribute": 12, "level": 3, "exp": 300, "teamMember": -1})";
// Two attributes change the shape of the item: attType joins the names with a semicolon, and the
// arrays "bases" and "addAttributes" replace the single numbers "base" and "addAttribute".
constexpr const char* kTwo = R"({"uid": "t2", "itemid": 26000013, "name": "风火", "apt": 2, "spiritType": 1,
    "attType": "attack;hp", "bases": [300, 200], "addAttributes": [120, 80], "level": 5, "exp": 1000,
    "teamMember": -1})";
// Level 20 exists in the hand-over alone: the inventory still stores "t1" at level 3.
constexpr const char* kTop = R"({"uid": "t1", "itemid": 26000002, "name": "疾风", "apt": 1, "attType": "attack",
    "base": 60, "addAttribute": 12, "level": 20, "exp": 20000, "teamMember": -1})";

TEST_F(RenDaoShengJiPicturesTest, TheLevelUpPage)
{
    expectScreen("0504", levelUp(kOne), std::string(GOLDEN) + "shengji_one", {}, [this] { run(20); });
    expectScreen("0504", levelUp(kTwo), std::string(GOLDEN) + "shengji_two", {}, [this] { run(20); });
    expectScreen("0504", levelUp(kTop), std::string(GOLDEN) + "shengji_top", {}, [this] { run(20); });
    // Every grade-C item chosen by its toggle.
    expectScreen("0504", levelUp(kOne), std::string(GOLDEN) + "shengji_chosen", {}, [this] {
        run(20);
        // A failed ASSERT inside the lambda leaves the lambda, not the test, and keeps the next
        // line from dereferencing null.
        ASSERT_TRUE(page());
        // The event goes straight to the button without a touch; the run that follows lets the
        // choice take effect before the picture is compared.
        page()->cBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        run(20);
    });
}

TEST_F(RenDaoShengJiPicturesTest, TheEquipSelectionPageWithAPick)
{
    qz::ui::ScreenData d;
    d.keys = {{"openRenDaoPage", panel()}};
    // These are the numbers that the worn item "w" of kItems carries as teamMember 0 and memberPos
    // 1.
    d.handOvers = {{"rendaoSlot", base::Json::parse(R"({"selectRolePos": 0, "pos": 1})")}};
    expectScreen("0505", d, std::string(GOLDEN) + "select_pick", {}, [this] {
        run(20);
        const auto shown = std::dynamic_pointer_cast<RenDaoSelectPage>(Screens::onStage("RenDaoSelectPage"));
        ASSERT_TRUE(shown && shown->list());
        // The index counts from 0, so 1 is the second row.
        shown->list()->setSelectedIndex(1);
        run(20);
    });
}

} // namespace
