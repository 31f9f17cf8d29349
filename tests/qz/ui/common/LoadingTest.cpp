// The busy indicator on a manual clock with the real shared timer: its time-out, shows and hides
// that do not nest, the touch-taking sheet, its look and its looping animation.
#include "qz/ui/common/Loading.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/TimerData.h"
#include "qz/common/TimerManager.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/effects/ClipEffectSet.h"
#include "qz/skills/effects/uieffects/EffectBase.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/fonts/FontSize.h"
#include "tarvix/ConvertedMovieClip.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::effects::ClipEffectSet;
using qz::ui::common::Loading;

// The line RecordedUi writes for the notice: the name of the call, a space, then the text. The
// tests compare it whole.
const std::string kTimeOut = "showSystemNotice 亲,响应超时，请稍后再试试！";

// The clock and notice helpers are public because the lambdas in a case table call them through a
// LoadingTest reference, which protected access would not allow from the derived test classes.
class LoadingTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The ratios are worked out from the stage size, so the size is set before the refresh.
        // The positions expected below, such as 320, 480 and 540, rest on this 640 x 960 stage.
        Constants::StageWidth = 640;
        Constants::StageHeight = 960;
        Constants::refreshRatioScreen();
        listen();
    }

public:
    // Moves the clock to `ms` after `start`.
    void at(double ms)
    {
        // The loop steps by a difference, not to a time: after at(11999), at(12000) steps 1 ms.
        // Times must therefore rise within one start.
        loop->step(start + ms - now);
        now = start + ms;
    }

    // Hears the notices from now on.
    void listen()
    {
        // A new recorder begins with no lines, so notices heard earlier drop out of later
        // comparisons.
        ui = std::make_shared<qz::game::handlers::RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
    }

    // Needs a living indicator, since it dereferences instance(). The result is null if the effect
    // set is of another class.
    static std::shared_ptr<ClipEffectSet> effects()
    {
        return std::dynamic_pointer_cast<ClipEffectSet>(Loading::instance()->effectSet());
    }

    std::shared_ptr<qz::game::handlers::RecordedUi> ui;
    // The clock time, in ms, from which at() counts. A test with several cases moves it forward
    // instead of turning the clock back.
    double start = 0;
    double now = 0;
};

TEST_F(LoadingTest, TheTimeOutEndsItOnTheTwelfthCheck)
{
    EXPECT_FALSE(Loading::isLoading());
    Loading::showLoading();
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), Loading::instance()) << "on top of the stage";
    EXPECT_EQ(Loading::instance()->label()->text(), "");

    // The checks come once a second, so 11 have run by 11999 ms and the twelfth falls at 12000 ms.
    at(11999);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(Loading::loadingTime(), 11);
    EXPECT_TRUE(ui->lines().empty());

    at(12000);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(ui->lines(), std::vector<std::string>{kTimeOut});
    // The time-out sets the count back to 0, so the next show gets its full time.
    EXPECT_EQ(Loading::loadingTime(), 0);
    EXPECT_TRUE(Loading::instance()) << "kept, hidden";
    // The shared timer has to stop too; otherwise the checks would go on for a hidden indicator.
    EXPECT_FALSE(qz::common::TimerManager::getInstance().timerRunning());

    at(30000);
    EXPECT_EQ(ui->lines().size(), 1u) << "one notice only";
}

TEST_F(LoadingTest, WhenTheTimeOutComes)
{
    struct Case {
        const char* what;
        std::function<void(LoadingTest&)> play; // from 0 s on
        // Counted from the start of the case. In these cases a period of 10 lasts 12 s and one of
        // 20 lasts 24 s.
        double endsAt;                          // ms
        std::string text;
    };
    const Case cases[] = {
        {"a period of 20 ticks", [](LoadingTest&) { Loading::showLoading(20); }, 24000, ""},
        {"a second show at 5 s changes the text and keeps the deadline",
         [](LoadingTest& t) {
             Loading::showLoading(10, "a");
             t.at(5000);
             // If the new period counted, the end would move past 12 s. Only the text is taken
             // over.
             Loading::showLoading(30, "b");
         },
         12000, "b"},
        {"a hide and a show at 5 s start a new time-out",
         [](LoadingTest& t) {
             // The hide throws away the 5 s already counted, so the end is 5 + 12 = 17 s.
             Loading::showLoading();
             t.at(5000);
             Loading::hideLoading();
             Loading::showLoading();
         },
         17000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a new indicator. Disposal does not reset the count of checks, but the
        // time-out that ends each case does, so the next one starts from 0.
        Loading::disposeLoading();
        listen();
        start = now;
        c.play(*this);
        EXPECT_EQ(Loading::instance()->label()->text(), c.text);
        at(c.endsAt - 1);
        EXPECT_TRUE(Loading::isLoading());
        at(c.endsAt);
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_EQ(ui->lines(), std::vector<std::string>{kTimeOut});
    }
}

TEST_F(LoadingTest, ShowsAndHidesDoNotNest)
{
    // Hiding must not create the indicator as a side effect, hence the null instance below.
    Loading::hideLoading(); // before any show: nothing
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(Loading::instance());

    Loading::showLoading();
    Loading::showLoading();
    // One hide ends both shows. A counter of open shows would leave the indicator up here.
    Loading::hideLoading();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(Loading::instance()->parent());
    EXPECT_FALSE(qz::common::TimerManager::getInstance().timerRunning());
    Loading::hideLoading();
    EXPECT_FALSE(Loading::isLoading());

    at(60000);
    EXPECT_TRUE(ui->lines().empty()) << "a hidden indicator never times out";
}

TEST_F(LoadingTest, TheSheetTakesTheTouchesOfThePageBeneath)
{
    auto page = base::make<engine::display::Quad>(640, 960);
    stage->addChild(page);
    const base::Point point{100, 200};
    EXPECT_EQ(stage->hitTest(point, true), page.get());

    Loading::showLoading();
    // The sheet has alpha 0 but still takes the touch, which is how it blocks the page without
    // dimming it.
    EXPECT_EQ(stage->hitTest(point, true), Loading::instance()->sheet().get());
    // Also in the middle, over the animation.
    EXPECT_EQ(stage->hitTest({320, 480}, true), Loading::instance()->sheet().get());

    Loading::hideLoading();
    EXPECT_EQ(stage->hitTest(point, true), page.get());
}

TEST_F(LoadingTest, TheLookIsBuiltOnceAndKept)
{
    Loading::showLoading(10, "x");
    // These copies keep the first objects alive, so the comparisons after the second show cannot
    // pass or fail through a reused address.
    const auto loading = Loading::instance();
    const auto sheet = loading->sheet();
    const auto label = loading->label();
    EXPECT_DOUBLE_EQ(sheet->width(), 640);
    EXPECT_DOUBLE_EQ(sheet->height(), 960);
    EXPECT_DOUBLE_EQ(sheet->alpha(), 0);
    EXPECT_EQ(sheet->texture(), qz::common::Assets::BlackTexture());
    EXPECT_DOUBLE_EQ(label->width(), 640);
    EXPECT_DOUBLE_EQ(label->height(), 60);
    EXPECT_DOUBLE_EQ(label->x(), 0);
    EXPECT_DOUBLE_EQ(label->y(), 540); // 60 design units below the middle
    EXPECT_EQ(label->fontName(), "Verdana");
    EXPECT_DOUBLE_EQ(label->fontSize(), qz::ui::fonts::FontSize::H1());
    EXPECT_EQ(label->color(), 0xFFFFFFu);
    EXPECT_EQ(label->hAlign(), "center");
    EXPECT_EQ(label->vAlign(), "top");

    Loading::hideLoading();
    Loading::showLoading(10, "y");
    EXPECT_EQ(Loading::instance(), loading);
    EXPECT_EQ(loading->sheet(), sheet);
    EXPECT_EQ(loading->label(), label);
    EXPECT_EQ(label->text(), "y");
}

TEST_F(LoadingTest, TheAnimationLoopsForTheLifeOfTheIndicator)
{
    // The files must be in place before the show, which starts loading the clip.
    putBattleContent(tmp / "storage");
    Loading::showLoading();
    const auto set = effects();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->size(), 1u);
    for (int i = 0; i < 12; ++i) loop->runOnce(0); // the clip's files arrive
    const auto effect = set->effect(0);
    ASSERT_TRUE(effect && effect->running());
    const auto first = effect->clip();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), Loading::instance().get());
    EXPECT_DOUBLE_EQ(first->x(), 320);
    EXPECT_DOUBLE_EQ(first->y(), 480);
    EXPECT_DOUBLE_EQ(first->frameRate, 8);

    const auto frames = first->totalFrames();
    // Takes frames - 1 steps, which ends on the last frame with the same clip still playing.
    // Writing i + 1 < frames also avoids an unsigned wrap if the clip had no frames.
    for (std::size_t i = 0; i + 1 < frames; ++i) juggler->advanceTime(1.0 / 8);
    EXPECT_EQ(effect->clip(), first);
    juggler->advanceTime(2.0 / 8); // past the last frame: reported, and started again
    const auto second = effect->clip();
    ASSERT_TRUE(second);
    // Each round plays a new clip object, and the old one has to leave the indicator or finished
    // clips would pile up on it.
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->parent());

    Loading::hideLoading(); // the loop goes on while hidden
    // One eighth more than a full round, so the clip must have been replaced once more even though
    // nothing is on the stage.
    juggler->advanceTime(double(frames + 1) / 8);
    EXPECT_TRUE(effect->running());
    EXPECT_NE(effect->clip(), second);

    Loading::disposeLoading();
    EXPECT_FALSE(Loading::instance());
    EXPECT_FALSE(effect->running());
    // Long enough for a restart still waiting in the juggler to show itself.
    juggler->advanceTime(2);
    EXPECT_FALSE(effect->running()) << "nothing starts after the indicator is gone";
}

TEST_F(LoadingTest, WithoutItsClipItRestartsAtMostOnceAFrame)
{
    Loading::showLoading();
    for (int i = 0; i < 12; ++i) loop->runOnce(0); // nothing to read: ready all the same
    const auto effect = effects()->effect(0);
    ASSERT_TRUE(effect && effect->running());
    // The effect counts as running even though it has no clip to play.
    EXPECT_FALSE(effect->clip());
    // Loading may already have traced the message, so only the difference is compared.
    const auto before = std::count_if(traces.begin(), traces.end(),
                                      [](const std::string& t) { return t.find("no clip") != std::string::npos; });
    // Without a clip a round is over at once. Three frames must give exactly three restarts;
    // restarting within the same frame would trace more.
    for (int i = 0; i < 3; ++i) juggler->advanceTime(1.0 / 60);
    const auto after = std::count_if(traces.begin(), traces.end(),
                                     [](const std::string& t) { return t.find("no clip") != std::string::npos; });
    EXPECT_EQ(after - before, 3);
    Loading::disposeLoading();
}

TEST_F(LoadingTest, TheLinkShowsTheRealIndicator)
{
    qz::ui::common::InterfaceShellLink::install();
    // Fetched after install(), so that the calls go to the link just put in place.
    auto& link = qz::common::InterfaceLink::current();
    link.showLoading();
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_TRUE(link.isLoading());
    link.hideLoading();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FALSE(link.isLoading());
}

TEST_F(LoadingTest, ADisposedIndicatorCountsOnFromItsChecks)
{
    Loading::showLoading();
    at(5000);
    EXPECT_EQ(Loading::loadingTime(), 5);
    // Unlike a hide or a time-out, disposal leaves the count at 5. The new indicator therefore
    // ends at 12 s on the clock, not at 5 + 12 = 17 s.
    Loading::disposeLoading();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(Loading::loadingTime(), 5);
    Loading::showLoading(); // a new instance; the count goes on: 7 more checks
    at(11999);
    EXPECT_TRUE(Loading::isLoading());
    at(12000);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(ui->lines(), std::vector<std::string>{kTimeOut});
}

} // namespace
} // namespace ui_test
