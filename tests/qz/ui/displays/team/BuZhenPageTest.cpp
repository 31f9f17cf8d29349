// The battle order page: OK unchanged or after a swap and its undo goes back to "02" and sends
// nothing; a real swap sends 9/7 with the rows' ids under the busy indicator; Cancel; picking and
// unpicking rows, the body of a row that shows its button, "change" with nothing picked; the step
// between rows by the number of members, the buttons moved under the last row; the same line-up
// object again.
#include "TeamViewsFixture.h"

#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/team/BuZhenCell.h"
#include "qz/ui/displays/team/BuZhenPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::team::BuZhenCell;
using qz::ui::displays::team::BuZhenPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class BuZhenPageTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        startNetworkClient();
    }
    void TearDown() override
    {
        for (const auto& p : pages) {
            if (p->disposed()) continue;
            p->removeFromParent();
            p->dispose();
        }
        qz::ui::common::Loading::hideLoading();
        TeamViewsTest::TearDown();
    }
    std::shared_ptr<BuZhenPage> page(const std::vector<int>& members)
    {
        lineUp(members, {});
        auto p = base::make<BuZhenPage>();
        pages.push_back(p);
        return placed(p);
    }
    static std::vector<int> order(const BuZhenPage& p)
    {
        std::vector<int> out;
        for (const auto& row : p.cells()) out.push_back(row->data().get("role_id").toInt());
        return out;
    }
    static std::vector<bool> buttons(const BuZhenPage& p)
    {
        std::vector<bool> out;
        for (const auto& row : p.cells()) out.push_back(row->btnVisible());
        return out;
    }
    static void change(const BuZhenCell& row) { const_cast<BuZhenCell&>(row).dispatchEventWith(BuZhenCell::CHANGE); }
    void pressOk(const BuZhenPage& p) { tap(*p.okButton()); }

    std::vector<std::shared_ptr<BuZhenPage>> pages;
};

TEST_F(BuZhenPageTest, AnUnchangedOrderGoesBackAndSendsNothing)
{
    const auto p = page({91, 92, 93});
    ASSERT_EQ(p->cells().size(), 3u);
    EXPECT_EQ(order(*p), (std::vector<int>{91, 92, 93}));
    std::size_t from = ui->lines().size();
    pressOk(*p);
    EXPECT_THAT(logFrom(from), Contains("swapPage 02"));

    tap(*p->cells()[0]);
    change(*p->cells()[2]);
    tap(*p->cells()[2]);
    change(*p->cells()[0]); // and back
    EXPECT_EQ(order(*p), (std::vector<int>{91, 92, 93}));
    from = ui->lines().size();
    pressOk(*p);
    EXPECT_THAT(logFrom(from), Contains("swapPage 02"));
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
}

TEST_F(BuZhenPageTest, ARealSwapSendsTheRowsIdsInRowOrder)
{
    const auto p = page({91, 92, 93});
    tap(*p->cells()[0]);
    change(*p->cells()[2]);
    EXPECT_EQ(order(*p), (std::vector<int>{93, 92, 91}));
    EXPECT_FALSE(p->selectCell());
    EXPECT_THAT(buttons(*p), ElementsAre(false, false, false));
    const std::size_t from = ui->lines().size();
    pressOk(*p);
    EXPECT_THAT(requests(), ElementsAre(R"(sendRequest_9_7:{"role_list":[93,92,91]})"));
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    EXPECT_THAT(logFrom(from), Not(Contains("swapPage 02")));
    const auto stored = qz::ui::data::ManagerSupport::stored<qz::net::data::player::TeamRes>("teamRes");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->team->members.array[0]->role->role_id, 91) << "the stored line-up waits for the reply";
}

TEST_F(BuZhenPageTest, CancelGoesBackWithoutSending)
{
    const auto p = page({91, 92});
    tap(*p->cells()[0]);
    change(*p->cells()[1]);
    const std::size_t from = ui->lines().size();
    tap(*p->cancelButton());
    EXPECT_THAT(logFrom(from), Contains("swapPage 02"));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(BuZhenPageTest, PickingUnpickingAndChangesWithoutAPick)
{
    const auto p = page({91, 92, 93});
    change(*p->cells()[1]);
    EXPECT_EQ(order(*p), (std::vector<int>{91, 92, 93})) << "nothing picked: nothing changes";

    tap(*p->cells()[1]);
    EXPECT_TRUE(p->cells()[1]->select());
    EXPECT_THAT(buttons(*p), ElementsAre(true, false, true));
    tap(*p->cells()[0]); // shows its button: the body does nothing
    EXPECT_FALSE(p->cells()[0]->select());
    EXPECT_EQ(p->selectCell(), p->cells()[1]);
    tap(*p->cells()[1]);
    EXPECT_FALSE(p->cells()[1]->select());
    EXPECT_THAT(buttons(*p), ElementsAre(false, false, false));
}

TEST_F(BuZhenPageTest, TheStepWidensWithFewerMembersAndTheButtonsMoveUnderTheRows)
{
    const double u = Constants::uiScale();
    for (int n : {8, 5, 1}) {
        SCOPED_TRACE(n);
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(91 + i);
        const auto p = page(ids);
        ASSERT_EQ(p->cells().size(), std::size_t(n));
        if (n > 1) {
            const double step = p->cells()[1]->y() - p->cells()[0]->y();
            EXPECT_NEAR(step, (p->cells()[0]->height() + 3 * (8 - n)) * u, 1e-6);
        }
        const auto& last = p->cells().back();
        const double bottom = last->y() + last->height();
        const double H = Constants::StageHeight;
        const double ok = p->okButton()->height();
        if (bottom > H - 20 * u - ok) {
            const auto left = std::int32_t(H - bottom - ok);
            EXPECT_DOUBLE_EQ(p->okButton()->y(), left < 2 ? H - ok : H - (left >> 1) - ok);
        } else {
            EXPECT_DOUBLE_EQ(p->okButton()->y(), H - 20 * u - ok);
        }
        EXPECT_DOUBLE_EQ(p->cancelButton()->y(), p->okButton()->y());
    }
}

TEST_F(BuZhenPageTest, TheSameLineUpObjectLaysOutOnce)
{
    const auto p = page({91, 92});
    tap(*p->cells()[0]);
    change(*p->cells()[1]);
    const base::Value held = qz::ui::data::ManagerSupport::storedValue("teamRes");
    p->setData("teamRes", held);
    EXPECT_EQ(order(*p), (std::vector<int>{92, 91})) << "the edited rows stay";
    lineUp({91, 92}, {});
    p->setData("", qz::ui::data::ManagerSupport::storedValue("teamRes"));
    EXPECT_EQ(order(*p), (std::vector<int>{91, 92})) << "another object lays out again";
}

} // namespace
} // namespace ui_test
