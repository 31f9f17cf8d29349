#pragma once
// What every layout of the kit shares: a gap between items, four paddings, where the items sit
// in the view port across and down, whether the layout is virtual, and the typical item size that
// a virtual layout estimates items without renderers by.
//
// Properties that move items send "change" when they change (NaN always differs); the typical
// sizes are stored silently. Each layout reads the two alignments in its own way (see its class);
// the names here are those all of them know.
#include <string>
#include <string_view>

namespace kit::layout {

template <class Interface>
class LayoutBase : public Interface {
public:
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";

    double gap() const { return _gap; }
    void setGap(double value) { change(_gap, value); }
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double value) { change(_paddingTop, value); }
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double value) { change(_paddingRight, value); }
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double value) { change(_paddingBottom, value); }
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double value) { change(_paddingLeft, value); }
    const std::string& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(std::string_view value) { change(_verticalAlign, value); }
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(std::string_view value) { change(_horizontalAlign, value); }
    bool useVirtualLayout() const override { return _useVirtualLayout; }
    void setUseVirtualLayout(bool value) override { change(_useVirtualLayout, value); }
    double typicalItemWidth() const override { return _typicalItemWidth; }
    void setTypicalItemWidth(double value) override { _typicalItemWidth = value; }
    double typicalItemHeight() const override { return _typicalItemHeight; }
    void setTypicalItemHeight(double value) override { _typicalItemHeight = value; }

protected:
    // The defaults that differ between layouts: the horizontal alignment and the typical size
    // (both sides) before the owner writes one.
    LayoutBase(const char* horizontalAlign, double typicalItemSize)
        : _horizontalAlign(horizontalAlign), _typicalItemWidth(typicalItemSize), _typicalItemHeight(typicalItemSize)
    {
    }

    // Sets a property that moves items, sending "change" when it differs (NaN always differs).
    void change(double& field, double value)
    {
        if (field == value) return;
        field = value;
        this->dispatchChange();
    }
    void change(bool& field, bool value)
    {
        if (field == value) return;
        field = value;
        this->dispatchChange();
    }
    void change(std::string& field, std::string_view value)
    {
        if (field == value) return;
        field.assign(value);
        this->dispatchChange();
    }

    double _gap = 0;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    std::string _verticalAlign = VERTICAL_ALIGN_TOP;
    std::string _horizontalAlign;
    bool _useVirtualLayout = true;
    double _typicalItemWidth;
    double _typicalItemHeight;
};

} // namespace kit::layout
