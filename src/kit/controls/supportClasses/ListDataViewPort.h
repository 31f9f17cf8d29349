#pragma once
// The content of a list: it turns the items of the list's collection into row renderers, lets the
// list's layout place them and takes the laid-out content's size as its own.
//
// Under a virtual layout only the rows the layout reports visible at the current scroll position
// get a renderer. Each validation pass keeps the renderer of every item still visible, hands the
// renderers of items that left to items that came in (in the order the renderers had, sending
// "rendererRemove" and then "rendererAdd" on the list for each), makes new ones only when none
// is left over and destroys what nobody claimed. Without a virtual layout every item has a
// renderer. A typical row is measured (made, styled, validated and destroyed) at each change of
// data, styles or renderer kind, so that the layout can estimate rows without renderers.
//
// The view port mirrors the selected index onto its renderers and turns a renderer's own toggle
// into a selection, unless the list scrolled since the touch on it began or the list is not
// selectable: a tap never clears the selection.
//
// Items are told apart by identity (objects) or by value (plain values); an item should occur
// once in the collection, since an item has at most one renderer.
//
// Ownership: holds its renderers as children, disposing those it lets go; refers to its
// collection, layout and property bag (shared, not disposed with it) and to its list weakly.
// Disposing it stops its listening to the collection, the layout, the bag and the list.
#include "base/Callback.h"
#include "base/Class.h"
#include "base/Point.h"
#include "base/Value.h"
#include "kit/controls/supportClasses/IViewPort.h"
#include "kit/core/KitControl.h"
#include "kit/layout/ILayout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::events {
class Event;
}
namespace kit::core {
class PropertyProxy;
}
namespace kit::data {
class ListCollection;
}
namespace kit::controls {
class List;
}
namespace kit::controls::renderers {
class IListItemRenderer;
}

namespace kit::controls::supportClasses {

class ListDataViewPort : public kit::core::KitControl, public IViewPort {
public:
    static constexpr const char* INVALIDATION_FLAG_ITEM_RENDERER_FACTORY = "itemRendererFactory";

    using Renderer = std::shared_ptr<renderers::IListItemRenderer>;
    // The row class, whose new instances are the rows (base::Class<...>::of<T>()).
    using RendererClass = base::Class<renderers::IListItemRenderer>;
    // Makes one renderer, in place of the class: a function with identity (base::Callback).
    using RendererFactory = base::Callback<Renderer()>;

    ListDataViewPort();
    ~ListDataViewPort() override;

    // IViewPort. The visible sizes read what the last layout pass found; writing one sets the
    // size the scroller fixes (NaN: the natural size).
    double visibleWidth() const override { return actualVisibleWidth; }
    void setVisibleWidth(double value) override;
    double minVisibleWidth() const override { return _minVisibleWidth; }
    // NaN is refused with ArgumentError "minVisibleWidth cannot be NaN"; likewise the other bounds.
    void setMinVisibleWidth(double value) override;
    double maxVisibleWidth() const override { return _maxVisibleWidth; }
    void setMaxVisibleWidth(double value) override;
    double visibleHeight() const override { return actualVisibleHeight; }
    void setVisibleHeight(double value) override;
    double minVisibleHeight() const override { return _minVisibleHeight; }
    void setMinVisibleHeight(double value) override;
    double maxVisibleHeight() const override { return _maxVisibleHeight; }
    void setMaxVisibleHeight(double value) override;
    double horizontalScrollPosition() const override { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value) override;
    double verticalScrollPosition() const override { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value) override;
    // The typical row's size; NaN until it was first measured.
    double horizontalScrollStep() const override { return _typicalItemWidth; }
    double verticalScrollStep() const override { return _typicalItemHeight; }

    // The list that shows this view port; its "scroll" marks the list as scrolling.
    std::shared_ptr<List> owner() const { return _owner.lock(); }
    void setOwner(const std::shared_ptr<List>& value);
    const std::shared_ptr<kit::data::ListCollection>& dataProvider() const { return _dataProvider; }
    void setDataProvider(std::shared_ptr<kit::data::ListCollection> value);
    const RendererClass& itemRendererType() const { return _itemRendererType; }
    void setItemRendererType(RendererClass value);
    // When set, makes every renderer in place of the type.
    const RendererFactory& itemRendererFactory() const { return _itemRendererFactory; }
    void setItemRendererFactory(RendererFactory value);
    // A name added to the name list of every new renderer; null or empty for none.
    const std::optional<std::string>& itemRendererName() const { return _itemRendererName; }
    void setItemRendererName(std::optional<std::string> value);
    double typicalItemWidth() const { return _typicalItemWidth; }
    double typicalItemHeight() const { return _typicalItemHeight; }
    // The item measured as the typical row; null: the first item. Measured at the next change of
    // data, styles or renderer kind.
    const base::Value& typicalItem() const { return _typicalItem; }
    void setTypicalItem(base::Value value);
    // Properties copied by name onto every renderer; names a renderer lacks are skipped.
    const std::shared_ptr<kit::core::PropertyProxy>& itemRendererProperties() const { return _itemRendererProperties; }
    void setItemRendererProperties(std::shared_ptr<kit::core::PropertyProxy> value);
    const std::shared_ptr<kit::layout::ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<kit::layout::ILayout> value);
    bool isSelectable() const { return _isSelectable; }
    // Turning it off clears the selection.
    void setIsSelectable(bool value);
    std::int32_t selectedIndex() const { return _selectedIndex; }
    // Sends "change" on the view port when the index changes.
    void setSelectedIndex(std::int32_t value);

    // Where to scroll to bring the item at `index` into view, as the layout says. Fills `result`
    // when given; returns the point.
    base::Point getScrollPositionForIndex(std::int32_t index, base::Point* result = nullptr);

    // The renderers of the items shown, in the order they were handed out.
    const std::vector<Renderer>& activeRenderers() const { return _activeRenderers; }
    // What the layout places: one entry per item, null for an item without a renderer.
    const kit::layout::LayoutItems& layoutItems() const { return _layoutItems; }
    // The renderer of an item; null when it has none.
    Renderer rendererFor(const base::Value& item) const;

    // Stops listening to the collection, the layout, the property bag and the list, then
    // disposes the renderers.
    void dispose() override;

    // Disambiguation of the members that both bases declare.
    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    void draw() override;

private:
    // SameValueZero on items: identity for references, value for the rest.
    struct ItemHash {
        std::size_t operator()(const base::Value& item) const;
    };
    struct ItemEqual {
        bool operator()(const base::Value& a, const base::Value& b) const;
    };
    struct Mapped {
        Renderer renderer;
        std::size_t position; // the renderer's place in _activeRenderers
    };
    using RendererMap = std::unordered_map<base::Value, Mapped, ItemHash, ItemEqual>;

    void invalidateParent();
    void calculateTypicalValues();
    void refreshItemRendererStyles();
    void refreshOneItemRendererStyles(renderers::IListItemRenderer& renderer);
    void refreshSelection();
    void refreshRenderers(bool itemRendererTypeIsInvalid);
    void findUnrenderedData();
    void renderUnrenderedData();
    void recoverInactiveRenderers();
    void freeInactiveRenderers();
    Renderer createRenderer(const base::Value& item, std::int32_t index, bool isTemporary);
    void destroyRenderer(const Renderer& renderer);
    void mapRenderer(const base::Value& item, const Renderer& renderer, std::size_t position);
    void unmapItem(const base::Value& item);
    void stopListening();

    void childProperties_onChange();
    void owner_scrollHandler();
    void dataProvider_changeHandler();
    void dataProvider_updateItemHandler(engine::events::Event* event, const base::Value& data);
    void layout_changeHandler();
    void renderer_resizeHandler(engine::events::Event* event);
    void renderer_changeHandler(engine::events::Event* event);
    void removedFromStageHandler();
    void touchHandler(engine::events::Event* event);

    // Made once: a listener made anew for every row handed over would allocate.
    const Listener _rendererChangeListener;
    const Listener _rendererResizeListener;

    std::int32_t touchPointID = -1;
    double _minVisibleWidth = 0;
    double _maxVisibleWidth;
    double actualVisibleWidth = 0;
    double explicitVisibleWidth;
    double _minVisibleHeight = 0;
    double _maxVisibleHeight;
    double actualVisibleHeight = 0;
    double explicitVisibleHeight;
    // Items without a renderer in this pass, with the index where they were found.
    std::vector<std::pair<base::Value, std::int32_t>> _unrenderedData;
    kit::layout::LayoutItems _layoutItems;
    // Slots of _layoutItems filled by the last pass: the next pass clears only those.
    std::vector<std::int32_t> _filledLayoutSlots;
    std::vector<Renderer> _inactiveRenderers;
    std::vector<Renderer> _activeRenderers;
    RendererMap _rendererMap;
    // Entries taken out of the map, reused for the next items mapped, so that handing a renderer
    // to another item allocates nothing.
    std::vector<RendererMap::node_type> _spareMapNodes;
    bool _isScrolling = false;
    std::weak_ptr<List> _owner;
    std::shared_ptr<kit::data::ListCollection> _dataProvider;
    RendererClass _itemRendererType;
    RendererFactory _itemRendererFactory;
    std::optional<std::string> _itemRendererName;
    double _typicalItemWidth;
    double _typicalItemHeight;
    base::Value _typicalItem = nullptr;
    std::shared_ptr<kit::core::PropertyProxy> _itemRendererProperties;
    bool _ignoreLayoutChanges = false;
    bool _ignoreRendererResizing = false;
    std::shared_ptr<kit::layout::ILayout> _layout;
    double _horizontalScrollPosition = 0;
    double _verticalScrollPosition = 0;
    bool _ignoreSelectionChanges = false;
    bool _isSelectable = true;
    std::int32_t _selectedIndex = -1;

    // Scratch of one pass, held per view port: a row may hold a list of its own, validated in the
    // middle of this view port's pass.
    base::Point _measuredViewPort;
    std::vector<std::int32_t> _visibleIndices;
    kit::layout::ViewPortBounds _bounds;
    kit::layout::LayoutBoundsResult _layoutResult;
};

} // namespace kit::controls::supportClasses
