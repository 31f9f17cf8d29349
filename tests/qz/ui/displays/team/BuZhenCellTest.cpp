// The battle-order row: its data (the same object once, swaps, none), its selection background,
// its change button's visibility and tap, and its height.
#include "TeamViewsFixture.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/display/Scale3Image.h"
#include "kit/textures/Scale3Textures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/displays/team/BuZhenCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::team::BuZhenCell;

// The tests read a row through its accessors and also count its children. An accessor gives only
// the current head or mark, so one left behind by an earlier setData would show up in the count
// alone.
class BuZhenCellTest : public TeamViewsTest {
protected:
    std::shared_ptr<BuZhenCell> row()
    {
        auto r = base::make<BuZhenCell>(holder->getAtlas("ui_buzhen"));
        stage->addChild(r);
        return r;
    }
    static base::Value member(int id, const char* name, int apt, int index)
    {
        // The level follows from the index: index 0 gives level 30 and index 1 gives 31.
        return base::Value::object(
            {{"role_id", id}, {"level", 30 + index}, {"name", name}, {"apt", apt}, {"index", index}, {"poolid", 0}});
    }
    template <class T>
    static int count(const BuZhenCell& r)
    {
        int n = 0;
        // The cast gives null for a child of another type, so each match adds 1. Only direct
        // children are looked at.
        for (std::int32_t i = 0; i < r.numChildren(); ++i) n += dynamic_cast<T*>(r.getChildAt(i).get()) != nullptr;
        return n;
    }
    // The aptitude marks among the row's children.
    static int marks(const BuZhenCell& r)
    {
        int n = 0;
        for (std::int32_t i = 0; i < r.numChildren(); ++i) {
            const std::string name = partName(r.getChildAt(i).get());
            // rfind from position 0 can match only at the start, which makes this a prefix test:
            // "icon_apt_1" counts, a name with that text further on does not.
            n += name.rfind("icon_apt_", 0) == 0;
        }
        return n;
    }
    std::string bgName(const BuZhenCell& r) const
    {
        return regionOf(r.bg()->textures()->texture().get(), holder->getAtlas("ui_buzhen"));
    }
};

TEST_F(BuZhenCellTest, TheSameDataOnceAndSwapsLeaveOneHeadAndOneMark)
{
    auto a = row(), b = row();
    const base::Value first = member(1001, "鸣风", 1, 0), second = member(1002, "寒霜", 2, 1);
    a->setData(first);
    // The pointers are kept because a count would not notice a head or mark that was thrown away
    // and rebuilt.
    const auto head = a->cell();
    const auto mark = a->qualityIcon();
    a->setData(first);
    EXPECT_EQ(a->cell(), head);
    EXPECT_EQ(a->qualityIcon(), mark);
    EXPECT_EQ(a->nameTxt()->text(), "鸣风");
    EXPECT_EQ(a->levelLabel()->text(), "30");
    EXPECT_EQ(a->index(), 0);

    b->setData(second);
    for (int swap = 0; swap < 2; ++swap) {
        // Both values are read before either row is set; otherwise b would get its own data back.
        // After the first turn a holds 1002 and b 1001, and after the second each has its own
        // member again.
        const base::Value da = a->data(), db = b->data();
        a->setData(db);
        b->setData(da);
    }
    for (const auto& r : {a, b}) {
        EXPECT_EQ(count<qz::ui::components::RoleHeadCell>(*r), 1);
        EXPECT_EQ(marks(*r), 1);
    }
    EXPECT_EQ(a->data(), first);
    EXPECT_EQ(a->cell()->roleId(), 1001);
    EXPECT_EQ(b->nameTxt()->text(), "寒霜");
}

TEST_F(BuZhenCellTest, ARowWithoutDataShowsEmptyLabels)
{
    auto r = row();
    EXPECT_EQ(r->nameTxt()->text(), "");
    EXPECT_EQ(r->levelLabel()->text(), "");
    EXPECT_FALSE(r->cell());
    EXPECT_FALSE(r->qualityIcon());
    r->setData(member(1001, "鸣风", 1, 0));
    r->setData(nullptr);
    EXPECT_EQ(r->nameTxt()->text(), "");
    EXPECT_FALSE(r->cell());
    // The head must leave the children as well as the accessor, or it would still be drawn.
    EXPECT_EQ(count<qz::ui::components::RoleHeadCell>(*r), 0);
}

TEST_F(BuZhenCellTest, SelectionRebuildsTheBackgroundOnceAndPutsItLowest)
{
    auto r = row();
    const auto common = r->bg();
    EXPECT_EQ(bgName(*r), "list_common");
    r->setSelect(true);
    EXPECT_EQ(bgName(*r), "list_selected");
    const auto selected = r->bg();
    EXPECT_NE(selected, common);
    r->setSelect(true);
    EXPECT_EQ(r->bg(), selected) << "the same value rebuilds nothing";
    EXPECT_TRUE(r->select());
    r->setSelect(false);
    EXPECT_NE(r->bg(), selected);
    EXPECT_EQ(bgName(*r), "list_common");
    // Index 0 is drawn first. A rebuilt background added at the end would cover the labels and the
    // button.
    EXPECT_EQ(r->getChildIndex(r->bg().get()), 0);
    EXPECT_EQ(selected->parent(), nullptr);
}

TEST_F(BuZhenCellTest, TheHeightIsTheBackgroundsPlusFour)
{
    auto r = row();
    ASSERT_DOUBLE_EQ(qz::common::Constants::uiScale(), 1);
    EXPECT_DOUBLE_EQ(r->bg()->height(), 100);
    EXPECT_DOUBLE_EQ(r->height(), 104);
    // Only the background is scaled: 100 × 0.5 + 4 = 54.
    r->setScaleY(0.5);
    EXPECT_DOUBLE_EQ(r->height(), 54);
}

TEST_F(BuZhenCellTest, OnlyTheChangeButtonRaisesChange)
{
    auto r = row();
    int changes = 0;
    r->addEventListener(BuZhenCell::CHANGE, engine::events::EventDispatcher::Listener([&changes] { ++changes; }));
    EXPECT_FALSE(r->btnVisible());
    r->setBtnVisible(true);
    EXPECT_TRUE(r->btn()->visible());
    tap(*r->btn());
    EXPECT_EQ(changes, 1);
    tap(*r->nameTxt()); // the row's own text, past the button
    EXPECT_EQ(changes, 1);
    r->dispatchEventWith(engine::events::Event::TRIGGERED); // the row's own: not the button
    // This event goes straight to the handler without being dispatched, so it does not come from
    // the button and must not count as a change.
    engine::events::Event other(engine::events::Event::TRIGGERED);
    r->touchEventHandle(&other);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace ui_test
