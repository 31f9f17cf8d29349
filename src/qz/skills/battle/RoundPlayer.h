#pragma once
// What the two round players share (the ordinary one, BattleOneRound, and the guild replay's,
// FFBattleOneRound): the queue of skill animations and the started ones, starting the next one,
// the stop callback of every started animation, the round-over callback, halting and releasing
// the round, the cell table, the traces of unplayable ids and missing cells, and the steps of the
// translation both make (a skill from the catalogue, its caster, its one target, a team's passive
// buffs pass by pass).
//
// Each family keeps its own record and its own rules: what follows an animation just started
// (afterStart: the ordinary buff overlap, the guild round's buff gap, pause and duels together),
// the action-ended notice (actionEnded), whether the next animation starts beside running ones
// once one lacking its cell has ended at once (startsBesideRunning), and what it drops when
// released (released).
//
// Cells: cells[0] team 1's, cells[1] any other team's, each by round, then position. An animation
// given a missing cell ends at once when its turn comes, without starting (its action still ends
// with its notice); the missing cell is traced once per battle (the `Traced` set the rounds of one
// battle share), as is a skill id the catalogue lacks or a passive id that is no buff. A round with
// nothing left to play reports its end when started.
#include "base/Callback.h"
#include "base/Object.h"
#include "qz/skills/battle/BattleResNeed.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
} // namespace engine::display
namespace qz::skills::base {
class SkillBase;
}

namespace qz::skills::battle {

class BattleRes;

class RoundPlayer : public ::base::Object {
public:
    using Cells = std::vector<std::vector<std::vector<std::shared_ptr<engine::display::DisplayObject>>>>;
    using OverFunction = ::base::Callback<void(std::int32_t)>;
    using SkillPtr = std::shared_ptr<qz::skills::base::SkillBase>;
    // What was already traced as unplayable (ids, passive ids, missing cells, the family's own).
    using Traced = std::set<std::string>;

    ~RoundPlayer() override;

    // Starts the next animation; with `previous`, only when it is the last one started (or nothing
    // is).
    void start(const SkillPtr& previous = nullptr);
    // Halts the running animations without a notice and cancels the pending start; they stay in
    // the started list.
    void stop();
    // Clears every stop callback, disposes every animation and drops every reference: nothing
    // calls back into the round, and start does nothing.
    void dispose();
    // Appends an animation to the queue with the round's container.
    void queue(SkillPtr skill);

    bool running() const { return !_vecStartedSkill.empty(); }
    // The needs of every queued animation that will play, in queue order.
    std::vector<BattleResNeed> resNeedVec() const;
    // The cells the started animations occupy, from the last started back: each one's caster,
    // then its target when it has one.
    std::vector<std::shared_ptr<engine::display::DisplayObject>> roleCellsInStartedSkills() const;
    // The cell of `pos` of team 1 (`team` 1) or the other team in round `round`; null where the
    // screen supplied none.
    std::shared_ptr<engine::display::DisplayObject> getCell(std::int32_t round, std::int32_t team,
                                                            std::int32_t pos) const;
    // The face of member `pos` of team 1 (`team` 1) or the other team; 0 beyond its members.
    virtual std::int32_t getFace(std::int32_t team, std::int32_t pos) const = 0;

    // What the tests look at.
    std::int32_t round() const { return _round; }
    const std::deque<SkillPtr>& queue() const { return _skillVec; }
    const std::vector<SkillPtr>& started() const { return _vecStartedSkill; }
    // Animations taken from the queue that have ended (or ended at once without a cell).
    std::int32_t skillFinishNum() const { return _skillFinishNum; }
    bool intervalPending() const { return _intervalId != 0; }

protected:
    // How the delayed start is kept: a repeating timer (cancelled by the start it makes) or a
    // one-shot timer.
    enum class Timer { repeating, once };
    // How the family names what it looks up in the traces: "BattleOneRound", "cell", "team".
    struct Words {
        const char* player;
        const char* cell;
        const char* team;
    };
    // One member's passive skill ids, in order, and its face.
    struct Passives {
        std::int32_t face = 0;
        std::vector<std::int32_t> ids;
    };

    RoundPlayer(Words words, Timer timer, std::int32_t round, OverFunction overFunc,
                std::shared_ptr<engine::display::DisplayObjectContainer> container, Cells uiCells,
                std::shared_ptr<BattleRes> battleRes, std::shared_ptr<Traced> traced);

    // After `started` has started and still runs, with animations left in the queue.
    virtual void afterStart(const SkillPtr& started) = 0;
    // The notice of a finished animation that is not a plain buff.
    virtual void actionEnded(const SkillPtr& skill) = 0;
    // Whether, once an animation lacking its cell has ended at once while others run, the next one
    // starts beside them (else it waits until nothing runs).
    virtual bool startsBesideRunning() const = 0;
    // Drops the family's own references (its record, its notice) when the round is released.
    virtual void released() = 0;

    // Traces "<player>: round N: <text>" once per key in the battle's set.
    void traceOnce(const std::string& key, const std::string& text);
    // The animation of `id` from the catalogue with the round's resource set, or null (traced once
    // per id: "the <what> ID is not in the skill catalogue").
    SkillPtr make(std::int32_t id, const char* what);
    // The cell of this round for `skill`; a missing one marks the skill to end at once when its
    // turn comes (traced once per cell).
    std::shared_ptr<engine::display::DisplayObject> cellFor(const SkillPtr& skill, std::int32_t team, std::int32_t pos);
    // Sets the action index, the side it plays to and its caster: the cell and face of `pos` of
    // `team`.
    void cast(const SkillPtr& skill, std::int32_t index, std::int32_t direction, std::int32_t team, std::int32_t pos);
    // One target: the cell of `cellPos` of `team`, the face of its member `facePos`, in slot 0.
    void hitOne(const SkillPtr& skill, std::int32_t team, std::int32_t cellPos, std::int32_t facePos,
                std::int32_t damage, std::int32_t effect);
    // The passive buffs of one team queued pass by pass (every member's first before anyone's
    // second), each cast from its member's cell; a passive id that is no buff queues nothing.
    void queuePassives(std::int32_t team, const std::vector<Passives>& members);
    // Whether the caster of `skill` is occupied by a started animation.
    bool casterBusy(const SkillPtr& skill) const;
    // A start after `delay` ms, replacing the pending one.
    void schedule(std::int32_t delay);
    void stopInterval();

    // The face of member `pos` of a team's member list (0 beyond it or for a missing member).
    template <class Members>
    static std::int32_t faceAt(const Members& members, std::int32_t pos)
    {
        if (pos < 0 || std::size_t(pos) >= members.size() || !members[std::size_t(pos)]) return 0;
        return members[std::size_t(pos)]->face;
    }

    std::int32_t _round;
    std::deque<SkillPtr> _skillVec;
    std::vector<SkillPtr> _vecStartedSkill;
    std::int32_t _skillFinishNum = 0;
    OverFunction _overFunc;
    std::shared_ptr<engine::display::DisplayObjectContainer> _container;
    Cells _uiCells;
    std::shared_ptr<BattleRes> _battleRes;
    // The pending delayed start; 0 when none (timer ids start at 1).
    std::uint32_t _intervalId = 0;

private:
    void oneSkillStopHandler(const SkillPtr& skill);
    // An animation ended: counted, and its notice unless it is a plain buff.
    void finished(const SkillPtr& skill);
    void allStoppedHandler();
    void timerStart();

    Words words_;
    Timer timer_;
    std::shared_ptr<Traced> traced_;
    // Animations given a missing cell: they end at once when their turn comes.
    std::set<const qz::skills::base::SkillBase*> lacking_;
    bool disposed_ = false;
};

} // namespace qz::skills::battle
