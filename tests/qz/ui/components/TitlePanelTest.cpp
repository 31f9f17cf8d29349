// The three tab bars over the content build's "ui_tab": the tabs built with the selection asked,
// taps through a touch processor, selectIndex, the one change function and its report a frame
// later, the title mode, the background's fit, the variants' places and skins, and one batch.
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QZTitlePanel1.h"
#include "qz/ui/components/QZTitlePanel2.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/bottom/BottomPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::events::TouchPhase;
using qz::common::Constants;
using namespace qz::ui::components;
using Names = std::vector<std::string>;

class TitlePanelTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        Constants::MainBoardHeight = 860;
        putContentAtlas(tmp / "storage", "ui_tab");
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        UiTest::TearDown();
    }

    static std::shared_ptr<kit::data::ListCollection> entries(const Names& icons)
    {
        std::vector<base::Value> items;
        for (const auto& icon : icons) items.push_back(base::Value::object({{"icon_name", icon}}));
        return base::make<kit::data::ListCollection>(base::Value::array(items));
    }

    // A bar with the three store entries, reporting into `reports`, on the stage and built.
    template <class Bar>
    std::shared_ptr<Bar> built(int selectBefore = 0, std::string title = {})
    {
        auto bar = base::make<Bar>(std::move(title));
        bar->setOnChangeFun(QZKitControl::Callater(
            bar, [this](const base::Value& argument) { reports.push_back(argument.isNull() ? "null" : "value"); }));
        bar->setDataProvider(entries(Names{"txt_getpartner", "txt_storeitem", "txt_gift"}));
        bar->setSelectIndex(selectBefore);
        stage->addChild(bar);
        settle();
        EXPECT_TRUE(bar->atlasLoadComplete());
        tabAtlas = bar->getAtlas("ui_tab");
        return bar;
    }

    // The texture name in "ui_tab" that an image shows, "" for none.
    std::string nameOf(const std::shared_ptr<engine::display::DisplayObject>& object) const
    {
        const auto image = std::dynamic_pointer_cast<engine::display::Image>(object);
        const auto& atlas = tabAtlas;
        if (!image || !atlas) return "";
        const auto shown = std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture());
        for (const auto& name : atlas->getNames()) {
            const auto texture = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(name));
            if (shown && texture && texture->clipping() == shown->clipping()) return name;
        }
        return "?";
    }
    Names skins(const QZTitlePanelBase& bar) const
    {
        Names out;
        for (const auto& btn : bar.btns()) out.push_back(nameOf(btn->defaultSkin()));
        return out;
    }

    void tap(const engine::display::DisplayObject& target)
    {
        const auto bounds = target.getBounds(stage.get());
        for (const char* phase : {TouchPhase::BEGAN, TouchPhase::ENDED}) {
            processor->enqueue(0, phase, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
            processor->advanceTime(1.0 / 60);
        }
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::shared_ptr<engine::textures::TextureAtlas> tabAtlas; // of the last bar built
    Names reports;
};

TEST_F(TitlePanelTest, TheSelectionAskedBeforeTheBuildIsShownAndReportedTheFrameAfter)
{
    auto bar = built<QZTitlePanel>(1);
    EXPECT_EQ(skins(*bar), (Names{"tab_skin2", "tab_skin1", "tab_skin2"}));
    ASSERT_EQ(bar->btns().size(), 3u);
    EXPECT_EQ(nameOf(bar->btns()[2]->icon()), "txt_gift");
    EXPECT_TRUE(reports.empty());
    frame();
    EXPECT_EQ(reports, Names{"null"});
    frame();
    EXPECT_EQ(reports.size(), 1u);

    // The selected tab above the background, the others below it.
    const auto at = [&](const auto& child) { return bar->getChildIndex(child.get()); };
    EXPECT_LT(at(bar->btns()[0]), at(bar->bg()));
    EXPECT_LT(at(bar->btns()[2]), at(bar->bg()));
    EXPECT_GT(at(bar->btns()[1]), at(bar->bg()));
}

TEST_F(TitlePanelTest, ATapOnAnotherTabSelectsItAndReportsOnceAFrameLater)
{
    auto bar = built<QZTitlePanel>(1);
    frame();
    reports.clear();
    tap(*bar->btns()[2]);
    EXPECT_EQ(bar->selectIndex(), 2);
    EXPECT_EQ(skins(*bar), (Names{"tab_skin2", "tab_skin2", "tab_skin1"}));
    EXPECT_TRUE(reports.empty());
    frame();
    EXPECT_EQ(reports, Names{"null"});
    EXPECT_EQ(bar->getChildIndex(bar->btns()[2].get()), bar->numChildren() - 1);
    EXPECT_EQ(bar->getChildIndex(bar->bg().get()), bar->numChildren() - 2);

    // The selected tab again: nothing.
    tap(*bar->btns()[2]);
    frame();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(bar->selectIndex(), 2);
}

TEST_F(TitlePanelTest, SelectIndexOnABuiltBarSwitchesAndReportsAndIgnoresAMissingTab)
{
    auto bar = built<QZTitlePanel>(1);
    frame();
    reports.clear();
    bar->setSelectIndex(0);
    EXPECT_EQ(skins(*bar), (Names{"tab_skin1", "tab_skin2", "tab_skin2"}));
    frame();
    EXPECT_EQ(reports, Names{"null"});

    for (int same_or_missing : {0, 5, -1}) bar->setSelectIndex(same_or_missing);
    frame();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(bar->selectIndex(), 0);
    EXPECT_EQ(
        std::count_if(traces.begin(), traces.end(),
                      [](const std::string& t) { return t.find("names none of its 3 tabs") != std::string::npos; }),
        2);

    // Only the first change function is kept.
    int second = 0;
    bar->setOnChangeFun(QZKitControl::Callater(bar, [&second] { ++second; }));
    bar->setSelectIndex(1);
    frame();
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(second, 0);

    // New entries on the built bar: tabs again, reported.
    bar->setDataProvider(entries(Names{"txt_gift", "txt_gift"}));
    EXPECT_EQ(bar->btns().size(), 2u);
    frame();
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(TitlePanelTest, ATitleBarShowsOnlyItsTitleOnASkinForItsWidth)
{
    auto bar = built<QZTitlePanel>(0, "txt_gift");
    EXPECT_TRUE(bar->btns().empty());
    EXPECT_EQ(nameOf(bar->title()), "txt_gift");
    EXPECT_EQ(nameOf(bar->titleBg()), "tab_skin3"); // 100 wide: n = 3
    EXPECT_EQ(bar->titleBg()->x(), 20);
    EXPECT_DOUBLE_EQ(bar->title()->x(), 20 + (180 - 100) * 0.5);
    EXPECT_DOUBLE_EQ(bar->title()->y(), (57 - 36) * 0.5);
    EXPECT_EQ(bar->getChildIndex(bar->bg().get()), 0);
    frame();
    EXPECT_TRUE(reports.empty());
}

TEST_F(TitlePanelTest, TitleSkinsFollowTheTitlesWidth)
{
    // An atlas of squares: the title widths 60, 100 and 150 and the skins.
    putAtlas("ui_tab", {{"t60", 60},
                        {"t100", 100},
                        {"t150", 150},
                        {"tab_skin1", 57},
                        {"tab_skin3", 58},
                        {"tab_skin4", 59},
                        {"pk_bg", 64}});
    const struct {
        const char* title;
        const char* skin;
    } cases[] = {{"t60", "tab_skin1"}, {"t100", "tab_skin3"}, {"t150", "tab_skin4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto bar = built<QZTitlePanel>(0, c.title);
        EXPECT_EQ(nameOf(bar->titleBg()), c.skin);
        bar->removeFromParent(true);
    }
}

TEST_F(TitlePanelTest, TheBackgroundReachesTheBottomMenuAndIsCentredWhenWider)
{
    // The bottom menu's holder sets where the page area ends: 25 into the 100-high bar at the foot.
    auto menu = base::make<qz::ui::displays::bottom::BottomPage>();
    ASSERT_EQ(Constants::MainBoardHeight, 960 - 100 + 25);
    const double bottom = Constants::MainBoardHeight;

    auto bar = built<QZTitlePanel>();
    const auto& bg = *bar->bg();
    // pk_bg is 320 x 400: 828 high scales it 2.07 times, wider than the 640 of the screen, so it
    // keeps its proportions and overhangs both sides by 11: int(640 - 662.4) halved.
    EXPECT_DOUBLE_EQ(bg.y(), 57);
    EXPECT_DOUBLE_EQ(bg.height(), bottom - 57);
    EXPECT_DOUBLE_EQ(bg.width(), 320 * (bottom - 57) / 400);
    EXPECT_DOUBLE_EQ(bg.x(), -11);
    EXPECT_DOUBLE_EQ(bar->height(), bottom);

    // Moved: still 57 below the bar's top, down to the bottom menu.
    bar->setY(100);
    EXPECT_DOUBLE_EQ(bg.y(), 57);
    EXPECT_DOUBLE_EQ(bg.height(), bottom - 157);
    EXPECT_DOUBLE_EQ(bg.width(), 640); // the width's scale is the greater now
    EXPECT_DOUBLE_EQ(bg.x(), 0);

    // Given sizes at 750 x 1334.
    measure(750, 1334);
    auto sized = base::make<QZTitlePanel>();
    sized->bgWidth = 500;
    sized->bgHeight = 300;
    stage->addChild(sized);
    settle();
    const double s = Constants::uiScale();
    EXPECT_DOUBLE_EQ(sized->bg()->y(), 57 * s);
    EXPECT_DOUBLE_EQ(sized->bg()->width(), 500);
    EXPECT_DOUBLE_EQ(sized->bg()->height(), 300);
    menu->dispose();
}

TEST_F(TitlePanelTest, TheVariantsPlaceTheirTabsAndTakeTheirSkins)
{
    measure(750, 1334);
    const double s = Constants::uiScale();
    auto one = built<QZTitlePanel1>();
    auto two = built<QZTitlePanel2>(2);
    // The skins are 124 wide for QZTitlePanel1, 180 for QZTitlePanel2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(one->btns()[std::size_t(i)]->x(), 30 * s + (124 * s + 3 * s) * i);
        EXPECT_DOUBLE_EQ(one->btns()[std::size_t(i)]->y(), 0);
        EXPECT_DOUBLE_EQ(two->btns()[std::size_t(i)]->x(), 30 * s + (180 * s + 3 * s) * i);
    }
    EXPECT_EQ(skins(*one), (Names{"tab_skin1", "tab_skin2", "tab_skin2"}));
    EXPECT_EQ(skins(*two), (Names{"tab_skin5", "tab_skin5", "tab_skin3"}));

    // QZTitlePanel1: the inner background on the outer one; QZTitlePanel2: "attr_bg" stretched.
    EXPECT_EQ(one->contentBg()->getBounds(one.get()), one->bg()->getBounds(one.get()));
    EXPECT_EQ(one->getChildIndex(one->contentBg().get()), one->getChildIndex(one->bg().get()) + 1);
    EXPECT_EQ(nameOf(two->bg()), "attr_bg");
    EXPECT_DOUBLE_EQ(two->bg()->width(), 750);
    EXPECT_DOUBLE_EQ(two->bg()->height(), 860 - 57 * s);
    EXPECT_DOUBLE_EQ(two->bgscaleY(), (860 - 57 * s) / 400);
    EXPECT_DOUBLE_EQ(two->height(), 860 - 57 * s);

    // A tap switches by setSelectedBtn; no reordering.
    frame();
    reports.clear();
    const auto order = two->getChildIndex(two->btns()[0].get());
    tap(*two->btns()[0]);
    EXPECT_EQ(skins(*two), (Names{"tab_skin3", "tab_skin5", "tab_skin5"}));
    EXPECT_EQ(two->getChildIndex(two->btns()[0].get()), order);
    frame();
    EXPECT_EQ(reports, Names{"null"});

    // A new inner background: design y 70, 10s inside the outer one, directly above it.
    auto inner = base::make<engine::display::Quad>(10, 10, 0x808080);
    one->updateContentBg(inner);
    EXPECT_EQ(one->contentBg(), inner);
    EXPECT_DOUBLE_EQ(inner->y(), 70 * Constants::RationScreenHeight);
    EXPECT_DOUBLE_EQ(inner->x(), one->bg()->x() + 10 * s);
    EXPECT_DOUBLE_EQ(inner->width(), one->bg()->width() - 20 * s);
    EXPECT_FALSE(inner->touchable());
    EXPECT_EQ(one->getChildIndex(inner.get()), one->getChildIndex(one->bg().get()) + 1);
}

TEST_F(TitlePanelTest, ABuiltBarDrawsInOneBatch)
{
    auto bar = built<QZTitlePanel>(1);
    frame();
    auto one = built<QZTitlePanel1>(1);
    frame();
    frame();
    for (engine::display::DisplayObject* drawn : {static_cast<engine::display::DisplayObject*>(bar.get()),
                                                  static_cast<engine::display::DisplayObject*>(one.get())}) {
        EXPECT_TRUE(dynamic_cast<engine::display::Sprite&>(*drawn).isFlattened());
        int draws = 0;
        gpu->draw(*drawn, 0x000000, &draws);
        EXPECT_EQ(draws, 1);
    }
}

} // namespace
} // namespace ui_test
