// The arena page "05" and its windows through the shared picture fixture: the ranking of the
// stand-in's panel, the challenge purchase window with three items held and with none, the will
// recovery window, and both forms of the invitation view.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/pk/UseItemWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using qz::ui::displays::pk::UseItemWindow;

class ArenaPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        scissors = true; // the ranking's list is scrolled: rows above it are clipped
    }
    // The stand-in's answer to the arena's open request.
    static base::Value standInPanel()
    {
        std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/13-1.json",
                         std::ios::binary);
        return base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {})).at(0).get("data");
    }
    // The purchase window through its one road, with `held` challenge items in the bag.
    void purchase(std::int32_t held)
    {
        if (held > 0) {
            auto item = base::make<qz::net::data::player::ItemData>();
            item->itemid = UseItemWindow::ITEM_ID;
            item->quantity = held;
            qz::ui::data::manager<qz::ui::data::BagDataManager>()->onItemUpdate(item);
        }
        UseItemWindow::showWindow();
        run(20);
    }
    static qz::ui::ScreenData row(bool showInvite)
    {
        qz::ui::ScreenData data;
        data.args = base::Value::array(
            {base::Json::parse(R"({"name": "忍者丙", "serverid": 1, "playerid": 10041, "type": "attack"})"),
             showInvite});
        return data;
    }
};

TEST_F(ArenaPicturesTest, TheRankingOfTheStandInsPanel)
{
    expectScreen("05", {}, "tests/qz/ui/displays/pk/golden/ranking", {}, [this] {
        handle().sendDataToUI("AreanPanelData", standInPanel());
        run(20);
    });
}

TEST_F(ArenaPicturesTest, ThePurchaseWindowWithThreeItemsHeld)
{
    expectScreen("", {}, "tests/qz/ui/displays/pk/golden/purchase_held", {}, [this] { purchase(3); });
}

TEST_F(ArenaPicturesTest, ThePurchaseWindowWithNoneHeld)
{
    expectScreen("", {}, "tests/qz/ui/displays/pk/golden/purchase_none", {}, [this] { purchase(0); });
}

TEST_F(ArenaPicturesTest, TheWillWindow)
{
    qz::ui::ScreenData data;
    data.args = base::Value::array({base::Json::parse(R"({"total": 21, "used": 3})")});
    expectScreen("HuiFuYiZhiWindow", data, "tests/qz/ui/displays/pk/golden/will");
}

TEST_F(ArenaPicturesTest, TheInvitationOfARankingRow)
{
    expectScreen("FriendInviteView", row(true), "tests/qz/ui/displays/pk/golden/invite");
}

TEST_F(ArenaPicturesTest, TheFormationFormOfTheInvitation)
{
    expectScreen("FriendInviteView", row(false), "tests/qz/ui/displays/pk/golden/invite_formation");
}

} // namespace
