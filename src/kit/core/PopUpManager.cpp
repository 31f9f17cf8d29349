#include "kit/core/PopUpManager.h"

#include "base/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpOverlay.h"

#include <algorithm>

namespace kit::core {

namespace {

using engine::display::DisplayObject;
using engine::display::Stage;
using engine::events::Event;
using Listener = engine::events::EventDispatcher::Listener;

struct OverlayEntry {
    std::weak_ptr<DisplayObject> popUp; // weak: the table never keeps a pop-up alive
    std::shared_ptr<DisplayObject> overlay;
};

// An overlay whose pop-up has left the stage; it goes at the stage's next "enterFrame".
struct PendingOverlay {
    std::weak_ptr<DisplayObject> popUp;
    std::shared_ptr<DisplayObject> overlay;
};

struct State {
    std::vector<std::shared_ptr<DisplayObject>> popUps;
    std::vector<OverlayEntry> overlays;
    std::vector<PendingOverlay> pending;
    PopUpManager::OverlayFactory overlayFactory{&PopUpManager::defaultOverlayFactory};
};

State& state()
{
    static State s;
    return s;
}

std::vector<OverlayEntry>::iterator findOverlay(const DisplayObject* popUp)
{
    auto& overlays = state().overlays;
    // Entries whose pop-up is gone are dropped on the way.
    std::erase_if(overlays, [](const OverlayEntry& e) { return e.popUp.expired(); });
    return std::find_if(overlays.begin(), overlays.end(),
                        [&](const OverlayEntry& e) { return e.popUp.lock().get() == popUp; });
}

std::shared_ptr<Stage> currentStage()
{
    auto stage = CurrentEngine::stage();
    if (!stage) throw base::IllegalOperationError("Pop-ups need the stage of a running engine.");
    return stage;
}

} // namespace

std::shared_ptr<DisplayObject> PopUpManager::defaultOverlayFactory()
{
    return base::make<PopUpOverlay>();
}

const PopUpManager::OverlayFactory& PopUpManager::overlayFactory()
{
    return state().overlayFactory;
}

void PopUpManager::setOverlayFactory(OverlayFactory factory)
{
    state().overlayFactory = std::move(factory);
}

const std::vector<std::shared_ptr<DisplayObject>>& PopUpManager::popUps()
{
    return state().popUps;
}

void PopUpManager::addPopUp(std::shared_ptr<DisplayObject> popUp, bool isModal, bool isCentered,
                            OverlayFactory customOverlayFactory)
{
    if (!popUp) throw base::ArgumentError("A pop-up cannot be null.");
    const auto stage = currentStage();
    auto& s = state();
    const Listener onRemoved(&PopUpManager::popUp_removedFromStageHandler);

    if (isPopUp(popUp.get())) {
        // Open already: it is shown again on top. Its removal handler must not run for the
        // move, and its old overlay goes now, since a new one (if modal) takes its place below
        // it at once; left behind, the old one would block every touch for good.
        popUp->removeEventListener(Event::REMOVED_FROM_STAGE, onRemoved);
        s.popUps.erase(std::find(s.popUps.begin(), s.popUps.end(), popUp));
        if (const auto it = findOverlay(popUp.get()); it != s.overlays.end()) {
            const auto overlay = it->overlay;
            s.overlays.erase(it);
            overlay->removeFromParent(true);
        }
    }

    if (isModal) {
        OverlayFactory factory = customOverlayFactory ? customOverlayFactory : s.overlayFactory;
        auto overlay = factory ? factory() : defaultOverlayFactory();
        if (!overlay) overlay = defaultOverlayFactory();
        overlay->setWidth(stage->stageWidth());
        overlay->setHeight(stage->stageHeight());
        stage->addChild(overlay);
        if (const auto it = findOverlay(popUp.get()); it != s.overlays.end()) {
            it->overlay = std::move(overlay); // an overlay still waiting for its frame stays pending
        } else {
            s.overlays.push_back({popUp, std::move(overlay)});
        }
    }

    s.popUps.push_back(popUp);
    try {
        stage->addChild(popUp);
    } catch (...) {
        // A pop-up that fails while it is added (a control builds itself in its addition) is not
        // open: it leaves the list and the stage, and its overlay goes at once.
        std::erase(s.popUps, popUp);
        if (const auto it = findOverlay(popUp.get()); it != s.overlays.end()) {
            const auto overlay = it->overlay;
            s.overlays.erase(it);
            overlay->removeFromParent(true);
        }
        if (popUp->parent() == stage.get()) popUp->removeFromParent(false);
        throw;
    }
    popUp->addEventListener(Event::REMOVED_FROM_STAGE, onRemoved);
    if (s.popUps.size() == 1) stage->addEventListener(Event::RESIZE, Listener(&PopUpManager::stage_resizeHandler));
    if (isCentered) centerPopUp(*popUp);
}

void PopUpManager::removePopUp(const std::shared_ptr<DisplayObject>& popUp, bool dispose)
{
    if (!popUp || !isPopUp(popUp.get())) return;
    popUp->removeFromParent(dispose);
}

void PopUpManager::removePopUpByClassName(const base::Class<DisplayObject>& popUpClass)
{
    // A copy: every removal shortens the list at once.
    const std::vector<std::shared_ptr<DisplayObject>> open = state().popUps;
    for (const auto& popUp : open) {
        if (popUpClass.isInstance(popUp.get())) removePopUp(popUp, true);
    }
}

bool PopUpManager::isPopUp(const DisplayObject* target)
{
    const auto& popUps = state().popUps;
    return target && std::any_of(popUps.begin(), popUps.end(), [&](const auto& p) { return p.get() == target; });
}

void PopUpManager::centerPopUp(DisplayObject& popUp)
{
    const auto stage = currentStage();
    popUp.setX((stage->stageWidth() - popUp.width()) * 0.5);
    popUp.setY((stage->stageHeight() - popUp.height()) * 0.5);
}

std::shared_ptr<DisplayObject> PopUpManager::overlayOf(const DisplayObject* popUp)
{
    const auto it = findOverlay(popUp);
    return it == state().overlays.end() ? nullptr : it->overlay;
}

void PopUpManager::reset()
{
    state() = State{};
}

void PopUpManager::popUp_removedFromStageHandler(Event* event)
{
    auto* popUp = dynamic_cast<DisplayObject*>(event ? event->currentTarget() : nullptr);
    if (!popUp) return;
    const Listener onRemoved(&PopUpManager::popUp_removedFromStageHandler);
    popUp->removeEventListener(Event::REMOVED_FROM_STAGE, onRemoved);

    auto& s = state();
    const auto open = std::find_if(s.popUps.begin(), s.popUps.end(), [&](const auto& p) { return p.get() == popUp; });
    if (open == s.popUps.end()) return;
    const std::shared_ptr<DisplayObject> held = *open; // the listener list of the stage event holds it too
    s.popUps.erase(open);

    const auto stage = popUp->stage() ? popUp->stage()->sharedAs<Stage>() : CurrentEngine::stage();
    if (const auto it = findOverlay(popUp); it != s.overlays.end() && stage) {
        s.pending.push_back({it->popUp, it->overlay});
        stage->addEventListener(Event::ENTER_FRAME, Listener(&PopUpManager::stage_enterFrameHandler));
    }
    if (s.popUps.empty() && stage)
        stage->removeEventListener(Event::RESIZE, Listener(&PopUpManager::stage_resizeHandler));
}

void PopUpManager::stage_enterFrameHandler(Event* event)
{
    if (auto* stage = event ? event->currentTarget() : nullptr) {
        stage->removeEventListener(Event::ENTER_FRAME, Listener(&PopUpManager::stage_enterFrameHandler));
    }
    auto& s = state();
    const std::vector<PendingOverlay> due = std::move(s.pending);
    s.pending.clear();
    for (const PendingOverlay& p : due) {
        p.overlay->removeFromParent(true);
        // The pop-up may have been opened again meanwhile, with a new overlay: that one stays.
        const auto popUp = p.popUp.lock();
        if (const auto it = findOverlay(popUp.get()); popUp && it != s.overlays.end() && it->overlay == p.overlay) {
            s.overlays.erase(it);
        }
    }
}

void PopUpManager::stage_resizeHandler(Event* event)
{
    const auto* stage = dynamic_cast<const Stage*>(event ? event->currentTarget() : nullptr);
    if (!stage) return;
    auto& s = state();
    for (const auto& popUp : std::vector<std::shared_ptr<DisplayObject>>(s.popUps)) {
        if (const auto it = findOverlay(popUp.get()); it != s.overlays.end()) {
            const auto overlay = it->overlay;
            overlay->setWidth(stage->stageWidth());
            overlay->setHeight(stage->stageHeight());
        }
    }
}

} // namespace kit::core
