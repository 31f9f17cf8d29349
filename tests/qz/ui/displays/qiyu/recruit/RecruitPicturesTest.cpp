// The recruit event's score ranking with twelve ranked players over the events manager's reply,
// opened over the events hub, through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/data/QiYuDataManager.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/recruit/golden/";

class RecruitPicturesTest : public screen_test::ScreenPictureTest {};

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
    scissors = true; // the list shows the rows within its height
    // Over the events hub, which leaves the height its list and this window take.
    expectScreen("04", {}, std::string(GOLDEN) + "ranking", {}, [&] {
        handle().data()->qiyuData->onRecruitRankListRes(record);
        run(30);
    });
}

} // namespace
