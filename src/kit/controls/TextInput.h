#pragma once
// The kit's one-line text entry: a background skin chosen by state, paddings, and a text editor
// child (an ITextEditor, by default the kit's native editor) that does the typing over the scene.
//
// The control keeps its own copy of the text and passes it, its enabled state and its editor
// properties to the editor at validation. It relays the editor's "change" (as its own text
// change), "enter", "focusIn" and "focusOut". A tap that begins on the control and is lifted
// inside it gives the editor the focus with the caret where the finger was lifted; a tap while
// the editor has the focus does nothing here. Focus and selection requests made before the editor
// exists wait for the first validation (selection after focus).
//
// Skins: the disabled skin while disabled (when set), else the focused skin while the editor has
// the focus (when set), else the normal skin. Skins are attached as children while set (hidden
// unless shown) and stretched to the control; a replaced skin is removed without being disposed,
// unless it is still set in another slot. Without an explicit size the control takes the natural
// size of the first skin it showed; the text is never measured.
//
// Editor properties: every name in textEditorProperties that the editor has as a named property
// is written to it at validation; others are skipped. "fontSize" is given in stage units and
// reaches the editor in device pixels (times the content scale factor).
//
// Pointer: on a device with a pointer cursor, hovering shows the "ibeam" cursor; the cursor seen
// before is restored when the pointer leaves, when the control is disabled, and when the control
// leaves the stage or is disposed.
//
// Ownership: holds the editor (disposed when replaced and with the control), the skins still set
// (children, disposed with the control) and the editor property bag.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace base {
class PropertyTable;
class Value;
} // namespace base
namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}

namespace kit::core {
class ITextEditor;
class PropertyProxy;
} // namespace kit::core

namespace kit::controls {

class TextInput : public core::KitControl {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;

    static constexpr const char* EVENT_ENTER = "enter";
    static constexpr const char* EVENT_FOCUS_IN = "focusIn";
    static constexpr const char* EVENT_FOCUS_OUT = "focusOut";

    TextInput();
    ~TextInput() override;

    // Never null: empty when there is no text.
    const std::string& text() const { return _text; }
    // Null gives the empty string. A different text is stored, invalidates "data" and sends
    // "change".
    void setText(std::optional<std::string> value);

    // Empty: the fallback factory (the kit's default text editor factory, unless a subclass has
    // its own). A new factory replaces the editor at the next
    // validation.
    const TextEditorFactory& textEditorFactory() const { return _textEditorFactory; }
    void setTextEditorFactory(TextEditorFactory value);

    const DisplayObjectPtr& backgroundSkin() const { return _backgroundSkin; }
    void setBackgroundSkin(DisplayObjectPtr value);
    const DisplayObjectPtr& backgroundFocusedSkin() const { return _backgroundFocusedSkin; }
    void setBackgroundFocusedSkin(DisplayObjectPtr value);
    const DisplayObjectPtr& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    void setBackgroundDisabledSkin(DisplayObjectPtr value);

    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double value);

    // The bag made on first use; writing into it invalidates "styles".
    std::shared_ptr<core::PropertyProxy> textEditorProperties();
    // A property bag is taken as it is; a plain object is copied into a new bag; null gives an
    // empty bag.
    void setTextEditorProperties(const base::Value& value);

    // Gives the editor the focus now, or at the first validation when there is no editor yet.
    void setFocus();
    // Selects [startIndex, endIndex) in UTF-16 code units; a negative end puts the caret at the
    // start. RangeError for a negative start or an end beyond the text; nothing is stored then.
    void selectRange(std::int32_t startIndex, std::int32_t endIndex = -1);

    // What the control holds now: the editor (null before the first validation) and the skin shown.
    const std::shared_ptr<core::ITextEditor>& textEditor() const { return _textEditor; }
    const DisplayObjectPtr& currentBackground() const { return _currentBackground; }
    bool textEditorHasFocus() const { return _textEditorHasFocus; }

    void dispose() override;

    // The control's properties and the text input's: text, textEditorFactory, the skins and the
    // paddings.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void draw() override;
    // The factory used while the control has none of its own: the kit's default here.
    virtual const TextEditorFactory& fallbackTextEditorFactory() const;

private:
    bool autoSizeIfNeeded();
    void createTextEditor();
    void doPendingActions();
    void refreshTextEditorProperties();
    void refreshBackground();
    void layout();
    void setSkin(DisplayObjectPtr& slot, DisplayObjectPtr value);
    void restoreMouseCursor();
    void listenToEditor(bool listen);

    void childProperties_onChange(core::PropertyProxy* proxy, const std::string& name);
    void touchHandler(engine::events::Event* event);
    void removedFromStageHandler(engine::events::Event* event);
    void textEditor_changeHandler(engine::events::Event* event);
    void textEditor_enterHandler(engine::events::Event* event);
    void textEditor_focusInHandler(engine::events::Event* event);
    void textEditor_focusOutHandler(engine::events::Event* event);

    std::shared_ptr<core::ITextEditor> _textEditor;
    DisplayObjectPtr _currentBackground;
    bool _textEditorHasFocus = false;
    std::int32_t _touchPointID = -1;
    std::string _text;
    TextEditorFactory _textEditorFactory;
    double _originalSkinWidth;
    double _originalSkinHeight;
    DisplayObjectPtr _backgroundSkin;
    DisplayObjectPtr _backgroundFocusedSkin;
    DisplayObjectPtr _backgroundDisabledSkin;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    bool _isWaitingToSetFocus = false;
    std::int32_t _pendingSelectionStartIndex = -1;
    std::int32_t _pendingSelectionEndIndex = -1;
    std::optional<std::string> _oldMouseCursor;
    std::shared_ptr<core::PropertyProxy> _textEditorProperties;
};

} // namespace kit::controls
