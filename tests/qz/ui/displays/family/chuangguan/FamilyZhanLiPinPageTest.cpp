// The guild spoils page "0516" on the interface root and its pop-ups: the spoils request once
// built, the chest row and what replaces it, the leader's distribute button, the picker opened from
// a stored or a requested member list, the log; the picker's order, picks and request; the amount
// steps and confirmation; the log's rows and its close, after which another pop-up still draws.
#include "qz/ui/displays/family/FamilyScreenTest.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPopWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::FamilyDataManager;
using qz::ui::displays::family::FamilyEventsInfoRender;
using qz::ui::displays::family::chuangguan::FamilyFenPeiPop;
using qz::ui::displays::family::chuangguan::FamilySelectMemberPopWindow;
using qz::ui::displays::family::chuangguan::FamilySelectMemberRender;
using qz::ui::displays::family::chuangguan::FamilyZhanKuangPopWindow;
using qz::ui::displays::family::chuangguan::FamilyZhanLiPinJILuPopWindow;
using qz::ui::displays::family::chuangguan::FamilyZhanLiPinPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests play the server themselves: they open the page or add a pop-up, deliver replies by
// key, and read the requests out of traces from a remembered position. The spoils row, the picker
// and the amount pop-up pass numbers through the shared FamilyDataManager. The row writes
// baoxiangNum, which bounds the amount; confirming the amount writes fenpeiNum, which the picker
// sends. Because of that shared state, SetUp gives these fields known values, and tests that skip
// the row must set baoxiangNum first.
constexpr const char* kMembers = R"({"myrank": 1, "members": [
    {"server_id": 1, "player_id": 10002, "name": "小樱", "rank": 2, "level": 33, "total_contrib": 3100, "last_login": 600},
    {"server_id": 1, "player_id": 10001, "name": "林风", "rank": 1, "level": 35, "total_contrib": 5200, "last_login": 600},
    {"server_id": 2, "player_id": 20005, "name": "鹿丸", "rank": 4, "level": 35, "total_contrib": 800, "last_login": 600},
    {"server_id": 3, "player_id": 10001, "name": "宇智波佐助", "rank": 4, "level": 36, "total_contrib": 1500, "last_login": 86400}]})";

class FamilyZhanLiPinPageTest : public family_test::FamilyScreenTest {
protected:
    // Rank 1 is the leader, the rank that sees the distribute button. Both counts start at 0, so a
    // number found later was written by the test or by the screens under test.
    void SetUp() override
    {
        FamilyScreenTest::SetUp();
        family().myRank = 1;
        family().fenpeiNum = 0;
        family().baoxiangNum = 0;
    }
    // Some tests end with pop-ups still open, the log test among them. They are removed and the
    // table caches cleared before the base takes down its own part.
    void TearDown() override
    {
        for (const auto& shown : kit::core::PopUpManager::popUps()) kit::core::PopUpManager::removePopUp(shown, true);
        qz::common::dat::DatTool::clearCaches();
        FamilyScreenTest::TearDown();
    }
    // Returns the live manager that the screens use, so an assignment through it is seen by them
    // at once.
    static FamilyDataManager& family() { return *qz::ui::data::manager<FamilyDataManager>(); }
    // ASSERT cannot be used in a function that returns a value, so a missing page is only recorded
    // here and null is returned; callers assert on the result before using it.
    std::shared_ptr<FamilyZhanLiPinPage> open()
    {
        go("0516");
        auto page = shownPage<FamilyZhanLiPinPage>();
        EXPECT_TRUE(page);
        return page;
    }
    void send(const char* key, const std::string& json) { deliver(key, base::Json::parse(json)); }
    // A page without a cell list counts as 0 rows, the same as an empty list. Tests that care
    // about the difference look at cells() directly.
    static std::size_t rows(const FamilyZhanLiPinPage& page) { return page.cells() ? page.cells()->size() : 0; }
    // The frames are run first, so a pop-up that was just queued or added has been built by the
    // time it is looked up.
    template <class Window>
    std::shared_ptr<Window> shown()
    {
        run();
        return popUp<Window>();
    }
    // Reads the names from the data provider and not from the drawn rows, so the order covers the
    // full list even where a row has no renderer. Without a provider the result is empty.
    static std::vector<std::string> names(FamilySelectMemberPopWindow& window)
    {
        std::vector<std::string> out;
        const auto provider = window.list()->dataProvider();
        for (std::int32_t i = 0; provider && i < provider->length(); ++i)
            out.push_back(provider->getItemAt(i).get("name").toString());
        return out;
    }
    // The chest count has to be stored before the pop-up is made, since it takes its limit from
    // there. The argument 99 is larger than any count used here, so a limit wrongly taken from it
    // would show: three steps of ten would reach 30 instead of stopping at 25.
    std::shared_ptr<FamilyFenPeiPop> amountPop(int chests)
    {
        family().baoxiangNum = chests;
        qz::ui::common::QZPopUpManager::addPopUp(base::make<FamilyFenPeiPop>(99), true);
        return shown<FamilyFenPeiPop>();
    }
    // Taps the button n times and notes the shown number after each tap, so a limit shows as a
    // repeated or shortened step. The field must hold a number, as stoi throws otherwise.
    std::vector<int> steps(FamilyFenPeiPop& pop, const std::shared_ptr<qz::ui::components::QZButton>& button, int n)
    {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            tap(*button);
            out.push_back(std::stoi(pop.numTxt()->text()));
        }
        return out;
    }
};

TEST_F(FamilyZhanLiPinPageTest, TheChestRowAndWhatReplacesIt)
{
    // The position is taken before the page opens, so the request it sends while being built is
    // part of the checked range.
    const std::size_t from = traces.size();
    const auto page = open();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("34/41 {}"));
    EXPECT_FALSE(page->cells()) << "no rows before a list";
    page->imgListFlatten(); // the pool's callback before any row

    // A count of 0 is tried before any row exists; the later -1 is tried with a row in place,
    // where the row has to survive.
    send("familyZhanLiPinOpen", R"({"warPrizeCount": 0})");
    EXPECT_FALSE(page->cells()) << "0 on a fresh page leaves no rows";
    send("familyZhanLiPinOpen", R"({"warPrizeCount": 12})");
    ASSERT_EQ(rows(*page), 1u);
    const auto& cell = *page->cells()->front();
    EXPECT_EQ(cell.titleName(), "celltitle_1");
    EXPECT_EQ(cell.itemid(), 23010001);
    EXPECT_EQ(cell.itemName()->text(), "VIP1礼包");
    EXPECT_FALSE(cell.itemDesc()->text().empty());
    EXPECT_EQ(cell.itemCount()->text(), "数量：12");
    EXPECT_TRUE(cell.fenpeiBtn()->visible()) << "the leader distributes";

    send("familyZhanLiPinOpen", R"({"warPrizeCount": 5})");
    ASSERT_EQ(rows(*page), 1u) << "the second list replaces the first";
    EXPECT_EQ(page->cells()->front()->itemCount()->text(), "数量：5");
    send("familyZhanLiPinOpen", R"({"warPrizeCount": -1})");
    ASSERT_EQ(rows(*page), 1u);
    EXPECT_EQ(page->cells()->front()->itemCount()->text(), "数量：5") << "the old row stays";
    // The range still starts before the page was opened, so this also shows that none of the four
    // replies made the page ask again.
    EXPECT_THAT(bodies(from), ElementsAre("34/41 {}")) << "asked once";

    tap(*page->backBtn());
    run();
    EXPECT_FALSE(shownPage<FamilyZhanLiPinPage>()) << "back to 0506";
}

TEST_F(FamilyZhanLiPinPageTest, ADeputySeesNoDistributeButtonAndAnItemWithoutRecordShowsNoTexts)
{
    family().myRank = FamilyDataManager::MEMBER_POST_FUZUZHANG;
    const auto page = open();
    ASSERT_TRUE(page);
    send("familyZhanLiPinOpen", R"({"warPrizeCount": 3})");
    ASSERT_EQ(rows(*page), 1u);
    EXPECT_FALSE(page->cells()->front()->fenpeiBtn()->visible());

    // Calls the row builder directly with an item id that has no record, which a reply could not
    // choose. The new row takes the place of the old one, and the icon and the count of 4 still
    // appear while name and description stay empty.
    page->addMemberCell({{"1", 23999999, 4}});
    ASSERT_EQ(rows(*page), 1u);
    const auto& bare = *page->cells()->front();
    EXPECT_TRUE(bare.itemIcon());
    EXPECT_EQ(bare.itemName()->text(), "");
    EXPECT_EQ(bare.itemDesc()->text(), "");
    EXPECT_EQ(bare.itemCount()->text(), "数量：4");

    const std::size_t from = traces.size();
    // The page's fenPeiBtn opens the log, while the row's fenpeiBtn distributes; the names differ
    // only in one capital letter.
    tap(*page->fenPeiBtn());
    EXPECT_THAT(bodies(from), ElementsAre("34/42 {}")) << "the log is every member's";
}

TEST_F(FamilyZhanLiPinPageTest, DistributingOpensThePickerOnTheStoredListOrAsksForOne)
{
    const auto page = open();
    ASSERT_TRUE(page);
    send("familyZhanLiPinOpen", R"({"warPrizeCount": 12})");
    ASSERT_EQ(rows(*page), 1u);
    std::size_t from = traces.size();
    tap(*page->cells()->front()->fenpeiBtn());
    // The press stores the row's 12 chests at once, before a picker exists, so the amount pop-up
    // finds its limit however long the member list takes.
    EXPECT_EQ(family().baoxiangNum, 12);
    EXPECT_THAT(bodies(from), ElementsAre("34/4 {}")) << "no stored list";
    EXPECT_FALSE(shown<FamilySelectMemberPopWindow>());
    // This reply both opens the waiting picker and leaves the list stored, which the second press
    // below relies on.
    send("familyMember", kMembers);
    EXPECT_EQ(popUps<FamilySelectMemberPopWindow>().size(), 1u) << "the reply opens it";
    // The first picker is taken away so that the single one counted after the second press is a
    // new one.
    for (const auto& window : kit::core::PopUpManager::popUps()) kit::core::PopUpManager::removePopUp(window, true);

    from = traces.size();
    tap(*page->cells()->front()->fenpeiBtn());
    EXPECT_THAT(bodies(from), IsEmpty()) << "the stored list is used";
    EXPECT_EQ(popUps<FamilySelectMemberPopWindow>().size(), 1u) << "opened at once";
}

TEST_F(FamilyZhanLiPinPageTest, ThePickerOrdersPicksAndSends)
{
    family().baoxiangNum = 12; // the chests the row handed over
    qz::ui::common::QZPopUpManager::addPopUp(base::make<FamilySelectMemberPopWindow>(base::Json::parse(kMembers)),
                                             true);
    const auto window = shown<FamilySelectMemberPopWindow>();
    ASSERT_TRUE(window);
    // Traced with kMembers: 86400 puts 宇智波佐助 first. The other three share 600, so level decides
    // and 小樱 with 33 goes last. 林风 and 鹿丸 both have 35, and post 1 comes before post 4.
    EXPECT_THAT(names(*window), ElementsAre("宇智波佐助", "林风", "鹿丸", "小樱"))
        << "last login down, then level down, then post up";

    std::size_t from = traces.size();
    const auto list = window->list();
    // The rows are tapped through their renderers, so both have to exist before the taps.
    ASSERT_TRUE(list->getRenderByIndex(1) && list->getRenderByIndex(2));
    tap(*list->getRenderByIndex(1));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(popUps<FamilyFenPeiPop>().size(), 1u) << "a pick opens the amount";
    auto amount = popUp<FamilyFenPeiPop>();
    // Three single steps take the amount from 0 to 3, and the confirm button then stores that 3 in
    // fenpeiNum.
    steps(*amount, amount->addBtn(), 3);
    tap(*amount->buyBtn());
    run();
    EXPECT_EQ(family().fenpeiNum, 3);
    // Index 2 in the sorted order is 鹿丸, server 2 and player 20005, which are the numbers the
    // request has to carry in the end.
    tap(*list->getRenderByIndex(2));
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(popUps<FamilyFenPeiPop>().size(), 1u) << "another pick opens it again";
    // Closing leaves fenpeiNum at the 3 confirmed for the earlier pick, so the request below pairs
    // the second member with the first amount.
    popUp<FamilyFenPeiPop>()->closeWindow(); // closed without confirming
    run();

    // OK: the amount confirmed last in the run, whatever the pop-up closed after it.
    const auto ok = window->okBtn();
    const base::Point centre = ok->localToGlobal(base::Point(ok->width() / 2, ok->height() / 2));
    step("began", centre.x, centre.y);
    step("ended", centre.x, centre.y);
    run();
    // The range began before the first pick, so one entry also shows that picking and confirming
    // an amount send nothing by themselves.
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/35 {"serverId":2,"playerId":20005,"num":3})"));
    EXPECT_FALSE(popUp<FamilySelectMemberPopWindow>()) << "and closes";
}

TEST_F(FamilyZhanLiPinPageTest, ThePickerWithoutAPickClosesAndSendsNothing)
{
    qz::ui::common::QZPopUpManager::addPopUp(base::make<FamilySelectMemberPopWindow>(base::Json::parse(kMembers)),
                                             true);
    const auto window = shown<FamilySelectMemberPopWindow>();
    ASSERT_TRUE(window);
    // The list hands out its general renderer type; the cast is needed to reach the row's
    // background and check box.
    const auto first = std::dynamic_pointer_cast<FamilySelectMemberRender>(window->list()->getRenderByIndex(0));
    ASSERT_TRUE(first);
    tap(*first->bg());
    EXPECT_EQ(window->list()->selectedIndex(), 0) << "a tap picks";
    EXPECT_TRUE(first->check()->selected());
    ASSERT_TRUE(popUp<FamilyFenPeiPop>());
    // The amount pop-up from the first tap has to be gone before the second, or the check that
    // unpicking opens none would find the old one.
    popUp<FamilyFenPeiPop>()->closeWindow();
    run();
    tap(*first->bg());
    EXPECT_EQ(window->list()->selectedIndex(), -1) << "a tap on the picked row unpicks";
    EXPECT_FALSE(first->check()->selected());
    EXPECT_FALSE(popUp<FamilyFenPeiPop>());

    const std::size_t from = traces.size();
    tap(*window->okBtn());
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_FALSE(popUp<FamilySelectMemberPopWindow>());
}

// With 25 chests the steps of ten go 10, 20 and then 25 instead of 30; downwards they go 15, 5 and
// then 0 instead of -5. The two minus buttons have different floors: minus ten may reach 0, but
// minus one stops at 1 and leaves an amount already at 0 where it is.
TEST_F(FamilyZhanLiPinPageTest, TheAmountStepsWithinTheSpoilsRowsChests)
{
    const auto pop = amountPop(25);
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->itemCount(), 25) << "the constructor's argument is not the bound";
    EXPECT_EQ(pop->desc()->text(), "您分配\"闯关宝箱\"的数量");
    EXPECT_EQ(pop->numTxt()->text(), "0");
    EXPECT_THAT(steps(*pop, pop->addMaxBtn(), 3), ElementsAre(10, 20, 25));
    EXPECT_THAT(steps(*pop, pop->addBtn(), 1), ElementsAre(25));
    EXPECT_THAT(steps(*pop, pop->cutMaxBtn(), 3), ElementsAre(15, 5, 0));
    EXPECT_THAT(steps(*pop, pop->cutBtn(), 1), ElementsAre(0));
    EXPECT_THAT(steps(*pop, pop->addBtn(), 1), ElementsAre(1));
    EXPECT_THAT(steps(*pop, pop->cutBtn(), 1), ElementsAre(1)) << "minus one never below 1";
    pop->closeWindow();
    run();

    // With no chests the limit is 0, so neither plus button moves the number and only the refused
    // confirmation can follow.
    const auto none = amountPop(0);
    ASSERT_TRUE(none);
    EXPECT_THAT(steps(*none, none->addBtn(), 1), ElementsAre(0));
    EXPECT_THAT(steps(*none, none->addMaxBtn(), 1), ElementsAre(0));
    // The 4 is a marker: confirming 0 shows the notice, and the marker proves that the stored
    // amount was not overwritten.
    family().fenpeiNum = 4;
    tap(*none->buyBtn());
    run();
    EXPECT_TRUE(noticeShown(FamilyFenPeiPop::TOO_FEW));
    EXPECT_EQ(family().fenpeiNum, 4) << "kept";
    EXPECT_FALSE(popUp<FamilyFenPeiPop>()) << "closed all the same";
}

TEST_F(FamilyZhanLiPinPageTest, ConfirmingStoresTheAmountAndAReopenedPopUpStartsAtZero)
{
    const auto pop = amountPop(25);
    ASSERT_TRUE(pop);
    steps(*pop, pop->addBtn(), 7);
    const std::size_t from = traces.size();
    tap(*pop->buyBtn());
    run();
    // Seven single steps give 7. The pop-up only stores it; sending is the picker's part.
    EXPECT_EQ(family().fenpeiNum, 7);
    EXPECT_FALSE(popUp<FamilyFenPeiPop>());
    EXPECT_THAT(bodies(from), IsEmpty()) << "the amount pop-up sends nothing";

    // The new pop-up starts at 0 although 7 is stored, so the stored amount is not read back.
    // Stepping to 2 and leaving by the exit button must keep the 7.
    const auto again = amountPop(25);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->numTxt()->text(), "0");
    steps(*again, again->addBtn(), 2);
    tap(*again->exitBtn());
    run();
    EXPECT_EQ(family().fenpeiNum, 7) << "closing stores nothing";
}

TEST_F(FamilyZhanLiPinPageTest, TheLogListsTheEventsAndItsCloseKeepsTheFrameAtlas)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // The reply alone opens the log; no button is pressed first. The three events cover two
    // wordings and three ages.
    send("familyZhanLiPinFenPeiJiLu", R"({"events": [
        {"memberName": "小樱", "type": 8, "value": 3, "seconds": 90},
        {"memberName": "鹿丸", "type": 4, "value": 2, "seconds": 30},
        {"memberName": "林风", "type": 5, "value": 0, "seconds": 7200}]})");
    const auto log = shown<FamilyZhanLiPinJILuPopWindow>();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->titleField()->text(), "分配记录");
    const auto provider = log->list()->dataProvider();
    ASSERT_TRUE(provider);
    ASSERT_EQ(provider->length(), 3);
    // The provider holds one string per row, with && between the event and its age. 90 seconds is
    // shown as one whole minute, and 30 seconds as just now.
    EXPECT_EQ(provider->getItemAt(0).get("text").toString(), "族长给 小樱 分配了3个闯关宝箱&&1分钟前");
    EXPECT_EQ(provider->getItemAt(1).get("text").toString(), "鹿丸 使用了2个闯关令&&刚刚");
    EXPECT_EQ(provider->getItemAt(2).get("zhanji").toInt(), 1) << "black rows";
    const auto row = std::dynamic_pointer_cast<FamilyEventsInfoRender>(log->list()->getRenderByIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->infoTf()->color(), 0x000000u);

    tap(*log->btnOk());
    run();
    EXPECT_FALSE(popUp<FamilyZhanLiPinJILuPopWindow>());
    // Opened only after the log is closed: if that close had released pictures the pop-ups share,
    // this frame would be missing its title strip or button. The null record is enough, since only
    // the frame is checked.
    qz::ui::common::QZPopUpManager::addPopUp(base::make<FamilyZhanKuangPopWindow>(0, nullptr), true);
    const auto next = shown<FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->titleStrip()) << "the next pop-up draws its frame";
    EXPECT_TRUE(next->btnOk());

    // A reply without an events field still opens a log, with a provider of length 0 and not a
    // missing one. Exactly one log is found, so the one closed above is really gone.
    send("familyZhanLiPinFenPeiJiLu", "{}");
    const auto empty = popUps<FamilyZhanLiPinJILuPopWindow>();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty.front()->list()->dataProvider()->length(), 0);
}

} // namespace
