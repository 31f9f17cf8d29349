/*
 * Builds the single clip of a buff and places it at the picture of the member that receives it.
 * resNeedVec names the image and the clip data by the same two URL methods that createMC later
 * uses to look them up in the resource set, so an override of either method reaches both places. A
 * failed build leaves mc null and is reported through clipFailed; starting and stopping are left
 * to the base class.
 */
#include "qz/skills/base/SkillBaseBuff.h"

#include "base/Point.h"
#include "base/Value.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "tarvix/ConvertedMovieClip.h"

namespace qz::skills::base {

using qz::common::Constants;
using qz::skills::battle::BattleResNeed;

SkillBaseBuff::SkillBaseBuff() = default;

SkillBaseBuff::~SkillBaseBuff() = default;

std::int32_t SkillBaseBuff::skillType() const
{
    return SkillType::TYPE_BUFF;
}

SkillBase::Needs SkillBaseBuff::resNeedVec()
{
    return {BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
            BattleResNeed(BattleResNeed::TYPE_XML, XMLResUrl())};
}

std::string SkillBaseBuff::PNGResUrl() const
{
    return "resources/skills/buffskills/" + buffResKey() + "." + Constants::imageExtension();
}

std::string SkillBaseBuff::XMLResUrl() const
{
    return "resources/skills/buffskills/" + buffResKey() + "-clipData.xml";
}

void SkillBaseBuff::createMC()
{
    if (!battleRes()) return; // nothing to build from: runs until stopped
    if (!targetRole()) {
        clipFailed(buffResKey(), "no picture of the member to place it at");
        return;
    }
    std::string why;
    mc = importClip(battleRes()->getXML(XMLResUrl()), battleRes()->getBitmapOrCtfdata(PNGResUrl()),
                    ::base::Value::object({{"rw001", ::base::make<engine::display::Sprite>()}}), nullptr, 1,
                    std::nullopt, 2, why);
    if (!mc) {
        clipFailed(buffResKey(), why);
        return;
    }
    const ::base::Point p = stagePointOf(*targetRole());
    const double u = Constants::uiScale();
    const double cx = _container ? _container->x() : 0, cy = _container ? _container->y() : 0;
    // stagePointOf gives a stage point while the clip is placed within the container, so the
    // container's own position is taken off first. With the picture at x 300, the container at 20,
    // uiScale 2 and an offset of 50, x is 300 - 20 + 100 = 380.
    mc->setX(p.x - cx + clipOffset() * u);
    mc->setY(p.y - cy + clipOffset() * u);
    mc->setScaleX(u);
    mc->setScaleY(u);
}

} // namespace qz::skills::base
