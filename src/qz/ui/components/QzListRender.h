#pragma once
// The base of every row of a game list (QzList). A row is a screen control that shows one record
// and tells a tap from a scroll: it calls onTouch only when a touch ends within 10 pixels
// (horizontally) of where it began, never went 10 pixels further sideways meanwhile, and the list
// neither scrolled nor took the row off the stage in between.
//
//   class MailRender : public QzListRender {
//   public:
//       MailRender() : QzListRender(true) {}
//   protected:
//       void initialize() override { QzListRender::initialize(); /* fixed layout */ }
//       void applyData() override { /* show _data */ }
//       void onTouch(engine::events::TouchEvent* event) override { /* the tap */ }
//   };
//
// Records: the kit's list gives a new row its record before the row is initialised, and on an
// item update null and then the item again. The base keeps every record in `_data` and calls
// applyData() once the row is initialised and holds a record: at the end of its initialisation
// (after the subclass's initialize) and for every non-null record after that.
//
// Taps: the row listens to its own "touch" when made with canTouch; a subclass may wire a child's
// "touch" to touchEventHandle itself (the event's currentTarget is then the child).
//
// Ownership: holds its owner list weakly and listens to its "scroll" until the owner changes or
// the row is disposed.
#include "base/Point.h"
#include "base/Value.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace kit::controls {
class List;
}

namespace qz::ui::components {

class QzListRender : public QZKitControl, public virtual kit::controls::renderers::IListItemRenderer {
public:
    explicit QzListRender(bool canTouch);
    ~QzListRender() override;

    // IListItemRenderer. The base's selection reads false and ignores writes; rows override both.
    bool isSelected() const override { return false; }
    void setIsSelected(bool) override {}
    const base::Value& data() const override { return _data; }
    void setData(const base::Value& value) override;
    using QZKitControl::setData;
    std::int32_t index() const override { return _index; }
    void setIndex(std::int32_t value) override { _index = value; }
    std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> owner() const override;
    void setOwner(std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> value) override;
    // The owner as the kit's list (null when none or another kind of owner).
    std::shared_ptr<kit::controls::List> ownerList() const;

    // The touch followed, -1 when none; whether the owner scrolled since it began.
    std::int32_t touchPointID = -1;
    bool hasScrolled = false;

    // The tap rule; rows may wire their children's "touch" to it.
    // Takes the "touch" events of the row and of the children wired to it; others are ignored.
    void touchEventHandle(engine::events::Event* event);

    void dispose() override;

    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    // Shows `_data`, which is not null here (see above). Empty here.
    virtual void applyData() {}
    // A tap, with the ending touch event. Empty here.
    virtual void onTouch(engine::events::TouchEvent*) {}
    void owner_scrollHandler();
    void removedFromStageHandler();

    void initialize_addedToStageHandler(engine::events::Event* event) override;

    std::int32_t _index = 0;
    bool _canTouch;
    base::Value _data = nullptr;

private:
    void stopListeningToOwner();

    std::weak_ptr<kit::controls::renderers::IListItemRendererOwner> _owner;
    std::optional<base::Point> _touchBeginPoint;
};

} // namespace qz::ui::components
