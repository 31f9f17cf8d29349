// The level prizes' page: rows by table position with their badges and content pictures, the
// buttons by the player's level, the layout of five rows in a page, the claim, the reply hiding
// the button, and the layers that take touches.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/LevelPrizeCell.h"
#include "qz/ui/displays/qiyu/LevelPrizeElementRender.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::LevelPrizeCell;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;

class LevelPrizeTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        ASSERT_TRUE(button);
        qz::ui::common::Loading::hideLoading();
        tapOn(*button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_level_prize");
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<LevelPrizeCell>();
    }
    void TearDown() override
    {
        if (cell) cell->removeFromParent(true);
        cell.reset();
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }
    // The table's positions with their levels, the claimed levels stored, the player's level.
    void given(const std::string& positions, std::vector<std::int32_t> claimed, std::int32_t level)
    {
        table("Huodong", R"({"sections": {"levelPrize": )" + positions + "}}");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        data()->player->level = level;
        auto stored = base::make<huodong::LevelPrizeQueryRes>();
        for (const auto value : claimed) stored->levels.array.emplace_back(value);
        qz::ui::data::ManagerSupport::save("LevelPrizeData", base::Value(stored));
        qz::ui::data::QiYuDataManager::pageHeight = 700;
        cell = base::make<LevelPrizeCell>();
        stage->addChild(cell);
        settle();
    }

    std::shared_ptr<LevelPrizeCell> cell;
};

constexpr const char* kSix = R"({"0": {"reqLevel": 5, "yuanbao": 20}, "1": {"reqLevel": 10, "yuanbao": 50},
    "2": {"reqLevel": 11, "yuanbao": 80}, "3": {"reqLevel": 20, "yuanbao": 100},
    "4": {"reqLevel": 30, "yuanbao": 200}, "5": {"reqLevel": 40, "yuanbao": 300}})";

TEST_F(LevelPrizeTest, RowsByPositionWithTheirPicturesButtonsAndPlaces)
{
    given(kSix, {5}, 10);
    const auto& rows = cell->cells();
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> badges;
    std::vector<std::string> contents;
    for (const auto& row : rows) {
        badges.push_back(row->badge());
        contents.push_back(row->content());
    }
    EXPECT_THAT(badges, ElementsAre("icon_1", "icon_2", "icon_3", "icon_4", "icon_4", "icon_4"));
    EXPECT_THAT(contents, ElementsAre("content_1", "content_2", "content_3", "content_4", "content_5", "content_6"));
    EXPECT_EQ(rows[0]->btn(), nullptr) << "level 5 claimed: no button";
    ASSERT_NE(rows[1]->btn(), nullptr);
    EXPECT_TRUE(rows[1]->btn()->isEnabled()) << "the level reached";
    EXPECT_FALSE(rows[2]->btn()->isEnabled()) << "one level above the player";

    // H 700 at scale 1: the gap is 20 and rows stand 136 apart, under the panel and one gap.
    ASSERT_DOUBLE_EQ(qz::common::Constants::uiScale(), 1.0);
    EXPECT_DOUBLE_EQ(cell->gap(), 20);
    EXPECT_DOUBLE_EQ(rows[1]->y() - rows[0]->y(), 136);
    EXPECT_DOUBLE_EQ(cell->titleBg()->y(), 20);
    EXPECT_DOUBLE_EQ(cell->container()->y(), cell->titleBg()->y() + cell->titleBg()->height() + 20);

    // Only the buttons' layer takes touches.
    const auto& list = *cell->container();
    EXPECT_FALSE(list.getLayerTouchable("layerAtlas"));
    EXPECT_FALSE(list.getLayerTouchable("layerBg"));
    EXPECT_TRUE(list.getLayerTouchable("Layer_btn"));
}

TEST_F(LevelPrizeTest, TheTableStopsAtTheFirstMissingPosition)
{
    given(R"({"0": {"reqLevel": 5}, "1": {"reqLevel": 10}, "3": {"reqLevel": 20}})", {}, 1);
    EXPECT_EQ(cell->cells().size(), 2u);
}

TEST_F(LevelPrizeTest, AClaimSendsTheLevelAndItsReplyHidesTheButton)
{
    given(kSix, {}, 40);
    mark();
    const auto& button = cell->cells()[1]->btn();
    press(button);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(19/2 {"level":10})"));
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());

    // A failed claim: the indicator hidden, nothing else.
    auto* handler = qz::ui::data::manager<qz::ui::data::QiYuDataManager>();
    ASSERT_NE(handler, nullptr);
    auto failed = base::make<huodong::LevelPrizeGainRes>();
    failed->level = 10;
    failed->suc = false;
    mark();
    handler->onLevelPrizeGainResult(failed);
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_TRUE(button->visible());

    // The reply handed on hides the buttons of its level only.
    cell->setData("LevelPrizeGainRes", base::Value::object({{"level", 10}, {"suc", true}}));
    EXPECT_FALSE(button->visible());
    EXPECT_TRUE(cell->cells()[2]->btn()->visible());
    cell->setData("LevelPrizeData", base::Value::object({{"level", 11}}));
    EXPECT_TRUE(cell->cells()[2]->btn()->visible()) << "the query record is not looked at";
}

TEST_F(LevelPrizeTest, ARebuiltViewReadsTheStoredRecordAfresh)
{
    given(kSix, {}, 40);
    cell->removeDisExceptData();
    EXPECT_EQ(cell->container(), nullptr);
    qz::ui::data::ManagerSupport::stored<huodong::LevelPrizeQueryRes>("LevelPrizeData")->levels.array.emplace_back(20);
    cell->createUIWidthData();
    ASSERT_EQ(cell->cells().size(), 6u);
    EXPECT_EQ(cell->cells()[3]->btn(), nullptr);
    EXPECT_NE(cell->cells()[2]->btn(), nullptr);
}

} // namespace
} // namespace ui_test
