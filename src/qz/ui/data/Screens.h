#pragma once
// How the data managers make and reach screens: by the real class name, through the screen
// directory (qz/game/handlers/ScreenDirectory), so that a screen not built yet stands as its
// placeholder and the manager never names a screen class.
//
//   Screens::popUp("BuyItemPopWindow", base::Value::array({record, 3}));   // made, opened modal
//   if (auto page = Screens::calls<TeamPageCalls>(Screens::onStage("TeamPage"))) page->updateTeamCell();
//
// A name the directory does not hold makes nothing and is traced; a screen without the calls'
// interface (ScreenCalls.h) gives null, and the manager skips the step.
#include "base/Class.h"
#include "base/Value.h"
#include "engine/display/DisplayObject.h"

#include <memory>
#include <string_view>

namespace qz::ui::data {

class Screens {
public:
    Screens() = delete;

    // A new screen of the class held under `className`, given `args` (its constructor's arguments,
    // an array in order) when it takes them (MadeWithArguments); null when there is no such class.
    static std::shared_ptr<engine::display::DisplayObject> make(std::string_view className,
                                                                const base::Value& args = base::Value::array());
    // Made as above and opened as a modal pop-up (QZPopUpManager::addPopUp).
    static std::shared_ptr<engine::display::DisplayObject> popUp(std::string_view className,
                                                                 const base::Value& args = base::Value::array());
    // The page of that class on the page board (GameHandle::getUiFromStage); null when none.
    static std::shared_ptr<engine::display::DisplayObject> onStage(std::string_view className);
    // The oldest open pop-up of that class; null when none.
    static std::shared_ptr<engine::display::DisplayObject> openPopUp(std::string_view className);
    // Closes and disposes every open pop-up of that class.
    static void closePopUps(std::string_view className);
    // Closes every open pop-up that is not of that class (every one, when there is no such class).
    static void closePopUpsExcept(std::string_view className);
    // Closes a window the caller holds, through the one interface every window implements
    // (components::ClosableWindow), whatever it is built on; false, and nothing done, for null or
    // anything that is no window.
    static bool close(const std::shared_ptr<engine::display::DisplayObject>& window);

    // The class held under `className`, as a value a plain row record can carry (a hub row's cell
    // class); null when there is no such class.
    static base::Value classValue(std::string_view className);
    // The class a value from classValue carries; no class for any other value.
    static base::Class<engine::display::DisplayObject> classIn(const base::Value& value);

    // The screen as the interface of its calls; null when it is null or does not take them.
    template <class Calls>
    static std::shared_ptr<Calls> calls(const std::shared_ptr<engine::display::DisplayObject>& screen)
    {
        return std::dynamic_pointer_cast<Calls>(screen);
    }
};

} // namespace qz::ui::data
