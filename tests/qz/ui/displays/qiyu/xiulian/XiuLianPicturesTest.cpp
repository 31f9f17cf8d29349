// The waterfall training's screens through the shared picture fixture: the result pop-up of a
// member at seclusion level 3 and at level 0.
#include "support/ScreenPictures.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/data/Screens.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/xiulian/golden/";

class XiuLianPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The result of member `roleId`, at seclusion level `level` with its skill at level 2.
    void result(std::int32_t roleId, std::int32_t level)
    {
        auto role = base::make<qz::net::data::player::RoleData>();
        role->role_id = roleId;
        role->level = 50;
        role->biguan_level = level;
        role->skill_level = 2;
        auto bag = base::make<qz::net::data::player::RoleBagData>();
        bag->roles.array.push_back(role);
        handle().data()->saveClintData("RoleBagData", bag);
        qz::ui::data::Screens::popUp("XiuLianResultPopWindow",
                                     base::Value::array({base::Value::object({{"roleId", roleId}, {"delay", 0}})}));
        run(60); // the icons' pictures arrive
    }
};

TEST_F(XiuLianPicturesTest, TheResultAtLevelThree)
{
    expectScreen("", {}, std::string(GOLDEN) + "result_l3", {}, [this] { result(10000202, 3); });
}

TEST_F(XiuLianPicturesTest, TheResultAtLevelZero)
{
    expectScreen("", {}, std::string(GOLDEN) + "result_l0", {}, [this] { result(10000201, 0); });
}

} // namespace
