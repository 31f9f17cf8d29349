/*
 * Ties the shared message input window to one addressee: the ids and name come in at construction,
 * the name becomes the title, and the text goes out through the mail processor. Sending closes the
 * window first and mails afterwards, so send must not read a member once closeWindow has run.
 */
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"

#include "engine/events/Event.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "platform/stage/NativeStage.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/MailProcessor.h"
#include "qz/ui/data/ManagerSupport.h"

namespace qz::ui::displays::friend_ {

LeaveMessegeWindow::LeaveMessegeWindow(std::int32_t serverId, std::int32_t playerId, std::string playName)
    : MessageInputWindow({DEFUALT_TEXT, 220, 0x333333, MAX_CHARS, false}), _serverId(serverId), _playerId(playerId),
      _playName(std::move(playName))
{
}

void LeaveMessegeWindow::configUI()
{
    MessageInputWindow::configUI();
    textInput()->addEventListener(kit::controls::TextInput::EVENT_ENTER,
                                  engine::events::EventDispatcher::Listener(this, &LeaveMessegeWindow::enterHandler));
    setTitle(_playName);
}

void LeaveMessegeWindow::enterHandler(engine::events::Event*)
{
    if (const auto native = kit::core::CurrentEngine::native().nativeStage) native->setFocus(nullptr);
}

void LeaveMessegeWindow::send(const std::string& text)
{
    // Closing disposes the window: the addressee is read first.
    const std::int32_t serverId = _serverId;
    const std::int32_t playerId = _playerId;
    closeWindow();
    // Without a client nothing is mailed, and the window has closed all the same.
    if (const auto client = data::ManagerSupport::client("requestSendMail"))
        client->modMail()->requestSendMail(serverId, playerId, text);
}

} // namespace qz::ui::displays::friend_
