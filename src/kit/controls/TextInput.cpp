/*
 * Works by delayed validation: property setters store a value and raise a flag, and draw later
 * carries the flagged changes to the editor child and the skins. Events run the other way: a
 * change in the editor goes through setText, and its focus events switch the state that picks the
 * skin. The order inside draw matters: the editor must exist before it takes text, a skin is
 * chosen before it is measured, and waiting focus and selection requests run last. Touch handling
 * borrows one static list, while the followed touch id and the saved cursor belong to each
 * control.
 */
#include "kit/controls/TextInput.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "base/Utf16.h"
#include "base/Value.h"
#include "engine/core/RenderContext.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/utils/ScopeExit.h"
#include "kit/core/ITextEditor.h"
#include "kit/core/PropertyProxy.h"
#include "platform/native/Mouse.h"

#include <string>
#include <utility>
#include <vector>

namespace kit::controls {

using engine::display::DisplayObject;
using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;

namespace {

constexpr const char* FONT_SIZE = "fontSize";

// The touches of one event on one text input. Shared by every text input, so touch handling
// allocates nothing once the list has grown; emptied before anything is called out.
TouchEvent::TouchList& helperTouches()
{
    // One list without a lock, so touch handling for all text inputs has to stay on one thread.
    static TouchEvent::TouchList touches;
    return touches;
}

// Gives the editor as a child that shares ownership with the interface pointer. The result is null
// for a null editor and for one that is not a DisplayObject.
std::shared_ptr<DisplayObject> editorObject(const std::shared_ptr<core::ITextEditor>& editor)
{
    return std::dynamic_pointer_cast<DisplayObject>(editor);
}

} // namespace

// NaN marks the natural skin size as not yet measured; refreshBackground fills it in once.
TextInput::TextInput() : _originalSkinWidth(base::NaN), _originalSkinHeight(base::NaN)
{
    setIsQuickHitAreaEnabled(true);
    addEventListener(TouchEvent::TOUCH, Listener(this, &TextInput::touchHandler));
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &TextInput::removedFromStageHandler));
}

TextInput::~TextInput() = default;

// ---- properties

void TextInput::setText(std::optional<std::string> value)
{
    std::string text = value ? std::move(*value) : std::string();
    // This check also ends the round trip with the editor: its change event stores the text here,
    // validation writes the same text back, and a change event caused by that finds nothing new.
    if (text == _text) return;
    _text = std::move(text);
    invalidate(INVALIDATION_FLAG_DATA);
    // Sent at once, while the editor is given the text only at the next validation. Inside a
    // "change" listener the two can therefore still differ.
    dispatchEventWith(Event::CHANGE);
}

void TextInput::setTextEditorFactory(TextEditorFactory value)
{
    if (_textEditorFactory == value) return;
    _textEditorFactory = std::move(value);
    invalidate(INVALIDATION_FLAG_TEXT_EDITOR);
}

// Shared by the three skin setters; slot is the member being replaced. The same skin may sit in
// several slots but is attached as a child only once.
void TextInput::setSkin(DisplayObjectPtr& slot, DisplayObjectPtr value)
{
    if (slot == value) return;
    if (slot) {
        // A skin still set in another slot stays attached.
        int uses = 0;
        for (const DisplayObjectPtr* s : {&_backgroundSkin, &_backgroundFocusedSkin, &_backgroundDisabledSkin}) {
            if (*s == slot) ++uses;
        }
        // The count includes this slot, so 1 means that no other slot holds the skin. With one
        // skin set as both normal and focused, clearing the focused slot counts 2 and leaves the
        // child in place.
        if (uses == 1) removeChild(slot, false);
    }
    slot = std::move(value);
    // A skin that is already a child through another slot is left alone, since hiding it here
    // could hide the background being shown.
    if (slot && slot->parent() != this) {
        slot->setVisible(false);
        slot->setTouchable(false);
        // Index 0 keeps skins behind the editor, which createTextEditor adds on top.
        addChildAt(slot, 0);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setBackgroundSkin(DisplayObjectPtr value)
{
    setSkin(_backgroundSkin, std::move(value));
}

void TextInput::setBackgroundFocusedSkin(DisplayObjectPtr value)
{
    setSkin(_backgroundFocusedSkin, std::move(value));
}

void TextInput::setBackgroundDisabledSkin(DisplayObjectPtr value)
{
    setSkin(_backgroundDisabledSkin, std::move(value));
}

// The four paddings raise the styles flag, which makes draw run layout and also write the editor
// properties again.
void TextInput::setPaddingTop(double value)
{
    if (_paddingTop == value) return;
    _paddingTop = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setPaddingRight(double value)
{
    if (_paddingRight == value) return;
    _paddingRight = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setPaddingBottom(double value)
{
    if (_paddingBottom == value) return;
    _paddingBottom = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setPaddingLeft(double value)
{
    if (_paddingLeft == value) return;
    _paddingLeft = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

std::shared_ptr<core::PropertyProxy> TextInput::textEditorProperties()
{
    if (!_textEditorProperties) {
        _textEditorProperties = base::make<core::PropertyProxy>(
            core::PropertyProxy::ChangeCallback(this, &TextInput::childProperties_onChange));
    }
    return _textEditorProperties;
}

void TextInput::setTextEditorProperties(const base::Value& value)
{
    std::shared_ptr<core::PropertyProxy> proxy = value.asObject<core::PropertyProxy>();
    // Setting the bag already in use must not detach and reattach the callback or cause a
    // validation.
    if (proxy && proxy == _textEditorProperties) return;
    if (!proxy) proxy = value.isNullish() ? base::make<core::PropertyProxy>() : core::PropertyProxy::fromObject(value);
    // Made from the same object and method as the callback registered in textEditorProperties, so
    // that the removal can match it.
    const core::PropertyProxy::ChangeCallback onChange(this, &TextInput::childProperties_onChange);
    // The old bag may live on with another owner; without this its changes would still invalidate
    // this control.
    if (_textEditorProperties) _textEditorProperties->removeOnChangeCallback(onChange);
    _textEditorProperties = std::move(proxy);
    _textEditorProperties->addOnChangeCallback(onChange);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// ---- focus and selection

void TextInput::setFocus()
{
    // The null argument means that no touch position is given, unlike in touchHandler.
    if (_textEditor) {
        _textEditor->setFocus(nullptr);
    } else {
        _isWaitingToSetFocus = true;
    }
}

void TextInput::selectRange(std::int32_t startIndex, std::int32_t endIndex)
{
    // Done before the checks, so a lone start index is also tested against the text length:
    // selectRange(3) becomes 3 to 3 and fails on a text of length 2.
    if (endIndex < 0) endIndex = startIndex;
    if (startIndex < 0) {
        throw base::RangeError("Expected start index >= 0. Received " + std::to_string(startIndex) + ".");
    }
    // Measured on the control's own text, which exists before any editor does, so early requests
    // are checked too.
    const std::int32_t length = base::utf16::length(_text);
    if (endIndex > length) {
        throw base::RangeError("Expected end index <= " + std::to_string(length) + ". Received " +
                               std::to_string(endIndex) + ".");
    }
    if (_textEditor) {
        _textEditor->selectRange(startIndex, endIndex);
    } else {
        _pendingSelectionStartIndex = startIndex;
        _pendingSelectionEndIndex = endIndex;
    }
}

// ---- validation

void TextInput::draw()
{
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool skinInvalid = isInvalid(INVALIDATION_FLAG_SKIN);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool textEditorInvalid = isInvalid(INVALIDATION_FLAG_TEXT_EDITOR);

    // A new editor knows nothing of the control, so this flag also forces the text, enabled state,
    // background and layout steps below.
    if (textEditorInvalid) {
        createTextEditor();
        refreshTextEditorProperties();
    } else if (stylesInvalid) {
        refreshTextEditorProperties();
    }
    if ((textEditorInvalid || dataInvalid) && _textEditor) _textEditor->setText(_text);
    if (textEditorInvalid || stateInvalid) {
        if (_textEditor) _textEditor->setIsEnabled(isEnabled());
        // touchHandler returns early while disabled and would not notice the pointer leaving, so
        // the cursor has to be given back here.
        if (!isEnabled()) restoreMouseCursor();
    }
    // Must come before autoSizeIfNeeded, which uses the natural size recorded here.
    if (textEditorInvalid || stateInvalid || skinInvalid) refreshBackground();
    // The call stands first so that the short circuit cannot skip it when the size flag is already
    // set.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    // A change of text alone needs no layout, because the text does not affect any size.
    if (textEditorInvalid || sizeInvalid || stylesInvalid || skinInvalid || stateInvalid) layout();
    // Last, so that a waiting selection reaches an editor that already holds the current text.
    doPendingActions();
}

// Adds or removes the same four listeners, so both directions stay matched. Needs a current
// editor: _textEditor is used without a null check.
void TextInput::listenToEditor(bool listen)
{
    DisplayObject& editor = _textEditor->displayObject();
    const std::pair<const char*, Listener> listeners[] = {
        {Event::CHANGE, Listener(this, &TextInput::textEditor_changeHandler)},
        {EVENT_ENTER, Listener(this, &TextInput::textEditor_enterHandler)},
        {EVENT_FOCUS_IN, Listener(this, &TextInput::textEditor_focusInHandler)},
        {EVENT_FOCUS_OUT, Listener(this, &TextInput::textEditor_focusOutHandler)},
    };
    for (const auto& [type, listener] : listeners) {
        if (listen) {
            editor.addEventListener(type, listener);
        } else {
            editor.removeEventListener(type, listener);
        }
    }
}

void TextInput::createTextEditor()
{
    if (_textEditor) {
        // Detached first, so that a focus or change event sent during removal is not relayed as
        // the control's own.
        listenToEditor(false);
        // The member is emptied before the removal, so code that runs during it sees no editor
        // instead of one being disposed.
        std::shared_ptr<core::ITextEditor> old = std::move(_textEditor);
        _textEditor = nullptr;
        removeChild(editorObject(old), true);
        // The new editor starts unfocused; the old one's focus went with it.
        _textEditorHasFocus = false;
    }
    const TextEditorFactory& factory = _textEditorFactory ? _textEditorFactory : fallbackTextEditorFactory();
    std::shared_ptr<core::ITextEditor> editor = factory ? factory() : nullptr;
    std::shared_ptr<DisplayObject> object = editorObject(editor);
    // No factory, or one that made nothing: the control shows its skins and waits for a factory.
    if (!object) return;
    // Set before listenToEditor, which reads the member.
    _textEditor = std::move(editor);
    listenToEditor(true);
    addChild(std::move(object));
}

const TextInput::TextEditorFactory& TextInput::fallbackTextEditorFactory() const
{
    return defaultTextEditorFactory();
}

void TextInput::refreshTextEditorProperties()
{
    if (!_textEditor || !_textEditorProperties) return;
    DisplayObject& editor = _textEditor->displayObject();
    const std::vector<std::string> names = _textEditorProperties->names(); // a setter may write into the bag
    for (const std::string& name : names) {
        // Looked up on the editor object itself, so the names accepted depend on the editor the
        // factory made.
        const base::PropertyTable::Entry* entry = base::PropertyTable::find(editor, name);
        if (!entry || !entry->writable()) continue;
        base::Value value = _textEditorProperties->get(name);
        if (name == FONT_SIZE) {
            // Given in stage units; the editor works in device pixels. Only a number counts.
            const double size = value.isNumber() ? value.toNumber() : 0.0;
            // The scaled number goes only to the editor and the bag keeps the original, so
            // repeated validations do not scale twice. With a scale factor of 2, 14 is written as
            // 28; a value that is not a number is written as 0.
            value = base::Value(size * engine::core::RenderContext::currentContentScaleFactor());
        }
        entry->write(editor, value);
    }
}

// Chooses the background and hides the others. Showing it is left to layout, which draw runs under
// each flag that leads here.
void TextInput::refreshBackground()
{
    if (!isEnabled() && _backgroundDisabledSkin) {
        _currentBackground = _backgroundDisabledSkin;
    } else if (_textEditorHasFocus && _backgroundFocusedSkin) {
        _currentBackground = _backgroundFocusedSkin;
    } else {
        _currentBackground = _backgroundSkin;
    }
    for (const DisplayObjectPtr* skin : {&_backgroundSkin, &_backgroundFocusedSkin, &_backgroundDisabledSkin}) {
        // Compares skins, not slots, so a skin set in two slots is not hidden when one of them is
        // the current choice.
        if (*skin && *skin != _currentBackground) {
            (*skin)->setVisible(false);
            (*skin)->setTouchable(false);
        }
    }
    if (_currentBackground) {
        // Measured once, before layout stretches the skin. If a skin 200 wide has been stretched
        // to 300, the control can still return to 200 when its explicit width is cleared.
        if (base::isNaN(_originalSkinWidth)) _originalSkinWidth = _currentBackground->width();
        if (base::isNaN(_originalSkinHeight)) _originalSkinHeight = _currentBackground->height();
    }
}

bool TextInput::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;
    // Each side is settled alone: an explicit width of 300 with a natural skin size of 200 by 40
    // gives 300 by 40.
    const double width = needsWidth ? _originalSkinWidth : explicitWidth;
    const double height = needsHeight ? _originalSkinHeight : explicitHeight;
    return setSizeInternal(width, height, false);
}

void TextInput::layout()
{
    if (_currentBackground) {
        _currentBackground->setVisible(true);
        _currentBackground->setTouchable(true);
        _currentBackground->setWidth(actualWidth);
        _currentBackground->setHeight(actualHeight);
    }
    if (_textEditor) {
        DisplayObject& editor = _textEditor->displayObject();
        editor.setX(_paddingLeft);
        editor.setY(_paddingTop);
        // The editor fills what the paddings leave: at width 200 with 10 on the left and 20 on the
        // right it sits at x 10 and is 170 wide.
        editor.setWidth(actualWidth - _paddingLeft - _paddingRight);
        editor.setHeight(actualHeight - _paddingTop - _paddingBottom);
    }
}

void TextInput::doPendingActions()
{
    // Without an editor the requests keep waiting for one.
    if (!_textEditor) return;
    if (_isWaitingToSetFocus) {
        // Cleared before the call, since gaining focus runs handlers that may ask for focus again.
        _isWaitingToSetFocus = false;
        _textEditor->setFocus(nullptr);
    }
    // A start of -1 means that no selection is waiting; selectRange refuses negative starts, so a
    // real request cannot look like that.
    if (_pendingSelectionStartIndex >= 0) {
        const std::int32_t start = _pendingSelectionStartIndex;
        const std::int32_t end = _pendingSelectionEndIndex;
        // Reset first, so a request that throws is not tried again at each validation. selectRange
        // checks the range anew because the text may have changed since it was stored.
        _pendingSelectionStartIndex = -1;
        _pendingSelectionEndIndex = -1;
        selectRange(start, end);
    }
}

void TextInput::childProperties_onChange(core::PropertyProxy*, const std::string&)
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

// ---- the pointer and touches

void TextInput::restoreMouseCursor()
{
    // The saved cursor is present only while this control has its own cursor showing, so the
    // several callers may call this in any state and more than once.
    if (!_oldMouseCursor) return;
    const std::string old = std::move(*_oldMouseCursor);
    _oldMouseCursor.reset();
    platform::Mouse::setCursor(old);
}

// Follows one touch at a time: _touchPointID is -1 until a touch begins, then holds its id until
// it ends, the editor gains focus or an event arrives while disabled.
void TextInput::touchHandler(Event* event)
{
    if (!isEnabled()) {
        _touchPointID = -1;
        return;
    }
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent) return;

    TouchEvent::TouchList& touches = helperTouches();
    // Clears the shared list on every way out, including the early returns and exceptions, so no
    // touch is kept alive by it.
    engine::utils::ScopeExit empty([&touches] { touches.clear(); });
    touches.clear();
    touchEvent->getTouches(this, {}, touches);
    if (touches.empty()) {
        // The pointer left the control.
        restoreMouseCursor();
        return;
    }

    if (_touchPointID < 0) {
        for (const auto& touch : touches) {
            if (touch->phase() == TouchPhase::BEGAN) {
                _touchPointID = touch->id();
                break;
            }
            if (touch->phase() == TouchPhase::HOVER) {
                // The cursor is saved only on the first hover; a later one would save the text
                // cursor itself and the real one would be lost.
                if (platform::Mouse::supportsCursor() && !_oldMouseCursor) {
                    _oldMouseCursor = platform::Mouse::cursor();
                    platform::Mouse::setCursor(platform::Mouse::IBEAM);
                }
                break;
            }
        }
        return;
    }

    // Holds its own reference, as clearing the list below drops the list's one.
    std::shared_ptr<Touch> touch;
    for (const auto& t : touches) {
        if (t->id() == _touchPointID) {
            touch = t;
            break;
        }
    }
    // The list is shared: emptied before the editor can run anyone else's handler.
    touches.clear();
    if (!touch || touch->phase() != TouchPhase::ENDED) return;

    // Forgotten before the focus changes and even when the lift lands outside, so the next touch
    // can be followed.
    _touchPointID = -1;
    base::Point location = touch->getLocation(*this);
    if (_textEditorHasFocus || !hitTest(location, true)) return;
    if (!_textEditor) {
        // Lifted before the first validation made the editor: focus it when it comes.
        _isWaitingToSetFocus = true;
        return;
    }
    // Turns control coordinates into editor coordinates, matching where layout puts the editor:
    // with paddings of 10 left and 6 top, a lift at (50, 20) becomes (40, 14).
    location.x -= _paddingLeft;
    location.y -= _paddingTop;
    _textEditor->setFocus(&location);
}

void TextInput::removedFromStageHandler(Event*)
{
    restoreMouseCursor();
}

// ---- the editor's events

void TextInput::textEditor_changeHandler(Event*)
{
    if (_textEditor) setText(_textEditor->text());
}

void TextInput::textEditor_enterHandler(Event*)
{
    dispatchEventWith(EVENT_ENTER);
}

void TextInput::textEditor_focusInHandler(Event*)
{
    // Stored before the event goes out, so listeners already see the new focus state.
    _textEditorHasFocus = true;
    // Drops a touch still being followed, so its lift is not taken as a tap.
    _touchPointID = -1;
    // The state flag makes draw choose the skin again.
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(EVENT_FOCUS_IN);
}

void TextInput::textEditor_focusOutHandler(Event*)
{
    _textEditorHasFocus = false;
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(EVENT_FOCUS_OUT);
}

// ---- disposal and properties

void TextInput::dispose()
{
    restoreMouseCursor();
    if (_textEditorProperties) {
        // A bag passed in by a caller can outlive the control and must not keep a callback to it.
        _textEditorProperties->removeOnChangeCallback(
            core::PropertyProxy::ChangeCallback(this, &TextInput::childProperties_onChange));
    }
    // Comes before the base class disposes the children, so events the editor sends while going
    // away are not relayed.
    if (_textEditor) listenToEditor(false);
    KitControl::dispose();
}

const base::PropertyTable& TextInput::properties()
{
    using P = base::PropertyTable;
    using C = TextInput;
    // Built on the first call and linked to the base control's table, so inherited properties are
    // found by name as well.
    static const P table(
        &KitControl::properties(),
        {
            P::property<&C::text, &C::setText>("text"),
            P::property<&C::textEditorFactory, &C::setTextEditorFactory>("textEditorFactory"),
            P::property<&C::backgroundSkin, &C::setBackgroundSkin>("backgroundSkin"),
            P::property<&C::backgroundFocusedSkin, &C::setBackgroundFocusedSkin>("backgroundFocusedSkin"),
            P::property<&C::backgroundDisabledSkin, &C::setBackgroundDisabledSkin>("backgroundDisabledSkin"),
            P::property<&C::paddingTop, &C::setPaddingTop>("paddingTop"),
            P::property<&C::paddingRight, &C::setPaddingRight>("paddingRight"),
            P::property<&C::paddingBottom, &C::setPaddingBottom>("paddingBottom"),
            P::property<&C::paddingLeft, &C::setPaddingLeft>("paddingLeft"),
        });
    return table;
}

} // namespace kit::controls
