// The round player's sequencing on the manual clock: one attack, overlapping buffs at 250 ms,
// buffs on one cell in turn, buffs before and after an attack, the pending timer cancelled, a stop
// in the middle of an overlap, an empty round, and dispose from inside a notice.
#include "qz/skills/battle/BattleOneRound.h"
#include "base/Json.h"
#include "platform/Timers.h"
#include "qz/common/QZGameSetting.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::net::data::fight::FightReportRound;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillType;
using qz::skills::battle::BattleOneRound;

// What happened, with the loop clock's time: "start a @0", "stop a @500", "notice 0 1 0", "over 0".
std::vector<std::string> happened;

// An animation of a given type that ends `ms` after its start on the loop clock.
class Timed : public SkillBase {
public:
    Timed(std::string name, std::int32_t type, double ms) : name_(std::move(name)), type_(type), ms_(ms) {}
    std::int32_t skillType() const override { return type_; }

protected:
    void startProcess() override
    {
        happened.push_back("start " + name_ + " @" + std::to_string(platform::getTimer()));
        timer_ = platform::setTimeout(::base::Callback<void()>(this, &Timed::end), ms_);
    }
    void stopProcess() override
    {
        platform::clearTimeout(timer_);
        happened.push_back("stop " + name_ + " @" + std::to_string(platform::getTimer()));
    }

private:
    void end() { stop(); }

    std::string name_;
    std::int32_t type_;
    double ms_;
    std::uint32_t timer_ = 0;
};

class BattleOneRoundTest : public SkillFixture {
public:
    void SetUp() override
    {
        SkillFixture::SetUp();
        happened.clear();
        for (auto& side : cells) {
            side.resize(1);
            for (int pos = 0; pos < 5; ++pos) side[0].push_back(base::make<engine::display::Sprite>());
        }
    }

    // A round of no actions whose queue is filled by the test.
    std::shared_ptr<BattleOneRound> round(std::vector<std::shared_ptr<SkillBase>> skills)
    {
        auto player = base::make<BattleOneRound>(
            0, base::make<FightReportRound>(),
            BattleOneRound::OverFunction(layer,
                                         [](std::int32_t r) { happened.push_back("over " + std::to_string(r)); }),
            layer, cells, nullptr);
        player->setFuncOneFightOver(BattleOneRound::OneFightOverFunction(
            layer, [](std::int32_t r, std::int32_t index, std::int32_t kind,
                      std::shared_ptr<qz::net::data::fight::FightReportDamage> info, const base::Value& talents,
                      const base::Value& removed) {
                happened.push_back("notice " + std::to_string(r) + " " + std::to_string(index) + " " +
                                   std::to_string(kind) + (info || !talents.isNull() || !removed.isNull() ? " +" : ""));
            }));
        for (auto& skill : skills) player->queue(std::move(skill));
        return player;
    }
    std::shared_ptr<SkillBase> buff(const std::string& name, int pos, double ms = 600)
    {
        auto skill = base::make<Timed>(name, SkillType::TYPE_BUFF, ms);
        skill->setTargetRole(cells[0][0][std::size_t(pos)]);
        return skill;
    }
    std::shared_ptr<SkillBase> attack(const std::string& name, int pos, std::int32_t index = 0, double ms = 400)
    {
        auto skill = base::make<Timed>(name, SkillType::TYPE_SMART, ms);
        skill->setTargetRole(cells[0][0][std::size_t(pos)]);
        skill->setTargetEnemy(cells[1][0][std::size_t(pos)]);
        skill->setIndex(index);
        return skill;
    }
    // The loop clock moved on `ms` in steps of 10 ms.
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 10) {
            clock->advance(10);
            loop->runOnce(0);
        }
    }

    BattleOneRound::Cells cells{2};
};

TEST_F(BattleOneRoundTest, Sequences)
{
    struct Case {
        const char* name;
        std::function<std::vector<std::shared_ptr<SkillBase>>(BattleOneRoundTest&)> skills;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"one attack",
         [](BattleOneRoundTest& t) { return std::vector{t.attack("a", 0)}; },
         {"start a @0", "stop a @400", "notice 0 0 0", "over 0"}},
        {"three buffs on three cells overlap",
         [](BattleOneRoundTest& t) {
             return std::vector{t.buff("x", 0), t.buff("y", 1), t.buff("z", 2)};
         },
         {"start x @0", "start y @250", "start z @500", "stop x @600", "stop y @850", "stop z @1100", "over 0"}},
        {"two buffs on one cell in turn",
         [](BattleOneRoundTest& t) {
             return std::vector{t.buff("x", 0), t.buff("y", 0)};
         },
         {"start x @0", "stop x @600", "start y @600", "stop y @1200", "over 0"}},
        {"buff, buff, attack",
         [](BattleOneRoundTest& t) {
             return std::vector{t.buff("x", 0), t.buff("y", 1), t.attack("a", 2, 3)};
         },
         {"start x @0", "start y @250", "stop x @600", "stop y @850", "start a @850", "stop a @1250", "notice 0 3 0",
          "over 0"}},
        {"attack then buff",
         [](BattleOneRoundTest& t) {
             return std::vector{t.attack("a", 0), t.buff("x", 1)};
         },
         {"start a @0", "stop a @400", "notice 0 0 0", "start x @400", "stop x @1000", "over 0"}},
        {"the pending timer cancelled when everything stops first",
         [](BattleOneRoundTest& t) {
             return std::vector{t.buff("x", 0, 100), t.buff("y", 1, 100)};
         },
         {"start x @0", "stop x @100", "start y @100", "stop y @200", "over 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        happened.clear();
        const double t0 = platform::getTimer();
        auto player = round(c.skills(*this));
        player->start();
        run(2000);
        std::vector<std::string> shifted;
        for (const auto& line : happened) {
            const auto at = line.find('@');
            shifted.push_back(at == std::string::npos
                                  ? line
                                  : line.substr(0, at + 1) + std::to_string(std::stoi(line.substr(at + 1)) - int(t0)));
        }
        EXPECT_EQ(shifted, c.expected);
        EXPECT_FALSE(player->intervalPending());
        EXPECT_FALSE(player->running());
        player->dispose();
    }
}

TEST_F(BattleOneRoundTest, ABuffWithoutItsCellEndsAtOnceAndTheNextWaitsForTheRunningOnes)
{
    // Round 0's passive buffs on cell 0, on a cell the screen did not supply and on cell 2: the
    // second ends at the 250 ms start without starting; the third does not join the first (the
    // overlap is only for a buff just started), it waits until nothing runs.
    auto& setting = qz::common::QZGameSetting::getInstance();
    const bool was = setting.clickBuffOpen();
    setting.set_clickBuffOpen(true);
    cells[0][0][1] = nullptr;
    auto report = base::make<FightReportRound>();
    ASSERT_TRUE(report->fromObject(base::Json::parse(R"({"team1": {"members": [
        {"face": 1001, "passiveSkills": [21030001]}, {"face": 1002, "passiveSkills": [21030002]},
        {"face": 1003, "passiveSkills": [21030003]}]}})")));
    // Without a resource set the buffs run until stopped.
    auto player = base::make<BattleOneRound>(0, report, BattleOneRound::OverFunction(), layer, cells, nullptr);
    setting.set_clickBuffOpen(was);
    ASSERT_EQ(player->queue().size(), 3u);
    player->start();
    run(300);
    EXPECT_EQ(player->skillFinishNum(), 1);
    EXPECT_EQ(player->started().size(), 1u);
    EXPECT_EQ(player->queue().size(), 1u) << "the third waits for the first";
    EXPECT_FALSE(player->intervalPending());
    player->dispose();
}

TEST_F(BattleOneRoundTest, StopInTheMiddleOfAnOverlap)
{
    auto player = round({buff("x", 0), buff("y", 1), buff("z", 2)});
    player->start();
    run(300);
    ASSERT_EQ(happened, (std::vector<std::string>{"start x @0", "start y @250"}));
    ASSERT_TRUE(player->intervalPending());
    player->stop();
    EXPECT_EQ(happened, (std::vector<std::string>{"start x @0", "start y @250", "stop x @300", "stop y @300"}));
    EXPECT_FALSE(player->intervalPending());
    run(2000);
    EXPECT_EQ(happened.size(), 4u); // no notice, no round over, no third buff
    // The halted ones stay started: a later start plays the next, and the round never ends.
    EXPECT_EQ(player->started().size(), 2u);
    player->start();
    run(1000);
    EXPECT_EQ(happened.back(), "stop z @2900");
    EXPECT_EQ(std::count(happened.begin(), happened.end(), "over 0"), 0);
    player->dispose();
}

TEST_F(BattleOneRoundTest, AnEmptyRoundEndsWhenStarted)
{
    auto player = round({});
    player->start();
    EXPECT_EQ(happened, std::vector<std::string>{"over 0"});
}

TEST_F(BattleOneRoundTest, DisposeFromInsideANoticeCallsNothingBack)
{
    auto player = round({attack("a", 0), attack("b", 1)});
    player->setFuncOneFightOver(BattleOneRound::OneFightOverFunction(
        layer, [&](std::int32_t, std::int32_t, std::int32_t, std::shared_ptr<qz::net::data::fight::FightReportDamage>,
                   const base::Value&, const base::Value&) {
            happened.push_back("notice");
            player->dispose();
        }));
    player->start();
    run(1000);
    EXPECT_EQ(happened, (std::vector<std::string>{"start a @0", "stop a @400", "notice"}));
    player->start(); // nothing after dispose
    EXPECT_EQ(happened.size(), 3u);
}

TEST_F(BattleOneRoundTest, DisposeWhileRunningStopsSilently)
{
    auto player = round({buff("x", 0), buff("y", 1)});
    player->start();
    run(100);
    player->dispose();
    run(1000);
    EXPECT_EQ(happened, (std::vector<std::string>{"start x @0", "stop x @100"}));
    EXPECT_FALSE(player->intervalPending());
}

} // namespace
} // namespace ui_test
