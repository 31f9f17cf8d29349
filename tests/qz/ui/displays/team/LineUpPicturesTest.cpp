// The bonds pop-up and another player's line-up through the shared screen-picture fixture
// (golden/*.png): the bonds of hero 1003 with two requests in the bubble, and the line-up on its
// first member page and on its titles page.
#include "base/Json.h"
#include "qz/common/Constants.h"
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

class LineUpPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it (the strip's paddings)
        };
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

} // namespace
