// The story dialogue through the shared picture fixture: talk 101 of the content led by hero 1001,
// on the leader's first line and on the other speaker's.
#include "support/ScreenPictures.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/war/JuQingView.h"

#include <gtest/gtest.h>

namespace {

namespace player = qz::net::data::player;
using qz::ui::displays::war::JuQingView;

class JuQingPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // Talk 101 shown over the home page, at line `line`.
    void showTalk(std::int32_t line)
    {
        auto team = base::make<player::TeamRes>();
        auto member = base::make<player::TeamMember>();
        member->role->role_id = 1001;
        team->team->members.array.push_back(member);
        handle().data()->saveClintData("teamRes", team);
        const auto view =
            std::dynamic_pointer_cast<JuQingView>(qz::ui::data::Screens::make("JuQingView", base::Value::array({101})));
        ASSERT_TRUE(view);
        qz::ui::common::QZPopUpManager::addPopUp(view, true);
        run(10);
        view->showDialog(line);
        run(4);
    }
};

TEST_F(JuQingPicturesTest, TheLeadersLine)
{
    expectScreen("", {}, "tests/qz/ui/displays/war/golden/juqing_leader", {}, [this] { showTalk(0); });
}

TEST_F(JuQingPicturesTest, TheOtherSpeakersLine)
{
    expectScreen("", {}, "tests/qz/ui/displays/war/golden/juqing_other", {}, [this] { showTalk(1); });
}

} // namespace
