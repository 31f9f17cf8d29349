// The guild fight replay on the manual clock with the real timer manager and the skill catalogue's
// animations over the content build's clips: the playback's queue and schedule, the fighter card,
// and the replay page "0515" with the stand-in's report (tools/standin/fixtures/game/34-32.json).
#include "qz/ui/displays/fight/FightFixture.h"

#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "platform/Loop.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/skills/fixtures/PlayedReport.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/family/familyFight/FFBattle.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"
#include "qz/ui/displays/family/familyFight/FFFightRoleCell.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>
#include <typeinfo>

namespace ui_test {
namespace {

using namespace qz::ui::displays::family::familyFight;
using qz::common::Constants;
using qz::common::TimerManager;
using qz::common::WarDataLink;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillType;
using qz::skills::battle::BattleSkillFactory;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Two portrait ids are enough to tell a caster from its neighbour in the checks on faceRole and
// getFace.
constexpr std::int32_t kFace1 = 52000011, kFace2 = 52000012;

// The text is read from the source tree, so the test does not depend on the directory it is run
// from.
std::string standinJson()
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/tools/standin/fixtures/game/34-32.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stand-in's report, decoded anew.
std::shared_ptr<FFFightReport> standinReport()
{
    // A new object for each call matters: tests change the type or a round's showBuff, and a
    // shared report would carry that change into the next case.
    auto report = base::make<FFFightReport>();
    report->fromObject(base::Json::parse(standinJson()).at(0).get("data"));
    return report;
}

// A fighter for a hand-made round. The name takes the last two digits of the face, so 52000011
// becomes "忍11"; passives are skill ids in the order they are to be played.
std::shared_ptr<FFFightMember> member(std::int32_t face, std::int32_t hp, std::vector<std::int32_t> passives = {})
{
    auto m = base::make<FFFightMember>();
    m->face = face;
    m->name = "忍" + std::to_string(face % 100);
    m->hp = hp;
    std::vector<base::Value> ids(passives.begin(), passives.end());
    m->passiveSkills = base::Value::array(std::move(ids));
    return m;
}

// One action of a round. Each hit is a pair of target position and damage, positions counted from
// 0; an empty list makes an action that hits nobody.
std::shared_ptr<FFFightReportOne> action(std::int32_t fromTeam, std::int32_t fromPos, std::int32_t skill,
                                         std::int32_t toTeam, std::vector<std::array<std::int32_t, 2>> hits)
{
    auto a = base::make<FFFightReportOne>();
    a->fromTeam = fromTeam;
    a->fromPos = fromPos;
    a->skill = skill;
    a->toTeam = toTeam;
    for (const auto& [pos, damage] : hits) {
        auto d = base::make<FFFightReportDamage>();
        d->pos = pos;
        d->damage = damage;
        a->toList.array.push_back(d);
    }
    return a;
}

// The place of an action in fight is the index its end is reported under: the second one of round
// 0 gives "action over 0/1".
std::shared_ptr<FFFightReportRound> round(bool showBuff, std::vector<std::shared_ptr<FFFightMember>> left,
                                          std::vector<std::shared_ptr<FFFightMember>> right,
                                          std::vector<std::shared_ptr<FFFightReportOne>> fight)
{
    auto r = base::make<FFFightReportRound>();
    r->showBuff = showBuff;
    r->team1->name = "木叶";
    r->team2->name = "守卫";
    r->team1->members.array = std::move(left);
    r->team2->members.array = std::move(right);
    r->fight.array = std::move(fight);
    return r;
}

// The catalogue's class of a skill id.
const std::type_info& classOf(std::int32_t id)
{
    // Kept for the whole run, so an id is built once and later calls compare against the same
    // class.
    static std::map<std::int32_t, std::shared_ptr<SkillBase>> made;
    auto& skill = made[id];
    if (!skill) skill = BattleSkillFactory::createSkill(id, nullptr);
    // typeid on a reference to a polymorphic object gives the class it was made as, not SkillBase.
    const SkillBase& one = *skill;
    return typeid(one);
}

// The page with the HP its cards show after each action's damage written down.
class WatchedPage : public FFFightPage {
public:
    // One line for each action that ended, in the order of the ends, such as "0/3: 4700 2580 4100
    // 0x 4600 -": round and action, then left and right HP card by card, "x" after a side marked
    // defeated and "-" for a side without an HP text.
    std::vector<std::string> hits;
    // The opening effect plays: the battle loaded, its end not reported yet.
    bool opening = false;
    void battleLoadOk() override
    {
        // The page's own handling runs first, so a test that sees the flag also finds the battle
        // loaded.
        FFFightPage::battleLoadOk();
        opening = true;
    }
    void oneEffectStopHandler(std::int32_t index) override
    {
        // Index 0 is the opening effect. The flag falls before the page reacts, so whatever the
        // page starts in reply already counts as after the opening.
        if (index == 0) opening = false;
        FFFightPage::oneEffectStopHandler(index);
    }
    void battleSkillOverHandler(std::int32_t round, std::int32_t index) override
    {
        // The page applies the damage first; written the other way round, the line would show the
        // HP from before the hit.
        FFFightPage::battleSkillOverHandler(round, index);
        std::string line = std::to_string(round) + "/" + std::to_string(index) + ":";
        for (const auto& card : cells()[std::size_t(round)]) {
            for (std::int32_t side : {1, 2}) {
                line += " " + (card->roleHp(side) ? card->roleHp(side)->text() : std::string("-"));
                line += card->fightFail(side) ? "x" : "";
            }
        }
        hits.push_back(line);
    }
};

// Tests work on one of two levels. playback builds a battle alone, moved on by step, which logs
// what starts, stops and ends; replay puts the whole page on the stage, moved on by pass and
// until. The members are shared by both and torn down together.
class FFFightTest : public FightTest {
protected:
    // The page goes first, then the battle, then the layer that the battle draws on and its
    // callbacks are tied to; the fixture below takes its own things down last.
    void TearDown() override
    {
        // Some tests dispose the page themselves, so it is asked before it is disposed again.
        if (page && !page->disposed()) page->dispose();
        page = nullptr;
        if (battle) battle->clear();
        battle = nullptr;
        if (layer) layer->removeFromParent(true);
        layer = nullptr;
        FightTest::TearDown();
    }

    // A playback of `rounds` over grey portraits (three a side and round), its resources loaded;
    // every start and stop of an animation written down with its time.
    FFBattle& playback(FFBattle::Rounds rounds)
    {
        layer = base::make<engine::display::Sprite>();
        game->addChild(layer);
        const auto cells = battleCells(*layer, std::int32_t(rounds.size()));
        battle = base::make<FFBattle>(std::move(rounds), layer, cells);
        // Notices are stamped with now as it stands when they fire. Inside a step that is before
        // its 16 ms are added, so a notice at 160 belongs to the same step as a start or stop
        // logged at 176.
        battle->setRoundOverFunc(FFBattle::RoundOverFunction(layer, [this](std::int32_t r) {
            events.push_back({now, "round over " + std::to_string(r), nullptr});
        }));
        battle->setSkillOverFunc(FFBattle::SkillOverFunction(layer, [this](std::int32_t r, std::int32_t i) {
            events.push_back({now, "action over " + std::to_string(r) + "/" + std::to_string(i), nullptr});
        }));
        bool loaded = false;
        battle->loadRes(FFBattle::ReadyFunction(layer, [&loaded] { loaded = true; }));
        // Loading takes frames to finish, so up to 200 are run until the ready callback has set
        // the flag.
        for (int i = 0; i < 200 && !loaded; ++i) run(1);
        EXPECT_TRUE(loaded);
        return *battle;
    }
    // One frame of 16 ms, then the animations started and stopped in it.
    void step()
    {
        // The clock moves first so that the loop and the frame see the new time, and now follows
        // before observe, which therefore stamps its events with the end of the step.
        clock->advance(16);
        loop->runOnce(0);
        frame();
        now += 16;
        observe();
    }
    // Finds starts and stops by comparing the running animations with those seen earlier. One that
    // starts and ends between two calls is never logged here; it shows only through its "action
    // over" notice.
    void observe()
    {
        std::set<SkillBase*> running;
        for (const auto& r : battle ? battle->rounds() : std::vector<std::shared_ptr<FFBattleOneRound>>{}) {
            for (const auto& skill : r->started()) {
                running.insert(skill.get());
                if (!seen.count(skill.get())) {
                    seen.insert(skill.get());
                    events.push_back({now, "start", skill.get()});
                }
            }
        }
        // Stops found in one call share a time and come in the order of the pointers, so their
        // order among themselves says nothing.
        for (auto* skill : seen) {
            if (!running.count(skill) && !stopped.count(skill)) {
                stopped.insert(skill);
                events.push_back({now, "stop", skill});
            }
        }
    }
    void steps(double ms)
    {
        for (double t = 0; t < ms; t += 16) step();
    }
    // what is "start", "stop" or a notice's text; skill is null for the notices and otherwise
    // serves to identify the animation.
    struct Event {
        double t;
        std::string what;
        SkillBase* skill;
    };
    // Several starts of one step keep the order in which the round lists them, which the queue
    // order checks depend on.
    std::vector<Event> starts() const
    {
        std::vector<Event> out;
        for (const auto& e : events)
            if (e.what == "start") out.push_back(e);
        return out;
    }
    bool over(std::int32_t r) const
    {
        for (const auto& e : events)
            if (e.what == "round over " + std::to_string(r)) return true;
        return false;
    }
    // Gives -1 for an animation that has not stopped, which also lets a test check that each one
    // did.
    double stopOf(SkillBase* skill) const
    {
        for (const auto& e : events)
            if (e.what == "stop" && e.skill == skill) return e.t;
        return -1;
    }

    // The replay page on the board, given the report.
    WatchedPage& replay(const base::Value& report)
    {
        // The reference returned is to the object held by page, so it is good only until page is
        // set to something else.
        auto watched = base::make<WatchedPage>();
        page = watched;
        page->pageType = "0515";
        GameHandle::getInstance().ui()->stageView()->addChild(page);
        // The report is set before the first frame is run, and the page is on the stage by then,
        // so the layout is ready when the caller gets it back.
        page->setData("familyGuanZhanRes", report);
        run();
        return *watched;
    }
    template <class Done>
    double until(Done done, double ms = 60000)
    {
        // Time here is that of the clock, in steps of 16 ms. The condition is tested before each
        // step, so one that already holds returns 0; running out of time fails nothing, and
        // callers test the condition again where it matters.
        double t = 0;
        for (; t < ms && !done(); t += 16) pass(16);
        return t;
    }
    std::size_t count(const std::string& line) const
    {
        // Whole lines are compared, so a line with anything added to it is not counted.
        const auto lines = log();
        return std::size_t(std::count(lines.begin(), lines.end(), line));
    }

    std::shared_ptr<FFFightPage> page;
    std::shared_ptr<FFBattle> battle;
    std::shared_ptr<engine::display::Sprite> layer;
    std::vector<Event> events;
    // An animation enters each set once and never leaves it, so it gets at most one start and one
    // stop.
    std::set<SkillBase*> seen, stopped;
    // Moved on by step alone; tests that use pass measure with the time until returns.
    double now = 0;
};

// ---- the playback ----

TEST_F(FFFightTest, BuffsArePlayedPassByPassTeamOneFirstAndOnlyBuffIdsQueue)
{
    // [a, b, c] and [d] give a, d, b, c; team 2's after; no passives, an id outside the catalogue
    // and a passive that is a duel queue nothing.
    auto r = round(true,
                   {member(kFace1, 500, {21030001, 21030002, 21030003}), member(kFace2, 400, {21030004}),
                    member(kFace1, 300), member(kFace2, 300, {12345, 21010021})},
                   {member(kFace2, 600, {21040001})}, {});
    FFBattle& played = playback({r});
    const auto& queue = played.rounds()[0]->queue();
    std::vector<std::string> got;
    for (const auto& skill : queue) {
        const auto& queued = *skill;
        // Classes are compared, not ids, so two ids of one class would look alike; the faces
        // checked next tell their casters apart.
        got.push_back(typeid(queued).name());
    }
    // The first pass takes 21030001 and 21030004, the second 21030002, the third 21030003. The
    // fourth member's 12345 and 21010021 leave no trace in the queue, and team 2's 21040001
    // follows once team 1 is done.
    EXPECT_THAT(got, ElementsAre(classOf(21030001).name(), classOf(21030004).name(), classOf(21030002).name(),
                                 classOf(21030003).name(), classOf(21040001).name()));
    std::vector<std::int32_t> faces;
    for (const auto& skill : queue) faces.push_back(skill->faceRole());
    EXPECT_THAT(faces, ElementsAre(kFace1, kFace2, kFace1, kFace1, kFace2));
    for (const auto& skill : queue) EXPECT_EQ(skill->skillType(), SkillType::TYPE_BUFF);
    // Positions count from 0, so 3 is the fourth member; a position outside the side gives 0,
    // below it as well as beyond it.
    EXPECT_EQ(played.rounds()[0]->getFace(1, 3), kFace2);
    EXPECT_EQ(played.rounds()[0]->getFace(1, 4), 0) << "beyond the side";
    EXPECT_EQ(played.rounds()[0]->getFace(2, 1), 0);
    EXPECT_EQ(played.rounds()[0]->getFace(2, -1), 0);
}

TEST_F(FFFightTest, BuffsComeQuarterSecondsApartUnlessBusyThenTheDuelsTogetherTwoSecondsAfterTheLast)
{
    auto r = round(true, {member(kFace1, 5000, {21030001, 21030002}), member(kFace2, 4000, {21030003})},
                   {member(kFace2, 5000, {21040001}), member(kFace1, 5000)},
                   {action(1, 0, 21010021, 2, {{{0, 300}}}), action(1, 1, 0, 2, {{{1, 200}}}),
                    action(2, 0, 21010015, 1, {{{0, 100}}}), action(1, 0, 21020001, 2, {{{0, 50}}, {{1, 60}}}),
                    action(2, 1, 0, 1, {{{1, 70}}})});
    // Four buffs and five actions are queued. The buffs come as 21030001, 21030003, 21030002 and
    // 21040001; the actions are three duels, the full-screen 21020001 and one more duel.
    FFBattle& played = playback({r});
    // Held here: the round lets go of each animation once it has ended.
    const std::vector<std::shared_ptr<SkillBase>> order(played.rounds()[0]->queue().begin(),
                                                        played.rounds()[0]->queue().end());
    ASSERT_EQ(order.size(), 9u);
    played.start(0);
    // Called straight after the start, so the first buff is logged at time 0 rather than at the
    // end of the first step.
    observe();
    // The limit of 4000 steps is 64 seconds of clock time; the assertion after it tells a finished
    // round from one that ran out of steps.
    for (int i = 0; i < 4000 && !over(0); ++i) step();
    ASSERT_TRUE(over(0));

    const auto started = starts();
    ASSERT_EQ(started.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(started[i].skill, order[i].get()) << "in queue order, " << i;
    // Buffs 0-3: each 250 ms after the one before, or, when its caster was still busy, as soon as
    // nothing ran any more.
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double gap = started[i].t - started[i - 1].t;
        bool busy = false;
        for (std::size_t j = 0; j < i; ++j) {
            // Busy means that an earlier buff with the same targetRole was still running when the
            // buff before this one started.
            if (order[j]->targetRole() == order[i]->targetRole() && stopOf(order[j].get()) > started[i - 1].t)
                busy = true;
        }
        if (busy) {
            double lastStop = 0;
            // The latest stop counts over the earlier buffs together, not just over those with the
            // same targetRole: a busy buff waits until nothing runs.
            for (std::size_t j = 0; j < i; ++j) lastStop = std::max(lastStop, stopOf(order[j].get()));
            EXPECT_EQ(started[i].t, lastStop);
        } else {
            // Steps are 16 ms, so the 250 ms wait is seen to end at 256; the upper bound of 266
            // shuts out the next step, 272.
            EXPECT_GE(gap, 250);
            EXPECT_LT(gap, 250 + 16);
        }
    }
    // The first duel: 2000 ms after the last buff, or at once when every buff has ended before.
    double buffsOver = 0;
    for (std::size_t j = 0; j < 4; ++j) buffsOver = std::max(buffsOver, stopOf(order[j].get()));
    const double wait = started[4].t - started[3].t;
    // If the last buff started at 768 and the buffs were over by 1600, the duel is due at 1600 and
    // not at 2768.
    if (buffsOver < started[3].t + 2000) {
        EXPECT_EQ(started[4].t, buffsOver);
    } else {
        // 2000 is a multiple of 16, so the one gap that fits between the bounds is 2000 itself.
        EXPECT_GE(wait, 2000);
        EXPECT_LT(wait, 2000 + 16);
    }
    // The three duels in one frame; the full screen alone, after every one of them; the last duel
    // after it.
    EXPECT_EQ(started[5].t, started[4].t);
    EXPECT_EQ(started[6].t, started[4].t);
    // The full-screen action may start only once the slowest of the three duels has stopped, so
    // the latest stop is the one compared.
    double duelsOver = 0;
    for (std::size_t j = 4; j < 7; ++j) duelsOver = std::max(duelsOver, stopOf(order[j].get()));
    EXPECT_EQ(started[7].t, duelsOver);
    // The full-screen action also holds back what follows it: the last duel begins in the step in
    // which it stops.
    EXPECT_EQ(started[8].t, stopOf(order[7].get()));
    // Each action reported its end once, no buff.
    std::vector<std::string> over;
    for (const auto& e : events)
        if (e.what.rfind("action over", 0) == 0) over.push_back(e.what);
    // Five notices in all, with each of the five indices found below, leave no room for a repeated
    // one or for a notice from a buff.
    EXPECT_EQ(over.size(), 5u);
    for (const char* a :
         {"action over 0/0", "action over 0/1", "action over 0/2", "action over 0/3", "action over 0/4"})
        EXPECT_THAT(over, Contains(a));
    for (auto* skill : seen) EXPECT_GE(stopOf(skill), 0) << "every started animation stopped";
}

TEST_F(FFFightTest, ARoundWithoutBuffsStartsItsDuelsAtOnceAndOutOfRangeStartsDoNothing)
{
    auto r = round(false, {member(kFace1, 500, {21030001}), member(kFace2, 400)}, {member(kFace2, 600)},
                   {action(1, 0, 21010021, 2, {{{0, 30}}}), action(1, 1, 21010015, 2, {{{0, 20}}}),
                    action(1, 0, 0, 2, {{{0, 10}}})});
    FFBattle& played = playback({r});
    played.start(-1);
    // The rounds run from 0 to roundNum() - 1, so with one round both -1 and 1 fall outside.
    played.start(played.roundNum());
    observe();
    EXPECT_TRUE(starts().empty());
    played.start(0);
    observe();
    // The three are the duels alone: with showBuff false the first member's passive 21030001 is
    // not queued.
    EXPECT_EQ(played.rounds()[0]->started().size(), 3u) << "all three duels in the frame of the start";
    // With no buffs ahead of the duels there is no wait for a later start.
    EXPECT_FALSE(played.rounds()[0]->startPending());
    for (int i = 0; i < 2000 && !over(0); ++i) step();
    EXPECT_TRUE(over(0));
}

TEST_F(FFFightTest, ADuelWithoutItsPortraitEndsAtOnceAndTheDuelsAfterItStillStartTogether)
{
    // The second duel comes from a position without a portrait: it ends in the frame of the start
    // with its notice, and the third starts beside the first.
    auto r = round(false, {member(kFace1, 500), member(kFace2, 400)}, {member(kFace2, 600), member(kFace1, 600)},
                   {action(1, 0, 21010021, 2, {{{0, 30}}}), action(1, 7, 21010021, 2, {{{0, 20}}}),
                    action(1, 1, 0, 2, {{{1, 10}}})});
    FFBattle& played = playback({r});
    // The duel from position 7 is queued like the others; its missing portrait shows only when its
    // turn to start comes.
    ASSERT_EQ(played.rounds()[0]->queue().size(), 3u);
    played.start(0);
    observe();
    EXPECT_EQ(played.rounds()[0]->started().size(), 2u) << "the first and the third together";
    EXPECT_TRUE(played.rounds()[0]->queue().empty());
    ASSERT_FALSE(events.empty());
    // The notice fires inside start, before observe logs the two running duels, so it is the first
    // event.
    EXPECT_EQ(events.front().what, "action over 0/1");
    for (int i = 0; i < 2000 && !over(0); ++i) step();
    EXPECT_TRUE(over(0));
}

TEST_F(FFFightTest, ReportPositionsAndIdsFromOutsideEndAtOnceOrQueueNothingTracedOnce)
{
    // Action 0 from a position without portrait, 1 an id the catalogue lacks, 2 without targets,
    // 3 a duel at a target position beyond the portraits; round 1 holds nothing to play.
    auto r0 = round(false, {member(kFace1, 500)}, {member(kFace2, 600)},
                    {action(1, 7, 21010021, 2, {{{0, 30}}}), action(1, 0, 99999, 2, {{{0, 1}}}), action(1, 0, 0, 2, {}),
                     action(1, 0, 0, 2, {{{9, 5}}}), action(1, 7, 0, 2, {{{0, 1}}})});
    auto r1 = round(false, {}, {}, {});
    FFBattle& played = playback({r0, r1});
    // Actions 1 and 2 are dropped while the queue is built; 0, 3 and 4 enter it, though none of
    // them has both its portraits.
    EXPECT_EQ(played.rounds()[0]->queue().size(), 3u);
    EXPECT_TRUE(played.rounds()[1]->queue().empty());
    played.start(1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().what, "round over 1") << "nothing queued: over when started";
    played.start(0);
    for (int i = 0; i < 2000 && !over(0); ++i) step();
    std::vector<std::string> what;
    for (const auto& e : events)
        if (e.what != "start" && e.what != "stop") what.push_back(e.what);
    // Actions 0 and 4 lack their caster's portrait and end within the start. Action 3 has its
    // caster and ends later, although its target position 9 does not exist.
    EXPECT_THAT(what,
                ElementsAre("round over 1", "action over 0/0", "action over 0/4", "action over 0/3", "round over 0"));
    const auto once = [this](const std::string& part) {
        return std::count_if(traces.begin(), traces.end(),
                             [&part](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    // Actions 0 and 4 both come from position 7, yet the missing portrait is traced once.
    EXPECT_EQ(once("no portrait for side 1 position 7"), 1);
    EXPECT_EQ(once("99999 is not in the skill catalogue"), 1);
    EXPECT_EQ(once("action 2 hits nobody"), 1);
}

// ---- the fighter card ----

class FFFightRoleCellTest : public FFFightTest {
protected:
    // Builds a card filled with data and puts it on the stage. A negative HP leaves that side
    // without a fighter, while 0 gives one already defeated; leftHead false gives the left fighter
    // no portrait of its own.
    std::shared_ptr<FFFightRoleCell> card(bool tomove, bool leftMove, std::int32_t leftHp, std::int32_t rightHp,
                                          bool leftHead = true)
    {
        // The probe that supplies the "ui_fight" atlas is made for the first card and shared by
        // the rest, with two frames run so that the atlas is loaded before a card asks for it.
        if (!holder) {
            holder = base::make<Probe>("fight", std::vector<std::string>{"ui_fight"});
            game->addChild(holder);
            run(2);
        }
        auto made = base::make<FFFightRoleCell>(holder->getAtlas("ui_fight"), tomove, leftMove);
        auto data = std::make_shared<FightRoleData>();
        auto entry = [](std::int32_t hp, bool head) {
            auto e = std::make_shared<FightRoleEntry>();
            e->name = "鸣风";
            e->hp = hp;
            // Full and current HP start out equal, so addDamage counts down from the number the
            // card was given.
            e->curhp = hp;
            if (head) e->head = base::make<engine::display::Sprite>();
            return e;
        };
        if (leftHp >= 0) data->role1 = entry(leftHp, leftHead);
        if (rightHp >= 0) data->role2 = entry(rightHp, true);
        made->setData(data);
        game->addChild(made);
        cards.push_back(made);
        return made;
    }
    void TearDown() override
    {
        // The cards go before the probe whose atlas they draw from.
        for (const auto& c : cards)
            if (!c->disposed()) c->dispose();
        cards.clear();
        if (holder) holder->dispose();
        holder = nullptr;
        FFFightTest::TearDown();
    }
    std::shared_ptr<Probe> holder;
    std::vector<std::shared_ptr<FFFightRoleCell>> cards;
};

TEST_F(FFFightRoleCellTest, NoHpShowsTheDefeatedMarkAtOnceOnTheLeftOnlyAndHpNeverShowsBelowZero)
{
    const auto both = card(true, true, 0, 0);
    EXPECT_NE(both->fightFail(1), nullptr);
    // The right side with 0 HP gets no mark from the data alone; it gets one when damage brings it
    // down, as the next card shows.
    EXPECT_EQ(both->fightFail(2), nullptr);
    const auto live = card(true, true, 500, 400);
    EXPECT_EQ(live->fightFail(1), nullptr);
    live->addDamage(2, 900, FFFightReport::TYPE_KOUYELAIXI); // the type is not read: no "?"
    // 400 less 900 is shown as 0, and reaching 0 brings the mark.
    EXPECT_EQ(live->roleHp(2)->text(), "0");
    EXPECT_NE(live->fightFail(2), nullptr);
    live->addDamage(1, 120, 0);
    EXPECT_EQ(live->roleHp(1)->text(), "380");
    EXPECT_EQ(live->fightFail(1), nullptr);
}

TEST_F(FFFightRoleCellTest, WithoutAHeadOnlyTheRightPortraitSlidesAndACardThatDoesNotSlideNeverCallsBack)
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    std::vector<std::int32_t> ended;
    const auto onEnd = FFFightRoleCell::MoveEnd(game, [&ended](std::int32_t id) { ended.push_back(id); });

    const auto kept = card(true, false, 500, 400, false);
    EXPECT_EQ(kept->roleIcon(1), nullptr);
    // The right portrait waits with its x at the stage's full width, so it comes in from beyond
    // the right edge.
    EXPECT_EQ(kept->roleIcon(2)->x(), w);
    kept->startMoveAni(100, 3, onEnd);
    pass(1000);
    // It comes to rest 40 scaled units right of the middle of the stage.
    EXPECT_DOUBLE_EQ(kept->roleIcon(2)->x(), w * 0.5 + 40 * s);
    EXPECT_THAT(ended, ElementsAre(3));

    // A left portrait on a card that does not slide it stays where it stands.
    const auto still = card(true, false, 500, -1, true);
    const double x = still->roleIcon(1)->x();
    still->startMoveAni(0, 4, onEnd);
    pass(800);
    EXPECT_DOUBLE_EQ(still->roleIcon(1)->x(), x);
    // The card still reports its end, as it was made with tomove true, even though it has no
    // portrait to slide.
    EXPECT_THAT(ended, ElementsAre(3, 4));

    const auto fixed = card(false, true, 500, 400);
    fixed->startMoveAni(0, 5, onEnd);
    pass(1500);
    EXPECT_FALSE(fixed->moveWaiting());
    // Made with tomove false, the card drops the request: id 5 never joins the list and nothing is
    // left waiting.
    EXPECT_THAT(ended, ElementsAre(3, 4));

    // Stripped for the next round: only the left portrait stays on the card.
    still->remvoeDis();
    EXPECT_NE(still->roleIcon(1), nullptr);
    // The portrait must keep its parent as well as its pointer, or it would vanish from the screen
    // between rounds.
    EXPECT_EQ(still->roleIcon(1)->parent(), still.get());
    EXPECT_EQ(still->roleName(1), nullptr);
    EXPECT_EQ(still->roleHp(1), nullptr);
    EXPECT_EQ(still->background(), nullptr);
}

// ---- the replay page ----

TEST_F(FFFightTest, ThePageLaysOutRoundZeroAndTheInfoPanelAndTheCardsSlideInATenthOfASecondApart)
{
    WatchedPage& p = replay(base::Value(standinReport()));
    ASSERT_EQ(p.cells().size(), 3u);
    const double s = Constants::uiScale();
    const double H = Constants::StageHeight;
    const auto& cards = p.cells()[0];
    ASSERT_EQ(cards.size(), 3u) << "as many cards as the larger team";
    const auto c = std::int32_t(cards.size());
    // Three cards of 110 and two gaps of 2 make 334 scaled units, and what is left of the height
    // is halved. The cast cuts to a whole number before the shift, so columnTop is a whole number
    // at each scale.
    EXPECT_EQ(p.columnTop(), std::int32_t(H - ((c - 1) * 2 * s + 110 * s * c)) >> 1);
    for (std::int32_t k = 0; k < c; ++k) {
        EXPECT_DOUBLE_EQ(cards[std::size_t(k)]->y(), p.columnTop() + (cards[0]->height() + 2 * s) * k);
    }
    EXPECT_EQ(cards[2]->data()->role2, nullptr) << "team 2 has two members";
    // The round index starts at 0 and the text at 1.
    EXPECT_EQ(p.curGuanShu()->text(), "当前：第1关");
    EXPECT_EQ(p.curTeamName()->text(), "队伍：木叶");
    std::vector<std::string> bonuses;
    for (const auto& label : p.bonusLabels()) {
        bonuses.push_back(label->text());
    }
    EXPECT_THAT(bonuses, ElementsAre("120", "35", "20", "15"));
    EXPECT_DOUBLE_EQ(p.curGuanShu()->y(), H - 80 * s);
    // The slides: card k's starts k × 100 ms after card 0's.
    std::vector<double> began(3, -1);
    for (double t = 0; t < 1000; t += 16) {
        // A start is noted on the first sample that finds a tween. Samples are 16 ms apart, which
        // is the tolerance allowed below.
        for (std::size_t k = 0; k < 3; ++k)
            if (began[k] < 0 && cards[k]->tween()) began[k] = t;
        pass(16);
    }
    EXPECT_NEAR(began[1] - began[0], 100, 16);
    EXPECT_NEAR(began[2] - began[0], 200, 16);
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), "xuezhan");
}

TEST_F(FFFightTest, TheReplayPlaysEveryRoundLowersHpButInTheSpecialOneAndReturnsTo0513)
{
    WatchedPage& p = replay(base::Value(standinReport()));
    mark();
    std::int32_t portraitsKept = -1;
    std::vector<std::string> round1Texts;
    // until serves as a sampler here: its condition takes down round 1's texts and portraits the
    // first time that round is shown, and ends the wait when the page has been swapped.
    until([&] {
        if (p.moveRound() == 1 && round1Texts.empty()) {
            for (const auto& label : p.bonusLabels()) round1Texts.push_back(label->text());
            round1Texts.push_back(p.curGuanShu()->text());
            // Team 1 continues: its portraits are round 0's and stay in place.
            portraitsKept = p.leftTeamCells()[1][0] == p.leftTeamCells()[0][0];
        }
        return count("swapPage 0513") > 0;
    });
    ASSERT_EQ(count("swapPage 0513"), 1u);
    EXPECT_THAT(round1Texts, ElementsAre("0", "0", "0", "0", "当前：第2关"));
    // A value of -1 would mean that round 1 was never seen, 0 that its portraits were made anew.
    EXPECT_EQ(portraitsKept, 1);
    // Each action's damages on its round's cards (left, right of each card; "x" the defeated
    // mark); round 2 is special: its HP stand as they came.
    ASSERT_EQ(p.hits.size(), 4u + 3u + 2u);
    EXPECT_EQ(p.hits[3], "0/3: 4700 2580 4100 0x 4600 -") << "the group skill alone, last";
    // Compared whole, index included, because this action ends on its own after the others.
    EXPECT_EQ(p.hits[6].substr(3), ": 4700 2700 0x 5100 4100 0x") << "round 1's three duels together";
    // The first three characters, such as "1/2", are cut off: duels that run together may end in
    // any order, but the HP after the last of them is the same.
    EXPECT_EQ(p.hits[7].substr(3), ": 5600 9000 0x -");
    EXPECT_EQ(p.hits[8].substr(3), ": 5600 9000 0x -");
    EXPECT_NE(p.cells()[2][1]->fightFail(1), nullptr) << "entered with no HP";
    EXPECT_EQ(p.battle(), nullptr);
    EXPECT_EQ(p.effectSet(), nullptr);
    // Music and skip level stay.
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), "xuezhan");
    EXPECT_EQ(WarDataLink::current().jumpRound(), 0);
}

TEST_F(FFFightTest, MusicAndSkipDelayGoByTheReportType)
{
    struct Case {
        std::int32_t type;
        const char* music;
        std::int32_t jump;
        double enabledAfter; // ms from the build; -1 never
    };
    for (const Case& c :
         {Case{2, "xuezhan", 0, 0}, Case{3, "xuezhan", 0, 0}, Case{6, "xuezhan", 0, 0}, Case{5, "kouyelaixi", 1, 10000},
          Case{1, "fight", 0, 0}, Case{4, "fight", 0, 0}, Case{0, "fight", 0, 0}}) {
        SCOPED_TRACE(c.type);
        auto report = standinReport();
        report->type = c.type;
        // A level that none of the cases expects, so the values checked afterwards must have been
        // written by the page.
        WarDataLink::current().setJumpRound(4);
        WatchedPage& p = replay(base::Value(report));
        EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), c.music);
        EXPECT_EQ(WarDataLink::current().jumpRound(), c.jump);
        if (c.jump == 0) {
            EXPECT_EQ(p.jumpSecond(), FFFightPage::JUMP_ENABLED) << "at the first tick";
        } else {
            EXPECT_NE(p.jumpSecond(), FFFightPage::JUMP_ENABLED);
            mark();
            // Pressed during the delay, the button answers with a notice and the page stays.
            pressSkip(*p.btnJump());
            EXPECT_THAT(log(), Contains("showSystemNotice 队长，敌况未明，不能跳过战斗"));
            EXPECT_THAT(log(), Not(Contains("swapPage 0513")));
            const double took = until([&] { return p.jumpSecond() == FFFightPage::JUMP_ENABLED; }, 12000);
            // Half a second to either side of the 10000 ms leaves room for the counter's ticks and
            // for the frames already run.
            EXPECT_GE(took, 9500);
            EXPECT_LE(took, 10500);
        }
        // The page goes before the next case, so its counter and button cannot be mistaken for
        // those of the next one.
        page->dispose();
        page = nullptr;
    }
    // A skip level above 2 never starts the counter.
    auto report = standinReport();
    WatchedPage& p = replay(base::Value(report));
    p.dispose();
    page = base::make<FFFightPage>();
    page->pageType = "0515";
    GameHandle::getInstance().ui()->stageView()->addChild(page);
    page->setData("", base::Value(report));
    // The level is set after the report and before the first frame. replay runs frames itself and
    // leaves no such gap, so this page is put up by hand.
    WarDataLink::current().setJumpRound(3);
    run();
    // Longer than the 10 seconds of the slowest case above, so a counter that had been started
    // would show.
    pass(15000);
    EXPECT_EQ(page->jumpSecond(), 0);
    // A registration is identified by page and method together, so this asks about this page's
    // counter alone.
    EXPECT_FALSE(
        TimerManager::getInstance().isExist(TimerManager::Function(page.get(), &FFFightPage::configJumpBtnEnabel)));
}

TEST_F(FFFightTest, TapsToggleTheSkipButtonButNeverHideItAndASkipReturnsTo0513)
{
    WatchedPage& p = replay(base::Value(standinReport()));
    const auto& button = p.btnJump();
    ASSERT_NE(button, nullptr);
    // The button hangs on the root of the UI and not on the page, so it does not disappear with
    // the page's children; leaving has to take it away separately.
    EXPECT_EQ(button->parent(), &GameHandle::getInstance().ui()->displayObject());
    EXPECT_FALSE(button->visible());
    tapOn(*p.cells()[0][0]);
    EXPECT_TRUE(button->visible());
    tapOn(*button);
    EXPECT_TRUE(button->visible()) << "a tap on it never hides it";
    tapOn(*p.cells()[0][1]);
    EXPECT_FALSE(button->visible());
    // The tap before hid the button, so another one away from it is needed before it can be
    // pressed.
    tapBackground();
    mark();
    tapOn(*button);
    // A skip puts the music back to "bg" and the level to 4, whereas a replay that runs to its end
    // keeps both as they were.
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), "bg");
    EXPECT_EQ(WarDataLink::current().jumpRound(), 4);
    EXPECT_THAT(log(), Contains("swapPage 0513"));
    EXPECT_EQ(p.battle(), nullptr);
}

TEST_F(FFFightTest, ASkipDuringTheOpeningEffectStartsNoRound)
{
    qz::common::WarDataLink::current().setJumpRound(0); // the skip button is enabled at once
    WatchedPage& p = replay(base::Value(standinReport()));
    // The button may not be enabled yet when the opening begins, so the test waits for each in
    // turn and then makes sure that the opening still plays.
    until([&] { return p.opening; });
    ASSERT_TRUE(p.opening);
    until([&] { return p.jumpSecond() == FFFightPage::JUMP_ENABLED; });
    ASSERT_TRUE(p.opening) << "the opening effect still plays when the skip can be pressed";
    // A tap toggles the button, so one is made only if it is hidden.
    if (!p.btnJump()->visible()) tapBackground();
    ASSERT_TRUE(p.btnJump()->visible());
    mark();
    {
        // The skip ends the opening effect: its end finds no battle to start the first round on.
        const AddedUnder added(p);
        tapOn(*p.btnJump());
        EXPECT_THAT(added.added(), IsEmpty()) << "added to the page by the skip";
    }
    EXPECT_EQ(p.battle(), nullptr);
    EXPECT_EQ(count("swapPage 0513"), 1u);
    // One more second lets a round that had been put off show itself in hits.
    pass(1000);
    EXPECT_THAT(p.hits, IsEmpty()) << "no duel of the first round played";
}

TEST_F(FFFightTest, NoRoundsOrNoReportReturnsTo0513OnTheNextFrame)
{
    // The five cases are a report without rounds, a plain object with only a type, a text, null,
    // and an object of another class, a single round.
    for (const base::Value& data :
         {base::Value(base::make<FFFightReport>()), base::Json::parse(R"({"type":3})"), base::Value("text"),
          base::Value(nullptr), base::Value(standinReport()->rounds[0])}) {
        mark();
        WatchedPage& p = replay(data);
        EXPECT_EQ(count("swapPage 0513"), 1u);
        // A report without rounds is not kept either, so a page without anything to play holds
        // neither report nor button.
        EXPECT_EQ(p.fightReport(), nullptr);
        EXPECT_EQ(p.btnJump(), nullptr);
        page->dispose();
        page = nullptr;
    }
}

TEST_F(FFFightTest, AFirstRoundWithoutShowBuffMakesItsOwnPortraits)
{
    auto report = standinReport();
    // The flag is changed in the decoded report, before the page reads it.
    report->rounds[0]->showBuff = false;
    WatchedPage& p = replay(base::Value(report));
    ASSERT_EQ(p.leftTeamCells()[0].size(), 3u);
    for (const auto& icon : p.leftTeamCells()[0]) EXPECT_NE(icon, nullptr);
    // Portraits the round made for itself have to be brought in, so the left one slides with its
    // card.
    EXPECT_TRUE(p.cells()[0][0]->leftMove());
    mark();
    until([&] { return count("swapPage 0513") > 0; });
    EXPECT_EQ(count("swapPage 0513"), 1u);
}

TEST_F(FFFightTest, LeavingAtAnyMomentLeavesNoTimerJugglerEntryListenerOrButton)
{
    const auto* root = &GameHandle::getInstance().ui()->displayObject();
    // Noted before a page exists, as others may listen on the root as well; what matters is that
    // the page leaves this as it found it.
    const bool listened = root->hasEventListener(engine::events::TouchEvent::TOUCH);
    struct Moment {
        const char* name;
        std::function<bool(FFFightPage&)> reached;
    };
    // True while an animation of some round runs, which is narrower than the battle being there:
    // the battle is loaded before the opening effect ends.
    const auto skillRuns = [](FFFightPage& p) {
        if (!p.battle()) return false;
        for (const auto& r : p.battle()->rounds())
            if (r->running()) return true;
        return false;
    };
    const std::vector<Moment> moments = {
        {"mid-load", [](FFFightPage&) { return true; }},
        {"mid-slide", [](FFFightPage& p) { return !p.cells().empty() && p.cells()[0][0]->tween() != nullptr; }},
        {"opening effect", [](FFFightPage& p) { return p.battle() != nullptr; }},
        {"opening effect playing", [](FFFightPage& p) { return dynamic_cast<WatchedPage&>(p).opening; }},
        {"mid-round", skillRuns},
        {"buff wait", [](FFFightPage& p) { return p.battle() && p.battle()->rounds()[0]->startPending(); }},
        {"next round", [](FFFightPage& p) { return p.moveRound() == 1; }},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        // A WatchedPage even where FFFightPage would do, since one of the moments casts to it to
        // read the opening flag.
        page = base::make<WatchedPage>();
        page->pageType = "0515";
        GameHandle::getInstance().ui()->stageView()->addChild(page);
        page->setData("", base::Value(standinReport()));
        FFFightPage& p = *page;
        if (std::string(moment.name) != "mid-load") {
            run();
            until([&] { return moment.reached(p); });
            ASSERT_TRUE(moment.reached(p));
        }
        // Weak references, so that the list itself keeps nothing alive. A battle or effect set not
        // made yet goes in as an empty one and counts as gone.
        std::vector<std::weak_ptr<base::Object>> made{p.battle(), p.effectSet()};
        madeUnder(p.btnJump(), made);
        madeByFight(page, p.cells(), p.leftTeamCells(), p.rightTeamCells(), made);
        const std::weak_ptr<engine::display::DisplayObject> button = p.btnJump();
        mark();
        {
            // Leaving starts nothing on the battle the page held: no round's clip or picture is made.
            const AddedUnder added(*page);
            // The page is left from outside, as when another page takes its place, not by the end
            // of its replay or by a skip.
            page->removeFromParent(true);
            EXPECT_THAT(added.added(), IsEmpty()) << "added to the page while it was left";
        }
        // The last reference the test holds; with it in place the page would live on and the count
        // below would mean nothing.
        page = nullptr;
        // Something may still hold the button for a while, which is allowed as long as it is off
        // the UI's root.
        if (const auto held = button.lock()) {
            EXPECT_EQ(held->parent(), nullptr);
        }
        EXPECT_TRUE(TimerManager::getInstance().registrations().empty());
        EXPECT_EQ(root->hasEventListener(engine::events::TouchEvent::TOUCH), listened);
        // Gives late callbacks a second to fire and pending releases time to finish before the
        // survivors are counted.
        pass(1000);
        EXPECT_EQ(stillAlive(made), 0u) << "of " << made.size() << " objects the page made";
        // A page taken away from outside must not ask for "0513" itself, or it would replace the
        // page that came after it.
        EXPECT_EQ(count("swapPage 0513"), 0u);
    }
}

} // namespace
} // namespace ui_test
