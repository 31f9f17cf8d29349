// Pictures of a buff skill mid-clip over its member's cell, played in both directions side by
// side: the two look the same.
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/ui/PictureFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the fixture's atlases, linked with the program

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleRes;

// Keeps the layer, the skills and their resources as members, so they outlive the lambda that
// builds the scene and stay there until end() lets them go.
class BuffSkillPicturesTest : public UiPictureTest {
protected:
    // Skills are disposed before the resources their clips come from are cleared, and the base
    // fixture ends last. The check on res covers a scene that was never built.
    void end() override
    {
        for (const auto& skill : skills) skill->dispose();
        skills.clear();
        if (res) res->clear();
        res.reset();
        layer.reset();
        UiPictureTest::end();
    }

    std::shared_ptr<engine::display::Sprite> layer;
    std::vector<std::shared_ptr<SkillBase>> skills;
    std::shared_ptr<BattleRes> res;
};

TEST_F(BuffSkillPicturesTest, ABuffMidClipBothWays)
{
    onEachScreenAt("tests/qz/skills/buffSkills/golden", "buff", [&](const Screen&) {
        qz::common::Constants::RatioDPI = 1;
        putBattleContent(tmp / "storage");
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        const double u = qz::common::Constants::uiScale();
        res = base::make<BattleRes>();
        for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
            auto cell = base::make<engine::display::Sprite>();
            cell->addChild(base::make<engine::display::Quad>(100 * u, 100 * u, 0x9AA3B0));
            // The cells are 100 units wide, so they cover 80 to 180 and 400 to 500 and the two
            // clips can be compared side by side.
            cell->setX((direction == SkillDirection::LEFT ? 80 : 400) * u);
            cell->setY(380 * u);
            layer->addChild(cell);
            // Both passes use the same skill id and the same resource set, so direction is the one
            // setting that differs apart from the cell's place.
            auto skill = qz::skills::battle::BattleSkillFactory::createSkill(21030010, res);
            skill->setContainer(layer);
            skill->setDirection(direction);
            skill->setTargetRole(cell);
            for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
            skills.push_back(skill);
        }
        // Loading starts once the needs of both skills are queued, and the loop turns below come
        // before start(), which needs the clip's resources.
        res->startLoad();
        for (int i = 0; i < 200; ++i) loop->runOnce(0);
        for (const auto& skill : skills) skill->start();
        // A clip starts on frame 1, so five steps of a twelfth of a second bring it to frame 6.
        // Both skills were started before the first step and therefore stay on the same frame.
        for (int i = 0; i < 5; ++i) juggler->advanceTime(1.0 / 12); // frame 6 of 12
    });
}

} // namespace
} // namespace ui_test
