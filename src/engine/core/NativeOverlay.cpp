/*
 * Keeps an ordered list of text fields, whose order sets both which field is painted over which
 * and how their texts are joined, and paints them through one shared scale and offset.
 */
#include "engine/core/NativeOverlay.h"

#include "base/Matrix.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace engine::core {

NativeOverlay::NativeOverlay() = default;

NativeOverlay::~NativeOverlay() = default;

void NativeOverlay::addChild(std::shared_ptr<platform::TextField> field)
{
    if (!field) return;
    // Taking the field out first keeps it in the list at most once.
    removeChild(field.get());
    mChildren.push_back(std::move(field));
}

void NativeOverlay::removeChild(const platform::TextField* field)
{
    std::erase_if(mChildren, [field](const auto& child) { return child.get() == field; });
}

std::string NativeOverlay::texts() const
{
    std::string out;
    for (const auto& child : mChildren) {
        if (!out.empty()) out += '\n';
        out += child->text();
    }
    return out;
}

void NativeOverlay::drawOnto(platform::BitmapData& picture) const
{
    for (const auto& child : mChildren) {
        // A hidden field is not painted, though texts() still includes its text.
        if (!child->visible()) continue;
        // The field's own position, then the overlay's scale and position.
        base::Matrix matrix(mScaleX, 0, 0, mScaleY, mX + child->x() * mScaleX, mY + child->y() * mScaleY);
        // With mX 10, mScaleX 2 and a field at x 5, the horizontal offset is 10 + 5 * 2 = 20.
        picture.draw(*child, matrix, true);
    }
}

} // namespace engine::core
