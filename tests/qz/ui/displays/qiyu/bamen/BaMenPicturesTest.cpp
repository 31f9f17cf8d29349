// The eight-gates training through the shared picture fixture: the page of the events hub "04"
// idle (runs left, the stocks with items held), running with the second continue's prices, and
// its rules pop-up over it.
#include "support/ScreenPictures.h"

#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/bamen/BaMenCell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test appends its picture's name to this prefix, so the trailing slash has to stay.
constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/bamen/golden/";

using qz::ui::displays::qiyu::bamen::BaMenCell;

// Builds the training's answer. The argument order differs from the order of the keys: record(20,
// 2, 1) gives doubleNum 20, lastTimes 2 and doubleTimes 1, while gain and double stay 0 as no run
// has just ended or doubled.
base::Value record(std::int32_t doubleNum, std::int32_t lastTimes, std::int32_t doubleTimes)
{
    return base::Value::object(
        {{"type", "timeroom_query"},
         {"trainInfo",
          base::Value::object({{"lastTimes", lastTimes}, {"doubleTimes", doubleTimes}, {"doubleNum", doubleNum}})},
         {"gain", 0},
         {"double", 0}});
}

class BaMenPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void TearDown() override
    {
        // The switch is static and outlives the fixture, so it is put back here, or later tests in
        // the same process would find the training open.
        qz::common::SwitchConfig::values().openBaMen = false;
        ScreenPictureTest::TearDown();
    }
    // The hub "04" at level 20 with the training's page shown, 36 training points and 3 items for the
    // certain double in the bag, then `shown` as the answer to the page's own query.
    std::shared_ptr<BaMenCell> training(const base::Value& shown)
    {
        // The switch, the level and the bag are all in place before the hub opens, so that it is
        // built from them.
        qz::common::SwitchConfig::values().openBaMen = true;
        if (const auto& player = handle().data()->player) player->level = 20;
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        for (const auto& [id, count] : {std::pair{BaMenCell::GONGLI_ITEM, 36}, {BaMenCell::XINNIAN_ITEM, 3}}) {
            auto item = base::make<qz::net::data::player::ItemData>();
            item->itemid = id;
            item->quantity = count;
            // The uid is made from the item id, which keeps the two stacks distinct in the bag.
            item->uid = "u-" + std::to_string(id);
            bag->items.array.push_back(item);
        }
        handle().data()->saveClintData("BagData", bag);
        open("04");
        std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> page;
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren() && !page; ++i)
            page = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
        // A gtest ASSERT needs a void function, so this helper records the failure with EXPECT and
        // then returns null by hand.
        EXPECT_NE(page, nullptr);
        if (!page || !page->scroll()) return nullptr;
        const auto& cells = page->scroll()->cells();
        std::shared_ptr<BaMenCell> cell;
        for (std::size_t i = 0; i < cells.size() && !cell; ++i) {
            cell = std::dynamic_pointer_cast<BaMenCell>(cells[i]);
            // The header strip and the scroll list share their indices, so the cell's position in
            // the list also selects its header.
            if (cell) page->headerList()->setSelectedItemIndex(std::int32_t(i));
        }
        EXPECT_NE(cell, nullptr) << "the training is listed";
        if (!cell) return nullptr;
        run(30);
        if (const auto& player = handle().data()->player) player->yuanbao = 1280;
        cell->requestOpenwd();
        // The key the page is given is not the record's own type, which reads "timeroom_query".
        page->setData("timeroom_query_train", shown);
        run(30);
        return cell;
    }
};

TEST_F(BaMenPicturesTest, TheHubPageIdle)
{
    expectScreen("", {}, std::string(GOLDEN) + "idle", {}, [this] { training(record(0, 3, 0)); });
}

TEST_F(BaMenPicturesTest, TheHubPageRunningWithTheSecondContinuesPrices)
{
    // doubleTimes 1 means one continue is already used, so the prices drawn are those of the
    // second; doubleNum 20 is what sets this record apart from the idle one's 0.
    expectScreen("", {}, std::string(GOLDEN) + "running", {}, [this] { training(record(20, 2, 1)); });
}

TEST_F(BaMenPicturesTest, TheRulesPopUp)
{
    expectScreen("", {}, std::string(GOLDEN) + "help", {}, [this] {
        training(record(0, 3, 0));
        // The pop-up is opened only after the page has its answer and has settled, so the idle
        // page is what lies beneath it in the picture.
        qz::ui::data::Screens::popUp("BaMenHelpPopWindow", base::Value::array({"修行说明"}));
        run(40);
    });
}

} // namespace
