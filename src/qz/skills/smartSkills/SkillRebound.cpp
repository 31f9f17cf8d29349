/*
 * Plays the reflection from the word clip alone. startProcess makes the number and the clip and
 * hooks the clip's frames to enterFrameHandlerMC, which uses _tfAlpha both as the number's alpha
 * and as the step counter, and stops the skill when it runs out. start and stop go straight to
 * SkillBase, past the smart family's own versions, and must stay a pair. The word clip is
 * discarded by the stopProcess inherited from SkillFollowUp.
 */
#include "qz/skills/smartSkills/SkillRebound.h"

#include "base/Point.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/skills/battle/BattleRes.h"
#include "tarvix/ConvertedMovieClip.h"

namespace qz::skills::smartSkills {

using qz::common::Constants;
using qz::skills::battle::BattleResNeed;

namespace {

// A row of its own outside the shared table, at namespace scope because the base keeps a reference
// to it. The flag is not consulted by startProcess below, which hooks the frame callback itself.
constexpr SkillFollowUp::Row kRebound{"SkillRebound", SkillRebound::SKILL_ID, "fanzheng", false};

} // namespace

SkillRebound::SkillRebound() : SkillFollowUp(kRebound) {}

SkillRebound::~SkillRebound() = default;

SkillRebound::Needs SkillRebound::resNeedVec()
{
    return {
        BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGResUrl()),
        BattleResNeed(BattleResNeed::TYPE_XML, XMLresUrl()),
        BattleResNeed(BattleResNeed::TYPE_BITMAP, skillNamePngResUrl()),
        BattleResNeed(BattleResNeed::TYPE_XML, skillNameXmlResUrl()),
        BattleResNeed(BattleResNeed::TYPE_BITMAP, nameEffectResPNG()),
        BattleResNeed(BattleResNeed::TYPE_XML, nameEffectResXML()),
        BattleResNeed(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(faceRole())),
        BattleResNeed(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(uniqueEnemyFaceId())),
    };
}

void SkillRebound::start()
{
    SkillBase::start(); // nothing is hidden
}

void SkillRebound::stop()
{
    SkillBase::stop(); // nothing to show again
}

void SkillRebound::startProcess()
{
    if (toShowTfDamage()) createTfDamage();
    if (!_tfDamage) _tfAlpha = 2; // the steps still count without a number to show
    if (!battleRes()) return;     // nothing to build from: runs until stopped
    if (!targetRole()) {
        qz::common::Debug::qzTrace(className() + " " + reskey() + ": no picture of the member, the skill ends");
        endOnNextFrame();
        return;
    }
    _nameEffect = makeNameEffect();
    if (!_nameEffect) {
        endOnNextFrame();
        return;
    }
    const ::base::Point p = stagePointOf(*targetRole());
    const double u = Constants::uiScale();
    const double cx = _container ? _container->x() : 0, cy = _container ? _container->y() : 0;
    _nameEffect->setX(p.x - cx + 50 * u);
    _nameEffect->setY(p.y - cy + 50 * u);
    _nameEffect->setScaleX(u);
    _nameEffect->setScaleY(u);
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(_nameEffect);
    if (_container) _container->addChild(_nameEffect);
    _nameEffect->setEnterFrameFunc(tarvix::ConvertedMovieClip::FrameCallback(this, &SkillRebound::enterFrameHandlerMC));
    // A word clip too short for ten steps ends the skill on its last frame.
    _nameEffect->addEventListener(
        engine::events::Event::COMPLETE,
        engine::events::EventDispatcher::Listener(this, [this](engine::events::Event* e) { handlerMCComplete(e); }));
}

void SkillRebound::enterFrameHandlerMC(std::int32_t frame, const std::shared_ptr<tarvix::ConvertedMovieClip>&)
{
    if (frame < tfStartFrame()) return;
    // From 2 the alpha stays at about 1 or more for five steps, so the number looks opaque, and
    // then fades. After nine steps rounding leaves it just above 0.2, so the tenth step is the one
    // that stops; another step size or start value can shift the end by a step.
    _tfAlpha -= 0.2;
    if (_tfDamage) {
        // The number joins the container at the first counted step, so it stays unseen until then.
        if (!_tfDamage->parent() && _container) _container->addChild(_tfDamage);
        _tfDamage->setAlpha(_tfAlpha);
        // Comes to -5 u a step, added to the current position: with u = 2 the number climbs 10
        // each time and 100 over ten steps.
        _tfDamage->setY(_tfDamage->y() + Constants::uiScale() * -100 * 0.5 * 0.1);
    }
    // Kept last, since stopping discards the clip whose callback is running.
    if (_tfAlpha < 0.2) stop();
}

// A clip of 10 frames, for example, gives eight steps (frames 3 to 10) and ends here with the
// alpha at about 0.4.
void SkillRebound::handlerMCComplete(engine::events::Event*)
{
    if (_nameEffect) _nameEffect->removeEventListeners(engine::events::Event::COMPLETE);
    qz::common::Debug::qzTrace(className() + " " + reskey() + ": the word clip ended before the number faded");
    stop();
}

} // namespace qz::skills::smartSkills
