/*
 * Plays one copy of the same clip over each listed picture and ends them together. Positions and
 * pictures arrive in two lists matched by index. startProcess has createMC build and place the
 * clips, then puts them in the juggler and the container. The first COMPLETE event leads to stop,
 * and stopProcess discards the clips but keeps both lists until dispose.
 */
#include "qz/skills/multiSmart/SkillMultiBuff.h"

#include "base/ByteArray.h"
#include "base/Point.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/XmlElement.h"

namespace qz::skills::multiSmart {

using qz::common::Constants;
using qz::common::Debug;
using qz::skills::battle::BattleResNeed;

SkillMultiBuff::SkillMultiBuff() = default;

SkillMultiBuff::~SkillMultiBuff() = default;

std::int32_t SkillMultiBuff::skillType() const
{
    return qz::skills::base::SkillType::TYPE_MULTI_BUFF;
}

std::string SkillMultiBuff::XMLResUrl() const
{
    return "resources/skills/buffskills/" + buffResKey() + "-clipData.xml";
}

std::string SkillMultiBuff::PNGResUrl() const
{
    return "resources/skills/buffskills/" + buffResKey() + "." + Constants::imageExtension();
}

SkillMultiBuff::Needs SkillMultiBuff::resNeedVec()
{
    return {BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
            BattleResNeed(BattleResNeed::TYPE_XML, XMLResUrl())};
}

void SkillMultiBuff::createMC()
{
    if (!battleRes()) return; // nothing to build from: runs until stopped
    // Set before the clips are built, so startProcess can tell "tried, but got none", which ends
    // the skill, from "no resources", which leaves it running.
    made_ = true;
    _effectList.clear();
    const auto xml = battleRes()->getXML(XMLResUrl());
    const auto image = battleRes()->getBitmapOrCtfdata(PNGResUrl());
    const double u = Constants::uiScale();
    const double cx = _container ? _container->x() : 0, cy = _container ? _container->y() : 0;
    for (std::size_t i = 0; i < _posList.size(); ++i) {
        // The picture list may be shorter than the position list; a missing entry counts as no
        // picture and its position is skipped.
        const auto cell = i < _cellList.size() ? _cellList[i] : nullptr;
        if (!cell) {
            Debug::qzTrace("SkillMultiBuff " + buffResKey() + ": no picture of position " +
                           std::to_string(_posList[i]) + ", no clip there");
            continue;
        }
        std::string why;
        auto clip = importClip(xml, image, ::base::Value::object({{"rw001", ::base::make<engine::display::Sprite>()}}),
                               nullptr, 1, std::nullopt, 2, why);
        if (!clip) {
            Debug::qzTrace("SkillMultiBuff " + buffResKey() + ": no clip: " + why);
            // Every position uses the same clip data and image, so the loop gives up here; clips
            // made before this one are still played.
            break;
        }
        const ::base::Point p = stagePointOf(*cell);
        // Stage coordinates are turned into the container's by taking off its own position. With
        // p.x 300, cx 20 and u 1.5, x is 300 - 20 + 75 = 355.
        clip->setX(p.x - cx + 50 * u);
        clip->setY(p.y - cy + 50 * u);
        clip->setScaleX(u);
        clip->setScaleY(u);
        _effectList.push_back(std::move(clip));
    }
}

void SkillMultiBuff::startProcess()
{
    if (!made_) createMC();
    if (!made_) return; // no resource set
    if (_effectList.empty()) {
        Debug::qzTrace("SkillMultiBuff: no boosted member to show, it ends");
        endOnNextFrame();
        return;
    }
    const auto juggler = kit::core::CurrentEngine::juggler();
    for (const auto& clip : _effectList) {
        clip->setTouchable(false);
        clip->addEventListener(engine::events::Event::COMPLETE,
                               engine::events::EventDispatcher::Listener(
                                   this, [this](engine::events::Event* e) { handlerMCComplete(e); }));
        if (juggler) juggler->add(clip);
        if (_container) _container->addChild(clip);
    }
}

void SkillMultiBuff::handlerMCComplete(engine::events::Event*)
{
    // All listeners go first, so that clips finishing together cannot call stop a second time.
    for (const auto& clip : _effectList) clip->removeEventListeners(engine::events::Event::COMPLETE);
    stop();
}

void SkillMultiBuff::stopProcess()
{
    for (const auto& cell : _cellList) {
        if (cell) cell->setVisible(true);
    }
    for (auto& clip : _effectList) discardClip(clip);
    _effectList.clear();
    // Lets the next start build new clips.
    made_ = false;
}

void SkillMultiBuff::dispose()
{
    SkillBase::dispose();
    // Cleared after the base's dispose, so a stopProcess run from there would still find the
    // pictures to show.
    _posList.clear();
    _cellList.clear();
}

} // namespace qz::skills::multiSmart
