#pragma once
// The reflection of damage back to the attacker: no attack clip and nothing hidden, only the word
// clip "fanzheng" 50 u right of and below the reflecting member's picture and the red number
// beside the attacker's. From frame 3 of the word clip every frame change raises the number 5 u
// and lowers its alpha by 0.2 from 2; the tenth ends the animation (frame 12 when no frame is
// skipped). A word clip that passes its last frame first ends it there, and one that cannot be
// made ends it on the next frame (traced).
#include "qz/skills/smartSkills/SkillFollowUp.h"

#include <cstdint>

namespace qz::skills::smartSkills {

class SkillRebound : public SkillFollowUp {
public:
    static constexpr std::int32_t SKILL_ID = 21019997;
    static constexpr std::int32_t START_FRAME = 3;

    SkillRebound();
    ~SkillRebound() override;

    // The attack clip's pair (listed, never played), the caption atlas, the word clip's pair and
    // the two portrait atlases.
    Needs resNeedVec() override;
    std::string reskey() const override { return "fanzheng"; }
    void start() override;
    void stop() override;

protected:
    void startProcess() override;
    std::int32_t tfStartFrame() const override { return START_FRAME; }
    void handlerMCComplete(engine::events::Event* event) override;
    void enterFrameHandlerMC(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>& clip) override;
};

} // namespace qz::skills::smartSkills
