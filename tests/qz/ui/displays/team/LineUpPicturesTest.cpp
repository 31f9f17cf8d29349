// The bonds pop-up and another player's line-up through the shared screen-picture fixture
// (golden/*.png): the bonds of hero 1003 with two requests in the bubble, the line-up on its
// first member page and on its titles page, and its awakening view (OtherTrainPage) on the selected
// member at gate 3, level 120, on a member not selected and on a member with all eight gates open.
#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/pop/ShowTeamPopWindow.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::pop::ShowTeamPopWindow;

const char* const kLineUp = R"({"members": [
    {"teamMember": 0, "total_shenjia": 880, "role": {"role_id": 1001, "level": 35}},
    {"teamMember": 1, "total_shenjia": 640, "role": {"role_id": 1002, "level": 30, "isRealm": 1}},
    {"teamMember": 2, "total_shenjia": 520, "role": {"role_id": 1003, "level": 28}}],
    "chengJiu": [{"id": 101, "level": 2, "available": true}, {"id": 103, "level": 1, "available": true}],
    "formation": {"open": 1, "formStates": [0, 1001]}})";

// The awakening view's line-up: gate 3 at level 120, a member not shown yet, and all gates open.
const char* const kAwakening = R"({"members": [
    {"teamMember": 0, "total_shenjia": 880, "role": {"role_id": 1001, "level": 35},
     "rolePractice": {"step": 3, "level": 120, "incAttr": [120, 30, 24, 7, 3, 2, 1, 0, 0, 0], "telants": [1, 2, 3]}},
    {"teamMember": 1, "total_shenjia": 640, "role": {"role_id": 1002, "level": 30},
     "rolePractice": {"step": 1, "level": 30, "incAttr": [40, 10], "telants": [1]}},
    {"teamMember": 2, "total_shenjia": 520, "role": {"role_id": 1003, "level": 28},
     "rolePractice": {"step": 8, "level": 0, "incAttr": [960, 240, 180, 150, 24, 16, 16, 16, 16, 16],
                      "telants": [1, 2, 3, 4, 5, 6, 7, 8]}}],
    "chengJiu": [], "formation": {"open": 0}})";

class LineUpPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it (the strip's paddings)
            qz::common::SwitchConfig::values().openBaMen = awakening;
        };
    }
    void TearDown() override
    {
        qz::common::SwitchConfig::values().openBaMen = false;
        ScreenPictureTest::TearDown();
    }
    static qz::ui::ScreenData args(const char* json)
    {
        qz::ui::ScreenData data;
        data.args = base::Value::array({base::Json::parse(json)});
        return data;
    }
    // The pictures the heads load through the texture pool, and the pages' scroll settled.
    void settle() { run(20); }
    void showPage(std::int32_t index)
    {
        settle();
        const auto pop =
            std::dynamic_pointer_cast<ShowTeamPopWindow>(qz::ui::common::QZPopUpManager::getPopUpByClassName(
                qz::ui::common::QZPopUpManager::PopUpClass::of<ShowTeamPopWindow>()));
        ASSERT_TRUE(pop && pop->listLayer());
        pop->listLayer()->scrollToPageIndex(index);
        settle();
    }
    // The awakening view (two view steps) on member `index`; `select`: as a swipe selects it, else
    // only the awakening pages brought there.
    void showAwakening(std::int32_t index, bool select)
    {
        settle();
        const auto pop =
            std::dynamic_pointer_cast<ShowTeamPopWindow>(qz::ui::common::QZPopUpManager::getPopUpByClassName(
                qz::ui::common::QZPopUpManager::PopUpClass::of<ShowTeamPopWindow>()));
        ASSERT_TRUE(pop && pop->jueXingLayer());
        if (select) {
            pop->listLayer()->scrollToPageIndex(index);
            settle();
        }
        while (pop->curTeamView() != 2) pop->updateTeamCell();
        if (!select) pop->jueXingLayer()->scrollToPageIndex(index);
        settle();
        run(40); // the body's fade ended
    }
    bool awakening = false;
};

TEST_F(LineUpPicturesTest, TheBondsWithTwoRequestsInTheBubble)
{
    expectScreen("YuanPopWindow", args(R"({"role_id": 1003, "content": {"combines": ["2"]}})"),
                 "tests/qz/ui/displays/team/golden/yuan_bonds", {}, [&] { settle(); });
}

TEST_F(LineUpPicturesTest, TheLineUpOnItsFirstMemberPage)
{
    expectScreen("ShowTeamPopWindow", args(kLineUp), "tests/qz/ui/displays/team/golden/line_up_member", {},
                 [&] { showPage(0); });
}

TEST_F(LineUpPicturesTest, TheLineUpOnItsTitlesPage)
{
    expectScreen("ShowTeamPopWindow", args(kLineUp), "tests/qz/ui/displays/team/golden/line_up_titles", {},
                 [&] { showPage(3); });
}

TEST_F(LineUpPicturesTest, TheAwakeningViewOnTheSelectedMemberAtGateThree)
{
    awakening = true;
    expectScreen("ShowTeamPopWindow", args(kAwakening), "tests/qz/ui/displays/team/golden/other_train_selected", {},
                 [&] { showAwakening(0, true); });
}

TEST_F(LineUpPicturesTest, TheAwakeningViewOnAMemberNotSelected)
{
    awakening = true;
    expectScreen("ShowTeamPopWindow", args(kAwakening), "tests/qz/ui/displays/team/golden/other_train_unselected", {},
                 [&] { showAwakening(1, false); });
}

TEST_F(LineUpPicturesTest, TheAwakeningViewWithAllEightGatesOpen)
{
    awakening = true;
    expectScreen("ShowTeamPopWindow", args(kAwakening), "tests/qz/ui/displays/team/golden/other_train_step8", {},
                 [&] { showAwakening(2, true); });
}

} // namespace
