#pragma once
// The follow-up strikes the server reports as actions of their own, on the single-target common
// attack: a counter-attack, a finishing blow and a double attack replay "pugong" (18 frames a
// second, red numbers in the label font from frame 8, the outcome clip) and add a word clip naming
// the follow-up over the performer's picture, 50 u above it (and 50 u left of it in direction 1).
// One table holds what tells them apart:
//
//   class           id        word clip  the word clip's frames also drive the damage step
//   SkillCounter    21019998  "fanji"    no
//   SkillJueSha     21019993  "juesha"   yes (so the number rises and fades twice as fast)
//   SkillDoubleAtk  21019992  "lianji"   yes
//
// The attack clip's last frame ends them; the word clip keeps its own frame rate and ends nothing.
// A word clip that cannot be made is left out (traced). The damage reflection is SkillRebound.
#include "qz/skills/base/SkillBaseSmart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qz::skills::smartSkills {

class SkillFollowUp : public qz::skills::base::SkillBaseSmart {
public:
    struct Row {
        std::string_view className;
        std::int32_t id;
        std::string_view word;
        bool wordDrivesDamage;
    };
    static const std::array<Row, 3>& rows();

    ~SkillFollowUp() override;

    // The smart family's needs with (3, image), (2, clip data) of the word clip before the two
    // portrait atlases.
    Needs resNeedVec() override;
    std::int32_t skillType() const override;
    std::string reskey() const override { return "pugong"; }
    virtual std::string nameEffectResXML() const;
    virtual std::string nameEffectResPNG() const;
    const Row& row() const { return row_; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& nameEffect() const { return _nameEffect; }

protected:
    explicit SkillFollowUp(const Row& row);

    void startProcess() override;
    void stopProcess() override;
    std::int32_t tfStartFrame() const override { return 8; }
    std::string nameDamageFont() const override;
    std::uint32_t colorDamageFont() const override { return 0xFFFF0000; }
    double frameRate() const override { return 18; }
    double deltaX() const override { return 3; }
    double deltaY() const override { return 313; }
    // The word clip made from the loaded set with its part "rw001" blanked, or null (traced).
    std::shared_ptr<tarvix::ConvertedMovieClip> makeNameEffect();

    std::shared_ptr<tarvix::ConvertedMovieClip> _nameEffect;

private:
    const Row& row_;
};

class SkillCounter : public SkillFollowUp {
public:
    static constexpr std::int32_t SKILL_ID = 21019998;
    SkillCounter();
};

class SkillJueSha : public SkillFollowUp {
public:
    static constexpr std::int32_t SKILL_ID = 21019993;
    SkillJueSha();
};

class SkillDoubleAtk : public SkillFollowUp {
public:
    static constexpr std::int32_t SKILL_ID = 21019992;
    SkillDoubleAtk();
};

} // namespace qz::skills::smartSkills
