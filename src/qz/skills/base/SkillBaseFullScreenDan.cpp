/*
 * Plays one clip over the whole stage for an attack on a single target and counts the damage up
 * over it. createMC imports the clip with the two body pictures, hooks handleEnterFrame to its
 * frames and has initTextDamage build the captions and the number, which stay out of the container
 * at first. From then on the clip's frame numbers drive the rest: handleEnterFrame adds those
 * pieces, counts and fades. stopProcess disposes of them before it hands over to the base class.
 */
#include "qz/skills/base/SkillBaseFullScreenDan.h"

#include "base/ByteArray.h"
#include "base/Value.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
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

SkillBaseFullScreenDan::SkillBaseFullScreenDan() = default;

SkillBaseFullScreenDan::~SkillBaseFullScreenDan() = default;

std::int32_t SkillBaseFullScreenDan::skillType() const
{
    return SkillType::TYPE_FULLSCREEN_DAN;
}

std::string SkillBaseFullScreenDan::PNGResUrl() const
{
    return "resources/skills/danskills/" + resKey() + "." + Constants::imageExtension();
}

std::string SkillBaseFullScreenDan::XMLResUrl() const
{
    return "resources/skills/danskills/" + resKey() + "-clipData.xml";
}

std::string SkillBaseFullScreenDan::skillNamePngResUrl() const
{
    return "resources/skills/smartskillnames/smartskillnames." + Constants::imageExtension();
}

std::string SkillBaseFullScreenDan::skillNameXmlResUrl() const
{
    return "resources/skills/smartskillnames/smartskillnames.xml";
}

SkillBase::Needs SkillBaseFullScreenDan::resNeedVec()
{
    return {
        BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
        BattleResNeed(BattleResNeed::TYPE_XML, XMLResUrl()),
        BattleResNeed(BattleResNeed::TYPE_BITMAP, skillNamePngResUrl()),
        BattleResNeed(BattleResNeed::TYPE_XML, skillNameXmlResUrl()),
        BattleResNeed(BattleResNeed::TYPE_ATLAS, getFaceBodyResUrl(faceRole())),
        BattleResNeed(BattleResNeed::TYPE_ATLAS, getFaceBodyResUrl(uniqueEnemyFaceId())),
    };
}

std::shared_ptr<tarvix::XmlElement> SkillBaseFullScreenDan::getMCXml()
{
    return battleRes() ? battleRes()->getXML(XMLResUrl()) : nullptr;
}

std::shared_ptr<::base::ByteArray> SkillBaseFullScreenDan::getMCBmdOrCtf()
{
    return battleRes() ? battleRes()->getBitmapOrCtfdata(PNGResUrl()) : nullptr;
}

::base::Value SkillBaseFullScreenDan::replaceObj()
{
    // An override must return new sprites on each call as well: scaleObject disposes of the set it
    // measures, while createMC hands a second set to the clip.
    return ::base::Value::object({{roleMcReplaceName(), getFaceBodyReplaceObj(faceRole())},
                                  {enemyMcReplaceName(), getFaceBodyReplaceObj(uniqueEnemyFaceId())}});
}

::base::Value SkillBaseFullScreenDan::scaleObject()
{
    const ::base::Value pictures = replaceObj();
    const auto [rw, rh] = firstChildSize(pictures.get(roleMcReplaceName()));
    const auto [ew, eh] = firstChildSize(pictures.get(enemyMcReplaceName()));
    for (const std::string& name : {roleMcReplaceName(), enemyMcReplaceName()}) {
        if (const auto sprite = pictures.get(name).asObject<Sprite>()) sprite->dispose(); // only measured
    }
    ::base::Value role, enemy;
    // For RIGHT both branches look alike on screen. Without noNeedToTurnDirection the acting
    // member is flipped here, and createMC's mirroring of the whole clip flips it back and turns
    // the target; with it, the target alone is flipped here and the clip is not mirrored.
    if (direction() != SkillDirection::LEFT && noNeedToTurnDirection()) {
        role = ::base::Value::object({{"x", 175.5 - rw / 2}, {"y", 217.5 - rh / 2}});
        enemy = ::base::Value::object({{"x", 152.5 + ew / 2}, {"y", 222.5 - eh / 2}, {"scaleX", -1}});
    } else {
        // A negative scaleX draws the picture leftwards from x, so half the width is added rather
        // than taken off to keep the centre at 175.5. With rw 100, x is 125.5 unturned and 225.5
        // turned, and both cover 125.5 to 225.5.
        role = ::base::Value::object({{"x", 175.5 + rw / 2}, {"y", 217.5 - rh / 2}, {"scaleX", -1}});
        enemy = ::base::Value::object({{"x", 152.5 - ew / 2}, {"y", 222.5 - eh / 2}});
    }
    return ::base::Value::array({::base::Value::object({{"name", roleMcReplaceName()}, {"value", role}}),
                                 ::base::Value::object({{"name", enemyMcReplaceName()}, {"value", enemy}})});
}

::base::Value SkillBaseFullScreenDan::getBackgroundScaleObject() const
{
    // With RationScreenMin 1 and RationScreenMax 1.2 the scale is 1.2 and the shift -64 by -96: a
    // part 640 wide grows to 768, and half of the extra 128 goes to its left.
    const double rmax = Constants::RationScreenMax, rmin = Constants::RationScreenMin;
    return ::base::Value::object({{"scaleX", rmax / rmin},
                                  {"scaleY", rmax / rmin},
                                  {"x", (rmax - rmin) * 640 * -0.5},
                                  {"y", (rmax - rmin) * 960 * -0.5}});
}

void SkillBaseFullScreenDan::createMC()
{
    if (!battleRes()) return; // nothing to build from: runs until stopped
    std::string why;
    mc = importClip(getMCXml(), getMCBmdOrCtf(), replaceObj(), scaleObject(), direction(), skillNameImages(), 2, why);
    // Without a clip the captions and the number are not built either, since initTextDamage comes
    // after this return.
    if (!mc) {
        clipFailed(resKey(), why);
        return;
    }
    mc->frameRate = frameRate();
    const double s = Constants::RationScreenMin;
    mc->setScaleX(s);
    mc->setScaleY(s);
    mc->setX(double(std::int32_t(Constants::StageWidth) >> 1));
    mc->setY(double(std::int32_t(Constants::StageHeight) >> 1));
    // Must follow setScaleX above, as it negates the scale set there. The clip's origin is at the
    // stage centre, so the mirrored clip turns about that centre.
    if (direction() == SkillDirection::RIGHT && !noNeedToTurnDirection()) mc->setScaleX(-mc->scaleX());
    mc->setEnterFrameFunc(tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBaseFullScreenDan::handleEnterFrame));
    initTextDamage();
}

void SkillBaseFullScreenDan::initTextDamage()
{
    const double W = Constants::StageWidth, H = Constants::StageHeight;
    const double rmin = Constants::RationScreenMin, rmax = Constants::RationScreenMax;
    const auto total = battleRes() ? battleRes()->getOneTextureTotalDamage() : nullptr;
    if (!total) qz::common::Debug::qzTrace(className() + " " + resKey() + ": no total-damage caption");
    const double tw = total ? total->width() : 0, th = total ? total->height() : 0;
    const std::int32_t half = std::int32_t(tw * rmin) >> 1;
    // j is the caption's centre line. With W 640 and a caption 200 wide at scale 1, half is 100:
    // LEFT gives 164 and so a left edge at 64, the other case gives 776 >> 1 = 388 and a left edge
    // at 288.
    const double j =
        direction() == SkillDirection::LEFT ? W * 0.1 + half : double(std::int32_t(W - W * 0.1 + tw * rmin) >> 1);
    // q is the line where the caption ends and the number begins: the caption's top is its drawn
    // height above q. With H 960, th 40, rmin 1 and rmax 1.2, q is 96 + 48 = 144 and the top 104.
    const double q = H * 0.1 + th * rmax;
    const double left = j - half, top = q - th * rmin;
    // Stays at left when there is no total-damage caption, so the outcome caption then takes that
    // place.
    double right = left;
    if (total) {
        _damageImage = ::base::make<Image>(total);
        _damageImage->setScaleX(rmin);
        _damageImage->setScaleY(rmin);
        _damageImage->setTouchable(false);
        _damageImage->setY(top);
        _damageImage->setX(left);
        right = left + _damageImage->width();
    }
    const std::int32_t outcome = uniqueEffect();
    // For other outcomes caption stays null and _effectImg is not built; handleEnterFrame skips
    // it.
    const char* caption = outcome == 1 ? "baoji" : outcome == 2 ? "gedang" : outcome == 3 ? "shanbi" : nullptr;
    if (caption) {
        const auto atlas = battleRes()->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl());
        const auto texture = atlas ? atlas->getTexture(caption) : nullptr;
        if (texture) {
            const double u = Constants::uiScale();
            _effectImg = ::base::make<Image>(texture);
            _effectImg->setScaleX(u);
            _effectImg->setScaleY(u);
            _effectImg->setTouchable(false);
            _effectImg->setX(right);
            _effectImg->setY(top);
        } else {
            qz::common::Debug::qzTrace(className() + " " + resKey() + ": no caption " + caption);
        }
    }
    const std::int32_t h2 = qz::ui::fonts::FontSize::H2();
    _tfDamage = ::base::make<engine::text::TextField>(std::int32_t(W * 0.5), h2 * 4, "0",
                                                      qz::ui::fonts::FontManager::fightBloodFont()->name(), h2 * 2,
                                                      0xFFFFFFFF, false);
    _tfDamage->setTouchable(false);
    _tfDamage->setHAlign("center");
    _tfDamage->setVAlign("top");
    _tfDamage->setX(left);
    _tfDamage->setY(q);
}

void SkillBaseFullScreenDan::startProcess()
{
    SkillBaseOneAni::startProcess();
    // The frame the clip starts on is never reported by the clip itself.
    if (mc && _running && mc->globalFrame() == textDamageShowFrame()) handleEnterFrame(mc->globalFrame(), mc);
}

void SkillBaseFullScreenDan::handleEnterFrame(std::int32_t frame,
                                              const std::shared_ptr<tarvix::ConvertedMovieClip>& clip)
{
    const std::int32_t s = textDamageStartFrame(), f = textDamageFrames();
    const double damage = uniqueEnemyDamage();
    // This frame only adds the pieces that exist and then returns, so a show frame that fell
    // within the count would leave the number as it was.
    if (frame == textDamageShowFrame()) {
        if (_container) {
            for (const auto& shown : std::initializer_list<std::shared_ptr<engine::display::DisplayObject>>{
                     _damageImage, _tfDamage, _effectImg}) {
                if (shown) _container->addChild(shown);
            }
        }
        return;
    }
    if (!_tfDamage) return;
    if (frame >= s && frame < s + f) {
        // With the default start 2 and length 5, a damage of 1003 shows 200, 401, 601, 802 and
        // 1003 on frames 2 to 6, fractions cut off. Frame 7 then writes the integer itself.
        _tfDamage->setText(std::to_string(std::int64_t(damage * (frame - s + 1) / f)));
    } else if (frame == s + f) {
        _tfDamage->setText(std::to_string(uniqueEnemyDamage()));
    } else if (frame > s + f) {
        const double total = clip ? double(clip->totalFrames()) : 0;
        // With 17 frames in the clip and s + f at 7, frame 12 gives 1 - 5 / 10 = 0.5 and frame 17
        // gives 0. total is a double, which keeps the division from being cut to whole numbers.
        const double a = std::max(0.0, 1 - (frame - (s + f)) / (total - (s + f)));
        _tfDamage->setAlpha(a);
        if (_damageImage) _damageImage->setAlpha(a);
        if (_effectImg) _effectImg->setAlpha(a);
    }
}

void SkillBaseFullScreenDan::stopProcess()
{
    removeAndDispose(_tfDamage);
    removeAndDispose(_damageImage);
    removeAndDispose(_effectImg);
    // With the pointers emptied, a frame reported after the stop finds no number to change, and
    // pieces from this run cannot be added again.
    _tfDamage.reset();
    _damageImage.reset();
    _effectImg.reset();
    SkillBaseOneAni::stopProcess();
}

} // namespace qz::skills::base
