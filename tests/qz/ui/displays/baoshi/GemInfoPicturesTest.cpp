// The equipment detail pop-up of the gem screens through the shared picture fixture, with the
// per-id pictures of content/:
// - gem_info_mode4: a refined grade-2 weapon of an equipment row with a level-3 life gem, an open
//   and a locked socket, two open reforge lines (the first closed), both switches on: close,
//   inlay, strengthen, then advance and enchant;
// - gem_info_mode5: a grade-2 accessory in a member's slot with two gems: change, inlay,
//   strengthen, then advance and enchant;
// - gem_info_other: another player's enchanted armour: no button, the set panel 10 s under the
//   description, scrolled to the end;
// - gem_info_disabled: mode 0 at strength 30 for a player at level 10: "更换装备" and the grey
//   "强化" on "btn_disabled".
#include "qz/ui/ContentAtlases.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::displays::baoshi::GemstoneItemInfoPopWindow;

constexpr const char* GOLDEN = "tests/qz/ui/displays/baoshi/golden/";

class GemInfoPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            auto& switches = qz::common::SwitchConfig::values();
            switches.openBaoShi = switches.openEquipAdvance = switches.openfumo = true;
        };
    }
    void TearDown() override
    {
        qz::common::SwitchConfig::values() = {};
        ScreenPictureTest::TearDown();
    }
    static qz::ui::ScreenData args(const char* json)
    {
        qz::ui::ScreenData data;
        data.args = base::Json::parse(json);
        return data;
    }
    static std::shared_ptr<GemstoneItemInfoPopWindow> shown()
    {
        for (const auto& open : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<GemstoneItemInfoPopWindow>(open)) return window;
        }
        return nullptr;
    }
};

TEST_F(GemInfoPicturesTest, ModeFourWithGemsReforgeLinesAndTheWholeGrid)
{
    expectScreen("GemstoneItemInfoPopWindow",
                 args(R"([{"itemid": 22010021, "uid": "eq-21", "strength": 15, "shenjia": 880, "jingLianLevel": 2,
                           "advanceLevel": 2, "teamMember": -1, "stones": [27010003, 0, 0],
                           "recasts": [{"open": 0, "add": 3, "attr": "ATK", "attrValue": 40, "addValue": 12},
                                       {"open": 1, "add": 5, "attr": "HP", "attrValue": 120, "addValue": 30},
                                       {"open": 1, "add": 8, "attr": "DEF", "attrValue": 35, "addValue": 20}]},
                          4, true, "装备信息"])"),
                 std::string(GOLDEN) + "gem_info_mode4", {}, [&] { run(20); });
}

TEST_F(GemInfoPicturesTest, ModeFiveInAMembersSlot)
{
    expectScreen("GemstoneItemInfoPopWindow",
                 args(R"([{"itemid": 22030021, "uid": "eq-31", "strength": 8, "shenjia": 420, "teamMember": 1,
                           "memberPos": 2, "stones": [27020001, 27030001]}, 5, true, "装备信息"])"),
                 std::string(GOLDEN) + "gem_info_mode5", {}, [&] { run(20); });
}

TEST_F(GemInfoPicturesTest, AnotherPlayersEnchantedPieceScrolledToItsSetPanel)
{
    expectScreen("GemstoneItemInfoPopWindow",
                 args(R"([{"itemid": 22020031, "uid": "eq-22", "strength": 12, "shenjia": 260, "teamMember": 0,
                           "stones": [27010001, 0], "fumoId": 29020004, "fmcombines": [2, 1],
                           "openEffects": [true, true, false]}, 5, false, "装备信息"])"),
                 std::string(GOLDEN) + "gem_info_other", {}, [&] {
                     run(20);
                     const auto window = shown();
                     ASSERT_TRUE(window && window->scroll());
                     window->scroll()->validate();
                     window->scroll()->setVerticalScrollPosition(window->scroll()->maxVerticalScrollPosition());
                     run(5);
                 });
}

TEST_F(GemInfoPicturesTest, ModeZeroWithTheStrengthenButtonDisabled)
{
    expectScreen("", {}, std::string(GOLDEN) + "gem_info_disabled", {}, [&] {
        auto& player = handle().data()->player;
        if (!player) player = base::make<qz::net::data::player::PlayerData>();
        player->level = 10;
        open("GemstoneItemInfoPopWindow",
             args(R"([{"itemid": 22010041, "uid": "eq-41", "strength": 30, "shenjia": 20, "stones": [0, 0]},
                      0, true, "装备信息"])"));
        run(20);
        const auto window = shown();
        ASSERT_TRUE(window && window->strengthDisabled());
    });
}

} // namespace
