// Pictures of keyed effects on the placeholder clips, each stopped at its middle frame on the two
// picture screens:
//
// - effect_fightstart: the clip "fightstart" at frame 6 (a red square over its caption), scaled by
//   the width ratio, in the middle of the screen, no backdrop (the patterned backdrop shows);
// - effect_roundstart: round 1's name, "第二回合" in yellow, in the part "yi" sliding in from the
//   left over the clip's red panel;
// - effect_qianghua: over the black backdrop, the piece's grey picture "铠" (368 x 541 design units,
//   centred), the level "+3" at its upper right and the critical mark "强化暴击" at its foot;
// - effect_caiquan: over the black backdrop, a win with scissors: "剪" on the left, "掌" on the
//   right, "赢" above;
// - effect_xuyuan: over the black backdrop, the wish of count 10: the faces "澄" (upper left) and
//   "岩" (upper right), "霞" in the middle below them, the count "第三回合" (the count atlas "shi",
//   made of the round names' pictures) at the bottom.
#include "engine/display/Sprite.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/effects/ClipEffectSet.h"
#include "qz/skills/effects/EffectSetFixture.h"
#include "qz/skills/effects/uieffects/EffectBase.h"
#include "qz/ui/PictureFixture.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include <memory>
#include <string>

namespace ui_test {
namespace {

using qz::skills::effects::EffectSet;

const std::string kGolden = "tests/qz/skills/effects/golden";

class EffectPicturesTest : public UiPictureTest {
protected:
    void end() override
    {
        if (set) set->clear();
        set.reset();
        if (countRes) countRes->clear();
        countRes.reset();
        game.reset();
        UiPictureTest::end();
    }

    // Effect `key` with `data` over the stage, loaded, started and stopped at `frame`.
    void show(int key, const base::Value& data, int frame)
    {
        putBattleContent(tmp / "storage");
        set = std::dynamic_pointer_cast<qz::skills::effects::ClipEffectSet>(
            EffectSet::make(base::Value::array({base::Value::object({{"effectKey", key}, {"data", data}})}), stage));
        ASSERT_TRUE(set);
        set->loadRes(EffectSet::ReadyFunction([] {}));
        for (int i = 0; i < 16; ++i) loop->runOnce(0);
        set->startByIndex(0);
        ASSERT_TRUE(set->effect(0)->clip());
        set->effect(0)->gotoAndStop(frame);
    }

    // The events data manager on a game handle, holding the wish count atlas.
    void countAtlas()
    {
        auto shell = std::make_shared<qz::common::ShellSettings>();
        qz::common::ShellLink::install(shell);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        qz::game::handlers::GameHandle::getInstance().init(game, 0);
        putBattleContent(tmp / "storage");
        countRes = base::make<qz::skills::battle::BattleRes>();
        const auto count = wishCountAtlas(*countRes, *loop);
        ASSERT_TRUE(count);
        auto* events = dynamic_cast<qz::ui::data::QiYuDataManager*>(
            qz::game::handlers::GameHandle::getInstance().data()->qiyuData.get());
        ASSERT_TRUE(events);
        events->xuyuan_count_atals = base::Value(count);
    }

    std::shared_ptr<qz::skills::effects::ClipEffectSet> set;
    std::shared_ptr<qz::skills::battle::BattleRes> countRes;
    std::shared_ptr<engine::display::Sprite> game;
};

TEST_F(EffectPicturesTest, FightStart)
{
    onEachScreenAt(kGolden, "effect_fightstart", [this](const Screen&) { show(1, nullptr, 6); });
}

TEST_F(EffectPicturesTest, RoundStartOfTheSecondRound)
{
    onEachScreenAt(kGolden, "effect_roundstart", [this](const Screen&) { show(2, 1, 6); });
}

TEST_F(EffectPicturesTest, StrengtheningWithACriticalMark)
{
    onEachScreenAt(kGolden, "effect_qianghua", [this](const Screen&) {
        show(5, base::Value::object({{"equipId", 22000012}, {"level", 3}}), 6);
    });
}

TEST_F(EffectPicturesTest, AFingerGuessingWin)
{
    onEachScreenAt(kGolden, "effect_caiquan", [this](const Screen&) {
        show(21, base::Value::object({{"result", 2}, {"left", 0}}), 8);
    });
}

TEST_F(EffectPicturesTest, AWishOfTen)
{
    onEachScreenAt(kGolden, "effect_xuyuan", [this](const Screen&) {
        countAtlas();
        show(11, base::Value::object({{"face1", 42000014}, {"face2", 42000018}, {"face3", 42000019}, {"count", 10}}),
             6);
    });
}

} // namespace
} // namespace ui_test
