// The feature tips and the level-up pop-up over the real data managers: what each of the nine tips
// shows and where its go leads (the member list's tab, the events hub's entry, the page), the
// going caption and the close a second later on the manual clock (dropped when the tip went
// first), the close button that changes nothing; the level-up text from "Exp"/"Player" (and a
// level without its row), its close serving the next queued pop-up, and the delayed queue a level
// change fills through the interface shell's link, with the tips' setting on and off.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pop/LevelUpWindow.h"
#include "qz/ui/displays/pop/newFunctionTip/NewFunctionTipPops.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using engine::events::Event;
using qz::common::Constants;
using qz::ui::common::QZPopUpManager;
using qz::ui::displays::pop::LevelUpWindow;
using qz::ui::displays::pop::newFunctionTip::NewFunctionTipPopBase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shows the feature tips and the level-up window through the real pop-up manager and judges them
// by their texts, the fields their go writes and the swapPage lines in the log. Setup puts an
// atlas for every name in this list, and the tables, under the test's own directory before the
// managers start. Two kinds of time are kept apart: step() runs frames for layout and touches,
// while wait() moves the manual clock for the delayed close. The delayed queue is shared state
// served from its back, so closeAll() has to drain it between scenes.
constexpr const char* kTips[] = {"duiyuantupo",   "duiyuanchuancheng", "renzhedazhan",
                                 "xinfa",         "xiulian10",         "canquanpinhe",
                                 "duiyuanzhaomu", "xiulian",           "zhuangbeiqianghua"};

class FeatureTipsTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_levelup");
        for (const char* tip : kTips) putContentAtlas(tmp / "storage", std::string("ui_newfunctiontip_") + tip);
        table("Role", R"({"sections": {"Role": {}}})");
        // Only levels 3 and 8 have rows. Level 99, and the levels 9 and 10 reached later, are
        // therefore levels without one.
        table("Exp", R"({"sections": {"Player": {
            "3": {"team_limit": 3, "max_tili": 103, "max_yuanqi": 20, "gain_yuanbao": 10, "gain_yinbi": 3000},
            "8": {"team_limit": 4, "max_tili": 108, "max_yuanqi": 22, "gain_yuanbao": 20, "gain_yinbi": 8000}}}})");
        // Rows cached from tables read earlier would otherwise hide the ones just written, so the
        // caches are dropped before the managers start.
        qz::common::dat::DatTool::clearCaches();
        start();
        data()->player = base::make<qz::net::data::player::PlayerData>();
        // One below the level that the last test reports, so that 8 counts as a change.
        data()->player->level = 7;
        qz::ui::common::DataPersistenceServer::onInit(base::Value::object());
    }
    void TearDown() override
    {
        // A static flag that one test turns on. It is reset before closeAll() and for whichever
        // test runs next.
        Constants::ShowNewFunctionTip = false;
        closeAll();
        ManagerTest::TearDown();
    }

    template <class Window>
    std::shared_ptr<Window> show(std::shared_ptr<Window> window)
    {
        // Returns the same pointer with its own type, so a call can wrap the making of a window
        // and go on to use its members.
        QZPopUpManager::addPopUp(window, true);
        step();
        return window;
    }
    void step(int frames = 3)
    {
        // Each turn lets pending work finish before the frame is drawn; three turns are the usual
        // allowance for a window to open or close.
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }
    void wait(double ms)
    {
        // Moves the clock first and then runs the loop once without blocking, so a timer due
        // exactly at the new time fires within this call. No frame is drawn.
        clock->advance(ms);
        loop->runOnce(0);
    }
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }
    static void closeAll()
    {
        // Copies of the list are walked, since every removal changes the original. Draining the
        // queue opens what it takes out, hence the second sweep.
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
        while (!QZPopUpManager::delayPopWindow().empty()) QZPopUpManager::popDelay();
        const auto rest = kit::core::PopUpManager::popUps();
        for (const auto& popUp : rest) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    static qz::ui::data::QiYuDataManager& events()
    {
        // A cast to a reference throws if the manager is of another type, so a wrong setup fails
        // here and not at some later field.
        return dynamic_cast<qz::ui::data::QiYuDataManager&>(*data()->qiyuData);
    }
    static std::shared_ptr<NewFunctionTipPopBase> tip(const std::string& name)
    {
        return std::dynamic_pointer_cast<NewFunctionTipPopBase>(qz::ui::data::Screens::make(name));
    }
    std::vector<std::string> swaps() const
    {
        std::vector<std::string> out;
        // Keeps the lines that begin with the page switch, in order, so a test can check both the
        // target page and that there was only one switch.
        for (const auto& line : log()) {
            if (line.rfind("swapPage ", 0) == 0) out.push_back(line);
        }
        return out;
    }
};

TEST_F(FeatureTipsTest, EachTipShowsItsFeatureAndGoLeadsThere)
{
    struct Case {
        const char* name;
        const char* atlas;
        const char* desc;
        // Both sentinels are written before each tip. A tip that has no business with a field must
        // leave 9 or "before" in it.
        std::int32_t selectIndex; // 9: untouched
        const char* showPageType; // "before": untouched
        const char* page;
    };
    const Case cases[] = {
        {"NewFunctionTipPop_DuiYuanTuPo", "duiyuantupo", "消耗魂魄来突破队员，获得更多潜力", 1, "before", "0101"},
        {"NewFunctionTipPop_DuiYuanChuanCheng", "duiyuanchuancheng", "将老队员的经验传给新队员", 0, "before", "0101"},
        {"NewFunctionTipPop_RenZheDaZhan", "renzhedazhan", "忍界大战，阻止穹的永夜计划", 9, "xueZhanIndex", "04"},
        {"NewFunctionTipPop_XinFa", "xinfa", "消耗队员或魂魄来提升全部出战队员的属性", 9, "before", "0104"},
        {"NewFunctionTipPop_XiuLian10", "xiulian10", "10次修炼，修炼更方便", 0, "before", "0101"},
        {"NewFunctionTipPop_CanQuanPinHe", "canquanpinhe", "收集足够的残卷就可以拼合出忍术卷轴", 9, "canjuan", "04"},
        {"NewFunctionTipPop_DuiYuanZhaoMu", "duiyuanzhaomu", "收集魂魄，招募队员", 1, "before", "0101"},
        {"NewFunctionTipPop_XiuLian", "xiulian", "修炼卷轴可将队员修炼的更加强力", 0, "before", "0101"},
        {"NewFunctionTipPop_ZhuangBeiQiangHua", "zhuangbeiqianghua",
         "强化装备能够增加装备属性，强化等级越高，增加属性越多", 9, "before", "0102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset in every round, because an earlier tip may have left its own tab or entry behind.
        role().disciplePageSelectIndex = 9;
        events().showPageType = "before";
        const auto window = show(tip(c.name));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->atlasName(), std::string("ui_newfunctiontip_") + c.atlas);
        // The height is a share of the 960 high stage: 960 * 0.65 = 624.
        EXPECT_DOUBLE_EQ(window->height(), 960 * 0.65);
        ASSERT_TRUE(window->descField());
        EXPECT_EQ(window->descField()->text(), c.desc);
        EXPECT_TRUE(window->gotoBtn()->visible());
        EXPECT_FALSE(window->imgQianWangZhong()->visible());
        // The swaps are counted from here on, so the single line expected below can't be one from
        // an earlier round.
        mark();

        tapOn(*window->gotoBtn());
        EXPECT_FALSE(window->gotoBtn()->visible());
        EXPECT_TRUE(window->imgQianWangZhong()->visible());
        EXPECT_EQ(role().disciplePageSelectIndex, c.selectIndex);
        EXPECT_EQ(events().showPageType, c.showPageType);
        EXPECT_THAT(swaps(), ElementsAre(std::string("swapPage ") + c.page)) << "the page switches at once";
        tapOn(*window->gotoBtn());
        EXPECT_EQ(swaps().size(), 1u) << "a second tap there meets no button";
        // The tap above fails because the button is hidden. This event goes past the hit test and
        // shows that the handler also refuses a second go.
        window->gotoBtn()->dispatchEventWith(Event::TRIGGERED);
        EXPECT_EQ(swaps().size(), 1u) << "nor does a second go without a touch";

        // The close is due 1000 ms after the go: 999 ms leave the tip open and 1 ms more closes
        // it.
        wait(999);
        EXPECT_TRUE(isOpen(window)) << "the tip stays over the new page";
        wait(1);
        EXPECT_FALSE(isOpen(window));
        EXPECT_FALSE(window->closePending());
    }
}

TEST_F(FeatureTipsTest, ClosingChangesNothingAndDropsAPendingClose)
{
    role().disciplePageSelectIndex = 9;
    const auto closed = show(tip("NewFunctionTipPop_DuiYuanTuPo"));
    mark();
    tapOn(*closed->closeButton()); // the frame's close button
    EXPECT_FALSE(isOpen(closed));
    EXPECT_EQ(role().disciplePageSelectIndex, 9);
    EXPECT_THAT(swaps(), IsEmpty());

    // Gone before its close came: the close is dropped, and the next queued pop-up is served once.
    const auto gone = show(tip("NewFunctionTipPop_XinFa"));
    tapOn(*gone->gotoBtn());
    ASSERT_TRUE(gone->closePending());
    tapOn(*gone->closeButton());
    EXPECT_FALSE(gone->closePending());
    // Queued as a detector, and only after the tip has gone, because the tip's own closing would
    // have served it. A late close would take it from the queue and open it.
    const auto next = base::make<LevelUpWindow>(3);
    QZPopUpManager::addDelayPop(next);
    wait(1000);
    EXPECT_FALSE(isOpen(next)) << "no late close served the queue";
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), 1u);

    const auto disposed = show(tip("NewFunctionTipPop_XinFa"));
    tapOn(*disposed->gotoBtn());
    // Removed through the manager and not by its button. The pending close is dropped here too,
    // and the window queued above keeps waiting, as this road doesn't serve the queue.
    kit::core::PopUpManager::removePopUp(disposed, true);
    EXPECT_FALSE(disposed->closePending());
    wait(1000);
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), 1u);
}

TEST_F(FeatureTipsTest, TheLevelUpListsWhatTheLevelBrings)
{
    const auto window = show(base::make<LevelUpWindow>(8));
    ASSERT_TRUE(window->text());
    // The numbers come from row 8: a team limit of 4, then 108 and 22. The two rewards, 20 and
    // 8000, stand in labels of their own.
    EXPECT_EQ(window->text()->text(),
              "恭喜队长升级到：8\n\n可出战队员数量达到：4\n体力最大值达到：108\n意志最大值达到："
              "22\n\n获得升级奖励：");
    EXPECT_EQ(window->yuanbaoLabel()->text(), "20");
    EXPECT_EQ(window->yinbiLabel()->text(), "8000");
    // Unscaled, from the stage's middle.
    EXPECT_DOUBLE_EQ(window->yuanbaoLabel()->x(), 320 - 180);
    EXPECT_DOUBLE_EQ(window->yinbiLabel()->x(), 320 + 10);
    EXPECT_DOUBLE_EQ(window->width(), 584);
    EXPECT_DOUBLE_EQ(window->height(), 691);

    mark();
    // Without a row only the first line remains and the rewards stay empty; the missing level is
    // traced and the window still opens.
    const auto bare = show(base::make<LevelUpWindow>(99));
    EXPECT_EQ(bare->text()->text(), "恭喜队长升级到：99");
    EXPECT_EQ(bare->yuanbaoLabel()->text(), "");
    EXPECT_TRUE(traced("LevelUpWindow: no row of level 99"));
}

TEST_F(FeatureTipsTest, ALevelChangeQueuesTheLevelUpBehindItsTip)
{
    // The level change reaches the pop-up queue through this link, so it must be installed before
    // the player is updated.
    qz::ui::common::InterfaceShellLink::install();
    Constants::ShowNewFunctionTip = true;
    // The key "7" names a field, not the old level: its value 8 becomes the new level, and the
    // same key carries 9 and 10 further down.
    data()->updatePlayerState(base::Json::parse(R"({"7": 8})"));
    // A reference to the live queue, so the later size checks through it see what has been taken
    // out or added since.
    const auto& queue = QZPopUpManager::delayPopWindow();
    ASSERT_EQ(queue.size(), 2u);
    const auto tipOf8 =
        std::dynamic_pointer_cast<qz::ui::displays::pop::newFunctionTip::NewFunctionTipPop_DuiYuanTuPo>(queue.front());
    const auto levelUp = std::dynamic_pointer_cast<LevelUpWindow>(queue.back());
    ASSERT_TRUE(tipOf8) << "the tip goes in at the front";
    ASSERT_TRUE(levelUp) << "the level-up at the back";
    EXPECT_EQ(levelUp->level(), 8);

    QZPopUpManager::popDelay();
    step();
    EXPECT_TRUE(isOpen(levelUp)) << "the back is served first";
    EXPECT_FALSE(isOpen(tipOf8));
    // With the level-up gone, the tip is the only one left in the queue, and closing this window
    // is what brings it up.
    tapOn(*levelUp->closeButton());
    step();
    EXPECT_FALSE(isOpen(levelUp));
    EXPECT_TRUE(isOpen(tipOf8)) << "its close serves the tip";
    closeAll();

    // Two level changes, tips off: two windows, each close showing the next; no flag touched.
    Constants::ShowNewFunctionTip = false;
    data()->updatePlayerState(base::Json::parse(R"({"7": 9})"));
    data()->updatePlayerState(base::Json::parse(R"({"7": 10})"));
    // With the tips off, the queue holds only the windows for 9 and 10, in that order. Served from
    // the back, the window for 10 comes first and its close brings up the one for 9.
    ASSERT_EQ(queue.size(), 2u);
    const auto first = std::dynamic_pointer_cast<LevelUpWindow>(queue.at(0));
    const auto second = std::dynamic_pointer_cast<LevelUpWindow>(queue.at(1));
    ASSERT_TRUE(first && second);
    QZPopUpManager::popDelay();
    step();
    EXPECT_TRUE(isOpen(second));
    tapOn(*second->closeButton());
    step();
    EXPECT_TRUE(isOpen(first));
    tapOn(*first->closeButton());
    step();
    EXPECT_FALSE(isOpen(first));

    // With the setting off the call is refused, queues nothing and stores nothing under the key,
    // so the single showing isn't used up.
    EXPECT_FALSE(
        qz::ui::data::ManagerSupport::oneTimeTip("isGetSoulBefore", "NewFunctionTipPop_DuiYuanZhaoMu", true, true));
    EXPECT_THAT(QZPopUpManager::delayPopWindow(), IsEmpty());
    EXPECT_EQ(qz::ui::common::DataPersistenceServer::getValueForKey("isGetSoulBefore"), std::nullopt);
}

} // namespace
} // namespace ui_test
