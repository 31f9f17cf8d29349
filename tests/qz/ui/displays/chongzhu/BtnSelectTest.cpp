// The filter toggle over the content build's "ui_disciple": the skin pair by name and label, the
// label beside the skin (above it when taller), the selected skin over everything, and the
// handler called on every selecting set and never otherwise; a change of state makes nothing.
#include "ChongZhuFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/fonts/FontSize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::chongzhu::BtnSelect;
using ::testing::ElementsAre;

class BtnSelectTest : public ChongZhuTest {
protected:
    void SetUp() override
    {
        ChongZhuTest::SetUp();
        measure(640, 960);
        atlas = loaded("ui_disciple");
    }
    std::shared_ptr<BtnSelect> toggle(const char* name, bool label)
    {
        // The toggle is put on the stage, which then holds it, so a test that is done with one
        // removes it with disposal.
        auto t = base::make<BtnSelect>(name, atlas, label);
        stage->addChild(t);
        return t;
    }
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
};

TEST_F(BtnSelectTest, TheSkinPairAndLabelByNameAndLabelArgument)
{
    // The label argument changes the skins only for "全部": its own art without a label, the plain
    // pair with one. Three other names have art of their own either way, and the rest fall back to
    // the plain pair.
    const struct {
        const char* name;
        bool label;
        const char *up, *down;
    } cases[] = {
        {"全部", false, "btn_all", "btn_all2"},        {"全部", true, "btn_select", "btn_selected"},
        {"武器", true, "btn_wuqi", "btn_wuqi2"},       {"武器", false, "btn_wuqi", "btn_wuqi2"},
        {"防具", false, "btn_fangju", "btn_fangju2"},  {"饰品", true, "btn_shipin", "btn_shipin2"},
        {"S级", false, "btn_select", "btn_selected"},  {"许愿星", true, "btn_select", "btn_selected"},
        {"所有", false, "btn_select", "btn_selected"},
    };
    const double u = qz::common::Constants::uiScale();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.label ? " with label" : " without label"));
        const auto t = toggle(c.name, c.label);
        EXPECT_EQ(regionOf(t->defaultSkin().get(), atlas), c.up);
        EXPECT_EQ(regionOf(t->selectedSkin().get(), atlas), c.down);
        EXPECT_DOUBLE_EQ(t->defaultSkin()->scaleX(), u);
        EXPECT_TRUE(t->defaultSkin()->touchable());
        EXPECT_FALSE(t->selectedSkin()->touchable()) << "a touch on it reaches the skin below";
        EXPECT_EQ(t->getChildIndex(t->defaultSkin().get()), 0);
        // The selected skin must stay last among the children to cover the label as well. With a
        // label there are three children and the label is in the middle; without one there are
        // two.
        EXPECT_EQ(t->getChildIndex(t->selectedSkin().get()), t->numChildren() - 1) << "over everything";
        if (c.label) {
            ASSERT_TRUE(t->descTf());
            EXPECT_EQ(t->descTf()->text(), c.name);
            EXPECT_EQ(t->descTf()->color(), 0x5C442Au);
            EXPECT_DOUBLE_EQ(t->descTf()->x(), t->defaultSkin()->width()) << "from the skin's right edge";
            EXPECT_EQ(t->numChildren(), 3);
        } else {
            EXPECT_FALSE(t->descTf());
            EXPECT_EQ(t->numChildren(), 2);
        }
        t->removeFromParent(true);
    }
}

TEST_F(BtnSelectTest, TheHandlerFollowsEverySelectingSetAndNothingElse)
{
    std::vector<std::string> calls;
    const auto t = toggle("武器", false);
    // The handler is bound to the toggle and receives its name, so one handler could serve several
    // filters.
    t->selectedHandler = BtnSelect::Handler(t.get(), [&calls](std::string name) { calls.push_back(name); });
    EXPECT_FALSE(t->isSelect());
    EXPECT_TRUE(t->defaultSkin()->visible());
    EXPECT_FALSE(t->selectedSkin()->visible());
    EXPECT_TRUE(calls.empty()) << "building calls nothing";

    const auto parts = t->numChildren();
    t->setIsSelect(true);
    t->setIsSelect(true);
    EXPECT_THAT(calls, ElementsAre("武器", "武器")) << "no test for a change";
    EXPECT_TRUE(t->isSelect());
    EXPECT_TRUE(t->selectedSkin()->visible());
    // Selecting lays the second skin over the first and does not swap them. The lower one must
    // stay visible because it is the one that takes touches.
    EXPECT_TRUE(t->defaultSkin()->visible());

    t->setIsSelect(false);
    t->setIsSelect(false);
    // Deselecting does not call the handler, so the count is still that of the two selecting sets.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(t->selectedSkin()->visible());
    EXPECT_EQ(t->numChildren(), parts) << "a change of state makes nothing";

    // With no handler set, the toggle still changes its state and looks and simply calls nothing.
    t->selectedHandler = nullptr;
    t->setIsSelect(true);
    EXPECT_TRUE(t->selectedSkin()->visible());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(BtnSelectTest, TheLabelIsCentredInWholePixelsAndGoesAboveASmallerSkin)
{
    // The two sizes put the label on both sides of the case: it fits within 60 pixels but is
    // taller than 8.
    for (const int side : {60, 8}) {
        SCOPED_TRACE(side);
        const std::string name = "small" + std::to_string(side);
        const auto small = loaded(name, {{"btn_select", side, side}, {"btn_selected", side, side}});
        auto t = base::make<BtnSelect>("S级", small, true);
        const double h = qz::common::QZUtil::getTextHeight(
            qz::common::QZUtil::getTextWidth("S级", qz::ui::fonts::FontSize::NORMAL()), "S级",
            qz::ui::fonts::FontSize::NORMAL());
        const double skin = t->defaultSkin()->height();
        // The difference is cut to a whole number first, then halved by a shift, which rounds
        // down. For -13.4 that gives -13 and then -7, where a division by 2 would give -6.
        EXPECT_DOUBLE_EQ(t->descTf()->y(), double(std::int32_t(skin - h) >> 1));
        if (side == 8) {
            EXPECT_LT(t->descTf()->y(), 0) << "a label taller than the skin";
        }
        // This toggle was never added to the stage, so it is disposed directly.
        t->dispose();
    }
}

TEST_F(BtnSelectTest, AMissingSkinIsTheLabelledStandInTraced)
{
    // The atlas has the normal skin only, so exactly one lookup fails: the one for "btn_wuqi2".
    const auto lacking = loaded("lacking", {{"btn_wuqi", 40, 40}});
    const std::size_t from = traces.size();
    auto t = base::make<BtnSelect>("武器", lacking, false);
    EXPECT_TRUE(t->selectedSkin());
    EXPECT_GT(t->selectedSkin()->width(), 0);
    EXPECT_EQ(tracedWith(from, "no region").size(), 1u);
    EXPECT_EQ(tracedWith(from, "\"btn_wuqi2\"").size(), 1u);
    t->dispose();
    EXPECT_FALSE(t->defaultSkin());
    EXPECT_FALSE(t->selectedSkin());
}

} // namespace
} // namespace ui_test
