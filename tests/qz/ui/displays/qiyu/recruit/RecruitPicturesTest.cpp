// The recruit event as the events hub "04" shows it over the stand-in: its cell running with five
// chests (the first claimed), in its claim period and over; the score ranking with twelve ranked
// players and the prize preview with three groups over the events manager's replies, opened over
// the hub; through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/recruit/RecruitCell.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/recruit/golden/";

using qz::ui::displays::qiyu::recruit::RecruitCell;

// The stand-in's event record (tools/standin/fixtures/game/28-41.json) with `remain`.
base::Value event(std::int32_t remain)
{
    return base::Json::parse(
        R"({"nodes": [{"amount": 4800, "fetched": 1, "prizes": [{"itemid": -2, "quantity": 50000}]},
                      {"amount": 9600, "fetched": 0, "prizes": [{"itemid": -2, "quantity": 100000}]},
                      {"amount": 14400, "fetched": 0, "prizes": [{"itemid": -2, "quantity": 150000}]},
                      {"amount": 19200, "fetched": 0, "prizes": [{"itemid": -2, "quantity": 200000}]},
                      {"amount": 24000, "fetched": 0, "prizes": [{"itemid": -2, "quantity": 250000}]}],
            "consume": 10500, "latestRole": 10000401, "remain": )" +
        std::to_string(remain) + "}");
}

class RecruitPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The hub on the recruit event's page, the cell given the record of `remain`, a second on.
    void cell(const std::string& name, std::int32_t remain)
    {
        expectScreen("04", {}, std::string(GOLDEN) + name, {}, [this, remain] {
            const auto& pages = *root().pageBoard();
            std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub;
            for (int i = 0; i < pages.numChildren() && !hub; ++i)
                hub = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
            ASSERT_TRUE(hub);
            // The event listed, as once the hub's query is answered with a running event.
            qz::common::SwitchConfig::values().openRecruit = true;
            qz::ui::data::ManagerSupport::save("recruit_query", event(90061));
            hub->createCells();
            run(10);
            const auto& cells = hub->scroll()->cells();
            std::shared_ptr<RecruitCell> shown;
            for (std::size_t i = 0; i < cells.size() && !shown; ++i) {
                shown = std::dynamic_pointer_cast<RecruitCell>(cells[i]);
                if (shown) hub->onPageChanged(std::int32_t(i));
            }
            ASSERT_TRUE(shown) << "the recruit event's page";
            run(40);
            shown->setData("recruit_query", event(remain));
            for (int i = 0; i < 11; ++i) {
                clock->advance(100);
                run(1);
            }
            ASSERT_TRUE(shown->isFlattened());
        });
    }
};

TEST_F(RecruitPicturesTest, TheCellRunningWithFiveChestsOneClaimed)
{
    cell("cell_running", 90061);
}

TEST_F(RecruitPicturesTest, TheCellInItsClaimPeriod)
{
    cell("cell_claim_period", -7200);
}

TEST_F(RecruitPicturesTest, TheCellOver)
{
    cell("cell_over", 0);
}

TEST_F(RecruitPicturesTest, ThePreviewWithThreeGroups)
{
    auto record = base::make<qz::net::data::huodong::ContinuousLoginQueryResult>();
    ASSERT_TRUE(record->fromObject(base::Json::parse(R"({"info": {"desc": "招募排行奖励预览"}, "actions": {
        "1": {"1": {"type": "yuanBao", "count": 1000, "id": 0}, "2": {"type": "role", "count": 1, "id": 10000401},
              "3": {"type": "item", "count": 5, "id": 24000001}},
        "2": {"1": {"type": "yuanBao", "count": 500, "id": 0}, "2": {"type": "yinBi", "count": 200000, "id": 0},
              "3": {"type": "item", "count": 3, "id": 24000001}},
        "3": {"1": {"type": "yinBi", "count": 100000, "id": 0}, "2": {"type": "item", "count": 0, "id": 24000001}}}})")));
    expectScreen("04", {}, std::string(GOLDEN) + "preview", {}, [&] {
        handle().data()->qiyuData->onRecruitRankPrizeRes(record);
        run(30);
    });
}

TEST_F(RecruitPicturesTest, TheRankingWithTwelvePlayers)
{
    static const char* const names[] = {"林风", "水影", "寒霜", "青山", "木人", "赤焰",
                                        "白鹤", "流云", "孤星", "铁骨", "秋水", "长风"};
    base::Value players = base::Value::object();
    for (int i = 0; i < 12; ++i)
        players.set(std::to_string(i + 1),
                    base::Value::object({{"name", names[i]}, {"vip", 3}, {"consume", (12 - i) * 3000}}));
    auto record = base::make<qz::net::data::huodong::ConsumeRankList>();
    ASSERT_TRUE(record->fromObject(base::Value::object(
        {{"players", players}, {"myrank", 15}, {"myconsume", 4800}, {"fetched", 0}, {"desc", "招募积分排行"}})));
    // Over the events hub, which leaves the height its list and this window take.
    expectScreen("04", {}, std::string(GOLDEN) + "ranking", {}, [&] {
        handle().data()->qiyuData->onRecruitRankListRes(record);
        run(30);
    });
}

} // namespace
