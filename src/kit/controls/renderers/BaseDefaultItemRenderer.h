#pragma once
// A button that shows one item: a label, an icon and an accessory (a further display object at one
// side of the row), each taken from the item through a field name or a function.
//
// Label: labelFunction's result, else the item's `labelField` (only a string counts), else the
// item's own text form. Icon: a source given to an image loader (iconSourceFunction, then the
// iconSourceField), else a display object (iconFunction, then iconField). Accessory: a source for
// a second loader, then a text for an accessory label, then a display object, each by function
// first and then by field. A field counts only when the item has it as its own field. Results of
// the wrong kind give no label, icon or accessory.
//
// What the item gives is resolved at the validation after `data` (or any field, function or
// owner) changed. Loaders and the accessory label are made on first need and reused while items
// keep needing the same kind; an item that needs another kind disposes them.
//
// Pressed look: with useStateDelayTimer, "down" shows only DOWN_STATE_DELAY_MS after the press;
// states asked for meanwhile are remembered and the last one wins. A renderer that is not a toggle
// (its list is not selectable) always shows "up".
//
// Size and placement: the accessory joins the button's measurement and layout by
// accessoryPosition, layoutOrder, accessoryGap (NaN: the button's gap; +Infinity: against the
// edge) and the accessory offsets.
//
// Ownership: owns the loaders and the accessory label it makes; an icon or accessory that came
// from the item is shown but never disposed, only taken out. Holds its owner weakly (the owner
// holds its rows).
#include "base/Callback.h"
#include "base/Point.h"
#include "base/Value.h"
#include "kit/controls/Button.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Event;
class Timer;
} // namespace platform

namespace kit::controls::renderers {

class BaseDefaultItemRenderer : public Button {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_ACCESSORY_LABEL = "kit-item-renderer-accessory-label";

    static constexpr const char* ACCESSORY_POSITION_TOP = "top";
    static constexpr const char* ACCESSORY_POSITION_RIGHT = "right";
    static constexpr const char* ACCESSORY_POSITION_BOTTOM = "bottom";
    static constexpr const char* ACCESSORY_POSITION_LEFT = "left";
    static constexpr const char* ACCESSORY_POSITION_MANUAL = "manual";

    static constexpr const char* LAYOUT_ORDER_LABEL_ACCESSORY_ICON = "labelAccessoryIcon";
    static constexpr const char* LAYOUT_ORDER_LABEL_ICON_ACCESSORY = "labelIconAccessory";

    // How long a press waits before the row shows "down", in milliseconds. Shared by all rows.
    static std::int32_t DOWN_STATE_DELAY_MS;

    // item -> label text, icon, accessory or image source. Only the kinds named above count.
    using ItemFunction = base::Callback<base::Value(const base::Value&)>;
    // Makes an image loader: a control with a writable "source" property, which loads what it is
    // given and dispatches "complete" or "error" on itself.
    using LoaderFactory = base::Callback<std::shared_ptr<core::KitControl>()>;

    // The kit's image loader with its defaults.
    static std::shared_ptr<core::KitControl> defaultLoaderFactory();

    BaseDefaultItemRenderer();
    ~BaseDefaultItemRenderer() override;

    const base::Value& data() const { return _data; }
    // An equal value (the same object, string or number) changes nothing.
    virtual void setData(const base::Value& value);

    // These three only store: they take effect at the next data commit or state change.
    bool useStateDelayTimer() const { return _useStateDelayTimer; }
    void setUseStateDelayTimer(bool value) { _useStateDelayTimer = value; }
    bool itemHasLabel() const { return _itemHasLabel; }
    void setItemHasLabel(bool value) { _itemHasLabel = value; }
    bool itemHasIcon() const { return _itemHasIcon; }
    void setItemHasIcon(bool value) { _itemHasIcon = value; }

    const std::string& accessoryPosition() const { return _accessoryPosition; }
    void setAccessoryPosition(std::string_view value);
    const std::string& layoutOrder() const { return _layoutOrder; }
    void setLayoutOrder(std::string_view value);
    double accessoryOffsetX() const { return _accessoryOffsetX; }
    void setAccessoryOffsetX(double value);
    double accessoryOffsetY() const { return _accessoryOffsetY; }
    void setAccessoryOffsetY(double value);
    double accessoryGap() const { return _accessoryGap; }
    void setAccessoryGap(double value);

    const std::optional<std::string>& labelField() const { return _labelField; }
    void setLabelField(std::optional<std::string> value);
    const ItemFunction& labelFunction() const { return _labelFunction; }
    void setLabelFunction(ItemFunction value);
    const std::optional<std::string>& iconField() const { return _iconField; }
    void setIconField(std::optional<std::string> value);
    const ItemFunction& iconFunction() const { return _iconFunction; }
    void setIconFunction(ItemFunction value);
    const std::optional<std::string>& iconSourceField() const { return _iconSourceField; }
    void setIconSourceField(std::optional<std::string> value);
    const ItemFunction& iconSourceFunction() const { return _iconSourceFunction; }
    void setIconSourceFunction(ItemFunction value);
    const std::optional<std::string>& accessoryField() const { return _accessoryField; }
    void setAccessoryField(std::optional<std::string> value);
    const ItemFunction& accessoryFunction() const { return _accessoryFunction; }
    void setAccessoryFunction(ItemFunction value);
    const std::optional<std::string>& accessorySourceField() const { return _accessorySourceField; }
    void setAccessorySourceField(std::optional<std::string> value);
    const ItemFunction& accessorySourceFunction() const { return _accessorySourceFunction; }
    void setAccessorySourceFunction(ItemFunction value);
    const std::optional<std::string>& accessoryLabelField() const { return _accessoryLabelField; }
    void setAccessoryLabelField(std::optional<std::string> value);
    const ItemFunction& accessoryLabelFunction() const { return _accessoryLabelFunction; }
    void setAccessoryLabelFunction(ItemFunction value);

    const LoaderFactory& iconLoaderFactory() const { return _iconLoaderFactory; }
    void setIconLoaderFactory(LoaderFactory value);
    const LoaderFactory& accessoryLoaderFactory() const { return _accessoryLoaderFactory; }
    void setAccessoryLoaderFactory(LoaderFactory value);
    // Empty: the kit's default text renderer factory.
    const TextRendererFactory& accessoryLabelFactory() const { return _accessoryLabelFactory; }
    void setAccessoryLabelFactory(TextRendererFactory value);

    // The bag of properties written onto the accessory label; made empty on first read. The
    // setter takes a bag as it is, copies a plain object into a new bag, and makes an empty bag of
    // null. A change inside the bag restyles the accessory label at the next validation.
    std::shared_ptr<core::PropertyProxy> accessoryLabelProperties();
    void setAccessoryLabelProperties(const base::Value& value);

    // The label the item gives: null when the function or field gives something other than text.
    std::optional<std::string> itemToLabel(const base::Value& item);

    // Goes through the delay described above; without the delay, the button's own setter.
    void setCurrentState(std::string_view value) override;

    // Disposes the loaders and accessory label it made, takes out what came from the item, stops
    // the delay timer, then disposes the button.
    void dispose() override;

    // What the renderer shows now (for the list and for tests): the loaders and accessory label it
    // made (null until needed) and the accessory in place.
    const std::shared_ptr<core::KitControl>& iconImage() const { return _iconImage; }
    const std::shared_ptr<core::KitControl>& accessoryImage() const { return _accessoryImage; }
    const std::shared_ptr<core::ITextRenderer>& accessoryLabel() const { return _accessoryLabel; }
    const DisplayObjectPtr& accessory() const { return _accessory; }

protected:
    DisplayObjectPtr itemToIcon(const base::Value& item);
    DisplayObjectPtr itemToAccessory(const base::Value& item);

    void draw() override;
    virtual void commitData();
    void replaceIcon(DisplayObjectPtr icon);
    void replaceAccessory(DisplayObjectPtr accessory);
    void refreshAccessoryLabelStyles();
    void refreshIconSource(const base::Value& source);
    void refreshAccessorySource(const base::Value& source);
    void refreshAccessoryLabel(const std::optional<std::string>& text);
    // Forgets the press in progress and any delayed state, and shows "up" at once.
    void handleOwnerScroll();

    // Measurement and placement with the accessory.
    bool autoSizeIfNeeded() override;
    void refreshMaxLabelWidth(bool forMeasurement) override;
    void layoutContent() override;
    double addIconWidth(double width, double gap) const;
    double addIconHeight(double height, double gap) const;
    double addAccessoryWidth(double width, double gap) const;
    double addAccessoryHeight(double height, double gap) const;
    // Places `object` beside `first` (and `second`, when given, taken together) by `position`,
    // moving the neighbours to make room.
    void positionRelativeToOthers(engine::display::DisplayObject& object, engine::display::DisplayObject& first,
                                  engine::display::DisplayObject* second, std::string_view position, double gap);

    std::string accessoryLabelName = DEFAULT_CHILD_NAME_ACCESSORY_LABEL;
    std::shared_ptr<core::KitControl> _iconImage;
    std::shared_ptr<core::KitControl> _accessoryImage;
    std::shared_ptr<core::ITextRenderer> _accessoryLabel;
    DisplayObjectPtr _accessory;
    base::Value _data = nullptr;
    // Set only by the list row, which gives the owner its type.
    std::weak_ptr<core::IKitControl> _owner;
    std::optional<std::string> _delayedCurrentState;
    std::shared_ptr<platform::Timer> _stateDelayTimer;
    bool _useStateDelayTimer = true;
    bool _itemHasLabel = true;
    bool _itemHasIcon = true;
    std::string _accessoryPosition = ACCESSORY_POSITION_RIGHT;
    std::string _layoutOrder = LAYOUT_ORDER_LABEL_ICON_ACCESSORY;
    double _accessoryOffsetX = 0;
    double _accessoryOffsetY = 0;
    double _accessoryGap;
    std::optional<std::string> _labelField = "label";
    ItemFunction _labelFunction;
    std::optional<std::string> _iconField = "icon";
    ItemFunction _iconFunction;
    std::optional<std::string> _iconSourceField = "iconSource";
    ItemFunction _iconSourceFunction;
    std::optional<std::string> _accessoryField = "accessory";
    ItemFunction _accessoryFunction;
    std::optional<std::string> _accessorySourceField = "accessorySource";
    ItemFunction _accessorySourceFunction;
    std::optional<std::string> _accessoryLabelField = "accessoryLabel";
    ItemFunction _accessoryLabelFunction;
    LoaderFactory _iconLoaderFactory;
    LoaderFactory _accessoryLoaderFactory;
    TextRendererFactory _accessoryLabelFactory;
    std::shared_ptr<core::PropertyProxy> _accessoryLabelProperties;

private:
    void accessoryLabelProperties_onChange(core::PropertyProxy* proxy, const std::string& name);
    void stateDelayTimer_timerCompleteHandler(platform::Event& event);
    void accessory_touchHandler(engine::events::Event* event);
    void loader_completeOrErrorHandler(engine::events::Event* event);
    // Makes a loader with the factory (or the default one) and listens to it; null when the
    // factory makes none.
    std::shared_ptr<core::KitControl> makeLoader(const LoaderFactory& factory);
    void releaseLoader(std::shared_ptr<core::KitControl>& loader);
    // The item's own field of that name, when the item has one.
    static std::optional<base::Value> fieldOf(const base::Value& item, const std::optional<std::string>& field);

    // Filled by the label's measurement.
    static base::Point HELPER_POINT;
};

} // namespace kit::controls::renderers
