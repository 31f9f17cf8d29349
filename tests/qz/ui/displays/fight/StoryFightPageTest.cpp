// The prologue fight "0702": the two reports and their lines as the page builds them, the speech
// bubble, and the page playing both fights on the manual clock with the real timer manager and the
// battle's clips, handing back to the player-creation manager.
#include "qz/ui/displays/fight/FightFixture.h"

#include "qz/ui/data/FakeEffects.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "base/Utf16.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "kit/display/Scale9Image.h"
#include "platform/gpu/Context3D.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/skills/Battle.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/fight/FightSpeekText.h"
#include "qz/ui/displays/fight/StoryFightPage.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <map>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::common::Constants;
using qz::common::TimerManager;
using qz::net::data::fight::FightReportOne;
using qz::ui::displays::fight::FightSpeekText;
using qz::ui::displays::fight::StoryFightPage;
using ::testing::ElementsAre;

// A team's members as "NAME HP/MP".
std::vector<std::string> membersOf(const qz::net::data::fight::FightTeam& team)
{
    // An unset name comes out as an empty string, so a nameless member reads " 2330/0" and shows
    // up in the failure message instead of throwing.
    std::vector<std::string> out;
    for (const auto& m : team.members)
        out.push_back(m->name.value_or("") + " " + std::to_string(m->hp) + "/" + std::to_string(m->mp));
    return out;
}

// An action as "FROMTEAM,FROMPOS SKILL ->TOTEAM POS:DAMAGE ...".
std::string actionOf(const FightReportOne& a)
{
    // Fight 1's first action reads "1,0 21010020 ->2 0:370": team 1's member 0 uses skill 21010020
    // and takes 370 from member 0 of team 2. Several targets follow one another in list order.
    std::string s = std::to_string(a.fromTeam) + "," + std::to_string(a.fromPos) + " " + std::to_string(a.skill) +
                    " ->" + std::to_string(a.toTeam);
    for (const auto& d : a.toList) s += " " + std::to_string(d->pos) + ":" + std::to_string(d->damage);
    return s;
}

std::vector<std::string> actionsOf(const qz::net::data::fight::FightReportRound& round)
{
    std::vector<std::string> out;
    for (const auto& a : round.fight) out.push_back(actionOf(*a));
    return out;
}

// Speakers of a round's lines as "TEAM/POS".
std::vector<std::string> speakersOf(const std::vector<StoryFightPage::Line>& lines)
{
    // In a Line, pos is the team (1 or 2) and index the place within it, while the pos of a damage
    // record is the place within the target team. The two are easily mixed up.
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(std::to_string(l.pos) + "/" + std::to_string(l.index));
    return out;
}

// The numbers carry over into fight 2: 2330 - 650 = 1680 and 2980 - 370 = 2610 are the hit points
// its first round lists. No loop compares the two fights, so a change here has to be matched by
// hand in the next test.
TEST(StoryFightReportTest, FightOneIsOneRoundOfTwoActions)
{
    const auto rounds = StoryFightPage::GetStoryFightRound1();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_FALSE(rounds[0]->isSpecial);
    EXPECT_THAT(membersOf(*rounds[0]->team1), ElementsAre("岑戈昀策 2330/0"));
    EXPECT_THAT(membersOf(*rounds[0]->team2), ElementsAre("澹墟翁 2980/0"));
    EXPECT_EQ(rounds[0]->team1->members[0]->face, 52010004);
    EXPECT_EQ(rounds[0]->team2->members[0]->face, 52010015);
    EXPECT_THAT(actionsOf(*rounds[0]), ElementsAre("1,0 21010020 ->2 0:370", "2,0 21020003 ->1 0:650"));
    EXPECT_THAT(speakersOf(StoryFightPage::getTalkById(1).at(0)), ElementsAre("1/0", "2/0", "1/0", "2/0"));
}

// The literals pin the report itself, and the loop below then recomputes each round's survivors
// from the damage, so an edit of one number that breaks the chain between rounds fails even if its
// literal was edited with it.
TEST(StoryFightReportTest, FightTwoKillsThreeInItsSecondRoundAndEndsInAShowdownOfTheSurvivors)
{
    const auto rounds = StoryFightPage::GetStoryFightReportRound2();
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_THAT(membersOf(*rounds[0]->team1), ElementsAre("岑戈昀策 1680/0", "砚昇 1060/0"));
    EXPECT_THAT(membersOf(*rounds[0]->team2), ElementsAre("澹墟翁 2610/0", "沧衡岳朔 1680/0", "沧衡渚朔 1680/0"));
    // Team 1 ends this round at 1680 - 760 - 450 = 470 and 1060 - 760 = 300, team 2 at 2610 - 320
    // = 2290, 1680 - 640 = 1040 and an untouched 1680. These are the values the next round lists.
    EXPECT_THAT(actionsOf(*rounds[0]), ElementsAre("1,0 21010021 ->2 0:320", "2,1 21020001 ->1 0:760 1:760",
                                                   "2,0 21010014 ->1 0:450", "1,1 21010015 ->2 1:640"));
    EXPECT_THAT(membersOf(*rounds[1]->team1), ElementsAre("岑戈昀策 470/0", "砚昇 300/0"));
    EXPECT_THAT(membersOf(*rounds[1]->team2), ElementsAre("澹墟翁 2290/0", "沧衡岳朔 1040/0", "沧衡渚朔 1680/0"));
    // The first action leaves 2290 - 1680 = 610 and fells the other two of team 2, the last of
    // them at exactly 0. The second leaves 470 - 450 = 20 and fells the member with 300. The third
    // takes 610 down to 60.
    EXPECT_THAT(actionsOf(*rounds[1]), ElementsAre("1,0 21020004 ->2 0:1680 1:1680 2:1680",
                                                   "2,0 21020005 ->1 0:450 1:450", "1,0 21010001 ->2 0:550"));
    EXPECT_TRUE(rounds[2]->isSpecial);
    EXPECT_TRUE(rounds[2]->fight.empty());
    EXPECT_THAT(membersOf(*rounds[2]->team1), ElementsAre("岑戈昀策 20/80"));
    EXPECT_THAT(membersOf(*rounds[2]->team2), ElementsAre("澹墟翁 60/100"));

    // A member's hit points in the next round are those left; the fallen are not listed again.
    for (std::size_t r = 0; r + 1 < rounds.size(); ++r) {
        // The last round has no successor, so the outer loop stops one short of it. Each side is
        // worked out separately, because one round's actions hit both.
        for (std::int32_t team : {1, 2}) {
            const auto& before = team == 1 ? rounds[r]->team1->members : rounds[r]->team2->members;
            const auto& after = team == 1 ? rounds[r + 1]->team1->members : rounds[r + 1]->team2->members;
            std::vector<std::string> left;
            for (std::size_t p = 0; p < before.size(); ++p) {
                // A local copy is counted down, so the report stays as built. Hits are summed
                // without a stop at 0: 300 - 450 gives -150, which counts as fallen.
                std::int32_t hp = before[p]->hp;
                for (const auto& a : rounds[r]->fight) {
                    if (a->toTeam != team) continue;
                    for (const auto& d : a->toList)
                        if (std::size_t(d->pos) == p) hp -= d->damage;
                }
                // Exactly 0 is fallen too, as with the member hit for 1680 of 1680. Survivors are
                // collected in their old order, and the comparison below is ordered, so the next
                // round may not reorder them.
                if (hp > 0) left.push_back(*before[p]->name + " " + std::to_string(hp));
            }
            std::vector<std::string> listed;
            for (const auto& m : after) listed.push_back(*m->name + " " + std::to_string(m->hp));
            EXPECT_EQ(listed, left) << "round " << r << " team " << team;
        }
    }
    const auto talks = StoryFightPage::getTalkById(2);
    ASSERT_EQ(talks.size(), 3u);
    EXPECT_THAT(speakersOf(talks[0]), ElementsAre("2/1", "2/2"));
    EXPECT_THAT(speakersOf(talks[1]), ElementsAre("2/0", "1/0", "2/0", "1/0"));
    EXPECT_THAT(speakersOf(talks[2]), ElementsAre("1/0", "2/0", "1/0"));
    EXPECT_EQ(StoryFightPage::getTalkById(7).size(), 3u) << "any id but 1 is fight 2";
}

// The page looks up cards and icons by these positions, so a position beyond its team would name a
// fighter that is not there. Both fights are checked against the team sizes of the same round,
// since the teams shrink between rounds.
TEST(StoryFightReportTest, EveryDamageAndEveryLineNamesAMemberOfItsRound)
{
    for (std::int32_t fight : {1, 2}) {
        SCOPED_TRACE(fight);
        const auto rounds =
            fight == 1 ? StoryFightPage::GetStoryFightRound1() : StoryFightPage::GetStoryFightReportRound2();
        const auto talks = StoryFightPage::getTalkById(fight);
        // Fatal on purpose: talks is indexed by round below, and a shorter list would be read past
        // its end.
        ASSERT_EQ(talks.size(), rounds.size()) << "one list of lines a round";
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            const auto sizeOf = [&](std::int32_t team) {
                return (team == 1 ? rounds[r]->team1 : rounds[r]->team2)->members.size();
            };
            for (const auto& a : rounds[r]->fight) {
                // The cast also covers negative positions: -1 becomes a huge unsigned number and
                // fails the upper bound.
                EXPECT_LT(std::size_t(a->fromPos), sizeOf(a->fromTeam)) << actionOf(*a);
                ASSERT_FALSE(a->toList.empty());
                for (const auto& d : a->toList) {
                    EXPECT_GE(d->pos, 0);
                    EXPECT_LT(std::size_t(d->pos), sizeOf(a->toTeam)) << actionOf(*a);
                }
            }
            EXPECT_FALSE(talks[r].empty());
            for (const auto& line : talks[r]) {
                EXPECT_TRUE(line.pos == 1 || line.pos == 2);
                EXPECT_LT(std::size_t(line.index), sizeOf(line.pos)) << line.content;
                // The length is counted in UTF-16 units, not bytes, so a common Chinese character
                // counts as one. Both limits are inclusive.
                const auto length = base::utf16::length(line.content);
                EXPECT_GE(length, 7) << line.content;
                EXPECT_LE(length, 30) << line.content;
            }
        }
    }
}

// A report has to be private to its caller, because tests and the page change the records they
// hold. The pointers are compared at round, member and damage level, then a write to one build is
// shown not to reach the other.
TEST(StoryFightReportTest, EachBuildGivesItsOwnRecordsAndLines)
{
    auto a = StoryFightPage::GetStoryFightReportRound2();
    const auto b = StoryFightPage::GetStoryFightReportRound2();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a[0], b[0]);
    EXPECT_NE(a[0]->team1->members[0], b[0]->team1->members[0]);
    EXPECT_NE(a[0]->fight[0]->toList[0], b[0]->fight[0]->toList[0]);
    a[0]->team1->members[0]->hp = 1;
    a[0]->fight[0]->toList[0]->damage = 1;
    EXPECT_EQ(b[0]->team1->members[0]->hp, 1680);
    EXPECT_EQ(b[0]->fight[0]->toList[0]->damage, 320);

    auto lines = StoryFightPage::getTalkById(1);
    // Erasing from the returned list must leave the next call with all four lines, so no caller
    // can shorten a later dialogue.
    lines[0].erase(lines[0].begin());
    EXPECT_EQ(StoryFightPage::getTalkById(1)[0].size(), 4u);
}

// The page with its flow written down: also each round's cards arrived and each skill's end.
class WatchedStoryFightPage : public WatchedFight<StoryFightPage> {
public:
    // Cards arrive one by one and are counted until the whole round is there: with three rows the
    // first two calls return early and the third logs "column 0". The count then starts again for
    // the next round.
    void onCellMoveEnd(std::int32_t index) override
    {
        StoryFightPage::onCellMoveEnd(index);
        if (++arrived_ < cells()[std::size_t(fightRoundId())].size()) return;
        arrived_ = 0;
        events.push_back("column " + std::to_string(fightRoundId()));
    }
    void battleSkillOverHandler(std::int32_t round, std::int32_t index, std::int32_t attactType,
                                std::shared_ptr<qz::net::data::fight::FightReportDamage> info,
                                const base::Value& telantEffects, const base::Value& removeEffects) override
    {
        // Logged before the base method runs, so whatever that call sets off in turn, such as the
        // end of the round, is written after this entry.
        events.push_back("skill " + std::to_string(round) + " " + std::to_string(index));
        StoryFightPage::battleSkillOverHandler(round, index, attactType, std::move(info), telantEffects, removeEffects);
    }

private:
    std::size_t arrived_ = 0;
};

// A line as shown: when, what and where.
struct Said {
    // Milliseconds on the fixture's own frame count, which runs on from one watch to the next.
    // Differences between two times mean something, a single value does not.
    double at;
    std::string text;
    double x, y;
    // Where the bubble stands over each fighter of the round on screen: "TEAM/POS" -> (x, y).
    std::map<std::string, std::pair<double, double>> over;
};

// Runs one page at a time on simulated time. The tests drive it with watch(), stop it through
// until, and take the first entry in made as the sign that the fight was handed over, since the
// manager's next intro is created through the faked effects.
class StoryFightPageTest : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_game_start_bg");
        FakeEffects::install(effects, made);
    }
    void TearDown() override
    {
        // The page goes before the base fixture is torn down. Tests that leave or dispose their
        // page themselves set story to null, and the check covers a page that is already disposed.
        if (story && !story->disposed()) story->dispose();
        story = nullptr;
        FightTest::TearDown();
    }

    // Makes and mounts the page on the first call and afterwards delivers the next fight to that
    // same page, so a reference from an earlier call stays good. To get a fresh page, set story to
    // null first.
    StoryFightPage& storyWith(std::int32_t id)
    {
        if (!story) {
            story = base::make<StoryFightPage>();
            story->pageType = "0702";
            GameHandle::getInstance().ui()->stageView()->addChild(story);
        }
        story->setData("", base::Value::object({{"id", id}}));
        return *story;
    }

    // Puts the watched page into story, so that watch() and TearDown work on it too. No fight is
    // delivered here: the caller still has to call setData.
    WatchedStoryFightPage& watched(bool holdLoad)
    {
        auto page = watchedOnBoard<WatchedStoryFightPage>("0702", holdLoad);
        story = page;
        return *page;
    }
    static base::Value fight(std::int32_t id) { return base::Value::object({{"id", id}}); }

    // What the page shows, frame by frame on the loop clock.
    struct Watch {
        // -1 means not seen yet. loadedAt keeps its first value, while arrivedAt is overwritten by
        // each round whose last card lands, so after several rounds it holds the latest.
        double loadedAt = -1, arrivedAt = -1;
        std::vector<double> effectsAt; // each time the intro-effect layer began to draw
        std::vector<Said> said;
        bool drawing = false;
        // The HP shown last on each card of a round while it was on screen: [round][row][team - 1].
        std::map<std::size_t, std::map<std::size_t, std::array<std::string, 2>>> hp;
    };
    // Runs `ms` in 16 ms frames, noting each new line, when the battle's resources came in, when the
    // last card of the round on screen arrived and when an intro effect first drew.
    void watch(Watch& w, double ms)
    {
        // Time goes in whole frames, so ms is rounded up: 100 runs seven frames, or 112 ms.
        // Running out of time is not reported, which is why callers assert afterwards that what
        // they waited for has happened.
        for (double t = 0; t < ms; t += 16) {
            // Remembers where this frame's trace lines begin, so that an arrival from an earlier
            // frame is not noted again with a later time.
            const std::size_t traced = traces.size();
            // The clock moves first, so that the loop finds what fell due in this step. The page
            // is read after the frame is through, which makes each noted time exact to one frame.
            clock->advance(16);
            loop->runOnce(0);
            settle();
            frame();
            now += 16;
            // With the page gone the frames still run, so that a leftover timer or call has its
            // chance to fire. Nothing is noted and until is not asked, so the full time passes.
            if (!story) continue;
            if (w.loadedAt < 0 && story->battleLoaded()) w.loadedAt = now;
            const auto round = std::size_t(story->fightRoundId());
            // The round can lie outside the cells: they are empty before a fight is delivered and
            // again after fight 1 has been handed over.
            if (round < story->cells().size()) {
                for (std::size_t row = 0; row < story->cells()[round].size(); ++row) {
                    const auto& card = story->cells()[round][row];
                    // A disposed card is passed over, so the last hit points seen on it stay in
                    // the record for the test to read after the round is gone.
                    if (card->disposed()) continue;
                    for (std::int32_t team : {1, 2}) {
                        // A row can lack a fighter on one side, like the third row of fight 2.
                        // Such a side has no text to read and its entry stays an empty string.
                        if (card->roleHp(team)) w.hp[round][row][std::size_t(team - 1)] = card->roleHp(team)->text();
                    }
                }
            }
            for (std::size_t i = traced; i < traces.size(); ++i) {
                const auto& line = traces[i];
                if (line.find("StoryFightPage: card") != 0) continue;
                // Compares the two numbers of "(n/m)" as text: "(2/3)" is passed over, "(3/3)"
                // marks the last card of the round.
                const auto open = line.find('(');
                const auto slash = line.find('/', open);
                if (line.substr(open + 1, slash - open - 1) == line.substr(slash + 1, line.find(')') - slash - 1))
                    w.arrivedAt = now;
            }
            // A new line is recognised by its text alone, while the bubble is on display. The same
            // text twice running would count once, so the dialogues need neighbouring lines that
            // differ.
            const auto& bubble = story->talkTxt();
            if (bubble && bubble->parent() && bubble->textField() &&
                (w.said.empty() || w.said.back().text != bubble->textField()->text())) {
                Said said{now, bubble->textField()->text(), bubble->x(), bubble->y(), {}};
                const auto round = std::size_t(story->fightRoundId());
                for (std::int32_t team : {1, 2}) {
                    // The places over all fighters are worked out now, with the width the bubble
                    // has for this text. By the time a test compares them, the round's icons may
                    // have been replaced and the bubble resized.
                    const auto& icons = (team == 1 ? story->leftTeamCells() : story->rightTeamCells())[round];
                    for (std::size_t i = 0; i < icons.size(); ++i) {
                        said.over[std::to_string(team) + "/" + std::to_string(i)] =
                            placeOver(team, std::int32_t(i), bubble->width());
                    }
                }
                w.said.push_back(std::move(said));
                // Lines go into the same list as the page's own events, so one comparison covers
                // the order of both. The entry is added after the frame, hence behind anything the
                // page logged in it. A plain page has no such list and is skipped.
                if (auto* watched = dynamic_cast<WatchedStoryFightPage*>(story.get()))
                    watched->events.push_back("line");
            }
            // Only the change from empty to filled is noted, so an effect lasting many frames
            // gives one entry. Two effects count separately if at least one frame between them
            // found the layer empty.
            const bool drawing = story->effectRoundContainer() && story->effectRoundContainer()->numChildren() > 0;
            if (drawing && !w.drawing) w.effectsAt.push_back(now);
            w.drawing = drawing;
            // Asked after the frame has been noted, so a condition may read the Watch it is
            // filling. An empty function lets the full time run.
            if (until && until()) return;
        }
    }
    // Stops watch() early. It stays set between calls, and its lambdas capture test locals by
    // reference, so it has to be replaced or cleared before a later watch() once those locals are
    // gone.
    std::function<bool()> until;
    // The bubble's place over the speaker's icon of the round on screen.
    std::pair<double, double> placeOver(std::int32_t pos, std::int32_t index, double width) const
    {
        const auto round = std::size_t(story->fightRoundId());
        const auto& icon = (pos == 1 ? story->leftTeamCells() : story->rightTeamCells())[round][std::size_t(index)];
        // Centres the bubble on the 100 units from the icon's left edge: a width of 160 gives -60
        // >> 1 = -30, so it starts 30 to the left. The difference is cut to a whole number before
        // the shift, and positions are compared exactly, so the rounding matters.
        return {icon->x() + (std::int32_t(100 - width) >> 1), icon->parent()->y() + 105 * Constants::uiScale()};
    }

    std::shared_ptr<StoryFightPage> story;
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
    // Simulated milliseconds since the test began, not reset for a new Watch or a new page.
    double now = 0;
};

TEST_F(StoryFightPageTest, TheBubbleFitsEachTextAndIsAHundredWideOnceDisposed)
{
    StoryFightPage& page = storyWith(1);
    run();
    const auto atlas = page.getAtlas(StoryFightPage::ATLAS);
    ASSERT_NE(atlas, nullptr);
    const double s = Constants::uiScale();
    auto bubble = base::make<FightSpeekText>(atlas);
    const double made = bubble->background()->width();
    EXPECT_GT(made, 0);
    EXPECT_DOUBLE_EQ(bubble->width(), made);
    std::vector<double> widths;
    // The longer text comes first, so that the second call shows the bubble shrinking and not just
    // growing to its content.
    for (const char* text : {"好大的口气，那就让老夫领教领教。", "多说无益，看招吧！"}) {
        bubble->setText(text);
        const auto bounds = bubble->textField()->textBounds();
        // The margins scale with the interface: at a scale of 1, a text measuring 200 by 30 makes
        // the bubble 220 wide and its background 70 high.
        EXPECT_DOUBLE_EQ(bubble->width(), bounds.width + 20 * s) << text;
        EXPECT_DOUBLE_EQ(bubble->background()->height(), bounds.height + 40 * s) << text;
        widths.push_back(bubble->width());
    }
    EXPECT_LT(widths[1], widths[0]) << "a shorter text shrinks the bubble";
    bubble->dispose();
    // In placeOver a width of 100 gives an offset of 0, so a bubble without its parts would sit at
    // the icon's own x.
    EXPECT_DOUBLE_EQ(bubble->width(), 100);
}

// Each line shown stood over its speaker's face icon.
void expectOverTheSpeakers(const std::vector<Said>& said, const std::vector<StoryFightPage::Line>& lines)
{
    // Fatal here ends this helper, not the test that called it. Entries beyond the expected lines
    // are not looked at, so callers check the count themselves.
    ASSERT_GE(said.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto speaker = std::to_string(lines[i].pos) + "/" + std::to_string(lines[i].index);
        // The speaker must belong to the round on screen when the line appeared. A line shown one
        // round too late can fail here because its speaker has fallen.
        ASSERT_TRUE(said[i].over.count(speaker)) << speaker;
        EXPECT_DOUBLE_EQ(said[i].x, said[i].over.at(speaker).first) << said[i].text;
        EXPECT_DOUBLE_EQ(said[i].y, said[i].over.at(speaker).second) << said[i].text;
    }
}

// Lines `from` to `to` (excluded) are 2 s apart.
void expectTwoSecondsApart(const std::vector<Said>& said, std::size_t from, std::size_t to)
{
    // The tolerance of 120 ms is seven and a half frames. Only gaps inside the range count: 0 to 4
    // checks three of them, and the pause before the first line is left to the caller.
    for (std::size_t i = from + 1; i < to; ++i) EXPECT_NEAR(said[i].at - said[i - 1].at, 2000, 120) << said[i].text;
}

// Watches in two stages: until the cards exist, to look at what the page built, then until the
// manager's intro appears, to look at what was spoken and what is left.
TEST_F(StoryFightPageTest, FightOneSpeaksFourLinesThenFightsAndHandsOverToTheSecondIntro)
{
    // Music and the root's child count are taken before the page exists, so that the later checks
    // show what the page itself added.
    const auto music = qz::common::mp3::MP3Player::getInstance().mp3Name();
    const auto rootChildren = GameHandle::getInstance().ui()->stageView()->numChildren();
    StoryFightPage& page = storyWith(1);
    Watch w;
    until = [&] { return !page.cells().empty(); };
    watch(w, 3000);
    ASSERT_EQ(page.cells().size(), 1u) << "one row";
    ASSERT_EQ(page.cells()[0].size(), 1u);
    EXPECT_EQ(page.fightReport()->type, 0);
    EXPECT_EQ(page.fightReport()->result->round, 1);
    EXPECT_EQ(page.leftTeamCells()[0].size(), 1u);
    EXPECT_EQ(page.rightTeamCells()[0].size(), 1u);
    // None of the fight page's extras: no music change, no skip button on the root, no plates.
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name(), music);
    EXPECT_EQ(GameHandle::getInstance().ui()->stageView()->numChildren(), rootChildren + 1);
    EXPECT_EQ(page.cells()[0][0]->data()->qishi1, 0);
    EXPECT_EQ(page.cells()[0][0]->data()->qishi2, 0);

    until = [&] { return !made.empty(); };
    watch(w, 60000);
    ASSERT_GE(w.said.size(), 4u);
    const auto lines = StoryFightPage::getTalkById(1)[0];
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(w.said[i].text, lines[i].content);
    // Left, right, left, right: the bubble centred over the speaker's icon, below its card.
    EXPECT_LT(w.said[0].x, w.said[1].x);
    EXPECT_LT(w.said[2].x, w.said[3].x);
    EXPECT_GT(w.said[1].x, w.said[2].x);
    expectOverTheSpeakers(w.said, lines);
    ASSERT_GT(w.loadedAt, 0);
    ASSERT_GT(w.arrivedAt, 0);
    // The dialogue waits for both the resources and the last card, and the later one sets the
    // delay. Loaded at 800 and arrived at 1500, the first line comes near 3500; loaded at 1500 and
    // arrived at 800, near 2500.
    const double start = std::max(w.loadedAt, w.arrivedAt);
    EXPECT_NEAR(w.said[0].at - start, w.loadedAt > w.arrivedAt ? 1000 : 2000, 120);
    expectTwoSecondsApart(w.said, 0, 4);
    EXPECT_EQ(w.said.size(), 4u);
    ASSERT_GE(w.effectsAt.size(), 1u);
    EXPECT_GT(w.effectsAt[0], w.said[3].at) << "the fight start follows the last line";

    // The round played; the manager's second intro plays and the cards are gone.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->keys.get(0).get("effectKey").toInt(), qz::skills::effects::EffectFactory::KEY_GameStart2);
    EXPECT_TRUE(page.cells().empty());
    EXPECT_EQ(page.battle(), nullptr);
    EXPECT_EQ(page.rolePanel(), nullptr);
    EXPECT_EQ(page.fightReport(), nullptr);
    // A registration is identified by object and method together, so this asks about this page's
    // dialogue timer alone.
    EXPECT_FALSE(TimerManager::getInstance().isExist(TimerManager::Function(&page, &StoryFightPage::speak)));
}

// Plays fight 1 twice, once with the resources arriving freely and once held back until the cards
// have landed, and compares the complete event list each time. An extra, missing or swapped event
// fails.
TEST_F(StoryFightPageTest, RoundZeroSpeaksASecondAfterALateLoadOrTwoAfterTheLastCardThenPlaysBannerAndActions)
{
    auto& root =
        dynamic_cast<engine::display::DisplayObjectContainer&>(GameHandle::getInstance().ui()->displayObject());
    const bool listened = root.hasEventListener(engine::events::TouchEvent::TOUCH);
    const std::int32_t rootChildren = root.numChildren();
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "the load after the cards" : "the load before the cards");
        WatchedStoryFightPage& page = watched(late);
        page.setData("", fight(1));
        Watch w;
        if (late) {
            until = [&] { return page.loadHeld && !page.events.empty(); };
            watch(w, 10000);
            ASSERT_THAT(page.events, ElementsAre("column 0"));
            // Cleared so that the full 1500 ms pass. That is longer than the one second the page
            // waits after a late load, though shorter than the two seconds after the last card.
            until = nullptr;
            watch(w, 1500);
            EXPECT_TRUE(w.said.empty()) << "no line before the battle's resources";
            // The hold is lifted before the handler is called by hand, so that this call goes
            // through as the load's completion.
            page.holdLoad = false;
            page.battleLoadOk();
        }
        // The first action plays: on the page only its background, the cards' and the effects' layers
        // (no initiative picture, no morale plate) over the control's empty layer of static pictures; on the root nothing of the page's (no skip
        // button) and no listener (no touch toggle).
        until = [&] { return page.effectBattleContainer() && page.effectBattleContainer()->numChildren() > 0; };
        watch(w, 60000);
        ASSERT_TRUE(until());
        ASSERT_EQ(page.numChildren(), 5);
        const auto* statics = dynamic_cast<const engine::display::Sprite*>(page.getChildAt(0).get());
        ASSERT_NE(statics, nullptr);
        EXPECT_EQ(statics->numChildren(), 0) << "the control's static pictures: none";
        const auto* bg = dynamic_cast<const engine::display::Image*>(page.getChildAt(1).get());
        ASSERT_NE(bg, nullptr);
        EXPECT_DOUBLE_EQ(bg->width(), Constants::StageWidth);
        EXPECT_EQ(page.getChildAt(2), page.rolePanel());
        EXPECT_EQ(page.getChildAt(3), page.effectRoundContainer());
        EXPECT_EQ(page.getChildAt(4), page.effectBattleContainer());
        EXPECT_EQ(root.numChildren(), rootChildren);
        EXPECT_EQ(root.hasEventListener(engine::events::TouchEvent::TOUCH), listened);

        until = [&] { return !made.empty(); };
        watch(w, 60000);
        ASSERT_EQ(made.size(), 1u) << "showEffect2";
        ASSERT_EQ(w.said.size(), 4u);
        ASSERT_GT(w.loadedAt, 0);
        if (late) {
            EXPECT_NEAR(w.said[0].at - w.loadedAt, 1000, 120);
        } else {
            // Makes sure that this pass really had the resources first, since otherwise the
            // two-second wait would be measured from the wrong event.
            ASSERT_GT(w.arrivedAt, w.loadedAt);
            EXPECT_NEAR(w.said[0].at - w.arrivedAt, 2000, 120);
        }
        std::vector<std::string> expected{"column 0", "loaded"};
        // The first two entries are the only difference between the passes: the list starts as the
        // late order and is turned round when the load came first.
        if (!late) std::swap(expected[0], expected[1]);
        for (const char* next :
             {"line", "line", "line", "line", "effect 0", "effect 1", "skill 0 0", "skill 0 1", "round 0"})
            expected.push_back(next);
        EXPECT_EQ(page.events, expected);
        EXPECT_TRUE(page.cells().empty());

        story->removeFromParent(true);
        story = nullptr;
        // Emptied for the second pass, whose wait for an entry in made would otherwise end after
        // one frame.
        made.clear();
        effects.clear();
    }
}

// The page is built by hand here because storyWith always delivers a numeric id. The effect set
// serves as the sign of a load: none after a bad delivery, and the same object after a second good
// one.
TEST_F(StoryFightPageTest, ADeliveryWithoutANumericIdIsIgnoredAndDuringTheLoadTheFightAskedForLastPlays)
{
    story = base::make<StoryFightPage>();
    story->pageType = "0702";
    GameHandle::getInstance().ui()->stageView()->addChild(story);
    for (const char* json : {"null", "{}", R"({"id": null})", R"({"fight": 1})", R"("1")"}) {
        SCOPED_TRACE(json);
        mark();
        story->setData("", base::Json::parse(json));
        EXPECT_TRUE(traced("StoryFightPage.setData: no fight id; ignored"));
        EXPECT_EQ(story->effectSet(), nullptr) << "no load started";
    }
    run();
    EXPECT_EQ(story->fightReport(), nullptr);
    EXPECT_TRUE(story->cells().empty());

    story->setData("", fight(1));
    const auto loading = story->effectSet();
    ASSERT_NE(loading, nullptr);
    // The second delivery comes while the first load is still under way: the load is shared, but
    // the id is replaced, so what gets built afterwards is fight 2 with its three rounds.
    story->setData("", fight(2));
    EXPECT_EQ(story->effectSet(), loading) << "one load";
    run();
    EXPECT_EQ(story->fightId(), 2);
    EXPECT_EQ(story->cells().size(), 3u);
    EXPECT_EQ(story->fightReport()->result->round, 3);
}

// Fight 1 is played to its end first, because fight 2 has to start on the same page after the
// cards and the battle of fight 1 are gone.
TEST_F(StoryFightPageTest, FightTwoPlaysThreeRoundsEachAfterItsLinesAndHandsOverToTheLastIntro)
{
    StoryFightPage& page = storyWith(1);
    Watch first;
    until = [&] { return !made.empty(); };
    watch(first, 60000);
    ASSERT_EQ(made.size(), 1u);

    // Fight 2 right after: it waits for its own resources before round 0 is spoken.
    storyWith(2);
    // Must be false straight after the delivery, although the cards are already built: a flag left
    // over from fight 1 would let round 0 be spoken too early.
    EXPECT_FALSE(page.battleLoaded());
    ASSERT_EQ(page.cells().size(), 3u);
    // The larger team sets the number of rows: two against three gives three, and the showdown of
    // one against one gives a single row.
    ASSERT_EQ(page.cells()[0].size(), 3u) << "three rows";
    EXPECT_EQ(page.cells()[0][2]->data()->role1, nullptr) << "the third without a left fighter";
    EXPECT_NE(page.cells()[0][2]->data()->role2, nullptr);
    EXPECT_EQ(page.leftTeamCells()[0].size(), 2u);
    EXPECT_EQ(page.rightTeamCells()[0].size(), 3u);
    EXPECT_EQ(page.cells()[2].size(), 1u);

    Watch w;
    until = [&] { return made.size() > 1; };
    watch(w, 120000);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->keys.get(0).get("effectKey").toInt(), qz::skills::effects::EffectFactory::KEY_GameStart3);
    ASSERT_GT(w.loadedAt, 0);

    const auto talks = StoryFightPage::getTalkById(2);
    std::vector<std::string> expected;
    for (const auto& round : talks)
        for (const auto& line : round) expected.push_back(line.content);
    std::vector<std::string> spoken;
    for (const auto& said : w.said) spoken.push_back(said.text);
    ASSERT_EQ(spoken, expected);
    // Round 0's two lines over team 2's members 1 and 2, each later line over its speaker.
    std::vector<StoryFightPage::Line> lines;
    for (const auto& round : talks) lines.insert(lines.end(), round.begin(), round.end());
    expectOverTheSpeakers(w.said, lines);
    EXPECT_EQ(w.said[0].over.at("2/1"), std::make_pair(w.said[0].x, w.said[0].y));
    EXPECT_EQ(w.said[1].over.at("2/2"), std::make_pair(w.said[1].x, w.said[1].y));
    // A lower bound only: if the cards land after the load, the first line comes later than a
    // second after it.
    EXPECT_GE(w.said[0].at, w.loadedAt + 1000 - 120);
    // Each round's lines come before its banner: fight start and round 0's banner, round 1's, round 2's.
    ASSERT_GE(w.effectsAt.size(), 3u);
    const std::size_t starts[] = {0, 2, 6}, ends[] = {2, 6, 9};
    // Moves through the effect times across all rounds, passing over those before a round's last
    // line, so one effect cannot stand for two rounds.
    std::size_t at = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        expectTwoSecondsApart(w.said, starts[r], ends[r]);
        while (at < w.effectsAt.size() && w.effectsAt[at] < w.said[ends[r] - 1].at) ++at;
        ASSERT_LT(at, w.effectsAt.size()) << "an intro effect follows the round's lines";
        if (r + 1 < 3) {
            EXPECT_LT(w.effectsAt[at], w.said[ends[r]].at) << "and comes before the next round's";
        }
        ++at;
    }

    // Hits landed on the card of each position by the target team (the last hit of a round lands in
    // the frame its round ends, when the next round's cards replace its own); the showdown applied none.
    auto hp = [&](std::size_t round, std::size_t row, std::int32_t team) {
        return w.hp[round][row][std::size_t(team - 1)];
    };
    // From the round's damage: 1680 - 760 - 450 = 470. Row 1 of team 2 is left out below, because
    // its 640 is the last hit of the round.
    EXPECT_EQ(hp(0, 0, 1), "470");
    EXPECT_EQ(hp(0, 1, 1), "300");
    EXPECT_EQ(hp(0, 0, 2), "2290");
    EXPECT_EQ(hp(0, 2, 2), "1680");
    EXPECT_EQ(hp(1, 0, 1), "20");
    // 2290 - 1680 = 610. The closing 550 belongs to the round's last action and so does not show
    // here, but as the 60 that the showdown starts with.
    EXPECT_EQ(hp(1, 0, 2), "610");
    EXPECT_EQ(hp(2, 0, 1), "20");
    EXPECT_EQ(hp(2, 0, 2), "60");
    EXPECT_NE(page.battle(), nullptr) << "fight 2 keeps its cards for the manager's last intro";
}

TEST_F(StoryFightPageTest, AFightAskedForWhileAnotherPlaysReleasesItAndDisposeEndsTheDialogue)
{
    StoryFightPage& page = storyWith(1);
    Watch w;
    until = [&] { return !w.said.empty(); };
    watch(w, 10000);
    ASSERT_EQ(w.said.size(), 1u);
    // Holding the old card and battle keeps them in memory after the page lets go. The card can
    // then be asked whether it was disposed, and a new battle cannot turn up at the old one's
    // address.
    const auto oldCard = page.cells()[0][0];
    const auto oldBattle = page.battle();
    ASSERT_TRUE(TimerManager::getInstance().isExist(TimerManager::Function(&page, &StoryFightPage::speak)));

    storyWith(2);
    EXPECT_TRUE(oldCard->disposed());
    EXPECT_NE(page.battle(), oldBattle);
    EXPECT_FALSE(TimerManager::getInstance().isExist(TimerManager::Function(&page, &StoryFightPage::speak)));
    // The bubble is kept for the next dialogue and merely taken off the display.
    EXPECT_EQ(page.talkTxt()->parent(), nullptr);
    EXPECT_EQ(page.fightId(), 2);

    // Disposed mid-dialogue: the timer and the pending calls end with the page.
    Watch second;
    until = [&] { return !second.said.empty(); };
    watch(second, 10000);
    ASSERT_EQ(second.said.size(), 1u);
    EXPECT_EQ(second.said[0].text, StoryFightPage::getTalkById(2)[0][0].content);
    story->dispose();
    // Asked before story is cleared: the timer looks up the page by its address, and from the next
    // line on the reference must not be used.
    EXPECT_FALSE(TimerManager::getInstance().isExist(TimerManager::Function(&page, &StoryFightPage::speak)));
    story = nullptr;
    until = nullptr;
    // Five seconds cover more than two of the pauses between lines, enough for a timer that had
    // survived to fire.
    watch(second, 5000);
    EXPECT_TRUE(made.empty());
}

// Calls the handler directly on a loaded page, so single actions can be applied in any order
// without playing the fight. Index 1 takes 760 from both of team 1: 1680 becomes 920 and 1060
// becomes 300.
TEST_F(StoryFightPageTest, HitsLandOnTheCardOfEachPositionOfTheTargetTeamAndNoneInTheShowdown)
{
    StoryFightPage& page = storyWith(2);
    run();
    ASSERT_EQ(page.cells().size(), 3u);
    auto hp = [&](std::size_t row, std::int32_t team) { return page.cells()[0][row]->roleHp(team)->text(); };
    page.battleSkillOverHandler(0, 1, 0, nullptr, base::Value(), base::Value()); // 2,1 -> team 1 0:760 1:760
    EXPECT_EQ(hp(0, 1), "920");
    EXPECT_EQ(hp(1, 1), "300");
    EXPECT_EQ(hp(0, 2), "2610");
    page.battleSkillOverHandler(0, 3, 0, nullptr, base::Value(), base::Value()); // 1,1 -> team 2 1:640
    EXPECT_EQ(hp(1, 2), "1040");
    EXPECT_EQ(hp(1, 1), "300");
    // Last to first: row 0 of team 2 (2610) heals 100, then takes 2650: 60 (first to last: 0, then 100).
    auto& first = *page.fightReport()->rounds[0]->fight[0];
    // Negative damage heals. The list is replaced in the page's own report, which the handler
    // reads when it is called, and the action still aims at team 2.
    first.toList.array = StoryFightPage::getDamangeList({{0, 2650}, {0, -100}});
    page.battleSkillOverHandler(0, 0, 0, nullptr, base::Value(), base::Value());
    EXPECT_EQ(hp(0, 2), "60");
    // Out of the report, or the showdown: nothing.
    page.battleSkillOverHandler(0, 9, 0, nullptr, base::Value(), base::Value());
    page.battleSkillOverHandler(2, 0, 0, nullptr, base::Value(), base::Value());
    page.battleSkillOverHandler(5, 0, 0, nullptr, base::Value(), base::Value());
    EXPECT_EQ(page.cells()[2][0]->roleHp(1)->text(), "20");
    EXPECT_EQ(page.cells()[2][0]->roleHp(2)->text(), "60");
}

TEST_F(StoryFightPageTest, LeftMidDialogueOrMidFightNothingRunsOnAndNothingStays)
{
    // Left as the interface root leaves a page: taken off the board and disposed. No timer, no
    // hand-over, and whatever the page made (its objects, cards, icons, clips, the bubble, the
    // battle and the effect set) is gone: nothing on the juggler or the timer holds any of it, and
    // its textures are released.
    struct Moment {
        const char* name;
        std::int32_t fight;
        // Says whether the page has got to the moment at which it is to be left. It sees the live
        // page as well as what has been noted so far.
        std::function<bool(StoryFightPage&, const Watch&)> reached;
    };
    // The layers may not exist yet when a condition is first asked, so a null layer counts as
    // drawing nothing.
    const auto layerDraws = [](const std::shared_ptr<engine::display::Sprite>& layer) {
        return layer && layer->numChildren() > 0;
    };
    const std::vector<Moment> moments = {
        {"cards flying in", 1, [](StoryFightPage& page, const Watch&) { return !page.cells().empty(); }},
        {"mid-dialogue", 1, [](StoryFightPage&, const Watch& w) { return w.said.size() == 2; }},
        {"intro effect", 1,
         [&](StoryFightPage& page, const Watch&) { return layerDraws(page.effectRoundContainer()); }},
        {"mid-fight", 1, [&](StoryFightPage& page, const Watch&) { return layerDraws(page.effectBattleContainer()); }},
        {"fight 2, round 1's dialogue", 2,
         [](StoryFightPage& page, const Watch& w) { return page.fightRoundId() == 1 && w.said.size() == 3; }},
        {"fight 2, the showdown", 2,
         [&](StoryFightPage& page, const Watch&) {
             return page.fightRoundId() == 2 && layerDraws(page.effectBattleContainer());
         }},
    };
    // What the run keeps once made (the fonts of the hit numbers, the engine's plain textures)
    // comes with a first play of both fights; the textures live then are the measure.
    {
        Watch w;
        storyWith(1);
        until = [&] { return !made.empty(); };
        watch(w, 60000);
        storyWith(2);
        until = [&] { return made.size() > 1; };
        watch(w, 120000);
        ASSERT_EQ(made.size(), 2u);
        story->removeFromParent(true);
        story = nullptr;
        made.clear();
        until = nullptr;
        watch(w, 100);
    }
    // Taken after the warm-up page has gone and a few frames have run, so the count holds what
    // stays for the whole run and nothing of a page.
    const int textures = gpu->context->liveTextures();
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        StoryFightPage& page = storyWith(moment.fight);
        Watch w;
        until = [&] { return moment.reached(page, w); };
        watch(w, 120000);
        ASSERT_TRUE(until());
        // Weak references, so that the list keeps nothing alive. They have to be collected while
        // the page still exists, because its getters lead to the objects.
        std::vector<std::weak_ptr<base::Object>> objects{page.battle(), page.effectSet()};
        madeUnder(page.talkTxt(), objects);
        madeByFight(story, page.cells(), page.leftTeamCells(), page.rightTeamCells(), objects);

        story->removeFromParent(true);
        // Drops the last reference the fixture holds, which also ends the use of page. The
        // condition in until still refers to it and is therefore cleared before the next watch().
        story = nullptr;
        EXPECT_TRUE(TimerManager::getInstance().registrations().empty());
        until = nullptr;
        EXPECT_EQ(stillAlive(objects), 0u) << "at once";
        // Counted again after 20 seconds of frames, long enough for a pending call or clip to act
        // on the page left behind, for instance by creating the next intro.
        watch(w, 20000);
        EXPECT_TRUE(made.empty()) << "no hand-over from a page left";
        EXPECT_EQ(stillAlive(objects), 0u) << "of " << objects.size() << " objects the page made";
        EXPECT_EQ(gpu->context->liveTextures(), textures);
    }
}

} // namespace
} // namespace ui_test
