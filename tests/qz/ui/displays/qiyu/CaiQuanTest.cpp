// Finger-guessing over the real data managers: the cell's first requests, its rows by VIP level and
// their captions, the throw button's checks, the item taps, the countdown on the manual clock, a
// dropped and rebuilt display; the throw pop-up's hands, guard and request; the result window's
// item, amount and coin; the missing-stake tips and the back key; the effect of an accepted throw
// and the mends around it (its end never reaches a disposed cell, an outcome outside 0 to 2).
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ManagerFixture.h"

#include "qz/ui/components/GameCellsFixture.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

namespace huodong = qz::net::data::huodong;
using qz::ui::data::CaiQuanDataManager;
using qz::ui::displays::qiyu::caiquan::CaiQuanCell;
using qz::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow;
using qz::ui::displays::qiyu::caiquan::CaiQuanItem;
using qz::ui::displays::qiyu::caiquan::CaiQuanPopWindow;
using qz::ui::displays::qiyu::caiquan::CaiQuanResultWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These ids tie the pairs, the bag and the tables written in SetUp together; a changed id must
// change in all of them, or the captions lose their names.
constexpr std::int32_t KUNAI = 22000105;
// The fragment has no name entry of its own in the tables: its caption 苦无碎片 is made with the
// kunai's name.
constexpr std::int32_t KUNAI_PIECE = 13000105;
constexpr std::int32_t PILL = 24000101;   // "FuZhu"
constexpr std::int32_t SCROLL = 25070001; // "TeShu"
constexpr std::int32_t SKILL = 21000001;

// "from" is the stake and "to" the prize: the result window names "to" after a gain and "from"
// after a loss.
std::shared_ptr<huodong::CaiQuanPairData> pair(std::int32_t from, std::int32_t fromCount, std::int32_t to,
                                               std::int32_t toCount)
{
    auto made = base::make<huodong::CaiQuanPairData>();
    made->fromId = from;
    made->fromCount = fromCount;
    made->toId = to;
    made->toCount = toCount;
    return made;
}

// Gold 100 for three pills, a kunai for 100 silver, two scrolls for five kunai fragments.
std::shared_ptr<huodong::CaiQuanQueryResult> offer(std::int32_t refresh = 21600, std::int32_t third = SCROLL)
{
    // Ids 5 and 1 are money, gold and silver, and are captioned 元宝100 and 银币100 where pieces read
    // like 回血丹x3. The refresh time is in seconds, so the default 21600 reads 06:00:00, and a third
    // of 0 leaves the third row without a pair.
    auto made = base::make<huodong::CaiQuanQueryResult>();
    made->lastRefreshTime = refresh;
    made->pair0 = pair(5, 100, PILL, 3);
    made->pair1 = pair(KUNAI, 1, 1, 100);
    made->pair2 = pair(third, 2, KUNAI_PIECE, 5);
    return made;
}

// For rand, 0 is a loss, 1 a draw that gains the prize once and 2 a win that gains it twice; a
// success of false is a refused throw.
std::shared_ptr<huodong::CaiQuanDoResult> answer(std::int32_t rand, bool success = true)
{
    auto made = base::make<huodong::CaiQuanDoResult>();
    made->rand = rand;
    made->success = success;
    return made;
}

// Returns a list of its own holding shared pointers, so a test may close a window and still read
// it. A subclass of T is found too.
template <class T>
std::vector<std::shared_ptr<T>> open()
{
    std::vector<std::shared_ptr<T>> out;
    for (const auto& popUp : kit::core::PopUpManager::popUps())
        if (auto window = std::dynamic_pointer_cast<T>(popUp)) out.push_back(window);
    return out;
}

// Most checks read log(), which begins at the last mark(); a test marks just before the action
// whose requests or notices it wants to see. Time moves through later(), and the effects are
// driven by hand through the fakes.
class CaiQuanTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // On a null button the ASSERT leaves only press(), so the test goes on without the tap.
        ASSERT_NE(button, nullptr);
        qz::ui::common::Loading::hideLoading();
        tapOn(*button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Atlases, screens and tables are all put in place before start().
        for (const char* atlas : {CaiQuanCell::ATLAS, CaiQuanPopWindow::ATLAS, "ui_icon", "ui_equip_icon"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<CaiQuanCell>();
        directory.addScreen<CaiQuanPopWindow>();
        directory.addScreen<CaiQuanResultWindow>();
        directory.addScreen<CaiQuanFailedTipWindow>();
        table("Role", R"({"sections": {"Role": {}}})");
        table("ZhuangBei", R"({"entries": {"22000105": {"name": "苦无", "aptitude": 3}}})");
        table("FuZhu", R"({"entries": {"24000101": {"info": {"name": "回血丹"}}}})");
        table("TeShu", R"({"entries": {"25070001": {"info": {"name": "修炼卷轴"}}}})");
        table("Skill", R"({"entries": {"21000001": {"name": "奥义"}}})");
        // The 15 is the number of fragments the kunai needs, which the tapped fragment's notice
        // quotes.
        table("Etc", R"({"sections": {"ZhuangBei_fragment": {"13000105": 15}}})");
        start();
        // The shared cell atlas, in place before any page: the items' frames take their taps.
        cellAtlases = onStage("cells", {"ui_icon", "ui_equip_icon"});
        settle();
        useCellAtlases(*cellAtlases);
        data()->player = base::make<player::PlayerData>();
        data()->player->vip = 4;
        data()->player->yuanbao = 100;
        data()->player->yinbi = 0;
        clock->advance(10000);
        // From here on an effect neither loads nor ends by itself; a test calls loaded() and end()
        // on the entry in effects.
        FakeEffectsInstall();
    }
    void TearDown() override
    {
        // The cell goes before the pop-ups and the effect factory, so it is disposed while what it
        // works with is still there.
        if (cell) cell->removeFromParent(true);
        cell.reset();
        // Each removal shortens the manager's list, so the last pop-up is looked up afresh on
        // every pass.
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        // The factory is set on the class, not on an object, so it would outlive the test while
        // the fake one writes to this fixture's effectLog and effects.
        qz::ui::data::EffectSlot::setFactory(nullptr);
        ManagerTest::TearDown();
    }
    void FakeEffectsInstall() { data_test::FakeEffects::install(effectLog, effects); }

    static CaiQuanDataManager& guessing() { return dynamic_cast<CaiQuanDataManager&>(*data()->caiQuanData); }

    // The cell on the stage, built; the pairs held by the manager drawn.
    CaiQuanCell& shown(std::shared_ptr<huodong::CaiQuanQueryResult> pairs = offer())
    {
        // Without pairs the manager stays as it is, which is how a test gets a cell that must ask
        // for them.
        if (pairs) guessing().onUpdateQueryResult(pairs);
        cell = base::make<CaiQuanCell>();
        stage->addChild(cell);
        settle();
        cell->createUIWidthData();
        // The mark hides what the cell sent while being made, so log() starts with what the test
        // does next.
        mark();
        return *cell;
    }
    void later(double ms)
    {
        // Moving the clock fires nothing by itself; the pass of the loop after it runs the timers
        // that have come due.
        clock->advance(ms);
        loop->runOnce(0);
    }
    void built()
    {
        // Several rounds let layout that is put off to a following frame finish before a test
        // presses or reads the window.
        for (int i = 0; i < 5; ++i) {
            settle();
            frame();
        }
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        // The prefix with its space is 17 characters long, so substr(17) leaves the notice's text
        // alone. Notices before the last mark() are not returned.
        for (const auto& line : log())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }
    void stakeScrolls(std::int32_t count)
    {
        // Replaces the whole bag. With a count of 0 an empty bag is stored, which is not the same
        // as no bag: the cell asks for a bag only when none is stored.
        auto bag = base::make<player::ItemBagData>();
        auto scrolls = base::make<player::ItemData>();
        scrolls->itemid = SCROLL;
        scrolls->quantity = count;
        scrolls->uid = "u-scroll";
        if (count > 0) bag->items.array.push_back(scrolls);
        data()->saveClintData("BagData", bag);
    }
    std::shared_ptr<CaiQuanPopWindow> throwPopUp(std::int32_t row)
    {
        // The pop-up is opened without the cell's throw button, so the check that the stake can be
        // paid is passed over, and the row has to be set here because the request sends it as
        // itemPos.
        guessing().caiQuanItemIndex = row;
        auto window = base::make<CaiQuanPopWindow>();
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        built();
        return window;
    }

    // Shared, so a test can still read or dispose the cell after it has left the stage.
    std::shared_ptr<CaiQuanCell> cell;
    // Held by the fixture so that the atlases given to useCellAtlases() last as long as the test.
    std::shared_ptr<Probe> cellAtlases;
    // What the fakes were told, in order, such as "start 0" and "clear".
    std::vector<std::string> effectLog;
    // One entry for each effect made, in order, so effects[1] belongs to the second accepted
    // throw.
    std::vector<std::shared_ptr<data_test::FakeEffects>> effects;
};

// The cell is made twice, first with nothing held and then with the pairs and one bag in place;
// what is already held drops out of the requests.
TEST_F(CaiQuanTest, AMadeCellAsksForThePairsOnlyWithoutThemAndForEachBagNotStored)
{
    shown(nullptr);
    EXPECT_THAT(log(), IsEmpty());
    cell->removeFromParent(true);
    // Made before the mark: look at what it sent from its start.
    traceFrom = 0;
    EXPECT_THAT(sentWithBodies(), ElementsAre("29/1 {}", "5/1 {}", "7/1 {}", "6/1 {}"));

    // This stores the bag that 7/1 asks for, and the next line supplies the pairs of 29/1, so only
    // 5/1 and 6/1 remain.
    stakeScrolls(1);
    guessing().onUpdateQueryResult(offer());
    const std::size_t before = traces.size();
    cell = base::make<CaiQuanCell>();
    stage->addChild(cell);
    settle();
    // The start of the log is set back to the count taken before the cell was made, since its
    // requests go out while it is built.
    traceFrom = before;
    EXPECT_THAT(sent(), ElementsAre("5/1", "6/1"));
}

TEST_F(CaiQuanTest, RowsByVipLevelAtTheirPlacesWithCaptions)
{
    struct Case {
        std::int32_t vip;
        std::int32_t third;
        std::size_t filled;
    };
    // The third pair needs VIP 4: level 3 leaves two rows filled, level 4 fills three, and at
    // level 4 a third stake of 0 is back to two.
    for (const Case& c : {Case{3, SCROLL, 2}, Case{4, SCROLL, 3}, Case{4, 0, 2}, Case{0, SCROLL, 2}}) {
        SCOPED_TRACE("VIP " + std::to_string(c.vip) + ", third " + std::to_string(c.third));
        data()->player->vip = c.vip;
        shown(offer(21600 + c.vip, c.third));
        const auto& rows = cell->items();
        ASSERT_EQ(rows.size(), 3u) << "three rows always";
        std::size_t filled = 0;
        for (const auto& row : rows) filled += row->data() ? 1 : 0;
        EXPECT_EQ(filled, c.filled);
        // The mark belongs to the row, not to the player: it is there at level 4 as well as below.
        EXPECT_NE(rows[2]->vipMark()->parent(), nullptr) << "vip4 on the third";
        EXPECT_EQ(rows[0]->vipMark()->parent(), nullptr);
        cell->removeFromParent(true);
    }
    data()->player->vip = 4;
    shown(offer(99));
    const auto& rows = cell->items();
    const double h = qz::common::Constants::RationScreenHeight;
    // The rows divide 620 units by three from a top of 82: 82, about 288.67 and about 495.33, each
    // scaled by the screen's height ratio.
    EXPECT_DOUBLE_EQ(rows[0]->y(), 82 * h);
    EXPECT_DOUBLE_EQ(rows[1]->y(), (82 + 620.0 / 3) * h);
    EXPECT_DOUBLE_EQ(rows[2]->y(), (82 + 1240.0 / 3) * h);
    EXPECT_EQ(rows[0]->icon1()->caption()->text(), "元宝100");
    EXPECT_EQ(rows[0]->icon2()->caption()->text(), "回血丹x3");
    EXPECT_EQ(rows[1]->icon2()->caption()->text(), "银币100");
    EXPECT_EQ(rows[2]->icon2()->caption()->text(), "苦无碎片x5");
}

TEST_F(CaiQuanTest, TheThrowButtonOpensTheThrowForAPayableStakeElseTheTip)
{
    // Below VIP 4 the third row holds no pair, and its button must then do nothing.
    data()->player->vip = 3;
    shown();
    press(cell->items()[2]->button());
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty()) << "a row without a pair";

    // Set to another row first, so that reading 0 afterwards proves the press wrote the index.
    guessing().caiQuanItemIndex = 2;
    press(cell->items()[0]->button()); // 100 gold held
    ASSERT_EQ(open<CaiQuanPopWindow>().size(), 1u);
    EXPECT_EQ(guessing().caiQuanItemIndex, 0);
    open<CaiQuanPopWindow>()[0]->closeWindow();

    // One short of the stake of 100; with exactly 100 the throw opened above.
    data()->player->yuanbao = 99;
    press(cell->items()[0]->button());
    auto tips = open<CaiQuanFailedTipWindow>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->type(), "yuanbao");
    tips[0]->closeWindow();            // the tip lies over the rows
    press(cell->items()[1]->button()); // no kunai
    tips = open<CaiQuanFailedTipWindow>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->type(), "item");
    EXPECT_TRUE(open<CaiQuanPopWindow>().empty());
}

TEST_F(CaiQuanTest, TappingAnItemShowsItsInformationByKind)
{
    shown();
    // These taps go through the icons on the stage; the panels further down are opened by a direct
    // call.
    const auto tap = [this](const std::shared_ptr<qz::ui::components::QZCell>& icon) { tapOn(*icon); };
    tap(cell->items()[0]->icon1()); // gold
    tap(cell->items()[1]->icon2()); // silver
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty()) << "money shows nothing";
    tap(cell->items()[2]->icon2());
    EXPECT_THAT(notices(), ElementsAre("苦无的碎片，集齐15可合成"));

    struct Case {
        std::int32_t id;
        const char* popUp;
    };
    for (const Case& c : {Case{SKILL, "SkillInfoPanel"}, Case{KUNAI, "EquipInfoPanel"}, Case{PILL, "ItemInfoWindow"},
                          Case{SCROLL, "ItemInfoWindow"}}) {
        SCOPED_TRACE(c.popUp);
        CaiQuanItem::showItemInfoPanel(c.id, 3);
        EXPECT_NE(qz::ui::data::Screens::openPopUp(c.popUp), nullptr);
        // Closed before the next case, because two cases look for ItemInfoWindow and the second
        // would otherwise find the first one's.
        qz::ui::data::Screens::closePopUps(c.popUp);
    }
    mark();
    CaiQuanItem::showItemInfoPanel(10010001, 1); // a hero is no stake
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
}

TEST_F(CaiQuanTest, TheCountdownReadsWhatIsLeftAndKeepsItsStartForTheSameRenewal)
{
    struct Case {
        double seconds;
        std::int32_t elapsed;
        const char* text;
    };
    // Whole seconds left are shown: 3724 s less 1500 ms is 3722.5 s, which reads 01:02:02. Hours
    // are not wrapped at a day, so 360000 s is 100:00:00, and anything below zero reads 00:00:00.
    for (const Case& c :
         {Case{21600, 0, "06:00:00"}, Case{3723, 0, "01:02:03"}, Case{360000, 0, "100:00:00"}, Case{0, 0, "00:00:00"},
          Case{-5, 3000, "00:00:00"}, Case{10, 20000, "00:00:00"}, Case{3724, 1500, "01:02:02"}}) {
        EXPECT_EQ(CaiQuanCell::countdownText(c.seconds, c.elapsed), c.text) << c.seconds << " after " << c.elapsed;
    }

    shown();
    EXPECT_EQ(cell->refreshLabel()->text(), "06:00:00");
    // The label changes only when the interval ticks at 1000 ms. At 999 ms it still holds its
    // first text, although countdownText() for that moment would already give 05:59:59.
    later(999);
    EXPECT_EQ(cell->refreshLabel()->text(), "06:00:00") << "for the first second";
    later(1);
    EXPECT_EQ(cell->refreshLabel()->text(), "05:59:59");
    later(2000);
    // An equal lastRefreshTime must not restart the count: 1000 + 2000 + 1000 ms since the start
    // leave 21596 s, which is 05:59:56.
    cell->setData("caiQuan", base::Value(offer())); // the same renewal: counting on
    later(1000);
    EXPECT_EQ(cell->refreshLabel()->text(), "05:59:56");
    // Another lastRefreshTime starts a new count: 3723 s less the one second that follows is
    // 01:02:02.
    cell->setData("caiQuan", base::Value(offer(3723)));
    later(1000);
    EXPECT_EQ(cell->refreshLabel()->text(), "01:02:02") << "restarted";
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(CaiQuanTest, DroppingAndRebuildingTheDisplayShowsItOnceWithTheCountdownRunning)
{
    shown();
    later(3000);
    const auto interval = cell->refreshHandle();
    // Only the widgets go; the data, the interval and the moment the count began stay, so the
    // countdown can be taken up again later.
    cell->removeDisExceptData();
    const auto dropped = cell->numChildren(); // the base's own layer only
    EXPECT_LE(dropped, 1);
    EXPECT_EQ(cell->refreshHandle(), interval);
    later(1000);
    // Data arriving while the display is dropped is accepted without drawing; createUIWidthData()
    // is what brings the widgets back.
    cell->setData("caiQuan", base::Value(offer(21600)));
    EXPECT_EQ(cell->numChildren(), dropped) << "nothing drawn while dropped";
    cell->createUIWidthData();
    EXPECT_EQ(cell->titleWidgets().size(), 4u);
    EXPECT_EQ(cell->items().size(), 3u);
    // Seven children are added, the 4 title widgets and the 3 rows; a larger number would mean the
    // display was built twice.
    EXPECT_EQ(cell->numChildren(), dropped + 7);
    later(1000);
    // 3000 ms before the drop, 1000 while dropped and 1000 after the rebuild make 5 s off 21600.
    EXPECT_EQ(cell->refreshLabel()->text(), "05:59:55") << "counted from its first start";

    // Dropping the display keeps the interval, disposing the cell ends it; the handle 0 stands for
    // no interval.
    cell->dispose();
    EXPECT_EQ(cell->refreshHandle(), 0u) << "the interval ends with the cell";
}

TEST_F(CaiQuanTest, TheHandsTheGuardAndTheThrowsRequest)
{
    stakeScrolls(2);
    guessing().onUpdateQueryResult(offer());
    auto window = throwPopUp(2);
    mark();
    press(window->rock());
    // The hands are numbered scissors 0, rock 1 and paper 2, and the manager keeps the one chosen.
    EXPECT_EQ(guessing().lastCaiQuan, 1);
    // A staked piece is named by the uid of the bag's item, here the one stored by stakeScrolls().
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(29/2 {"itemPos":2,"uid":"u-scroll"})"));
    EXPECT_TRUE(open<CaiQuanPopWindow>().empty()) << "closed";

    window = throwPopUp(0);
    mark();
    press(window->scissors());
    EXPECT_EQ(guessing().lastCaiQuan, 0);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(29/2 {"itemPos":0,"uid":""})")) << "money stakes no piece";

    // No piece: the notice, nothing sent, the pop-up stays; a second touch within 3 s is ignored.
    stakeScrolls(0);
    window = throwPopUp(2);
    mark();
    press(window->paper());
    // The hand is recorded before the piece is looked for, so it changes even though no request
    // follows.
    EXPECT_EQ(guessing().lastCaiQuan, 2);
    EXPECT_THAT(notices(), ElementsAre("物品不存在"));
    EXPECT_THAT(sent(), IsEmpty());
    ASSERT_EQ(open<CaiQuanPopWindow>().size(), 1u);
    // The guard runs from the accepted touch on paper: at 2999 ms rock is ignored, at 3000 ms it
    // counts. The ignored touch does not start the 3 seconds again, or the press 1 ms later would
    // fail too.
    later(2999);
    press(window->rock());
    EXPECT_EQ(guessing().lastCaiQuan, 2) << "ignored";
    later(1);
    press(window->rock());
    EXPECT_EQ(guessing().lastCaiQuan, 1) << "accepted at 3000 ms";
}

TEST_F(CaiQuanTest, TheResultShowsTheItemAndAmountOfTheCopyTakenAtTheThrow)
{
    struct Case {
        bool isWin;
        std::int32_t rand;
        std::int32_t row;
        const char* line;
        bool coin;
        const char* remark;
    };
    // The amount is the prize times rand: 5 fragments give x5 for 1 and x10 for 2, and 100 silver
    // gives 200. A loss shows the stake of row 0 instead, the 100 gold. Only silver has the coin
    // behind its icon.
    for (const Case& c : {Case{true, 1, 2, "苦无碎片x5", false, CaiQuanResultWindow::WIN_TEXT},
                          Case{true, 2, 2, "苦无碎片x10", false, CaiQuanResultWindow::WIN_TEXT},
                          Case{true, 2, 1, "银币200", true, CaiQuanResultWindow::WIN_TEXT},
                          Case{false, 0, 0, "元宝100", false, CaiQuanResultWindow::LOSE_TEXT}}) {
        SCOPED_TRACE(c.line);
        guessing().onUpdateQueryResult(offer());
        guessing().caiQuanItemIndex = c.row;
        // Copies the chosen pairs, so it has to come after the index is set and before the renewed
        // pairs arrive.
        guessing().cacheCaiQuanData();
        auto renewed = offer(1, 0); // new pairs replaced the rows
        // Every row gets other ids and counts, so a window that read the current pairs instead of
        // the copy would show a wrong line in each case.
        renewed->pair0 = pair(SCROLL, 7, 1, 9);
        renewed->pair1 = pair(PILL, 8, 5, 9);
        renewed->pair2 = pair(PILL, 8, 5, 9);
        guessing().onUpdateQueryResult(renewed);
        guessing().lastResult = c.rand;
        auto window = base::make<CaiQuanResultWindow>(c.isWin, 0);
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        built();
        EXPECT_EQ(window->itemName()->text(), c.line);
        EXPECT_EQ(window->speech()->text(), c.remark);
        EXPECT_EQ(window->coin()->parent() != nullptr, c.coin);
        if (c.coin) {
            // The coin sits one index below the icon, so it is drawn right behind it.
            EXPECT_EQ(window->getChildIndex(window->coin().get()), window->getChildIndex(window->icon().get()) - 1);
        }
        press(window->okButton());
        EXPECT_TRUE(open<CaiQuanResultWindow>().empty());
    }
}

TEST_F(CaiQuanTest, TheTipsLeadToTheirPagesAndTheBackKeyClosesEachWindow)
{
    struct Case {
        const char* type;
        const char* title;
        const char* page;
    };
    // A lack of gold leads to page 06 and a missing piece to page 03; each tip also has its own
    // title.
    for (const Case& c : {Case{"yuanbao", "购买失败", "swapPage 06"}, Case{"item", "道具不足", "swapPage 03"}}) {
        SCOPED_TRACE(c.type);
        auto tip = base::make<CaiQuanFailedTipWindow>(c.type);
        qz::ui::common::QZPopUpManager::addPopUp(tip, true);
        built();
        EXPECT_EQ(tip->titleField()->text(), c.title);
        mark();
        press(tip->action());
        EXPECT_TRUE(open<CaiQuanFailedTipWindow>().empty());
        bool switched = false;
        // The whole log since the mark is searched, so other lines may stand around the page
        // switch.
        for (const auto& line : log()) switched = switched || line.find(c.page) != std::string::npos;
        EXPECT_TRUE(switched) << c.page;
    }

    guessing().onUpdateQueryResult(offer());
    // The result window shows the copied pair, so the copy must exist before that window is made
    // below.
    guessing().cacheCaiQuanData();
    // All three are made beforehand but shown one at a time, so that each is the only pop-up when
    // the back key is tried.
    const std::vector<std::shared_ptr<qz::ui::components::QZPopupWindow>> windows = {
        base::make<CaiQuanFailedTipWindow>("item"), base::make<CaiQuanPopWindow>(),
        base::make<CaiQuanResultWindow>(true, 0)};
    for (const auto& window : windows) {
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        built();
        // removeOne() returns true when it had a window to close. The second call returning false
        // proves that the window took its own entry out of the queue.
        EXPECT_TRUE(qz::ui::common::ReturnPanelHandler::inst().removeOne());
        EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
        EXPECT_FALSE(qz::ui::common::ReturnPanelHandler::inst().removeOne()) << "left the queue";
    }
}

TEST_F(CaiQuanTest, AnAcceptedThrowPlaysTheEffectOverTheStageThenOpensTheResult)
{
    shown();
    // No pop-up is pressed in this test, so the hand is set directly.
    guessing().lastCaiQuan = 0;
    // Two results that must start nothing: a refused throw with a valid outcome, then an accepted
    // one with outcome 3, which is only traced.
    cell->setData("caiQuanResult", base::Value(answer(1, false)));
    cell->setData("caiQuanResult", base::Value(answer(3)));
    EXPECT_TRUE(effects.empty()) << "refused, and an outcome outside 0 to 2";
    EXPECT_THAT(traces, testing::Contains("CaiQuanCell: no outcome 3"));

    cell->setData("caiQuanResult", base::Value(answer(1)));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(base::Json::stringify(effects[0]->keys).value_or(""),
              R"([{"effectKey":21,"data":{"result":1,"left":0}}])");
    // The effect starts once it has loaded, and the result window waits for its end.
    effects[0]->loaded();
    EXPECT_THAT(effectLog, ElementsAre("start 0"));
    EXPECT_TRUE(open<CaiQuanResultWindow>().empty()) << "not before the end";
    effects[0]->end(0);
    // The effect is cleared at its end, and the cell lets go of it, so the next throw makes a new
    // one.
    EXPECT_THAT(effectLog, ElementsAre("start 0", "clear"));
    const auto results = open<CaiQuanResultWindow>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]->isWin()) << "a draw is a gain";
    EXPECT_EQ(cell->effect(), nullptr);
    results[0]->closeWindow();

    cell->setData("caiQuanResult", base::Value(answer(0)));
    ASSERT_EQ(effects.size(), 2u);
    effects[1]->loaded();
    // Disposing the cell in mid-play clears the effect at once. The end reported afterwards must
    // find no cell to answer it, or a result window would open for a page that is gone.
    cell->dispose(); // mid-animation
    EXPECT_EQ(effectLog.back(), "clear");
    effects[1]->end(0);
    EXPECT_TRUE(open<CaiQuanResultWindow>().empty()) << "its end never reaches the gone cell";
}

} // namespace
} // namespace ui_test
