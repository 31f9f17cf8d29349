// The line-up page "02" through the shared screen-picture fixture (golden/*.png): a three-member
// line-up in the line-up view and in the awakening view, its first member's awakening page at gate
// 3 (three talent icons) and with a full gate (level 240, the open button); the talent pop-up that
// the open button shows, for the first gate.
#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three members at gate `step`, level `level` of the eight gates (all alike: a member below a full
// gate refreshed after one at 240 would give the opening notice).
std::shared_ptr<qz::net::data::player::TeamRes> lineUp(int step, int level)
{
    auto team = base::make<qz::net::data::player::TeamRes>();
    const std::string practice = R"({"step": )" + std::to_string(step) + R"(, "level": )" + std::to_string(level) +
                                 R"(, "incAttr": [120, 30, 24, 18, 3, 2], "telants": [1, 2, 3]})";
    team->fromObject(base::Json::parse(R"({"team": {"members": [
        {"teamMember": 0, "total_shenjia": 880, "role": {"role_id": 1001, "level": 35}, "rolePractice": )" +
                                       practice + R"(},
        {"teamMember": 1, "total_shenjia": 640, "role": {"role_id": 1002, "level": 30}, "rolePractice": )" +
                                       practice + R"(},
        {"teamMember": 2, "total_shenjia": 520, "role": {"role_id": 1003, "level": 28}, "rolePractice": )" +
                                       practice + R"(}]},
        "chengJiu": [{"id": 101, "level": 2, "available": true}],
        "formation": {"open": 1, "formStates": [0, 1001]}})"));
    return team;
}

class TeamPagePicturesTest : public screen_test::ScreenPictureTest {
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
    static qz::ui::ScreenData data(int step, int level)
    {
        qz::ui::ScreenData d;
        d.keys = {{"teamRes", base::Value(lineUp(step, level))}};
        return d;
    }
    // Five slots for the player, the line-up delivered again, in `view`, the pictures loaded.
    void show(int step, int level, int view)
    {
        auto& centre = *handle().data();
        centre.playerDat = base::Value::object({{"team_limit", 5}});
        handle().dataToUI("teamRes", base::Value(lineUp(step, level)));
        run(20);
        if (auto* team = qz::ui::data::manager<qz::ui::data::TeamDataManager>()) {
            team->curTeamView = view;
            team->switchTeamView();
        }
        run(20);
    }

    bool awakening = false;
};

TEST_F(TeamPagePicturesTest, ThreeMembersInTheLineUpView)
{
    expectScreen("02", data(3, 100), "tests/qz/ui/displays/team/golden/team_page_view0", {}, [&] { show(3, 100, 0); });
}

TEST_F(TeamPagePicturesTest, ThreeMembersInTheAwakeningViewAtGateThree)
{
    awakening = true;
    expectScreen("02", data(3, 100), "tests/qz/ui/displays/team/golden/team_page_awakening_gate3", {},
                 [&] { show(3, 100, 2); });
}

TEST_F(TeamPagePicturesTest, TheAwakeningPageWithAFullGate)
{
    awakening = true;
    expectScreen("02", data(3, 240), "tests/qz/ui/displays/team/golden/team_page_awakening_full", {},
                 [&] { show(3, 240, 2); });
}

TEST_F(TeamPagePicturesTest, TheTalentPopUpOfTheFirstGate)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/talent_pop", {}, [&] {
        auto bamen = std::dynamic_pointer_cast<qz::ui::displays::qiyu::bamen::BaMenManager>(handle().data()->bamenData);
        ASSERT_TRUE(bamen);
        bamen->practiceData = base::make<qz::net::data::train::PracticeData>();
        bamen->practiceData->telantInfo->level = 240;
        qz::ui::ScreenData args;
        args.args = base::Value::array({base::Value("")});
        open("TelantPopWindow", args);
        run(20);
    });
}

} // namespace
