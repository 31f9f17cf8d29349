#pragma once
// The control through which the player types. Typing happens in a native text input that the
// platform shows over the editor's place on the native stage; while the player is not editing,
// the editor hides the native input and shows a snapshot of it as an image inside the scene, so
// the text takes part in the scene's drawing order and moves with its parent.
//
// The editor keeps the native input's view port over its own place on the screen (in native
// pixels: scene units times the content scale factor, offset by the engine's view port), passes
// its style on, defers focus and selection requests until the native input reports "complete",
// and sends "change" (the text changed), "enter" (the enter key in the native input), "focusIn"
// and "focusOut". The back key ends editing. It never measures itself: its user sizes it.
//
// The native input is the platform's StageText; where the platform has none, a StageTextField
// over a classic text field takes its place. An invisible classic field on the native stage with
// the same text and style finds the character under a point for setFocus.
//
// A subclass may make the native input multi-line (the protected constructor) and lay the
// measuring field out its own way (refreshMeasureLayout); by default both are single-line.
//
// Lifecycle: on each addition to the stage a fresh native input and measuring field are made; on
// removal both are dropped (the snapshot stays). Ownership: holds the snapshot image and its
// bitmap, the native input (which the native stage holds too while it is on it) and the measuring
// field.
#include "kit/core/ITextEditor.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace base {
class PropertyTable;
struct Point;
} // namespace base
namespace engine::display {
class Image;
}
namespace platform {
class BitmapData;
class Event;
class NativeTextInput;
class TextField;
} // namespace platform

namespace kit::controls::text {

class StageTextTextEditor : public core::KitControl, public virtual core::ITextEditor {
public:
    static constexpr const char* INVALIDATION_FLAG_POSITION = "position";

    StageTextTextEditor();
    ~StageTextTextEditor() override;

    // Empty for none; a change sends "change".
    const std::string& text() const override { return _text; }
    void setText(std::string_view value) override;
    void setFocus(const base::Point* position = nullptr) override;
    void selectRange(int32_t startIndex, int32_t endIndex) override;

    // Styles, passed on to the native input at the next validation.
    const std::string& autoCapitalize() const { return _autoCapitalize; }
    void setAutoCapitalize(const std::string& value);
    bool autoCorrect() const { return _autoCorrect; }
    void setAutoCorrect(bool value);
    uint32_t color() const { return _color; }
    void setColor(uint32_t value);
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool value);
    bool editable() const { return _editable; }
    void setEditable(bool value);
    const std::optional<std::string>& fontFamily() const { return _fontFamily; }
    void setFontFamily(const std::optional<std::string>& value);
    const std::string& fontPosture() const { return _fontPosture; }
    void setFontPosture(const std::string& value);
    // In native pixels.
    int32_t fontSize() const { return _fontSize; }
    void setFontSize(int32_t value);
    const std::string& fontWeight() const { return _fontWeight; }
    void setFontWeight(const std::string& value);
    const std::string& locale() const { return _locale; }
    void setLocale(const std::string& value);
    int32_t maxChars() const { return _maxChars; }
    void setMaxChars(int32_t value);
    const std::optional<std::string>& restrict() const { return _restrict; }
    void setRestrict(const std::optional<std::string>& value);
    const std::string& returnKeyLabel() const { return _returnKeyLabel; }
    void setReturnKeyLabel(const std::string& value);
    const std::string& softKeyboardType() const { return _softKeyboardType; }
    void setSoftKeyboardType(const std::string& value);
    const std::string& textAlign() const { return _textAlign; }
    void setTextAlign(const std::string& value);

    void setX(double value) override;
    void setY(double value) override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    void dispose() override;

    // The control's properties and the editor's: text and the styles above, so that a text input
    // can pass its editor properties on by name.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    // What the editor holds now (null when it holds none), for its users' tests.
    const std::shared_ptr<platform::NativeTextInput>& nativeInput() const { return stageText; }
    const std::shared_ptr<engine::display::Image>& snapshot() const { return textSnapshot; }
    const std::shared_ptr<platform::BitmapData>& snapshotBitmap() const { return textSnapshotBitmapData; }

protected:
    // `multiline`: the native input is made multi-line, and the measuring field starts multi-line
    // and word-wrapped.
    explicit StageTextTextEditor(bool multiline);

    void draw() override;
    // Stores a changed style and invalidates "styles".
    template <class T>
    void setStyle(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        invalidate(INVALIDATION_FLAG_STYLES);
    }
    // The measuring field's line layout, set with the other styles and when the size changes.
    // Nothing here.
    virtual void refreshMeasureLayout(platform::TextField&) {}

private:
    void refreshStageTextProperties();
    void doPendingActions();
    void refreshSnapshot(bool forceNew);
    void refreshViewPort();
    void disposeStageText();
    void placeSnapshot();
    base::Point globalOrigin() const;

    void addedToStageHandler(engine::events::Event* event);
    void removedFromStageHandler(engine::events::Event* event);
    void stageText_changeHandler(platform::Event& event);
    void stageText_completeHandler(platform::Event& event);
    void stageText_focusInHandler(platform::Event& event);
    void stageText_focusOutHandler(platform::Event& event);
    void stageText_keyDownHandler(platform::Event& event);

    std::shared_ptr<platform::NativeTextInput> stageText;
    std::shared_ptr<engine::display::Image> textSnapshot;
    std::string _text;
    std::shared_ptr<platform::TextField> _measureTextField;
    bool _stageTextHasFocus = false;
    bool _isWaitingToSetFocus = false;
    int32_t _pendingSelectionStartIndex = -1;
    int32_t _pendingSelectionEndIndex = -1;
    bool _stageTextIsComplete = false;
    std::shared_ptr<platform::BitmapData> textSnapshotBitmapData;
    double _oldGlobalX = 0;
    double _oldGlobalY = 0;
    int32_t _savedSelectionIndex = -1;
    std::string _autoCapitalize = "none";
    bool _autoCorrect = false;
    uint32_t _color = 0;
    bool _displayAsPassword = false;
    bool _editable = true;
    std::optional<std::string> _fontFamily;
    std::string _fontPosture = "normal";
    int32_t _fontSize = 12;
    std::string _fontWeight = "normal";
    std::string _locale = "en";
    int32_t _maxChars = 2147483647;
    std::optional<std::string> _restrict;
    std::string _returnKeyLabel = "default";
    std::string _softKeyboardType = "default";
    std::string _textAlign = "start";
    bool multiline_ = false;
};

} // namespace kit::controls::text
