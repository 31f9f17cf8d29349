// The waterfall training's screens through the shared picture fixture: the progress pane training
// (half the time left, the lights looping) and finished, and the result pop-up of a member at
// seclusion level 3 and at level 0.
#include "support/ScreenPictures.h"

#include "engine/display/Stage.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianPane.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/xiulian/golden/";

using qz::ui::displays::qiyu::xiulian::XiuLianPane;

// The pane of member 10000202 over the cell's atlas, as the cell places it.
class PaneHolder final : public qz::ui::components::QZKitControl {
public:
    PaneHolder(std::int32_t type, std::int32_t delay) : type_(type), delay_(delay) {}

protected:
    void initialize() override
    {
        QZKitControl::initialize();
        addAtlas("ui2_xiulian");
        loadAtlas();
    }
    void initUI() override
    {
        const double u = qz::common::Constants::uiScale();
        auto res = base::make<qz::net::data::player::RoleBiguanRes>();
        res->roleId = 10000202;
        res->delay = delay_;
        auto pane = base::make<XiuLianPane>(getAtlas("ui2_xiulian"), type_, res);
        pane->setX(20 * u);
        pane->setY(220 * u);
        addChild(pane);
    }

private:
    std::int32_t type_;
    std::int32_t delay_;
};

class XiuLianPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The result of member `roleId`, at seclusion level `level` with its skill at level 2.
    void result(std::int32_t roleId, std::int32_t level)
    {
        member(roleId, level);
        qz::ui::data::Screens::popUp("XiuLianResultPopWindow",
                                     base::Value::array({base::Value::object({{"roleId", roleId}, {"delay", 0}})}));
        run(60); // the icons' pictures arrive
    }
    // The member bag: `roleId` at seclusion level `level`, its skill at level 2.
    static void member(std::int32_t roleId, std::int32_t level)
    {
        auto role = base::make<qz::net::data::player::RoleData>();
        role->role_id = roleId;
        role->level = 50;
        role->biguan_level = level;
        role->skill_level = 2;
        auto bag = base::make<qz::net::data::player::RoleBagData>();
        bag->roles.array.push_back(role);
        handle().data()->saveClintData("RoleBagData", bag);
    }
};

TEST_F(XiuLianPicturesTest, ThePaneTrainingWithHalfTheTimeLeft)
{
    expectScreen("", {}, std::string(GOLDEN) + "pane_training", {}, [this] {
        member(10000202, 2);
        stage->addChild(base::make<PaneHolder>(XiuLianPane::XIULIAN_ZHONG, 300));
        run(40); // the icons' pictures and the lights arrive
    });
}

TEST_F(XiuLianPicturesTest, ThePaneFinished)
{
    expectScreen("", {}, std::string(GOLDEN) + "pane_finished", {}, [this] {
        member(10000202, 2);
        stage->addChild(base::make<PaneHolder>(XiuLianPane::XIULIAN_COMPLETE, 0));
        run(40);
    });
}

TEST_F(XiuLianPicturesTest, TheResultAtLevelThree)
{
    expectScreen("", {}, std::string(GOLDEN) + "result_l3", {}, [this] { result(10000202, 3); });
}

TEST_F(XiuLianPicturesTest, TheResultAtLevelZero)
{
    expectScreen("", {}, std::string(GOLDEN) + "result_l0", {}, [this] { result(10000201, 0); });
}

} // namespace
