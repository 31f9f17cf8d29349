// The member-development pages through the shared screen-picture fixture (golden/*.png): the
// training page of a player below level 15 (two modes) and of one from 15 (four), the training
// result of the change {hp 12, atk -3, def 0, mp 5}, and the breakthrough page's two tabs over a
// bag of souls of every grade, with the realm switch on.
#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Parses the JSON into a new R and wraps that object in a base::Value, the form in which the keys
// and hand-overs below carry records. A refused fromObject is reported through EXPECT_TRUE without
// stopping: the value is still returned and the test goes on to its picture.
template <class R>
base::Value record(const char* json)
{
    auto made = base::make<R>();
    EXPECT_TRUE(made->fromObject(base::Json::parse(json)));
    return base::Value(made);
}

// Handed over as plain parsed JSON, for the training and transfer pages and as the target of the
// donor picker. Its role_id 1001 must match the target's row in the bags given to donors().
const char* const kMemberRow = R"({"role_id": 1001, "name": "鸣风", "level": 35, "quality": 1, "qianli": 15,
    "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}})";
// The same member, 1001 at level 35, in the fields that RoleData reads for the breakthrough page.
const char* const kMember = R"({"role_id": 1001, "level": 35, "potential": 15, "cengci": 1, "realm_Num": 7,
    "realm_Lv": 3, "cur_realm": {"hp": 100, "atk": 20, "def": 10, "mp": 10},
    "next_realm": {"hp": 200, "atk": 40, "def": 20, "mp": 20}, "grow_realm": {"hp": 10, "atk": 2, "def": 1, "mp": 1},
    "limit_realm": {"hp": 500, "atk": 100, "def": 50, "mp": 50}})";
// The role row repeats the id, level and cengci of kMember, so the bag and the handed-over member
// agree. Change them together.
const char* const kBag = R"({"roles": [{"role_id": 1001, "level": 35, "cengci": 1}],
    "souls": [{"id": 11000001, "count": 5}, {"id": 11000002, "count": 3}, {"id": 11000003, "count": 120},
              {"id": 11000004, "count": 2}, {"id": 11000005, "count": 9}, {"id": 1001001, "count": 12}]})";

// Each test passes expectScreen an empty screen name and a closure from openAt, so the closure
// opens the page. That lets the player's level and the page's data be in place before the page is
// built.
class GrowthPagesPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // The hook is stored here and reads tmp when it runs, not while SetUp assigns it.
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::SwitchConfig::values().openRealm = true;
        };
    }
    void TearDown() override
    {
        // The switch values are shared by the whole process, so a realm switch left on would reach
        // later tests. TearDown also runs after a failed assertion, which makes this the place for
        // the reset.
        qz::common::SwitchConfig::values().openRealm = false;
        ScreenPictureTest::TearDown();
    }
    // The player at `level`, then `code` opened with `data` and its pictures loaded.
    std::function<void()> openAt(int level, std::string code, qz::ui::ScreenData data)
    {
        // Everything but the fixture is captured by value, because the closure runs after openAt
        // has returned and its parameters are gone.
        return [this, level, code, data] {
            auto& centre = *handle().data();
            // A fresh player record, so the level is the one field a test sets. It comes before
            // open, so that a page reading the level while it builds finds it.
            centre.player = base::make<qz::net::data::player::PlayerData>();
            centre.player->level = level;
            open(code, data);
            run(20);
        };
    }
    static qz::ui::ScreenData training()
    {
        qz::ui::ScreenData data;
        // selectRole is raw JSON here, while breakthrough() hands over a RoleData record under the
        // same key.
        data.handOvers = {{"selectRole", base::Json::parse(kMemberRow)}};
        data.keys = {{"BagData", record<qz::net::data::player::ItemBagData>(
                                     R"({"items": [{"uid": "s", "itemid": 25070001, "quantity": 31}]})")}};
        return data;
    }
    // The tab and the page code go together: 0 is opened with 01010106 and 1 with 01010107.
    static qz::ui::ScreenData breakthrough(int tab)
    {
        qz::ui::ScreenData data;
        data.handOvers = {{"realmpage", tab}, {"selectRole", record<qz::net::data::player::RoleData>(kMember)}};
        data.keys = {{"RoleBagData", record<qz::net::data::player::RoleBagData>(kBag)}};
        return data;
    }
};

TEST_F(GrowthPagesPicturesTest, TrainingBelowLevelFifteen)
{
    // 14 is the last level below the boundary. It is the player's level; the member in training
    // stays at 35 in both training tests.
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/foster_level14", {}, openAt(14, "01010101", training()));
}

TEST_F(GrowthPagesPicturesTest, TrainingFromLevelFifteen)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/foster_level40", {}, openAt(40, "01010101", training()));
}

TEST_F(GrowthPagesPicturesTest, TheResultOfATraining)
{
    qz::ui::ScreenData data = training();
    // Appended, so the BagData key from training() stays. The numbers follow from the start state:
    // potential 15 to 11 and items 31 to 26. The delta has a gain, a loss and a zero, so each sign
    // is drawn once or more.
    data.keys.emplace_back("RoleTrainRes", record<qz::net::data::player::RoleTrainRes>(
                                               R"({"potential": 11, "item_count": 26,
                                                   "train_delta": {"hp": 12, "atk": -3, "def": 0, "mp": 5}})"));
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/foster_result", {}, openAt(40, "01010102", data));
}

TEST_F(GrowthPagesPicturesTest, TheSoulBreakthroughTab)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/break_soul", {}, openAt(40, "01010106", breakthrough(0)));
}

TEST_F(GrowthPagesPicturesTest, TheRealmBreakthroughTab)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/break_realm", {}, openAt(40, "01010107", breakthrough(1)));
}

// The transfer page: without a donor, and with one over the full scroll after the stand-in's
// preview counts (960, 3, 1, 0, 0), which show at the next writing of the lines.
qz::ui::ScreenData transfer(const char* donor)
{
    // The donor is spliced in as JSON text: "null" gives {"roleOperiateFromPage": "0101",
    // "roleTransFrom": null, "selectJuanZhou": 25050003}. It must be valid JSON and never a null
    // pointer, which cannot be appended to a std::string.
    qz::ui::ScreenData data;
    data.handOvers = {
        {"selectRole", base::Json::parse(kMemberRow)},
        {"transfer", base::Json::parse(std::string(R"({"roleOperiateFromPage": "0101", "roleTransFrom": )") + donor +
                                       R"(, "selectJuanZhou": 25050003})")}};
    return data;
}

TEST_F(GrowthPagesPicturesTest, TheTransferPageWithoutADonor)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/transfer_empty", {},
                 openAt(40, "01010103", transfer("null")));
}

TEST_F(GrowthPagesPicturesTest, TheTransferPageWithADonorAndTheFullScroll)
{
    // Built beforehand and captured by value below, so the page can be opened first and then
    // changed within the same picture.
    const auto opened =
        openAt(40, "01010103", transfer(R"({"role_id": 1002, "name": "寒霜", "level": 20, "quality": 1, "exp": 500})"));
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/transfer_donor", {}, [this, opened] {
        opened();
        // The lookup goes by the name on the stage, so it has to follow opened().
        const auto page = qz::ui::data::Screens::calls<qz::ui::data::DiscipleTransPageCalls>(
            qz::ui::data::Screens::onStage("DiscipleTransPage"));
        // Inside a lambda a failed ASSERT_TRUE leaves the lambda, not the test. It keeps the calls
        // below off a null page.
        ASSERT_TRUE(page);
        page->updateBallNum(960, 3, 1, 0, 0);
        // The same scroll as in the hand-over, set again after updateBallNum because the counts
        // show when the lines are next written. The order of the two calls matters.
        page->setSelectJuanZhou(25050003);
        run(20);
    });
}

} // namespace

// The donor picker over a bag of the target, a level-1 member and four free members of grades 1 to
// 3, and over a bag of only the target (the hint); the scroll picker before the item bag (buy
// skins, the full scroll without a button) and with one holding two scrolls.
qz::ui::ScreenData donors(const char* bag)
{
    qz::ui::ScreenData data;
    // The target is 1001, which both bags also contain, and the scroll is 25050002 where
    // transfer() uses 25050003.
    data.handOvers = {{"selectRole", base::Json::parse(kMemberRow)},
                      {"transfer", base::Json::parse(R"({"roleOperiateFromPage": "0101", "roleTransFrom": null,
                                                         "selectJuanZhou": 25050002})")}};
    data.keys = {{"RoleBagData", record<qz::net::data::player::RoleBagData>(bag)}};
    return data;
}

TEST_F(GrowthPagesPicturesTest, TheDonorPickerWithFreeMembers)
{
    // Six members: without the target 1001 and the level-1 member 10000001, four are left to
    // offer.
    expectScreen(
        "", {}, "tests/qz/ui/displays/team/golden/transfer_donors", {},
        openAt(40, "01010104", donors(R"({"roles": [{"role_id": 1001, "level": 35}, {"role_id": 10000001, "level": 1},
                                  {"role_id": 1002, "level": 30, "cengci": 1}, {"role_id": 10000002, "level": 12},
                                  {"role_id": 10000004, "level": 7}, {"role_id": 10000005, "level": 20}]})")));
}

TEST_F(GrowthPagesPicturesTest, TheDonorPickerWithNoFreeMember)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/transfer_no_donor", {},
                 openAt(40, "01010104", donors(R"({"roles": [{"role_id": 1001, "level": 35}]})")));
}

TEST_F(GrowthPagesPicturesTest, TheScrollPickerBeforeTheItemBag)
{
    // The empty ScreenData leaves out the BagData key altogether, which is a different case from a
    // bag with no items.
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/transfer_scrolls_unknown", {},
                 openAt(40, "ChuanGongPopWindow", {}));
}

TEST_F(GrowthPagesPicturesTest, TheScrollPickerWithTheItemBag)
{
    qz::ui::ScreenData data;
    // Scrolls 25050001 and 25050002 are owned, two and four of them; 25050003 has no row.
    data.keys = {{"BagData", record<qz::net::data::player::ItemBagData>(
                                 R"({"items": [{"uid": "a", "itemid": 25050001, "quantity": 2},
                                               {"uid": "b", "itemid": 25050002, "quantity": 4}]})")}};
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/transfer_scrolls", {},
                 openAt(40, "ChuanGongPopWindow", data));
}
