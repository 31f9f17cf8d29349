#pragma once
// The programming surface of a native text input: the editable text the platform shows above the
// GPU scene, with its style, its place on the native stage (the view port, in stage pixels) and
// its events. Implemented by the platform's StageText and by the control kit's stand-in over a
// classic text field, so that an editor holding one cannot tell which it has.
//
// Events: "change" (the player changed the text), "keyDown" and "keyUp" (KeyboardEvent; a
// prevented keyDown does not edit), "focusIn", "focusOut", and "complete" once the input has a
// stage and a non-empty view port.
#include "base/Rectangle.h"
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class BitmapData;
class NativeStage;

class NativeTextInput : public EventDispatcher {
public:
    ~NativeTextInput() override = default;

    virtual const std::string& autoCapitalize() const = 0;
    virtual void setAutoCapitalize(const std::string& value) = 0;
    virtual bool autoCorrect() const = 0;
    virtual void setAutoCorrect(bool value) = 0;
    virtual uint32_t color() const = 0;
    virtual void setColor(uint32_t value) = 0;
    virtual bool displayAsPassword() const = 0;
    virtual void setDisplayAsPassword(bool value) = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool value) = 0;
    // Null: the platform's default font.
    virtual std::optional<std::string> fontFamily() const = 0;
    virtual void setFontFamily(const std::optional<std::string>& value) = 0;
    virtual std::string fontPosture() const = 0;
    virtual void setFontPosture(const std::string& value) = 0;
    virtual int32_t fontSize() const = 0;
    virtual void setFontSize(int32_t value) = 0;
    virtual std::string fontWeight() const = 0;
    virtual void setFontWeight(const std::string& value) = 0;
    virtual const std::string& locale() const = 0;
    virtual void setLocale(const std::string& value) = 0;
    // 0: no limit.
    virtual int32_t maxChars() const = 0;
    virtual void setMaxChars(int32_t value) = 0;
    virtual bool multiline() const = 0;
    // Null: any character.
    virtual std::optional<std::string> restrict() const = 0;
    virtual void setRestrict(const std::optional<std::string>& value) = 0;
    virtual const std::string& returnKeyLabel() const = 0;
    virtual void setReturnKeyLabel(const std::string& value) = 0;
    virtual int32_t selectionActiveIndex() const = 0;
    virtual int32_t selectionAnchorIndex() const = 0;
    virtual const std::string& softKeyboardType() const = 0;
    virtual void setSoftKeyboardType(const std::string& value) = 0;
    virtual std::shared_ptr<NativeStage> stage() const = 0;
    virtual void setStage(const std::shared_ptr<NativeStage>& value) = 0;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& value) = 0;
    virtual const std::string& textAlign() const = 0;
    virtual void setTextAlign(const std::string& value) = 0;
    virtual base::Rectangle viewPort() const = 0;
    // Null, or a negative width or height: RangeError "The Rectangle value is not valid.".
    virtual void setViewPort(const std::optional<base::Rectangle>& value) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool value) = 0;

    virtual void assignFocus() = 0;
    virtual void dispose() = 0;
    // Null: Error "The bitmap is null."; a size other than the view port's: ArgumentError "The
    // bitmap's width or height is different from view port's width or height.".
    virtual void drawViewPortToBitmapData(BitmapData* bitmap) = 0;
    virtual void selectRange(int32_t anchorIndex, int32_t activeIndex) = 0;

protected:
    NativeTextInput() = default;
};

} // namespace platform
