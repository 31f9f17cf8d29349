// The quick battle's results through the shared picture fixture: two fights of the first chapter's
// second stage, the first with three members' experience, the second with two and a found skill.
#include "support/ScreenPictures.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

namespace player = qz::net::data::player;

std::shared_ptr<player::MissionRes> fight(std::int32_t exp, std::int32_t silver, std::int32_t item,
                                          std::vector<std::pair<std::int32_t, std::int32_t>> members)
{
    auto gain = base::make<player::MissionRes>();
    gain->weiwang = exp;
    gain->yinbi = silver;
    gain->itemid = item;
    gain->quantity = item > 0 ? 1 : 0;
    for (const auto& [role, got] : members) {
        auto e = base::make<player::RoleExpGain>();
        e->role = role;
        e->exp = got;
        gain->expGains.array.push_back(e);
    }
    return gain;
}

class SuZhanPicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(SuZhanPicturesTest, TwoFightsOneWithAFoundItem)
{
    expectScreen("", {}, "tests/qz/ui/displays/war/golden/suzhan", {}, [this] {
        auto res = base::make<player::SweepMissionRes>();
        res->chapter = 1;
        res->mission = 1;
        res->gains.array = {fight(12, 420, 0, {{1001, 30}, {1002, 30}, {1003, 28}}),
                            fight(12, 410, 21000001, {{1001, 30}, {1002, 30}})};
        auto* war = qz::ui::data::manager<qz::ui::data::WarDataManager>();
        ASSERT_TRUE(war);
        war->onSweepMissionRes(res);
        run(12);
    });
}

} // namespace
