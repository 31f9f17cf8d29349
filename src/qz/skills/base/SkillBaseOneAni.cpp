/*
 * Plays one movie clip and ends the skill when that clip reports completion. Starting gets the
 * clip from the subclass's createMC, listens for COMPLETE, then puts it on the juggler and into
 * the container; stopping discards it. A clipFailed call made during createMC sets the flag that
 * startProcess reads to end a start without a clip.
 */
#include "qz/skills/base/SkillBaseOneAni.h"

#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Debug.h"
#include "tarvix/ConvertedMovieClip.h"

namespace qz::skills::base {

namespace {

using CompleteListener = engine::events::EventDispatcher::Listener;

} // namespace

SkillBaseOneAni::SkillBaseOneAni() = default;

SkillBaseOneAni::~SkillBaseOneAni() = default;

void SkillBaseOneAni::startProcess()
{
    failed_ = false;
    if (!mc) createMC();
    if (!mc) {
        if (failed_) endOnNextFrame();
        return;
    }
    mc->setTouchable(false);
    mc->addEventListener(engine::events::Event::COMPLETE,
                         CompleteListener(this, [this](engine::events::Event* event) { handlerMCComplete(event); }));
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(mc);
    if (_container) _container->addChild(mc);
}

void SkillBaseOneAni::handlerMCComplete(engine::events::Event*)
{
    // The listener is taken off while mc is still held, before stop() begins the teardown.
    if (mc) mc->removeEventListeners(engine::events::Event::COMPLETE);
    stop();
}

void SkillBaseOneAni::stopProcess()
{
    failed_ = false;
    discardClip(mc);
}

void SkillBaseOneAni::clipFailed(const std::string& key, const std::string& why)
{
    qz::common::Debug::qzTrace(className() + " " + key + ": no clip, the skill ends: " + why);
    failed_ = true;
}

} // namespace qz::skills::base
