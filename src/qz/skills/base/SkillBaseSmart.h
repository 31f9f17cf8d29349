#pragma once
// A single-target skill played on the battle field: one clip placed beside the acting member
// (mirrored for SkillDirection::RIGHT) with both portraits set into its parts "rw001" and "rw002",
// a floating damage number, and a short outcome clip for a critical hit (1, "baoji"), a block (2,
// "gedang") or a dodge (3, "shanbi"; the main clip's part "hk" is blanked). The members' own
// pictures are hidden while it plays.
//
// From frame tfStartFrame (10) of the main clip the number "-DAMAGE" shows beside the target,
// opaque for five frames, fading over five and rising 5 u a frame; the outcome clip starts on the
// same frame and plays once. The skill ends when the main clip passes its last frame.
//
// The concrete skills override reskey and the getters (timings, offsets, fonts); every getter is
// virtual. Lengths in units of u = Constants::uiScale().
#include "base/Point.h"
#include "qz/skills/base/SkillBaseOneAni.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}
namespace engine::text {
class TextField;
}

namespace qz::skills::base {

class SkillBaseSmart : public SkillBaseOneAni {
public:
    SkillBaseSmart();
    ~SkillBaseSmart() override;

    // (3, image), (2, clip data) of the main clip, of "baoji", "gedang" and "shanbi", of the
    // caption atlas, then (1, portrait atlas) of the acting member and of the target.
    Needs resNeedVec() override;
    void stop() override;
    std::int32_t skillType() const override;
    void start() override;
    void createMC() override;

    virtual const ::base::Point& location() const { return _location; }
    virtual void setLocation(const ::base::Point& value) { _location = value; }
    // The key of the main clip.
    virtual std::string reskey() const { return ""; }

    // What the tests and the concrete skills look at.
    const std::shared_ptr<engine::text::TextField>& tfDamage() const { return _tfDamage; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& effectSk() const { return _effectSk; }

protected:
    void stopProcess() override;
    void startProcess() override;

    virtual std::int32_t tfStartFrame() const { return 10; }
    virtual bool toShowTfDamage() const { return true; }
    virtual std::string nameDamageFont() const;
    virtual std::uint32_t colorDamageFont() const { return 0xFFFFFFFF; }
    virtual std::int32_t nameDamageFontSize() const;
    virtual void createTfDamage();
    virtual void enterFrameHandlerMC(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>& clip);
    virtual ::base::Value getSBHitReplaceObj(std::int32_t outcome);
    virtual std::string skillNamePngResUrl() const;
    virtual std::string skillNameXmlResUrl() const;
    // The outcome clips' files are SkillBase's (baoJiPNGResUrl ... shanBiXMLResUrl).
    virtual double frameRate() const { return 12; }
    virtual ::base::Value scaleObj();
    virtual ::base::Value replaceObj();
    virtual double deltaX() const { return 3; }
    virtual double deltaY() const { return -7; }
    virtual std::string PNGResUrl() const;
    virtual std::string XMLresUrl() const;
    virtual std::shared_ptr<::base::ByteArray> getResBmdOrCtf();
    virtual std::shared_ptr<tarvix::XmlElement> getResXml();

    std::shared_ptr<engine::text::TextField> _tfDamage;
    double _tfAlpha = std::numeric_limits<double>::quiet_NaN();
    ::base::Point _location{0, 0};

private:
    void createEffect();

    std::shared_ptr<tarvix::ConvertedMovieClip> _effectSk;
    std::shared_ptr<engine::display::Sprite> _rw002sp;
};

} // namespace qz::skills::base
