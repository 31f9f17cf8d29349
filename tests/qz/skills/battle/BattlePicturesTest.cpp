// The played report at chosen moments of the fight, on both picture screens, each taken from two
// plays of the same report: overlapping passive buffs, the wrapped smart skill, the group skill
// with its damage boosts to come, and the showdown.
#include "qz/common/Constants.h"
#include "qz/common/QZGameSetting.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/fixtures/PlayedReport.h"
#include "qz/ui/PictureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace ui_test {
namespace {

using qz::skills::Battle;

const std::string kGolden = "tests/qz/skills/battle/golden";

class BattlePicturesTest : public UiPictureTest {
protected:
    // Plays the report on a fresh layer until `running` has been seen for `after` frames.
    void playUntil(const std::string& running, int after)
    {
        qz::common::Constants::RatioDPI = 1;
        qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        const auto report = playedReport();
        const auto cells = battleCells(*layer, 3);
        battle = base::make<Battle>(roundsOf(*report), layer, cells);
        watcher = std::make_unique<BattleWatcher>(battle, layer, cells, clock, *loop, juggler);
        watcher->begin();
        int seen = 0;
        while (!watcher->over && watcher->frames < 6000) {
            const std::string line = watcher->frame();
            if (line.substr(0, line.find('|')).find(running) != std::string::npos || seen > 0) ++seen;
            if (seen > after) return;
        }
        ADD_FAILURE() << running << " never ran";
    }
    // The same moment of two plays, each matching the golden.
    void twice(const std::string& name, const std::string& running, int after)
    {
        for (int play = 0; play < 2; ++play) {
            SCOPED_TRACE("play " + std::to_string(play + 1));
            onEachScreenAt(kGolden, name, [&](const Screen&) { playUntil(running, after); });
        }
    }

    void end() override
    {
        watcher.reset();
        if (battle) battle->clear();
        battle.reset();
        layer.reset();
        UiPictureTest::end();
    }

    std::shared_ptr<engine::display::Sprite> layer;
    std::shared_ptr<Battle> battle;
    std::unique_ptr<BattleWatcher> watcher;
};

TEST_F(BattlePicturesTest, PassiveBuffsOverlapping)
{
    twice("played_passives", "run(0 SkillLumBrae)", 4);
}

TEST_F(BattlePicturesTest, TheWrappedSmartSkill)
{
    twice("played_smart", "run(0 SkillSmartGroup)", 11);
}

TEST_F(BattlePicturesTest, TheGroupSkill)
{
    twice("played_group", "run(1 SkillFullScreenGroup)", 240); // past the introduction, into the loop
}

TEST_F(BattlePicturesTest, TheShowdown)
{
    twice("played_showdown", "run(2 SkillBiPing)", 90);
}

} // namespace
} // namespace ui_test
