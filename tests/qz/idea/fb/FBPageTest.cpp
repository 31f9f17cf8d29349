// The dungeon page "9901": which dungeons open from the list's cleared flags, the grid, the labels
// kept across lists, a list before the atlas, the help, and the presses that open the entry window.
#include "FBFixture.h"

#include "qz/common/Constants.h"
#include "qz/ui/components/QZHelpWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Feeds dungeon lists to the page and checks its six buttons, then presses them to see which entry
// window opens. Two lists are in play: the one passed to setData, which draws the buttons, and the
// one held in the data manager's fbData, which the build and the presses read. Several tests set
// them apart on purpose to show which of the two decides.
class FBPageTest : public FBTest {
protected:
    static std::vector<bool> enabled(const FBPage& page)
    {
        std::vector<bool> out;
        for (const auto& btn : page.buttons()) out.push_back(btn->isEnabled());
        return out;
    }
    // What each button shows now: "up" its default skin, "dis" its disabled one ("fbN_dis").
    static std::vector<std::string> skins(const FBPage& page)
    {
        std::vector<std::string> out;
        for (const auto& btn : page.buttons()) {
            // Validated first, so that the skin compared belongs to the button's present state and
            // not to the one before the last list.
            btn->validate();
            // The disabled skin is compared first, so a button whose two skins were the same
            // object would read as "dis".
            out.push_back(btn->currentSkin() == btn->disabledSkin()  ? "dis"
                          : btn->currentSkin() == btn->defaultSkin() ? "up"
                                                                     : "?");
        }
        return out;
    }
};

TEST_F(FBPageTest, ADungeonOpensOnceTheOneBeforeItIsCleared)
{
    struct Case {
        const char* what;
        std::vector<bool> cleared;
        std::vector<bool> enabled;
    };
    auto& page = open<FBPage>("FBPage");
    // Slot 0 is open in all cases; slot i opens when entry i - 1 is cleared, whatever its own flag
    // says. With only entry 3 cleared, slot 4 opens and slot 3 stays shut. Two cleared entries
    // open slots 0 to 2, since slot 2 needs entry 1 and no entry of its own. The cases share one
    // page, so a new list must also shut slots that an earlier one opened.
    for (const Case& c : {
             Case{"the first three cleared", {true, true, true, false, false, false}, {1, 1, 1, 1, 0, 0}},
             Case{"only dungeon 4 cleared", {false, false, false, true, false, false}, {1, 0, 0, 0, 1, 0}},
             Case{"none, even dungeon 1's flag false", {false, false, false, false, false, false}, {1, 0, 0, 0, 0, 0}},
             Case{"a short list: the slots past it shut", {true, true}, {1, 1, 1, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.what);
        page.setData("", base::Value(list(c.cleared)));
        ASSERT_EQ(page.buttons().size(), 6u);
        EXPECT_EQ(enabled(page), c.enabled);
    }
    page.setData("", base::Value(list({true, true, true, false, false, false})));
    EXPECT_THAT(skins(page), ElementsAre("up", "up", "up", "up", "dis", "dis"));
    // A disabled dungeon takes no touch: it sends nothing and opens nothing.
    EXPECT_FALSE(page.buttons()[4]->isEnabled());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(FBPageTest, SlotsStandInAGridOfTwoColumnsAndKeepTheirLabelsAndNames)
{
    auto& page = open<FBPage>("FBPage");
    page.setData("", base::Value(list({true, false, false}, {7, 8, 9})));
    const double s = qz::common::Constants::uiScale();
    std::vector<std::string> labels, names;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& btn = page.buttons()[i];
        // The remainder picks the column and the whole-number division the row: slot 3 stands in
        // column 1, row 1, at (360, 500) before scaling.
        EXPECT_DOUBLE_EQ(btn->x(), (100 + double(i % 2) * 260) * s) << i;
        EXPECT_DOUBLE_EQ(btn->y(), (300 + double(i / 2) * 200) * s) << i;
        labels.push_back(btn->textField() ? btn->textField()->text() : "");
        names.push_back(btn->name());
    }
    EXPECT_THAT(labels, ElementsAre("沉船湾", "珊瑚礁", "迷雾岛", "火山口", "冰封港", "深海渊"))
        << "the records 1 to 6, whatever the ids";
    EXPECT_THAT(names, ElementsAre("7", "8", "9", "", "", "")) << "a slot without an entry is unnamed";

    // A second list with more cleared: only the enabled states move.
    page.setData("", base::Value(list({true, true, true, true, false, false}, {1, 2, 3, 4, 5, 6})));
    EXPECT_THAT(enabled(page), ElementsAreArray({true, true, true, true, true, false}));
    // The new list has id 1 in this slot, yet the name from the first list stays.
    EXPECT_EQ(page.buttons()[0]->name(), "7");
    EXPECT_EQ(page.buttons()[3]->textField()->text(), "火山口");
}

TEST_F(FBPageTest, AListBeforeTheAtlasDrawsNothingAndTheBuildDrawsTheStoredOne)
{
    auto early = std::dynamic_pointer_cast<FBPage>(qz::ui::data::Screens::make("FBPage"));
    pages.push_back(early);
    early->setData("", base::Value(list({true})));
    EXPECT_TRUE(early->buttons().empty());

    // Differs from the early list so that the result tells them apart: the single cleared entry
    // given before would open slots 0 and 1, while this one opens slot 2 as well.
    fb().fbData = list({true, true, false, false, false, false});
    GameHandle::getInstance().ui()->stageView()->addChild(early);
    settle();
    frame();
    ASSERT_EQ(early->buttons().size(), 6u);
    EXPECT_THAT(enabled(*early), ElementsAreArray({true, true, true, false, false, false}));
    ASSERT_TRUE(early->frame());
    EXPECT_DOUBLE_EQ(early->height(), early->frame()->height());
}

TEST_F(FBPageTest, HelpOpensWithOrWithoutAList)
{
    auto& page = open<FBPage>("FBPage");
    for (bool stored : {false, true}) {
        // The help text must not depend on the held list, so the same press is tried with none and
        // with one.
        fb().fbData = stored ? list({true}) : nullptr;
        press(page.helpButton());
        const auto help = popUps<qz::ui::components::QZHelpWindow>();
        ASSERT_EQ(help.size(), 1u) << stored;
        EXPECT_EQ(help[0]->helpData().title, "帮助");
        EXPECT_EQ(help[0]->helpData().text,
                  "1.每天可免费刷一次。\n2.每次挑战都有超高机率掉落材料。\n3.每天最高可重置10次。\n"
                  "4.只有挑战成功才可开启下一关。\n5.挑战成功将不会获得船经验和船员经验。");
        EXPECT_TRUE(help[0]->showCloseBtn());
        closeAll();
    }
}

TEST_F(FBPageTest, APressOpensTheEntryWindowOfTheSlotsDungeon)
{
    auto& page = open<FBPage>("FBPage");
    page.setData("", base::Value(list({true, true}, {7, 8}, 4)));

    // No list held: nothing.
    fb().fbData = nullptr;
    // The buttons are drawn and enabled from the list given above, but the press looks into the
    // manager's list and stops when there is none.
    press(page.buttons()[0]);
    EXPECT_TRUE(popUps<EnterFBWindow>().empty());

    fb().fbData = list({true, true}, {7, 8}, 4);
    press(page.buttons()[0]);
    auto shown = popUps<EnterFBWindow>();
    ASSERT_EQ(shown.size(), 1u);
    settle();
    frame();
    EXPECT_EQ(shown[0]->titleField()->text(), "黑风寨");
    EXPECT_EQ(shown[0]->desc()->text(), "可获得银币与装备碎片");
    // The held entry has 4 resets bought, so the price is looked up for reset 5.
    EXPECT_EQ(shown[0]->resetCost(), 20 + 0) << "the fifth reset of dungeon 7: no price for it, the base only";
    closeAll();

    // An id the list held no longer: the window opens with 0 resets.
    fb().fbData = list({true, true}, {1, 2}, 4);
    // The button still stands for dungeon 8 from the drawn list. The held list has ids 1 and 2, so
    // the search by id finds no entry, and the 4 resets of the entry at the same position are not
    // borrowed: the price is that of reset 1.
    press(page.buttons()[1]);
    shown = popUps<EnterFBWindow>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->resetCost(), 30 + 0) << "dungeon 8's first reset";
    EXPECT_THAT(sent(), IsEmpty());
    closeAll();
}

} // namespace
} // namespace ui_test
