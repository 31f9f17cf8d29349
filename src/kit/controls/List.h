#pragma once
// A scrolling column (or any other layout) of rows, one per item of a collection, of which the
// player selects one by tapping its row.
//
// The list is made of two parts that it creates when it first joins the stage: a scroller, for
// dragging, throwing and scroll bars, and a list data view port as the scroller's content, which
// makes and recycles the row renderers. The list keeps every setting itself and passes it to
// the parts in each of its validations; it mirrors the scroller's positions, limits and page
// indices so that they can be read at any time, and carries out scroll requests by item index or
// by page at its next validation (at most one request is pending; a new one replaces it).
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
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace base {
class PropertyTable;
}
namespace engine::display {
class DisplayObject;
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

class Scroller;

class List : public kit::core::KitControl, public renderers::IListItemRendererOwner {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "kit-list-scroller";

    using RendererClass = supportClasses::ListDataViewPort::RendererClass;
    using RendererFactory = supportClasses::ListDataViewPort::RendererFactory;

    // The renderer type of lists made from now on: the kit's default row unless replaced.
    static const RendererClass& defaultItemRendererType();
    static void setDefaultItemRendererType(RendererClass type);

    List();
    ~List() override;

    std::string scrollerName = DEFAULT_CHILD_NAME_SCROLLER;
    // Made when the list first joins the stage.
    const std::shared_ptr<Scroller>& scroller() const { return _scroller; }
    const std::shared_ptr<supportClasses::ListDataViewPort>& dataViewPort() const { return _dataViewPort; }

    // Must stay set once the list is on the stage; a list left without one goes back to the
    // default layout at its next validation.
    const std::shared_ptr<kit::layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<kit::layout::ILayout> value);
    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    // Sends "scroll" at once; the scroller follows at the next validation. NaN is refused with
    // ArgumentError "horizontalScrollPosition cannot be NaN." and the old value stays.
    void setHorizontalScrollPosition(double value);
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    std::int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    std::int32_t verticalPageIndex() const { return _verticalPageIndex; }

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

    // Settings copied by name onto the scroller; names it lacks are skipped. Made empty on first
    // read; null stays null until then; a plain object is copied into a new bag.
    const std::shared_ptr<kit::core::PropertyProxy>& scrollerProperties();
    void setScrollerProperties(const base::Value& value);
    // Settings copied by name onto every row. Made empty on first read; null gives an empty bag;
    // a plain object is copied into a new bag.
    const std::shared_ptr<kit::core::PropertyProxy>& itemRendererProperties();
    void setItemRendererProperties(const base::Value& value);

    const std::shared_ptr<engine::display::DisplayObject>& backgroundSkin() const { return _backgroundSkin; }
    void setBackgroundSkin(std::shared_ptr<engine::display::DisplayObject> value);
    const std::shared_ptr<engine::display::DisplayObject>& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    void setBackgroundDisabledSkin(std::shared_ptr<engine::display::DisplayObject> value);
    const std::shared_ptr<engine::display::DisplayObject>& currentBackgroundSkin() const { return _currentBackgroundSkin; }

    // Space between the list's edges and the scroller.
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _paddingLeft; }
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

    // Forwarded to the scroller once it exists; dropped before. Reads 0 before the scroller exists.
    double scrollerDelayMoveDuration() const;
    void setScrollerDelayMoveDuration(double value);

    // Brings the item at the index into view at the next validation, within the scroll range;
    // animated over `animationDuration` seconds when positive. Asking again for the index already
    // pending changes nothing, not even the duration. An index without an item is dropped.
    void scrollToDisplayIndex(std::int32_t index, double animationDuration = 0);
    // A page request for the next validation; negative indices leave that axis alone.
    void scrollToPageIndex(std::int32_t horizontalPageIndex, std::int32_t verticalPageIndex,
                           double animationDuration = 0);
    void stopScrolling();

    // The control's properties and the list's: the scroll positions, paddings, isSelectable,
    // selectedIndex and scrollerDelayMoveDuration.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    // Disambiguation of the members that both bases declare.
    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    void initialize() override;
    void draw() override;
    // The scroller moved or its limits changed. Subclasses may extend it.
    virtual void scroller_scrollHandler();

private:
    bool autoSizeIfNeeded();
    void refreshScrollerStyles();
    void refreshBackgroundSkin();
    void scroll();
    void childProperties_onChange();
    void dataProvider_resetHandler();
    void scroller_scrollCompleteHandler();
    void dataViewPort_changeHandler();
    void setPadding(double& field, double value);

    std::shared_ptr<Scroller> _scroller;
    std::shared_ptr<supportClasses::ListDataViewPort> _dataViewPort;
    std::int32_t _scrollToIndex = -1;
    std::int32_t _scrollToHorizontalPageIndex = -1;
    std::int32_t _scrollToVerticalPageIndex = -1;
    double _scrollToIndexDuration;
    std::shared_ptr<kit::layout::ILayout> _layout;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    std::int32_t _horizontalPageIndex = 0;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    std::int32_t _verticalPageIndex = 0;
    std::shared_ptr<kit::data::ListCollection> _dataProvider;
    bool _isSelectable = true;
    std::int32_t _selectedIndex = -1;
    std::shared_ptr<kit::core::PropertyProxy> _scrollerProperties;
    std::shared_ptr<kit::core::PropertyProxy> _itemRendererProperties;
    std::shared_ptr<engine::display::DisplayObject> _currentBackgroundSkin;
    std::shared_ptr<engine::display::DisplayObject> _backgroundSkin;
    std::shared_ptr<engine::display::DisplayObject> _backgroundDisabledSkin;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    RendererClass _itemRendererType;
    RendererFactory _itemRendererFactory;
    base::Value _typicalItem = nullptr;
    std::optional<std::string> _itemRendererName;
};

} // namespace kit::controls
