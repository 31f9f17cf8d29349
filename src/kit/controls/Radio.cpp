#include "kit/controls/Radio.h"

#include "base/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "engine/utils/ScopeExit.h"
#include "kit/core/ToggleGroup.h"

#include <utility>

namespace kit::controls {

using engine::events::Event;

const std::shared_ptr<core::ToggleGroup>& Radio::defaultRadioGroup()
{
    // Never destroyed: radios still in it at exit would otherwise be torn down after the kit's
    // other statics.
    static const auto* group = new std::shared_ptr<core::ToggleGroup>(base::make<core::ToggleGroup>());
    return *group;
}

Radio::Radio()
{
    defaultRadioGroup(); // exists before the first radio
    Button::setIsToggle(true);
    addEventListener(Event::ADDED_TO_STAGE, Listener(this, &Radio::addedToStageHandler));
}

Radio::~Radio() = default;

void Radio::setIsToggle(bool)
{
    throw base::IllegalOperationError("Radio isToggle must always be true.");
}

void Radio::setToggleGroup(const std::shared_ptr<core::ToggleGroup>& value)
{
    if (_isChangingGroup) return;
    const std::shared_ptr<core::ToggleGroup> current = _toggleGroup.lock();
    if (value == current) return;
    std::shared_ptr<core::ToggleGroup> group = value;
    if (!group && stage() && !_isLeavingStage) group = defaultRadioGroup();
    // Already a member of the group it would move to: nothing to move.
    if (group && group == current && group->hasItem(this)) return;

    const bool wasChanging = std::exchange(_isChangingGroup, true);
    engine::utils::ScopeExit restore([&] { _isChangingGroup = wasChanging; });
    const std::shared_ptr<Radio> self = sharedAs<Radio>();
    if (current && current->hasItem(this)) current->removeItem(self);
    _toggleGroup = group;
    if (group && !group->hasItem(this)) group->addItem(self);
}

void Radio::addedToStageHandler(Event*)
{
    if (!_toggleGroup.lock()) setToggleGroup(defaultRadioGroup());
}

void Radio::removedFromStageHandler(Event* event)
{
    if (_toggleGroup.lock() == defaultRadioGroup()) {
        const bool wasLeaving = std::exchange(_isLeavingStage, true);
        engine::utils::ScopeExit restore([&] { _isLeavingStage = wasLeaving; });
        setToggleGroup(nullptr);
    }
    Button::removedFromStageHandler(event);
}

void Radio::dispose()
{
    // One object may fill both default slots (and others): each is disposed once.
    const DisplayObjectPtr skin = defaultSkin();
    const DisplayObjectPtr selectedSkin = defaultSelectedSkin();
    if (skin) {
        skin->removeFromParent(true);
        setDefaultSkin(nullptr);
    }
    if (selectedSkin) {
        if (selectedSkin != skin) selectedSkin->removeFromParent(true);
        setDefaultSelectedSkin(nullptr);
    }
    // The current skin was one of them or is still a child: the button's disposal takes care of
    // children, and a skin already disposed is no longer one.
    if (_currentSkin == skin || _currentSkin == selectedSkin) _currentSkin.reset();

    // Only this radio leaves its group; the other members keep their group and selection.
    if (const std::shared_ptr<core::ToggleGroup> group = _toggleGroup.lock()) {
        const bool wasChanging = std::exchange(_isChangingGroup, true);
        engine::utils::ScopeExit restore([&] { _isChangingGroup = wasChanging; });
        if (group->hasItem(this)) group->removeItem(sharedAs<Radio>());
    }
    _toggleGroup.reset();

    Button::dispose();
}

} // namespace kit::controls
