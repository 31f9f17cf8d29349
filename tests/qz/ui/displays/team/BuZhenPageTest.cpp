// The battle order page: OK unchanged or after a swap and its undo goes back to "02" and sends
// nothing; a real swap sends 9/7 with the rows' ids under the busy indicator; Cancel; picking and
// unpicking rows, the body of a row that shows its button, "change" with nothing picked; the rows'
// places by the number of members and the buttons under them; the same line-up object again.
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
    // A tap on the row's change button, shown while another row is picked.
    void change(const BuZhenCell& row) { tap(*row.btn()); }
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
    EXPECT_EQ(order(*p), (std::vector<int>{93, 92, 91}));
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
    EXPECT_FALSE(p->selectCell()) << "the button's tap does not pick its row as well";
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
    // The buttons are hidden with nothing picked: no tap reaches them, and a "change" raised all the
    // same changes nothing.
    const_cast<BuZhenCell&>(*p->cells()[1]).dispatchEventWith(BuZhenCell::CHANGE);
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

TEST_F(BuZhenPageTest, TheStepWidensWithFewerMembersAndTheButtonsStandUnderTheRows)
{
    // At 640 × 960: rows 104 high (a background of 100 and 4 below), OK 64 high. The rows start at
    // (960 − 64 − 20 − n × 106) / 2 and stand 104 + 3 × (8 − n) apart; the buttons 20 above the bottom.
    ASSERT_EQ(Constants::uiScale(), 1);
    const struct {
        int members;
        std::vector<double> rows;
    } cases[] = {
        {8, {14, 118, 222, 326, 430, 534, 638, 742}},
        {5, {173, 286, 399, 512, 625}},
        {1, {385}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        std::vector<int> ids;
        for (int i = 0; i < c.members; ++i) ids.push_back(91 + i);
        const auto p = page(ids);
        std::vector<double> rows;
        for (const auto& row : p->cells()) rows.push_back(row->y());
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(p->cells()[0]->height(), 104);
        EXPECT_EQ(p->okButton()->y(), 876);
        EXPECT_EQ(p->cancelButton()->y(), 876);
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
