// The substitute line-up through the shared screen-picture fixture (golden/*.png): the own page with
// members, an open and locked positions on the line-up page "02", another player's page in the
// line-up pop-up, the bonus pop-up with two members and the quick-buy with the list price alone and
// with a special price.
#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/pop/ShowTeamPopWindow.h"
#include "qz/ui/displays/team/TeamPage.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The states stand by position, counted from 0: 1 is an open position, 0 a locked one and a larger
// number the member's role id. So 0 and 2 are open, 1, 3 and 6 hold 1001, 1003 and 1002, and 4, 5
// and 7 are locked.
const char* const kFormation = R"({"open": 1, "attr": {"hp": 180, "atk": 12, "def": 5, "mp": 5},
                                   "formStates": [1, 1001, 1, 1003, 0, 0, 1002, 0]})";

// In the player's own answer the formation stands beside "team". In another player's line-up it
// stands inside the team object, which is why AnotherPlayersLineUp writes its JSON separately.
std::shared_ptr<qz::net::data::player::TeamRes> lineUp()
{
    auto team = base::make<qz::net::data::player::TeamRes>();
    team->fromObject(base::Json::parse(std::string(R"({"team": {"members": [
        {"teamMember": 0, "total_shenjia": 880, "role": {"role_id": 1001, "level": 35}}]},
        "formation": )") + kFormation + "}"));
    return team;
}

// Each test gives expectScreen a screen or a function that opens one, and the path of the golden
// picture to compare with. The helpers prepare the stored data and turn to the page wanted.
class SubTeamPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // This function is only stored here and runs later, when the fixture calls it. A fixed
        // RatioDPI keeps the picture from depending on a value set elsewhere in the process.
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::Constants::RatioDPI = 1;
        };
    }
    // Stores the line-up and the member bag in the data centre. It has to run before the screen
    // opens, so the tests call it inside their function. The bag holds 1001 and 1002 but not 1003,
    // which the formation also names.
    static void keep()
    {
        auto& centre = *handle().data();
        centre.saveClintData("teamRes", base::Value(lineUp()));
        auto bag = base::make<qz::net::data::player::RoleBagData>();
        bag->fromObject(base::Json::parse(R"({"roles": [
            {"role_id": 1001, "level": 35, "total_attr": {"hp": 10000, "atk": 500, "def": 300, "mp": 200}},
            {"role_id": 1002, "level": 30, "total_attr": {"hp": 4000, "atk": 333, "def": 120, "mp": 90}}]})"));
        centre.saveClintData("RoleBagData", base::Value(bag));
    }
    // The JSON is an array with the screen's arguments in order, such as the item and then the
    // count needed for the quick-buy.
    static qz::ui::ScreenData args(const std::string& json)
    {
        qz::ui::ScreenData data;
        data.args = base::Json::parse(json);
        return data;
    }
    void lastPage(const std::shared_ptr<qz::ui::components::QzLayerPageList>& list)
    {
        ASSERT_TRUE(list);
        // The substitutes are the last page when the formation is open. The size is made signed
        // before 1 is taken off, so an empty list gives -1 and not a huge unsigned number.
        list->scrollToPageIndex(std::int32_t(list->cells().size()) - 1);
        // The scroll needs time to reach the page; a picture taken at once could catch it on the
        // way.
        run(20);
    }
};

TEST_F(SubTeamPicturesTest, TheOwnLineUpWithMembers)
{
    // The function opens the page itself, because the player data, the line-up and the bag have to
    // be in the data centre first.
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/sub_team_own", {}, [&] {
        auto& centre = *handle().data();
        centre.playerDat = base::Value::object({{"team_limit", 5}});
        keep();
        qz::ui::ScreenData data;
        // The line-up reaches the page in three ways: stored by keep(), as a key of the screen's
        // data and through dataToUI after the opening. Each call of lineUp() makes a new object,
        // so none of them shares state with another.
        data.keys = {{"teamRes", base::Value(lineUp())}};
        open("02", data);
        handle().dataToUI("teamRes", base::Value(lineUp()));
        run(20);
        const auto page = std::dynamic_pointer_cast<qz::ui::displays::team::TeamPage>(handle().getUiFromStage(
            qz::game::handlers::GameHandle::ScreenClass::of<qz::ui::displays::team::TeamPage>()));
        // An ASSERT inside the lambda leaves the lambda and not the test, but it still keeps the
        // null page from being used below.
        ASSERT_TRUE(page);
        lastPage(page->listLayer());
    });
}

TEST_F(SubTeamPicturesTest, AnotherPlayersLineUp)
{
    // One member, the titles and the open substitutes make three pages, so lastPage scrolls to
    // index 2. The line-up is the first and sole argument, hence the outer array.
    expectScreen(
        "ShowTeamPopWindow",
        args(std::string(R"([{"members": [{"teamMember": 0, "total_shenjia": 880,
                       "role": {"role_id": 1001, "level": 35}}], "formation": )") +
             kFormation + "}]"),
        "tests/qz/ui/displays/team/golden/sub_team_other", {}, [&] {
            // The pop-up needs some time after the opening before it can be looked up by its class
            // and scrolled.
            run(20);
            const auto pop = std::dynamic_pointer_cast<qz::ui::displays::pop::ShowTeamPopWindow>(
                qz::ui::common::QZPopUpManager::getPopUpByClassName(
                    qz::ui::common::QZPopUpManager::PopUpClass::of<qz::ui::displays::pop::ShowTeamPopWindow>()));
            ASSERT_TRUE(pop);
            lastPage(pop->listLayer());
        });
}

TEST_F(SubTeamPicturesTest, TheBonusPopUpWithTwoMembers)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/sub_team_bonus", {}, [&] {
        // The pop-up is opened without arguments, so what it shows has to come from the data
        // stored just before.
        keep();
        open("SubTeamPopWindow");
        run(10);
    });
}

TEST_F(SubTeamPicturesTest, TheQuickBuyAtTheListPrice)
{
    // There is no discountPrice in this item, so the list price of 100 stands alone. The 3 after
    // the item is the count needed.
    expectScreen("BuyItemPopWindow", args(R"([{"poolid": 0, "itemData": {"sn": 7, "itemid": 24000058, "origPrice": 100,
                          "data": {"info": {"name": "守护卷轴", "desc": "激活替补队员位置时使用。"}}}}, 3])"),
                 "tests/qz/ui/displays/team/golden/sub_team_buy", {}, [&] { run(10); });
}

TEST_F(SubTeamPicturesTest, TheQuickBuyAtASpecialPrice)
{
    // The same item with a discountPrice of 80 beside the list price of 100, which gives the price
    // part its second line. The count needed is 1 here.
    expectScreen("BuyItemPopWindow", args(R"([{"poolid": 0, "itemData": {"sn": 7, "itemid": 24000058, "origPrice": 100,
                          "discountPrice": 80,
                          "data": {"info": {"name": "守护卷轴", "desc": "激活替补队员位置时使用。"}}}}, 1])"),
                 "tests/qz/ui/displays/team/golden/sub_team_buy_special", {}, [&] { run(10); });
}

TEST_F(SubTeamPicturesTest, TheConfirmationWithoutAnItem)
{
    // The fifth argument is the item's id, as the next test shows. With 0 there the confirmation
    // has text but no item.
    expectScreen("NoticePopWindow2", args(R"(["提示", "是否确定使用该物品？", null, true, 0, -1])"),
                 "tests/qz/ui/displays/team/golden/notice2_plain", {}, [&] { run(10); });
}

TEST_F(SubTeamPicturesTest, TheConfirmationWithTheScrollAndItsCount)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/notice2_item", {}, [&] {
        // The bag has to be stored before the pop-up opens, so that the count of 12500 is there to
        // be shown. The uid is the bag entry's own, while itemid is what the fifth argument below
        // refers to.
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        bag->fromObject(base::Json::parse(R"({"items": [{"uid": "it-1", "itemid": 24000058, "quantity": 12500}]})"));
        handle().data()->saveClintData("BagData", base::Value(bag));
        open("NoticePopWindow2", args(R"(["提示", "激活第2位需要消耗守护卷轴1个，有较高几率激活成功，是否确认激活？",
                                          null, false, 24000058, 0])"));
        run(10);
    });
}

} // namespace
