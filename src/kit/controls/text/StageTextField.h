#pragma once
// The native text input's programming surface over the classic text field, for platforms without
// a native text input: the same properties, methods and events, carried out on a classic field
// of type "input" that it places on the native stage. The text editor falls back to it when the
// native input cannot be made.
//
// Text, password display, character limit, allowed characters, visibility, editability and the
// selection are the field's; font, size, colour, weight, posture and alignment are one format
// applied to all of the text. Settings only a soft keyboard could honour (auto capitalisation and
// correction, locale, return-key label, keyboard type) are kept and read back.
//
// Events: the field's "change", "focusIn", "focusOut", "keyDown" and "keyUp" are sent again from
// this object (a prevented keyDown is prevented on the field too, so it does not edit), and
// "complete" each time the stage or view port is set while it is on a stage with a non-empty
// view port.
//
// Ownership: holds its field, which the native stage holds too while it is on it.
#include "base/Value.h"
#include "platform/text/NativeTextInput.h"
#include "platform/text/TextFormat.h"

#include <memory>

namespace platform {
class TextField;
}

namespace kit::controls::text {

class StageTextField : public platform::NativeTextInput {
public:
    // Multi-line only when the options object has an own property "multiline" that is true.
    explicit StageTextField(const base::Value& initOptions = nullptr);
    ~StageTextField() override;

    const std::string& autoCapitalize() const override { return _autoCapitalize; }
    void setAutoCapitalize(const std::string& value) override { _autoCapitalize = value; }
    bool autoCorrect() const override { return _autoCorrect; }
    void setAutoCorrect(bool value) override { _autoCorrect = value; }
    uint32_t color() const override;
    void setColor(uint32_t value) override;
    bool displayAsPassword() const override;
    void setDisplayAsPassword(bool value) override;
    bool editable() const override;
    void setEditable(bool value) override;
    std::optional<std::string> fontFamily() const override;
    void setFontFamily(const std::optional<std::string>& value) override;
    std::string fontPosture() const override;
    void setFontPosture(const std::string& value) override;
    int32_t fontSize() const override;
    void setFontSize(int32_t value) override;
    std::string fontWeight() const override;
    void setFontWeight(const std::string& value) override;
    const std::string& locale() const override { return _locale; }
    void setLocale(const std::string& value) override { _locale = value; }
    int32_t maxChars() const override;
    void setMaxChars(int32_t value) override;
    bool multiline() const override;
    std::optional<std::string> restrict() const override;
    void setRestrict(const std::optional<std::string>& value) override;
    const std::string& returnKeyLabel() const override { return _returnKeyLabel; }
    void setReturnKeyLabel(const std::string& value) override { _returnKeyLabel = value; }
    // The field's selection begin and end.
    int32_t selectionActiveIndex() const override;
    int32_t selectionAnchorIndex() const override;
    const std::string& softKeyboardType() const override { return _softKeyboardType; }
    void setSoftKeyboardType(const std::string& value) override { _softKeyboardType = value; }
    std::shared_ptr<platform::NativeStage> stage() const override;
    void setStage(const std::shared_ptr<platform::NativeStage>& value) override;
    std::string text() const override;
    void setText(const std::string& value) override;
    // As last set; the format is aligned "left" for "start", "right" for "end", else as given.
    const std::string& textAlign() const override { return _textAlign; }
    void setTextAlign(const std::string& value) override;
    base::Rectangle viewPort() const override { return _viewPort; }
    void setViewPort(const std::optional<base::Rectangle>& value) override;
    bool visible() const override;
    void setVisible(bool value) override;

    void assignFocus() override;
    // Takes the field off the native stage and stops sending its events.
    void dispose() override;
    void drawViewPortToBitmapData(platform::BitmapData* bitmap) override;
    void selectRange(int32_t beginIndex, int32_t endIndex) override;

    // The classic field (for tests and the stage's typing).
    const std::shared_ptr<platform::TextField>& textField() const { return _textField; }

private:
    void initialize(const base::Value& initOptions);
    void dispatchCompleteIfPossible();
    void textField_eventHandler(platform::Event& event);
    // Sets the format as the default again and applies it to the whole text.
    void applyFormat();

    std::shared_ptr<platform::TextField> _textField;
    platform::TextFormat _textFormat;
    std::string _autoCapitalize = "none";
    bool _autoCorrect = false;
    std::string _locale = "en";
    std::string _returnKeyLabel = "default";
    std::string _softKeyboardType = "default";
    std::string _textAlign = "start";
    base::Rectangle _viewPort;
};

} // namespace kit::controls::text
