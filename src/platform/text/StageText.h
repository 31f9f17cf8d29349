#pragma once
// The native text input: editable text shown above the GPU scene, over its view port on the
// native stage. The player focuses it by pressing it (or code calls assignFocus) and types into
// it: in a window through SDL's text input, input-method composition included, so Chinese can be
// typed; headless through the stage's injectText, injectComposition and injectKey, which tests
// and scripts use. Typing honours the character limit, the allowed characters, line breaks in a
// multi-line input only, and editability; enter in a single-line input types nothing (listeners
// see its keyDown). The view port is drawn into bitmaps (drawViewPortToBitmapData) with the text
// in the input's style over transparent pixels; password text is drawn as one "*" per code unit.
// The typed text is never traced.
//
// Soft-keyboard settings (auto capitalisation and correction, locale, return-key label, keyboard
// type) are kept and read back; no soft keyboard exists here.
//
// Where a platform has no native text input (setAvailable(false), a setting of the device),
// create refuses, as looking the class up by name would fail, and callers fall back to an
// input over the classic text field.
//
// Ownership: a stage holds the inputs placed on it (setStage); the input links back weakly.
#include "platform/stage/NativeChild.h"
#include "platform/text/NativeTextInput.h"
#include "platform/text/StageTextInitOptions.h"
#include "platform/text/TextEditing.h"

#include <memory>

namespace platform {

class TextField;

class StageText : public NativeTextInput, public NativeChild {
    struct Private {
        explicit Private() = default;
    };

public:
    // Error #1065 when the platform has no native text input.
    static std::shared_ptr<StageText> create(const StageTextInitOptions& options = StageTextInitOptions());
    static bool available();
    static void setAvailable(bool value);

    StageText(Private, const StageTextInitOptions& options);
    ~StageText() override;

    const std::string& autoCapitalize() const override { return autoCapitalize_; }
    void setAutoCapitalize(const std::string& value) override { autoCapitalize_ = value; }
    bool autoCorrect() const override { return autoCorrect_; }
    void setAutoCorrect(bool value) override { autoCorrect_ = value; }
    uint32_t color() const override { return color_; }
    void setColor(uint32_t value) override { color_ = value; }
    bool displayAsPassword() const override { return displayAsPassword_; }
    void setDisplayAsPassword(bool value) override { displayAsPassword_ = value; }
    bool editable() const override { return editable_; }
    void setEditable(bool value) override;
    std::optional<std::string> fontFamily() const override { return fontFamily_; }
    void setFontFamily(const std::optional<std::string>& value) override { fontFamily_ = value; }
    std::string fontPosture() const override { return fontPosture_; }
    void setFontPosture(const std::string& value) override { fontPosture_ = value; }
    int32_t fontSize() const override { return fontSize_; }
    void setFontSize(int32_t value) override { fontSize_ = value; }
    std::string fontWeight() const override { return fontWeight_; }
    void setFontWeight(const std::string& value) override { fontWeight_ = value; }
    const std::string& locale() const override { return locale_; }
    void setLocale(const std::string& value) override { locale_ = value; }
    int32_t maxChars() const override { return editing_.maxChars(); }
    void setMaxChars(int32_t value) override { editing_.setMaxChars(value < 0 ? 0 : value); }
    bool multiline() const override { return editing_.multiline(); }
    std::optional<std::string> restrict() const override { return restrict_; }
    void setRestrict(const std::optional<std::string>& value) override;
    const std::string& returnKeyLabel() const override { return returnKeyLabel_; }
    void setReturnKeyLabel(const std::string& value) override { returnKeyLabel_ = value; }
    int32_t selectionActiveIndex() const override { return editing_.selectionActive(); }
    int32_t selectionAnchorIndex() const override { return editing_.selectionAnchor(); }
    const std::string& softKeyboardType() const override { return softKeyboardType_; }
    void setSoftKeyboardType(const std::string& value) override { softKeyboardType_ = value; }
    std::shared_ptr<NativeStage> stage() const override { return nativeStage(); }
    void setStage(const std::shared_ptr<NativeStage>& value) override;
    std::string text() const override { return editing_.textUtf8(); }
    void setText(const std::string& value) override;
    const std::string& textAlign() const override { return textAlign_; }
    void setTextAlign(const std::string& value) override { textAlign_ = value; }
    base::Rectangle viewPort() const override { return viewPort_; }
    void setViewPort(const std::optional<base::Rectangle>& value) override;
    bool visible() const override { return visible_; }
    void setVisible(bool value) override { visible_ = value; }

    void assignFocus() override;
    void dispose() override;
    void drawViewPortToBitmapData(BitmapData* bitmap) override;
    void selectRange(int32_t anchorIndex, int32_t activeIndex) override { editing_.selectRange(anchorIndex, activeIndex); }

    // The input method's text in progress, shown at the caret.
    const std::string& composition() const { return editing_.composition(); }
    bool hasFocus() const;

    // NativeChild.
    bool takesFocusAt(double x, double y) const override;
    void pressedAt(double x, double y) override;
    void inputText(std::string_view utf8) override;
    void inputComposition(std::string_view utf8) override;
    bool inputKey(KeyboardEvent& event) override;
    base::Rectangle inputRect() const override { return viewPort_; }
    // Shown while visible, on a stage, with a view port of a pixel or more; the caret too while
    // it has the focus.
    std::optional<base::Rectangle> overlayRect() const override;
    void drawOverlay(BitmapData& target) const override;

private:
    // The field that lays out and draws the view port, set from the style and the shown text.
    TextField& layoutField() const;
    void dispatchCompleteIfPossible();
    void changed();

    std::string autoCapitalize_ = "none";
    bool autoCorrect_ = false;
    uint32_t color_ = 0;
    bool displayAsPassword_ = false;
    bool editable_ = true;
    std::optional<std::string> fontFamily_;
    std::string fontPosture_ = "normal";
    int32_t fontSize_ = 12;
    std::string fontWeight_ = "normal";
    std::string locale_ = "en";
    std::optional<std::string> restrict_;
    std::string returnKeyLabel_ = "default";
    std::string softKeyboardType_ = "default";
    std::string textAlign_ = "start";
    base::Rectangle viewPort_;
    bool visible_ = true;
    bool completeSent_ = false;
    bool disposed_ = false;
    TextEditing editing_;
    std::shared_ptr<TextField> field_;
};

} // namespace platform
