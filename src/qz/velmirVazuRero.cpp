/*
 * Brings the program up in two steps, then keeps the engine in line with the native stage. The
 * constructor only prepares: it sets up the stage, asks for notifications and queues a completion
 * event; the engine is made when that event is handled. From then on the stage handlers share
 * `_engine` and `stage_`: one copies new measures, the other two stop and restart the engine as a
 * pair. The push path, from token to post to trace, runs apart from this and touches no engine
 * state.
 */
#include "qz/velmirVazuRero.h"

#include "base/Error.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/core/Engine.h"
#include "engine/display/Stage.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/Timers.h"
#include "platform/native/NativeApplication.h"
#include "platform/native/RemoteNotificationEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/net/URLVariables.h"
#include "platform/stage/NativeStage.h"
#include "qz/GameContainer.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Debug.h"

namespace qz {

using engine::core::Constants_Welcome;

velmirVazuRero::velmirVazuRero(std::shared_ptr<platform::NativeStage> stage)
    : remoteNot(base::make<platform::RemoteNotifier>()), stage_(std::move(stage)),
      loaderInfo_(base::make<platform::EventDispatcher>())
{
    if (stage_) {
        stage_->setScaleMode("noScale");
        stage_->setAlign("TL");
        stage_->setQuality("low");
    }
    // setPush fills the subscribe options and adds the token listener; activateHandler then
    // subscribes with them. The other way round, the subscription would carry no styles.
    setPush();
    activateHandler();
    // The listener is in place before the event is queued, and the timer lets the constructor
    // return first, so no engine is made on a half-built object.
    loaderInfo_->addEventListener(platform::Event::COMPLETE,
                                  Listener(this, &velmirVazuRero::loaderInfo_completeHandler));
    // The runtime reports the root object loaded once its construction has returned.
    platform::setTimeout(base::Callback<void()>(loaderInfo_,
                                                [info = loaderInfo_.get()] {
                                                    platform::Event complete(platform::Event::COMPLETE);
                                                    info->dispatchEvent(complete);
                                                }),
                         0);
}

velmirVazuRero::~velmirVazuRero() = default;

void velmirVazuRero::setPush()
{
    preferredStyles = {platform::RemoteNotifier::ALERT, platform::RemoteNotifier::BADGE,
                       platform::RemoteNotifier::SOUND};
    subscribeOptions.notificationStyles = preferredStyles;
    remoteNot->addEventListener(platform::RemoteNotificationEvent::TOKEN,
                                Listener(this, &velmirVazuRero::tokenHandler));
}

void velmirVazuRero::tokenHandler(platform::Event& event)
{
    // The cast holds because this handler is registered for TOKEN alone. Each token gets its own
    // request, form and loader, so posts do not share state.
    const auto& token = static_cast<platform::RemoteNotificationEvent&>(event).tokenId();
    platform::URLRequest request(common::ClientSettings::values().pushBase + PUSH_PATH);
    request.setMethod(platform::URLRequestMethod::POST);
    auto form = base::make<platform::URLVariables>();
    form->set("token", token);
    form->set("apnsid", APNS_ID);
    request.setData(base::Value(form));
    // The loop holds the loader while it loads; the answer is not read, only its end traced.
    auto loader = base::make<platform::URLLoader>();
    loader->setDataFormat(platform::URLLoaderDataFormat::TEXT);
    // Every outcome leads to one handler, which tells success from failure by the event type. They
    // are attached before load so that none is missed.
    loader->addEventListener(platform::Event::COMPLETE, Listener(this, &velmirVazuRero::pushEnded));
    loader->addEventListener(platform::IOErrorEvent::IO_ERROR, Listener(this, &velmirVazuRero::pushEnded));
    loader->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, Listener(this, &velmirVazuRero::pushEnded));
    loader->load(request);
}

void velmirVazuRero::pushEnded(platform::Event& event)
{
    if (event.type() == platform::Event::COMPLETE) {
        common::Debug::qzTrace(std::string(PUSH_PATH) + ": the device token was posted");
    } else {
        common::Debug::qzTrace(std::string(PUSH_PATH) + ": the device token was not posted (" + event.type() + ")");
    }
}

void velmirVazuRero::activateHandler()
{
    remoteNot->subscribe(subscribeOptions);
}

void velmirVazuRero::loaderInfo_completeHandler(platform::Event&)
{
    // Taken off at once, since a second completion event would create another engine over the
    // first.
    loaderInfo_->removeEventListener(platform::Event::COMPLETE,
                                     Listener(this, &velmirVazuRero::loaderInfo_completeHandler));
    // These are static settings, made before an instance exists; error checking belongs to the
    // instance and has to wait for create.
    engine::core::Engine::setHandleLostContext(false);
    engine::core::Engine::setMultitouchEnabled(false);
    platform::NativeApplication::nativeApplication()->setSystemIdleMode(platform::NativeApplication::IDLE_KEEP_AWAKE);
    _engine = engine::core::Engine::create(engine::core::Engine::RootClass::of<GameContainer>(), stage_, std::nullopt,
                                           nullptr, "auto", "baselineConstrained");
    _engine->setEnableErrorChecking(false);
    _engine->start();
    // The priority is the largest signed 32-bit value, so listeners with a lower one run later and
    // find the new measures in Constants_Welcome.
    stage_->addEventListener(platform::Event::RESIZE, Listener(this, &velmirVazuRero::stage_resizeHandler), false,
                             RESIZE_PRIORITY, true);
    stage_->addEventListener(platform::Event::DEACTIVATE, Listener(this, &velmirVazuRero::stage_deactivateHandler),
                             false, 0, true);
    base::Rectangle& viewPort = _engine->viewPort();
    // The assignments run right to left: a stage 1920 wide puts 1920 into StageWidth, then into
    // the view port, which is changed through the reference.
    viewPort.width = Constants_Welcome::StageWidth = stage_->stageWidth();
    viewPort.height = Constants_Welcome::StageHeight = stage_->stageHeight();
    Constants_Welcome::refreshRatioScreen();
}

void velmirVazuRero::stage_resizeHandler(platform::Event&)
{
    if (!_engine) return;
    _engine->stage()->setStageWidth(stage_->stageWidth());
    _engine->stage()->setStageHeight(stage_->stageHeight());
    base::Rectangle& viewPort = _engine->viewPort();
    viewPort.width = Constants_Welcome::StageWidth = stage_->stageWidth();
    viewPort.height = Constants_Welcome::StageHeight = stage_->stageHeight();
    Constants_Welcome::refreshRatioScreen();
    try {
        // Hands the changed rectangle to the engine, which may refuse it. Only base::Error is
        // absorbed; other exceptions pass on to the caller.
        _engine->setViewPort(viewPort);
    } catch (const base::Error&) {
        // The constants and the engine's stage already follow the native stage.
    }
}

void velmirVazuRero::stage_deactivateHandler(platform::Event&)
{
    if (_engine) _engine->stop();
    platform::NativeApplication::nativeApplication()->setSystemIdleMode(platform::NativeApplication::IDLE_NORMAL);
    // Added here and taken off again in stage_activateHandler, so an activation restarts the
    // engine only after a deactivation.
    stage_->addEventListener(platform::Event::ACTIVATE, Listener(this, &velmirVazuRero::stage_activateHandler), false,
                             0, true);
}

void velmirVazuRero::stage_activateHandler(platform::Event&)
{
    stage_->removeEventListener(platform::Event::ACTIVATE, Listener(this, &velmirVazuRero::stage_activateHandler));
    platform::NativeApplication::nativeApplication()->setSystemIdleMode(platform::NativeApplication::IDLE_KEEP_AWAKE);
    if (_engine) _engine->start();
}

} // namespace qz
