#pragma once
// The application's root object, which the program makes on the native stage at launch. It
//
// - sets the native stage to no scaling, top-left alignment and low quality;
// - subscribes to remote notifications ("alert", "badge", "sound") and posts every device token
//   it receives to the push server (ClientSettings pushBase + "push/push.php", form fields
//   `token` and `apnsid` "5"; nobody reads the answer and nothing is retried, but its end is
//   traced: "push/push.php: the device token was posted", or "... was not posted (ioError)");
// - when its loading information reports "complete" (the loop turn after it was made), starts the
//   display engine with the root container GameContainer as its root class over the whole native
//   stage (render mode "auto", profile "baselineConstrained"; lost-context handling, multitouch
//   and error checking off), keeps the device awake and measures the screen (Constants_Welcome);
// - follows every native "resize" (highest priority) into the engine's stage, its view port and
//   Constants_Welcome;
// - stops the engine and lets the device sleep on "deactivate", listening for "activate" only
//   then; on "activate" it keeps the device awake and starts the engine again.
//
// Ownership: owns the engine (`engine()`), which the program disposes at the end of the run.
#include "platform/EventDispatcher.h"
#include "platform/native/RemoteNotifier.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::core {
class Engine;
}
namespace platform {
class Event;
class NativeStage;
class RemoteNotificationEvent;
} // namespace platform

namespace qz {

class velmirVazuRero : public platform::EventDispatcher {
public:
    static constexpr const char* PUSH_PATH = "push/push.php";
    static constexpr const char* APNS_ID = "5";
    static constexpr int RESIZE_PRIORITY = 2147483647;

    explicit velmirVazuRero(std::shared_ptr<platform::NativeStage> stage);
    ~velmirVazuRero() override;

    // The root object's loading information: "complete" comes on the loop turn after it was made.
    platform::EventDispatcher& loaderInfo() { return *loaderInfo_; }
    // The engine, once started; null before.
    const std::shared_ptr<engine::core::Engine>& engine() const { return _engine; }
    const std::shared_ptr<platform::RemoteNotifier>& remoteNotifier() const { return remoteNot; }

private:
    void setPush();
    void tokenHandler(platform::Event& event);
    void pushEnded(platform::Event& event);
    void activateHandler();
    void loaderInfo_completeHandler(platform::Event&);
    void stage_resizeHandler(platform::Event&);
    void stage_deactivateHandler(platform::Event&);
    void stage_activateHandler(platform::Event&);

    std::shared_ptr<engine::core::Engine> _engine;
    platform::RemoteNotifierSubscribeOptions subscribeOptions;
    std::vector<std::string> preferredStyles;
    std::shared_ptr<platform::RemoteNotifier> remoteNot;
    std::shared_ptr<platform::NativeStage> stage_;
    std::shared_ptr<platform::EventDispatcher> loaderInfo_;
};

} // namespace qz
