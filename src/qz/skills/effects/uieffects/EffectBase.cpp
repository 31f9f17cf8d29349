/*
 * Builds an effect's clip from two files whose urls derive from its key. resNeedVec announces the
 * urls, and after loading createMC fetches the files from battleRes under the same urls, imports
 * them and applies the overridable placement, scale, rate and loop. Without a BattleRes both
 * getters give null.
 */
#include "qz/skills/effects/uieffects/EffectBase.h"

#include "qz/common/Constants.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/effects/EffectFactory.h"
#include "tarvix/ConvertedMovieClip.h"

namespace qz::skills::effects::uieffects {

using qz::common::Constants;
using qz::skills::battle::BattleResNeed;

EffectBase::EffectBase(::base::Value data, std::shared_ptr<qz::skills::battle::BattleRes> battleRes)
    : _data(std::move(data))
{
    setBattleRes(std::move(battleRes));
}

EffectBase::~EffectBase() = default;

qz::skills::base::SkillBase::Needs EffectBase::resNeedVec()
{
    return {BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
            BattleResNeed(BattleResNeed::TYPE_XML, XMLResUrl())};
}

double EffectBase::scale() const
{
    return Constants::uiScale();
}

double EffectBase::positionX() const
{
    return Constants::StageWidth / 2.0;
}

double EffectBase::positionY() const
{
    return Constants::StageHeight / 2.0;
}

std::shared_ptr<::base::ByteArray> EffectBase::getResBmdOrCtf() const
{
    return battleRes() ? battleRes()->getBitmapOrCtfdata(PNGResUrl()) : nullptr;
}

std::shared_ptr<tarvix::XmlElement> EffectBase::getResXml() const
{
    return battleRes() ? battleRes()->getXML(XMLResUrl()) : nullptr;
}

std::string EffectBase::PNGResUrl() const
{
    return "resources/effects/uieffects/" + effectName() + "." + Constants::imageExtension();
}

std::string EffectBase::XMLResUrl() const
{
    return "resources/effects/uieffects/" + effectName() + "-clipData.xml";
}

std::string EffectBase::effectName() const
{
    return EffectFactory::getEffectName(effectKey());
}

void EffectBase::createMC()
{
    std::string why;
    // replaceObj runs within this call, so each build gets its replacement objects from the data
    // as it stands then.
    mc = importClip(getResXml(), getResBmdOrCtf(), replaceObj(), scaleObj(), 1, std::nullopt, 2, why);
    if (!mc) {
        // Returns with mc null, which is why gotoAndStop and the derived classes test it before
        // use.
        clipFailed(effectName(), why);
        return;
    }
    mc->setX(positionX());
    mc->setY(positionY());
    mc->frameRate = frameRate();
    mc->setScaleX(mcScaleX());
    mc->setScaleY(mcScaleY());
    mc->setLoop(loop());
}

void EffectBase::startProcess()
{
    SkillBaseOneAni::startProcess();
    // Only after the base start, which still needs the container to put the clip and backdrop in.
    _container.reset();
}

void EffectBase::gotoAndStop(std::int32_t frame)
{
    if (mc) mc->gotoAndStop(::base::Value(frame));
}

} // namespace qz::skills::effects::uieffects
