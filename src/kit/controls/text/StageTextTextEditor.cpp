/*
 * Edits text in a native input laid over the engine's picture and, while that input lacks the
 * focus, shows a bitmap snapshot of it as an engine image. Joining the stage creates the input and
 * a hidden measuring field; leaving it drops both, so stageText is null off the stage. Setters
 * record values and set flags, and draw() carries them to the input, the measuring field, the view
 * port and the snapshot, in that order. render() follows the control's movement and picks input or
 * snapshot. Native events come back through the handlers at the end: typing into setText, focus
 * into the swap, "complete" into postponed requests.
 */
#include "kit/controls/text/StageTextTextEditor.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "base/Utf16.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/utils/MatrixUtil.h"
#include "kit/controls/text/StageTextField.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Event.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Texture3D.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/StageText.h"
#include "platform/text/StageTextInitOptions.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace kit::controls::text {

namespace {

using engine::events::Event;
using NativeListener = platform::EventDispatcher::Listener;

constexpr uint32_t kClear = 0x00FF00FF; // fully transparent

// Native pixels per engine point. View port values are multiplied by it, and the measuring field's
// font size is divided by it.
double contentScaleFactor()
{
    return engine::core::RenderContext::currentContentScaleFactor();
}

} // namespace

StageTextTextEditor::StageTextTextEditor() : StageTextTextEditor(false) {}

// No native input is made here. Until ADDED_TO_STAGE the editor only holds its property values.
StageTextTextEditor::StageTextTextEditor(bool multiline) : multiline_(multiline)
{
    setIsQuickHitAreaEnabled(true);
    addEventListener(Event::ADDED_TO_STAGE, Listener(this, &StageTextTextEditor::addedToStageHandler));
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &StageTextTextEditor::removedFromStageHandler));
}

StageTextTextEditor::~StageTextTextEditor()
{
    // A native input left on the native stage would stay there, over nothing.
    if (stageText) {
        stageText->setStage(nullptr);
        stageText->dispose();
    }
    // The native stage holds the measuring field as well, so releasing the pointer alone would
    // leave the field there.
    if (_measureTextField) {
        if (auto s = _measureTextField->nativeStage()) s->removeChild(_measureTextField.get());
    }
}

// ---- text and styles

void StageTextTextEditor::setText(std::string_view value)
{
    // This test ends the round trip with the native input: text typed there arrives here, and
    // equal text raises no second CHANGE. The value is stored before the dispatch, so listeners
    // already read the new text.
    if (value == _text) return;
    _text = std::string(value);
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(Event::CHANGE);
}

// The members that this and the following style setters hand to setStyle reach the native input in
// refreshStageTextProperties, which draw() runs when the styles flag is set.
void StageTextTextEditor::setAutoCapitalize(const std::string& value)
{
    setStyle(_autoCapitalize, value);
}
void StageTextTextEditor::setAutoCorrect(bool value)
{
    setStyle(_autoCorrect, value);
}
void StageTextTextEditor::setColor(uint32_t value)
{
    setStyle(_color, value);
}
void StageTextTextEditor::setDisplayAsPassword(bool value)
{
    setStyle(_displayAsPassword, value);
}
void StageTextTextEditor::setEditable(bool value)
{
    setStyle(_editable, value);
}
void StageTextTextEditor::setFontFamily(const std::optional<std::string>& value)
{
    setStyle(_fontFamily, value);
}
void StageTextTextEditor::setFontPosture(const std::string& value)
{
    setStyle(_fontPosture, value);
}
void StageTextTextEditor::setFontSize(int32_t value)
{
    setStyle(_fontSize, value);
}
void StageTextTextEditor::setFontWeight(const std::string& value)
{
    setStyle(_fontWeight, value);
}
void StageTextTextEditor::setLocale(const std::string& value)
{
    setStyle(_locale, value);
}
void StageTextTextEditor::setMaxChars(int32_t value)
{
    setStyle(_maxChars, value);
}
void StageTextTextEditor::setRestrict(const std::optional<std::string>& value)
{
    setStyle(_restrict, value);
}
void StageTextTextEditor::setReturnKeyLabel(const std::string& value)
{
    setStyle(_returnKeyLabel, value);
}
void StageTextTextEditor::setSoftKeyboardType(const std::string& value)
{
    setStyle(_softKeyboardType, value);
}
void StageTextTextEditor::setTextAlign(const std::string& value)
{
    setStyle(_textAlign, value);
}

// The position flag makes draw() recompute the native view port. A move of a parent does not pass
// through here; render() notices that one.
void StageTextTextEditor::setX(double value)
{
    KitControl::setX(value);
    invalidate(INVALIDATION_FLAG_POSITION);
}

void StageTextTextEditor::setY(double value)
{
    KitControl::setY(value);
    invalidate(INVALIDATION_FLAG_POSITION);
}

// ---- focus and selection

void StageTextTextEditor::setFocus(const base::Point* position)
{
    // Before the input is complete only the wish is kept, not the position. doPendingActions later
    // calls with null, so the caret then goes to the end of the text.
    if (!stageText || !_stageTextIsComplete) {
        _isWaitingToSetFocus = true;
        return;
    }
    bool toEnd = position == nullptr;
    if (position) {
        if (position->x < 0) {
            _savedSelectionIndex = 0;
        } else {
            // The measuring field stands in for the input when a point is turned into a character
            // index. It exists whenever stageText does, since both are made on joining the stage.
            int32_t index = _measureTextField->getCharIndexAtPoint(position->x, position->y);
            // Picks the nearer edge of the character. For one starting at 10 and 8 wide, a point
            // at 15 is 3 from the right edge and 5 from the left, so the caret goes after it; at
            // 12 it stays before. A tie at 14 stays before too.
            if (auto b = _measureTextField->getCharBoundaries(index);
                b && b->x + b->width - position->x < position->x - b->x)
                ++index;
            // No character at a point right of the text means the end. A -1 elsewhere is stored as
            // it is and reads as "nothing saved", so the focus handler leaves the selection alone.
            if (index == -1 && position->x > _measureTextField->textWidth())
                toEnd = true;
            else
                _savedSelectionIndex = index;
        }
    }
    if (toEnd) {
        // Selected at once and also saved: stageText_focusInHandler applies the saved index again
        // when the focus arrives. An index found from a position is only saved and waits for that
        // handler.
        _savedSelectionIndex = _measureTextField->length();
        selectRange(_savedSelectionIndex, _savedSelectionIndex);
    }
    stageText->assignFocus();
}

// Before completion a later range replaces an earlier one. A start of -1 means that none is
// pending, so real starts must be 0 or more.
void StageTextTextEditor::selectRange(int32_t startIndex, int32_t endIndex)
{
    if (stageText && _stageTextIsComplete) {
        stageText->selectRange(startIndex, endIndex);
    } else {
        _pendingSelectionStartIndex = startIndex;
        _pendingSelectionEndIndex = endIndex;
    }
}

// Focus comes first, because setFocus(nullptr) puts the caret at the end and would overwrite a
// range selected before it. Each request is cleared before it is carried out: while the input is
// still incomplete the call records it again, and it survives until the next draw.
void StageTextTextEditor::doPendingActions()
{
    if (_isWaitingToSetFocus) {
        _isWaitingToSetFocus = false;
        setFocus(nullptr);
    }
    if (_pendingSelectionStartIndex >= 0) {
        const int32_t start = _pendingSelectionStartIndex, end = _pendingSelectionEndIndex;
        _pendingSelectionStartIndex = -1;
        _pendingSelectionEndIndex = -1;
        selectRange(start, end);
    }
}

// ---- validation

void StageTextTextEditor::draw()
{
    // The flags are read once up front, so all steps below decide on the same state.
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool positionInvalid = isInvalid(INVALIDATION_FLAG_POSITION);
    const bool skinInvalid = isInvalid(INVALIDATION_FLAG_SKIN);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    // Nothing is lost by returning here: addedToStageHandler marks everything invalid once an
    // input exists.
    if (!stageText) return;

    // refreshStageTextProperties lays out the measuring field as well, so a size change needs its
    // own call only when the styles are unchanged.
    if (stylesInvalid) {
        refreshStageTextProperties();
    } else if (sizeInvalid) {
        refreshMeasureLayout(*_measureTextField);
    }
    if (dataInvalid) {
        // After typing, the input already holds _text, and writing it again is avoided. The
        // measuring field copies from the input, so it measures what the input really contains.
        if (stageText->text() != _text) stageText->setText(_text);
        _measureTextField->setText(stageText->text());
    }
    if (stateInvalid) stageText->setEditable(isEnabled());
    // Must come before the snapshot, which takes its size from the view port.
    if (positionInvalid || sizeInvalid || stylesInvalid || skinInvalid || stateInvalid) refreshViewPort();
    // While focused, the input itself is on show, so the snapshot waits; losing the focus sets the
    // data flag and brings the work back here. Empty text needs no drawing, just a hidden image.
    if ((stylesInvalid || dataInvalid || sizeInvalid) && !_stageTextHasFocus) {
        if (!_text.empty()) refreshSnapshot(sizeInvalid || !textSnapshotBitmapData);
        if (textSnapshot) textSnapshot->setVisible(!_text.empty());
    }
    doPendingActions();
}

void StageTextTextEditor::refreshStageTextProperties()
{
    // All values are written each time, without tracking which one changed. A newly created input
    // therefore gets the full set on its first draw.
    platform::NativeTextInput& input = *stageText;
    input.setAutoCapitalize(_autoCapitalize);
    input.setAutoCorrect(_autoCorrect);
    input.setColor(_color);
    input.setDisplayAsPassword(_displayAsPassword);
    input.setEditable(_editable);
    input.setFontFamily(_fontFamily);
    input.setFontPosture(_fontPosture);
    input.setFontSize(_fontSize);
    input.setFontWeight(_fontWeight);
    input.setLocale(_locale);
    input.setMaxChars(_maxChars);
    input.setRestrict(_restrict);
    input.setReturnKeyLabel(_returnKeyLabel);
    input.setSoftKeyboardType(_softKeyboardType);
    input.setTextAlign(_textAlign);

    platform::TextField& measure = *_measureTextField;
    measure.setDisplayAsPassword(_displayAsPassword);
    measure.setMaxChars(_maxChars);
    measure.setRestrict(_restrict);
    refreshMeasureLayout(measure);
    // Starts from the field's present format, so attributes not named below keep their values.
    platform::TextFormat format = measure.defaultTextFormat();
    format.setColor(_color);
    format.setFont(_fontFamily);
    format.setItalic(_fontPosture == "italic");
    // The font size is in native pixels, while setFocus passes points in engine units. Size 24 at
    // scale 2 is measured as 12.
    format.setSize(_fontSize / contentScaleFactor());
    format.setBold(_fontWeight == "bold");
    const std::string align = _textAlign == "start" ? platform::TextFormat::LEFT
                              : _textAlign == "end" ? platform::TextFormat::RIGHT
                                                    : _textAlign;
    // An alignment the field does not know leaves the format as it was.
    if (platform::TextFormat::isValidAlign(align)) format.setAlign(align);
    measure.setDefaultTextFormat(format);
    measure.setTextFormat(format, -1, -1);
}

// The control's top-left corner in stage coordinates, with the transformations of all its
// ancestors applied.
base::Point StageTextTextEditor::globalOrigin() const
{
    const auto* st = stage();
    const base::Matrix m = getTransformationMatrix(st);
    return engine::utils::MatrixUtil::transformCoords(m, 0, 0);
}

void StageTextTextEditor::refreshViewPort()
{
    base::Rectangle viewPort = stageText->viewPort();
    const core::CurrentEngine::Native native = core::CurrentEngine::native();
    // The input joins the native stage here, not when it is made. The view port set at the end of
    // this method is then what lets StageTextField report "complete".
    if (!stageText->stage() && native.nativeStage) stageText->setStage(native.nativeStage);

    const base::Point origin = globalOrigin();
    // Remembered so that render() sees no movement until the origin really changes.
    _oldGlobalX = origin.x;
    _oldGlobalY = origin.y;

    const double s = contentScaleFactor();
    const base::Rectangle& v = native.viewPort;
    // Engine position to native pixels, rounded to whole ones. With the engine's view port at 10,
    // an origin of 5.25 and a scale of 2: 10 + 10.5 = 20.5, which becomes 21.
    viewPort.x = base::roundHalfUp(v.x + origin.x * s);
    viewPort.y = base::roundHalfUp(v.y + origin.y * s);
    // At least 1 pixel each way, so an unsized control still has a view port that is not empty, as
    // StageTextField needs for "complete".
    double width = base::roundHalfUp(base::maxNum(1, actualWidth * s * scaleX()));
    double height = base::roundHalfUp(base::maxNum(1, actualHeight * s * scaleY()));
    // StageTextField throws on a NaN size. If either side is NaN, both fall back to 1.
    if (std::isnan(width) || std::isnan(height)) {
        width = 1;
        height = 1;
    }
    viewPort.width = width;
    viewPort.height = height;
    stageText->setViewPort(viewPort);
}

// Moves the image by the fraction missing to a whole stage coordinate, which avoids blurring the
// text between pixels. With the control at 10.3 the image goes to -0.3, at 10.6 to +0.4.
void StageTextTextEditor::placeSnapshot()
{
    const base::Matrix m = getTransformationMatrix(stage());
    textSnapshot->setX(base::roundHalfUp(m.tx) - m.tx);
    textSnapshot->setY(base::roundHalfUp(m.ty) - m.ty);
}

// With forceNew the bitmap is fitted to the view port and the image gets a new texture. Without it
// the existing bitmap is redrawn and uploaded into the texture already there.
void StageTextTextEditor::refreshSnapshot(bool forceNew)
{
    if (forceNew) {
        const base::Rectangle viewPort = stageText->viewPort();
        if (viewPort.width == 0 || viewPort.height == 0) return;
        // refreshViewPort rounded these sizes, so the casts drop nothing and the bitmap has
        // exactly the size that StageTextField's drawing demands.
        const int w = int(viewPort.width), h = int(viewPort.height);
        if (!textSnapshotBitmapData || textSnapshotBitmapData->width() != w || textSnapshotBitmapData->height() != h) {
            if (textSnapshotBitmapData) textSnapshotBitmapData->dispose();
            textSnapshotBitmapData = std::make_shared<platform::BitmapData>(w, h, true, kClear);
        }
    }
    if (!textSnapshotBitmapData) return;

    platform::BitmapData& bitmap = *textSnapshotBitmapData;
    // Drawing goes over what the bitmap already holds, so the previous text would show through
    // without this.
    bitmap.fillRect(bitmap.rect(), kClear);
    stageText->drawViewPortToBitmapData(&bitmap);

    // The bitmap is in native pixels; passing the scale gives the texture its size in points. 200
    // pixels at scale 2 are 100 points.
    const double s = contentScaleFactor();
    if (textSnapshot) {
        if (forceNew) {
            textSnapshot->texture()->dispose();
            textSnapshot->setTexture(
                engine::textures::Texture::fromBitmapData(textSnapshotBitmapData, false, false, s));
            textSnapshot->readjustSize();
        } else {
            // In place. A texture padded to powers of two takes the bitmap padded the same way:
            // the GPU texture is larger than the view port then.
            const auto& texture = textSnapshot->texture();
            engine::textures::ConcreteTexture* root = texture->root();
            std::shared_ptr<platform::BitmapData> upload = textSnapshotBitmapData;
            // For example, a 100 by 30 bitmap in a 128 by 32 texture is copied to the top-left
            // corner of a transparent 128 by 32 bitmap, so that the upload has the texture's full
            // size.
            if (root && (int(root->nativeWidth()) != bitmap.width() || int(root->nativeHeight()) != bitmap.height())) {
                upload = std::make_shared<platform::BitmapData>(int(root->nativeWidth()), int(root->nativeHeight()),
                                                                true, 0);
                upload->copyPixels(bitmap, bitmap.rect(), base::Point{0, 0});
            }
            // Registers the new pixels for restoring after a lost context; otherwise an older
            // picture could come back. Skipped when the context handling is off.
            if (engine::core::RenderContext::handleLostContext() && root) root->restoreOnLostContext(upload);
            if (const auto& gpuTexture = texture->base()) gpuTexture->uploadFromBitmapData(*upload);
        }
    } else {
        textSnapshot = base::make<engine::display::Image>(
            engine::textures::Texture::fromBitmapData(textSnapshotBitmapData, false, false, s));
        addChild(textSnapshot);
    }
    placeSnapshot();
}

// ---- rendering

void StageTextTextEditor::render(engine::core::RenderSupport& support, double parentAlpha)
{
    // A moving parent sets no flag on this control, so the origin is compared on each render. Only
    // the position is updated; width and height stay as refreshViewPort left them.
    if (stageText && stage()) {
        const base::Point origin = globalOrigin();
        if (origin.x != _oldGlobalX || origin.y != _oldGlobalY) {
            _oldGlobalX = origin.x;
            _oldGlobalY = origin.y;
            const double s = contentScaleFactor();
            const base::Rectangle v = core::CurrentEngine::native().viewPort;
            base::Rectangle viewPort = stageText->viewPort();
            viewPort.x = base::roundHalfUp(v.x + origin.x * s);
            viewPort.y = base::roundHalfUp(v.y + origin.y * s);
            stageText->setViewPort(viewPort);
        }
    }
    // Done before the base class renders, so the image is drawn at its corrected place in this
    // same frame.
    if (textSnapshot && stage()) placeSnapshot();
    // Shows one of the two, never both. With an empty text draw() hides the snapshot, so the input
    // is visible even without focus. Before a first snapshot exists, the focus decides.
    if (stageText) stageText->setVisible(textSnapshot ? !textSnapshot->visible() : _stageTextHasFocus);
    KitControl::render(support, parentAlpha);
}

// ---- attaching and detaching

void StageTextTextEditor::addedToStageHandler(Event*)
{
    const auto nativeStage = core::CurrentEngine::native().nativeStage;
    if (_measureTextField) {
        if (!_measureTextField->nativeStage() && nativeStage) nativeStage->addChild(_measureTextField);
    } else {
        _measureTextField = base::make<platform::TextField>();
        platform::TextField& f = *_measureTextField;
        // The field sits on the native stage only to measure, so it is invisible and ignores the
        // mouse.
        f.setVisible(false);
        f.setMouseWheelEnabled(false);
        f.setMouseEnabled(false);
        f.setAutoSize("left");
        f.setMultiline(multiline_);
        f.setWordWrap(multiline_);
        f.setEmbedFonts(false);
        f.setDefaultTextFormat(platform::TextFormat(std::nullopt, 11, 0x000000, false, false, false));
        if (nativeStage) nativeStage->addChild(_measureTextField);
    }

    // Each new input has to report completion itself. Until then setFocus and selectRange only
    // record what was asked.
    _stageTextIsComplete = false;

    // When the platform cannot make a native input, the classic-field version takes its place.
    // Both are used through the same interface, so the rest of the class does not need to know
    // which one it got.
    try {
        stageText = platform::StageText::create(platform::StageTextInitOptions(multiline_));
    } catch (const base::Error&) {
        stageText = base::make<StageTextField>(base::Value::object({{"multiline", multiline_}}));
    }
    // Hidden until render() decides between input and snapshot.
    stageText->setVisible(false);
    stageText->addEventListener(platform::Event::CHANGE,
                                NativeListener(this, &StageTextTextEditor::stageText_changeHandler));
    stageText->addEventListener(platform::KeyboardEvent::KEY_DOWN,
                                NativeListener(this, &StageTextTextEditor::stageText_keyDownHandler));
    stageText->addEventListener("focusIn", NativeListener(this, &StageTextTextEditor::stageText_focusInHandler));
    stageText->addEventListener("focusOut", NativeListener(this, &StageTextTextEditor::stageText_focusOutHandler));
    stageText->addEventListener(platform::Event::COMPLETE,
                                NativeListener(this, &StageTextTextEditor::stageText_completeHandler));
    // The new input knows none of the properties or the text; with all flags set, the next draw
    // hands everything over.
    invalidate(INVALIDATION_FLAG_ALL);
}

void StageTextTextEditor::removedFromStageHandler(Event*)
{
    // The snapshot image and its bitmap are kept. Input and measuring field are made afresh when
    // the control joins a stage again.
    if (_measureTextField) {
        if (auto s = _measureTextField->nativeStage()) s->removeChild(_measureTextField.get());
        _measureTextField = nullptr;
    }
    if (stageText) disposeStageText();
}

// The listeners go first, so events raised while the input leaves its stage do not reach this
// control. The caller must have checked that stageText is set.
void StageTextTextEditor::disposeStageText()
{
    stageText->removeEventListener(platform::Event::CHANGE,
                                   NativeListener(this, &StageTextTextEditor::stageText_changeHandler));
    stageText->removeEventListener(platform::KeyboardEvent::KEY_DOWN,
                                   NativeListener(this, &StageTextTextEditor::stageText_keyDownHandler));
    stageText->removeEventListener("focusIn", NativeListener(this, &StageTextTextEditor::stageText_focusInHandler));
    stageText->removeEventListener("focusOut", NativeListener(this, &StageTextTextEditor::stageText_focusOutHandler));
    stageText->removeEventListener(platform::Event::COMPLETE,
                                   NativeListener(this, &StageTextTextEditor::stageText_completeHandler));
    // The member is cleared before the teardown starts, so code that runs during it already finds
    // no input.
    auto input = std::move(stageText);
    stageText = nullptr;
    input->setStage(nullptr);
    input->dispose();
}

// Works on or off the stage: whatever removal has already released is null and skipped. The
// bitmap, which removal keeps, is freed here.
void StageTextTextEditor::dispose()
{
    if (textSnapshotBitmapData) {
        textSnapshotBitmapData->dispose();
        textSnapshotBitmapData = nullptr;
    }
    if (stageText) disposeStageText();
    if (_measureTextField) {
        if (auto s = _measureTextField->nativeStage()) s->removeChild(_measureTextField.get());
        _measureTextField = nullptr;
    }
    KitControl::dispose();
}

// ---- the native input's events

void StageTextTextEditor::stageText_changeHandler(platform::Event&)
{
    // Sets the data flag, but draw() then finds the input's text equal and does not write it back
    // while the user is typing.
    setText(stageText->text());
}

void StageTextTextEditor::stageText_completeHandler(platform::Event&)
{
    // Heard once per input. StageTextField sends "complete" on each valid view port, so staying
    // registered would invalidate the whole control whenever it moves.
    stageText->removeEventListener(platform::Event::COMPLETE,
                                   NativeListener(this, &StageTextTextEditor::stageText_completeHandler));
    invalidate(INVALIDATION_FLAG_ALL);
    // StageTextField can raise this from inside draw(), while the view port is being set. The
    // doPendingActions call ending that same draw then already finds the input complete.
    _stageTextIsComplete = true;
}

void StageTextTextEditor::stageText_focusInHandler(platform::Event&)
{
    _stageTextHasFocus = true;
    if (textSnapshot) textSnapshot->setVisible(false);
    // An index of 0 is a real caret position; -1 means none was saved. It is cleared before use,
    // so it serves one focus change only.
    if (_savedSelectionIndex >= 0) {
        const int32_t index = _savedSelectionIndex;
        _savedSelectionIndex = -1;
        selectRange(index, index);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
    dispatchEventWith("focusIn");
}

void StageTextTextEditor::stageText_focusOutHandler(platform::Event&)
{
    _stageTextHasFocus = false;
    // Collapses the selection, so no highlighted range is left for the snapshot to pick up.
    if (stageText) stageText->selectRange(1, 1);
    // The data flag makes draw() take the snapshot it held back during editing; this relies on
    // _stageTextHasFocus being false already.
    invalidate(INVALIDATION_FLAG_DATA);
    invalidate(INVALIDATION_FLAG_SKIN);
    dispatchEventWith("focusOut");
}

void StageTextTextEditor::stageText_keyDownHandler(platform::Event& event)
{
    auto* key = dynamic_cast<platform::KeyboardEvent*>(&event);
    if (!key) return;
    // Enter is announced but not prevented, so the input still handles the key itself. For Back
    // the default action is stopped, and the focus moves to the native stage, which leads to the
    // focus-out handler.
    if (key->keyCode() == platform::Keyboard::ENTER) {
        dispatchEventWith("enter");
    } else if (key->keyCode() == platform::Keyboard::BACK) {
        event.preventDefault();
        // Taking the focus away ends editing.
        if (auto s = stageText ? stageText->stage() : nullptr) s->setFocus(s);
    }
}

// ---- named properties

const base::PropertyTable& StageTextTextEditor::properties()
{
    using P = base::PropertyTable;
    using C = StageTextTextEditor;
    // Built once, on first use, and linked to the base control's table so that inherited names are
    // found too. Setting by name runs the same setters, with their comparisons and flags.
    static const P table(&KitControl::properties(),
                         {
                             P::property<&C::text, &C::setText>("text"),
                             P::property<&C::autoCapitalize, &C::setAutoCapitalize>("autoCapitalize"),
                             P::property<&C::autoCorrect, &C::setAutoCorrect>("autoCorrect"),
                             P::property<&C::color, &C::setColor>("color"),
                             P::property<&C::displayAsPassword, &C::setDisplayAsPassword>("displayAsPassword"),
                             P::property<&C::editable, &C::setEditable>("editable"),
                             P::property<&C::fontFamily, &C::setFontFamily>("fontFamily"),
                             P::property<&C::fontPosture, &C::setFontPosture>("fontPosture"),
                             P::property<&C::fontSize, &C::setFontSize>("fontSize"),
                             P::property<&C::fontWeight, &C::setFontWeight>("fontWeight"),
                             P::property<&C::locale, &C::setLocale>("locale"),
                             P::property<&C::maxChars, &C::setMaxChars>("maxChars"),
                             P::property<&C::restrict, &C::setRestrict>("restrict"),
                             P::property<&C::returnKeyLabel, &C::setReturnKeyLabel>("returnKeyLabel"),
                             P::property<&C::softKeyboardType, &C::setSoftKeyboardType>("softKeyboardType"),
                             P::property<&C::textAlign, &C::setTextAlign>("textAlign"),
                         });
    return table;
}

} // namespace kit::controls::text
