// The member body view: the level shown, the requirement from the tables, the bar's text and fill,
// the breakthrough count, the attribute labels with and without the preview, the soul mark.
#include "TeamViewsFixture.h"

#include "engine/text/TextField.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/displays/team/TeamRoleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::team::TeamRoleView;
using ::testing::ElementsAre;

// Each test builds a role view from a JSON patch over the fixture's default member, puts it on the
// stage and reads back the texts, bar and icons it made. The three flags passed on by the builder
// decide whether attributes, the soul mark and the preview appear. The view must be on the stage
// and settled before its parts are read, which the fixture's placing step takes care of.
class TeamRoleViewTest : public TeamViewsTest {
protected:
    // The JSON is applied over the default record, so a key left out keeps its default: "{}" means
    // hero 91, level 1, 120 experience.
    std::shared_ptr<TeamRoleView> view(const char* json, bool showAttr = true, bool soul = false, bool preview = false)
    {
        return placed(base::make<TeamRoleView>(member(json), holder->getAtlas("ui_team"), showAttr, soul, preview));
    }
    // A label that was not made comes out as "-", so a missing label cannot be mistaken for one
    // with empty text.
    static std::vector<std::string> labels(const TeamRoleView& v)
    {
        std::vector<std::string> out;
        for (const auto& label : v.attrLabels()) out.push_back(label ? label->text() : "-");
        return out;
    }
};

TEST_F(TeamRoleViewTest, TheLevelTheRequirementAndTheBarByRecord)
{
    // Hero 91 needs 0.8 × the level's "exp" (100 × level in the content's table).
    const struct {
        const char* member;
        const char* level;
        const char* bar;
        double value;
        const char* cengci;
    } cases[] = {
        {R"({"level": 0, "exp": 40})", "1", "40/80", 0.5, "+0"},                 // level 0 shows level 1's requirement
        {R"({"level": 1, "exp": 120})", "1", "120/80", 1.0, "+0"},               // above the requirement: full
        {R"({"level": 3, "exp": 0, "cengci": 4})", "3", "0/240", 0.0, "+4"},     // int(0.8 × 300)
        {R"({"level": 500, "exp": 70, "cengci": 1})", "500", "70/0", 0.0, "+1"}, // no row: "/0", empty bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const auto v = view(c.member);
        EXPECT_EQ(v->levelText()->text(), c.level);
        ASSERT_TRUE(v->expBar()->textField());
        EXPECT_EQ(v->expBar()->textField()->text(), c.bar);
        // Clamped here because the bar may hold the raw ratio: 120/80 is 1.5, which counts as full
        // just as 1.0 does.
        EXPECT_DOUBLE_EQ(std::min(1.0, v->expBar()->value()), c.value);
        EXPECT_EQ(v->cengciText()->text(), c.cengci);
        ASSERT_TRUE(v->blackpoint());
        EXPECT_GT(v->getChildIndex(v->blackpoint().get()), v->getChildIndex(v->expBar().get())) << "badge over bar";
        // Disposed so that the next case does not build over this one on the same stage.
        v->removeFromParent(true);
    }
}

TEST_F(TeamRoleViewTest, TheAttributesAsTheyAreWithThePreviewOrNone)
{
    EXPECT_THAT(labels(*view("{}")), ElementsAre("500", "300", "200", "100"));
    // The preview raises the first three values by 1000, for example 500 to 1500, and leaves the
    // fourth at 100.
    const auto preview = view("{}", true, false, true);
    EXPECT_THAT(labels(*preview), ElementsAre("1500", "1300", "1200", "100"));
    const double u = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(preview->attrLabels()[0]->y(), 460 * u);
    EXPECT_DOUBLE_EQ(preview->attrLabels()[3]->x(), 258 * u);
    const auto bare = view("{}", false);
    EXPECT_THAT(labels(*bare), ElementsAre("-", "-", "-", "-"));
    // Null entries in the label list would not rule out stray icons, so the view's direct children
    // are searched as well.
    for (std::int32_t i = 0; i < bare->numChildren(); ++i) {
        EXPECT_EQ(dynamic_cast<qz::ui::components::QZIconLabel*>(bare->getChildAt(i).get()), nullptr);
    }
}

TEST_F(TeamRoleViewTest, TheSoulMarkFollowsTheArgumentAlone)
{
    EXPECT_TRUE(view("{}", false, true)->soulIcon());
    EXPECT_FALSE(view("{}", false, false)->soulIcon());
}

TEST_F(TeamRoleViewTest, AMemberWithoutAHeroRecordStillShowsItsLevelAndBar)
{
    // Without a hero record the requirement is 0; the bar must then hold 0 and not the result of 5
    // divided by 0.
    const auto v = view(R"({"role_id": 777, "level": 2, "exp": 5})");
    EXPECT_EQ(v->background(), nullptr);
    EXPECT_EQ(v->levelText()->text(), "2");
    EXPECT_EQ(v->expBar()->textField()->text(), "5/0");
    EXPECT_EQ(v->expBar()->value(), 0);
}

} // namespace
} // namespace ui_test
