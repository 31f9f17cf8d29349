#pragma once
// Something the native stage shows above the GPU scene: a classic text field or a native text
// input. The stage holds its children (NativeStage::addChild) and sets their stage link; the one
// that has the stage's focus receives the player's typing through the calls below.
//
// A mixin beside the object's event dispatcher: the stage sends "focusIn" and "focusOut" to the
// object when it gains or loses the focus.
#include "base/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class BitmapData;
class NativeStage;
class KeyboardEvent;

class NativeChild {
public:
    virtual ~NativeChild() = default;

    // The stage this is a child of; null when off stage.
    std::shared_ptr<NativeStage> nativeStage() const { return stage_.lock(); }

    // Whether a press at (x, y), in stage pixels, lands on this child and makes it the focus.
    virtual bool takesFocusAt(double x, double y) const = 0;
    // The press that gave the focus, to place the caret.
    virtual void pressedAt(double x, double y) = 0;
    // Text the player typed or the input method committed.
    virtual void inputText(std::string_view utf8) = 0;
    // The input method's text in progress; empty when it ends.
    virtual void inputComposition(std::string_view utf8) = 0;
    // A key went down (or up) while this child had the focus. False keeps the key from the stage.
    virtual bool inputKey(KeyboardEvent& event) = 0;
    // Where the typing shows, in stage pixels: the input method puts its window nearby.
    virtual base::Rectangle inputRect() const = 0;

    // What the child shows over the GPU scene: its rectangle in stage pixels, or nothing.
    virtual std::optional<base::Rectangle> overlayRect() const = 0;
    // Draws what it shows into a transparent bitmap of the rectangle's size.
    virtual void drawOverlay(BitmapData& target) const = 0;

protected:
    NativeChild() = default;
    NativeChild(const NativeChild&) = default;
    NativeChild& operator=(const NativeChild&) = default;

private:
    friend class NativeStage;
    std::weak_ptr<NativeStage> stage_;
};

} // namespace platform
