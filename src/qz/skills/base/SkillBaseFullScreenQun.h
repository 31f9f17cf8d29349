#pragma once
// A skill that hits a whole team at once, over the whole screen: the effect clip (the attacker's
// body picture in its part "sher01") opens; at its frame _cycleStartFrame the looping cycle clip,
// a column of hit clips (each target's portrait in the part "rw001" with its damage number beside
// it, empty slots leaving their gap), the outcome clips of critical hits, blocks and dodges, and the
// total-damage caption with its number join it. The numbers count up over the first six cycle
// frames; the skill ends after _cycleFrameTotalNum cycle frames. A dodging target shows its dodge
// clip in place of its hit clip.
//
// For SkillDirection::RIGHT the hit clips stand further left with their numbers right-aligned left
// of the portraits, and the block and dodge clips are mirrored with their captions turned back.
//
// An effect clip that passes its last frame before _cycleStartFrame starts the cycle then (traced),
// so the skill still ends. A started skill whose effect or cycle clip cannot be made ends on the
// next frame (traced); a hit or outcome clip that cannot be made is left out (traced).
//
// The concrete skills set the two frame counts in their constructors and override resKey and the
// layout getters.
#include "qz/skills/base/SkillBase.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class ByteArray;
struct Point;
} // namespace base
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace tarvix {
class ConvertedMovieClip;
class XmlElement;
} // namespace tarvix

namespace qz::skills::base {

class SkillBaseFullScreenQun : public SkillBase {
public:
    static constexpr std::int32_t DAMAGE_ANI_TOTAL_FRAMES = 6;

    SkillBaseFullScreenQun();
    ~SkillBaseFullScreenQun() override;

    std::int32_t skillType() const override;
    // The three clips, the three outcome clips and the skill-name atlas as (3, image), (2, clip
    // data) pairs, the attacker's body atlas, then the portrait atlas of every filled slot.
    Needs resNeedVec() override;

    // What the tests and the concrete skills look at.
    const std::shared_ptr<tarvix::ConvertedMovieClip>& mcEffect() const { return _mcEffect; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& mcCycle() const { return _mcCycle; }
    const std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>>& vecMcHit() const { return _vecMcHit; }
    const std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>>& vecEffect() const { return _vecEffect; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& vecTfDamageHit() const { return _vecTfDamageHit; }
    const std::shared_ptr<engine::display::Image>& damageImage() const { return _damageImage; }
    const std::shared_ptr<engine::text::TextField>& tfDamage() const { return _tfDamage; }
    std::int32_t cycleFrameNum() const { return _cycleFrameNum; }

protected:
    void startProcess() override;
    void stopProcess() override;

    virtual void mcEffectEnterFrameFunc(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>& clip);
    virtual void mcCycleEnterFrameFunc(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>& clip);
    virtual std::string PNGEffect() const;
    virtual std::string AtlasXmlEffect() const;
    virtual std::string PNGCycle() const;
    virtual std::string AtlasXmlCycle() const;
    virtual std::string PNGHIT() const;
    virtual std::string AtlasXmlHIT() const;
    // The outcome clips' files are SkillBase's (baoJiPNGResUrl ... shanBiXMLResUrl).
    virtual void createMCEffect();
    virtual double scaleMCEffect() const;
    virtual ::base::Value effectReplaceObj();
    // The attacker's body picture placed in the effect clip.
    virtual ::base::Value effectScaleObjAry();
    virtual std::string effectRoleMcReplaceName() const { return "sher01"; }
    virtual void createMCCycle();
    virtual void createMCHitVector();
    virtual ::base::Value getSBHitReplaceObj(std::int32_t face, std::int32_t outcome);
    virtual ::base::Value getHitReplaceObj(std::int32_t face, const std::shared_ptr<engine::text::TextField>& text);
    virtual std::string hitRoleMcReplaceName() const { return "rw001"; }
    virtual std::string resKey() const { return ""; }
    virtual double hitFixX() const { return 114; }
    virtual double hitFixY() const { return -100; }
    virtual double cycleFrameRate() const { return 12; }

    std::shared_ptr<tarvix::ConvertedMovieClip> _mcEffect;
    std::shared_ptr<tarvix::ConvertedMovieClip> _mcCycle;
    std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>> _vecMcHit;
    std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>> _vecEffect;
    std::int32_t _cycleStartFrame = 0;
    std::int32_t _cycleFrameTotalNum = 0;
    std::int32_t _cycleFrameNum = 0;
    std::shared_ptr<engine::display::Image> _damageImage;
    std::shared_ptr<engine::text::TextField> _tfDamage;
    std::vector<std::shared_ptr<engine::text::TextField>> _vecTfDamageHit;
    std::int32_t _damageAniFrames = 0;

private:
    std::string skillNamePngResUrl() const;
    std::string skillNameXmlResUrl() const;
    void createEffect();
    // The cycle, hits, outcomes and total caption join the effect clip.
    void startCycle();
    // The effect clip passed its last frame.
    void effectComplete();
    // A clip of loaded clip data and image, or null (traced with `what`).
    std::shared_ptr<tarvix::ConvertedMovieClip> clipOf(const std::string& xmlUrl, const std::string& pngUrl,
                                                       const ::base::Value& replace, const ::base::Value& scale,
                                                       std::int32_t direction,
                                                       const std::optional<std::vector<std::string>>& mirrorNames,
                                                       const std::string& what);
    // Where slot i's hit clip stands: the column centred on the stage, every slot counted.
    ::base::Point hitPosition(std::size_t slot) const;

    bool cycleStarted_ = false;
};

} // namespace qz::skills::base
