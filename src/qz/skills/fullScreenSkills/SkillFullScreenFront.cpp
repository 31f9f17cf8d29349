/*
 * Builds the introduction clip from one shared picture and one clip description, swapping in parts
 * made at run time. createMC takes both resources from battleRes, which must be set beforehand,
 * and passes replaceObj's pictures to importClip under their part names. The finished clip is then
 * scaled and centred on the stage. A missing body picture only leaves its part empty, while a
 * failed import ends in clipFailed.
 */
#include "qz/skills/fullScreenSkills/SkillFullScreenFront.h"

#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "tarvix/ConvertedMovieClip.h"

#include <optional>

namespace qz::skills::fullScreenSkills {

using engine::display::Image;
using engine::display::Sprite;
using qz::common::Constants;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;

SkillFullScreenFront::SkillFullScreenFront() = default;

SkillFullScreenFront::~SkillFullScreenFront() = default;

std::string SkillFullScreenFront::RES_URL_PNG()
{
    // The extension is asked for on each call, so this path is a function while the XML path is a
    // constant.
    return "resources/skills/fullscreen_common/Skill_fullscreen_common-atlas0." + Constants::imageExtension();
}

SkillFullScreenFront::Needs SkillFullScreenFront::resNeedVec()
{
    return {BattleResNeed(BattleResNeed::TYPE_BITMAP, RES_URL_PNG()),
            BattleResNeed(BattleResNeed::TYPE_XML, RES_URL_XML)};
}

std::shared_ptr<Sprite> SkillFullScreenFront::getBlackObj()
{
    // Each call makes a new sprite, so the two band parts that replaceObj fills do not share one
    // object.
    auto band = ::base::make<Sprite>();
    auto black = ::base::make<Image>(qz::common::Assets::BlackTexture());
    black->setScaleX(6);
    black->setScaleY(4);
    band->addChild(black);
    return band;
}

std::shared_ptr<Sprite> SkillFullScreenFront::getFaceBodyReplaceObj(std::int32_t faceId)
{
    auto sprite = ::base::make<Sprite>();
    const std::string url = getFaceBodyResUrl(faceId);
    // The 5 skips the length of "Face_": a url ending in "Face_12" gives the suffix "12" and the
    // texture name "Face_12_body".
    const std::string suffix = url.substr(url.rfind("Face_") + 5);
    const std::string name = "Face_" + suffix + "_body";
    const auto atlas = battleRes() ? battleRes()->getAtlas(url) : nullptr;
    const auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (texture) {
        const ::base::Value caster = qz::common::dat::DatTool::getDatObj("Face", faceRole());
        auto image = ::base::make<Image>(texture);
        // With headX 100 and headY 60 the image moves to (76, 49), which puts the head on (176,
        // 109).
        image->setX(HEAD_X - qz::common::QZUtil::getFromObject(caster, "headX").toInt());
        image->setY(HEAD_Y - qz::common::QZUtil::getFromObject(caster, "headY").toInt());
        sprite->addChild(image);
    } else {
        // A missing picture is only traced; the empty sprite is still returned, so the part gets a
        // replacement either way.
        qz::common::Debug::qzTrace(className() + ": no picture " + name + " in texture/" + url);
    }
    sprite->flatten();
    return sprite;
}

::base::Value SkillFullScreenFront::replaceObj()
{
    return ::base::Value::object(
        {{roleMcReplaceName(), getFaceBodyReplaceObj(faceRole())}, {"hei2", getBlackObj()}, {"hei", getBlackObj()}});
}

void SkillFullScreenFront::createMC()
{
    if (!battleRes()) return; // nothing to build from: runs until stopped
    std::string why;
    mc = importClip(battleRes()->getXML(RES_URL_XML), battleRes()->getBitmapOrCtfdata(RES_URL_PNG()), replaceObj(),
                    scaleObject(), direction(), std::nullopt, 2, why);
    if (!mc) {
        clipFailed("fullscreen_common", why);
        return;
    }
    const double s = Constants::RationScreenMax;
    // A negative x scale mirrors the clip about its own origin: with s at 1.5, LEFT gives -1.5
    // across and 1.5 down.
    mc->setScaleX(direction() == SkillDirection::LEFT ? -s : s);
    mc->setScaleY(s);
    mc->setX(Constants::StageWidth * 0.5);
    mc->setY(Constants::StageHeight * 0.5);
}

} // namespace qz::skills::fullScreenSkills
