#pragma once
// The introduction every full-screen skill opens with: one shared clip centred on the stage, the
// acting member's body picture in its part "sher01" between two black bands ("hei2", "hei"),
// scaled by the larger screen ratio so that the bands cover the stage, and mirrored for
// SkillDirection::LEFT (the picture and the bands with it). It plays at the clip's own rate and
// shows no backdrop, name or numbers; it ends when the clip passes its last frame.
//
// The body picture stands so that the member's head (the "Face" record's headX, headY) lands on
// one point of the part, (176, 109), whoever the member is. Its atlas is listed by the wrapped
// skill, not here.
#include "qz/skills/base/SkillBaseFullScreenDan.h"

#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}

namespace qz::skills::fullScreenSkills {

class SkillFullScreenFront : public qz::skills::base::SkillBaseFullScreenDan {
public:
    static constexpr const char* RES_URL_XML =
        "resources/skills/fullscreen_common/Skill_fullscreen_common-clipData.xml";
    static std::string RES_URL_PNG();

    // Where a member's head lands in the part "sher01".
    static constexpr double HEAD_X = 176;
    static constexpr double HEAD_Y = 109;

    SkillFullScreenFront();
    ~SkillFullScreenFront() override;

    std::shared_ptr<engine::display::Sprite> getFaceBodyReplaceObj(std::int32_t faceId) override;
    // (3, RES_URL_PNG), (2, RES_URL_XML).
    Needs resNeedVec() override;
    void createMC() override;
    ::base::Value scaleObject() override { return nullptr; }
    // A black band of 48 x 32 design units: the 8 x 8 black texture scaled by 6 and 4.
    std::shared_ptr<engine::display::Sprite> getBlackObj();

protected:
    ::base::Value replaceObj() override;
    // No numbers, no captions.
    void handleEnterFrame(std::int32_t, const std::shared_ptr<tarvix::ConvertedMovieClip>&) override {}
};

} // namespace qz::skills::fullScreenSkills
