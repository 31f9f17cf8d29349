// The campaign chapter tabs and the mind-art rows on fixture records: the tab skin and title colour
// per state and selection, the locked tab, the strip's scroll on a tap; the mind-art row's pictures
// and texts, its kind -1, the level-up button and taps beside it.
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/dataCenter/managers/IXinFaDataManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/listRender/WarSelectRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using qz::game::handlers::GameHandle;

// Drives the chapter tabs and the mind-art rows through a live list on the stage and reads back
// what they show by the atlas region name of each picture. The strip helper turns a bare list of
// states into tab records, so a test spells out just the states it is about, while jue parses a
// mind-art record from JSON. Taps go through the pointer processor, and their effects are read
// from the list's selection and scroll, from the page index and from the managers behind
// GameHandle. Those managers hold state outside the rows, so a test sets them to known values
// before it taps.
class CampaignRowsTest : public ListRowsTest {
protected:
    std::string war(const engine::display::DisplayObject* part) const
    {
        return regionOf(part, holder->getAtlas("ui_war"));
    }
    std::string xinFa(const engine::display::DisplayObject* part) const
    {
        return regionOf(part, holder->getAtlas("ui_xinfalist"));
    }

    // Titles count from 1 while rows count from 0: strip({2, 1, 3}) gives row 0 "第1章" with state 2
    // and row 2 "第3章" with state 3.
    std::shared_ptr<QzList> strip(const std::vector<int>& states)
    {
        std::vector<base::Value> records;
        for (std::size_t i = 0; i < states.size(); ++i) {
            records.push_back(base::Value::object({{"title", "第" + std::to_string(i + 1) + "章"},
                                                   {"state", states[i]},
                                                   {"atlas", holder->getAtlas("ui_war")}}));
        }
        auto l = base::make<QzList>();
        l->setItemRendererType(QzList::RendererClass::of<WarSelectRender>());
        l->setLayout(base::make<kit::layout::HorizontalLayout>());
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(records)));
        // The fixed width makes a window on the strip, so that seven tabs can scroll under it in
        // the tap test.
        l->setSize(400, 80);
        stage->addChild(l);
        // Runs after the list is on the stage, so callers can look up rows as soon as the helper
        // returns.
        step();
        return l;
    }
};

TEST_F(CampaignRowsTest, ATabsSkinAndTitleFollowItsStateAndSelection)
{
    // State 2 is a passed chapter, 1 the one reached and 3 a locked one; each has its own
    // expectations below.
    auto l = strip({2, 1, 3});
    auto& passed = row<WarSelectRender>(*l, 0);
    auto& reached = row<WarSelectRender>(*l, 1);
    auto& locked = row<WarSelectRender>(*l, 2);
    EXPECT_EQ(war(passed.bg().get()), "qz_ui_btn_warskin1");
    EXPECT_EQ(passed.txt()->color(), 0x613305u);
    EXPECT_EQ(passed.txt()->text(), "第1章");
    EXPECT_TRUE(passed.bg()->touchable());
    EXPECT_EQ(war(locked.bg().get()), "qz_ui_btn_warskin3");
    EXPECT_EQ(locked.txt()->color(), 0x252525u);
    EXPECT_FALSE(locked.bg()->touchable());

    // Selection is set on the row itself here, without a tap, so the skin change is checked apart
    // from the list's handling.
    reached.setIsSelected(true);
    EXPECT_EQ(war(reached.bg().get()), "qz_ui_btn_warskin2");
    EXPECT_EQ(reached.txt()->color(), 0xFFF600u);
    EXPECT_EQ(reached.getChildAt(0), reached.bg()) << "the tab under the title";
    // Holding the object lets the next check compare identity: a rebuilt tab would show the same
    // region and pass a check by name.
    const auto skin = reached.bg();
    reached.setIsSelected(true);
    EXPECT_EQ(reached.bg(), skin) << "the selection held: no new tab";

    // A locked tab refuses the selection itself, so isSelected() stays false as well as the skin
    // staying the same.
    locked.setIsSelected(true);
    EXPECT_FALSE(locked.isSelected());
    EXPECT_EQ(war(locked.bg().get()), "qz_ui_btn_warskin3");

    // The same record again rebuilds nothing.
    const auto title = passed.txt();
    passed.setData(passed.data());
    EXPECT_EQ(passed.txt(), title);
}

TEST_F(CampaignRowsTest, ATapSelectsAReachableTabClearsTheMissionsAndScrollsTheStrip)
{
    // Five reachable tabs come before two locked ones, so index 4 is the last tab that can be
    // chosen.
    auto l = strip({2, 2, 2, 2, 1, 3, 3});
    auto& warData = *GameHandle::getInstance().data()->warData;
    // Both values start away from -1, otherwise the clearing after the tap could not be seen.
    warData.setSelectMission(4);
    warData.setSelectExtendMission(2);
    auto& second = row<WarSelectRender>(*l, 1);
    tap(*second.bg());
    EXPECT_EQ(l->selectedIndex(), 1);
    // Both taps in this test fit a scroll of (index - 1) tab widths, which leaves the previous tab
    // at the left edge: index 1 gives 0 and index 4 gives 3.
    EXPECT_EQ(l->horizontalScrollPosition(), 0);
    EXPECT_EQ(warData.selectMission(), -1);
    EXPECT_EQ(warData.selectExtendMission(), -1);

    // The fifth tab brought into the window, then tapped.
    l->setHorizontalScrollPosition(500);
    step();
    WarSelectRender* fifth = nullptr;
    // The tab is looked up by its own index() and not by its place among the children, so the
    // search does not depend on how the list orders its rows after scrolling.
    for (std::int32_t i = 0; i < l->items()->numChildren(); ++i) {
        auto* tab = dynamic_cast<WarSelectRender*>(l->items()->getChildAt(i).get());
        if (tab && tab->index() == 4) fifth = tab;
    }
    // Stops the test here, since the pointer is dereferenced from now on.
    ASSERT_NE(fifth, nullptr);
    // The expected scroll is counted in tab widths, so it holds for whatever size the skin picture
    // gives the tab.
    const double tab = fifth->width();
    // Set again because the first tap has already cleared it to -1.
    warData.setSelectMission(4);
    tap(*fifth->bg());
    EXPECT_EQ(l->selectedIndex(), 4);
    EXPECT_DOUBLE_EQ(l->horizontalScrollPosition(), 3 * tab);
    EXPECT_EQ(warData.selectMission(), -1);
}

TEST_F(CampaignRowsTest, ALockedTabIgnoresTaps)
{
    auto l = strip({1, 3});
    auto& locked = row<WarSelectRender>(*l, 1);
    auto& warData = *GameHandle::getInstance().data()->warData;
    warData.setSelectMission(4);
    // The tap lands on the title, not on the background, so the title must not let a tap through
    // to a locked tab either.
    tap(*locked.txt());
    EXPECT_EQ(l->selectedIndex(), -1);
    // The mission keeps its 4: a refused tap must not run the clearing that goes with a selection.
    EXPECT_EQ(warData.selectMission(), 4);
}

base::Value jue(const char* json)
{
    return base::Json::parse(json);
}

TEST_F(CampaignRowsTest, AMindArtRowShowsItsKindLevelSoulAndValue)
{
    auto l = list<XinFaListRender>(
        {jue(R"({"type": 2, "level": 7, "soul": 30, "soulMax": 120, "value": 315, "attr": "atk"})"),
         jue(R"({"type": -1, "level": 1, "soul": 0, "soulMax": 10, "value": 0, "attr": "x"})")});
    auto& r = row<XinFaListRender>(*l, 0);
    EXPECT_EQ(xinFa(r.nameIcon().get()), "jue_2");
    EXPECT_EQ(xinFa(r.typeIcon().get()), "icon_2");
    EXPECT_EQ(r.levelTxt()->text(), "7");
    EXPECT_EQ(r.soulTxt()->text(), "30/120");
    EXPECT_EQ(r.nowTxt()->text(), "315");
    // Checked with an assertion that stops the test, since children 0 and 1 are read next: the
    // frame lies below and the kind's picture above it.
    ASSERT_EQ(r.cell()->numChildren(), 2);
    EXPECT_EQ(xinFa(r.cell()->getChildAt(0).get()), "imagetype_bg");
    EXPECT_EQ(xinFa(r.cell()->getChildAt(1).get()), "imagetype_2");

    // Another kind: the cell holds only the new layers; the old images go.
    const auto oldName = r.nameIcon();
    const auto oldCellIcon = r.cell()->getChildAt(1);
    // Kind 0 is a real kind with its own pictures; only -1 is treated as none.
    r.setData(jue(R"({"type": 0, "level": 2, "soul": 5, "soulMax": 20, "value": 80, "attr": "hp"})"));
    EXPECT_EQ(r.cell()->numChildren(), 2);
    EXPECT_EQ(xinFa(r.cell()->getChildAt(1).get()), "imagetype_0");
    EXPECT_EQ(oldName->parent(), nullptr);
    EXPECT_EQ(oldCellIcon->parent(), nullptr);
    EXPECT_EQ(xinFa(r.nameIcon().get()), "jue_0");

    // Kind -1 leaves the row as it was.
    r.setData(jue(R"({"type": -1, "level": 99, "soul": 1, "soulMax": 2, "value": 3})"));
    EXPECT_EQ(r.levelTxt()->text(), "2");
    EXPECT_EQ(xinFa(r.nameIcon().get()), "jue_0");
    // This row has never had a valid kind, so it has no name picture and its level reads "0", not
    // the 1 in its record.
    auto& blank = row<XinFaListRender>(*l, 1);
    EXPECT_EQ(blank.nameIcon(), nullptr);
    EXPECT_EQ(blank.levelTxt()->text(), "0");
}

TEST_F(CampaignRowsTest, OnlyATapOnTheLevelUpButtonOpensTheLevelUpPage)
{
    // The record carries an atlas so that its removal can be seen after the button has stored the
    // record.
    auto record = jue(R"({"type": 1, "level": 3, "soul": 5, "soulMax": 20, "value": 80, "attr": "mp", "atlas": "a"})");
    auto l = list<XinFaListRender>({record});
    auto& r = row<XinFaListRender>(*l, 0);
    tap(*r.levelTxt());
    EXPECT_EQ(root->pageIndex, "0102");
    // A drag from the button sideways: no tap.
    const auto b = r.upgradeBtn()->getBounds(stage.get());
    // The centre of the button in stage coordinates, which is what the pointer events are given
    // in.
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    // Each phase gets its own step, so the press, the move of 11 to the right and the release are
    // handled one after another.
    processor->enqueue(0, "began", x, y);
    step();
    processor->enqueue(0, "moved", x + 11, y);
    step();
    processor->enqueue(0, "ended", x + 11, y);
    step();
    EXPECT_EQ(root->pageIndex, "0102");

    tap(*r.upgradeBtn());
    EXPECT_EQ(root->pageIndex, "01010401");
    EXPECT_TRUE(GameHandle::getInstance().data()->xinFaData->selectXinFa() == record);
    // Read through the test's own handle: the row removes the field from the shared record, not
    // from a copy.
    EXPECT_TRUE(record.get("atlas").isNull());
}

} // namespace
} // namespace ui_test
