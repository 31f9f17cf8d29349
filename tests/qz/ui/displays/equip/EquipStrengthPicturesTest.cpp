// Golden pictures of the strengthening pages, at both sizes:
// - strengthen_refined: "02010201" for a refined (+2) grade-A armour at level 4, both strengthen
//   buttons enabled;
// - strengthen_capped: the same page for a grade-C weapon at the cap (player level 4, level 12),
//   both strengthen buttons disabled;
// - strength_result: "02010202" after a step of two levels (3 → 5) of the grade-C weapon.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ContentAtlases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/equip/golden/";

class EquipStrengthPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    // The player's level and silver, then the page with its hand-over.
    void openWith(std::int32_t level, double yinbi, const char* code, const char* handOver, const char* json)
    {
        if (auto data = qz::game::handlers::GameHandle::getInstance().data()) {
            if (!data->player) data->player = base::make<qz::net::data::player::PlayerData>();
            data->player->level = level;
            data->player->yinbi = std::int64_t(yinbi);
        }
        qz::ui::ScreenData data;
        data.handOvers = {{handOver, base::Json::parse(json)}};
        open(code, data);
        run(20);
    }
};

TEST_F(EquipStrengthPicturesTest, RefinedAndEnabled)
{
    expectScreen("", {}, std::string(GOLDEN) + "strengthen_refined", {}, [&] {
        openWith(40, 1e6, "02010201", "selectEquip",
                 R"({"equip_id": 22020021, "name": "锁子甲", "level": 4, "apt": 2, "advanceLevel": 0, "attr": 131,
                     "attrType": "define", "jingLianLevel": 2, "uid": "eq-1", "teamMember": 0, "memberPos": 1})");
    });
}

TEST_F(EquipStrengthPicturesTest, CappedAndDisabled)
{
    expectScreen("", {}, std::string(GOLDEN) + "strengthen_capped", {}, [&] {
        openWith(4, 1e6, "02010201", "selectEquip",
                 R"({"equip_id": 22010041, "name": "木刀", "level": 12, "apt": 4, "advanceLevel": 0, "attr": 89,
                     "attrType": "attack", "jingLianLevel": 0, "uid": "eq-1", "teamMember": 0, "memberPos": 1})");
    });
}

TEST_F(EquipStrengthPicturesTest, ResultOfATwoLevelStep)
{
    expectScreen("", {}, std::string(GOLDEN) + "strength_result", {}, [&] {
        openWith(40, 1e6, "02010202", "strengthResult",
                 R"({"selectEquip": {"equip_id": 22010041, "name": "木刀", "level": 3, "apt": 4, "advanceLevel": 0,
                                     "attr": 49, "attrType": "attack", "jingLianLevel": 0, "uid": "eq-1",
                                     "teamMember": 0, "memberPos": 1},
                     "strengthResult": {"uid": "eq-1", "itemid": 22010041, "strength": 5, "teamMember": 0,
                                        "memberPos": 1}})");
    });
}

} // namespace
