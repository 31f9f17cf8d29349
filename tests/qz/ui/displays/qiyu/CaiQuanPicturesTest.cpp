// Finger-guessing as the events hub "04" shows it, with three stake rows and before any pairs; the
// throw pop-up opened from the gold row; the result of a win of silver and of a loss; both tips;
// through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanItem.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::data::CaiQuanDataManager;
using qz::ui::displays::qiyu::caiquan::CaiQuanCell;

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/caiquan_";

// Three pairs: gold, an equipment piece and scrolls.
std::shared_ptr<qz::net::data::huodong::CaiQuanQueryResult> standInPairs()
{
    return qz::ui::components::listRender::recordOf<qz::net::data::huodong::CaiQuanQueryResult>(base::Json::parse(
        R"({"lastRefreshTime": 21600, "pair0": {"fromId": 5, "fromCount": 100, "toId": 24000101, "toCount": 3},
            "pair1": {"fromId": 22000105, "fromCount": 1, "toId": 1, "toCount": 100},
            "pair2": {"fromId": 25070001, "fromCount": 2, "toId": 13000105, "toCount": 5}})"));
}

class CaiQuanPicturesTest : public screen_test::ScreenPictureTest {
protected:
    CaiQuanPicturesTest()
    {
        // A 326-dpi device, as the game sets it: the item cells place their captions by it.
        beforeStart = [] { qz::common::Constants::RatioDPI = 1; };
    }
    ~CaiQuanPicturesTest() override { qz::common::Constants::RatioDPI = base::NaN; }

    static CaiQuanDataManager& guessing() { return *qz::ui::data::manager<CaiQuanDataManager>(); }
    // A player of level 20 and VIP 4 with 100 gold, holding the stand-in's pairs when `pairs`.
    static void player(bool pairs)
    {
        auto& centre = *handle().data();
        centre.player = base::make<qz::net::data::player::PlayerData>();
        centre.player->level = 20;
        centre.player->vip = 4;
        centre.player->yuanbao = 100;
        if (pairs) guessing().onUpdateQueryResult(standInPairs());
    }

    // The hub on finger-guessing's page, then `then` with the cell.
    void hub(const std::string& name, bool pairs, const std::function<void(CaiQuanCell&)>& then)
    {
        expectScreen("", {}, std::string(GOLDEN) + name, {}, [this, pairs, then] {
            player(pairs);
            open("04");
            const auto& pages = *root().pageBoard();
            std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> page;
            for (int i = 0; i < pages.numChildren() && !page; ++i)
                page = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
            ASSERT_TRUE(page);
            std::shared_ptr<CaiQuanCell> cell;
            const auto& cells = page->scroll()->cells();
            for (std::size_t i = 0; i < cells.size() && !cell; ++i) {
                cell = std::dynamic_pointer_cast<CaiQuanCell>(cells[i]);
                if (cell) page->onPageChanged(std::int32_t(i));
            }
            ASSERT_TRUE(cell) << "finger-guessing's page";
            run(40);
            then(*cell);
            run(20);
        });
    }
    // The result window over the stand-in's pairs, copied with row `row` chosen, outcome `rand`.
    void result(const std::string& name, std::int32_t row, std::int32_t rand)
    {
        expectScreen("", {}, std::string(GOLDEN) + name, {}, [this, row, rand] {
            player(true);
            guessing().caiQuanItemIndex = row;
            guessing().cacheCaiQuanData();
            guessing().lastResult = rand;
            qz::ui::ScreenData data;
            data.args = base::Value::array({rand > 0, 0});
            open("CaiQuanResultWindow", data);
            run(20);
        });
    }
};

TEST_F(CaiQuanPicturesTest, ThreeRows)
{
    hub("rows", true, [](CaiQuanCell& cell) { ASSERT_EQ(cell.items().size(), 3u); });
}

TEST_F(CaiQuanPicturesTest, NoPairsYet)
{
    hub("no_pairs", false, [](CaiQuanCell& cell) { EXPECT_TRUE(cell.items().empty()); });
}

TEST_F(CaiQuanPicturesTest, TheThrowPopUp)
{
    hub("throw", true, [](CaiQuanCell& cell) {
        ASSERT_EQ(cell.items().size(), 3u);
        cell.items()[0]->button()->dispatchEventWith(engine::events::Event::TRIGGERED);
    });
}

TEST_F(CaiQuanPicturesTest, AWinOfSilver)
{
    result("win", 1, 2);
}

TEST_F(CaiQuanPicturesTest, ALoss)
{
    result("loss", 0, 0);
}

TEST_F(CaiQuanPicturesTest, BothTips)
{
    for (const char* type : {"item", "yuanbao"}) {
        qz::ui::ScreenData data;
        data.args = base::Value::array({type});
        expectScreen("CaiQuanFailedTipWindow", data, std::string(GOLDEN) + "tip_" + type, {}, [this] { run(20); });
    }
}

} // namespace
