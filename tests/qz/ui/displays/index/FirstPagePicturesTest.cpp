// The home page "01" through the shared picture fixture: with a member in the strip and both badges
// (mail 3, prizes 2) and every feature switch on (the events and ring buttons, the two markers and
// the dungeon button), with every switch off (the strip, the grid and the service row only), with
// a chat line in the ticker over the chat button; and the loudspeaker offer.
#include "support/ScreenPictures.h"

#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IMessageDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ChatLine.h"

#include <gtest/gtest.h>

namespace {

using qz::common::SwitchConfig;

class FirstPagePicturesTest : public screen_test::ScreenPictureTest {
protected:
    static void switches(bool on)
    {
        auto& v = SwitchConfig::values();
        v.openXSHD = v.openLeitai = v.openGuidao = v.openfumo = v.openFB = on;
    }
    static qz::ui::ScreenData home()
    {
        auto team = base::make<qz::net::data::player::TeamRes>();
        auto member = base::make<qz::net::data::player::TeamMember>();
        member->role->role_id = 1003;
        team->team->members.array.push_back(member);
        qz::ui::ScreenData data;
        data.keys = {{"teamRes", base::Value(team)}, {"mailNewMessege", 3}, {"reward_items_update", 2}};
        return data;
    }
};

TEST_F(FirstPagePicturesTest, EverySwitchOnWithATeamAndBothBadges)
{
    beforeStart = [] { switches(true); };
    expectScreen("01", home(), "tests/qz/ui/displays/index/golden/home_on");
}

TEST_F(FirstPagePicturesTest, EverySwitchOff)
{
    beforeStart = [] { switches(false); };
    expectScreen("01", {}, "tests/qz/ui/displays/index/golden/home_off");
}

TEST_F(FirstPagePicturesTest, AChatLineOverTheChatButton)
{
    beforeStart = [] { switches(false); };
    expectScreen("01", {}, "tests/qz/ui/displays/index/golden/home_ticker", {}, [this] {
        handle().data()->msgData->onMessageFamilyChat(ui_test::chatLine("鸣人", "今晚八点家族战，大家准时上线！", 5));
        run();
    });
}

TEST_F(FirstPagePicturesTest, TheLoudspeakerOffer)
{
    qz::ui::ScreenData data;
    data.args = base::Value::array({base::Value::object({{"itemid", 25000121}, {"quantity", 0}})});
    expectScreen("BugLaBaPopWindow", data, "tests/qz/ui/displays/index/golden/loudspeaker");
}

} // namespace
