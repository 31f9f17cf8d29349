// The comprehension page's slots: the add marker and a skill's slot, every record rebuilding the
// button, the flatten 200 ms later (dropped by dispose and by the next record), and the tap that
// opens the picker while a scroll or a second finger does not.
#include "PageRowsFixture.h"

#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/SkillThinkHeadListRender.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;

using SkillSlotRowsTest = PageRowsTest;

// Puts comprehension slots on the stage, alone or in a list, and follows them through new records,
// the delayed flatten, disposal and touches. Tests that depend on timing own the slot directly and
// call setData themselves, so that the delay is measured from a known moment. Navigation is read
// from the root's pageIndex.
base::Value skillRow()
{
    return base::Value::object({{"skill_id", 21000001}, {"name", "火遁"}});
}

TEST_F(SkillSlotRowsTest, TheAddMarkerHasNoIconAndASkillShowsItsIcon)
{
    auto marker = base::make<QZButton>();
    // The add marker is not a skill record but a button wrapped in a value; the slot tells the two
    // apart by this.
    auto l = list<SkillThinkHeadListRender>({base::Value(marker), skillRow()});
    auto& add = row<SkillThinkHeadListRender>(*l, 0);
    ASSERT_TRUE(add.btn());
    EXPECT_EQ(add.btn()->icon(), nullptr);
    EXPECT_EQ(pagePart(add.btn()->defaultSkin(), "SkillThinkPage"), "btn_add");
    EXPECT_TRUE(add.btn()->isEnabled());
    auto& skill = row<SkillThinkHeadListRender>(*l, 1);
    const auto* icon = dynamic_cast<const SkillIcon*>(skill.btn()->icon().get());
    ASSERT_TRUE(icon);
    EXPECT_EQ(pagePart(skill.btn()->defaultSkin(), "SkillThinkPage"), "btn_add");
    EXPECT_DOUBLE_EQ(skill.width(), 100 * qz::common::Constants::uiScale());
    EXPECT_DOUBLE_EQ(skill.height(), 150 * qz::common::Constants::uiScale());
}

TEST_F(SkillSlotRowsTest, EachRecordRebuildsTheButtonAndFlattensLater)
{
    auto record = skillRow();
    auto owned = base::make<SkillThinkHeadListRender>();
    auto& slot = *owned;
    stage->addChild(owned);
    step();
    slot.setData(record);
    const auto first = slot.btn();
    EXPECT_FALSE(slot.isFlattened());
    wait(150);
    // The skill rows skip a record they already hold, but this slot must not: the same record
    // builds a new button here.
    slot.setData(record); // the same record: a new button, and the wait starts again
    EXPECT_NE(slot.btn(), first);
    EXPECT_EQ(first->parent(), nullptr);
    wait(150);
    // 300 ms have passed since the first record, beyond its 200, but only 150 since the second.
    // The next wait brings the second to 210.
    EXPECT_FALSE(slot.isFlattened()) << "the first record's flatten was dropped";
    wait(60);
    EXPECT_TRUE(slot.isFlattened());

    // Null keeps the button.
    const auto kept = slot.btn();
    slot.setData(nullptr);
    EXPECT_EQ(slot.btn(), kept);
    slot.removeFromParent(true);
}

TEST_F(SkillSlotRowsTest, ASlotDisposedBeforeItsFlattenRunsNothing)
{
    auto slot = base::make<SkillThinkHeadListRender>();
    stage->addChild(slot);
    step();
    slot->setData(skillRow());
    // The button is held from before disposal, since the slot's own getter returns null
    // afterwards.
    const auto btn = slot->btn();
    slot->removeFromParent(true);
    EXPECT_EQ(btn->parent(), nullptr);
    EXPECT_EQ(slot->btn(), nullptr);
    // Longer than the 200 ms delay. The test's handle keeps the slot alive, so a flatten still
    // pending would run on it and be seen.
    wait(250);
    EXPECT_FALSE(slot->isFlattened());
}

TEST_F(SkillSlotRowsTest, ATapOpensThePickerAndAScrollOrTwoFingersDoNot)
{
    auto l = list<SkillThinkHeadListRender>({skillRow()}, 300);
    auto& r = row<SkillThinkHeadListRender>(*l, 0);
    tap(*r.btn());
    EXPECT_EQ(root->pageIndex, "02010302");

    // The successful tap changed the page, so it is reset before the gestures that must leave it
    // alone.
    root->pageIndex = "0201";
    // Bounds are taken in stage coordinates, the space in which the touches are queued.
    const auto bounds = r.btn()->getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    // Both fingers go down in the same step and lift where they landed, so only their number can
    // refuse the tap, not movement.
    processor->enqueue(0, "began", x, y);
    processor->enqueue(1, "began", x + 5, y + 5);
    step();
    processor->enqueue(0, "ended", x, y);
    processor->enqueue(1, "ended", x + 5, y + 5);
    step();
    EXPECT_EQ(root->pageIndex, "0201") << "two fingers";

    processor->enqueue(0, "began", x, y);
    step();
    // One finger moves 40 pixels sideways and is released there, so the end point, too, is far
    // from the start.
    processor->enqueue(0, "moved", x + 40, y);
    step();
    processor->enqueue(0, "ended", x + 40, y);
    step();
    EXPECT_EQ(root->pageIndex, "0201") << "a scroll";
}

} // namespace
} // namespace ui_test
