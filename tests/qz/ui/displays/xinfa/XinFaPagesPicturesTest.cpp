// The mind-art pages through the shared screen-picture fixture (golden/*.png): the list of four
// arts, and the upgrade page of the attack art at level 3 over a bag of members and souls, before
// and after feeding a grade A member and a grade D soul.
#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/CollectRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a record of type R from JSON text and wraps it as the value a screen receives. The check
// is an EXPECT because an ASSERT can't be used in a function that returns a value, so a refused
// record fails the test but is still handed on.
template <class R>
base::Value record(const char* json)
{
    auto made = base::make<R>();
    EXPECT_TRUE(made->fromObject(base::Json::parse(json)));
    return base::Value(made);
}

const char* const kBag = R"({"roles": [{"role_id": 10000001, "level": 1}, {"role_id": 10000004, "level": 1},
    {"role_id": 10000002, "level": 5}], "souls": [{"id": 11000006, "count": 30}, {"id": 11000004, "count": 2},
    {"id": 11000001, "count": 3}]})";

class XinFaPagesPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The base set-up runs first; the hook then puts the content pictures into this test's own
    // storage folder.
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    // Returns the steps instead of running them, since they need a started handle. Code, data and
    // feed are captured by value, so the temporaries passed in by the tests may be gone by the
    // time it runs.
    std::function<void()> openAt(std::string code, qz::ui::ScreenData data, bool feed = false)
    {
        return [this, code, data, feed] {
            auto& centre = *handle().data();
            centre.player = base::make<qz::net::data::player::PlayerData>();
            // The list page is refused below level 5, so the player needs a level above that.
            centre.player->level = 20;
            open(code, data);
            run(20);
            if (!feed) return;
            using qz::ui::data::Screens;
            auto page = Screens::calls<qz::ui::data::XinFaUpWindowCalls>(Screens::onStage("XinFaUpWindow"));
            // This ASSERT leaves just the lambda; the test that passed it on continues.
            ASSERT_TRUE(page);
            // The first argument tells the two kinds apart: false for a member, with a role_id,
            // and true for a soul, with a soul_id.
            page->setCellSelected(false, 0, base::Json::parse(R"({"role_id": 10000001, "quality": 1})"));
            page->setCellSelected(true, 0, base::Json::parse(R"({"soul_id": 11000006, "quality": 4})"));
            run(5);
        };
    }
    static qz::ui::ScreenData upgrade()
    {
        qz::ui::ScreenData data;
        // The chosen art is handed over the way a tap on its row would leave it, with 10 of 210
        // gathered.
        data.handOvers = {{"selectXinFa", base::Json::parse(R"({"level": 3, "soul": 10, "soulMax": 210, "type": 2,
            "attr": "atk", "value": 30})")}};
        data.keys = {{"RoleBagData", record<qz::net::data::player::RoleBagData>(kBag)}};
        return data;
    }
};

TEST_F(XinFaPagesPicturesTest, TheListOfFourArts)
{
    qz::ui::ScreenData data;
    data.keys = {{"XinFaListData", record<qz::net::data::player::JueListData>(R"({"juelist": [
        {"attr": "hp", "level": 3, "vigour": 120}, {"attr": "mp", "level": 1, "vigour": 0},
        {"attr": "atk", "level": 2, "vigour": 45}, {"attr": "def", "level": 1, "vigour": 10}]})")}};
    expectScreen("", {}, "tests/qz/ui/displays/xinfa/golden/xinfa_list", {}, openAt("0104", data));
}

TEST_F(XinFaPagesPicturesTest, TheUpgradePage)
{
    expectScreen("", {}, "tests/qz/ui/displays/xinfa/golden/xinfa_up", {}, openAt("01010401", upgrade()));
}

// Same code and same data as the test before, so the two feeding calls alone account for the
// difference between the two golden pictures.
TEST_F(XinFaPagesPicturesTest, TheUpgradePageAfterFeedingTwoItems)
{
    expectScreen("", {}, "tests/qz/ui/displays/xinfa/golden/xinfa_up_fed", {}, openAt("01010401", upgrade(), true));
}

} // namespace
