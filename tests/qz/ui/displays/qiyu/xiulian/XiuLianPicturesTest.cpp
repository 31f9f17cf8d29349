// The waterfall training's screens through the shared picture fixture: the progress pane training
// (half the time left, the lights looping) and finished, the result pop-up of a member at seclusion
// level 3 and at level 0, and the training's page of the events hub "04" with its start pane, with
// a member training and with its help window.
#include "support/ScreenPictures.h"

#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianPane.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/xiulian/golden/";

using qz::ui::displays::qiyu::xiulian::XiuLianCell;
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
    void TearDown() override
    {
        qz::common::SwitchConfig::values().openXianFaXiuLian = false;
        ScreenPictureTest::TearDown();
    }
    // The hub "04" at level 20 with the training's page shown, five training waters in the bag, and
    // each record handed to the hub as the game's replies reach it; the cell shown.
    std::shared_ptr<XiuLianCell> training(const std::vector<std::pair<std::string, base::Value>>& keys)
    {
        qz::common::SwitchConfig::values().openXianFaXiuLian = true;
        if (const auto& player = handle().data()->player) player->level = 20;
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        auto waters = base::make<qz::net::data::player::ItemData>();
        waters->itemid = 25000040;
        waters->quantity = 5;
        waters->uid = "u-water";
        bag->items.array.push_back(waters);
        handle().data()->saveClintData("BagData", bag);
        open("04");
        std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> page;
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren() && !page; ++i)
            page = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
        EXPECT_NE(page, nullptr);
        if (!page || !page->scroll()) return nullptr;
        const auto& cells = page->scroll()->cells();
        std::shared_ptr<XiuLianCell> cell;
        for (std::size_t i = 0; i < cells.size() && !cell; ++i) {
            cell = std::dynamic_pointer_cast<XiuLianCell>(cells[i]);
            if (cell) page->headerList()->setSelectedItemIndex(std::int32_t(i));
        }
        EXPECT_NE(cell, nullptr) << "the training is listed";
        run(30);
        for (const auto& [key, value] : keys) {
            page->setData(key, value);
            run(10);
        }
        run(40); // the icons' pictures and the lights arrive
        return cell;
    }
    static base::Value record(std::int32_t roleId, std::int32_t delay)
    {
        return base::Value::object({{"roleId", roleId}, {"delay", delay}});
    }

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

TEST_F(XiuLianPicturesTest, TheHubPageWithItsStartPane)
{
    expectScreen("", {}, std::string(GOLDEN) + "cell_start", {}, [this] { training({{"xiulianOpen", record(0, 0)}}); });
}

TEST_F(XiuLianPicturesTest, TheHubPageWithAMemberTraining)
{
    expectScreen("", {}, std::string(GOLDEN) + "cell_training", {}, [this] {
        member(10000202, 2);
        training({{"xiulianOpen", record(10000202, 300)}});
    });
}

TEST_F(XiuLianPicturesTest, TheHelpWindow)
{
    expectScreen("", {}, std::string(GOLDEN) + "help", {}, [this] {
        const auto cell = training({{"xiulianOpen", record(0, 0)}});
        ASSERT_TRUE(cell && cell->helpBtn());
        cell->helpBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        run(40);
    });
}

} // namespace
