#pragma once
// What the player's typing does to the text of an input: the text, the selection, the input
// method's composition, and the rules the input sets (character limit, allowed characters,
// line breaks). Shared by the native text input and the classic input field.
//
// Indexes and the character limit count UTF-16 code units; a surrogate pair is never split.
// Typed text replaces the selection: characters the restriction refuses are dropped, line breaks
// too in a single-line input (carriage returns become line feeds otherwise), and what would pass
// the limit is cut off. A composition (text the input method has not committed yet) is shown at
// the caret but is not part of the text until it is committed.
#include "platform/text/InputRestriction.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class TextEditing {
public:
    // The runtime's key codes the editing reacts to.
    static constexpr uint32_t kBackspace = 8;
    static constexpr uint32_t kEnter = 13;
    static constexpr uint32_t kEnd = 35;
    static constexpr uint32_t kHome = 36;
    static constexpr uint32_t kLeft = 37;
    static constexpr uint32_t kRight = 39;
    static constexpr uint32_t kDelete = 46;

    const std::u16string& text() const { return text_; }
    // Text set in code: taken whole, whatever the rules; the caret goes to the end.
    void setText(std::u16string text);
    std::string textUtf8() const;

    int32_t selectionAnchor() const { return anchor_; }
    int32_t selectionActive() const { return active_; }
    int32_t selectionBegin() const { return anchor_ < active_ ? anchor_ : active_; }
    int32_t selectionEnd() const { return anchor_ < active_ ? active_ : anchor_; }
    // Both ends are held within the text (a negative index is 0).
    void selectRange(int32_t anchor, int32_t active);

    // 0 or less: no limit.
    int32_t maxChars() const { return maxChars_; }
    void setMaxChars(int32_t v) { maxChars_ = v; }
    void setRestriction(InputRestriction r) { restriction_ = std::move(r); }
    const InputRestriction& restriction() const { return restriction_; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }

    // Typed or committed text. Ends any composition. True when the text changed.
    bool insert(std::string_view utf8);
    // The input method's text in progress (empty ends it without committing).
    void setComposition(std::string_view utf8) { composition_ = utf8; }
    const std::string& composition() const { return composition_; }
    // The text as shown: the composition sits at the caret.
    std::u16string shownText() const;
    // The editing keys: backspace, delete, the arrows, home and end, and enter (a line break in a
    // multi-line input). True when the text changed.
    bool key(uint32_t keyCode);

private:
    bool replaceSelection(std::u16string_view with);
    int32_t length() const { return int32_t(text_.size()); }
    int32_t clampIndex(int32_t i) const;
    int32_t stepBack(int32_t i) const;
    int32_t stepForward(int32_t i) const;

    std::u16string text_;
    int32_t anchor_ = 0;
    int32_t active_ = 0;
    int32_t maxChars_ = 0;
    InputRestriction restriction_;
    bool multiline_ = false;
    std::string composition_;
};

} // namespace platform
