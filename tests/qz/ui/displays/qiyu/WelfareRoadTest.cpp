// The road of a login-streak claim on the interface root, over the real data managers and the
// stand-in's answers: the events hub "04" sends its batch and takes every answer; the newcomer's
// page shows its days; a tap on day 2's claim sends 20/12, whose granting answer shows the day's
// prizes and rebuilds the rows with the day claimed; a claim the stand-in refuses gives the notice
// and leaves the rows as they were.
#include "qz/ui/displays/pk/PkFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/qiyu/ContinuousLandingCell.h"
#include "qz/ui/displays/qiyu/ContinuousLandingListRender.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::ContinuousLandingCell;
using qz::ui::displays::qiyu::ContinuousLandingListRender;
using ::testing::ElementsAre;

class WelfareRoadTest : public PkFixture {
protected:
    void TearDown() override
    {
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        PkFixture::TearDown();
    }
    static std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i)
            if (auto page = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i))) return page;
        return nullptr;
    }
    // The rows the page's list shows now, top first.
    static std::vector<ContinuousLandingListRender*> rowsOf(const ContinuousLandingCell& cell)
    {
        std::vector<ContinuousLandingListRender*> out;
        const auto& port = *cell.list()->dataViewPort();
        for (int i = 0; i < port.numChildren(); ++i)
            if (auto* row = dynamic_cast<ContinuousLandingListRender*>(port.getChildAt(i).get())) out.push_back(row);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return out;
    }
    static std::size_t prizeWindows()
    {
        std::size_t n = 0;
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<qz::ui::displays::bag::LiBaoInfoWindow>(popUp) ? 1 : 0;
        return n;
    }
};

TEST_F(WelfareRoadTest, AClaimOnTheNewcomersPageIsGrantedAndAnotherRefused)
{
    qz::common::SwitchConfig::values().openQiYuFenli = false;
    std::size_t from = traces.size();
    go("04");
    answerAll(from);
    const auto page = hub();
    ASSERT_TRUE(page);
    std::shared_ptr<ContinuousLandingCell> cell;
    std::int32_t at = 0;
    const auto& cells = page->scroll()->cells();
    for (; at < std::int32_t(cells.size()) && !cell; ++at)
        cell = std::dynamic_pointer_cast<ContinuousLandingCell>(cells[std::size_t(at)]);
    ASSERT_TRUE(cell) << "the login streaks are listed";
    page->headerList()->setSelectedItemIndex(at - 1);
    run(30);
    ASSERT_TRUE(cell->record() && cell->list());
    EXPECT_EQ(cell->record()->huoDongId, "new") << "the newcomer's event first";
    EXPECT_EQ(cell->timeTf()->text(), "") << "no period";
    auto rows = rowsOf(*cell);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->hasGetted()->visible());
    ASSERT_TRUE(rows[1]->btn()->isEnabled());

    // Day 2 tapped: the claim goes out; granted, the day's prizes show and the day is claimed.
    from = traces.size();
    tap(*rows[1]->btn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(20/12 {"huoDongId":"new","pos":2})"));
    answer(20, 12, R"({"huoDongId": "new", "pos": 2})");
    run(10);
    EXPECT_EQ(prizeWindows(), 1u) << "the claimed day's prizes";
    rows = rowsOf(*cell);
    EXPECT_FALSE(rows[1]->btn()->visible());
    EXPECT_TRUE(rows[1]->hasGetted()->visible());

    // A claim the stand-in refuses: the notice, the rows as they were.
    answer(20, 12, R"({"huoDongId": "new", "pos": 3})");
    run(10);
    EXPECT_TRUE(noticeShown("领取奖励错误！"));
    rows = rowsOf(*cell);
    EXPECT_TRUE(rows[1]->hasGetted()->visible());
    EXPECT_FALSE(rows[2]->btn()->isEnabled()) << "day 3 not reached, as before";
}

} // namespace
} // namespace ui_test
