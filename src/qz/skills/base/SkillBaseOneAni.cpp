#include "qz/skills/base/SkillBaseOneAni.h"

#include "base/ByteArray.h"
#include "base/Value.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Debug.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <exception>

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
        if (failed_) {
            if (const auto juggler = kit::core::CurrentEngine::juggler()) {
                pendingEnd_ =
                    juggler->delayCall(engine::animation::DelayedCall::Call(this, &SkillBaseOneAni::endFailed), 0);
            } else {
                endFailed(); // no clock to wait for
            }
        }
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
    if (mc) mc->removeEventListeners(engine::events::Event::COMPLETE);
    stop();
}

void SkillBaseOneAni::stopProcess()
{
    if (pendingEnd_) {
        if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(pendingEnd_.get());
        pendingEnd_.reset();
    }
    failed_ = false;
    if (!mc) return;
    const auto clip = std::move(mc);
    mc.reset();
    clip->stop();
    clip->removeFromParent(false);
    clip->dispose();
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(clip.get());
}

void SkillBaseOneAni::clipFailed(const std::string& key, const std::string& why)
{
    qz::common::Debug::qzTrace(className() + " " + key + ": no clip, the skill ends: " + why);
    failed_ = true;
}

std::shared_ptr<tarvix::ConvertedMovieClip> SkillBaseOneAni::importClip(
    const std::shared_ptr<tarvix::XmlElement>& xml, const std::shared_ptr<::base::ByteArray>& image,
    const ::base::Value& replaceObj, const ::base::Value& scaleObj, std::int32_t direction,
    const std::optional<std::vector<std::string>>& mirrorNames, std::int32_t mirrorDirection, std::string& why)
{
    if (!xml) {
        why = "no clip data";
        return nullptr;
    }
    if (!image) {
        why = "no clip image";
        return nullptr;
    }
    try {
        return tarvix::TimelineClipImporter::importFromXMLReplace(*xml, {image}, true, replaceObj, scaleObj, direction,
                                                                  mirrorNames, mirrorDirection);
    } catch (const std::exception& e) { // the importer's errors, and the engine's on making a texture
        why = std::string("clip refused: ") + e.what();
        return nullptr;
    }
}

void SkillBaseOneAni::endFailed()
{
    pendingEnd_.reset();
    stop();
}

} // namespace qz::skills::base
