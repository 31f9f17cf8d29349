// The waterfall training cell, alone and through the events hub "04": the member bag asked for
// once, the state each record moves it to and the pane it shows (updated in place while training
// or finished, the start pane rebuilt with the bag's count), the picker's choice and its one start
// request, the result pop-up over a fresh start pane, records kept while the display is stripped,
// the start button's picker and the help text.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/TimerManager.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZHelpWindow.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianStartPane.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace ui_test {
namespace {

using qz::net::data::player::RoleBiguanRes;
using qz::ui::displays::qiyu::xiulian::XiuLianCell;
using qz::ui::displays::qiyu::xiulian::XiuLianPane;
using qz::ui::displays::qiyu::xiulian::XiuLianResultPopWindow;
using qz::ui::displays::qiyu::xiulian::XiuLianStartPane;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr std::int32_t WATER = 25000040; // the content's "Biguan" info.reqItemId

// The record carries no state, so the cell works it out from the two numbers: (0, 0) gives the
// start pane, (5, 600) training with 600 seconds left, and (5, 0) a finished training of member 5.
// The picker's choice and the result travel in the same record under other keys.
base::Value record(std::int32_t roleId, std::int32_t delay)
{
    auto res = base::make<RoleBiguanRes>();
    res->roleId = roleId;
    res->delay = delay;
    return base::Value(res);
}

// The cast keeps the windows of type T, so a test can count one kind while others are open. The
// shared pointers also keep those windows alive for as long as the test holds the list.
template <class T>
std::vector<std::shared_ptr<T>> popUps()
{
    std::vector<std::shared_ptr<T>> out;
    for (const auto& p : kit::core::PopUpManager::popUps())
        if (auto w = std::dynamic_pointer_cast<T>(p)) out.push_back(w);
    return out;
}

class XiuLianCellTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void trigger(engine::display::DisplayObject& button)
    {
        qz::ui::common::Loading::hideLoading();
        tapOn(button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas :
             {"ui2_xiulian", "ui2_xiulian_result", "ui_qiyu_header", "ui_canjuan", "ui_icon_canjuan_2", "ui_role_head",
              "ui_icon", "ui_selectlist", "ui_popupwindow2", "ui_icon_jinglian"})
            putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"Biguan", "Role", "Skill"}) putContentTable(tmp / "storage", table);
        // The flag is read here and nowhere later, so a derived fixture has to change it before it
        // calls this SetUp.
        if (!withBiguan) {
            // A "Biguan" table without the record "biguan".
            // Replaced, not written into: the content build's table is linked there.
            std::filesystem::remove(tmp / "storage" / "quillframe" / "dat" / "Biguan.dat");
            // Skill.dat serves as a table that loads but has no "biguan" record. copy_file without
            // options fails when its target exists, so the removal above has to come first.
            std::filesystem::copy_file(tmp / "storage" / "quillframe" / "dat" / "Skill.dat",
                                       tmp / "storage" / "quillframe" / "dat" / "Biguan.dat");
        }
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<qz::ui::displays::qiyu::QiYuPage>();
        qz::ui::displays::qiyu::HubCellPlaceholderControl::addTo(directory);
        directory.addScreen<XiuLianCell>();
        directory.addScreen<XiuLianResultPopWindow>();
        directory.addScreen<qz::ui::displays::kuafu::TeamRoleAddExpPopWindow>();
        // GrowPrize asks for level 99, far above the level 20 that throughHub() gives the player.
        table("Huodong", R"({"sections": {"GrowPrize": {"info": {"reqLevel": 99}}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        // This switch and the page height below are static and outlast the test, so TearDown sets
        // the one back to false and the other to NaN.
        qz::common::SwitchConfig::values().openXianFaXiuLian = true;
        qz::common::Constants::MainBoardHeight = 860;
        qz::ui::data::QiYuDataManager::pageHeight = 800;
        // The 7 is what the first start pane in the hub test is expected to show.
        water(7);
    }
    void TearDown() override
    {
        // Removing a pop-up changes the list, so the loop takes the front afresh on every pass
        // instead of iterating over it.
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().front());
        qz::ui::common::Loading::hideLoading();
        // Tests with the cell alone leave hub empty, and the first test leaves both empty, hence
        // the null checks. In the hub tests the cell is one of the hub's own and is taken out
        // before the hub goes.
        if (cell) cell->removeFromParent(true);
        cell.reset();
        if (hub) hub->removeFromParent(true);
        hub.reset();
        qz::common::SwitchConfig::values().openXianFaXiuLian = false;
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }

    // Stores a new bag with this single item in place of the former one, so counts don't add up:
    // water(3) after water(7) leaves 3, not 10.
    static void water(std::int32_t count, std::int32_t itemId = WATER)
    {
        auto bag = base::make<player::ItemBagData>();
        auto item = base::make<player::ItemData>();
        item->itemid = itemId;
        item->quantity = count;
        item->uid = "u-water";
        bag->items.array.push_back(item);
        data()->saveClintData("BagData", bag);
    }
    // An empty bag is enough, since the cell's request depends on whether a bag is stored and not
    // on what it holds.
    static void memberBag() { data()->saveClintData("RoleBagData", base::make<player::RoleBagData>()); }

    // The cell alone on the stage, its display built.
    XiuLianCell& alone()
    {
        // No hub passes records on here, so these tests call setData on the cell directly. The
        // member keeps the cell so that TearDown can dispose it.
        cell = base::make<XiuLianCell>();
        stage->addChild(cell);
        settle();
        return *cell;
    }
    // The hub at level 20 with the training's page shown; `cell` is its cell.
    qz::ui::displays::qiyu::QiYuPage& throughHub()
    {
        // The hub lists its pages by the player's level, so the level has to be set before the hub
        // is opened.
        data()->player->level = 20;
        hub = onBoard("QiYuPage");
        settle();
        frame();
        auto* qiyu = dynamic_cast<qz::ui::displays::qiyu::QiYuPage*>(hub.get());
        EXPECT_NE(qiyu, nullptr);
        const auto& cells = qiyu->scroll()->cells();
        // The training's place in the list depends on which other pages are listed, so it is
        // searched for by type. The -1 survives when it is absent and fails the check below. That
        // check is an EXPECT because an ASSERT can't be used in a function that returns a value.
        std::int32_t at = -1;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (dynamic_cast<XiuLianCell*>(cells[i].get())) at = std::int32_t(i);
        EXPECT_GE(at, 0) << "the training listed at level 20";
        // Choosing the header entry brings the training's page up. The settle and the frame after
        // it let the cell build its display, which isCreate() then confirms.
        qiyu->headerList()->setSelectedItemIndex(at);
        settle();
        frame();
        cell = std::dynamic_pointer_cast<XiuLianCell>(cells[std::size_t(at)]);
        EXPECT_TRUE(cell && cell->isCreate());
        return *qiyu;
    }
    // This and startPane() give null when the other pane is shown or when there is none, so a
    // non-null result also tells which pane is up.
    XiuLianPane* progress() const { return dynamic_cast<XiuLianPane*>(cell->currentPage().get()); }
    XiuLianStartPane* startPane() const { return dynamic_cast<XiuLianStartPane*>(cell->currentPage().get()); }
    std::vector<std::string> sentTraining() const
    {
        std::vector<std::string> out;
        // rfind with position 0 matches at the start of the line and nowhere else. A line such as
        // 3/21 with its body is kept, while the bag request 8/1 is dropped. Lines sent before the
        // last mark() don't appear.
        for (const auto& line : sentWithBodies())
            if (line.rfind("3/", 0) == 0) out.push_back(line);
        return out;
    }
    // The cell's own display parts: background, title, description, help button, pane.
    std::int32_t parts() const
    {
        // Counts the children that are one of the five parts the cell holds now, so a full display
        // gives 5. A former pane left behind would not match currentPage() and would not be
        // counted, which is why the strip test compares numChildren() as well.
        std::int32_t n = 0;
        for (int i = 0; i < cell->numChildren(); ++i) {
            const auto* child = cell->getChildAt(i).get();
            for (const engine::display::DisplayObject* part :
                 {static_cast<const engine::display::DisplayObject*>(cell->xiulianBg().get()),
                  static_cast<const engine::display::DisplayObject*>(cell->xiulianTitle().get()),
                  static_cast<const engine::display::DisplayObject*>(cell->xiulianDesc().get()),
                  static_cast<const engine::display::DisplayObject*>(cell->helpBtn().get()),
                  static_cast<const engine::display::DisplayObject*>(cell->currentPage().get())})
                if (part == child) ++n;
        }
        return n;
    }

    // Seconds of the shared timer's ticks on the manual clock.
    void seconds(double s)
    {
        // Time moves in steps of 100 ms with one run of the loop after each, so due ticks run one
        // by one as they would in play. seconds(3) makes 30 steps.
        for (int i = 0; i < int(s * 10 + 0.5); ++i) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }

    bool withBiguan = true;
    std::shared_ptr<XiuLianCell> cell;
    std::shared_ptr<engine::display::DisplayObject> hub;
};

TEST_F(XiuLianCellTest, TheMemberBagIsAskedForOnlyWhenNoneIsStored)
{
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        if (stored) memberBag();
        mark();
        // The cell is never put on the stage, so the request seen here comes from its
        // construction. For the same reason it is disposed by hand at the end of the round.
        auto made = base::make<XiuLianCell>();
        std::vector<std::string> bags;
        for (const auto& line : sent())
            if (line == "8/1") bags.push_back(line);
        EXPECT_EQ(bags.size(), stored ? 0u : 1u);
        made->dispose();
    }
}

TEST_F(XiuLianCellTest, EachRecordShowsThePaneOfItsStateThroughTheHub)
{
    memberBag();
    auto& qiyu = throughHub();
    EXPECT_THAT(sentTraining(), Contains("3/20 {}")) << "the open state asked when the page shows";
    EXPECT_THAT(sent(), Not(Contains("8/1"))) << "the member bag is stored";

    qiyu.setData("xiulianOpen", record(0, 0));
    ASSERT_NE(startPane(), nullptr);
    EXPECT_EQ(cell->type(), XiuLianCell::XIULIAN_START);
    EXPECT_EQ(startPane()->youTf()->text(), "剩余真实之水：7个");

    qiyu.setData("xiulianOpen", record(5, 600));
    // The pointer is kept so that later records can be shown to reuse this same pane and not
    // merely one of the same type.
    auto* const pane = progress();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(cell->type(), XiuLianCell::XIULIAN_ZHONG);
    EXPECT_DOUBLE_EQ(pane->totalTime(), 600);
    qiyu.setData("xiulianOpen", record(5, 300));
    EXPECT_EQ(progress(), pane) << "updated in place";
    EXPECT_DOUBLE_EQ(pane->totalTime(), 300) << "the countdown restarted";

    // The member stays and the time is gone, which means finished. The start state would need
    // roleId 0 as well.
    qiyu.setData("xiulianOpen", record(5, 0));
    EXPECT_EQ(progress(), pane);
    EXPECT_EQ(cell->type(), XiuLianCell::XIULIAN_COMPLETE);
    EXPECT_TRUE(pane->completeBtn()) << "the finished view";
    EXPECT_FALSE(pane->timeTf());

    // Combinations no row names, null and false: the view as it was.
    for (const base::Value& odd : {record(0, 5), record(-3, 0), base::Value(nullptr), base::Value(false)}) {
        // The first two are time left without a member and a negative member id. Each value is
        // sent while the finished view is up, so a fall back to the start pane would show at once.
        qiyu.setData("xiulianOpen", odd);
        EXPECT_EQ(progress(), pane);
        EXPECT_EQ(cell->type(), XiuLianCell::XIULIAN_COMPLETE);
    }

    // The member came out: one result over a start pane counting the bag now.
    water(3);
    // The bag changed from 7 to 3 just before, so the text below proves that the start pane was
    // built anew and read the count at that moment. Five parts afterwards mean the new pane took
    // the finished one's place.
    qiyu.setData("xiulianResult", record(5, 0));
    EXPECT_EQ(popUps<XiuLianResultPopWindow>().size(), 1u);
    EXPECT_EQ(cell->type(), XiuLianCell::XIULIAN_START);
    ASSERT_NE(startPane(), nullptr);
    EXPECT_EQ(startPane()->youTf()->text(), "剩余真实之水：3个");
    EXPECT_EQ(parts(), 5);
}

TEST_F(XiuLianCellTest, ThePickersChoiceShowsThePaneAndSendsOneStartRequest)
{
    // memberBag() is left out on purpose here, so this path through the hub also covers the
    // request for the bag.
    auto& qiyu = throughHub();
    const auto opened = sent();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "8/1"), 1) << "no member bag stored: asked once";
    qiyu.setData("xiulianOpen", record(0, 0));
    // Drops the requests of the opening, 3/20 among them, so that the list below holds just what
    // the choice sends.
    mark();
    qiyu.setData("xiulianSelectRole", record(5, 1));
    auto* const pane = progress();
    ASSERT_NE(pane, nullptr) << "before any reply";
    EXPECT_THAT(sentTraining(), ElementsAre(R"(3/21 {"roleId":5})"));

    qiyu.setData("xiulianOpen", record(5, 600));
    EXPECT_EQ(progress(), pane);
    EXPECT_DOUBLE_EQ(pane->totalTime(), 600);

    // Mended: a display built again after the choice asks for no second start, and a choice over a
    // pane shown updates it without one.
    for (const bool again : {false, true}) {
        // The first round strips and rebuilds after the choice, the second after the same choice
        // is repeated over the shown pane. No mark() comes between, so the list would grow to two
        // lines if either round sent another start request.
        SCOPED_TRACE(again);
        if (again) qiyu.setData("xiulianSelectRole", record(5, 1));
        cell->removeDisExceptData();
        cell->createUIWidthData();
        EXPECT_NE(progress(), nullptr);
        EXPECT_THAT(sentTraining(), ElementsAre(R"(3/21 {"roleId":5})"));
    }
}

TEST_F(XiuLianCellTest, ARecordWhileStrippedShowsAtTheNextBuildWithOnePartEach)
{
    memberBag();
    alone();
    ASSERT_NE(startPane(), nullptr) << "built alone, nobody training";
    EXPECT_EQ(parts(), 5);
    // The cell has children besides the five parts, so the checks compare with this number instead
    // of a fixed one. Stripping must take away exactly five and the next build must bring back
    // exactly five.
    const int built = cell->numChildren();
    cell->removeDisExceptData();
    EXPECT_EQ(cell->numChildren(), built - 5);
    cell->setData("xiulianOpen", record(5, 120));
    EXPECT_EQ(cell->currentPage(), nullptr) << "stored only";
    cell->createUIWidthData();
    ASSERT_NE(progress(), nullptr);
    EXPECT_DOUBLE_EQ(progress()->totalTime(), 120);
    EXPECT_EQ(parts(), 5);
    EXPECT_EQ(cell->numChildren(), built);

    // A result while stripped opens its pop-up at the next build.
    cell->removeDisExceptData();
    // While stripped there is no display for the result to act on, so it waits like the record
    // above. The rebuild then opens the pop-up and shows the start pane in place of the training
    // pane.
    cell->setData("xiulianResult", record(5, 0));
    EXPECT_THAT(popUps<XiuLianResultPopWindow>(), IsEmpty());
    cell->createUIWidthData();
    EXPECT_EQ(popUps<XiuLianResultPopWindow>().size(), 1u);
    EXPECT_NE(startPane(), nullptr);
    EXPECT_EQ(cell->numChildren(), built);
}

TEST_F(XiuLianCellTest, TheStartButtonOpensThePickerInItsSeclusionMode)
{
    memberBag();
    alone();
    ASSERT_NE(startPane(), nullptr);
    trigger(*startPane()->xiulianBtn());
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    const auto pickers = popUps<qz::ui::displays::kuafu::TeamRoleAddExpPopWindow>();
    ASSERT_EQ(pickers.size(), 1u);
    // The same window serves several uses, and these three values together pin the one for
    // seclusion: no experience card, not the isKaoRou mode, and isXiuLian set.
    EXPECT_EQ(pickers[0]->expCardId(), 0);
    EXPECT_FALSE(pickers[0]->isKaoRou());
    EXPECT_TRUE(pickers[0]->isXiuLian());
}

TEST_F(XiuLianCellTest, TheHelpWindowSaysTheRulesInTheirLines)
{
    memberBag();
    alone();
    trigger(*cell->helpBtn());
    settle();
    const auto windows = popUps<qz::ui::components::QZHelpWindow>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_TRUE(windows[0]->desc());
    EXPECT_EQ(windows[0]->titleField()->text(), "瀑布修炼说明");
    // The text is compared whole, line breaks included. Rules are parted by an empty line, except
    // that the five percentages under rule 4 stand on tabbed lines and rule 5 follows them after a
    // single break.
    EXPECT_EQ(windows[0]->desc()->text(),
              "1、瀑布修炼可以增加指定队员的高级属性，需要消耗真实之水。\n\n2、真实之水可以在通灵寻宝中获得。\n\n"
              "3、队员在瀑布修炼1次之后，可以成功开启第四格技能栏。\n\n"
              "4、队员的第四技能栏里被动技能和主动技能的属性或强度加成根据队员的瀑布修炼次数决定，具体加成规则如下："
              "\n\t瀑布修炼1层：30%\n\t瀑布修炼2层：55%\n\t瀑布修炼3层：75%\n\t瀑布修炼4层：90%\n\t瀑布修炼5层：100%"
              "\n5、技能封印不受修炼次数影响，效果按100%计算。\n\n"
              "6、为队员开启的羁绊加成计算不受修炼次数影响，效果为100%计算。");
}

TEST_F(XiuLianCellTest, TheCellDisposedWhileCountingLeavesNoTickBehind)
{
    memberBag();
    alone();
    cell->setData("xiulianOpen", record(5, 3));
    // A shared pointer, unlike progress(), keeps the pane alive after the cell is gone, so its
    // label and its timer entry can still be looked at.
    const auto pane = std::dynamic_pointer_cast<XiuLianPane>(cell->currentPage());
    ASSERT_NE(pane, nullptr);
    seconds(1);
    ASSERT_TRUE(pane->timeTf());
    EXPECT_EQ(pane->timeTf()->text(), "00:00:02");
    using qz::common::TimerManager;
    // The timer finds an entry by object and method, so a Function built here from the same pair
    // matches the one the pane registered.
    const TimerManager::Function step(pane.get(), &XiuLianPane::updateTime);
    ASSERT_NE(TimerManager::getInstance().isExist(step), nullptr);
    cell->removeFromParent(true);
    cell.reset();
    EXPECT_EQ(TimerManager::getInstance().isExist(step), nullptr);
    EXPECT_FALSE(pane->timeTf());
    seconds(3); // no step reaches the disposed pane
}

// The flag is cleared before the base SetUp runs, because that is where the table is chosen.
class XiuLianCellWithoutBiguanTest : public XiuLianCellTest {
protected:
    void SetUp() override
    {
        withBiguan = false;
        XiuLianCellTest::SetUp();
    }
};

TEST_F(XiuLianCellWithoutBiguanTest, TheStartPaneCountsItemZero)
{
    memberBag();
    // Without the record the required item id falls back to 0, so an item with id 0 is what gets
    // counted. This bag replaces the 7 from SetUp, and the pane shows 2.
    water(2, 0);
    alone();
    ASSERT_NE(startPane(), nullptr);
    EXPECT_EQ(startPane()->youTf()->text(), "剩余真实之水：2个");
}

} // namespace
} // namespace ui_test
