/*
 * Builds and runs a pop-up with one text input and a close and send pair. configUI makes the
 * background first, sizes the input from it and then creates the buttons, which updateDisplayList
 * places once both exist. The focus handlers swap the placeholder in and out of the input's real
 * text, so the send handler must compare against it before handing the text to the subclass's
 * send(). Handlers that may close the window hold a shared reference to it while they run, and
 * dispose checks each part before using it.
 */
#include "qz/ui/displays/chat/MessageInputWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/TextArea.h"

namespace qz::ui::displays::chat {

namespace {

using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

MessageInputWindow::MessageInputWindow(const Form& form) : QZPopupWindow(true, NORMAL), form_(form) {}

MessageInputWindow::~MessageInputWindow() = default;

void MessageInputWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    _textBg = QZUtil::getImage("textArea_skin", _atlas);
    _textBg->setScale(2 * s);
    // Set after the uniform scale, so this width decides the horizontal size; a later setScale
    // would overwrite it.
    _textBg->setWidth(_width - 20 * s);
    _textBg->setX(10 * s);
    _textBg->setMy(108);
    addChild(_textBg);

    // The input reads the size and position of _textBg, so the background must be fully placed by
    // now; being added later, the input also lies on top of it.
    onAddChatText();

    _sendBtn = createButton("text_send", "btn_upSkin2", "btn_upSkin2_down");
    _sendBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                               EventDispatcher::Listener(this, &MessageInputWindow::touchSendBtnHandler));
    _guanbiBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _guanbiBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &MessageInputWindow::touchCloseBtnHandler));
}

void MessageInputWindow::onAddChatText()
{
    const double s = Constants::uiScale();
    // Both kinds are held through the TextInput pointer, so everything after this branch serves
    // either one.
    if (form_.multiline) {
        _textComponent = base::make<components::TextArea>();
    } else {
        _textComponent = base::make<kit::controls::TextInput>();
    }
    const auto props = _textComponent->textEditorProperties();
    props->set("fontSize", QZUtil::getFontDPI(7));
    props->set("fontFamily", "Verdana");
    props->set("color", form_.color);
    props->set("editable", true);
    if (form_.multiline) props->set("multiline", true);
    props->set("maxChars", form_.maxChars);
    // With s = 1, an inset of 180 and a background 600 wide, the input is 420 wide and starts 90
    // in, leaving 90 free on the right too. An inset other than twice the 90 offset puts it off
    // centre.
    _textComponent->setSize(_textBg->width() - form_.inputInset * s, _textBg->height() - 150 * s);
    _textComponent->setX(_textBg->x() + 90 * s);
    _textComponent->setY(_textBg->y() + 70 * s);
    _textComponent->addEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                     EventDispatcher::Listener(this, &MessageInputWindow::focusInHandler));
    _textComponent->addEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                     EventDispatcher::Listener(this, &MessageInputWindow::focusOutHandler));
    _textComponent->setText(std::string(form_.placeholder));
    addChild(_textComponent);
}

void MessageInputWindow::updateDisplayList()
{
    QZPopupWindow::updateDisplayList();
    // Until configUI has made both buttons, and again after dispose, there is nothing to place.
    if (!_guanbiBtn || !_sendBtn) return;
    const double s = Constants::uiScale();
    // The close button's width is counted twice, so the pair is centred only if both buttons are
    // equally wide. With s = 1, a window 600 wide and buttons of 160, close starts at 120 and send
    // at 320, ending at 480 with 120 left over.
    _guanbiBtn->setX((_width - 2 * _guanbiBtn->width() - 40 * s) / 2);
    _sendBtn->setX(_guanbiBtn->x() + _guanbiBtn->width() + 40 * s);
    // The 24 is not scaled: at s = 2 the gap under the buttons is 36 + 24 = 60 pixels.
    const double y = _height - _guanbiBtn->height() - 18 * s - 24;
    _guanbiBtn->setY(y);
    _sendBtn->setY(y);
}

void MessageInputWindow::focusInHandler(engine::events::Event*)
{
    // The match is by content, with no flag behind it, so a typed text identical to the
    // placeholder is treated as the placeholder.
    if (_textComponent && _textComponent->text() == form_.placeholder) _textComponent->setText(std::string());
}

void MessageInputWindow::focusOutHandler(engine::events::Event*)
{
    // A text of spaces is not empty and stays.
    if (_textComponent && _textComponent->text().empty()) _textComponent->setText(std::string(form_.placeholder));
}

void MessageInputWindow::touchSendBtnHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !_sendBtn || !_textComponent) return;
    // Filtering on ENDED leaves touch null for the other phases, so pressing and dragging stop at
    // the next check.
    const auto touch = touches->getTouch(_sendBtn.get(), engine::events::TouchPhase::ENDED);
    // Only a touch lifted on the button: one that began there and ended elsewhere sends nothing.
    if (!touch || !_sendBtn->hitTest(touch->getLocation(*_sendBtn))) return;
    // A copy rather than a reference into the input: send() is given a reference to this local,
    // which outlives the input when closing releases it.
    const std::string text = _textComponent->text();
    if (text.empty() || text == form_.placeholder) return;
    const auto self = sharedAs<MessageInputWindow>(); // closing disposes it
    send(text);
}

void MessageInputWindow::touchCloseBtnHandler(engine::events::Event*)
{
    // Keeps the window alive until this handler returns, even if closing drops the last other
    // reference.
    const auto self = sharedAs<MessageInputWindow>();
    closeWindow();
}

void MessageInputWindow::dispose()
{
    if (_textComponent) {
        // The focus listeners go before the input is removed, so a focus change caused by the
        // removal cannot reach the handlers.
        _textComponent->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                            EventDispatcher::Listener(this, &MessageInputWindow::focusInHandler));
        _textComponent->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                            EventDispatcher::Listener(this, &MessageInputWindow::focusOutHandler));
        _textComponent->removeFromParent(true);
        _textComponent.reset();
    }
    // The loop runs over the members' addresses, so reset clears the members themselves and a
    // repeated dispose finds them null.
    for (auto* button : {&_sendBtn, &_guanbiBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    if (_textBg) _textBg->removeFromParent(true);
    _textBg.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::chat
