#pragma once
// The kit's push button: a skin (its background), an optional icon and an optional text label,
// whose look follows one of four states ("up", "down", "hover", "disabled") combined with the
// selected flag.
//
// Looks per state: every skin, icon and label-properties property names one slot of a state
// value selector. A selected button reads its state's selected slot, then the selected default,
// then the default; an unselected button its state's slot, then the default. Hooks
// (stateToSkinFunction, ...) replace a whole table when set. Assigning a skin or icon only
// records it: the next validation swaps the display children.
//
// Touches: a finger that goes down on the button makes it "down"; lifted inside its hit area, the
// button dispatches "triggered" (after its state is back to "up" or "hover") and, as a toggle,
// flips isSelected, which dispatches "change". A finger moved off shows "up" (or stays "down"
// with keepDownStateOnRollOut) and triggers nothing when lifted. One finger is tracked at a time.
//
// Size: without an explicit size the button measures its icon, label, gap and paddings, and never
// comes out smaller than the natural size of the first skin it measured. The skin is stretched
// to the button's size; the icon and label are placed by iconPosition, the alignments, gap,
// paddings and offsets.
//
// Ownership: holds its selectors and whatever they hold (skins, icons, label property bags) but
// does not dispose them; the skin and icon shown and the label renderer are children, disposed
// with the button.
#include "base/Callback.h"
#include "base/Value.h"
#include "kit/core/IToggle.h"
#include "kit/core/KitControl.h"
#include "kit/skins/StateWithToggleValueSelector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {
class PropertyTable;
}
namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}

namespace kit::core {
class ITextRenderer;
class PropertyProxy;
} // namespace kit::core

namespace kit::controls {

class Button : public core::KitControl, public virtual core::IToggle {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_LABEL = "kit-button-label";

    static constexpr const char* STATE_UP = "up";
    static constexpr const char* STATE_DOWN = "down";
    static constexpr const char* STATE_HOVER = "hover";
    static constexpr const char* STATE_DISABLED = "disabled";

    static constexpr const char* ICON_POSITION_TOP = "top";
    static constexpr const char* ICON_POSITION_RIGHT = "right";
    static constexpr const char* ICON_POSITION_BOTTOM = "bottom";
    static constexpr const char* ICON_POSITION_LEFT = "left";
    static constexpr const char* ICON_POSITION_MANUAL = "manual";
    static constexpr const char* ICON_POSITION_LEFT_BASELINE = "leftBaseline";
    static constexpr const char* ICON_POSITION_RIGHT_BASELINE = "rightBaseline";

    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";

    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";

    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;
    // (button, state, the skin or icon shown now) -> the one to show; null for none.
    using StateToDisplayObjectFunction =
        base::Callback<DisplayObjectPtr(Button*, const std::string&, const DisplayObjectPtr&)>;
    // (button, state) -> the properties to apply to the label: a property bag, a plain object, or
    // null for none.
    using StateToPropertiesFunction = base::Callback<base::Value(Button*, const std::string&)>;

    Button();
    ~Button() override;

    // Keeps the "down" look while the tracked finger is outside the button.
    bool keepDownStateOnRollOut = false;

    const std::string& currentState() const { return _currentState; }
    // ArgumentError "Invalid state: NAME." for a name that stateNames lacks; the state stays.
    virtual void setCurrentState(std::string_view value);
    // The button's own list of valid states (not a copy).
    const std::vector<std::string>& stateNames() const { return _stateNames; }

    const std::optional<std::string>& label() const { return _label; }
    virtual void setLabel(std::optional<std::string> value);
    bool isToggle() const { return _isToggle; }
    // Invalidates nothing.
    virtual void setIsToggle(bool value);
    bool isSelected() const override { return _isSelected; }
    // A new value invalidates "selected" and dispatches "change".
    void setIsSelected(bool value) override;
    // Disabling shows "disabled", makes the button untouchable and forgets the tracked finger;
    // enabling returns from "disabled" to "up" (any other state set meanwhile stays).
    void setIsEnabled(bool value) override;

    // Layout. Strings other than the listed constants fall to the centring branches.
    const std::string& iconPosition() const { return _iconPosition; }
    virtual void setIconPosition(std::string_view value);
    // +Infinity sends the icon and the label to opposite sides.
    double gap() const { return _gap; }
    virtual void setGap(double value);
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    virtual void setHorizontalAlign(std::string_view value);
    const std::string& verticalAlign() const { return _verticalAlign; }
    virtual void setVerticalAlign(std::string_view value);
    double paddingTop() const { return _paddingTop; }
    virtual void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    virtual void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    virtual void setPaddingBottom(double value);
    double paddingLeft() const { return _paddingLeft; }
    virtual void setPaddingLeft(double value);
    double labelOffsetX() const { return _labelOffsetX; }
    virtual void setLabelOffsetX(double value);
    double labelOffsetY() const { return _labelOffsetY; }
    virtual void setLabelOffsetY(double value);
    double iconOffsetX() const { return _iconOffsetX; }
    virtual void setIconOffsetX(double value);
    double iconOffsetY() const { return _iconOffsetY; }
    virtual void setIconOffsetY(double value);

    // Hooks that replace the per-state tables of their kind.
    const StateToDisplayObjectFunction& stateToSkinFunction() const { return _stateToSkinFunction; }
    virtual void setStateToSkinFunction(StateToDisplayObjectFunction value);
    const StateToDisplayObjectFunction& stateToIconFunction() const { return _stateToIconFunction; }
    virtual void setStateToIconFunction(StateToDisplayObjectFunction value);
    const StateToPropertiesFunction& stateToLabelPropertiesFunction() const { return _stateToLabelPropertiesFunction; }
    virtual void setStateToLabelPropertiesFunction(StateToPropertiesFunction value);

    // Skins. Getters give what the slot holds, without fallback.
    DisplayObjectPtr defaultSkin() const;
    virtual void setDefaultSkin(DisplayObjectPtr value);
    DisplayObjectPtr defaultSelectedSkin() const;
    virtual void setDefaultSelectedSkin(DisplayObjectPtr value);
    DisplayObjectPtr upSkin() const;
    virtual void setUpSkin(DisplayObjectPtr value);
    DisplayObjectPtr downSkin() const;
    virtual void setDownSkin(DisplayObjectPtr value);
    DisplayObjectPtr hoverSkin() const;
    virtual void setHoverSkin(DisplayObjectPtr value);
    DisplayObjectPtr disabledSkin() const;
    virtual void setDisabledSkin(DisplayObjectPtr value);
    DisplayObjectPtr selectedUpSkin() const;
    virtual void setSelectedUpSkin(DisplayObjectPtr value);
    DisplayObjectPtr selectedDownSkin() const;
    virtual void setSelectedDownSkin(DisplayObjectPtr value);
    DisplayObjectPtr selectedHoverSkin() const;
    virtual void setSelectedHoverSkin(DisplayObjectPtr value);
    DisplayObjectPtr selectedDisabledSkin() const;
    virtual void setSelectedDisabledSkin(DisplayObjectPtr value);

    // Icons, likewise.
    DisplayObjectPtr defaultIcon() const;
    virtual void setDefaultIcon(DisplayObjectPtr value);
    DisplayObjectPtr defaultSelectedIcon() const;
    virtual void setDefaultSelectedIcon(DisplayObjectPtr value);
    DisplayObjectPtr upIcon() const;
    virtual void setUpIcon(DisplayObjectPtr value);
    DisplayObjectPtr downIcon() const;
    virtual void setDownIcon(DisplayObjectPtr value);
    DisplayObjectPtr hoverIcon() const;
    virtual void setHoverIcon(DisplayObjectPtr value);
    DisplayObjectPtr disabledIcon() const;
    virtual void setDisabledIcon(DisplayObjectPtr value);
    DisplayObjectPtr selectedUpIcon() const;
    virtual void setSelectedUpIcon(DisplayObjectPtr value);
    DisplayObjectPtr selectedDownIcon() const;
    virtual void setSelectedDownIcon(DisplayObjectPtr value);
    DisplayObjectPtr selectedHoverIcon() const;
    virtual void setSelectedHoverIcon(DisplayObjectPtr value);
    DisplayObjectPtr selectedDisabledIcon() const;
    virtual void setSelectedDisabledIcon(DisplayObjectPtr value);

    // Makes the label renderer; empty: the kit's default text renderer factory.
    const TextRendererFactory& labelFactory() const { return _labelFactory; }
    virtual void setLabelFactory(TextRendererFactory value);

    // Label properties per state. A getter on an empty slot puts an empty bag there and returns
    // it, so from then on that state no longer falls back to the defaults. A setter takes a bag,
    // or copies a plain object (null: nothing) into a new bag, and always invalidates. Writing
    // into a bag invalidates the button's "styles".
    std::shared_ptr<core::PropertyProxy> defaultLabelProperties();
    virtual void setDefaultLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> upLabelProperties();
    virtual void setUpLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> downLabelProperties();
    virtual void setDownLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> hoverLabelProperties();
    virtual void setHoverLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> disabledLabelProperties();
    virtual void setDisabledLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> defaultSelectedLabelProperties();
    virtual void setDefaultSelectedLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> selectedUpLabelProperties();
    virtual void setSelectedUpLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> selectedDownLabelProperties();
    virtual void setSelectedDownLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> selectedHoverLabelProperties();
    virtual void setSelectedHoverLabelProperties(const base::Value& value);
    std::shared_ptr<core::PropertyProxy> selectedDisabledLabelProperties();
    virtual void setSelectedDisabledLabelProperties(const base::Value& value);

    // Draws the button from one flattened batch between validations.
    bool autoFlatten() const { return _autoFlatten; }
    virtual void setAutoFlatten(bool value);

    // Children made by the button: the label renderer (null before the first validation, or when
    // no factory makes one), the skin and the icon shown now.
    const std::shared_ptr<core::ITextRenderer>& labelTextRenderer() const { return _labelTextRenderer; }
    const DisplayObjectPtr& currentSkin() const { return _currentSkin; }
    const DisplayObjectPtr& currentIcon() const { return _currentIcon; }

    // Stops listening to the label property bags, then disposes the children.
    void dispose() override;

    // The control's properties and the button's: label, isToggle, isSelected, currentState, the
    // layout properties, skins, icons and autoFlatten.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void draw() override;
    // Measures the button when a dimension has no explicit size; true when the size changed.
    virtual bool autoSizeIfNeeded();
    // Replaces the label renderer by a new one from the factory, on top of the other children.
    virtual void createLabel();
    virtual void refreshLabelData();
    virtual void refreshSkin();
    virtual void refreshIcon();
    virtual void refreshLabelStyles();
    virtual void scaleSkin();
    virtual void layoutContent();
    virtual void refreshMaxLabelWidth(bool forMeasurement);
    virtual void positionSingleChild(engine::display::DisplayObject& child);
    virtual void positionLabelAndIcon();
    // The end of a layout: an icon the layout left out at the top-left padding, then the icon and
    // (with `label`) the label moved by their offsets.
    void offsetIconAndLabel(bool iconInLayout, bool label);
    virtual void childProperties_onChange(core::PropertyProxy* proxy, const std::string& name);
    virtual void removedFromStageHandler(engine::events::Event* event);
    virtual void touchHandler(engine::events::Event* event);

    // Whether a label is shown: a non-empty text and a renderer to show it.
    bool hasLabel() const;
    // The gap used where +Infinity stands for "opposite sides": the smaller of the two paddings.
    double effectiveGap(double paddingA, double paddingB) const;

    std::string labelName = DEFAULT_CHILD_NAME_LABEL;
    std::shared_ptr<core::ITextRenderer> _labelTextRenderer;
    DisplayObjectPtr _currentSkin;
    DisplayObjectPtr _currentIcon;
    std::int32_t _touchPointID = -1;
    bool _isHoverSupported = false;
    std::string _currentState = STATE_UP;
    std::optional<std::string> _label;
    bool _isToggle = false;
    bool _isSelected = false;
    std::string _iconPosition = ICON_POSITION_LEFT;
    double _gap = 0;
    std::string _horizontalAlign = HORIZONTAL_ALIGN_CENTER;
    std::string _verticalAlign = VERTICAL_ALIGN_MIDDLE;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    double _labelOffsetX = 0;
    double _labelOffsetY = 0;
    double _iconOffsetX = 0;
    double _iconOffsetY = 0;
    std::vector<std::string> _stateNames;
    double _originalSkinWidth;
    double _originalSkinHeight;
    StateToDisplayObjectFunction _stateToSkinFunction;
    StateToDisplayObjectFunction _stateToIconFunction;
    StateToPropertiesFunction _stateToLabelPropertiesFunction;
    skins::StateWithToggleValueSelector _skinSelector;
    TextRendererFactory _labelFactory;
    skins::StateWithToggleValueSelector _labelPropertiesSelector;
    skins::StateWithToggleValueSelector _iconSelector;
    bool _autoFlatten = false;

private:
    // A slot of a selector: a state, or none for the default slots.
    static DisplayObjectPtr objectAt(const skins::StateWithToggleValueSelector& selector, const char* state,
                                     bool selected);
    void setObjectAt(skins::StateWithToggleValueSelector& selector, const char* state, bool selected,
                     DisplayObjectPtr value);
    std::shared_ptr<core::PropertyProxy> labelPropertiesAt(const char* state, bool selected);
    void setLabelPropertiesAt(const char* state, bool selected, const base::Value& value);
    // Swaps a shown skin or icon for the one the state asks for.
    DisplayObjectPtr lookFor(const StateToDisplayObjectFunction& hook,
                             const skins::StateWithToggleValueSelector& selector, const DisplayObjectPtr& old);
};

} // namespace kit::controls
