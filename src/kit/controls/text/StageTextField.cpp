/*
 * Carries a native text input's interface out on one classic text field, made at construction.
 * Field properties are read from and written to the field directly, with no copy here. Font, size,
 * colour, weight, posture and alignment go into _textFormat first, are compared there, and reach
 * the field through applyFormat. Events travel the other way, as clones sent from this object.
 * setStage and setViewPort may come in either order: both end in the same check, which sends
 * "complete" once stage and size are there.
 */
#include "kit/controls/text/StageTextField.h"

#include "base/Error.h"
#include "platform/Event.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace kit::controls::text {

namespace {

// initialize and dispose both walk this list, so listeners added and removed stay paired. A type
// added here is passed on with no other change.
constexpr const char* kFieldEvents[] = {"change", "focusIn", "focusOut", "keyDown", "keyUp"};

} // namespace

StageTextField::StageTextField(const base::Value& initOptions)
{
    initialize(initOptions);
}

StageTextField::~StageTextField() = default;

// The other methods use _textField without a null check, so it has to be made here, before
// anything else can run.
void StageTextField::initialize(const base::Value& initOptions)
{
    _textField = base::make<platform::TextField>();
    _textField->setType(platform::TextField::INPUT);
    // Only a real boolean true counts: a number 1 or a string "true" gives a single-line field.
    // The isObject test comes first because the constructor's default argument is null.
    const bool multiline = initOptions.isObject() && initOptions.has("multiline") &&
                           initOptions.get("multiline").isBool() && initOptions.get("multiline").toBool();
    _textField->setMultiline(multiline);
    for (const char* type : kFieldEvents)
        _textField->addEventListener(type, Listener(this, &StageTextField::textField_eventHandler));
    // Size 11, black, no font named. From here on the format getters answer from _textFormat, not
    // from the field, so a format change has to go through this copy to be seen.
    _textFormat = platform::TextFormat(std::nullopt, 11, 0x000000, false, false, false);
    _textField->setDefaultTextFormat(_textFormat);
}

// Listeners here receive a clone, so preventDefault on it would not touch the field's own event.
// The result is therefore copied back once the dispatch has returned.
void StageTextField::textField_eventHandler(platform::Event& event)
{
    auto again = event.clone();
    dispatchEvent(*again);
    if (again->isDefaultPrevented())
        event.preventDefault();
}

// The default format serves text that comes later; the -1, -1 call covers text already in the
// field. With only one of the two, old and new text could look different.
void StageTextField::applyFormat()
{
    _textField->setDefaultTextFormat(_textFormat);
    _textField->setTextFormat(_textFormat, -1, -1);
}

// ---- the field's properties

std::string StageTextField::text() const
{
    return _textField->text();
}

void StageTextField::setText(const std::string& value)
{
    _textField->setText(value);
}

bool StageTextField::displayAsPassword() const
{
    return _textField->displayAsPassword();
}

void StageTextField::setDisplayAsPassword(bool value)
{
    _textField->setDisplayAsPassword(value);
}

int32_t StageTextField::maxChars() const
{
    return _textField->maxChars();
}

void StageTextField::setMaxChars(int32_t value)
{
    _textField->setMaxChars(value);
}

std::optional<std::string> StageTextField::restrict() const
{
    return _textField->restrict();
}

void StageTextField::setRestrict(const std::optional<std::string>& value)
{
    _textField->setRestrict(value);
}

bool StageTextField::visible() const
{
    return _textField->visible();
}

void StageTextField::setVisible(bool value)
{
    _textField->setVisible(value);
}

bool StageTextField::multiline() const
{
    return _textField->multiline();
}

// Not stored anywhere: the field's type is the state, INPUT for editable and DYNAMIC for
// read-only.
bool StageTextField::editable() const
{
    return _textField->type() == platform::TextField::INPUT;
}

void StageTextField::setEditable(bool value)
{
    _textField->setType(value ? platform::TextField::INPUT : platform::TextField::DYNAMIC);
}

// The two indices do not tell in which direction a selection was made: one over 2 to 5 reads as
// active 2 and anchor 5.
int32_t StageTextField::selectionActiveIndex() const
{
    return _textField->selectionBeginIndex();
}

int32_t StageTextField::selectionAnchorIndex() const
{
    return _textField->selectionEndIndex();
}

std::shared_ptr<platform::NativeStage> StageTextField::stage() const
{
    return _textField->nativeStage();
}

// ---- the format's properties

std::optional<std::string> StageTextField::fontFamily() const
{
    return _textFormat.font();
}

void StageTextField::setFontFamily(const std::optional<std::string>& value)
{
    if (_textFormat.font() == value)
        return;
    _textFormat.setFont(value);
    applyFormat();
}

// A format without a size reads as 0; a fractional size is cut to its whole part.
int32_t StageTextField::fontSize() const
{
    return int32_t(_textFormat.size().value_or(0));
}

// An unset size equals no number, so a first value is applied even when it is 0. With the starting
// size of 11, setting 11 returns here without touching the field.
void StageTextField::setFontSize(int32_t value)
{
    if (_textFormat.size() == double(value))
        return;
    _textFormat.setSize(double(value));
    applyFormat();
}

uint32_t StageTextField::color() const
{
    return _textFormat.color().value_or(0);
}

void StageTextField::setColor(uint32_t value)
{
    if (_textFormat.color() == value)
        return;
    _textFormat.setColor(value);
    applyFormat();
}

std::string StageTextField::fontWeight() const
{
    return _textFormat.bold().value_or(false) ? "bold" : "normal";
}

// Only "bold" turns bold on. Another word, say "heavy", clears it and reads back as "normal",
// because the getter derives its answer from the flag.
void StageTextField::setFontWeight(const std::string& value)
{
    if (fontWeight() == value)
        return;
    _textFormat.setBold(value == "bold");
    applyFormat();
}

std::string StageTextField::fontPosture() const
{
    return _textFormat.italic().value_or(false) ? "italic" : "normal";
}

// Works like the weight: "italic" sets the flag, and another word clears it and reads back as
// "normal".
void StageTextField::setFontPosture(const std::string& value)
{
    if (fontPosture() == value)
        return;
    _textFormat.setItalic(value == "italic");
    applyFormat();
}

// The word is kept as given beside the format's own value: "start" and "left" both align left, yet
// each reads back as it was set, and changing from one to the other applies the format again.
void StageTextField::setTextAlign(const std::string& value)
{
    if (_textAlign == value)
        return;
    // The format refuses a value that is no alignment before anything changes.
    _textFormat.setAlign(value == "start" ? std::string(platform::TextFormat::LEFT)
                         : value == "end" ? std::string(platform::TextFormat::RIGHT)
                                          : value);
    _textAlign = value;
    applyFormat();
}

// ---- placement

void StageTextField::setViewPort(const std::optional<base::Rectangle>& value)
{
    // Written as negated comparisons so that NaN is refused too: NaN >= 0 is false. A width or
    // height of 0 is accepted, but then no "complete" follows.
    if (!value || !(value->width >= 0) || !(value->height >= 0))
        throw base::RangeError("The Rectangle value is not valid.");
    _viewPort = *value;
    _textField->setX(_viewPort.x);
    _textField->setY(_viewPort.y);
    _textField->setWidth(_viewPort.width);
    _textField->setHeight(_viewPort.height);
    dispatchCompleteIfPossible();
}

// Setting the current stage again does nothing and sends no "complete". On a change the field
// leaves the old stage before it joins the new one; null only takes it off.
void StageTextField::setStage(const std::shared_ptr<platform::NativeStage>& value)
{
    auto current = _textField->nativeStage();
    if (current == value)
        return;
    if (current)
        current->removeChild(_textField.get());
    if (value) {
        value->addChild(_textField);
        dispatchCompleteIfPossible();
    }
}

// With the initial empty view port, setStage sends nothing; a later setViewPort of 200 by 30 then
// does. Further valid view ports on the stage send it again, so a listener that wants it once must
// remove itself.
void StageTextField::dispatchCompleteIfPossible()
{
    if (!_textField->nativeStage() || !(_viewPort.width > 0) || !(_viewPort.height > 0))
        return;
    platform::Event e(platform::Event::COMPLETE);
    dispatchEvent(e);
}

// ---- other operations

void StageTextField::assignFocus()
{
    // Off the stage there is nothing to give the focus to, and the request is dropped, not
    // remembered.
    if (auto s = _textField->nativeStage())
        s->setFocus(_textField);
}

void StageTextField::selectRange(int32_t beginIndex, int32_t endIndex)
{
    _textField->setSelection(beginIndex, endIndex);
}

void StageTextField::drawViewPortToBitmapData(platform::BitmapData* bitmap)
{
    if (!bitmap)
        throw base::Error("The bitmap is null.");
    // The comparison is exact, so a view port 100.5 wide matches no bitmap. Callers need whole
    // view port sizes.
    if (double(bitmap->width()) != _viewPort.width || double(bitmap->height()) != _viewPort.height)
        throw base::ArgumentError("The bitmap's width or height is different from view port's width or height.");
    bitmap->draw(*_textField);
}

// The field itself is kept, so properties can still be read afterwards. The listeners are built
// again from the same object and method, which is how the dispatcher finds the ones to remove.
void StageTextField::dispose()
{
    setStage(nullptr);
    for (const char* type : kFieldEvents)
        _textField->removeEventListener(type, Listener(this, &StageTextField::textField_eventHandler));
}

} // namespace kit::controls::text
