/*
 * Turns a connection error into what the player sees and what OK then does. The constructor or
 * construct stores the code and message, configUI builds the text and button from them, and
 * onTrigger branches on the code, so both must be set before the window is configured. The
 * branches for codes 6 to 8 also depend on a counter that outlives the single pop-up and rises
 * with each one constructed. The branches that keep the game running end in closeWindow, while
 * exitGame leaves the pop-up standing.
 */
#include "qz/ui/displays/pop/DisconnectPop.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "platform/native/NativeApplication.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;

constexpr double kHeight = 300; // design units

// The run's count of disconnect pop-ups, kept with the services.
struct DisconnectCount {
    std::int32_t times = 0;
};

// Hands out a reference, so the constructor can raise the stored number in place.
std::int32_t& count()
{
    return qz::common::Services::get<DisconnectCount>().times;
}

void showStartScreen()
{
    // Without a UI root there is no screen to swap, and the call does nothing.
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    if (ui) ui->swapPage("00");
}

} // namespace

DisconnectPop::DisconnectPop(std::int32_t errCode, const std::string& errMsg)
    : QZPopupWindow(false, SPECIAL), _errCode(errCode), _errMsg(errMsg)
{
    _height = kHeight * Constants::uiScale();
    // Counted at construction and for every code, so the pop-up on screen is already included when
    // OK is tapped: the fourth tests 4 < 5 and reconnects, the fifth tests 5 < 5 and gets the
    // notice.
    ++count();
}

void DisconnectPop::construct(const base::Value& args)
{
    _errCode = args.at(0).toInt();
    const base::Value msg = args.at(1);
    _errMsg = msg.isNullish() ? std::string() : msg.toString();
}

std::int32_t DisconnectPop::disconnectedTimes()
{
    return count();
}

void DisconnectPop::configUI()
{
    QZPopupWindow::configUI();
    qz::common::mp3::MP3Player::getInstance().playMp3("bg");
    guide::GuideManager::getInstance().hideGuide();
    common::QZPopUpManager::removePopUpExceptClassName(common::QZPopUpManager::PopUpClass::of<DisconnectPop>());
    setTitle("提示");
    // Code 0 replaces whatever message was passed in. This has to happen before the text field
    // below is made, as the field takes its text at creation.
    if (_errCode == 0) _errMsg = LOST_CONNECTION;

    const double s = Constants::uiScale();
    _txt = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(100 * s), _errMsg, "Verdana");
    _txt->setFontSize(fonts::FontSize::NORMAL());
    _txt->setColor(0x5C442A);
    _txt->setVAlign("top");
    _txt->setMy(100);
    _txt->setTouchable(false);
    addChild(_txt);

    _btn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &DisconnectPop::onTrigger));
    _btn->setX(halved(_width - _btn->width()));
    _btn->setY(_height - _btn->height() - 30 * s);
}

void DisconnectPop::onTrigger(engine::events::Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    const auto self = sharedAs<DisconnectPop>(); // closing disposes it
    switch (_errCode) {
    case 3: {
        auto& channel = qz::common::ChannelLink::current();
        if (channel.hasAdapter()) {
            channel.switchAccount();
        } else {
            qz::common::Debug::qzTrace("DisconnectPop: no channel adapter to switch account; back to the start screen");
            showStartScreen();
        }
        closeWindow();
        break;
    }
    case 6:
    case 7:
    case 8:
        if (count() < MAX_RECONNECTS) {
            reconnect();
        } else {
            // exitGame is static, so the notice's callback holds nothing of this window, which
            // closes right after.
            game::handlers::GameHandle::getInstance().addPopNoticeWindow(RETRY_TITLE, RETRY_TEXT,
                                                                         base::Callback<void()>(&exitGame), 1);
            closeWindow();
        }
        break;
    default: exitGame(); break;
    }
}

// The start screen comes up in either case; the client is touched only when it connects by itself.
// init runs before connect because it supplies the server address and port.
void DisconnectPop::reconnect()
{
    showStartScreen();
    auto& client = game::GameClient::inst();
    if (client.isAutoConnected) {
        client.init(Constants::Config_ServerIP().value_or(""), Constants::Config_ServerPort());
        client.connect();
    }
    closeWindow();
}

void DisconnectPop::exitGame()
{
    platform::NativeApplication::nativeApplication()->exit(0);
    if (!qz::common::ChannelLink::current().isIOSPlatform()) return;
    // The system may ignore the exit: nothing is left to touch.
    const auto stage = kit::core::CurrentEngine::stage();
    // With no stage there is nothing to cover, so the black sheet is left out.
    if (!stage) return;
    auto sheet = base::make<engine::display::Quad>(stage->stageWidth(), stage->stageHeight(), 0x000000);
    stage->addChild(sheet);
}

// Parts are checked and then nulled, so this also works for a pop-up that was never configured or
// is disposed twice.
void DisconnectPop::dispose()
{
    if (_txt) {
        _txt->removeFromParent(true);
        _txt = nullptr;
    }
    if (_btn) {
        _btn->removeFromParent(true);
        _btn = nullptr;
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
