// The member picker in its three modes over four heroes of the content's "Role" table (the card
// mode's title and full list, the feast's potential lines, the training's hint, its two heroes over
// level 39 of grade 1 or 2 and their needs), and the experience card's result on a hero with a
// realm, through the shared picture fixture.
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

namespace player = qz::net::data::player;

base::Value heroBag()
{
    auto bag = base::make<player::RoleBagData>();
    const struct {
        std::int32_t id, level, biguan, tea;
    } heroes[] = {{10000001, 50, 8, 12}, {10000002, 45, 9, 30}, {10000004, 60, 0, 0}, {10000003, 20, 0, 4}};
    for (const auto& h : heroes) {
        auto role = base::make<player::RoleData>();
        role->role_id = h.id;
        role->level = h.level;
        role->biguan_level = h.biguan;
        role->potentialOfTea = h.tea;
        role->shenjia = 1000 * h.level;
        role->isRealm = h.id == 10000001 ? 1 : 0;
        role->total_attr->hp = 5000;
        role->total_attr->atk = 1200;
        role->total_attr->def = 800;
        role->total_attr->mp = 300;
        bag->roles.array.push_back(role);
    }
    return base::Value(bag);
}

class TeamRoleAddExpPicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(TeamRoleAddExpPicturesTest, ThePickerInItsThreeModes)
{
    struct Mode {
        const char* golden;
        std::int32_t card;
        bool kaorou, xiulian;
    };
    for (const Mode& m : {Mode{"picker_card", 24000001, false, false}, Mode{"picker_feast", 0, true, false},
                          Mode{"picker_training", 0, false, true}}) {
        qz::ui::ScreenData data;
        data.keys = {{"RoleBagData", heroBag()}};
        data.args = base::Value::array({m.card, m.kaorou, m.xiulian});
        expectScreen("TeamRoleAddExpPopWindow", data, std::string("tests/qz/ui/displays/kuafu/golden/") + m.golden);
    }
}

TEST_F(TeamRoleAddExpPicturesTest, TheResultOnTheRealmCard)
{
    auto res = base::make<player::ExpCardUseRes>();
    res->roleId = 10000001;
    res->expAdd = 3000;
    res->oldLevel = 49;
    res->curLevel = 50;
    qz::ui::ScreenData data;
    data.keys = {{"RoleBagData", heroBag()}};
    data.args = base::Value::array({base::Value(res)});
    expectScreen("TeamRoleAddExpResultPopWindow", data, "tests/qz/ui/displays/kuafu/golden/exp_result");
}

} // namespace
