#pragma once
// The removal of buffs from one member: shows nothing and ends 200 ms after its start (on the
// loop clock), so that the round player reports it and the fight page takes the buffs off the
// card. It counts as running while it waits: stopping the round reaches it, and stop or dispose
// cancel the wait, so no end is reported after its owner is gone.
#include "qz/skills/base/SkillBase.h"

#include <cstdint>

namespace qz::skills::multiSmart {

class SkillRemoveBuff : public qz::skills::base::SkillBase {
public:
    static constexpr std::int32_t SKILL_ID = 21019994;
    static constexpr double WAIT_MS = 200;

    SkillRemoveBuff();
    ~SkillRemoveBuff() override;

    std::int32_t skillType() const override;
    void start() override;
    void stop() override;
    void dispose() override;
    bool waiting() const { return timer_ != 0; }

private:
    void over();
    void cancel();

    // The pending wait; 0 when none.
    std::uint32_t timer_ = 0;
};

} // namespace qz::skills::multiSmart
