// The equipment picker row: selection through its list and the background it swaps, the icon's
// pop-up, what a record shows, and guide step 15 on the first row, including rows disposed or
// moved before the guide acts.
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/EquipSelectListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using qz::common::Constants;
using qz::ui::displays::guide::GuideManager;
using ::testing::ElementsAre;

// The picker page as its rows see it: it counts its guide calls.
class FakeEquipSelectPage : public engine::display::Sprite, public qz::ui::data::GuideViewCalls {
public:
    int guideViews = 0;
    void showGuideView() override { ++guideViews; }
};

// Rows are mostly reached through a list, because selection belongs to the list and a row only
// asks for it.
class PickerRowsTest : public ListRowsTest {
protected:
    static base::Value record(const char* json = "{}")
    {
        base::Value r = base::Json::parse(R"({"equipId": 22000001, "poolid": -1, "advanceLevel": 0, "name": "苦无",
            "price": 800, "level": 5, "apt": 3, "jingLianLevel": 0, "teamMemberName": "", "attrType": "hp",
            "attr": 40, "content": {"itemid": 22000001, "uid": "eq-9"}})");
        // Lays the given fields over the defaults. A field is replaced whole, so passing "content"
        // would drop the default itemid and uid unless they are given again.
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
};

TEST_F(PickerRowsTest, TheBackgroundSelectsAndClearsTheIconOnlyOpensDetails)
{
    auto l = list<EquipSelectListRender>({record(), record()});
    auto& r = row<EquipSelectListRender>(*l, 0);
    EXPECT_EQ(partName(r.bg().get()), "?");
    // Kept so that the old background can be checked after the row has let go of it.
    const auto plain = r.bg();
    tap(*r.nameTxt()); // untouchable: the background under it takes the tap
    EXPECT_EQ(l->selectedIndex(), 0);
    EXPECT_TRUE(r.isSelected());
    EXPECT_TRUE(r.check()->selected());
    EXPECT_NE(r.bg(), plain);
    EXPECT_EQ(plain->parent(), nullptr);
    // The new background has to go in at the bottom, child 0; added on top it would cover the icon
    // and the texts.
    EXPECT_EQ(r.getChildAt(0), r.bg());

    const auto selected = r.bg();
    r.setIsSelected(true); // the value held: no new background
    EXPECT_EQ(r.bg(), selected);

    // The row is selected at this point, so a tap on its check box clears the selection instead of
    // setting it again.
    tap(*r.check());
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_FALSE(r.isSelected());

    // The icon takes its own tap: the panel opens and the list's selection stays empty. The uid
    // eq-9 in the expected text occurs only inside the record's content.
    tap(*r.cell());
    EXPECT_EQ(l->selectedIndex(), -1);
    EXPECT_THAT(equipPanels(), ElementsAre("equip 22000001 eq-9, type 1, 装备信息"));
}

TEST_F(PickerRowsTest, ARecordShowsGradeFrameRefineAndWearer)
{
    auto l = list<EquipSelectListRender>(
        {record(R"({"apt": 3, "advanceLevel": 5, "jingLianLevel": 4, "teamMemberName": "苍岚"})"), record()});
    auto& r = row<EquipSelectListRender>(*l, 0);
    // An apt of 3 with advance level 5 ends in the number 2 for both the grade icon and the frame,
    // while the refine level 4 goes into its icon's name unchanged.
    EXPECT_EQ(partName(r.qualityIcon().get()), "icon_apt_2");
    EXPECT_EQ(partName(r.cell()->frame().get()), "head_2") << "the frame follows the advance level too";
    EXPECT_EQ(partName(r.jinglianIcon().get()), "dengjie_4");
    EXPECT_EQ(r.stateTxt()->text(), "已装备给苍岚");
    EXPECT_EQ(r.stateTxt()->color(), 0xFF0000u);
    EXPECT_EQ(r.attLabel()->text(), "40");
    auto& plain = row<EquipSelectListRender>(*l, 1);
    // An empty wearer name leaves the text empty, and a refine level of 0 makes no icon at all,
    // not a hidden one.
    EXPECT_EQ(plain.stateTxt()->text(), "");
    EXPECT_EQ(plain.jinglianIcon(), nullptr);
}

TEST_F(PickerRowsTest, TheFirstRowShowsStep15AndMovesTheGuideOn200msLater)
{
    guideAt(15);
    auto page = base::make<FakeEquipSelectPage>();
    stage->addChild(page);
    // The list is put together by hand because it has to lie inside the page that counts the guide
    // calls. Its y of 120 makes the list's offset visible in the expected circle position.
    auto l = base::make<QzList>();
    l->setItemRendererType(QzList::RendererClass::of<EquipSelectListRender>());
    l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array({record(), record()})));
    l->setSize(640, 700);
    l->setY(120);
    page->addChild(l);
    step();
    step(); // the deferred check
    auto& guide = GuideManager::getInstance();
    ASSERT_TRUE(guide.shown());
    auto& r = row<EquipSelectListRender>(*l, 0);
    const double u = Constants::uiScale();
    EXPECT_EQ(guide.shown()->step, 15);
    // The circle sits 95 units in from the background's right edge. Its y is the list's 120 plus
    // half the row's height less 8 units, with units scaled by uiScale.
    EXPECT_DOUBLE_EQ(guide.shown()->x, r.bg()->width() - 95 * u);
    EXPECT_DOUBLE_EQ(guide.shown()->y, 120 + r.bg()->height() * 0.5 - 8 * u);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 0.4);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);

    // Finishing the step selects the row at once, but the page is told only after a delay: nothing
    // at 199 ms, one call at 200 ms, and no more in the second that follows.
    guide.finishOneGuide(15);
    EXPECT_EQ(l->selectedIndex(), 0);
    wait(199);
    EXPECT_EQ(page->guideViews, 0);
    wait(1);
    EXPECT_EQ(page->guideViews, 1);
    wait(1000);
    EXPECT_EQ(page->guideViews, 1);
}

TEST_F(PickerRowsTest, OnlyIndexZeroChecksTheGuideAndWithoutAListTheCircleSitsLower)
{
    guideAt(15);
    auto r = base::make<EquipSelectListRender>();
    // Any index but 0 keeps the row from checking the guide, even though step 15 is current and
    // the row is on the stage.
    r->setIndex(3);
    stage->addChild(r);
    step();
    step();
    EXPECT_FALSE(GuideManager::getInstance().shown());
    r->setIndex(0);
    step();
    ASSERT_TRUE(GuideManager::getInstance().shown());
    // With no list to take a place from, y is half the background's height plus fixed offsets, 180
    // scaled by the screen height ratio and twice the converted 10.
    EXPECT_DOUBLE_EQ(GuideManager::getInstance().shown()->y, r->bg()->height() * 0.5 +
                                                                 180 * Constants::RationScreenHeight +
                                                                 2 * qz::common::QZUtil::numberDPITrans(10));
    // Step 15 done: the check shows nothing.
    GuideManager::getInstance().finishOneGuide(15);
    // The index leaves 0 and comes back, so the row is given a real change to 0 and a new reason
    // to check.
    r->setIndex(1);
    r->setIndex(0);
    step();
    EXPECT_FALSE(GuideManager::getInstance().shown());
}

TEST_F(PickerRowsTest, ARowDisposedOrMovedBeforeTheGuideActsIsLeftAlone)
{
    struct Case {
        const char* name;
        void (*meanwhile)(EquipSelectListRender&);
        // True runs the change between showing the step and finishing it; false runs it after the
        // finish, while the 200 ms delay is still pending.
        bool beforeFinish;
    };
    const Case cases[] = {
        {"moved before the finish", [](EquipSelectListRender& r) { r.setIndex(4); }, true},
        {"another record before the finish", [](EquipSelectListRender& r) { r.setData(record(R"({"name": "x"})")); },
         true},
        {"disposed before the finish", [](EquipSelectListRender& r) { r.dispose(); }, true},
        {"moved before the next step", [](EquipSelectListRender& r) { r.setIndex(4); }, false},
        {"disposed before the next step", [](EquipSelectListRender& r) { r.dispose(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, since the one before it finished step 15.
        guideAt(15);
        auto page = base::make<FakeEquipSelectPage>();
        stage->addChild(page);
        auto l = base::make<QzList>();
        l->setItemRendererType(QzList::RendererClass::of<EquipSelectListRender>());
        l->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array({record()})));
        l->setSize(640, 700);
        page->addChild(l);
        step();
        step();
        ASSERT_TRUE(GuideManager::getInstance().shown());
        // Holding the renderer keeps the reference r valid in the cases that dispose the row.
        auto held = l->getRenderByIndex(0);
        auto& r = dynamic_cast<EquipSelectListRender&>(*held);
        if (c.beforeFinish) c.meanwhile(r);
        GuideManager::getInstance().finishOneGuide(15);
        if (!c.beforeFinish) {
            // In the later cases the selection has already been made when the row changes, so only
            // the delayed call to the page is left to be dropped.
            EXPECT_EQ(l->selectedIndex(), 0);
            c.meanwhile(r);
        } else {
            // The row now has another index or record, or is disposed, so finishing the step must
            // not select anything through it.
            EXPECT_EQ(l->selectedIndex(), -1);
        }
        // Well past the 200 ms delay, so a call that was still pending would have been counted by
        // now.
        wait(500);
        EXPECT_EQ(page->guideViews, 0);
        // Disposes the page with its list, leaving the stage free for the next case.
        page->removeFromParent(true);
    }
}

} // namespace
} // namespace ui_test
