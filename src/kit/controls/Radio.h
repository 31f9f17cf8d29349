#pragma once
// A toggle button that belongs to a toggle group, so that selecting one radio of a group clears
// the others. A radio that reaches the stage without a group joins the one default group shared
// by every radio of the program, and leaves it again when it leaves the stage; a radio in a group
// set by code stays in it. While on the stage a radio always has a group: setting none moves it
// into the default group.
//
// Disposing a radio disposes its default and default-selected skins (each object once, also when
// one object fills both slots) and takes the radio out of its group; the other radios of the
// group stay where they are.
//
// Ownership: the group holds its radios; a radio refers to its group weakly. The default group
// lives for the program.
#include "kit/controls/Button.h"
#include "kit/core/IGroupedToggle.h"

#include <memory>

namespace kit::core {
class ToggleGroup;
}

namespace kit::controls {

class Radio : public Button, public virtual core::IGroupedToggle {
public:
    // The group of every radio that was given none.
    static const std::shared_ptr<core::ToggleGroup>& defaultRadioGroup();

    Radio();
    ~Radio() override;

    // A radio is always a toggle: IllegalOperationError "Radio isToggle must always be true.",
    // whatever the value.
    void setIsToggle(bool value) override;

    std::shared_ptr<core::ToggleGroup> toggleGroup() const override { return _toggleGroup.lock(); }
    // Leaves the current group and joins the new one; none while on the stage means the default
    // group.
    void setToggleGroup(const std::shared_ptr<core::ToggleGroup>& value) override;

    void dispose() override;

protected:
    // A radio of the default group leaves it (and stays without a group until it is back on a
    // stage), then the button's handling.
    void removedFromStageHandler(engine::events::Event* event) override;
    // Joins the default group when the radio has none.
    virtual void addedToStageHandler(engine::events::Event* event);

private:
    std::weak_ptr<core::ToggleGroup> _toggleGroup;
    // Set while the radio leaves the stage: none then stays none.
    bool _isLeavingStage = false;
    // Set while the radio moves between groups: the groups' calls back into setToggleGroup (which
    // report what the radio is doing itself) are not acted on.
    bool _isChangingGroup = false;
};

} // namespace kit::controls
