// The keyed effects played through their set over the content build's clips: what is loaded, which
// ends are reported and in which order, and where each effect puts its clip on screens of several
// sizes, on the manual clock.
#include "qz/skills/effects/ClipEffectSet.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResItem.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSetFixture.h"
#include "qz/skills/effects/uieffects/EffectBase.h"
#include "tarvix/ConvertedMovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::effects::ClipEffectSet;
using qz::skills::effects::EffectFactory;
using qz::skills::effects::EffectSet;

using ClipEffectSetTest = EffectSetTest;

// Checks a few names by hand, then makes an effect for every key and compares its paths and class
// with what the catalogue says about that key.
TEST_F(ClipEffectSetTest, TheCatalogueNamesItsClipsAndClasses)
{
    EXPECT_EQ(EffectFactory::getEffectName(EffectFactory::KEY_ZhaoCai), "yuanbaodrop");
    EXPECT_EQ(EffectFactory::getEffectName(EffectFactory::KEY_QUANQUAN), "xiulian");
    EXPECT_EQ(EffectFactory::getEffectName(EffectFactory::KEY_CHOUZHU1), "ChouZhuEffect1");
    EXPECT_EQ(EffectFactory::getEffectName(EffectFactory::KEY_JUE_XING_BOX_SHAKE), "jueXingBoxEffect");
    EXPECT_EQ(EffectFactory::getEffectClass(EffectFactory::KEY_TOLVANXIAO), "EffectTolVanXiao");
    // Keys on either side of the catalogue give empty names and a null effect, so callers have to
    // test the pointer they get back.
    for (int key : {0, -1, 38}) {
        EXPECT_EQ(EffectFactory::getEffectName(key), "");
        EXPECT_EQ(EffectFactory::getEffectClass(key), "");
        EXPECT_FALSE(EffectFactory::createEffect(key, nullptr, nullptr));
    }
    // Keys count from 1, so the loop includes KEY_COUNT itself.
    for (int key = 1; key <= EffectFactory::KEY_COUNT; ++key) {
        const auto effect = EffectFactory::createEffect(key, nullptr, nullptr);
        ASSERT_TRUE(effect) << key;
        EXPECT_EQ(effect->effectKey(), key);
        EXPECT_EQ(effect->XMLResUrl(),
                  "resources/effects/uieffects/" + EffectFactory::getEffectName(key) + "-clipData.xml");
        EXPECT_EQ(effect->PNGResUrl(), "resources/effects/uieffects/" + EffectFactory::getEffectName(key) + ".ctf");
        const auto& made = *effect;
        // The text of type_info::name() depends on the compiler and may be mangled, so the class
        // name is searched for inside it and not compared whole.
        EXPECT_NE(std::string(typeid(made).name()).find(EffectFactory::getEffectClass(key)), std::string::npos) << key;
    }
}

TEST_F(ClipEffectSetTest, AnEmptyListIsReadyInsideLoadRes)
{
    // With nothing to load, the ready function is called before loadRes() returns: no loop turn
    // runs between the call and the check. Callers must be prepared for that.
    make({}, false);
    set->loadRes(EffectSet::ReadyFunction([this] { ++ready; }));
    EXPECT_EQ(ready, 1);
}

TEST_F(ClipEffectSetTest, EqualKeysLoadTheirClipOnceAndTheFirstIsReachedByKey)
{
    // Key 2 fills indexes 1, 2 and 3 with different data, so the set holds four effects but needs
    // the files of just two clips.
    make({{1, nullptr}, {2, 0}, {2, 1}, {2, 2}});
    int roundStart = 0;
    for (const auto& item : set->battleRes()->items())
        roundStart += item->resUrl.find("roundstart") != std::string::npos;
    EXPECT_EQ(roundStart, 2) << "its image and clip data, once";

    // A start by key takes the lowest index with that key, here 1; the duplicates at 2 and 3 can
    // be started by index.
    set->startByEffectKey(2);
    EXPECT_TRUE(set->effect(1)->running());
    EXPECT_FALSE(set->effect(2)->running());
    EXPECT_FALSE(set->effect(3)->running());
    set->startByEffectKey(99); // no such key: nothing
    EXPECT_TRUE(ends.empty());
}

TEST_F(ClipEffectSetTest, EndsAreReportedByIndexInOrder)
{
    make({{32, nullptr}, {33, nullptr}, {35, nullptr}});
    set->startByIndex(0);
    frames(3);
    EXPECT_GT(clip(0)->currentFrame(), 0);
    set->startByIndex(0); // a restart: its end once, then from the first frame
    // Restarting a running effect reports its end synchronously, then leaves the new clip on frame
    // 1.
    EXPECT_EQ(ends, std::vector<std::int32_t>{0});
    EXPECT_EQ(clip(0)->currentFrame(), 1);

    set->startByIndex(2);
    // Drops the end recorded by the restart, so the list below holds just what stop() and
    // stopAll() report.
    ends.clear();
    set->stop(1); // idle: nothing
    set->stopAll();
    // Ends come in index order, and index 1 is missing because it was never started.
    EXPECT_EQ(ends, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(holder->numChildren(), 0);

    ends.clear();
    const auto items = set->battleRes()->items().size();
    set->startByIndex(1); // ended: starts again from what is loaded
    EXPECT_TRUE(clip(1));
    // An unchanged item count shows that the second start queued no new resources.
    EXPECT_EQ(set->battleRes()->items().size(), items);
    // Indexes below 0, equal to the size and far beyond it are ignored, so the holder keeps the
    // one clip of index 1.
    for (int i : {-1, 3, 40}) set->startByIndex(i);
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(ClipEffectSetTest, ClearReportsTheRunningLoopThenReleasesEverything)
{
    // Taken before anything is loaded, as the baseline that the count of live device resources
    // must return to after clear().
    const auto before = gpu->device()->liveResources();
    make({{36, nullptr}, {18, base::Value::object({{"x", 10}, {"y", 20}})}});
    set->startByIndex(1);
    frames(40);
    EXPECT_TRUE(ends.empty()) << "a looping effect ends only when stopped";
    EXPECT_GT(gpu->device()->liveResources(), before);
    // The stop function calls back into the set while clear() is still reporting. The nested
    // clear() and start must add no second end and no child, or the checks below fail.
    set->setFuncOneEffectStop(EffectSet::StopFunction([this](std::int32_t i) {
        ends.push_back(i);
        set->clear(); // re-entered: nothing more
        set->startByIndex(0);
    }));
    set->clear();
    EXPECT_EQ(ends, std::vector<std::int32_t>{1});
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_EQ(gpu->device()->liveResources(), before);
    // A cleared set can still be called: the start does nothing, so stopAll() finds nothing
    // running to report.
    set->startByIndex(0);
    set->stopAll();
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ClipEffectSetTest, ASecondLoadCallsOnlyItsOwnFunction)
{
    make({{16, nullptr}}, false);
    int first = 0, second = 0;
    set->loadRes(EffectSet::ReadyFunction([&] { ++first; }));
    // Called before any loop turn, while the first load is still pending. The later ready function
    // takes the place of the earlier one, which is never called.
    set->loadRes(EffectSet::ReadyFunction([&] { ++second; }));
    turns(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ClipEffectSetTest, AKeyOutsideTheCatalogueKeepsItsIndexAndNeverRuns)
{
    make({{0, nullptr}, {16, nullptr}, {38, nullptr}});
    EXPECT_EQ(set->size(), 3u);
    // The unknown key leaves a null effect in its slot, which keeps key 16 at index 1. Code that
    // walks the set by index must allow for null.
    EXPECT_FALSE(set->effect(0));
    set->startByIndex(0);
    set->startByIndex(2);
    set->startByEffectKey(16);
    EXPECT_TRUE(set->effect(1)->running());
    EXPECT_GE(tracesWith("never runs"), 2);
}

TEST_F(ClipEffectSetTest, DefaultsPlayOnceThenReport)
{
    make({{32, nullptr}});
    set->startByIndex(0);
    const auto mc = clip(0);
    // The middle of a 640 by 960 screen, the size at which the scale is 1.
    EXPECT_DOUBLE_EQ(mc->x(), 320);
    EXPECT_DOUBLE_EQ(mc->y(), 480);
    EXPECT_DOUBLE_EQ(mc->scaleX(), 1);
    EXPECT_DOUBLE_EQ(mc->frameRate, 12);
    EXPECT_FALSE(mc->loop());
    EXPECT_FALSE(mc->touchable());
    // Eleven frames bring no end; it is there after two more.
    frames(11);
    EXPECT_TRUE(ends.empty());
    frames(2);
    EXPECT_EQ(ends, std::vector<std::int32_t>{0});
    set->stop(0); // idle now
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ClipEffectSetTest, ALoopReportsOnlyWhenStoppedOnce)
{
    make({{24, nullptr}});
    set->startByIndex(0);
    frames(50);
    EXPECT_TRUE(ends.empty());
    set->stop(0);
    // The second stop() finds the effect idle and must not report its end again.
    set->stop(0);
    EXPECT_EQ(ends, std::vector<std::int32_t>{0});
}

TEST_F(ClipEffectSetTest, PlacesAndScalesByScreen)
{
    struct Case {
        int width, height, key;
        base::Value data;
        double x, y, scaleX, scaleY, rate;
        bool loop;
    };
    // Scales follow from 640 by 960. On 1080 by 1920 the ratios are 1080 / 640 = 1.6875 and 1920 /
    // 960 = 2: keys 12 to 14 take one per axis, key 1 the smaller for both and key 4 the larger.
    // Key 23 stays at (57, 51) on either size. Positions given as data are used unscaled, and null
    // or a plain string in their place gives (0, 0).
    const Case cases[] = {
        {640, 960, 36, nullptr, 320, 300, 1, 1, 12, false},
        {640, 960, 23, nullptr, 57, 51, 1, 1, 12, false},
        {1280, 1920, 36, nullptr, 640, 600, 2, 2, 12, false},
        {1280, 1920, 23, nullptr, 57, 51, 2, 2, 12, false},
        {1080, 1920, 12, nullptr, 540, 960, 1.6875, 2, 12, false},
        {1080, 1920, 13, nullptr, 540, 960, 1.6875, 2, 12, false},
        {1080, 1920, 14, nullptr, 540, 960, 1.6875, 2, 12, false},
        {1080, 1920, 1, nullptr, 540, 960, 1.6875, 1.6875, 12, false},
        {1080, 1920, 4, nullptr, 540, 960, 2, 2, 12, false},
        {1080, 1920, 19, base::Value::object({{"x", 100}, {"y", 200}}), 100, 200, 4, 4, 7, true},
        {640, 960, 18, nullptr, 0, 0, 1, 1, 7, true},
        {640, 960, 25, "x", 0, 0, 1, 1, 12, true},
        {1280, 1920, 26, nullptr, 640, 306, 2, 2, 12, false},
        {1280, 1920, 27, nullptr, 100, 100, 1.2, 2, 12, false},
        {1280, 1920, 34, nullptr, 640, 960, 3, 3, 12, false},
        {640, 960, 16, nullptr, 320, 480, 1, 1, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " on " + std::to_string(c.width) + "x" + std::to_string(c.height));
        // The screen is measured before the set is made and started, because place and scale
        // depend on it.
        measure(c.width, c.height);
        ready = 0;
        make({{c.key, c.data}});
        set->startByIndex(0);
        const auto mc = clip(0);
        ASSERT_TRUE(mc);
        EXPECT_DOUBLE_EQ(mc->x(), c.x);
        EXPECT_DOUBLE_EQ(mc->y(), c.y);
        EXPECT_DOUBLE_EQ(mc->scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(mc->scaleY(), c.scaleY);
        EXPECT_DOUBLE_EQ(mc->frameRate, c.rate);
        EXPECT_EQ(mc->loop(), c.loop);
        // Releases this row's effect before the next row changes the screen size.
        set->clear();
    }
}

TEST_F(ClipEffectSetTest, TheSetNeverKeepsItsContainerAlive)
{
    make({{24, nullptr}, {6, nullptr}});
    set->startByIndex(0);
    set->startByIndex(1);
    // A weak pointer watches the container while two effects are running in it. Once the fixture
    // drops its own reference, a strong one held by the set or by an effect would keep it from
    // expiring.
    const std::weak_ptr<engine::display::Sprite> container = holder;
    holder.reset();
    EXPECT_TRUE(container.expired()) << "a screen that holds its set is freed with it";
}

TEST_F(ClipEffectSetTest, ABackdropShowsUnderTheClipAtTheFirstStartOnly)
{
    make({{6, nullptr}});
    set->startByIndex(0);
    // The backdrop is child 0 and the clip child 1, so the clip is drawn on top. After the restart
    // the clip is the only child left.
    ASSERT_EQ(holder->numChildren(), 2);
    EXPECT_EQ(holder->getChildAt(1), clip(0));
    set->startByIndex(0);
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST_F(ClipEffectSetTest, AClipThatCannotBeMadeEndsOnTheNextFrame)
{
    make({{37, nullptr}}, false); // never loaded
    // The failure is not reported from inside the start: the list is still empty when the call
    // returns, and the end arrives with the next frame. A caller waiting for the end is therefore
    // not left hanging.
    set->startByIndex(0);
    EXPECT_TRUE(ends.empty());
    frames(1);
    EXPECT_EQ(ends, std::vector<std::int32_t>{0});
    EXPECT_GE(tracesWith("EffectShougong shougong: no clip"), 1);
}

} // namespace
} // namespace ui_test
