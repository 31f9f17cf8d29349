#pragma once
// The contract of every control of the kit. Controls derive from KitControl, which implements
// it; the more specific contracts (toggles, text renderers, text editors) extend it, virtually,
// so that a control implementing several of them has one IKitControl.
//
// What a control has as a display object (placement, size, name, flags, parent, listeners,
// dispose) is reached through displayObject().
#include <memory>

namespace engine::display {
class DisplayObject;
}

namespace kit::core {

class TokenList;

class IKitControl {
public:
    virtual ~IKitControl() = default;

    // The control itself, as the display object and event dispatcher it is.
    virtual engine::display::DisplayObject& displayObject() = 0;
    virtual const engine::display::DisplayObject& displayObject() const = 0;

    virtual double minWidth() const = 0;
    virtual void setMinWidth(double value) = 0;
    virtual double minHeight() const = 0;
    virtual void setMinHeight(double value) = 0;
    virtual double maxWidth() const = 0;
    virtual void setMaxWidth(double value) = 0;
    virtual double maxHeight() const = 0;
    virtual void setMaxHeight(double value) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool value) = 0;
    virtual bool isInitialized() const = 0;
    virtual const std::shared_ptr<TokenList>& nameList() const = 0;

    // Sets both explicit sizes (NaN lets the control measure itself).
    virtual void setSize(double width, double height) = 0;
    // Draws now if the control is on the stage and invalid.
    virtual void validate() = 0;

protected:
    IKitControl() = default;
    IKitControl(const IKitControl&) = default;
    IKitControl& operator=(const IKitControl&) = default;
};

} // namespace kit::core
