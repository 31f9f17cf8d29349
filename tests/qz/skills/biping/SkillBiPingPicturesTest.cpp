// Pictures of the showdown on the placeholder clips: the MP phase with the bars and both teams'
// members (each 内力尽 badge clear of its member's name), and the defeat clip for each loser (mirrored when team 1 loses). The bars clip through
// the render support's scissor, as the program installs it.
#include "base/Rectangle.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/biping/SkillBiPing.h"
#include "qz/ui/PictureFixture.h"
#include "tarvix/ConvertedMovieClip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui_test {
namespace {

using qz::net::data::fight::FightMember;
using qz::net::data::fight::FightReportRound;
using qz::skills::battle::BattleRes;
using qz::skills::biping::SkillBiPing;

const std::string kGolden = "tests/qz/skills/biping/golden";

class ShowdownPicturesTest : public UiPictureTest {
protected:
    // A showdown of five against four (team 1 stronger unless `team1Loses`), loaded and started,
    // stepped until `reached`.
    template <class F>
    void play(bool team1Loses, F reached)
    {
        qz::common::Constants::RatioDPI = 1;
        drawScissors();
        putBattleContent(tmp / "storage");
        auto fight = base::make<FightReportRound>();
        for (int i = 0; i < 9; ++i) {
            auto member = base::make<FightMember>();
            member->face = 52000011 + i % 2;
            const bool first = i < 5;
            member->hp = (first != team1Loses) ? 900 : 400;
            member->mp = 300 - 30 * i;
            (first ? fight->team1 : fight->team2)->members.array.push_back(member);
        }
        skill = base::make<SkillBiPing>(fight);
        layer = base::make<engine::display::Sprite>();
        stage->addChild(layer);
        skill->setContainer(layer);
        res = base::make<BattleRes>();
        for (const auto& need : skill->resNeedVec()) res->addRes(need.type, need.resUrl);
        res->startLoad();
        for (int i = 0; i < 200; ++i) loop->runOnce(0);
        skill->setBattleRes(res);
        skill->start();
        for (int i = 0; i < 400 && !reached(*skill); ++i) juggler->advanceTime(1.0 / 12);
        juggler->advanceTime(1.0 / 60); // the bars' validation
    }

    void end() override
    {
        if (skill) skill->dispose();
        skill.reset();
        if (res) res->clear();
        res.reset();
        layer.reset();
        UiPictureTest::end(); // which takes the scissor setter off
    }

    std::shared_ptr<SkillBiPing> skill;
    std::shared_ptr<engine::display::Sprite> layer;
    std::shared_ptr<BattleRes> res;
};

TEST_F(ShowdownPicturesTest, MpPhaseWithBarsAndMembers)
{
    onEachScreenAt(kGolden, "showdown_mp", [&](const Screen&) {
        play(false, [](const SkillBiPing& s) { return s.numFramesPingMp() >= 24; });
        // Each 内力尽 badge on show leaves the bottom of its member's portrait, where the name is
        // written, uncovered.
        int badges = 0;
        const std::function<void(const engine::display::DisplayObjectContainer&)> walk = [&](const auto& container) {
            const auto badge = container.getChildByName("mpout");
            const auto portrait = container.getChildByName("rw002");
            if (badge && portrait && badge->visible()) {
                ++badges;
                const base::Rectangle b = badge->getBounds(stage.get()), p = portrait->getBounds(stage.get());
                EXPECT_LE(b.bottom(), p.y + p.height * 0.75)
                    << "the badge at y " << b.y << ".." << b.bottom() << " over the portrait's name at y "
                    << p.y + p.height * 0.75 << ".." << p.bottom();
            }
            for (std::int32_t i = 0; i < container.numChildren(); ++i) {
                if (const auto* child =
                        dynamic_cast<const engine::display::DisplayObjectContainer*>(container.getChildAt(i).get()))
                    walk(*child);
            }
        };
        walk(*layer);
        EXPECT_GT(badges, 0) << "the members whose MP has run out show their badge";
    });
}

TEST_F(ShowdownPicturesTest, DefeatOfEachSide)
{
    for (const bool team1Loses : {false, true}) {
        SCOPED_TRACE(team1Loses ? "team 1 loses" : "team 2 loses");
        onEachScreenAt(kGolden, team1Loses ? "showdown_defeat_team1" : "showdown_defeat_team2", [&](const Screen&) {
            play(team1Loses, [](const SkillBiPing& s) { return s.mcluobai() && s.mcluobai()->globalFrame() >= 8; });
        });
    }
}

} // namespace
} // namespace ui_test
