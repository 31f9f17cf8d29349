#pragma once
// Places items in one column, top to bottom in vector order, separated by a gap inside paddings,
// aligned sideways (or stretched to the view port's width) and, when the column is shorter than
// the view port, shifted down to the middle or the bottom.
//
// Under virtual layout (the default) null entries stand for items without renderers and advance
// the column by the typical item height or, with variable item dimensions, by the height cached
// for their index; the layout caches each item's height the first time it meets it.
//
// getScrollPositionForIndex reads entries 0 ... index, which must exist (RangeError otherwise).
//
// The run itself is LinearLayout's, along y.
#include "kit/layout/LinearLayout.h"

#include <string>
#include <string_view>

namespace kit::layout {

class VerticalLayout : public LinearLayout {
public:
    static constexpr const char* HORIZONTAL_ALIGN_JUSTIFY = "justify";

    VerticalLayout() : LinearLayout(Axis::Y, VERTICAL_ALIGN_MIDDLE, false) {}

    // Where getScrollPositionForIndex puts the item in the view port: "top", "middle" or "bottom".
    const std::string& scrollPositionVerticalAlign() const { return scrollPositionAlign_; }
    void setScrollPositionVerticalAlign(std::string_view value) { scrollPositionAlign_.assign(value); }

    // The cache of item heights, for inspection.
    const ItemSizeCache& heightCache() const { return sizeCache_; }
};

} // namespace kit::layout
