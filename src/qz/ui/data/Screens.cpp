/*
 * Makes, finds and closes screens by class name, and keeps two pieces of shared screen state. A
 * name goes through ScreenDirectory to a class; make creates an instance from it and popUp hands
 * that instance to QZPopUpManager. The stage and pop-up look-ups pass the class on instead of
 * creating anything. The open use-item window and the auto-strength piece are held in Services, so
 * any caller reads what the last setter left there.
 */
#include "qz/ui/data/Screens.h"

#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/ClosableWindow.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"

#include <string>
#include <utility>

namespace qz::ui::data {

namespace {

using game::handlers::ScreenDirectory;

// Used where a class is needed to build something, so a miss is traced; the look-up and closing
// methods below query the directory directly and stay silent.
ScreenDirectory::ScreenClass classNamed(std::string_view className)
{
    const auto found = ScreenDirectory::getInstance().find(className);
    if (!found) qz::common::Debug::qzTrace("Screens: no screen class is named \"" + std::string(className) + "\"");
    return found;
}

// A class carried in a value.
class ClassValue final : public base::Object {
public:
    explicit ClassValue(ScreenDirectory::ScreenClass screenClass) : screenClass(std::move(screenClass)) {}
    const ScreenDirectory::ScreenClass screenClass;
};

// Held weakly, so this entry does not keep a closed window alive; once the window is destroyed,
// window() returns null.
struct OpenUseItemWindow {
    std::weak_ptr<UseItemWindowCalls> window;
};

struct AutoStrength {
    base::Value piece = nullptr;
};

} // namespace

base::Value EquipStrengthenWindowCalls::autoStrengthObj()
{
    // Before any piece has been set there may be no entry, and that reads as null, the same as a
    // piece set to null.
    const auto held = qz::common::Services::find<AutoStrength>();
    return held ? held->piece : base::Value(nullptr);
}

void EquipStrengthenWindowCalls::setAutoStrengthObj(base::Value piece)
{
    qz::common::Services::get<AutoStrength>().piece = std::move(piece);
}

void recordScreenCall(std::string_view screen, std::string_view call, const base::Value& args)
{
    std::string line = std::string(screen) + "." + std::string(call);
    // Undefined means the call had no arguments and leaves just "screen.call"; a null argument is
    // still written out.
    if (!args.isUndefined()) line += " " + qz::common::Debug::dataText(ManagerSupport::plain(args), 0);
    game::handlers::RecordedUi::note(std::move(line));
}

std::shared_ptr<UseItemWindowCalls> UseItemWindowCalls::window()
{
    const auto open = qz::common::Services::find<OpenUseItemWindow>();
    return open ? open->window.lock() : nullptr;
}

void UseItemWindowCalls::setWindow(const std::shared_ptr<UseItemWindowCalls>& window)
{
    qz::common::Services::get<OpenUseItemWindow>().window = window;
}

std::shared_ptr<engine::display::DisplayObject> Screens::make(std::string_view className, const base::Value& args)
{
    const auto screenClass = classNamed(className);
    auto screen = screenClass.newInstance();
    // Arguments arrive in a second step after creation, and a screen without MadeWithArguments
    // simply drops them. A null screen fails the cast too, so it is returned as null.
    if (auto made = std::dynamic_pointer_cast<MadeWithArguments>(screen)) made->construct(args);
    return screen;
}

base::Value Screens::classValue(std::string_view className)
{
    auto screenClass = classNamed(className);
    if (!screenClass) return nullptr;
    return base::make<ClassValue>(std::move(screenClass));
}

base::Class<engine::display::DisplayObject> Screens::classIn(const base::Value& value)
{
    // The cast to the file-local ClassValue is the check: any other value yields an empty class,
    // not an error.
    const auto held = value.asObject<ClassValue>();
    return held ? held->screenClass : ScreenDirectory::ScreenClass();
}

std::shared_ptr<engine::display::DisplayObject> Screens::popUp(std::string_view className, const base::Value& args)
{
    auto screen = make(className, args);
    if (screen) common::QZPopUpManager::addPopUp(screen, true);
    return screen;
}

std::shared_ptr<engine::display::DisplayObject> Screens::onStage(std::string_view className)
{
    const auto screenClass = ScreenDirectory::getInstance().find(className);
    if (!screenClass) return nullptr;
    return game::handlers::GameHandle::getInstance().getUiFromStage(screenClass);
}

std::shared_ptr<engine::display::DisplayObject> Screens::openPopUp(std::string_view className)
{
    const auto screenClass = ScreenDirectory::getInstance().find(className);
    if (!screenClass) return nullptr;
    return common::QZPopUpManager::getPopUpByClassName(screenClass);
}

bool Screens::close(const std::shared_ptr<engine::display::DisplayObject>& window)
{
    const auto closable = std::dynamic_pointer_cast<components::ClosableWindow>(window);
    if (closable) closable->closeWindow();
    return closable != nullptr;
}

void Screens::closePopUps(std::string_view className)
{
    const auto screenClass = ScreenDirectory::getInstance().find(className);
    if (screenClass) common::QZPopUpManager::removePopUpByClassName(screenClass);
}

void Screens::closePopUpsExcept(std::string_view className)
{
    // An unknown name is passed on as an empty class rather than returning early as closePopUps
    // does, because here no match means every pop-up closes.
    common::QZPopUpManager::removePopUpExceptClassName(ScreenDirectory::getInstance().find(className));
}

} // namespace qz::ui::data
