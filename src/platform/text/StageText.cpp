/*
 * Keeps the text and selection of a native input in an editing object and uses a classic text
 * field only to lay out, measure and draw them. Typed text, compositions and keys go to the
 * editing object, and "change" is sent when it reports an edit; drawing and placing the caret
 * first copy the current state into the field through layoutField. Setting the stage and the view
 * port, in either order, leads to a single "complete".
 */
#include "platform/text/StageText.h"

#include "base/Error.h"
#include "base/Utf16.h"
#include "platform/Event.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool& availableFlag()
{
    static bool available = true;
    return available;
}

} // namespace

std::shared_ptr<StageText> StageText::create(const StageTextInitOptions& options)
{
    if (!availableFlag())
        throw base::Error("Error #1065: Variable platform.text.StageText is not defined.", 1065);
    return base::make<StageText>(Private{}, options);
}

bool StageText::available()
{
    return availableFlag();
}

void StageText::setAvailable(bool value)
{
    availableFlag() = value;
}

StageText::StageText(Private, const StageTextInitOptions& options) : field_(base::make<TextField>())
{
    editing_.setMultiline(options.multiline);
}

StageText::~StageText() = default;

void StageText::setEditable(bool value)
{
    editable_ = value;
    // With editing off, inputComposition ignores even the empty text that ends a composition, so
    // one in progress is dropped here or it would stay on show.
    if (!value)
        editing_.setComposition({});
}

void StageText::setRestrict(const std::optional<std::string>& value)
{
    restrict_ = value;
    editing_.setRestriction(InputRestriction::parse(value));
}

void StageText::setText(const std::string& value)
{
    editing_.setText(base::utf16::fromUtf8(value));
}

void StageText::setStage(const std::shared_ptr<NativeStage>& value)
{
    auto current = nativeStage();
    if (current == value)
        return;
    // Taken before removeChild, because the stage's list may hold the last strong reference to
    // this input.
    auto self = std::dynamic_pointer_cast<StageText>(shared_from_this());
    if (current)
        current->removeChild(this);
    if (value)
        value->addChild(self);
    dispatchCompleteIfPossible();
}

void StageText::setViewPort(const std::optional<base::Rectangle>& value)
{
    // NaN needs its own test, since NaN < 0 is false; x and y are not checked.
    if (!value || std::isnan(value->width) || std::isnan(value->height) || value->width < 0 || value->height < 0)
        throw base::RangeError("The Rectangle value is not valid.");
    viewPort_ = *value;
    dispatchCompleteIfPossible();
}

void StageText::dispatchCompleteIfPossible()
{
    if (completeSent_ || !nativeStage() || viewPort_.width <= 0 || viewPort_.height <= 0)
        return;
    // Set before dispatching, so that a listener that changes the view port or the stage does not
    // cause a second "complete".
    completeSent_ = true;
    Event e(Event::COMPLETE);
    dispatchEvent(e);
}

bool StageText::hasFocus() const
{
    auto s = nativeStage();
    return s && s->focus().get() == static_cast<const base::Object*>(this);
}

void StageText::assignFocus()
{
    if (auto s = nativeStage())
        s->setFocus(shared_from_this());
}

void StageText::dispose()
{
    if (disposed_)
        return;
    setStage(nullptr);
    disposed_ = true;
}

// Sets up the one shared field afresh on each call, so the returned reference shows the state of
// the latest call. "start" becomes left, "end" right, and an unknown alignment left.
TextField& StageText::layoutField() const
{
    TextField& f = *field_;
    TextFormat format(fontFamily_, double(fontSize_), color_, fontWeight_ == "bold", fontPosture_ == "italic", false);
    format.setAlign(textAlign_ == "start" ? std::string(TextFormat::LEFT)
                    : textAlign_ == "end" ? std::string(TextFormat::RIGHT)
                    : TextFormat::isValidAlign(textAlign_) ? textAlign_
                                                           : std::string(TextFormat::LEFT));
    f.setDefaultTextFormat(format);
    f.setMultiline(editing_.multiline());
    f.setWordWrap(editing_.multiline());
    f.setDisplayAsPassword(displayAsPassword_);
    f.setText(base::utf16::toUtf8(editing_.shownText()));
    f.setX(0);
    f.setY(0);
    f.setWidth(viewPort_.width);
    f.setHeight(viewPort_.height);
    return f;
}

void StageText::drawViewPortToBitmapData(BitmapData* bitmap)
{
    if (!bitmap)
        throw base::Error("The bitmap is null.");
    if (double(bitmap->width()) != viewPort_.width || double(bitmap->height()) != viewPort_.height)
        throw base::ArgumentError("The bitmap's width or height is different from view port's width or height.");
    bitmap->draw(layoutField());
}

// The right and bottom edges lie outside: a view port at x 10 with width 20 takes presses from 10
// up to, but not including, 30.
bool StageText::takesFocusAt(double x, double y) const
{
    return visible_ && editable_ && !disposed_ && x >= viewPort_.x && y >= viewPort_.y &&
           x < viewPort_.x + viewPort_.width && y < viewPort_.y + viewPort_.height;
}

void StageText::pressedAt(double x, double y)
{
    const TextField& f = layoutField();
    const double lx = x - viewPort_.x, ly = y - viewPort_.y;
    // A press past the middle of a character puts the caret after it: in a box at 10 of width 8, a
    // press at 15 is 3 from the right edge and 5 from the left, so the index rises by one. A press
    // on no character goes to the end.
    int32_t index = f.getCharIndexAtPoint(lx, ly);
    if (index < 0)
        index = int32_t(editing_.text().size());
    else if (auto b = f.getCharBoundaries(index); b && b->x + b->width - lx < lx - b->x)
        ++index;
    editing_.selectRange(index, index);
}

void StageText::changed()
{
    Event e(Event::CHANGE);
    dispatchEvent(e);
}

void StageText::inputText(std::string_view utf8)
{
    if (!editable_)
        return;
    if (editing_.insert(utf8))
        changed();
}

void StageText::inputComposition(std::string_view utf8)
{
    if (editable_)
        editing_.setComposition(utf8);
}

bool StageText::inputKey(KeyboardEvent& event)
{
    // Listeners here get a copy that does not bubble; a default they prevent is passed back to the
    // stage's event and also stops the edit.
    KeyboardEvent mine(event.type(), false, event.cancelable(), event.charCode(), event.keyCode(),
                       event.keyLocation(), event.ctrlKey(), event.altKey(), event.shiftKey());
    // A listener may drop the last other reference to this input, whose members are still used
    // after the dispatch.
    auto keep = shared_from_this();
    dispatchEvent(mine);
    if (mine.isDefaultPrevented())
        event.preventDefault();
    else if (event.type() == KeyboardEvent::KEY_DOWN && editable_ && editing_.key(event.keyCode()))
        changed();
    // Keys typed into the native input stay there.
    return false;
}

std::optional<base::Rectangle> StageText::overlayRect() const
{
    if (!visible_ || disposed_ || !nativeStage() || !(viewPort_.width >= 1) || !(viewPort_.height >= 1))
        return std::nullopt;
    return viewPort_;
}

void StageText::drawOverlay(BitmapData& target) const
{
    const TextField& f = layoutField();
    target.draw(f);
    if (!hasFocus())
        return;
    // The caret: before the character at the caret (after the composition), else after the last.
    const int32_t length = f.length();
    int32_t at = editing_.selectionActive();
    // The composition counts from the start of the selection, in UTF-16 units: with a selection
    // starting at 3 and 2 units composed, the caret stands at 5.
    if (!editing_.composition().empty())
        at = editing_.selectionBegin() + int32_t(base::utf16::fromUtf8(editing_.composition()).size());
    base::Rectangle caret(2, 2, 1, double(fontSize_) * 1.2);
    if (at < length) {
        if (auto b = f.getCharBoundaries(at))
            caret = base::Rectangle(b->x, b->y, 1, b->height);
    } else if (length > 0) {
        if (auto b = f.getCharBoundaries(length - 1))
            caret = base::Rectangle(b->x + b->width, b->y, 1, b->height);
    }
    // A sixteenth of the font size, rounded, and at least one pixel: size 24 gives 2, size 7 gives
    // 1.
    caret.width = std::max(1.0, std::round(fontSize_ / 16.0));
    target.fillRect(caret, 0xFF000000u | (color_ & 0xFFFFFFu));
}

} // namespace platform
