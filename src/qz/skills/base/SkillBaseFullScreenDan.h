#pragma once
// A single-target skill played as a clip over the whole screen: the acting member's body picture
// in the clip's part "sher01", the target's in "sher02" (exactly one of them turned to face the
// other), and over the clip the total-damage caption with its number and, for a critical hit, a
// block or a dodge, the outcome caption ("baoji", "gedang", "shanbi" of the skill-name atlas).
//
// The clip's origin is the stage centre, scaled by uiScale; for SkillDirection::RIGHT it is
// mirrored unless noNeedToTurnDirection. On frame textDamageShowFrame the captions and the number
// join the container; from textDamageStartFrame the number counts up to the damage over
// textDamageFrames frames, then the captions and the number fade, reaching 0 on the clip's last
// frame. The skill ends when the clip passes its last frame. The members' pictures stay visible.
//
// The clip reports the frames it lands on, not those an advance jumps over: a show frame jumped
// over leaves the captions hidden while the number still counts. The frame the clip starts on is
// reported once when the clip starts, so a show frame of 1 (the default) shows them at once.
//
// The concrete skills override resKey and the getters below (frames, rate, names, scale list).
#include "qz/skills/base/SkillBaseOneAni.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::skills::base {

class SkillBaseFullScreenDan : public SkillBaseOneAni {
public:
    SkillBaseFullScreenDan();
    ~SkillBaseFullScreenDan() override;

    // (3, image), (2, clip data) of the clip, of the skill-name atlas, then (1, body atlas) of the
    // acting member and of the target.
    Needs resNeedVec() override;
    std::int32_t skillType() const override;
    void createMC() override;
    // When true, the clip is not mirrored for RIGHT; the body pictures turn the other way instead.
    virtual bool noNeedToTurnDirection() const { return false; }

    // What the tests and the concrete skills look at.
    const std::shared_ptr<engine::display::Image>& damageImage() const { return _damageImage; }
    const std::shared_ptr<engine::display::Image>& effectImg() const { return _effectImg; }
    const std::shared_ptr<engine::text::TextField>& tfDamage() const { return _tfDamage; }

    // { scaleX, scaleY, x, y } that makes a backdrop part of the clip cover the whole stage.
    virtual ::base::Value getBackgroundScaleObject() const;
    // The clip's part list with the two body pictures' transforms.
    virtual ::base::Value scaleObject();

protected:
    void startProcess() override;
    void stopProcess() override;

    virtual std::int32_t textDamageShowFrame() const { return 1; }
    virtual std::int32_t textDamageStartFrame() const { return 2; }
    virtual std::int32_t textDamageFrames() const { return 5; }
    virtual std::string resKey() const { return ""; }
    virtual std::string PNGResUrl() const;
    virtual std::string XMLResUrl() const;
    virtual std::shared_ptr<tarvix::XmlElement> getMCXml();
    virtual std::shared_ptr<::base::ByteArray> getMCBmdOrCtf();
    virtual void initTextDamage();
    virtual void handleEnterFrame(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>& clip);
    // Names of the clip's caption parts, mirrored back inside a mirrored clip.
    virtual std::optional<std::vector<std::string>> skillNameImages() const { return std::nullopt; }
    virtual ::base::Value replaceObj();
    virtual std::string roleMcReplaceName() const { return "sher01"; }
    virtual std::string enemyMcReplaceName() const { return "sher02"; }
    virtual double widthDesign() const { return 640; }
    virtual double frameRate() const { return 12; }

    std::shared_ptr<engine::display::Image> _effectImg;
    std::shared_ptr<engine::display::Image> _damageImage;
    std::shared_ptr<engine::text::TextField> _tfDamage;

private:
    std::string skillNamePngResUrl() const;
    std::string skillNameXmlResUrl() const;
};

} // namespace qz::skills::base
