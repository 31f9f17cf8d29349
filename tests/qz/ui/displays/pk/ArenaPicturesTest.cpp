// The arena page "05" and its windows through the shared picture fixture: the ranking of the
// stand-in's panel, the challenge purchase window with three items held and with none, the will
// recovery window, both forms of the invitation view; the prizes tab (its countdown, enabled and
// disabled prizes, the cross-server ones), the cross-server tab (every row type, a computer entry,
// a closed arena), the battle reports and the inspire window.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/kuafu/KuaFuPkView.h"
#include "qz/ui/displays/pk/PkPage.h"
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
    // The stand-in's first answer to the arena's request `act` (its data, or the file holding it).
    static base::Value standIn(int act = 1)
    {
        const auto read = [](const std::string& name) {
            std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures" / name, std::ios::binary);
            return base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        };
        const base::Value answer = read("game/13-" + std::to_string(act) + ".json").at(0);
        return answer.has("dataFile") ? read(answer.get("dataFile").toString()) : answer.get("data");
    }
    static base::Value standInPanel() { return standIn(1); }
    // The arena page shown, on tab `tab`, with `key` delivered as `data`.
    void onTab(std::int32_t tab, const char* key, const base::Value& data)
    {
        qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it
        std::shared_ptr<qz::ui::displays::pk::PkPage> page;
        const auto& pages = *dynamic_cast<qz::ui::GameUI&>(*handle().ui()).pageBoard();
        for (int i = 0; i < pages.numChildren() && !page; ++i)
            page = std::dynamic_pointer_cast<qz::ui::displays::pk::PkPage>(pages.pageAt(i));
        ASSERT_NE(page, nullptr);
        page->tabPanel()->setSelectIndex(tab);
        run(20);
        handle().data()->saveClintData(key, data);
        handle().sendDataToUI(key, data, 0);
        run(60); // the rows' pictures arrive
    }
    // A cross-server panel with a row of every type around the player at rank 10: a computer entry
    // among the top players, a revenge, a target inside the challenge window and one outside it.
    static base::Value crossServerPanel(int open)
    {
        return base::Json::parse(
            std::string(
                R"({"rank": 10, "challenge": 4, "score": 90, "level": 40, "attrs": [6000, 900, 450, 320], "open": )") +
            std::to_string(open) + R"(,
            "showPlayers": [{"serverid": 0, "playerid": 0, "name": "木人", "level": 30, "rank": 1, "faces": [52000006],
                             "attrs": [100, 10, 10, 10]},
                            {"serverid": 2001, "playerid": 20011, "name": "雷影", "level": 40, "rank": 2,
                             "faces": [52000005, 52000006, 52000006], "realmArr": [1, 0, 0], "attrs": [5200, 880, 410, 300]}],
            "enemyPlayers": [{"serverid": 3, "playerid": 30001, "name": "水影", "level": 38, "rank": 40, "enemy": true,
                              "faces": [52000005], "attrs": [4800, 700, 300, 200]}],
            "challengePlayers": [{"serverid": 3, "playerid": 30021, "name": "土影", "level": 38, "rank": 4,
                                  "faces": [52000006], "attrs": [4800, 700, 300, 200]},
                                 {"serverid": 2, "playerid": 20031, "name": "风影", "level": 37, "rank": 8,
                                  "faces": [52000005], "attrs": [4600, 690, 290, 190]}],
            "weakPlayers": [{"serverid": 2, "playerid": 20041, "name": "小李", "level": 30, "rank": 20,
                             "faces": [52000006], "attrs": [3000, 400, 200, 100]}]})");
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

TEST_F(ArenaPicturesTest, ThePrizesTabCountingDown)
{
    expectScreen("05", {}, "tests/qz/ui/displays/pk/golden/prizes", {}, [this] {
        auto* pk = qz::ui::data::manager<qz::ui::data::PkDataManager>();
        ASSERT_NE(pk, nullptr);
        pk->arenTime = platform::getTimer() - 1000; // delivered a second after its arrival
        // Prize 1 claimed; 400 points and rank 5: prize 2 (500) off, 3 (rank 10) on, 4 (1000) off,
        // the cross-server 2 (100 of 40 held) off and 1 on.
        onTab(
            1, "ArenaScore",
            base::Json::parse(
                R"({"score": 400, "kuafuScore": 40, "rank": 5, "remain": 3725, "gainedPrize": [1], "challenge": 3})"));
    });
}

TEST_F(ArenaPicturesTest, TheCrossServerTabWithEveryRowType)
{
    expectScreen("05", {}, "tests/qz/ui/displays/pk/golden/kuafu", {}, [this] {
        onTab(2, "kuaFuPkPlayer", crossServerPanel(1));
        // Scrolled as the jump scrolls, to the own row (the fifth): the targets above it, the
        // player below.
        const auto& pages = *dynamic_cast<qz::ui::GameUI&>(*handle().ui()).pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            const auto page = std::dynamic_pointer_cast<qz::ui::displays::pk::PkPage>(pages.pageAt(i));
            const auto view =
                page ? std::dynamic_pointer_cast<qz::ui::displays::kuafu::KuaFuPkView>(page->view(2)) : nullptr;
            if (view) view->list()->setVerticalScrollPosition(3 * 150 * qz::common::Constants::uiScale());
        }
        run(60);
    });
}

TEST_F(ArenaPicturesTest, TheCrossServerTabOfAClosedArena)
{
    expectScreen("05", {}, "tests/qz/ui/displays/pk/golden/kuafu_closed", {},
                 [this] { onTab(2, "kuaFuPkPlayer", crossServerPanel(0)); });
}

TEST_F(ArenaPicturesTest, TheBattleReportsOfTheStandIn)
{
    expectScreen("05", {}, "tests/qz/ui/displays/pk/golden/reports", {},
                 [this] { onTab(3, "kuaFuPkZhanBao", standIn(22)); });
}

TEST_F(ArenaPicturesTest, TheInspireWindowOfTheStandIn)
{
    qz::ui::ScreenData data;
    data.args = base::Value::array({standIn(24)});
    expectScreen("JiLiPopWindow", data, "tests/qz/ui/displays/pk/golden/inspire");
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
