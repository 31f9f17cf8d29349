/*
 * Filters key events down to the back key and turns the state of the busy indicator and the return
 * panels into an outcome that the caller acts on.
 */
#include "qz/ui/common/BackKeyHandler.h"

#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"

namespace qz::ui::common {

BackKeyHandler::Outcome BackKeyHandler::onKeyDown(platform::KeyboardEvent& event)
{
    if (event.type() != platform::KeyboardEvent::KEY_DOWN || event.keyCode() != platform::Keyboard::BACK)
        return Outcome::OtherKey;
    event.preventDefault();
    // Tested before removeOne(), so a panel stays open while the busy indicator is showing.
    if (Loading::isLoading()) return Outcome::Busy;
    return ReturnPanelHandler::inst().removeOne() ? Outcome::Closed : Outcome::NothingClosed;
}

} // namespace qz::ui::common
