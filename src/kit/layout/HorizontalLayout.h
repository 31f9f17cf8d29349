#pragma once
// Places items in one row, left to right in vector order, separated by a gap inside paddings,
// aligned vertically (or stretched to the view port's height) and, when the row is narrower than
// the view port, shifted right to the centre or the right edge.
//
// Under virtual layout (the default) null entries stand for items without renderers and advance
// the row by the typical item width or, with variable item dimensions, by the width cached for
// their index; the layout caches each item's width the first time it meets it.
//
// getScrollPositionForIndex reads entries 0 ... index; an entry past the end of items is traced
// and counts as an item without a renderer (its cached width or the typical width).
//
// The run itself is LinearLayout's, along x.
#include "kit/layout/LinearLayout.h"

#include <string>
#include <string_view>

namespace kit::layout {

class HorizontalLayout : public LinearLayout {
public:
    static constexpr const char* VERTICAL_ALIGN_JUSTIFY = "justify";

    HorizontalLayout() : LinearLayout(Axis::X, HORIZONTAL_ALIGN_CENTER, true) {}

    // Where getScrollPositionForIndex puts the item in the view port: "left", "center" or "right".
    const std::string& scrollPositionHorizontalAlign() const { return scrollPositionAlign_; }
    void setScrollPositionHorizontalAlign(std::string_view value) { scrollPositionAlign_.assign(value); }

    // The cache of item widths, for inspection.
    const ItemSizeCache& widthCache() const { return sizeCache_; }
};

} // namespace kit::layout
