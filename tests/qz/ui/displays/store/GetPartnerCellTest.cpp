// The recruit offers: the countdown on the manual clock and its end, the three states as a table,
// the flag by kind, a used-up record stopping a countdown (decided), the recruit's gold check,
// busy indicator and request, a tap before the first record (decided), guide step 4's request,
// and disposal with countdowns running.
#include "qz/ui/displays/store/StoreFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/TimerManager.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/fonts/FontSize.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::cashshop::RecruitInfo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::shared_ptr<RecruitInfo> info(std::int32_t cooldown, std::int32_t count, std::int32_t limit,
                                  std::int32_t price = 280, std::int32_t firstCash = 0)
{
    auto r = base::make<RecruitInfo>();
    r->cooldown_sec = cooldown;
    r->free_count = count;
    r->free_limit = limit;
    r->yuanbao = price;
    r->first_cash = firstCash;
    return r;
}

class GetPartnerCellTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        page = openPage();
        view = page->getPartnerPage();
        ASSERT_TRUE(view);
        qz::ui::common::Loading::hideLoading(); // its reply is not asked for here
    }
    std::shared_ptr<GetPartnerCell> cell(int index) const { return view->cells().at(std::size_t(index)); }
    std::shared_ptr<StorePage> page;
    std::shared_ptr<GetPartnerView> view;
};

TEST_F(GetPartnerCellTest, TheCountdownShowsEachSecondAndEndsOnTheFreeOrUsedUpText)
{
    const auto c = cell(0);
    std::vector<std::string> texts;
    c->show(info(3, 1, 1));
    texts.push_back(c->descText()->text());
    for (int i = 0; i < 3; ++i) {
        wait(1);
        texts.push_back(c->descText()->text());
    }
    EXPECT_THAT(texts, ElementsAre("00:00:03后免费", "00:00:02后免费", GetPartnerCell::freeText(1, 1),
                                   GetPartnerCell::freeText(1, 1)));
    EXPECT_FALSE(c->counting()) << "removed after the third call";
    EXPECT_FALSE(c->priceLabel()->visible());

    // Used up when it ends without free draws: the price shows.
    c->show(info(1, 0, 1));
    EXPECT_FALSE(c->counting());
    EXPECT_EQ(c->descText()->text(), GetPartnerCell::USED_UP);
    EXPECT_TRUE(c->priceLabel()->visible());

    c->show(info(100000, 0, 1));
    EXPECT_EQ(c->descText()->text(), "27:46:40后免费");
    EXPECT_EQ(c->priceLabel()->text(), "280");
    wait(1);
    EXPECT_EQ(c->descText()->text(), "27:46:39后免费");
}

TEST_F(GetPartnerCellTest, EachStateShowsItsTextColourAndPrice)
{
    const std::int32_t small = qz::ui::fonts::FontSize::getFontSizeFromPC(4);
    const std::int32_t large = qz::ui::fonts::FontSize::getFontSizeFromPC(5);
    struct Case {
        std::int32_t cooldown, count, limit;
        std::string text;
        std::uint32_t colour;
        std::int32_t size;
        bool price;
    };
    const Case cases[] = {
        {0, 2, 5, "今日2/5次免费机会", GetPartnerCell::FREE_COLOUR, large, false},
        {0, 0, 5, "今日免费次数已用完", GetPartnerCell::COLOUR, small, true},
        {600, 0, 5, "今日免费次数已用完", GetPartnerCell::COLOUR, small, true},
        {0, 0, 1, "今日0/1次免费机会", GetPartnerCell::FREE_COLOUR, large, false},
        {60, 0, 1, "00:01:00后免费", GetPartnerCell::COLOUR, small, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const auto c = cell(1);
        c->show(info(k.cooldown, k.count, k.limit, 120));
        EXPECT_EQ(c->descText()->text(), k.text);
        EXPECT_EQ(c->descText()->color(), k.colour);
        EXPECT_EQ(std::int32_t(c->descText()->fontSize()), k.size);
        EXPECT_EQ(c->priceLabel()->visible(), k.price);
        if (k.price) {
            EXPECT_EQ(c->priceLabel()->text(), "120");
        }
        c->stopTimer();
    }
}

TEST_F(GetPartnerCellTest, TheFlagBelongsToKindsTwoAndThreeAndShowsWhileCoolingWithAFirstCash)
{
    EXPECT_EQ(cell(0)->type(), 3);
    EXPECT_EQ(cell(2)->type(), 1);
    EXPECT_FALSE(cell(2)->flagImage()) << "kind 1 has none";
    cell(2)->show(info(60, 0, 1, 20, 1));
    EXPECT_FALSE(cell(2)->flagImage());
    for (int i : {0, 1}) {
        const auto c = cell(i);
        ASSERT_TRUE(c->flagImage());
        EXPECT_FALSE(c->flagImage()->visible()) << "hidden at first";
        c->show(info(60, 0, 1, 20, 1));
        EXPECT_TRUE(c->flagImage()->visible());
        c->show(info(60, 0, 1, 20, 0));
        EXPECT_FALSE(c->flagImage()->visible());
        c->show(info(60, 0, 1, 20, 1));
        c->show(info(0, 1, 1));
        EXPECT_FALSE(c->flagImage()->visible()) << "free now";
    }
    EXPECT_EQ(cell(0)->aptitudes().size(), 2u);
    EXPECT_EQ(cell(1)->aptitudes().size(), 3u);
    EXPECT_EQ(cell(2)->aptitudes().size(), 3u);
}

TEST_F(GetPartnerCellTest, AUsedUpOrFreeRecordStopsARunningCountdown)
{
    for (const auto& stopper : {info(0, 0, 5), info(0, 1, 5)}) {
        const auto c = cell(1);
        c->show(info(30, 0, 1));
        ASSERT_TRUE(c->counting());
        c->show(stopper);
        EXPECT_FALSE(c->counting());
        const std::string shown = c->descText()->text();
        wait(2);
        EXPECT_EQ(c->descText()->text(), shown) << "no tick overwrites it";
    }
}

TEST_F(GetPartnerCellTest, ARecruitChecksTheGoldOfAPaidDrawOnlyThenSendsItsKind)
{
    auto& role = *qz::ui::data::manager<qz::ui::data::RoleDataManger>();
    const auto top = cell(0);

    // Before the first record: ignored.
    mark();
    tap(*top->btn());
    EXPECT_THAT(sent(), IsEmpty());

    // Cooling, short of gold: nothing sent, the recharge prompt.
    top->show(info(60, 0, 1, 280));
    data()->player->yuanbao = 279;
    mark();
    tap(*top->btn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    EXPECT_FALSE(role._isRequestSoulByStore);
    EXPECT_THAT(lines("open ChongZhiConfirmWindow"), testing::SizeIs(1));

    // With the gold: busy indicator, the flag, 17/1 of kind 3.
    data()->player->yuanbao = 280;
    mark();
    tap(*top->btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(17/1 {"type":3})"));
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    EXPECT_TRUE(role._isRequestSoulByStore);
    qz::ui::common::Loading::hideLoading();

    // A free draw skips the gold check.
    role._isRequestSoulByStore = false;
    data()->player->yuanbao = 0;
    cell(2)->show(info(0, 3, 5, 20));
    mark();
    tap(*cell(2)->btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(17/1 {"type":1})"));
    EXPECT_TRUE(lines("open ChongZhiConfirmWindow").empty());
    qz::ui::common::Loading::hideLoading();

    // Guide step 4's finish: the top card's kind, no indicator, no flag.
    role._isRequestSoulByStore = false;
    mark();
    top->onFinishGuide();
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(17/1 {"type":3})"));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    EXPECT_FALSE(role._isRequestSoulByStore);
}

TEST_F(GetPartnerCellTest, CardsAreCentredAndSpreadOverTheBoard)
{
    const double parentY = page->container()->y();
    const double h = cell(0)->height();
    const double gap = (qz::common::Constants::MainBoardHeight - parentY - 3 * h) / 4;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(cell(i)->y(), gap + i * (gap + h));
        EXPECT_DOUBLE_EQ(cell(i)->x(), double(std::int32_t(qz::common::Constants::StageWidth - cell(i)->width()) >> 1));
    }
}

TEST_F(GetPartnerCellTest, ThePageDisposedWithCountdownsRunningLeavesNoRegistration)
{
    answer(17, 4);
    for (int i = 0; i < 3; ++i) cell(i)->show(info(100 + i, 0, 1));
    const std::size_t before = qz::common::TimerManager::getInstance().registrations().size();
    ASSERT_GE(before, 3u);
    const std::weak_ptr<GetPartnerCell> watched = cell(1);
    view.reset();
    page->removeFromParent(true);
    page.reset();
    EXPECT_EQ(qz::common::TimerManager::getInstance().registrations().size(), before - 3);
    wait(2); // no tick reaches a disposed card
    EXPECT_TRUE(watched.expired() || watched.lock()->disposed());
}

} // namespace
} // namespace ui_test
