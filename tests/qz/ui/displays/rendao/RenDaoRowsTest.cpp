// The ninja-way rows in a list on the stage: the owned item's row (its parts, the white keys, the
// level-up button, the picture's touch) and the practice grid's row (its cells, their turning, the
// sideways tap rule).
#include "qz/ui/displays/rendao/RenDaoFixture.h"

#include "engine/text/TextField.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoListRender.h"
#include "qz/ui/displays/rendao/RenDaoOwenListRender.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::rendao::RenDaoListRender;
using qz::ui::displays::rendao::RenDaoOwenListRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RenDaoRowsTest : public RenDaoTest {
protected:
    // An item of the items tab: its atlas, worn or not.
    std::shared_ptr<qz::common::RenDaoItem> owned(std::shared_ptr<qz::common::RenDaoItem> made)
    {
        // The owned row draws from the atlas carried by its item, so it has to be set before the
        // item enters the list.
        made->atlas = holder->getAtlas("ui2_rendao_rendao");
        return made;
    }
    // Picks from the log, starting at index from, the lines that begin with swapPage or
    // showSystemNotice. Other log lines therefore cannot upset an exact comparison. Take from just
    // before the tap under test.
    std::vector<std::string> said(std::size_t from) const
    {
        std::vector<std::string> out;
        for (const auto& line : logFrom(from)) {
            if (line.rfind("swapPage", 0) == 0 || line.rfind("showSystemNotice", 0) == 0) out.push_back(line);
        }
        return out;
    }
};

TEST_F(RenDaoRowsTest, TheOwnedRowShowsTheItemAndItsWhiteKeys)
{
    const double s = qz::common::Constants::uiScale();
    auto worn = owned(item(4));
    worn->zhuangbeizhe = "鸣风";
    // The count 3 differs from the level 4, so the check on countTf below can tell which of the
    // two the row hands to its cell.
    worn->count = 3;
    auto critical = owned(item(1));
    critical->attType = "baoji";
    const auto l = list<RenDaoOwenListRender>({base::Value(worn), base::Value(critical), base::Value(owned(pair(2)))});
    auto& first = row<RenDaoOwenListRender>(*l, 0);
    // No trace may speak of an absent region once the three rows are built: a wrong part name
    // would still leave a row, but one with a hole in it.
    EXPECT_THAT(traces, ::testing::Not(::testing::Contains(::testing::HasSubstr("no region"))));
    EXPECT_EQ(first.nameTf()->text(), "磐石");
    EXPECT_EQ(first.zhuangBeiZheTf()->text(), "装备于鸣风");
    EXPECT_EQ(first.levelTf()->text(), "级别：4");
    EXPECT_EQ(first.aptTf()->text(), "品质：");
    EXPECT_EQ(partName(first.aptIcon().get()), "icon_apt_2");
    EXPECT_EQ(first.rendao()->countTf()->text(), "3") << "the count, not the level";
    // The text is set although the field is hidden, so reading the text alone would not prove that
    // the player sees a number.
    EXPECT_FALSE(first.rendao()->countTf()->visible());
    EXPECT_TRUE(first.rendao()->renDaoBg());
    EXPECT_DOUBLE_EQ(first.height(), 192 * s);
    EXPECT_DOUBLE_EQ(first.width(), 636 * s);
    // "attack" shows its white icon, and the item keeps the white key; "baoji" has none.
    EXPECT_EQ(first.att()->text(), "+45");
    EXPECT_EQ(partName(first.att()->icon().get()), "icon_attack_white");
    EXPECT_EQ(worn->attType, "attack_white");
    auto& second = row<RenDaoOwenListRender>(*l, 1);
    EXPECT_EQ(partName(second.att()->icon().get()), "icon_baoji");
    EXPECT_EQ(critical->attType, "baoji");
    // Without a wearer the line is empty, prefix included, instead of showing the prefix with
    // nothing behind it.
    EXPECT_EQ(second.zhuangBeiZheTf()->text(), "");
    // Two attributes on one line, the second 100 u to the right, in the same size.
    auto& third = row<RenDaoOwenListRender>(*l, 2);
    ASSERT_TRUE(third.att2());
    EXPECT_EQ(third.att()->text(), "+420");
    EXPECT_EQ(third.att2()->text(), "+280");
    EXPECT_DOUBLE_EQ(third.att2()->y(), third.att()->y());
    EXPECT_DOUBLE_EQ(third.att2()->x() - third.att()->x(), 100 * s);
    // Equal font sizes show that neither value was shrunk to fit beside the other.
    EXPECT_EQ(third.att()->textField()->fontSize(), first.att()->textField()->fontSize());
    EXPECT_EQ(partName(third.att2()->icon().get()), "icon_hp_white");

    // The practice button's entry changes nothing.
    const auto shown = first.rendao();
    first.setData(base::Value(owned([] {
        auto b = item(1);
        b->uid = "xiuxibtn";
        return b;
    }())));
    EXPECT_EQ(first.rendao(), shown);
    first.setData(base::Json::parse(R"({"uid": "xiuxibtn"})"));
    EXPECT_EQ(first.rendao(), shown);
}

TEST_F(RenDaoRowsTest, TheOwnedRowsButtonOpensTheLevelUpBelowTheHighestLevel)
{
    // Level 20 is the highest and 19 the last that can still rise, so the two rows sit on either
    // side of the limit.
    const auto top = owned(item(20));
    const auto below = owned(item(19));
    const auto l = list<RenDaoOwenListRender>({base::Value(top), base::Value(below)});
    // A marker no page uses: if the refused tap wrote enterType at all, the comparison after it
    // would fail.
    rendao->enterType = "-";
    std::size_t from = ui->lines().size();
    tap(*row<RenDaoOwenListRender>(*l, 0).duihuanBtn());
    EXPECT_THAT(said(from), ElementsAre("showSystemNotice 已达最高等级"));
    EXPECT_EQ(rendao->enterType, "-");
    EXPECT_FALSE(rendao->shengji_item);

    from = ui->lines().size();
    tap(*row<RenDaoOwenListRender>(*l, 1).duihuanBtn());
    EXPECT_THAT(said(from), ElementsAre("swapPage 0504"));
    // enterType records the page the level-up was opened from, and its exit goes back there.
    EXPECT_EQ(rendao->enterType, "0503");
    EXPECT_EQ(rendao->shengji_item, below);
    // The arrays must exist and be empty. An array without a value is a different state, the one
    // left behind after the level-up page is closed.
    ASSERT_TRUE(rendao->shengji_item_arr && rendao->shengji_apt_arr);
    EXPECT_THAT(*rendao->shengji_item_arr, IsEmpty());
    EXPECT_THAT(*rendao->shengji_apt_arr, IsEmpty());
    // The button lies in the same row as the touchable picture, so its tap must not open the
    // item's pop-up as well.
    EXPECT_THAT(infoPopUps(), IsEmpty());
}

// The row's picture has no limit on movement, unlike the grid's cells, where 11 pixels sideways
// already cancel the tap.
TEST_F(RenDaoRowsTest, TheOwnedRowsPictureOpensTheItemOnAnyEndedTouch)
{
    const auto shown = owned(item(4));
    const auto l = list<RenDaoOwenListRender>({base::Value(shown)});
    // Dragged away sideways before its release: still the item's information.
    drag(*row<RenDaoOwenListRender>(*l, 0).rendao(), 300, 0);
    const auto open = infoPopUps();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->item(), shown);
    EXPECT_EQ(open[0]->type(), "");
}

TEST_F(RenDaoRowsTest, TheGridRowLaysOutItsItemsAndHoldsThoseWithoutGain)
{
    const double s = qz::common::Constants::uiScale();
    auto still = item(2);
    // Zero gain is what should hold this cell still in the rotation check at the end.
    still->addAttribute = 0;
    const auto l =
        list<RenDaoListRender>({base::Value::array({base::Value(item(3, 1)), base::Value(pair(1)), base::Value(still)}),
                                base::Value::array()});
    auto& three = row<RenDaoListRender>(*l, 0);
    ASSERT_EQ(three.cells().size(), 3u);
    std::vector<double> xs;
    // Dividing by s gives unscaled units: the first cell starts at 12 and the next ones follow 150
    // apart, at 162 and 312.
    for (const auto& c : three.cells()) xs.push_back(c->x() / s);
    EXPECT_THAT(xs, ElementsAre(12, 162, 312));
    EXPECT_DOUBLE_EQ(three.cells()[0]->y(), 20 * s);
    EXPECT_EQ(three.cells()[0]->countTf()->text(), "3") << "the level";
    ASSERT_TRUE(three.cells()[0]->nameTf());
    EXPECT_TRUE(three.cells()[0]->nameTf()->visible());
    EXPECT_TRUE(three.cells()[0]->renDaoBg());
    EXPECT_DOUBLE_EQ(three.height(), 171 * s);
    EXPECT_DOUBLE_EQ(three.width(), 600 * s);
    EXPECT_THAT(row<RenDaoListRender>(*l, 1).cells(), IsEmpty()) << "the grid's empty last row";

    // The item with gain turns; the two-attribute item and the one without gain stand still.
    std::vector<double> before;
    // Rotations are noted first and compared after a single frame. Only the fact of a change is
    // checked, not its size, so the turning speed can be altered freely.
    for (const auto& c : three.cells()) before.push_back(c->icon()->rotation());
    frame();
    std::vector<bool> turned;
    for (std::size_t i = 0; i < 3; ++i) turned.push_back(three.cells()[i]->icon()->rotation() != before[i]);
    EXPECT_THAT(turned, ElementsAre(true, false, false));
}

// The horizontal distance alone decides: 11 pixels sideways open nothing, while 40 pixels
// downwards still count as a tap. This leaves a finger some room in a list that scrolls up and
// down.
TEST_F(RenDaoRowsTest, AGridTapMayMoveUpAndDownButNotSideways)
{
    const auto shown = item(3);
    // The list is kept in l for the whole test because picture below is a plain reference into one
    // of its rows.
    const auto l = list<RenDaoListRender>({base::Value::array({base::Value(shown)})});
    const auto& picture = *row<RenDaoListRender>(*l, 0).cells()[0];
    drag(picture, 11, 0);
    EXPECT_THAT(infoPopUps(), IsEmpty()) << "11 pixels sideways";
    drag(picture, 0, 40);
    const auto open = infoPopUps();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->item(), shown);
    EXPECT_EQ(open[0]->type(), "");
}

} // namespace
} // namespace ui_test
