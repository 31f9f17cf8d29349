#pragma once
// Places items in one column, top to bottom in vector order, separated by a gap inside paddings,
// aligned sideways (or stretched to the view port's width) and, when the column is shorter than
// the view port, shifted down to the middle or the bottom.
//
// Under virtual layout (the default) null entries stand for items without renderers and advance
// the column by the typical item height or, with variable item dimensions, by the height cached
// for their index; the layout caches each item's height the first time it meets it.
//
// Nothing is rounded. Properties that move items send "change" when they change; the typical
// sizes and the scroll-position alignment are stored silently.
#include "kit/layout/IVariableVirtualLayout.h"
#include "kit/layout/ItemSizeCache.h"

#include <string>
#include <string_view>

namespace kit::layout {

class VerticalLayout : public IVariableVirtualLayout {
public:
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";
    static constexpr const char* HORIZONTAL_ALIGN_JUSTIFY = "justify";

    VerticalLayout() = default;

    double gap() const { return _gap; }
    void setGap(double value);
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double value);
    const std::string& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(std::string_view value);
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(std::string_view value);
    bool useVirtualLayout() const override { return _useVirtualLayout; }
    void setUseVirtualLayout(bool value) override;
    bool hasVariableItemDimensions() const override { return _hasVariableItemDimensions; }
    void setHasVariableItemDimensions(bool value) override;
    double typicalItemWidth() const override { return _typicalItemWidth; }
    void setTypicalItemWidth(double value) override { _typicalItemWidth = value; }
    double typicalItemHeight() const override { return _typicalItemHeight; }
    void setTypicalItemHeight(double value) override { _typicalItemHeight = value; }
    // Where getScrollPositionForIndex puts the item in the view port: "top", "middle" or "bottom".
    const std::string& scrollPositionVerticalAlign() const { return _scrollPositionVerticalAlign; }
    void setScrollPositionVerticalAlign(std::string_view value) { _scrollPositionVerticalAlign.assign(value); }

    // Without virtual layout every entry must be non-null (TypeError at the first null; what was
    // placed before it stays placed).
    LayoutBoundsResult layout(const LayoutItems& items, const ViewPortBounds* bounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;
    // Under virtual layout with fixed item heights the empty stretches before and after the range
    // cost the same whatever their length; the items placed and the sizes reported are those of
    // layout() on the same vector with the entries outside the range null.
    LayoutBoundsResult layoutFilledRange(const LayoutItems& items, std::int32_t firstFilled, std::int32_t endFilled,
                                         const ViewPortBounds* bounds = nullptr,
                                         LayoutBoundsResult* result = nullptr) override;
    base::Point measureViewPort(std::int32_t itemCount, const ViewPortBounds* bounds = nullptr,
                                base::Point* result = nullptr) override;
    void resetVariableVirtualCache() override { _heightCache.clear(); }
    void resetVariableVirtualCacheAtIndex(std::int32_t index,
                                          const std::shared_ptr<engine::display::DisplayObject>& item = nullptr) override;
    // Ascending indices, always within 0 ... itemCount - 1. scrollX and width play no part.
    using IVirtualLayout::getVisibleIndicesAtScrollPosition;
    void getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                           std::int32_t itemCount, std::vector<std::int32_t>& result) override;
    // Reads entries 0 ... index, which must exist (RangeError otherwise). x and width play no part.
    base::Point getScrollPositionForIndex(std::int32_t index, const LayoutItems& items, double x, double y,
                                          double width, double height, base::Point* result = nullptr) override;

    // The cache of item heights, for inspection.
    const ItemSizeCache& heightCache() const { return _heightCache; }

private:
    // Sets a property that moves items, sending "change" when it differs (NaN always differs).
    void change(double& field, double value);
    void change(bool& field, bool value);
    void change(std::string& field, std::string_view value);
    // Caches the item's height when the index holds none (sending "change"), or applies the
    // typical height when item heights are fixed.
    void measureItem(engine::display::DisplayObject& item, std::int32_t index);
    // The pass of layout() and layoutFilledRange(): entries outside first ... end - 1 count as null.
    LayoutBoundsResult layoutRange(const LayoutItems& items, std::int32_t first, std::int32_t end,
                                   const ViewPortBounds* bounds, LayoutBoundsResult* result);
    // Moves positionY past the null entries from ... to - 1.
    double skipEmpty(double positionY, std::int32_t from, std::int32_t to) const;

    double _gap = 0;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    std::string _verticalAlign = VERTICAL_ALIGN_TOP;
    std::string _horizontalAlign = HORIZONTAL_ALIGN_LEFT;
    bool _useVirtualLayout = true;
    bool _hasVariableItemDimensions = false;
    double _typicalItemWidth = -1;
    double _typicalItemHeight = -1;
    std::string _scrollPositionVerticalAlign = VERTICAL_ALIGN_MIDDLE;
    ItemSizeCache _heightCache;
};

} // namespace kit::layout
