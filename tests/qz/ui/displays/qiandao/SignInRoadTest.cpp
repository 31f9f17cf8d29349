// The sign-in and the rebate over the interface root, the real data managers and the stand-in's
// answers: the state 3/15 opens the sign-in window, the claimable day's button sends the claim and
// the stand-in's result (3/16: day 2 claimed) shows the day's prize and the close button; the
// rebate reply 28/1 opens the rebate window with the stand-in's tiers and a claim's granted reply
// (28/2) rebuilds it.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "qz/ui/displays/qiandao/QianDaoListRender.h"
#include "qz/ui/displays/qiandao/QianDaoPopWindow.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ui_test {
namespace {

namespace fs = std::filesystem;

// Both walks keep one order: start() and init() first, then answer() to deliver a reply and run()
// to let the interface act on it, then the checks. Requests are recognised by the lines they leave
// in traces.
class SignInRoadTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        // The base SetUp comes first and start() is left to each test, so the atlases and tables
        // are in the storage folder before the interface starts.
        for (const char* name : {"ui_qiandao", "ui_xianshidajiang"}) putContentAtlas(tmp / "storage", name);
        for (const char* name : {"Huodong", "ZhuangBei", "Etc", "Stone"}) putContentTable(tmp / "storage", name);
        qz::ui::data::DataManagers::install();
    }

    // The stand-in's answer to (module, action), handed to the client as it would arrive.
    void answer(int module, int action)
    {
        // The fixtures and modules are built anew for each call, so these objects carry nothing
        // from one answer to the next: the reply to 3/16 does not build on an earlier 3/15.
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1);
        // A failed ASSERT here leaves only this helper; the calling test goes on without the
        // message.
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        // The reply body is an array, so one answer may hold several messages; they are dispatched
        // in the array's order.
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
    }
    // Matches the start of the line only, so whatever follows the code is ignored; "3_1" would
    // therefore also match a line for 3_15.
    bool sent(const std::string& code) const
    {
        for (const auto& line : traces) {
            if (line.rfind("sendRequest_" + code, 0) == 0) return true;
        }
        return false;
    }
    // Every row of type R of the list, laid out.
    template <class R>
    std::vector<std::shared_ptr<R>> rows(const std::shared_ptr<qz::ui::components::QzList>& list)
    {
        std::vector<std::shared_ptr<R>> out;
        if (!list) return out;
        list->validate();
        // There is no count to stop at: the loop ends at the first index that has no row or a row
        // of another type, so in a mixed list only the leading rows of type R are returned.
        for (std::int32_t i = 0;; ++i) {
            const auto row = std::dynamic_pointer_cast<R>(list->getRenderByIndex(i));
            if (!row) break;
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(SignInRoadTest, TheStandInsStateOpensTheWindowAndItsResultClaimsDayTwo)
{
    using qz::ui::displays::qiandao::QianDaoListRender;
    using qz::ui::displays::qiandao::QianDaoPopWindow;
    start();
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    playerAt(20);
    answer(3, 15);
    run();
    // The cast is to a reference, so a manager of another type throws std::bad_cast here instead
    // of giving a null to check.
    auto& signIn = dynamic_cast<qz::ui::data::QianDaoManager&>(*handle().data()->qiandaoPopData);
    const auto window = std::dynamic_pointer_cast<QianDaoPopWindow>(signIn.pop());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->closeButton());
    auto shown = rows<QianDaoListRender>(window->list());
    // The records count days from 0, so day 2 is the row whose day is 1.
    const auto day2 = std::find_if(shown.begin(), shown.end(), [](const auto& r) { return r->tdata().day == 1; });
    ASSERT_NE(day2, shown.end());
    // isQianDao is 1 while the day can be claimed and 2 once it has been, as the check after the
    // reply shows.
    EXPECT_EQ((*day2)->tdata().isQianDao, 1);
    // The traces are emptied so that the match below can only come from the button.
    traces.clear();
    (*day2)->onLingQu(nullptr);
    // The claim goes out as 3_15, although its result comes back as 3/16.
    EXPECT_TRUE(sent("3_15"));

    answer(3, 16);
    run();
    EXPECT_TRUE(window->closeButton());
    // The rows are collected again, so the check does not rest on row objects taken before the
    // reply.
    shown = rows<QianDaoListRender>(window->list());
    for (const auto& row : shown) {
        if (row->tdata().day == 1) {
            EXPECT_EQ(row->tdata().isQianDao, 2);
        }
    }
    EXPECT_TRUE(qz::ui::data::Screens::openPopUp("LiBaoInfoWindow")) << "the day's prize";
}

TEST_F(SignInRoadTest, TheStandInsRebateOpensWithItsTiersAndAGrantedClaimRebuildsIt)
{
    using qz::ui::displays::chongzhiyouli::ChongZhiYouLiListRender;
    using qz::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow;
    start();
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    playerAt(20);
    answer(28, 1);
    auto& czyl = dynamic_cast<qz::ui::data::CzylDataManager&>(*handle().data()->czylData);
    // The window is opened after 28/1 has been delivered, so the manager already holds the tiers
    // to list.
    czyl.openCZYLWindow();
    run();
    const auto window = std::dynamic_pointer_cast<ChongZhiYouLiPopWindow>(czyl.pop());
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->list() && window->list()->dataProvider());
    EXPECT_EQ(window->list()->dataProvider()->length(), 8U) << "two headers, the period, 2 + 2 tiers, the description";
    const auto shown = rows<ChongZhiYouLiListRender>(window->list());
    const auto claimable = std::find_if(shown.begin(), shown.end(), [](const auto& r) {
        // Title rows are of the same row type as the tiers, so they have to be left out as well as
        // the tiers that cannot be claimed.
        return r->czData().type == "total" && !r->czData().isShowTitle && r->czData().isLingJiang == 1;
    });
    ASSERT_NE(claimable, shown.end());
    traces.clear();
    (*claimable)->onLingQu(nullptr);
    EXPECT_TRUE(sent("28_2"));
    // Kept for comparison by identity: the check below passes only when the list is given another
    // collection, not when rows change inside this one.
    const auto before = window->list()->dataProvider();
    answer(28, 2);
    run();
    EXPECT_NE(window->list()->dataProvider(), before) << "rebuilt";
    EXPECT_TRUE(qz::ui::data::Screens::openPopUp("LiBaoInfoWindow")) << "the tier's prizes";
}

} // namespace
} // namespace ui_test
