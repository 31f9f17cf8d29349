/*
 * Builds two scripted steps whose closures share one state: the first injects the login answer and
 * clears the advert, the second picks a server. The first step's condition also acts: it taps the
 * advert closed and answers false until a later evaluation finds the list. The second step uses
 * the page and panel that the first one waited for, so the steps must run in order.
 */
#include "support/SignInSteps.h"

#include "base/Value.h"
#include "platform/native/KY_ChannelSDK.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/login/ChannelButton.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"

namespace e2e {

namespace {

qz::game::handlers::GameHandle& handle()
{
    return qz::game::handlers::GameHandle::getInstance();
}

// Null when the stage gives nothing for that screen, or something of another class.
std::shared_ptr<qz::ui::displays::login::LoginPage2> loginPage()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("LoginPage2");
    return std::dynamic_pointer_cast<qz::ui::displays::login::LoginPage2>(handle().getUiFromStage(screen));
}

} // namespace

std::vector<Step> channelSignIn(SignIn signIn)
{
    struct State {
        SignIn signIn;
        bool advertSeen = false;
        bool logined = false;
    };
    // The closures run after this function has returned, so they share the state by pointer
    // instead of referring to a local.
    auto st = std::make_shared<State>(State{std::move(signIn)});
    std::vector<Step> steps;
    steps.push_back({"server-list",
                     [st] {
                         qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT,
                                                                            st->signIn.account, true);
                         platform::KY_ChannelSDK::instance()->injectStatus("loginCallBack", st->signIn.channelToken);
                     },
                     [st] {
                         using qz::ui::common::QZPopUpManager;
                         using qz::ui::displays::ADPopWindow;
                         const auto advert = std::dynamic_pointer_cast<ADPopWindow>(
                             QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<ADPopWindow>()));
                         if (advert) {
                             // However many evaluations find the advert still up, advertShown runs
                             // at most once, because advertSeen is set right after.
                             if (!st->advertSeen && st->signIn.advertShown) st->signIn.advertShown(*advert);
                             st->advertSeen = true;
                             // While loading is on, the tap is left to a later evaluation. Even
                             // after a tap the answer is false, so the page is judged only once
                             // the advert is gone.
                             if (advert->closeButton() && !qz::ui::common::Loading::isLoading())
                                 ClientDriver::tapMiddle(*advert->closeButton());
                             return false;
                         }
                         const auto page = loginPage();
                         // A list that shows before any advert was seen does not finish the step,
                         // nor does a panel still without buttons.
                         return st->advertSeen && page && page->channelPanel() &&
                                !page->channelPanel()->buttons().empty();
                     },
                     [st] {
                         if (st->signIn.serverListShown) st->signIn.serverListShown();
                     },
                     600});
    steps.push_back({"enter-server",
                     [st] {
                         // Registered before the tap, so that a sign-in event raised during the
                         // tap is not missed.
                         handle().game()->addEventListener(qz::game::GameClient::EVENT_GAME_LOGINED,
                                                           [st] { st->logined = true; });
                         for (const auto& button : loginPage()->channelPanel()->buttons()) {
                             // The first button of channel 1 is tapped and the loop ends; with no
                             // such button nothing is tapped.
                             if (button->data()["channel"].toInt() != 1) continue;
                             ClientDriver::tapMiddle(*button);
                             break;
                         }
                     },
                     [st] { return st->logined && (!st->signIn.entered || st->signIn.entered()); },
                     [st] {
                         if (st->signIn.enteredChecks) st->signIn.enteredChecks();
                     },
                     st->signIn.enterBudget});
    return steps;
}

} // namespace e2e
