// The feast through the shared picture fixture: its cell chosen in the events hub "04" showing the
// entrance page, the ordering page with the sausage on the grill and a paid order, and the coupon
// exchange page; the two result pop-ups made by name.
#include "engine/display/DisplayObject.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IKaoRouDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/TeaRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace player = qz::net::data::player;
using qz::ui::displays::qiyu::QiYuPage;
using qz::ui::displays::qiyu::kaorou::KaoRouCell;

// The same id goes into the chosen member's record and into the result pop-up's arguments.
constexpr std::int32_t HERO = 10000001;
constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/kaorou/golden/";

// The chosen member as the feast's pages take it: 12 points of potential eaten so far, out of a
// limit of 100.
base::Value member()
{
    return base::Value::object({{"roleid", HERO}, {"potentialOfTea", 12}, {"totalPotentialOfTea", 100}});
}

class KaoRouPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // Returns the first events hub on the page board, or null when none is there; feast() turns
    // the null into a failure.
    static std::shared_ptr<QiYuPage> hub()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<QiYuPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The feast's header chosen in the hub, then each key handed to the hub as the game's replies
    // reach it.
    void feast(const std::vector<std::pair<std::string, base::Value>>& keys)
    {
        // An ASSERT leaves only this helper, not the calling test, so after a failure here the
        // picture is still compared, without the feast's keys applied.
        const auto page = hub();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->scroll(), nullptr);
        const auto& cells = page->scroll()->cells();
        std::int32_t at = -1;
        // The scan doesn't stop at a match, so the last feast cell would win; -1 remains when
        // there is none and fails the check below.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (dynamic_cast<KaoRouCell*>(cells[i].get())) at = std::int32_t(i);
        ASSERT_GE(at, 0) << "the feast is listed";
        page->headerList()->setSelectedItemIndex(at);
        // The page chosen by the header gets time to be shown before the first key reaches it.
        run(30);
        // The keys are a vector of pairs because their order counts: the member's key has to make
        // the ordering page before the reply can fill it.
        for (const auto& [key, value] : keys) {
            page->setData(key, value);
            run(10);
        }
        run(30); // the carousel's tweens and the atlases settled
    }
};

TEST_F(KaoRouPicturesTest, TheEntrancePage)
{
    expectScreen("04", {}, std::string(GOLDEN) + "entrance", {}, [&] { feast({}); });
}

TEST_F(KaoRouPicturesTest, TheOrderingPageWithTheSausageAndAPaidOrder)
{
    auto res = base::make<qz::net::data::huodong::TeaQueryResult>();
    // Food 1 is the sausage. With chooseCount 4 the free orders are used up, so the page draws the
    // price of 20 in place of the free count.
    res->pos = 1;
    res->chooseCount = 4;
    res->drinkCount = 2;
    res->yuanbaoCost = 20;
    res->teaBagCount = 7;
    res->teaBagCountToday = 3;
    expectScreen("04", {}, std::string(GOLDEN) + "ordering", {}, [&] {
        // The member is stored in the data manager as well as sent by key, since the cell falls
        // back to the entrance page when a reply comes and the manager holds nobody.
        handle().data()->kaorouData->setDianCanData(member());
        feast({{"kaorouDianCan", member()}, {"kaorouDianCanRes", base::Value(res)}});
    });
}

TEST_F(KaoRouPicturesTest, TheExchangePage)
{
    expectScreen("04", {}, std::string(GOLDEN) + "exchange", {}, [&] {
        // No member is needed here: this key leads straight to the exchange page, with 12 coupons
        // owned and 3 got today.
        feast({{"kaorouDuiHuan", base::Value::object({{"teaBagCountToday", 3}, {"teaBagCount", 12}})}});
    });
}

TEST_F(KaoRouPicturesTest, TheFeastResult)
{
    qz::ui::ScreenData data;
    // The pop-up reads its arguments by position: the role id first, then the gain, here the 8
    // points of the steak.
    data.args = base::Value::array({HERO, 8});
    expectScreen("KaoRouKaiChiResultPopWindow", data, std::string(GOLDEN) + "feast_result");
}

TEST_F(KaoRouPicturesTest, TheExchangeResult)
{
    auto bag = base::make<player::ItemBagData>();
    auto scrolls = base::make<player::ItemData>();
    scrolls->itemid = 25070001;
    scrolls->quantity = 30;
    scrolls->uid = "u-scroll";
    bag->items.array.push_back(scrolls);
    qz::ui::ScreenData data;
    // The bag is handed over with the screen's data, so the pop-up can show 30 scrolls owned
    // beside the 10 just received.
    data.keys = {{"BagData", base::Value(bag)}};
    data.args = base::Value::array(
        {base::Value::object({{"prizeId", 0}, {"itemId", 25070001}, {"itemCount", 10}, {"totalQuan", 7}})});
    // The pop-up gets extra time to settle before the picture is taken.
    expectScreen("KaoRouDuiHuanResultPopWindow", data, std::string(GOLDEN) + "exchange_result", {}, [&] { run(30); });
}

} // namespace
