// The showdown on the placeholder clips of the content build, stepped on the manual clock: the
// totals, the loser and the phase lengths; the introduction, the members' places, the drains of
// both phases over bars and members; the defeat clip; and a stop at every stage leaving nothing.
#include "qz/skills/biping/SkillBiPing.h"
#include "base/Value.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/biping/XueTiao.h"
#include "tarvix/ConvertedMovieClip.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::net::data::fight::FightMember;
using qz::net::data::fight::FightReportRound;
using qz::skills::base::SkillBase;
using qz::skills::battle::BattleResNeed;
using qz::skills::biping::SkillBiPing;
using tarvix::ConvertedMovieClip;

// {face, hp, mp} per member.
using Members = std::vector<std::array<std::int32_t, 3>>;

// Builds showdown records from small member lists and steps SkillBiPing through its stages:
// introduction, MP phase, HP phase and defeat clip. With S as the loser's total and U as the
// frames of a phase, each drain takes S / (2U), and most expected numbers follow from that. The
// showdown helper sets the container and the stop callback and loads the needed files before a
// test calls start. Tests then step with until and read the clips, bars and counters; stops gather
// in the fixture's list, which shows that each showdown reports its end just once.
std::shared_ptr<FightReportRound> round(const Members& team1, const Members& team2)
{
    auto made = base::make<FightReportRound>();
    made->isSpecial = true;
    // The pairs hold pointers, so the members pushed below go into the teams of the record being
    // built.
    for (const auto& [team, members] : {std::pair{made->team1, &team1}, std::pair{made->team2, &team2}}) {
        for (const auto& m : *members) {
            auto member = base::make<FightMember>();
            member->face = m[0];
            member->hp = m[1];
            member->mp = m[2];
            team->members.array.push_back(member);
        }
    }
    return made;
}

// The field put on the layer in SetUp is the one child that has to survive. That is why a clean
// end is checked as numChildren() being 1, and why the showdown's own children start at index 1.
class ShowdownTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        onBattleLayer();
        layer->addChild(base::make<engine::display::Quad>(10, 10, 0x808080)); // the battle field
    }

    // Nothing is started here, so a test can still read the computed values first. The loaded
    // resources stay in the fixture's res until the next call replaces them.
    std::shared_ptr<SkillBiPing> showdown(const std::shared_ptr<FightReportRound>& fight)
    {
        auto skill = base::make<SkillBiPing>(fight);
        skill->setContainer(layer);
        skill->setStopFunc(recordStops());
        res = loadNeeds(*skill);
        return skill;
    }

    // Steps until `done` holds (at most `limit` frames); the frames stepped.
    template <class F>
    int until(F done, int limit = 400)
    {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // Running into the limit raises no failure; callers have to check the state they waited
        // for.
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    // Every clip the showdown shows now.
    static std::vector<const ConvertedMovieClip*> clipsOf(const SkillBiPing& s)
    {
        // Entries are null for clips not on show at the moment, so users must test them. The raw
        // pointers do not keep a clip alive.
        std::vector<const ConvertedMovieClip*> all{s.mcbg().get(), s.mcbipingqian().get(), s.mcpingMp().get(),
                                                   s.mcpingXue().get(), s.mcluobai().get()};
        for (const auto& clip : s.mcvecRoles()) all.push_back(clip.get());
        for (const auto& clip : s.mcvecEnemys()) all.push_back(clip.get());
        return all;
    }

    std::shared_ptr<qz::skills::battle::BattleRes> res;
};

// Everything checked here is worked out by the constructor; no container, resources or start are
// needed.
TEST_F(ShowdownTest, TotalsPickTheLoserAndThePhaseLength)
{
    // In lose, 1 means that team 2 loses and 2 that team 1 does. The frames are those of one
    // phase, and perFrame is the loser's total spread over both phases.
    struct Case {
        const char* name;
        Members team1, team2;
        std::int32_t lose, frames;
        double perFrame;
    };
    // In the second case team 1 has 1000 over two members, an average of 500, which still gives 40
    // frames; team 2 loses with 500, so a drain is 500 / 80 = 6.25. In the third, team 1's single
    // member has 501, which gives 60 frames, and 501 / 120 = 4.175.
    const Case cases[] = {
        {"equal totals: team 2 loses", {{1, 300, 200}}, {{2, 400, 100}}, 1, 40, 500 / 80.0},
        {"average exactly 500", {{1, 400, 100}, {1, 500, 0}}, {{2, 500, 0}}, 1, 40, 500 / 80.0},
        {"average above 500", {{1, 400, 101}}, {{2, 500, 0}, {2, 500, 0}}, 2, 60, 501 / 120.0},
        {"team 1 smaller", {{1, 100, 0}}, {{2, 100, 1}}, 2, 40, 100 / 80.0},
        {"no members", {}, {}, 1, 40, 0},
        {"all zero", {{1, 0, 0}}, {{2, 0, 0}, {2, 0, 0}}, 1, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fight = round(c.team1, c.team2);
        const auto skill = base::make<SkillBiPing>(fight);
        EXPECT_EQ(skill->loseDirection(), c.lose);
        EXPECT_EQ(skill->numFramesTotalPingMp(), c.frames);
        EXPECT_EQ(skill->numFrameTotalPingHp(), c.frames);
        EXPECT_DOUBLE_EQ(skill->hpmpLosePerFrame(), c.perFrame);
        // The current values start out equal to the full ones, so the drains can run on them and
        // leave hp and mp as they were.
        for (const auto& member : fight->team1->members) {
            EXPECT_EQ(member->curhp, member->hp);
            EXPECT_EQ(member->curmp, member->mp);
        }
        EXPECT_EQ(skill->skillType(), 0);
    }
}

// The comparison covers order as well as content: an XML and an image for each clip, then the
// faces, with both members of team 2 ahead of the one of team 1.
TEST_F(ShowdownTest, NeedsEveryClipThenTeamTwoThenTeamOne)
{
    const auto skill = base::make<SkillBiPing>(round({{52000011, 1, 1}}, {{52000012, 1, 1}, {52000023, 1, 1}}));
    std::vector<BattleResNeed> expected;
    for (const char* key : {"bipingqian", "luobai", "pingxue", "pingmo", "roleenemy", "biping", "bg"}) {
        expected.emplace_back(2, std::string("resources/skills/biping/") + key + "-clipData.xml");
        expected.emplace_back(3, std::string("resources/skills/biping/") + key + ".ctf");
    }
    expected.emplace_back(1, "Face/icon/icon_2");
    expected.emplace_back(1, "Face/icon/icon_3");
    expected.emplace_back(1, "Face/icon/icon_1");
    EXPECT_EQ(skill->resNeedVec(), expected);
}

TEST_F(ShowdownTest, PlaysIntroductionBothPhasesAndTheDefeat)
{
    // Team 1 (610) loses to team 2 (1500); U = 40, S = 610, 7.625 a frame.
    const auto fight = round({{52000011, 110, 0}, {52000012, 300, 200}},
                             {{52000012, 400, 100}, {52000011, 400, 100}, {52000012, 400, 100}});
    const auto skill = showdown(fight);
    const double d = 610 / 80.0;
    ASSERT_DOUBLE_EQ(skill->hpmpLosePerFrame(), d);
    skill->start();
    ASSERT_TRUE(skill->mcbg());
    ASSERT_TRUE(skill->mcbipingqian());
    // Index 0 is the field, so the black ground, the bg clip and the introduction are stacked
    // above it in that order.
    EXPECT_EQ(layer->getChildIndex(skill->background().get()), 1);
    EXPECT_EQ(layer->getChildIndex(skill->mcbg().get()), 2);
    EXPECT_EQ(layer->getChildIndex(skill->mcbipingqian().get()), 3);
    // One clip is built on each frame of the introduction, for two members of team 1 and three of
    // team 2.
    frames(5); // frames 2-6 build the five standing clips
    EXPECT_EQ(skill->builtMemberClips(), 5u);
    until([&] { return !skill->mcbipingqian(); });

    // Bars and members shown; the MP phase runs.
    ASSERT_TRUE(skill->xuetiao());
    EXPECT_EQ(skill->xuetiao()->parent(), layer.get());
    ASSERT_TRUE(skill->mcpingMp());
    ASSERT_EQ(skill->mcvecRoles().size(), 2u);
    ASSERT_EQ(skill->mcvecEnemys().size(), 3u);
    const double s = qz::common::Constants::RationScreenMin, D10 = qz::common::QZUtil::numberDPITrans(10),
                 D20 = qz::common::QZUtil::numberDPITrans(20);
    // Members stand two to a row and each further row is higher up, so index 2 starts the second
    // row. Even indices go right of x 160 for team 1 and left of 480 for team 2, which puts them
    // on the side nearer the other team.
    for (std::size_t i = 0; i < 3; ++i) {
        const double y = 480 - D20 - 100 * s - double(i / 2) * (100 * s + D10) + 238 * s;
        const double inner = D10, outer = -(100 * s + D10);
        if (i < 2) {
            EXPECT_DOUBLE_EQ(skill->mcvecRoles()[i]->x(), 160 + (i % 2 ? outer : inner) - 106 * s);
            EXPECT_DOUBLE_EQ(skill->mcvecRoles()[i]->y(), y);
        }
        EXPECT_DOUBLE_EQ(skill->mcvecEnemys()[i]->x(), 480 + (i % 2 ? inner : outer) - 106 * s);
        EXPECT_DOUBLE_EQ(skill->mcvecEnemys()[i]->y(), y);
        EXPECT_EQ(skill->mcvecEnemys()[i]->globalFrame(), 1);
    }
    const auto role0 = skill->mcvecRoles()[0], role1 = skill->mcvecRoles()[1];
    std::vector<std::int32_t> hp2Bars;
    // The condition also samples team 2's HP bar at each check, so a dip at any step of the phase
    // would show up below.
    until([&] {
        if (skill->xuetiao()) hp2Bars.push_back(skill->xuetiao()->hp2());
        return skill->numFramesPingMp() >= 39 || !skill->mcpingMp();
    });
    EXPECT_EQ(skill->numFramesPingMp(), 39) << "the MP phase drains U - 1 times";
    EXPECT_FALSE(skill->mcpingMp());
    ASSERT_TRUE(skill->mcpingXue());
    // 39 drains of 7.625 take 297.375, leaving team 2 with 1202.625.
    EXPECT_NEAR(skill->curHpMpLeft2(), 1500 - 39 * d, 1e-9);
    for (const std::int32_t bar : hp2Bars) EXPECT_EQ(bar, 100) << "HP full while MP is left";
    // Team 2 still has 2.625 of its 300 MP, which is 0.875 percent; the bar shows whole percents,
    // cut off and not rounded.
    EXPECT_EQ(skill->xuetiao()->mp2(), 0);
    // Team 1's 200 MP is used up by now, so what is left is all HP: 312.625 of 410 is 76.25
    // percent, shown as 76.
    EXPECT_EQ(skill->xuetiao()->hp1(), std::int32_t((610 - 39 * d) * 100 / 410));
    EXPECT_EQ(role0->globalFrame(), 1) << "no MP: no MP-exhausted part";
    // 26 drains take 198.25 of the 200 MP and the 27th goes past it.
    EXPECT_EQ(role1->globalFrame(), 12) << "MP ran out at drain 27, stopped at frame 12";
    EXPECT_FALSE(role1->isPlaying());
    EXPECT_EQ(fight->team1->members[1]->curmp, 0);

    until([&] { return skill->numFramesPingHp() >= 25; });
    // The first 200 drained were MP, so this member's 110 HP is gone at 310 in total; 310 / 7.625
    // is 40.7, hence drain 41, the second of the HP phase. Waiting for 25 drains gives the clip
    // time to reach its stopping frame.
    EXPECT_EQ(role0->globalFrame(), 23) << "HP ran out at drain 41, stopped at frame 23";
    until([&] { return bool(skill->mcluobai()); });
    EXPECT_EQ(skill->numFramesPingHp(), 40) << "the HP phase drains U times";
    // The two phases make 39 + 40 = 79 drains and not 80, so one drain's worth, 7.625, remains.
    EXPECT_NEAR(skill->curHpMpLeft1(), 610 / 80.0, 1e-9) << "the loser ends at S / (2U)";
    EXPECT_EQ(fight->team1->members[0]->curhp, 0);
    EXPECT_NEAR(fight->team1->members[1]->curhp, 610 / 80.0, 1e-9);
    double left2 = 0;
    for (const auto& member : fight->team2->members) left2 += member->curhp + member->curmp;
    // The winner loses the same amount as the loser: 1500 - 602.375 = 897.625.
    EXPECT_NEAR(left2, 1500 - 79 * d, 1e-9);
    EXPECT_FALSE(skill->xuetiao());
    EXPECT_TRUE(skill->mcvecRoles().empty());
    EXPECT_DOUBLE_EQ(skill->mcluobai()->scaleX(), -s) << "team 1 lost: mirrored";
    EXPECT_EQ(layer->numChildren(), 4) << "field, black ground, bg and the defeat clip";

    // Taken before the end, since it is needed to ask the juggler about the clip once the showdown
    // is over.
    const auto defeat = skill->mcluobai().get();
    until([&] { return !stopped.empty(); });
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
    EXPECT_FALSE(juggler->contains(defeat));
    EXPECT_EQ(layer->numChildren(), 1);
    // Further frames, to show that the end is not reported a second time.
    frames(30);
    EXPECT_EQ(stopped.size(), 1u);
}

// A tie at zero makes team 2 the loser and each drain 0. The phases are counted in frames and not
// by what is left, so they still come to their end.
TEST_F(ShowdownTest, AllZeroStillRunsItsFramesUnmirrored)
{
    const auto skill = showdown(round({{52000011, 0, 0}}, {{52000012, 0, 0}}));
    skill->start();
    until([&] { return skill->numFramesPingMp() > 0; });
    ASSERT_TRUE(skill->xuetiao());
    EXPECT_EQ(skill->xuetiao()->hp2(), 0) << "a zero total shows 0";
    EXPECT_EQ(skill->xuetiao()->mp2(), 0);
    EXPECT_EQ(skill->xuetiao()->hp1(), 100) << "team 1 drains only while team 2 has something left";
    until([&] { return bool(skill->mcluobai()); });
    EXPECT_EQ(skill->numFramesPingMp(), 39);
    EXPECT_EQ(skill->numFramesPingHp(), 40);
    EXPECT_DOUBLE_EQ(skill->mcluobai()->scaleX(), qz::common::Constants::RationScreenMin) << "team 2 lost";
    until([&] { return !stopped.empty(); });
    EXPECT_EQ(stopped.size(), 1u);
}

// With twenty members, one clip a frame does not fit into the introduction; those left over must
// have been built by the time it is gone.
TEST_F(ShowdownTest, MoreMembersThanIntroductionFrames)
{
    Members many;
    for (int i = 0; i < 10; ++i) many.push_back({52000011 + i % 2, 100, 50});
    const auto skill = showdown(round(many, many));
    skill->start();
    until([&] { return !skill->mcbipingqian(); });
    EXPECT_EQ(skill->mcvecRoles().size(), 10u);
    EXPECT_EQ(skill->mcvecEnemys().size(), 10u);
    EXPECT_EQ(skill->builtMemberClips(), 20u);
    // Disposed in the middle of the showdown, without a stop first, and still only the field is
    // left.
    skill->dispose();
    EXPECT_EQ(layer->numChildren(), 1);
}

// One record serves all five showdowns, which works because each new one sets the current values
// back to full.
TEST_F(ShowdownTest, AStopAtEveryStageLeavesNothing)
{
    const auto fight = round({{52000011, 300, 100}}, {{52000012, 200, 100}, {52000011, 100, 50}});
    // "at once" holds before any frame is stepped, so that stop comes straight after start.
    const std::pair<const char*, std::function<bool(SkillBiPing&)>> stages[] = {
        {"at once", [](SkillBiPing&) { return true; }},
        {"introduction", [](SkillBiPing& s) { return s.builtMemberClips() >= 2; }},
        {"MP phase", [](SkillBiPing& s) { return s.numFramesPingMp() >= 10; }},
        {"HP phase", [](SkillBiPing& s) { return s.numFramesPingHp() >= 10; }},
        {"defeat", [](SkillBiPing& s) { return bool(s.mcluobai()); }},
    };
    for (const auto& [name, reached] : stages) {
        SCOPED_TRACE(name);
        stopped.clear();
        const auto skill = showdown(fight);
        skill->start();
        // The init-capture is needed because a C++17 lambda cannot capture a structured binding
        // directly.
        until([&, &reached = reached] { return reached(*skill); });
        ASSERT_TRUE(stopped.empty());
        // Collected before the stop, while the showdown still gives out its clips.
        const auto clips = clipsOf(*skill);
        skill->stop();
        EXPECT_EQ(stopped.size(), 1u);
        for (const auto* clip : clips) {
            if (clip) {
                EXPECT_FALSE(juggler->contains(clip));
            }
        }
        EXPECT_EQ(layer->numChildren(), 1);
        // Neither later frames nor the dispose may report another stop.
        frames(10);
        skill->dispose();
        EXPECT_EQ(stopped.size(), 1u);
    }
}

// A showdown that lacks one of its clip descriptions must still report its end exactly once and
// leave the layer as it found it.
TEST_F(ShowdownTest, MissingClipsStillEndOnce)
{
    namespace fs = std::filesystem;
    const fs::path folder = tmp / "storage" / "quillframe" / "resources" / "skills" / "biping";
    for (const char* key : {"bipingqian", "pingmo", "pingxue", "luobai", "bg", "biping"}) {
        SCOPED_TRACE(key);
        // Puts back the file taken away on the previous pass, so that just one is missing each
        // time.
        putBattleContent();
        fs::remove(folder / (std::string(key) + "-clipData.xml"));
        stopped.clear();
        const auto skill = showdown(round({{52000011, 10, 10}}, {{52000012, 10, 10}}));
        skill->start();
        // The caller may not be ready for the end while it is still inside start, so the stop has
        // to come from a later frame.
        EXPECT_TRUE(stopped.empty()) << "not inside start";
        until([&] { return !stopped.empty(); });
        EXPECT_EQ(stopped.size(), 1u);
        EXPECT_EQ(layer->numChildren(), 1);
        skill->dispose();
    }
}

} // namespace
} // namespace ui_test
