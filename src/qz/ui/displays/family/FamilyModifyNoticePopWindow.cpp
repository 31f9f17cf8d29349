/*
 * Lets the player edit the guild notice in a popup and send it to the server. The text field shows
 * defaultText as a placeholder: the focus handlers take it out and put it back, and the send
 * handler refuses it, so all of them rely on comparing with the same string. Sending stores the
 * text in FamilyDataManager::curNotice, passes it to the client and closes the window without
 * waiting for a reply.
 */
#include "qz/ui/displays/family/FamilyModifyNoticePopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::QZUtil;

FamilyModifyNoticePopWindow::FamilyModifyNoticePopWindow() : QZPopupWindow(true) {}

void FamilyModifyNoticePopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("修改家族公告");

    auto frame = QZUtil::getImage("textArea_skin", _atlas);
    frame->setScale(2 * u);
    // Set after the scale so that this width is the one that stands; the text field below is sized
    // from it.
    frame->setWidth(_width - 20 * u);
    frame->setX(10 * u);
    frame->setMy(108);
    addChild(frame);

    _textArea = base::make<kit::controls::TextInput>();
    const auto props = _textArea->textEditorProperties();
    props->set("fontSize", QZUtil::getFontDPI(7));
    props->set("fontFamily", "Verdana");
    props->set("color", 0x333333);
    props->set("editable", true);
    props->set("maxChars", MAX_CHARS);
    // Insets the field within the frame. At u = 1 a frame 600 wide gives a field of 380 starting
    // 90 in, which leaves 130 on the right; vertically 70 stays free above and 80 below. The floor
    // of 1 keeps a very small frame from producing a zero or negative size.
    _textArea->setWidth(std::max(1.0, frame->width() - 220 * u));
    _textArea->setHeight(std::max(1.0, frame->height() - 150 * u));
    _textArea->setX(frame->x() + 90 * u);
    _textArea->setY(frame->y() + 70 * u);
    _textArea->setText(defaultText);
    _textArea->addEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                EventDispatcher::Listener(this, &FamilyModifyNoticePopWindow::focusInHandler));
    _textArea->addEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                EventDispatcher::Listener(this, &FamilyModifyNoticePopWindow::focusOutHandler));
    addChild(_textArea);

    _sendBtn = createButton("text_send", "btn_upSkin2", "btn_upSkin2_down");
    _sendBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                               EventDispatcher::Listener(this, &FamilyModifyNoticePopWindow::touchSendBtnHandler));
    _guanbiBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _guanbiBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &FamilyModifyNoticePopWindow::touchCloseBtnHandler));
    // Repeated here because the layout needs both buttons, and they exist only from this point on.
    updateDisplayList();
}

void FamilyModifyNoticePopWindow::updateDisplayList()
{
    QZPopupWindow::updateDisplayList();
    // A call that comes before both buttons are made ends after the base layout.
    if (!_guanbiBtn || !_sendBtn) return;
    const double u = Constants::uiScale();
    // The positions below are computed from the buttons' sizes, so these must be settled first.
    _guanbiBtn->validateSize();
    _sendBtn->validateSize();
    // Centres the pair with a gap of 40 * u, counting both buttons as wide as the close button.
    // With _width 600, buttons of 200 and u = 1, close starts at 80 and send at 320, leaving 80 on
    // the right.
    _guanbiBtn->setX((_width - 2 * _guanbiBtn->width() - 40 * u) / 2);
    _sendBtn->setX(_guanbiBtn->x() + _guanbiBtn->width() + 40 * u);
    const double y = _height - _guanbiBtn->height() - 18 * u - 24;
    _guanbiBtn->setY(y);
    _sendBtn->setY(y);
}

void FamilyModifyNoticePopWindow::focusInHandler(engine::events::Event*)
{
    // Clears the placeholder only, so a text already typed survives when the field gains focus
    // again.
    if (_textArea && _textArea->text() == defaultText) _textArea->setText("");
}

void FamilyModifyNoticePopWindow::focusOutHandler(engine::events::Event*)
{
    if (_textArea && _textArea->text().empty()) _textArea->setText(defaultText);
}

void FamilyModifyNoticePopWindow::touchSendBtnHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Acts when the touch on the button ends; its earlier phases are ignored.
    if (!touches || !_sendBtn || !touches->getTouch(_sendBtn.get(), engine::events::TouchPhase::ENDED)) return;
    const std::string text = _textArea ? _textArea->text() : std::string();
    // An empty field or the bare placeholder is not sent, and the window stays open for typing.
    if (text.empty() || text == defaultText) return;
    // The manager and the client are checked separately, so a missing one does not hold up the
    // other or the closing.
    if (auto* family = data::manager<FamilyDataManager>()) family->curNotice = text;
    if (auto* client = data::ManagerSupport::client("requestChangeNotice"))
        client->modBanghui()->requestChangeNotice(text);
    const auto self = sharedAs<FamilyModifyNoticePopWindow>(); // closing disposes it
    closeWindow();
}

void FamilyModifyNoticePopWindow::touchCloseBtnHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !_guanbiBtn || !touches->getTouch(_guanbiBtn.get())) return;
    const auto self = sharedAs<FamilyModifyNoticePopWindow>(); // closing disposes it
    closeWindow();
}

void FamilyModifyNoticePopWindow::dispose()
{
    if (_textArea) {
        // With the focus listeners gone first, taking the field off its parent cannot call back
        // into these handlers.
        _textArea->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                       EventDispatcher::Listener(this, &FamilyModifyNoticePopWindow::focusInHandler));
        _textArea->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                       EventDispatcher::Listener(this, &FamilyModifyNoticePopWindow::focusOutHandler));
        _textArea->removeFromParent(true);
        _textArea.reset();
    }
    // Loops over the addresses of the two members so that reset empties the fields themselves and
    // not copies. Buttons that were never created are skipped.
    for (auto* btn : {&_sendBtn, &_guanbiBtn}) {
        if (*btn) (*btn)->removeFromParent(true);
        btn->reset();
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::family
