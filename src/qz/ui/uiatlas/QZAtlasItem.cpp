/*
 * Implements the weak control references and the clean-up of an atlas entry. A reference is
 * matched by lifetime token, and the raw pointer is used only after the token has shown the
 * control alive.
 */
#include "qz/ui/uiatlas/QZAtlasItem.h"

#include "base/ByteArray.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/ui/components/QZKitControl.h"

#include <algorithm>

namespace qz::ui::uiatlas {

// The const is cast away because lock() hands out a control that its user may change.
QZAtlasItem::ControlRef::ControlRef(const components::QZKitControl& control)
    : token_(control.lifetimeToken()), control_(const_cast<components::QZKitControl*>(&control))
{
}

bool QZAtlasItem::ControlRef::is(const components::QZKitControl& control) const
{
    return token_ == control.lifetimeToken();
}

std::shared_ptr<components::QZKitControl> QZAtlasItem::ControlRef::lock() const
{
    if (!alive()) return nullptr;
    return control_->sharedAs<components::QZKitControl>();
}

bool QZAtlasItem::hasControl(const components::QZKitControl& control) const
{
    return std::any_of(controls.begin(), controls.end(), [&](const ControlRef& c) { return c.is(control); });
}

void QZAtlasItem::dispose()
{
    if (atlas) {
        atlas->dispose();
        atlas.reset();
    }
    if (ba) {
        // Emptied before being dropped, so the image memory goes even if someone else still holds
        // the array.
        ba->clear();
        ba.reset();
    }
}

} // namespace qz::ui::uiatlas
