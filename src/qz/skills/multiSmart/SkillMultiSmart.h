#pragma once
// The common attack of one action on several members at once: a hit clip of "pugong" for every
// target, all started on one frame at 18 frames a second, the attacker's portrait only in the
// main target's clip. From frame tfStartFrame (8) of the first clip the targets' pictures are
// hidden, a red number rises beside every target (opaque five frames, fading over five, 5 u a
// frame), and a critical hit, block or dodge starts its outcome clip. The first clip to pass its
// last frame ends the animation.
//
// Called in this order (the skill catalogue makes it directly, never wrapped):
//
//   skill->setContainer(layer);  skill->setDirection(d);  skill->setTargetRole(actingCell);
//   skill->setFaceRole(face);    skill->setTargetEnemy(cellTheMirroredClipsStartAt);  // d == 2
//   skill->initVecEnemy(n);
//   for each target: skill->addEnemyFaceDamageAt(face, damage, pos, effect); skill->addCell(cell);
//   skill->setTargetPos(mainPos);
//   ... load skill->resNeedVec() ... skill->start();
//
// Targets are appended in call order (pos 0-7 only, at most n of them). Started without targets,
// or when a clip cannot be made from what was loaded, it ends on the next frame (traced); without
// a resource set it runs until stopped, as the other families. The targets' pictures are shown at
// the end though the list of them stays; the targets themselves go with every stop.
#include "base/Point.h"
#include "qz/skills/base/SkillBase.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::skills::multiSmart {

class SkillMultiSmart : public qz::skills::base::SkillBase {
public:
    static constexpr std::int32_t SKILL_ID = 21019999;

    SkillMultiSmart();
    ~SkillMultiSmart() override;

    Needs resNeedVec() override;
    std::int32_t skillType() const override;
    void start() override;
    void stop() override;
    // Also lets go of the targets' pictures.
    void dispose() override;
    void addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t pos, std::int32_t effect) override;
    void addCell(std::shared_ptr<engine::display::DisplayObject> cell);
    void setTargetPos(std::int32_t pos) { _targetPos = pos; }
    const ::base::Point& location() const { return _location; }
    void setLocation(const ::base::Point& value) { _location = {value.x, value.y}; }

    // What the tests look at.
    std::int32_t enemyNum() const { return _enemyNum; }
    std::int32_t targetPos() const { return _targetPos; }
    const std::vector<std::int32_t>& posList() const { return _posList; }
    const std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>>& hitClips() const { return _vecMcHit; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& numbers() const { return _vecTfDamageHit; }
    const std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>>& effects() const { return _effectList; }

protected:
    void startProcess() override;
    void stopProcess() override;

    virtual void createMC();
    virtual void createTfDamage();
    virtual void createEffect();
    virtual void enterFrameHandlerMC(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>& clip);
    virtual void handlerMCComplete(engine::events::Event* event);
    virtual ::base::Value getHitReplaceObj(std::int32_t face, std::int32_t i);
    virtual ::base::Value getSBHitReplaceObj(std::int32_t effect, std::int32_t i);
    virtual ::base::Value scaleObj();
    // The one-target replacement set (attacker and first target); the hit clips use
    // getHitReplaceObj.
    virtual ::base::Value replaceObj();
    virtual std::shared_ptr<tarvix::XmlElement> getResXml();
    virtual std::shared_ptr<::base::ByteArray> getResBmdOrCtf();
    virtual void playStartSound() {}

    virtual std::string reskey() const { return "pugong"; }
    virtual double frameRate() const { return 18; }
    virtual std::int32_t tfStartFrame() const { return 8; }
    virtual double deltaX() const { return 3; }
    virtual double deltaY() const { return 313; }
    virtual bool toShowTfDamage() const { return true; }
    virtual std::uint32_t colorDamageFont() const { return 0xFFFF0000; }
    virtual std::string nameDamageFont() const;
    virtual std::int32_t nameDamageFontSize() const;
    virtual std::string hitRoleMcReplaceName() const { return "rw001"; }
    virtual std::string XMLresUrl() const;
    virtual std::string PNGResUrl() const;
    // The outcome clips' files are SkillBase's (baoJiPNGResUrl ... shanBiXMLResUrl).
    virtual std::string skillNameXmlResUrl() const;
    virtual std::string skillNamePngResUrl() const;

    std::int32_t _enemyNum = 0;
    std::int32_t _targetPos = 0;
    std::vector<std::shared_ptr<engine::text::TextField>> _vecTfDamageHit;
    std::vector<std::int32_t> _posList;
    std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>> _vecMcHit;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _cellList;
    std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>> _effectList;
    ::base::Point _location{0, 0};
    std::shared_ptr<engine::display::Sprite> _rw002sp;
    double _tfAlpha = std::numeric_limits<double>::quiet_NaN();

private:
    // The cell of target i, or null.
    std::shared_ptr<engine::display::DisplayObject> cellOf(std::size_t i) const;
    // Outcome of target i (0 past the lists).
    std::int32_t effectOf(std::size_t i) const;

    bool numbersMade_ = false;
};

} // namespace qz::skills::multiSmart
