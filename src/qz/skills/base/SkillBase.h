#pragma once
// The base of every animation a battle plays for one action of one member (an attack, a counter,
// a buff, a revival, a removal, the showdown) and of the keyed interface effects. It carries who
// acts, on whom, with which damages and outcomes, the resource set every picture comes from, and
// the life cycle:
//
//   skill->setContainer(layer);  skill->setDirection(SkillDirection::LEFT);
//   skill->setTargetRole(cell);  skill->setFaceRole(face);
//   skill->initVecEnemy(1);      skill->addEnemyFaceDamageAt(enemyFace, 1234, 0, 0);
//   skill->setStopFunc(SkillBase::StopFunction(this, &RoundPlayer::skillStopped));
//   ... load skill->resNeedVec() into skill->battleRes() ...
//   skill->start();              // startProcess(); the animation ends itself, or stop()
//   skill->dispose();            // stops a running skill first (its stop function runs once)
//
// start and stop are each guarded by the running flag, so the stop function runs once a run. The
// families override the getters (resource keys, timings, positions); each stays overridable.
//
// Target slots: 0 to 7. A slot outside that range, or past the lists made by initVecEnemy, is
// ignored (the latter traced); the unique* getters read 0 when there is no slot 0.
//
// Ownership: the display objects a run makes are the skill's until it stops; the resource set and
// the pictures of the members are the owner's.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"
#include "qz/skills/battle/BattleResNeed.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace base {
class ByteArray;
struct Point;
} // namespace base
namespace engine::animation {
class DelayedCall;
}
namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace qz::net::data::fight {
class FightReportDamage;
}
namespace qz::skills::battle {
class BattleRes;
}
namespace tarvix {
class ConvertedMovieClip;
class XmlElement;
} // namespace tarvix

namespace qz::skills::base {

class SkillBase : public ::base::Object {
public:
    using StopFunction = ::base::Callback<void(const std::shared_ptr<SkillBase>&)>;
    using Needs = std::vector<qz::skills::battle::BattleResNeed>;

    static constexpr std::int32_t MAX_ENEMY_NUM = 8;
    static constexpr std::int32_t COMMON_ATTACK = 0;
    static constexpr std::int32_t REBOUND = 1;
    static constexpr std::int32_t COUNTER = 2;
    static constexpr std::int32_t BUFF = 3;
    static constexpr std::int32_t RELIFE = 4;
    static constexpr std::int32_t REMOVE = 5;

    SkillBase();
    ~SkillBase() override;

    virtual const std::shared_ptr<qz::net::data::fight::FightReportDamage>& info() const { return _info; }
    virtual void setInfo(std::shared_ptr<qz::net::data::fight::FightReportDamage> value) { _info = std::move(value); }
    virtual const std::vector<::base::Value>& removeEffects() const { return _removeEffects; }
    virtual void setRemoveEffects(std::vector<::base::Value> value) { _removeEffects = std::move(value); }
    // Talent effects (FightBuff records).
    virtual void addTelantEffect(const ::base::Value& buff) { _telantEffects.push_back(buff); }
    virtual const std::vector<::base::Value>& telantEffects() const { return _telantEffects; }
    virtual void setTelantEffects(std::vector<::base::Value> value) { _telantEffects = std::move(value); }
    // Stops a running skill (its stop function runs), then drops the members' pictures, the target
    // lists, the resource set and the container.
    virtual void dispose();
    virtual const std::shared_ptr<qz::skills::battle::BattleRes>& battleRes() const { return _battleRes; }
    virtual void setBattleRes(std::shared_ptr<qz::skills::battle::BattleRes> value) { _battleRes = std::move(value); }
    virtual std::int32_t index() const { return _index; }
    virtual void setIndex(std::int32_t value) { _index = value; }
    virtual std::int32_t index2() const { return _index2; }
    virtual void setIndex2(std::int32_t value) { _index2 = value; }
    virtual std::int32_t attactType() const { return _attactType; }
    virtual void setAttactType(std::int32_t value) { _attactType = value; }
    virtual const std::shared_ptr<engine::display::DisplayObject>& targetRole() const { return _targetRole; }
    virtual void setTargetRole(std::shared_ptr<engine::display::DisplayObject> value);
    virtual const std::shared_ptr<engine::display::DisplayObject>& targetEnemy() const { return _targetEnemy; }
    virtual void setTargetEnemy(std::shared_ptr<engine::display::DisplayObject> value);

    // Atlas paths (below "texture/") and the pictures made from them for a clip's named parts.
    // A picture missing from the resource set gives an empty sprite.
    virtual std::string getFaceBodyResUrl(std::int32_t face);
    virtual std::string getFaceIconResUrl(std::int32_t face);
    virtual std::string getSkillSmallIconResUrl(std::int32_t skill);
    virtual std::shared_ptr<engine::display::Sprite> getSkillSmallIconReplaceObj(std::int32_t skill,
                                                                                 bool flatten = true);
    virtual std::string getEquipSmallIconResUrl(std::int32_t equip);
    virtual std::shared_ptr<engine::display::Sprite> getEquipSmallIconReplaceObj(std::int32_t equip,
                                                                                 bool flatten = true);
    virtual std::string getEquipIconResUrl(std::int32_t equip);
    virtual std::string getSkillIconResUrl(std::int32_t skill);
    virtual std::shared_ptr<engine::display::Sprite> getEquipIconReplaceObj(std::int32_t equip, bool flatten = true,
                                                                            bool centre = false);
    virtual std::shared_ptr<engine::display::Sprite> getSkillIconReplaceObj(std::int32_t skill, bool flatten = true);
    virtual std::shared_ptr<engine::display::Sprite> getFaceIconReplaceObj(std::int32_t face, bool flatten = true,
                                                                           bool centre = false);
    virtual std::shared_ptr<engine::display::Sprite> getFaceBodyReplaceObj(std::int32_t face);

    virtual std::int32_t faceRole() const { return _faceRole; }
    virtual void setFaceRole(std::int32_t value) { _faceRole = value; }
    virtual const std::vector<std::int32_t>& faceEnemys() const { return _faceEnemys; }
    virtual const std::vector<std::int32_t>& damageEnemys() const { return _damageEnemys; }
    virtual std::int32_t uniqueEnemyFaceId() const;
    virtual std::int32_t uniqueEnemyDamage() const;
    virtual std::int32_t uniqueEffect() const;
    // The sum of the damages, fixed at its first reading (a negative sum is computed again).
    virtual std::int32_t totalEnemyDamage();
    // Three lists of `count` zeros: faces, damages, outcomes.
    virtual void initVecEnemy(std::int32_t count = 1);
    virtual void addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t slot, std::int32_t outcome);
    // What must be loaded before start (none here).
    virtual Needs resNeedVec() { return {}; }
    virtual std::int32_t direction() const { return _direction; }
    virtual void setDirection(std::int32_t value) { _direction = value; }
    virtual bool running() const { return _running; }
    virtual void setStopFunc(StopFunction function) { _stopFunc = std::move(function); }
    virtual void stop();
    virtual std::int32_t skillType() const;
    virtual void start();
    // Null keeps the container there is.
    virtual void setContainer(std::shared_ptr<engine::display::DisplayObjectContainer> value);
    const std::shared_ptr<engine::display::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<engine::display::Image>& background() const { return backgroundImage; }

protected:
    virtual void stopProcess() {}
    virtual void startProcess() {}
    // Makes the black background over the whole stage, which start shows (once).
    virtual void useBackgroundWidthColor();

    // The class's name without its namespace, for traces.
    std::string className() const;
    // The stage position of a member's picture: a per-id picture's kept position, or where any
    // other display object now is.
    static ::base::Point stagePointOf(engine::display::DisplayObject& picture);
    // A clip of loaded clip data and its image through the clip importer, or null with the reason
    // in `why` (either missing, or the clip refused).
    static std::shared_ptr<tarvix::ConvertedMovieClip> importClip(
        const std::shared_ptr<tarvix::XmlElement>& xml, const std::shared_ptr<::base::ByteArray>& image,
        const ::base::Value& replaceObj, const ::base::Value& scaleObj, std::int32_t direction,
        const std::optional<std::vector<std::string>>& mirrorNames, std::int32_t mirrorDirection, std::string& why);
    // The path of an interface effect's file: "resources/effects/uieffects/" + key + ending (the
    // outcome clips "baoji", "gedang", "shanbi" are such effects).
    static std::string uiEffectUrl(const std::string& key, const std::string& ending)
    {
        return "resources/effects/uieffects/" + key + ending;
    }
    // The files of the outcome clips the attack families show on a target (critical hit "baoji",
    // block "gedang", dodge "shanbi"): each an interface effect's image and clip data.
    virtual std::string baoJiPNGResUrl() const;
    virtual std::string baoJiXMLResUrl() const;
    virtual std::string geDangPNGResUrl() const;
    virtual std::string geDangXMLResUrl() const;
    virtual std::string shanBiPNGResUrl() const;
    virtual std::string shanBiXMLResUrl() const;
    // An attack's needs: its own clips' `clips`, the outcome clips (image before clip data: critical
    // hit, block, dodge), then the caption atlas of `captionsPng` and `captionsXml`.
    Needs attackNeeds(Needs clips, const std::string& captionsPng, const std::string& captionsXml) const;
    // The key and the (clip data, image) files of outcome `outcome`: 1 the critical hit, 2 the
    // block, any other the dodge.
    static const char* outcomeKey(std::int32_t outcome);
    std::pair<std::string, std::string> outcomeFiles(std::int32_t outcome) const;
    // The clip of outcome `outcome` from the resource set with `replace` in its parts, played to
    // the skill's side with the captions "shanbi" and "gedang" mirrored back for
    // SkillDirection::RIGHT; null with the reason in `why`.
    std::shared_ptr<tarvix::ConvertedMovieClip> outcomeClip(std::int32_t outcome, const ::base::Value& replace,
                                                            std::string& why);
    // The floating number "-DAMAGE" of a target at stage point `at`: as wide as half the stage,
    // as high as its text, right of the target for SkillDirection::LEFT and left of it otherwise
    // (never past the stage's left edge), 50 pixels lower; not touchable, not yet shown.
    static std::shared_ptr<engine::text::TextField> damageNumber(std::int32_t damage, const std::string& font,
                                                                 std::int32_t size, std::uint32_t color,
                                                                 const ::base::Point& at, std::int32_t direction);
    // Width and height of the first child of a sprite held by a replace object's value (0, 0
    // without one).
    static std::pair<double, double> firstChildSize(const ::base::Value& sprite);
    // Removes an object from its parent and disposes it (nothing for null).
    static void removeAndDispose(const std::shared_ptr<engine::display::DisplayObject>& object);
    // Takes a clip off the kit's juggler and its parent, stops and disposes it, and clears the
    // reference (nothing for null).
    static void discardClip(std::shared_ptr<tarvix::ConvertedMovieClip>& clip);
    // Shows or hides the performer's and the receiver's cells (those set), as the attacks that
    // play over the cells do while they run.
    void showCells(bool shown) const;
    // The started skill ends on the next step of the kit's juggler (at once without one); stop
    // cancels a pending end.
    void endOnNextFrame();
    // Where a picture's image lies in its sprite: at 0,0; centred by half its size; centred by the
    // integer halves of its texture (rounding toward minus infinity).
    enum class Centre { None, Half, IntegerHalf };
    // A new sprite holding the named picture of an atlas of the resource set (empty when either is
    // missing), flattened when asked.
    std::shared_ptr<engine::display::Sprite> pictureSprite(const std::string& atlasUrl, const std::string& name,
                                                           bool flatten, Centre centre = Centre::None);

    std::shared_ptr<engine::display::DisplayObject> _targetRole;
    std::shared_ptr<engine::display::DisplayObject> _targetEnemy;
    std::int32_t _faceRole = 0;
    std::vector<std::int32_t> _faceEnemys;
    std::vector<std::int32_t> _damageEnemys;
    std::vector<std::int32_t> _faceEffects;
    std::int32_t _index = 0;
    std::int32_t _index2 = 0;
    std::shared_ptr<qz::skills::battle::BattleRes> _battleRes;
    std::int32_t _attactType = 0;
    std::vector<::base::Value> _telantEffects;
    std::vector<::base::Value> _removeEffects;
    std::shared_ptr<qz::net::data::fight::FightReportDamage> _info;
    std::int32_t _totalEnemyDamage = -1;
    std::int32_t _direction = 0;
    bool _running = false;
    StopFunction _stopFunc;
    std::shared_ptr<engine::display::DisplayObjectContainer> _container;
    std::shared_ptr<engine::display::Image> backgroundImage;

private:
    void endPending();

    std::shared_ptr<engine::animation::DelayedCall> pendingEnd_;
};

} // namespace qz::skills::base
