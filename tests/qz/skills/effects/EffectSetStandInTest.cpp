// The stand-in effect set reports every end as the real set does: a turn that runs out, a restart,
// a stop of all and a clear; ends that are no ends report nothing.
#include "qz/skills/effects/EffectSetStandIn.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/UiFixture.h"

#include <memory>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::effects::EffectFactory;
using qz::skills::effects::EffectSet;
using qz::skills::effects::EffectSetStandIn;

class EffectSetStandInTest : public UiTest {
protected:
    std::shared_ptr<EffectSetStandIn> make(int count)
    {
        std::vector<base::Value> keys;
        for (int i = 0; i < count; ++i) {
            keys.push_back(base::Value::object({{"effectKey", EffectFactory::KEY_Loading}, {"data", nullptr}}));
        }
        auto set = std::dynamic_pointer_cast<EffectSetStandIn>(EffectSet::make(base::Value::array(keys), holder));
        set->setFuncOneEffectStop(EffectSet::StopFunction([this](std::int32_t i) { ends.push_back(i); }));
        return set;
    }

    std::shared_ptr<engine::display::Sprite> holder = base::make<engine::display::Sprite>();
    std::vector<std::int32_t> ends;
};

TEST_F(EffectSetStandInTest, EveryEndIsReportedWithItsIndex)
{
    const auto set = make(3);
    ASSERT_TRUE(set);
    int ready = 0;
    set->loadRes(EffectSet::ReadyFunction([&] { ++ready; }));
    EXPECT_EQ(ready, 1) << "loaded at once";

    set->startByIndex(0);
    set->startByIndex(2);
    set->startByIndex(7); // not in the list
    EXPECT_EQ(holder->numChildren(), 2);
    EXPECT_TRUE(ends.empty());

    set->startByIndex(0); // a restart: the end first, then a new turn
    EXPECT_EQ(ends, std::vector<std::int32_t>{0});
    EXPECT_TRUE(set->running(0));
    EXPECT_EQ(holder->numChildren(), 2);

    set->stopAll(); // the running ones, in index order
    EXPECT_EQ(ends, (std::vector<std::int32_t>{0, 0, 2}));
    EXPECT_EQ(holder->numChildren(), 0);

    set->startByIndex(1);
    juggler->advanceTime(EffectSetStandIn::kTurnTime); // the turn runs out
    EXPECT_EQ(ends, (std::vector<std::int32_t>{0, 0, 2, 1}));
    EXPECT_FALSE(set->running(1));

    set->startByIndex(1);
    set->clear();
    EXPECT_EQ(ends, (std::vector<std::int32_t>{0, 0, 2, 1, 1}));
    set->startByIndex(1);
    EXPECT_EQ(holder->numChildren(), 0) << "a cleared set starts nothing";
}

} // namespace
} // namespace ui_test
