/*
 * Plays a hit clip for each target of one attack, along with damage numbers and outcome clips.
 * Targets come in through addEnemyFaceDamageAt and pictures through addCell; both are matched by
 * index, so they must be added in step before the start. startProcess builds everything, but shows
 * just the hit clips at once. The first hit clip's frame callback brings in the numbers and
 * outcome clips from tfStartFrame() on and moves the numbers. The first hit clip to complete stops
 * the skill, and stopProcess discards the clips and numbers and forgets the targets.
 */
#include "qz/skills/multiSmart/SkillMultiSmart.h"

#include "base/ByteArray.h"
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/XmlElement.h"

#include <algorithm>

namespace qz::skills::multiSmart {

using engine::display::Image;
using engine::display::Sprite;
using qz::common::Constants;
using qz::common::Debug;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;

namespace {

using Listener = engine::events::EventDispatcher::Listener;

std::string smartSkillUrl(const std::string& key, const std::string& ending)
{
    return "resources/skills/smartskills/" + key + ending;
}

} // namespace

SkillMultiSmart::SkillMultiSmart() = default;

SkillMultiSmart::~SkillMultiSmart() = default;

std::int32_t SkillMultiSmart::skillType() const
{
    return qz::skills::base::SkillType::TYPE_MULTI_SMART;
}

std::string SkillMultiSmart::XMLresUrl() const
{
    return smartSkillUrl(reskey(), "-clipData.xml");
}
std::string SkillMultiSmart::PNGResUrl() const
{
    return smartSkillUrl(reskey(), "." + Constants::imageExtension());
}
std::string SkillMultiSmart::skillNameXmlResUrl() const
{
    return "resources/ui3/ui3_rendao_names.xml";
}
std::string SkillMultiSmart::skillNamePngResUrl() const
{
    return "resources/ui3/ui3_rendao_names." + Constants::imageExtension();
}

std::string SkillMultiSmart::nameDamageFont() const
{
    return qz::ui::fonts::FontManager::labelFont()->name();
}

std::int32_t SkillMultiSmart::nameDamageFontSize() const
{
    const double h2 = qz::ui::fonts::FontSize::H2();
    // The cast drops the fraction: an H2 of 25 gives 37 for effect 1, not 37.5.
    return uniqueEffect() == 1 ? std::int32_t(h2 * 1.5) : std::int32_t(h2);
}

SkillMultiSmart::Needs SkillMultiSmart::resNeedVec()
{
    Needs needs = attackNeeds(
        {BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()), BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl())},
        skillNamePngResUrl(), skillNameXmlResUrl());
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(faceRole()));
    // Goes over all slots in _faceEnemys, not just the _enemyNum filled so far, and asks again for
    // a face that occurs twice.
    for (const std::int32_t face : _faceEnemys) {
        needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(face));
    }
    return needs;
}

// Targets fill the slots in call order; pos is stored, not used as the index. A first call with
// pos 4 writes slot 0 and sets _posList[0] to 4. A pos outside 0 to MAX_ENEMY_NUM - 1 is dropped
// without a trace and takes no slot.
void SkillMultiSmart::addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t pos,
                                           std::int32_t effect)
{
    if (pos < 0 || pos > MAX_ENEMY_NUM - 1) return;
    const std::size_t at = std::size_t(_enemyNum);
    if (at >= _faceEnemys.size()) {
        Debug::qzTrace("SkillMultiSmart: target " + std::to_string(at + 1) + " past the " +
                       std::to_string(_faceEnemys.size()) + " slots made, ignored");
        return;
    }
    _faceEnemys[at] = face;
    _damageEnemys[at] = damage;
    _faceEffects[at] = effect;
    // Unlike the face, damage and effect lists, which must already have the slot, _posList grows
    // as targets arrive.
    if (_posList.size() <= at) _posList.resize(at + 1, 0);
    _posList[at] = pos;
    ++_enemyNum;
}

void SkillMultiSmart::addCell(std::shared_ptr<engine::display::DisplayObject> cell)
{
    _cellList.push_back(std::move(cell));
}

std::shared_ptr<engine::display::DisplayObject> SkillMultiSmart::cellOf(std::size_t i) const
{
    return i < _cellList.size() ? _cellList[i] : nullptr;
}

// A missing entry reads as 0, the value for which createEffect makes no clip.
std::int32_t SkillMultiSmart::effectOf(std::size_t i) const
{
    return i < _faceEffects.size() ? _faceEffects[i] : 0;
}

void SkillMultiSmart::start()
{
    SkillBase::start();
    if (targetRole()) playStartSound();
    showCells(false);
}

void SkillMultiSmart::stop()
{
    showCells(true);
    SkillBase::stop();
}

void SkillMultiSmart::dispose()
{
    SkillBase::dispose();
    _cellList.clear();
    _posList.clear();
    // The next target added goes to slot 0 again; the slots themselves keep their number.
    _enemyNum = 0;
}

void SkillMultiSmart::startProcess()
{
    if (_enemyNum <= 0) {
        Debug::qzTrace("SkillMultiSmart: started without targets, it ends");
        endOnNextFrame();
        return;
    }
    // Clips that already exist are used as they are, so createMC does not add a second set.
    if (_vecMcHit.empty()) createMC();
    const auto juggler = kit::core::CurrentEngine::juggler();
    for (const auto& clip : _vecMcHit) {
        clip->setTouchable(false);
        clip->addEventListener(engine::events::Event::COMPLETE,
                               Listener(this, [this](engine::events::Event* event) { handlerMCComplete(event); }));
        if (juggler) juggler->add(clip);
        if (_container) _container->addChild(clip);
    }
    if (toShowTfDamage()) {
        createTfDamage();
        createEffect();
        // createMC can leave the list empty, and front() must not be called on an empty vector.
        if (!_vecMcHit.empty()) {
            // One clip drives the numbers for all targets. With a callback on each clip they would
            // fade and rise once per clip in every frame.
            _vecMcHit.front()->setEnterFrameFunc(
                tarvix::ConvertedMovieClip::FrameCallback(this, &SkillMultiSmart::enterFrameHandlerMC));
        }
    }
}

void SkillMultiSmart::createMC()
{
    if (!battleRes()) return; // nothing to build from: runs until stopped
    // It is all or nothing: one target without a picture or clip discards the clips made so far,
    // so no partial set is played. The early returns below rely on this cleanup.
    const auto fail = [this](const std::string& why) {
        Debug::qzTrace("SkillMultiSmart " + reskey() + ": no hit clips, the skill ends: " + why);
        for (auto& clip : _vecMcHit) discardClip(clip);
        _vecMcHit.clear();
        endOnNextFrame();
    };
    const auto anchor = direction() == SkillDirection::LEFT ? targetRole() : targetEnemy();
    if (!anchor) return fail("no picture of the acting side to place them at");
    const auto xml = getResXml();
    const auto image = getResBmdOrCtf();
    const double u = Constants::uiScale();
    const double cx = _container ? _container->x() : 0, cy = _container ? _container->y() : 0;
    // All clips share this x, taken from the anchor, while each y comes from its own target's
    // picture. With the anchor at 100, cx 10 and u 1.5, x is 100 - 10 + 210 = 300.
    const double x = stagePointOf(*anchor).x - cx + 140 * u;
    for (std::int32_t i = 0; i < _enemyNum; ++i) {
        const auto cell = cellOf(std::size_t(i));
        if (!cell) return fail("no picture of target " + std::to_string(i));
        std::string why;
        auto clip = importClip(xml, image, getHitReplaceObj(_faceEnemys[std::size_t(i)], i), scaleObj(), 1,
                               std::nullopt, 2, why);
        if (!clip) return fail(why);
        clip->frameRate = frameRate();
        // A smaller pivot moves the drawing right and down in the clip's own units, so the shift
        // grows with u and turns round when the clip is mirrored.
        clip->setPivotX(clip->pivotX() - deltaX());
        clip->setPivotY(clip->pivotY() - deltaY());
        clip->setX(x);
        clip->setY(stagePointOf(*cell).y - cy + 50 * u);
        clip->setScaleX(u);
        clip->setScaleY(u);
        // Has to follow setScaleX(u), which would undo the mirroring.
        if (direction() == SkillDirection::RIGHT) clip->setScaleX(-clip->scaleX());
        _vecMcHit.push_back(std::move(clip));
    }
}

::base::Value SkillMultiSmart::getHitReplaceObj(std::int32_t face, std::int32_t i)
{
    const ::base::Value obj = ::base::Value::object();
    // Just the target standing at _targetPos also gets the picture of faceRole(). With positions
    // {2, 5} and _targetPos 5, that is target 1.
    const bool main = std::size_t(i) < _posList.size() && _posList[std::size_t(i)] == _targetPos;
    if (main) obj.set(hitRoleMcReplaceName(), getFaceIconReplaceObj(faceRole(), true, false));
    obj.set("rw002", getFaceIconReplaceObj(face, false, false));
    // For effect 3 an empty sprite takes the place of "hk", so nothing is drawn there.
    if (effectOf(std::size_t(i)) == 3) obj.set("hk", ::base::make<Sprite>());
    return obj;
}

::base::Value SkillMultiSmart::replaceObj()
{
    // Also kept as a member, until stopProcess lets go of it.
    _rw002sp = getFaceIconReplaceObj(uniqueEnemyFaceId(), true, false);
    const ::base::Value obj =
        ::base::Value::object({{"rw001", getFaceIconReplaceObj(faceRole(), true, false)}, {"rw002", _rw002sp}});
    if (uniqueEffect() == 3) obj.set("hk", ::base::make<Sprite>());
    return obj;
}

::base::Value SkillMultiSmart::scaleObj()
{
    // A clip facing RIGHT is mirrored as a whole, so both faces are mirrored once more to look as
    // drawn. With scaleX -1 and x 100 a point at 30 lands on 70, which keeps a face spanning 0 to
    // 100 in its place.
    if (direction() != SkillDirection::RIGHT) return nullptr;
    const auto turned = [](const char* name) {
        return ::base::Value::object({{"name", name}, {"value", ::base::Value::object({{"scaleX", -1}, {"x", 100}})}});
    };
    return ::base::Value::array({turned("rw001"), turned("rw002")});
}

std::shared_ptr<tarvix::XmlElement> SkillMultiSmart::getResXml()
{
    return battleRes() ? battleRes()->getXML(XMLresUrl()) : nullptr;
}

std::shared_ptr<::base::ByteArray> SkillMultiSmart::getResBmdOrCtf()
{
    return battleRes() ? battleRes()->getBitmapOrCtfdata(PNGResUrl()) : nullptr;
}

void SkillMultiSmart::createTfDamage()
{
    // The flag prevents a second set of numbers until stopProcess clears it.
    if (numbersMade_ || _enemyNum <= 0) return;
    numbersMade_ = true;
    _vecTfDamageHit.clear();
    const std::int32_t size = nameDamageFontSize();
    const std::string font = nameDamageFont();
    // Starts at 2 and loses 0.2 a step, so the value is still 1 after five steps and about 0 after
    // ten: the numbers stay solid first and fade later.
    _tfAlpha = 2;
    for (std::int32_t i = 0; i < _enemyNum; ++i) {
        const auto cell = cellOf(std::size_t(i));
        if (!cell) {
            Debug::qzTrace("SkillMultiSmart: no picture of target " + std::to_string(i) + ", no damage number");
            // The null keeps number i in line with target i, which enterFrameHandlerMC needs when
            // it looks up the effect.
            _vecTfDamageHit.push_back(nullptr);
            continue;
        }
        _vecTfDamageHit.push_back(damageNumber(_damageEnemys[std::size_t(i)], font, size, colorDamageFont(),
                                               stagePointOf(*cell), direction()));
    }
}

// Builds the outcome clips but leaves them off the stage; enterFrameHandlerMC adds them. Entries
// stay null for targets with effect 0, no picture or a failed import, so the index still names the
// target.
void SkillMultiSmart::createEffect()
{
    _effectList.assign(std::size_t(std::max(_enemyNum, 0)), nullptr);
    if (!battleRes()) return;
    const double u = Constants::uiScale();
    for (std::int32_t i = 0; i < _enemyNum; ++i) {
        const std::int32_t effect = effectOf(std::size_t(i));
        const auto cell = cellOf(std::size_t(i));
        if (effect == 0 || !cell) continue;
        std::string why;
        auto clip = outcomeClip(effect, getSBHitReplaceObj(effect, i), why);
        if (!clip) {
            Debug::qzTrace("SkillMultiSmart: no outcome clip " + std::string(outcomeKey(effect)) + " for target " +
                           std::to_string(i) + ": " + why);
            continue;
        }
        clip->setScaleX(u);
        clip->setScaleY(u);
        const ::base::Point p = stagePointOf(*cell);
        if (direction() == SkillDirection::LEFT) {
            clip->setX(p.x - 20 * u);
        } else {
            // Kept from going past x 0: with p.x 30 and u 1, 30 - 40 gives 0 rather than -10.
            // Effect 3 is mirrored instead and placed at 30 + 125 = 155.
            clip->setX(std::max(0.0, p.x - 40 * u));
            if (effect == 3) {
                clip->setScaleX(-clip->scaleX());
                clip->setX(std::max(0.0, p.x + 125 * u));
            }
        }
        clip->setY(p.y + qz::common::QZUtil::uiscaleNum(366));
        clip->setLoop(false);
        _effectList[std::size_t(i)] = std::move(clip);
    }
}

::base::Value SkillMultiSmart::getSBHitReplaceObj(std::int32_t effect, std::int32_t i)
{
    // Effect 1 replaces nothing and gets null, other effects get an empty object, and effect 3
    // gets the word "shanbi" and the target's face. If a texture is missing, its sprite is still
    // set, but empty.
    if (effect == 1) return nullptr;
    const ::base::Value obj = ::base::Value::object();
    if (effect != 3) return obj;
    const double u = Constants::uiScale();
    const bool right = direction() == SkillDirection::RIGHT;
    const auto word = ::base::make<Sprite>();
    const auto names =
        battleRes() ? battleRes()->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl()) : nullptr;
    if (const auto texture = names ? names->getTexture("shanbi") : nullptr) {
        const auto image = ::base::make<Image>(texture);
        if (right) image->setX(-50 * u);
        word->addChild(image);
    } else {
        Debug::qzTrace("SkillMultiSmart: no word shanbi in " + skillNameXmlResUrl());
    }
    word->flatten();
    obj.set("shanbi", word);
    const std::int32_t face = std::size_t(i) < _faceEnemys.size() ? _faceEnemys[std::size_t(i)] : 0;
    const auto portrait = ::base::make<Sprite>();
    const auto faces = battleRes() ? battleRes()->getAtlas(getFaceIconResUrl(face)) : nullptr;
    if (const auto texture = faces ? faces->getTexture("Face_" + std::to_string(face) + "_icon") : nullptr) {
        const auto image = ::base::make<Image>(texture);
        if (right) {
            // The outcome clip is itself mirrored for RIGHT, so the face is turned back here and
            // moved by 50 u to make up for the flip.
            image->setScaleX(-image->scaleX());
            image->setX(50 * u);
        }
        portrait->addChild(image);
    }
    obj.set("rw002", portrait);
    return obj;
}

void SkillMultiSmart::enterFrameHandlerMC(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>&)
{
    // Nothing happens before tfStartFrame(); from then on the rest runs on each call, so its steps
    // must bear repeating.
    if (!toShowTfDamage() || frame < tfStartFrame()) return;
    for (const auto& cell : _cellList) {
        if (cell) cell->setVisible(false);
    }
    _tfAlpha -= 0.2;
    // Comes to -5 u a call: with u 1.5 a number climbs 7.5, or 75 over the ten steps of the fade.
    const double rise = Constants::uiScale() * -100 * 0.5 * 0.1;
    for (std::size_t i = 0; i < _vecTfDamageHit.size(); ++i) {
        const auto& number = _vecTfDamageHit[i];
        if (!number) continue;
        // The number for effect 3 is hidden but still joins the container, and stopProcess removes
        // it with the others.
        if (effectOf(i) == 3) number->setVisible(false);
        // The parent check adds a number on the first call and leaves it alone later.
        if (!number->parent() && _container) _container->addChild(number);
        number->setAlpha(_tfAlpha);
        number->setY(number->y() + rise);
    }
    const auto juggler = kit::core::CurrentEngine::juggler();
    for (const auto& clip : _effectList) {
        // Clips already in the juggler are passed over, so repeated calls do not add them twice.
        // Without a juggler they are not put on the stage either.
        if (!clip || !juggler || juggler->contains(clip.get())) continue;
        juggler->add(clip);
        if (_container) _container->addChild(clip);
    }
}

void SkillMultiSmart::handlerMCComplete(engine::events::Event*)
{
    // Removed from all clips before stopping, because several may finish in the same frame and
    // each would call stop.
    for (const auto& clip : _vecMcHit) clip->removeEventListeners(engine::events::Event::COMPLETE);
    stop();
}

void SkillMultiSmart::stopProcess()
{
    for (const auto& cell : _cellList) {
        if (cell) cell->setVisible(true);
    }
    for (auto& clip : _effectList) discardClip(clip);
    _effectList.clear();
    for (const auto& number : _vecTfDamageHit) removeAndDispose(number);
    _vecTfDamageHit.clear();
    // Together with emptying _vecMcHit, this lets a later start build its clips and numbers
    // afresh.
    numbersMade_ = false;
    for (auto& clip : _vecMcHit) discardClip(clip);
    _vecMcHit.clear();
    _rw002sp.reset();
    // Targets last for one run: they have to be added again, or the next startProcess ends at
    // once.
    _enemyNum = 0;
    _posList.clear();
}

} // namespace qz::skills::multiSmart
