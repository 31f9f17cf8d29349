/*
 * Ties a row to the list that shows it: setOwner moves one scroll listener from the old list to
 * the new one, and dispose takes it off before the base class tears the row down. The weakly held
 * owner is cast back to its list type on demand.
 */
#include "kit/controls/renderers/DefaultListItemRenderer.h"

#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "kit/controls/renderers/IListItemRendererOwner.h"

#include <utility>

namespace kit::controls::renderers {

using engine::events::Event;

DefaultListItemRenderer::DefaultListItemRenderer() = default;

DefaultListItemRenderer::~DefaultListItemRenderer() = default;

std::shared_ptr<IListItemRendererOwner> DefaultListItemRenderer::owner() const
{
    return std::dynamic_pointer_cast<IListItemRendererOwner>(_owner.lock());
}

void DefaultListItemRenderer::setOwner(std::shared_ptr<IListItemRendererOwner> value)
{
    const std::shared_ptr<IListItemRendererOwner> old = owner();
    // owner() is null both when no owner is held and when the one held is not a list owner. The
    // expired test tells these apart, so passing null still clears the second kind.
    if (old == value && (value || _owner.expired())) return;
    const Listener onScroll(this, &DefaultListItemRenderer::owner_scrollHandler);
    if (old) old->displayObject().removeEventListener(Event::SCROLL, onScroll);
    _owner = value;
    if (value) {
        setIsToggle(value->isSelectable());
        value->displayObject().addEventListener(Event::SCROLL, onScroll);
    }
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::owner_scrollHandler(Event*)
{
    handleOwnerScroll();
}

void DefaultListItemRenderer::dispose()
{
    if (const auto old = owner()) {
        old->displayObject().removeEventListener(Event::SCROLL,
                                                 Listener(this, &DefaultListItemRenderer::owner_scrollHandler));
    }
    BaseDefaultItemRenderer::dispose();
}

} // namespace kit::controls::renderers
