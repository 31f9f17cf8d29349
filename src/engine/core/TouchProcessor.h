#pragma once
// Turns the platform's raw pointer events into the engine's touches and touch events.
//
// The engine driver queues every native touch or mouse event with `enqueue` as it arrives and
// calls `advanceTime` once per frame, before the stage's enter-frame broadcast and the juggler.
// `advanceTime` works the queue off in steps: in each step every touch id is updated at most
// once, new touches (and hovering or beginning ones) are hit-tested against the stage, multiple
// taps are counted, and one TouchEvent is sent along the bubble chains of the touches that
// changed. A finger belongs to the object it went down on until it is lifted.
//
// When the native application reports "deactivate" (an incoming call, the home button) every
// pressed touch is ended at once. While the control key is held and simulation is on, a second
// finger (id 1) mirrors the mouse (id 0) through a centre point, shown by a TouchMarker.
//
// A step under a moving finger allocates nothing: the queue and the scratch lists keep their room,
// and the touch event of the last step is renewed for the next unless a listener kept it.
//
// Ownership: holds its current touches, its marker and the touch event it renews; refers to the
// stage (shared) and to the native application (weakly).
#include "base/Object.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Event;
class EventDispatcher;
} // namespace platform

namespace engine::display {
class DisplayObject;
class Stage;
} // namespace engine::display

namespace engine::core {

class TouchMarker;

class TouchProcessor : public base::Object {
public:
    // Seconds and stage units within which a touch-down counts as a further tap.
    static constexpr double MULTITAP_TIME = 0.3;
    static constexpr double MULTITAP_DISTANCE = 25;

    // Listens to the stage's "keyDown" and "keyUp" and, when given, to the native application's
    // "deactivate".
    explicit TouchProcessor(std::shared_ptr<display::Stage> stage,
                            std::shared_ptr<platform::EventDispatcher> nativeApplication = nullptr);
    ~TouchProcessor() override;

    // Stops listening and disposes the marker.
    void dispose();

    // Advances the processor's clock and processes everything queued.
    void advanceTime(double passedTime);
    // Queues one raw event, in stage coordinates. Takes effect at the next advanceTime.
    void enqueue(std::int32_t touchID, std::string_view phase, double globalX, double globalY, double pressure = 1.0,
                 double width = 1.0, double height = 1.0);

    // On: a marker is made, hidden, and added to the stage as its last child. Off: it is removed
    // and disposed.
    bool simulateMultitouch() const { return mTouchMarker != nullptr; }
    void setSimulateMultitouch(bool value);

    // Engine-internal: the touches that exist now, in order of creation; the marker, or null.
    const events::TouchEvent::TouchList& currentTouches() const { return *mCurrentTouches; }
    const std::shared_ptr<TouchMarker>& touchMarker() const { return mTouchMarker; }

private:
    struct QueuedTouch {
        std::int32_t id;
        std::string phase;
        double x;
        double y;
        double pressure;
        double width;
        double height;
    };
    // A touch that hovered over a target when its new event was taken.
    struct HoveringTouch {
        std::shared_ptr<events::Touch> touch;
        std::shared_ptr<display::DisplayObject> target;
        std::shared_ptr<const events::Touch::BubbleChain> bubbleChain;
    };

    void processTouch(const QueuedTouch& queued);
    void onKey(events::Event* event);
    void processTap(events::Touch& touch);
    void addCurrentTouch(std::shared_ptr<events::Touch> touch);
    std::shared_ptr<events::Touch> getCurrentTouch(std::int32_t id) const;
    void removeEndedTouches();
    void monitorInterruptions(bool enable);
    void onInterruption(platform::Event& event);

    std::shared_ptr<display::Stage> mStage;
    double mElapsedTime = 0;
    std::shared_ptr<TouchMarker> mTouchMarker;
    // Shared with the touch events built from it.
    std::shared_ptr<events::TouchEvent::TouchList> mCurrentTouches;
    // In order of arrival: the oldest is taken first, new events join at the end.
    std::vector<QueuedTouch> mQueue;
    std::vector<std::shared_ptr<events::Touch>> mLastTaps;
    bool mShiftDown = false;
    bool mCtrlDown = false;
    // Scratch lists of one step, reused.
    std::vector<std::int32_t> mProcessedTouchIDs;
    std::vector<HoveringTouch> mHoveringTouchData;
    // The event of the last step, renewed for the next one while nobody else holds it.
    std::shared_ptr<events::TouchEvent> mEvent;
    std::weak_ptr<platform::EventDispatcher> mNativeApplication;
    const events::EventDispatcher::Listener mOnKey;
};

} // namespace engine::core
