// The recruit event's score ranking over the events manager: the window made by the manager's
// reply, its rows (places after sorting the keys, the plates, pictures and colours of the places),
// the player's own line, the title bar, and its three ways to close; a row given its record again.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/dattool/DatTableWriter.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/recruit/RecruitRankListRender.h"
#include "qz/ui/displays/qiyu/recruit/RecruitRankPopWindow.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::net::data::huodong::ConsumeRankList;
using qz::ui::displays::qiyu::recruit::RecruitRankListRender;
using qz::ui::displays::qiyu::recruit::RecruitRankPopWindow;
using ::testing::ElementsAre;

// A ranking whose players are keyed by `keys`, each with 30 times its key as the amount.
std::shared_ptr<ConsumeRankList> ranking(std::initializer_list<int> keys, int myconsume = 4800)
{
    // Players go in under the order of `keys`, so {9, 1, 5} gives an unsorted record. As scores
    // are shown divided by 30, the player with key 5 has 150 and shows 5; an empty list gives no
    // players.
    base::Value players = base::Value::object();
    for (const int key : keys)
        players.set(std::to_string(key),
                    base::Value::object({{"name", "玩家" + std::to_string(key)}, {"vip", 1}, {"consume", key * 30}}));
    auto record = base::make<ConsumeRankList>();
    EXPECT_TRUE(record->fromObject(base::Value::object(
        {{"players", players}, {"myrank", 7}, {"myconsume", myconsume}, {"fetched", 0}, {"desc", "招募积分榜"}})));
    return record;
}

// Touches here go through a processor of the fixture's own, one phase at a time, which lets a test
// look at the window between the beginning and the end of a tap.
class RecruitRankTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui3_recruit_extra_window");
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<RecruitRankPopWindow>();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        touches = base::make<engine::core::TouchProcessor>(stage);
        qz::ui::data::QiYuDataManager::pageHeight = 700; // the hub's, which opens the window
    }
    void TearDown() override
    {
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        // The processor works on the base fixture's stage, so it is disposed before that fixture
        // is torn down.
        touches->dispose();
        ManagerTest::TearDown();
    }

    // Gives the first ranking window found open, or null. The loops below close their window at
    // the end of each turn, so that the next call cannot find the old one.
    std::shared_ptr<RecruitRankPopWindow> shown(const std::shared_ptr<ConsumeRankList>& record)
    {
        data()->qiyuData->onRecruitRankListRes(record);
        settle();
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<RecruitRankPopWindow>(popUp)) return window;
        return nullptr;
    }
    static bool isOpen(const std::shared_ptr<RecruitRankPopWindow>& window)
    {
        const auto& open = kit::core::PopUpManager::popUps();
        return std::find(open.begin(), open.end(), window) != open.end();
    }
    // A row on the stage built from row `i` of the window's list.
    std::shared_ptr<RecruitRankListRender> row(const RecruitRankPopWindow& window, std::size_t i)
    {
        // The fixture keeps no hold on this row, so the tests that use it dispose it themselves.
        auto made = base::make<RecruitRankListRender>();
        made->setData(window.list()->dataProvider()->data().get(i));
        stage->addChild(made);
        return made;
    }
    // Sends a single phase to the middle of `target`; a full tap takes two calls, "began" and then
    // "ended", each handled in its own step.
    void touch(const engine::display::DisplayObject& target, const char* phase)
    {
        // A frame first, so that the bounds read next are those of the finished layout.
        frame();
        const auto b = target.getBounds(stage.get());
        touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
        touches->advanceTime(1.0 / 60);
        frame();
    }

    std::shared_ptr<engine::core::TouchProcessor> touches;
};

TEST_F(RecruitRankTest, TwelvePlayersGiveTwelveRowsWithThePlacesLooks)
{
    const auto window = shown(ranking({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_TRUE(window && window->list());
    ASSERT_EQ(window->list()->dataProvider()->length(), 12u);
    const auto atlas = window->getAtlas(RecruitRankPopWindow::ATLAS);
    struct Place {
        std::size_t row;
        const char* plate;
        const char* number; // "" for none
        std::uint32_t colour;
    };
    // Places 1 to 3 have a plate each and no number picture; from place 4 on the plate is shared
    // and the number tells them apart. Row 11 covers a number of two digits.
    for (const Place& p :
         {Place{0, "content_1", "", 0x5C3822}, Place{1, "content_2", "", 0xFFFF66}, Place{2, "content_3", "", 0xFFFF66},
          Place{3, "content_4", "ranknum_4", 0xFFFFFE}, Place{11, "content_4", "ranknum_12", 0xFFFFFE}}) {
        SCOPED_TRACE(p.row);
        const auto r = row(*window, p.row);
        ASSERT_TRUE(r->bg() && r->name() && r->score());
        EXPECT_EQ(regionOf(r->bg().get(), atlas), p.plate);
        // Child 0 is drawn first, so the plate lies under the texts and the number.
        EXPECT_EQ(r->getChildIndex(r->bg().get()), 0);
        // Tests the first character: an empty string means the place must have no number picture.
        if (*p.number) {
            ASSERT_TRUE(r->numImg());
            EXPECT_EQ(regionOf(r->numImg().get(), atlas), p.number);
        } else {
            EXPECT_FALSE(r->numImg());
        }
        EXPECT_EQ(r->name()->color(), p.colour);
        EXPECT_EQ(r->score()->color(), p.colour);
        // Row 11 must be player 12. With the keys sorted as text, 10 would come right after 1 and
        // row 1 would show player 10.
        EXPECT_EQ(r->name()->text(), "玩家" + std::to_string(p.row + 1));
        EXPECT_EQ(r->score()->text(), std::to_string(p.row + 1)); // the amount over 30
        r->dispose();
    }
    window->closeWindow();
}

TEST_F(RecruitRankTest, ThePlaceIsThePositionAfterSortingTheKeysNumerically)
{
    const auto window = shown(ranking({9, 1, 5}));
    ASSERT_TRUE(window && window->list());
    std::vector<std::string> shownRows;
    // The place is read from the list's records, so it is settled before any row is built: key 9
    // comes third and gets rank 3.
    for (const auto& r : window->list()->dataProvider()->data().elements())
        shownRows.push_back(r.get("rank").toString() + " " + r.get("name").toString());
    EXPECT_THAT(shownRows, ElementsAre("1 玩家1", "2 玩家5", "3 玩家9"));
    window->closeWindow();
}

TEST_F(RecruitRankTest, TheOwnLineShowsThePlaceAndTheAmountOver30AndTheTitleBarTheDescription)
{
    // 4800 / 30 is 160 and shows without decimals; 4810 / 30 does not come out even and is shown
    // with all its digits, neither rounded nor cut.
    for (const auto& [amount, text] : {std::pair{4800, "160"}, std::pair{4810, "160.33333333333334"}}) {
        SCOPED_TRACE(amount);
        const auto window = shown(ranking({}, amount));
        ASSERT_TRUE(window && window->myRankField() && window->myScoreField());
        // With no players the list is empty, yet the own line is still filled, from the record's
        // myrank and myconsume.
        EXPECT_EQ(window->list()->dataProvider()->length(), 0u);
        EXPECT_EQ(window->myRankField()->text(), "7");
        EXPECT_EQ(window->myScoreField()->text(), text);
        EXPECT_EQ(window->titleField()->text(), "招募积分榜");
        window->closeWindow();
    }
}

TEST_F(RecruitRankTest, OkTheCloseButtonAndTheBackKeyCloseIt)
{
    auto& queue = qz::ui::common::ReturnPanelHandler::inst();
    auto window = shown(ranking({1}));
    ASSERT_TRUE(window && window->okBtn());
    // The press alone must leave the window open; it closes when the touch ends on the button.
    touch(*window->okBtn(), "began");
    EXPECT_TRUE(isOpen(window)) << "a touch that only begins";
    touch(*window->okBtn(), "ended");
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(queue.size(), 0u) << "left the back-key queue";

    window = shown(ranking({1}));
    ASSERT_TRUE(window && window->closeBtn());
    touch(*window->closeBtn(), "began");
    touch(*window->closeBtn(), "ended");
    EXPECT_FALSE(isOpen(window));

    window = shown(ranking({1}));
    ASSERT_TRUE(window);
    EXPECT_EQ(queue.size(), 1u);
    // Plays the back key, which has to close the window as well as empty the queue.
    queue.removeOne();
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(RecruitRankTest, TheOwnLineAndOkStayInTheWindowWhateverHeightTheHubLeft)
{
    // A height shorter than the usual 700, a far taller one, and NaN, the value TearDown leaves
    // for no height set.
    for (const double left : {500.0, 5000.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(left);
        qz::ui::data::QiYuDataManager::pageHeight = left;
        const auto window = shown(ranking({1}));
        ASSERT_TRUE(window && window->okBtn());
        // The button's lower edge may touch the window's lower edge but not pass it.
        EXPECT_LE(window->okBtn()->y() + window->okBtn()->height(), window->height());
        if (left == 500.0) {
            // The list's lower edge is at 500 + 20 = 520.
            EXPECT_DOUBLE_EQ(window->list()->y() + window->list()->height(), 520) << "the hub's height, 20 more";
        }
        window->closeWindow();
    }
}

TEST_F(RecruitRankTest, ARowGivenItsRecordAgainKeepsItsPartsAndAnotherRebuildsIt)
{
    const auto window = shown(ranking({1, 2, 3, 4}));
    ASSERT_TRUE(window);
    const auto rows = window->list()->dataProvider()->data();
    const auto r = row(*window, 3);
    // Holding the old plate keeps it alive, so a new one cannot get its address and pass for the
    // same object.
    const auto plate = r->bg();
    r->setData(rows.get(3));
    EXPECT_EQ(r->bg(), plate);
    // From place 4, which has a number picture, to place 1, which has none: the rebuild must also
    // drop the old number.
    r->setData(rows.get(0));
    EXPECT_NE(r->bg(), plate);
    EXPECT_FALSE(r->numImg());
    r->dispose();
    window->closeWindow();
}

} // namespace
} // namespace ui_test
