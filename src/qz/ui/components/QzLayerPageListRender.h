#pragma once
// The base of the pages of a paged list (QzLayerPageList): one cell per page, of the list's page
// size. A cell is either built (its display present) or stripped (its data only); the list builds
// the shown page and its two neighbours and strips every other cell.
//
//   class EventPage : public QzLayerPageListRender {
//   public:
//       EventPage() : QzLayerPageListRender(true) {}
//       void initUI() override { /* build the display from the data held */ }
//       void removeDisExceptData() override
//       {
//           QzLayerPageListRender::removeDisExceptData();
//           removeChildren(0, -1, true);      // every display object; the data stays
//       }
//   protected:
//       void onTouch(engine::events::TouchEvent* event) override { /* the tap */ }
//   };
//
// Taps (cells made with canTouch): a touch that began on the cell and ends less than 8 pixels
// sideways from where it began, never went more than 10 pixels sideways meanwhile, and during which
// neither the list scrolled nor the cell left the stage (TapRule). Buttons inside a cell hand their
// touches to buttonTap: the same on the cell's state, released less than 10 pixels sideways.
//
// Ownership: holds its owner (the list's scroll container, which holds the cell) weakly and
// listens to its "scroll" until the owner changes or the cell is disposed.
#include "base/Point.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace kit::controls {
class ScrollContainer;
}

namespace qz::ui::components {

class QzLayerPageListRender : public QZKitControl {
public:
    explicit QzLayerPageListRender(bool canTouch = false);
    ~QzLayerPageListRender() override;

    std::int32_t index() const { return _index; }
    void setIndex(std::int32_t value) { _index = value; }
    bool isCreate() const { return _isCreate; }

    // The page size; setting it also sizes the cell, so that the list's layout gives every cell one
    // whole page, built or not.
    double ownerWidth() const { return _ownerWidth; }
    void setOwnerWidth(double value);
    double ownerHeight() const { return _ownerHeight; }
    void setOwnerHeight(double value);

    std::shared_ptr<kit::controls::ScrollContainer> owner() const { return _owner.lock(); }
    void setOwner(const std::shared_ptr<kit::controls::ScrollContainer>& value);

    // Empty here.
    virtual void resetCacheView() {}
    void addToCache() override {}
    // Builds the display (initUI) when it is not built.
    virtual void createUIWidthData();
    // Marks the display dropped. Subclasses call it, then dispose or remove every display object
    // and keep their data.
    virtual void removeDisExceptData();

    // The touch followed, -1 when none; whether the owner scrolled since it began.
    std::int32_t touchPointID = -1;
    bool hasScrolled = false;
    // A touch on the whole cell, by the cell's tap rule (TapRule::CELL).
    void touchEventHandle(engine::events::Event* event);
    // A touch on a button inside the cell, by the buttons' rule (TapRule::BUTTON) on the cell's
    // touch id, scrolled mark and start point; true for a tap.
    bool buttonTap(engine::events::Event* event);

    void dispose() override;

protected:
    virtual void owner_scrollHandler();
    virtual void removedFromStageHandler();
    // A tap, with the ending touch event. Empty here.
    virtual void onTouch(engine::events::TouchEvent*) {}

    std::int32_t _index = 0;
    bool _isCreate = false;
    double _ownerWidth;
    double _ownerHeight;
    bool _canTouch;

private:
    void stopListeningToOwner();

    std::weak_ptr<kit::controls::ScrollContainer> _owner;
    std::optional<base::Point> _touchBeginPoint;
};

} // namespace qz::ui::components
