#pragma once
// A scrolling column (or any other layout) of rows, one per item of a collection, of which the
// player selects one by tapping its row.
//
// The list is made of two parts that it creates when it first joins the stage: a scroller, for
// dragging, throwing and scroll bars (ScrollerHost), and a list data view port as the scroller's
// content, which makes and recycles the row renderers. The list keeps every setting itself and
// passes it to the parts in each of its validations; it mirrors the scroller's positions, limits
// and page indices so that they can be read at any time, and carries out scroll requests by item
// index or by page at its next validation (at most one request is pending; a new one replaces
// it).
//
// The scroller's settings bag (scrollerProperties) set to null stays null until it is read.
//
// Without a layout of its own the list uses a virtual vertical layout that stretches the rows to
// its width. Rows are made by the item renderer factory when set, else by the item renderer type.
//
// Events on the list, none bubbling: "change" (selectedIndex changed, by code or by a tap),
// "scroll", "scrollComplete", and "rendererAdd" and "rendererRemove" with the row as data.
//
// Ownership: owns the scroller and the view port (with its rows) as descendants; holds its skins
// while they are its children (never disposing one that it replaces); refers to its collection,
// its layout and its property bags, which it shares with whoever set them.
#include "base/Value.h"
#include "kit/controls/renderers/IListItemRendererOwner.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/controls/supportClasses/ScrollerHost.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace base {
class PropertyTable;
}
namespace kit::core {
class PropertyProxy;
}
namespace kit::data {
class ListCollection;
}
namespace kit::layout {
class ILayout;
}

namespace kit::controls {

class List : public supportClasses::ScrollerHost, public renderers::IListItemRendererOwner {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "kit-list-scroller";

    using RendererClass = supportClasses::ListDataViewPort::RendererClass;
    using RendererFactory = supportClasses::ListDataViewPort::RendererFactory;

    // The renderer type of lists made from now on: the kit's default row unless replaced.
    static const RendererClass& defaultItemRendererType();
    static void setDefaultItemRendererType(RendererClass type);

    List();
    ~List() override;

    // Made when the list first joins the stage.
    const std::shared_ptr<supportClasses::ListDataViewPort>& dataViewPort() const { return _dataViewPort; }

    // Must stay set once the list is on the stage; a list left without one goes back to the
    // default layout at its next validation.
    const std::shared_ptr<kit::layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<kit::layout::ILayout> value);

    const std::shared_ptr<kit::data::ListCollection>& dataProvider() const { return _dataProvider; }
    // Scrolls back to the start (also when the collection is reset); keeps the selected index.
    void setDataProvider(std::shared_ptr<kit::data::ListCollection> value);
    bool isSelectable() const override { return _isSelectable; }
    // Turning it off clears the selection.
    void setIsSelectable(bool value);
    // Not checked against the item count.
    std::int32_t selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(std::int32_t value);
    // Null without a collection or a valid selected index. Setting an item the collection does
    // not hold selects nothing (-1).
    base::Value selectedItem() const;
    void setSelectedItem(const base::Value& item);

    // Settings copied by name onto every row. Made empty on first read; null gives an empty bag;
    // a plain object is copied into a new bag.
    const std::shared_ptr<kit::core::PropertyProxy>& itemRendererProperties();
    void setItemRendererProperties(const base::Value& value);

    // Space between the list's edges and the scroller.
    double paddingTop() const { return _paddings.top; }
    void setPaddingTop(double value);
    double paddingRight() const { return _paddings.right; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _paddings.bottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _paddings.left; }
    void setPaddingLeft(double value);

    // The row class (RendererClass::of<T>()).
    const RendererClass& itemRendererType() const { return _itemRendererType; }
    void setItemRendererType(RendererClass value);
    // When set, makes every row in place of the type.
    const RendererFactory& itemRendererFactory() const { return _itemRendererFactory; }
    void setItemRendererFactory(RendererFactory value);
    // The item measured as the typical row; null: the first item.
    const base::Value& typicalItem() const { return _typicalItem; }
    void setTypicalItem(base::Value value);
    // A name added to the name list of every row.
    const std::optional<std::string>& itemRendererName() const { return _itemRendererName; }
    void setItemRendererName(std::optional<std::string> value);

    // Brings the item at the index into view at the next validation, within the scroll range;
    // animated over `animationDuration` seconds when positive. Asking again for the index already
    // pending changes nothing, not even the duration. An index without an item is dropped.
    void scrollToDisplayIndex(std::int32_t index, double animationDuration = 0);

    // The scroll host's properties and the list's: isSelectable, selectedIndex and the paddings.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    // Disambiguation of the members that both bases declare.
    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    void initialize() override;
    void draw() override;

private:
    void scroll();
    void dataProvider_resetHandler();
    void dataViewPort_changeHandler();
    void setPadding(double& field, double value);

    std::shared_ptr<supportClasses::ListDataViewPort> _dataViewPort;
    std::shared_ptr<kit::layout::ILayout> _layout;
    std::shared_ptr<kit::data::ListCollection> _dataProvider;
    bool _isSelectable = true;
    std::int32_t _selectedIndex = -1;
    std::shared_ptr<kit::core::PropertyProxy> _itemRendererProperties;
    Paddings _paddings;
    RendererClass _itemRendererType;
    RendererFactory _itemRendererFactory;
    base::Value _typicalItem = nullptr;
    std::optional<std::string> _itemRendererName;
};

} // namespace kit::controls
