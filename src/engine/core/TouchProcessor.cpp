/*
 * Runs queued pointer events through a list of current touches and dispatches one shared touch
 * event per step. Input enters through enqueue and onKey, which only append to the queue, and
 * takes effect when advanceTime drains it. Each step updates touches through processTouch,
 * dispatches to objects a hovering pointer has left, then to the touches just processed, and
 * finally drops ended ones. The touch list is shared with the events built from it, so listeners
 * see its current state. An interruption bypasses the queue and ends pressed touches immediately.
 * Listeners may run arbitrary code, so the loops around dispatches work on indices or copies.
 */
#include "engine/core/TouchProcessor.h"

#include "base/Point.h"
#include "engine/core/TouchMarker.h"
#include "engine/display/Stage.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/utils/ScopeExit.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace engine::core {

using events::KeyboardEvent;
using events::Touch;
using events::TouchEvent;
using events::TouchPhase;

namespace {

constexpr std::uint32_t kKeyShift = 16;
constexpr std::uint32_t kKeyControl = 17;
constexpr std::uint32_t kKeyCommand = 15;

// A strong reference to the object hit; one that no shared_ptr holds (a stage kept by value) gets
// a reference that owns nothing, its owner keeps it alive.
std::shared_ptr<display::DisplayObject> hold(display::DisplayObject* object)
{
    if (!object) return nullptr;
    if (auto strong = object->weak_from_this().lock()) return std::static_pointer_cast<display::DisplayObject>(strong);
    // The aliasing constructor with an empty owner gives a pointer that is not null but has a use
    // count of zero, so releasing it never deletes the object.
    return std::shared_ptr<display::DisplayObject>(std::shared_ptr<void>(), object);
}

} // namespace

TouchProcessor::TouchProcessor(std::shared_ptr<display::Stage> stage,
                               std::shared_ptr<platform::EventDispatcher> nativeApplication)
    : mStage(std::move(stage)), mCurrentTouches(std::make_shared<events::TouchEvent::TouchList>()),
      mNativeApplication(nativeApplication), mOnKey(this, &TouchProcessor::onKey)
{
    if (mStage) {
        mStage->addEventListener(KeyboardEvent::KEY_DOWN, mOnKey);
        mStage->addEventListener(KeyboardEvent::KEY_UP, mOnKey);
    }
    // Touches can be cut off from now on; without a native application this call does nothing.
    monitorInterruptions(true);
}

TouchProcessor::~TouchProcessor() = default;

void TouchProcessor::dispose()
{
    // Undoes the constructor's registrations, using the same mOnKey for the removal. The marker is
    // disposed but mTouchMarker stays set, so simulateMultitouch() still answers true afterwards.
    monitorInterruptions(false);
    if (mStage) {
        mStage->removeEventListener(KeyboardEvent::KEY_DOWN, mOnKey);
        mStage->removeEventListener(KeyboardEvent::KEY_UP, mOnKey);
    }
    if (mTouchMarker) mTouchMarker->dispose();
}

void TouchProcessor::advanceTime(double passedTime)
{
    mElapsedTime += passedTime;
    // Between steps the kept event names no touch, so that no touch outlives its step through it.
    utils::ScopeExit releaseEvent([this] {
        // A use count of one means that only mEvent holds the event. If a listener kept it, its
        // touches must stay readable, so it is left as it is.
        if (mEvent && mEvent.use_count() == 1) mEvent->releaseTouches();
    });

    // Taps too old to be followed by another.
    for (std::size_t i = mLastTaps.size(); i-- > 0;) {
        // Walking backwards keeps the remaining indices valid across an erase. A tap stamped 1.0
        // is dropped when the clock reads 1.31, since 0.31 exceeds 0.3. Age is tested only here;
        // processTap looks at distance alone.
        if (mElapsedTime - mLastTaps[i]->timestamp() > MULTITAP_TIME)
            mLastTaps.erase(mLastTaps.begin() + std::ptrdiff_t(i));
    }

    // One pass is one step. With "began 0, moved 0, began 1" queued, the first step takes only
    // "began 0" and the second takes the other two, so order of arrival is kept across ids. Events
    // that listeners enqueue while the loop runs are handled in this same call.
    while (!mQueue.empty()) {
        mProcessedTouchIDs.clear();
        mHoveringTouchData.clear();

        // A finger that sends nothing in this step stays down as "stationary".
        for (const auto& touch : *mCurrentTouches) {
            if (touch->phase() == TouchPhase::BEGAN || touch->phase() == TouchPhase::MOVED) {
                touch->setPhase(TouchPhase::STATIONARY);
            }
        }

        // At most one event per touch id; a second one waits for the next step.
        while (!mQueue.empty() && std::find(mProcessedTouchIDs.begin(), mProcessedTouchIDs.end(), mQueue.front().id) ==
                                      mProcessedTouchIDs.end()) {
            // Taken out of the queue before it is processed, so the loop condition next looks at
            // the event behind it.
            const QueuedTouch queued = std::move(mQueue.front());
            mQueue.erase(mQueue.begin());
            if (auto current = getCurrentTouch(queued.id);
                current && current->phase() == TouchPhase::HOVER && current->target()) {
                // Recorded before processTouch, which may give the touch a new target; the old
                // target and chain are needed later to tell the object that was left.
                mHoveringTouchData.push_back({current, current->target(), current->bubbleChain()});
            }
            processTouch(queued);
            mProcessedTouchIDs.push_back(queued.id);
        }

        // Whatever the listeners do, the touches that ended in this step go.
        utils::ScopeExit removeEnded([this] { removeEndedTouches(); });

        // The last step's event serves again unless a listener kept it.
        if (mEvent && mEvent.use_count() == 1)
            mEvent->renew(mShiftDown, mCtrlDown);
        else
            mEvent = base::make<TouchEvent>(TouchEvent::TOUCH, mCurrentTouches, mShiftDown, mCtrlDown, true);
        // This second reference keeps the event alive during the dispatches. It also raises the
        // use count, so a nested advanceTime call from a listener makes its own event instead of
        // renewing the one being sent.
        const std::shared_ptr<TouchEvent> event = mEvent;

        // The object a hovering pointer left learns of it.
        for (std::size_t i = 0; i < mHoveringTouchData.size(); ++i) {
            const HoveringTouch hovering = mHoveringTouchData[i];
            // A pointer still over the same object is skipped here and reaches that object once,
            // through the loop below.
            if (hovering.touch->target() != hovering.target) event->dispatch(*hovering.bubbleChain);
        }

        // By index, on copies: listeners run in between.
        for (std::size_t i = 0; i < mProcessedTouchIDs.size(); ++i) {
            // Looked up again by id because an earlier listener may have caused the touch to leave
            // the list; a missing touch is passed over.
            if (auto touch = getCurrentTouch(mProcessedTouchIDs[i])) touch->dispatchEvent(*event);
        }
    }
}

void TouchProcessor::enqueue(std::int32_t touchID, std::string_view phase, double globalX, double globalY,
                             double pressure, double width, double height)
{
    mQueue.push_back({touchID, std::string(phase), globalX, globalY, pressure, width, height});

    // The simulated finger follows the mouse while the control key is held.
    if (mCtrlDown && simulateMultitouch() && touchID == 0) {
        mTouchMarker->moveMarker(globalX, globalY, mShiftDown);
        // Queued directly behind the mouse event and under another id, so one step can take both
        // and listeners see the two fingers move together.
        mQueue.push_back({1, std::string(phase), mTouchMarker->mockX(), mTouchMarker->mockY(), 1.0, 1.0, 1.0});
    }
}

void TouchProcessor::setSimulateMultitouch(bool value)
{
    // Besides avoiding a second marker, this ensures that the branch for switching off has a
    // marker to remove.
    if (value == simulateMultitouch()) return;
    if (value) {
        mTouchMarker = base::make<TouchMarker>();
        mTouchMarker->setVisible(false);
        if (mStage) mStage->addChild(mTouchMarker);
    } else {
        // Moving the pointer out first makes simulateMultitouch() false before the marker is
        // removed, so code called during the removal finds simulation already off. With no stage
        // the marker has no parent, and removeFromParent(true) disposes it directly.
        const std::shared_ptr<TouchMarker> marker = std::move(mTouchMarker);
        marker->removeFromParent(true);
    }
}

void TouchProcessor::processTouch(const QueuedTouch& queued)
{
    std::shared_ptr<Touch> touch = getCurrentTouch(queued.id);
    if (!touch) {
        // The touch starts without a target; one whose first event is neither a hover nor a
        // beginning stays without one.
        touch = base::make<Touch>(queued.id, queued.x, queued.y, queued.phase, nullptr);
        addCurrentTouch(touch);
    }

    touch->setPosition(queued.x, queued.y);
    touch->setPhase(queued.phase);
    touch->setTimestamp(mElapsedTime);
    touch->setPressure(queued.pressure);
    touch->setSize(queued.width, queued.height);

    // Only a hovering or beginning touch finds its target; later phases keep it.
    if (queued.phase == TouchPhase::HOVER || queued.phase == TouchPhase::BEGAN) {
        // The queued position is used unconverted because it is already in stage coordinates.
        // Without a stage, or with nothing hit, the target becomes null.
        display::DisplayObject* hit = mStage ? mStage->hitTest(base::Point(queued.x, queued.y), true) : nullptr;
        touch->setTarget(hold(hit));
    }

    // Comes last because the tap count relies on the position and timestamp set above.
    if (queued.phase == TouchPhase::BEGAN) processTap(*touch);
}

void TouchProcessor::onKey(events::Event* event)
{
    const auto* key = dynamic_cast<const KeyboardEvent*>(event);
    // A plain event can also carry a key press, in which case its data holds the key code.
    const std::uint32_t keyCode = key ? key->keyCode() : event->data().toUint();
    const bool down = event->type() == KeyboardEvent::KEY_DOWN;

    if (keyCode == kKeyShift) {
        mShiftDown = down;
        return;
    }
    if (keyCode != kKeyControl && keyCode != kKeyCommand) return;

    const bool wasCtrlDown = mCtrlDown;
    mCtrlDown = down;
    // A held key may repeat its "keyDown". Stopping when the state has not changed keeps the
    // simulated finger from being queued again each time.
    if (!simulateMultitouch() || wasCtrlDown == mCtrlDown) return;

    mTouchMarker->setVisible(mCtrlDown);
    const double centerX = mStage ? mStage->stageWidth() / 2.0 : 0.0;
    const double centerY = mStage ? mStage->stageHeight() / 2.0 : 0.0;
    // The centre is set before the marker is moved to the mouse, so that the mock position read
    // further down belongs to the centre of the present stage size.
    mTouchMarker->moveCenter(centerX, centerY);

    const std::shared_ptr<Touch> mouseTouch = getCurrentTouch(0);
    const std::shared_ptr<Touch> mockedTouch = getCurrentTouch(1);
    if (mouseTouch) mTouchMarker->moveMarker(mouseTouch->globalX(), mouseTouch->globalY());

    // A finger that has already ended is not lifted twice. The lift is queued at the finger's last
    // position and sent by the next advanceTime.
    if (wasCtrlDown && mockedTouch && mockedTouch->phase() != TouchPhase::ENDED) {
        // Control released: the simulated finger is lifted.
        mQueue.push_back({1, TouchPhase::ENDED, mockedTouch->globalX(), mockedTouch->globalY(), 1.0, 1.0, 1.0});
    } else if (mCtrlDown && mouseTouch) {
        // Control pressed: the simulated finger appears, down when the mouse is.
        const bool pressed = mouseTouch->phase() == TouchPhase::BEGAN || mouseTouch->phase() == TouchPhase::MOVED;
        mQueue.push_back({1, pressed ? TouchPhase::BEGAN : TouchPhase::HOVER, mTouchMarker->mockX(),
                          mTouchMarker->mockY(), 1.0, 1.0, 1.0});
    }
}

void TouchProcessor::processTap(Touch& touch)
{
    // Comparing squares avoids a square root. Offsets of 15 and 20 give 225 + 400 = 625, which
    // equals 25 * 25 and still counts as near.
    constexpr double maxDistanceSq = MULTITAP_DISTANCE * MULTITAP_DISTANCE;
    auto nearby = std::find_if(mLastTaps.begin(), mLastTaps.end(), [&](const std::shared_ptr<Touch>& tap) {
        const double dx = tap->globalX() - touch.globalX();
        const double dy = tap->globalY() - touch.globalY();
        return dx * dx + dy * dy <= maxDistanceSq;
    });
    if (nearby != mLastTaps.end()) {
        touch.setTapCount((*nearby)->tapCount() + 1);
        // The earlier tap is replaced by the new one, so a third tap is measured from the second
        // in both time and place and gets the count 3.
        mLastTaps.erase(nearby);
    } else {
        touch.setTapCount(1);
    }
    // A copy is stored because the live touch keeps changing position and timestamp while the
    // finger moves.
    mLastTaps.push_back(touch.clone());
}

void TouchProcessor::addCurrentTouch(std::shared_ptr<Touch> touch)
{
    auto& touches = *mCurrentTouches;
    for (std::size_t i = touches.size(); i-- > 0;) {
        // Keeps ids unique in the list, which getCurrentTouch relies on when it returns the first
        // match.
        if (touches[i]->id() == touch->id()) touches.erase(touches.begin() + std::ptrdiff_t(i));
    }
    touches.push_back(std::move(touch));
}

std::shared_ptr<Touch> TouchProcessor::getCurrentTouch(std::int32_t id) const
{
    for (const auto& touch : *mCurrentTouches) {
        if (touch->id() == id) return touch;
    }
    return nullptr;
}

void TouchProcessor::removeEndedTouches()
{
    auto& touches = *mCurrentTouches;
    for (std::size_t i = touches.size(); i-- > 0;) {
        if (touches[i]->phase() == TouchPhase::ENDED) touches.erase(touches.begin() + std::ptrdiff_t(i));
    }
}

void TouchProcessor::monitorInterruptions(bool enable)
{
    const std::shared_ptr<platform::EventDispatcher> application = mNativeApplication.lock();
    if (!application) return; // no native application here: nothing cuts touches off
    // Built anew for each call from the same object and method, so that the removal names the same
    // listener as the registration.
    const platform::EventDispatcher::Listener listener(this, &TouchProcessor::onInterruption);
    if (enable) {
        application->addEventListener(platform::Event::DEACTIVATE, listener, false, 0, true);
    } else {
        application->removeEventListener(platform::Event::DEACTIVATE, listener);
    }
}

void TouchProcessor::onInterruption(platform::Event&)
{
    // All pressed touches are marked before the first dispatch, so every listener sees the whole
    // interruption at once. Hovering touches keep their phase.
    for (const auto& touch : *mCurrentTouches) {
        const std::string& phase = touch->phase();
        if (phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED || phase == TouchPhase::STATIONARY) {
            touch->setPhase(TouchPhase::ENDED);
        }
    }

    auto event = base::make<TouchEvent>(TouchEvent::TOUCH, mCurrentTouches, mShiftDown, mCtrlDown, true);
    // A copy to walk, since listeners run in between; the list empties whatever they do.
    const events::TouchEvent::TouchList touches = *mCurrentTouches;
    // Cleared only after the dispatches, because the event reads the same list. Hovering touches
    // go too; a later event with their id creates a new touch.
    utils::ScopeExit empty([this] { mCurrentTouches->clear(); });
    for (const auto& touch : touches) touch->dispatchEvent(*event);
}

} // namespace engine::core
