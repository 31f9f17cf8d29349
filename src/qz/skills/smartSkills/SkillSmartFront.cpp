/*
 * Builds the name plate that precedes a skill. createMC chooses the member to anchor at by
 * direction, imports the shared clip with its two name parts replaced by pictures from
 * getSkillNameReplaceObj, and then places and scales it. Two keys are in play: reskey names the
 * plate's own clip, while _skillResKey picks the name picture out of the atlas.
 */
#include "qz/skills/smartSkills/SkillSmartFront.h"

#include "base/Point.h"
#include "base/Value.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "tarvix/ConvertedMovieClip.h"

#include <utility>

namespace qz::skills::smartSkills {

using engine::display::Image;
using engine::display::Sprite;
using qz::common::Constants;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;

SkillSmartFront::SkillSmartFront(std::string skillResKey) : _skillResKey(std::move(skillResKey)) {}

SkillSmartFront::~SkillSmartFront() = default;

SkillSmartFront::Needs SkillSmartFront::resNeedVec()
{
    return {
        BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
        BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl()),
        BattleResNeed(BattleResNeed::TYPE_BITMAP, skillNamePngResUrl()),
        BattleResNeed(BattleResNeed::TYPE_XML, skillNameXmlResUrl()),
    };
}

std::shared_ptr<Sprite> SkillSmartFront::getSkillNameReplaceObj()
{
    auto sprite = ::base::make<Sprite>();
    const auto names =
        battleRes() ? battleRes()->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl()) : nullptr;
    const auto texture = names ? names->getTexture(_skillResKey) : nullptr;
    if (texture) {
        auto image = ::base::make<Image>(texture);
        // Centred on the sprite's origin, so that mirroring a name part does not shift it: a
        // picture of 200 by 60 sits at -100,-30.
        image->setX(image->width() * -0.5);
        image->setY(image->height() * -0.5);
        sprite->addChild(image);
    } else {
        qz::common::Debug::qzTrace(className() + ": no name picture \"" + _skillResKey + "\", the plate shows none");
    }
    sprite->flatten();
    return sprite;
}

::base::Value SkillSmartFront::replaceObj()
{
    // Two separate sprites, because a display object can have only one parent and both parts are
    // shown at once.
    return ::base::Value::object({{"weizi", getSkillNameReplaceObj()}, {"weizi1", getSkillNameReplaceObj()}});
}

// Only makes and places the clip; it is added to neither the container nor the juggler here.
void SkillSmartFront::createMC()
{
    if (!battleRes()) return; // nothing to build from: runs until stopped
    const bool fromCaster = direction() == SkillDirection::LEFT;
    const auto anchor = fromCaster ? targetRole() : targetEnemy();
    if (!anchor) {
        clipFailed(reskey(), "no picture of the member to place it at");
        return;
    }
    std::string why;
    // The listed parts are the ones turned back when the direction is LEFT, so the names stay
    // readable in the mirrored plate.
    mc = importClip(getResXml(), getResBmdOrCtf(), replaceObj(), nullptr, direction(),
                    std::vector<std::string>{"weizi", "weizi1"}, SkillDirection::LEFT, why);
    if (!mc) {
        clipFailed(reskey(), why);
        return;
    }
    mc->frameRate = frameRate();
    const ::base::Point p = stagePointOf(*anchor);
    const double u = Constants::uiScale();
    const double cx = _container ? _container->x() : 0, cy = _container ? _container->y() : 0;
    // The offset goes to the right in both directions. With u = 2, the container at 0,0 and the
    // picture at 100,300 the plate's origin lands at 380,400.
    mc->setX(p.x - cx + 140 * u);
    mc->setY(p.y - cy + 50 * u);
    // Width and height scale separately: a width ratio of 1.5 with u = 1.2 gives -1.5 by 1.2 for
    // LEFT. The minus sign mirrors the clip about its own origin.
    mc->setScaleX(fromCaster ? -Constants::RationScreenWidth : Constants::RationScreenWidth);
    mc->setScaleY(u);
}

} // namespace qz::skills::smartSkills
