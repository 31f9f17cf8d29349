/*
 * Runs leader selection, team naming and the prologue, which meet in two shared steps. The login
 * reply, the end of the third effect and the skip all arrive at showSelectPlayerPage, while a
 * successful creation and a successful rename both end in closeNameWindow. The chosen role is kept
 * in selectedPlayer between the selection page and the create request, so onSelectedPlayer has to
 * come before onCreatePlayer.
 */
#include "qz/ui/data/PlayerCreateManager.h"

#include "qz/common/Debug.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/AccountProcessor.h"
#include "qz/net/data/account/account.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/guide/GuideManager.h"

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using skills::effects::EffectFactory;

// The reply's `result` for an accepted rename; onPlayerRename treats every other value as a
// refusal.
constexpr std::int32_t CONST_RENAME_OK = 2001;

// The story fight page on stage plays story fight `id`.
void playStoryFight(std::int32_t id)
{
    if (const auto page = Screens::calls<components::QZKitControl>(Screens::onStage("StoryFightPage"))) {
        page->setData("", base::Value::object({{"id", id}}));
    }
}

// Takes the pointer by reference so that the member itself is emptied. A second call, or a
// prologue without a skip control, then does nothing.
void removeControl(std::shared_ptr<engine::display::DisplayObject>& control)
{
    if (!control) return;
    control->removeFromParent(true);
    control.reset();
}

} // namespace

void PlayerCreateManager::showCreatePlayerView()
{
    showSelectPlayerPage();
    common::Loading::hideLoading();
}

void PlayerCreateManager::showSelectPlayerPage()
{
    // The skip control goes first, so that it does not stay on top of the selection page whichever
    // way the page is reached.
    removeControl(jumpBtn_);
    removeControl(jumpImg_);
    qz::common::mp3::MP3Player::getInstance().playMp3(qz::common::mp3::MP3Player::MP3_BG);
    if (const auto& ui = GameHandle::getInstance().ui()) {
        ui->swapPage("08");
        ui->swapComplete(false);
    }
}

void PlayerCreateManager::onSelectedPlayer(std::int32_t roleId)
{
    selectedPlayer = roleId;
    openRandNameWindow(false);
}

void PlayerCreateManager::openRandNameWindow(bool isRename)
{
    closeNameWindow();
    // Creating a team moves to page "01" beneath the window; a rename leaves the player on the
    // current page.
    if (!isRename) ManagerSupport::swapPage("01");
    const auto window = Screens::make("TeamCreateWindow", base::Value::array({isRename}));
    // If the window cannot be made, the slot stays empty, and later calls such as onRandomName
    // find nothing to act on.
    if (!window) return;
    nameWindow_.keep(window);
    common::QZPopUpManager::addPopUp(window, true);
}

void PlayerCreateManager::closeNameWindow()
{
    Screens::close(nameWindow_.open());
    nameWindow_.forget();
}

void PlayerCreateManager::onCreatePlayer(const std::string& name, const std::string& invitationCode)
{
    if (const auto client = ManagerSupport::client("requestCreatePlayer")) {
        client->modAccount()->requestCreatePlayer(selectedPlayer, name, invitationCode);
    }
}

void PlayerCreateManager::onRandomName(const std::string& name)
{
    if (const auto window = nameWindow_.get()) window->onRandName(name);
}

void PlayerCreateManager::onCreatePlayerSuccess()
{
    closeNameWindow();
    displays::guide::GuideManager::getInstance().onCreatePlayerSuccess();
}

// A refused rename leaves the window open with a notice, so another name can be tried. The loading
// display is removed in every case, including a missing reply.
void PlayerCreateManager::onPlayerRename(const managers::Rec<managers::account::ErrorCode>& reply)
{
    if (!reply) {
        qz::common::Debug::qzTrace("PlayerCreateManager.onPlayerRename: no reply record");
    } else if (reply->result == CONST_RENAME_OK) {
        closeNameWindow();
    } else {
        GameHandle::getInstance().addSystemNotice(reply->err_msg.value_or(""));
    }
    common::Loading::hideLoading();
}

void PlayerCreateManager::showEffect1()
{
    effctSet1_.play(EffectFactory::KEY_GameStart1, nullptr,
                    [this](std::int32_t index) { oneEffect1StopHandler(index); });
}

void PlayerCreateManager::showEffect2()
{
    effctSet2_.play(EffectFactory::KEY_GameStart2, nullptr,
                    [this](std::int32_t index) { oneEffect2StopHandler(index); });
}

void PlayerCreateManager::showEffect3()
{
    effctSet3_.play(EffectFactory::KEY_GameStart3, nullptr,
                    [this](std::int32_t index) { oneEffect3StopHandler(index); });
}

void PlayerCreateManager::oneEffect1StopHandler(std::int32_t /*index*/)
{
    playStoryFight(1);
}

// The page swap must come first: playStoryFight looks for the story fight page on stage and does
// nothing when it is not there.
void PlayerCreateManager::oneEffect2StopHandler(std::int32_t /*index*/)
{
    ManagerSupport::swapPage("0702");
    playStoryFight(2);
}

void PlayerCreateManager::oneEffect3StopHandler(std::int32_t /*index*/)
{
    showSelectPlayerPage();
}

// All three slots are cleared because the skip can come during any step; clearing them before the
// swap keeps a running effect from playing on over the selection page.
void PlayerCreateManager::onTrigger()
{
    effctSet1_.clear();
    effctSet2_.clear();
    effctSet3_.clear();
    showSelectPlayerPage();
}

void PlayerCreateManager::onTouch(const std::shared_ptr<engine::display::DisplayObject>& target, bool ended)
{
    // The null test on the image matters: without it a null target would equal an unset image.
    if (ended && jumpImg_ && target == jumpImg_ && jumpBtn_) jumpBtn_->setVisible(!jumpBtn_->visible());
}

void PlayerCreateManager::setSkipControl(std::shared_ptr<engine::display::DisplayObject> button,
                                         std::shared_ptr<engine::display::DisplayObject> image)
{
    jumpBtn_ = std::move(button);
    jumpImg_ = std::move(image);
}

} // namespace qz::ui::data
