/*
 * Plays a one-on-one attack as a main clip, with a damage number and an outcome clip timed against
 * its frames. createMC builds and places the main clip, and startProcess then prepares the number
 * and the outcome clip without showing them. The main clip's frame callback puts both in the
 * container once tfStartFrame is reached, and moves and fades the number from then on. The value
 * of uniqueEffect decides the font size, the replaced parts and the outcome clip, while direction
 * decides anchors and mirroring. stopProcess releases the extras before the base class discards
 * the main clip.
 */
#include "qz/skills/base/SkillBaseSmart.h"

#include "base/ByteArray.h"
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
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

namespace qz::skills::base {

using engine::display::Image;
using engine::display::Sprite;
using qz::common::Constants;
using qz::skills::battle::BattleResNeed;

SkillBaseSmart::SkillBaseSmart() = default;

SkillBaseSmart::~SkillBaseSmart() = default;

std::int32_t SkillBaseSmart::skillType() const
{
    return SkillType::TYPE_SMART;
}

SkillBase::Needs SkillBaseSmart::resNeedVec()
{
    // The clip image and clip data are requested under the same paths that getResBmdOrCtf and
    // getResXml look up later, so an override of either path serves both sides.
    Needs needs = attackNeeds(
        {BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()), BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl())},
        skillNamePngResUrl(), skillNameXmlResUrl());
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(faceRole()));
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(uniqueEnemyFaceId()));
    return needs;
}

std::string SkillBaseSmart::nameDamageFont() const
{
    return qz::ui::fonts::FontManager::fightBloodFont()->name();
}

std::int32_t SkillBaseSmart::nameDamageFontSize() const
{
    const double h2 = qz::ui::fonts::FontSize::H2();
    // The cast drops the fraction: an H2 of 25 gives 37 for outcome 1 and 25 for the others.
    return uniqueEffect() == 1 ? std::int32_t(h2 * 1.5) : std::int32_t(h2);
}

std::string SkillBaseSmart::skillNamePngResUrl() const
{
    return "resources/skills/smartskillnames/smartskillnames." + Constants::imageExtension();
}
std::string SkillBaseSmart::skillNameXmlResUrl() const
{
    return "resources/skills/smartskillnames/smartskillnames.xml";
}
std::string SkillBaseSmart::PNGResUrl() const
{
    return "resources/skills/smartskills/" + reskey() + "." + Constants::imageExtension();
}
std::string SkillBaseSmart::XMLresUrl() const
{
    return "resources/skills/smartskills/" + reskey() + "-clipData.xml";
}

std::shared_ptr<::base::ByteArray> SkillBaseSmart::getResBmdOrCtf()
{
    return battleRes() ? battleRes()->getBitmapOrCtfdata(PNGResUrl()) : nullptr;
}

std::shared_ptr<tarvix::XmlElement> SkillBaseSmart::getResXml()
{
    return battleRes() ? battleRes()->getXML(XMLresUrl()) : nullptr;
}

::base::Value SkillBaseSmart::replaceObj()
{
    // The target's portrait is kept in a member so that the frame callback can reach it later. For
    // outcome 3 it is left out of the replacements and an empty sprite goes in under "hk"; the
    // outcome clip then gets a portrait of its own from getSBHitReplaceObj.
    _rw002sp = getFaceIconReplaceObj(uniqueEnemyFaceId(), true, false);
    const auto role = getFaceIconReplaceObj(faceRole(), true, false);
    if (uniqueEffect() == 3) return ::base::Value::object({{"rw001", role}, {"hk", ::base::make<Sprite>()}});
    return ::base::Value::object({{"rw001", role}, {"rw002", _rw002sp}});
}

::base::Value SkillBaseSmart::scaleObj()
{
    // createMC gives the whole clip a negative scaleX for RIGHT, so both portraits are turned once
    // more to face as drawn. With scaleX -1 and x 100, a point at 30 lands at 70, which keeps a
    // picture 100 wide within 0 to 100.
    if (direction() != SkillDirection::RIGHT) return nullptr;
    const auto turned = [](const char* name) {
        return ::base::Value::object({{"name", name}, {"value", ::base::Value::object({{"scaleX", -1}, {"x", 100}})}});
    };
    return ::base::Value::array({turned("rw001"), turned("rw002")});
}

void SkillBaseSmart::createMC()
{
    if (!battleRes()) return; // nothing to build from: runs until stopped
    // LEFT places the clip at the targetRole picture, any other direction at the targetEnemy
    // picture. The number and the outcome clip use targetEnemy in both cases.
    const auto anchor = direction() == SkillDirection::LEFT ? targetRole() : targetEnemy();
    if (!anchor) {
        clipFailed(reskey(), "no picture of the member to place it at");
        return;
    }
    std::string why;
    mc = importClip(getResXml(), getResBmdOrCtf(), replaceObj(), scaleObj(), 1, std::nullopt, 2, why);
    if (!mc) {
        // replaceObj has already stored the portrait, so it is let go here when no clip came out
        // of the import.
        _rw002sp.reset();
        clipFailed(reskey(), why);
        return;
    }
    mc->frameRate = frameRate();
    // Lowering the pivot moves the drawing the opposite way, in the clip's own units before
    // scaling. With deltaX 10 and a scale of 2 the picture moves 20 to the right, or 20 to the
    // left when mirrored.
    mc->setPivotX(mc->pivotX() - deltaX());
    mc->setPivotY(mc->pivotY() - deltaY());
    const ::base::Point p = stagePointOf(*anchor);
    const double u = Constants::uiScale();
    // The anchor is a stage point but the clip becomes a child of the container, so the
    // container's position is taken off. With p.x 300, cx 50 and u 2, x is 300 - 50 + 280 = 530.
    const double cx = _container ? _container->x() : 0, cy = _container ? _container->y() : 0;
    mc->setX(p.x - cx + 140 * u);
    mc->setY(p.y - cy + 50 * u);
    mc->setScaleX(direction() == SkillDirection::RIGHT ? -u : u);
    mc->setScaleY(u);
}

void SkillBaseSmart::startProcess()
{
    // The base start has to run first because it creates mc, which the frame callback is attached
    // to below. Without a clip, or with the number switched off, neither the number nor the
    // outcome clip is made.
    SkillBaseOneAni::startProcess();
    if (!mc || !toShowTfDamage()) return;
    createTfDamage();
    createEffect();
    mc->setEnterFrameFunc(tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBaseSmart::enterFrameHandlerMC));
}

void SkillBaseSmart::createTfDamage()
{
    if (_tfDamage) return;
    if (!targetEnemy()) {
        qz::common::Debug::qzTrace(className() + " " + reskey() + ": no target picture, no damage number");
        return;
    }
    _tfDamage = damageNumber(uniqueEnemyDamage(), nameDamageFont(), nameDamageFontSize(), colorDamageFont(),
                             stagePointOf(*targetEnemy()), direction());
    // The callback subtracts 0.2 before each use, so the values run 1.8, 1.6 and so on. They stay
    // at about 1 or more for five callbacks and come to about 0 on the tenth, which holds the
    // number before it fades.
    _tfAlpha = 2;
}

void SkillBaseSmart::createEffect()
{
    const std::int32_t o = uniqueEffect();
    if (o == 0 || !battleRes() || !targetEnemy()) return;
    std::string why;
    _effectSk = outcomeClip(o, getSBHitReplaceObj(o), why);
    if (!_effectSk) {
        // A missing outcome clip is only traced; the main clip plays on and still decides when the
        // skill ends.
        qz::common::Debug::qzTrace(className() + " " + reskey() + ": no outcome clip " + outcomeKey(o) + ": " + why);
        return;
    }
    const double u = Constants::uiScale();
    _effectSk->setScaleX(u);
    _effectSk->setScaleY(u);
    const ::base::Point p = stagePointOf(*targetEnemy());
    if (direction() == SkillDirection::LEFT) {
        _effectSk->setX(p.x - 20 * u);
    } else {
        // The clamp keeps x from going below 0: with p.x 30 and u 1, 30 - 40 becomes 0. Outcomes 2
        // and 3 are mirrored and so extend to the left of x, which is why they start further
        // right, at 155 for the same target.
        _effectSk->setX(std::max(0.0, p.x - 40 * u));
        if (o == 2 || o == 3) {
            _effectSk->setScaleX(-u);
            _effectSk->setX(std::max(0.0, p.x + 125 * u));
        }
    }
    _effectSk->setY(p.y + 50 * u);
    _effectSk->setLoop(false);
}

::base::Value SkillBaseSmart::getSBHitReplaceObj(std::int32_t outcome)
{
    // Outcome 1 has no parts to replace. For 2 and 3, a caption that isn't found is traced and its
    // part gets an empty sprite.
    if (outcome == 1) return nullptr;
    const ::base::Value obj = ::base::Value::object();
    const auto s = ::base::make<Sprite>();
    const auto captions =
        battleRes() ? battleRes()->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl()) : nullptr;
    const auto caption = [&](const char* name) -> std::shared_ptr<Image> {
        const auto texture = captions ? captions->getTexture(name) : nullptr;
        if (!texture) qz::common::Debug::qzTrace(className() + ": no caption " + name);
        return texture ? ::base::make<Image>(texture) : nullptr;
    };
    const double u = Constants::uiScale();
    if (outcome == 2) {
        if (const auto image = caption("gedang")) {
            if (direction() == SkillDirection::RIGHT) image->setX(-160 * u);
            s->addChild(image);
        }
        obj.set("gedang", s);
    } else if (outcome == 3) {
        if (const auto image = caption("shanbi")) {
            image->setX(image->width() * -0.5);
            image->setY(image->height() * -0.5);
            s->addChild(image);
        }
        obj.set("shanbi", s);
        const auto portrait = ::base::make<Sprite>();
        const auto faces = battleRes() ? battleRes()->getAtlas(getFaceIconResUrl(uniqueEnemyFaceId())) : nullptr;
        const auto texture =
            faces ? faces->getTexture("Face_" + std::to_string(uniqueEnemyFaceId()) + "_icon") : nullptr;
        if (texture) {
            const auto image = ::base::make<Image>(texture);
            image->setX(image->width() * -0.5);
            image->setY(image->height() * -0.5);
            // A flipped picture extends to the left from its x. At a width of 80, x changes from
            // -40 to 40, so the portrait still covers -40 to 40 around the sprite's origin.
            if (direction() == SkillDirection::RIGHT) {
                image->setScaleX(-image->scaleX());
                image->setX(image->width() * 0.5);
            }
            portrait->addChild(image);
        }
        obj.set("rw002", portrait);
    }
    s->flatten();
    return obj;
}

void SkillBaseSmart::enterFrameHandlerMC(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>&)
{
    // Runs on every callback from tfStartFrame on, so the steps below must bear repeating: the
    // parent and juggler checks keep the number and the outcome clip from being added again each
    // time.
    if (!toShowTfDamage() || frame < tfStartFrame()) return;
    if (uniqueEffect() == 3) {
        if (_rw002sp) _rw002sp->setVisible(false);
        if (_tfDamage) _tfDamage->setVisible(false);
    }
    if (_tfDamage) {
        if (!_tfDamage->parent() && _container) _container->addChild(_tfDamage);
        _tfAlpha -= 0.2;
        _tfDamage->setAlpha(_tfAlpha);
        // The product is 5 units upwards per callback, times the interface scale: at a scale of 2
        // the number rises by 10.
        _tfDamage->setY(_tfDamage->y() + Constants::uiScale() * -100 * 0.5 * 0.1);
    }
    if (_effectSk) {
        const auto juggler = kit::core::CurrentEngine::juggler();
        if (juggler && !juggler->contains(_effectSk.get())) {
            juggler->add(_effectSk);
            if (_container) _container->addChild(_effectSk);
        }
    }
}

void SkillBaseSmart::start()
{
    SkillBaseOneAni::start();
    showCells(false);
}

void SkillBaseSmart::stop()
{
    showCells(true);
    SkillBaseOneAni::stop();
}

void SkillBaseSmart::stopProcess()
{
    // The number must be reset as well as disposed, because createTfDamage returns early while
    // _tfDamage is set and a later start would go on with the old one.
    if (_tfDamage) {
        _tfDamage->removeFromParent(false);
        _tfDamage->dispose();
        _tfDamage.reset();
    }
    if (_effectSk) {
        // The outcome clip has its own entry in the juggler, separate from the main clip's, so it
        // is taken out here before being stopped and disposed.
        if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(_effectSk.get());
        _effectSk->removeFromParent(false);
        _effectSk->stop();
        _effectSk->dispose();
        _effectSk.reset();
    }
    _rw002sp.reset();
    SkillBaseOneAni::stopProcess();
}

} // namespace qz::skills::base
