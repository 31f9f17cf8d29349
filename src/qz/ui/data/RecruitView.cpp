/*
 * Passes a recruit record to the view found on stage and hides it, then later swaps the page in
 * and shows it. The view is looked up anew on each call, so no pointer is kept between the two
 * steps.
 */
#include "qz/ui/data/RecruitView.h"

#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::data {

namespace {

constexpr std::string_view VIEW = "RoleGetView";

} // namespace

void RecruitView::handOver(const base::Value& recruit, const std::string& fromPage)
{
    const auto view = Screens::onStage(VIEW);
    if (!view) return;
    if (const auto screen = std::dynamic_pointer_cast<game::handlers::DataScreen>(view)) screen->setData("", recruit);
    if (const auto calls = Screens::calls<RoleGetViewCalls>(view)) calls->setFromPage(fromPage);
    view->setVisible(false);
}

void RecruitView::reveal(bool selectSoul)
{
    ManagerSupport::swapPage(PAGE);
    const auto view = Screens::onStage(VIEW);
    if (!view) return;
    view->setVisible(true);
    if (!selectSoul) return;
    if (const auto calls = Screens::calls<RoleGetViewCalls>(view)) {
        // The effect is ended before the soul animation starts; without selectSoul neither call is
        // made.
        calls->onEffectEnd();
        calls->startSoulSelectAnimation();
    }
}

} // namespace qz::ui::data
