/*
 * Typing and deleting both end in replaceSelection, which swaps the selected units for new ones
 * and leaves a collapsed caret behind them. insert filters and trims the typed UTF-8 first; key
 * turns a backspace or delete without a selection into a one-character selection and replaces that
 * with nothing. The composition is kept apart from the text and merged into a copy by shownText.
 */
#include "platform/text/TextEditing.h"

#include "base/Utf16.h"

#include <algorithm>

namespace platform {

namespace {

bool isHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(char16_t(c));
    } else {
        c -= 0x10000;
        out.push_back(char16_t(0xD800 + (c >> 10)));
        out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    }
}

} // namespace

void TextEditing::setText(std::u16string text)
{
    text_ = std::move(text);
    anchor_ = active_ = length();
    composition_.clear();
}

std::string TextEditing::textUtf8() const
{
    return base::utf16::toUtf8(text_);
}

int32_t TextEditing::clampIndex(int32_t i) const
{
    i = std::clamp(i, 0, length());
    // Never between the halves of a pair.
    if (i > 0 && i < length() && isHigh(text_[size_t(i - 1)]) && isLow(text_[size_t(i)]))
        --i;
    return i;
}

// In "a" followed by a surrogate pair (three units), stepping back from 3 gives 1, so one
// backspace removes the whole pair.
int32_t TextEditing::stepBack(int32_t i) const
{
    if (i <= 0)
        return 0;
    --i;
    if (i > 0 && isLow(text_[size_t(i)]) && isHigh(text_[size_t(i - 1)]))
        --i;
    return i;
}

int32_t TextEditing::stepForward(int32_t i) const
{
    if (i >= length())
        return length();
    ++i;
    if (i < length() && isLow(text_[size_t(i)]) && isHigh(text_[size_t(i - 1)]))
        ++i;
    return i;
}

void TextEditing::selectRange(int32_t anchor, int32_t active)
{
    anchor_ = clampIndex(anchor);
    active_ = clampIndex(active);
}

bool TextEditing::replaceSelection(std::u16string_view with)
{
    const int32_t begin = selectionBegin(), end = selectionEnd();
    if (begin == end && with.empty())
        return false;
    text_.replace(size_t(begin), size_t(end - begin), with);
    anchor_ = active_ = begin + int32_t(with.size());
    return true;
}

bool TextEditing::insert(std::string_view utf8)
{
    composition_.clear();
    std::u16string typed;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = base::utf16::decodeUtf8At(utf8, pos);
        // A carriage return before a line feed is skipped, and the line feed adds the break on the
        // next round; a lone one becomes the break itself.
        if (c == U'\r') {
            // "\r\n" is one break.
            if (pos < utf8.size() && utf8[pos] == '\n')
                continue;
            c = U'\n';
        }
        if (c == U'\n' && !multiline_)
            continue;
        if (c != U'\n' && !restriction_.accepts(c))
            continue;
        appendUtf16(typed, c);
    }
    if (maxChars_ > 0) {
        // The selection about to be replaced frees its room: with a limit of 5, five units of text
        // and two selected, kept is 3 and room is 2. Text set in code may already exceed the
        // limit, hence the floor of 0.
        const int32_t kept = length() - (selectionEnd() - selectionBegin());
        const int32_t room = std::max(0, maxChars_ - kept);
        if (int32_t(typed.size()) > room) {
            std::size_t cut = size_t(room);
            if (cut > 0 && isHigh(typed[cut - 1]))
                --cut;
            typed.resize(cut);
        }
    }
    // Input that was refused entirely leaves the selection standing instead of deleting it.
    if (typed.empty())
        return false;
    return replaceSelection(typed);
}

std::u16string TextEditing::shownText() const
{
    if (composition_.empty())
        return text_;
    std::u16string shown = text_;
    const int32_t begin = selectionBegin(), end = selectionEnd();
    shown.replace(size_t(begin), size_t(end - begin), base::utf16::fromUtf8(composition_));
    return shown;
}

bool TextEditing::key(uint32_t keyCode)
{
    // While composing, the input method owns the keys.
    if (!composition_.empty())
        return false;
    switch (keyCode) {
    case kBackspace:
        // At the start of the text stepBack returns 0, the range stays empty and replaceSelection
        // reports no change.
        if (anchor_ == active_)
            anchor_ = stepBack(active_);
        return replaceSelection({});
    case kDelete:
        if (anchor_ == active_)
            anchor_ = stepForward(active_);
        return replaceSelection({});
    case kEnter:
        return multiline_ && insert("\n");
    case kLeft:
        // With a selection the arrow only collapses it to its near end. The result is false
        // although the caret moved, so callers must read the selection back.
        anchor_ = active_ = anchor_ != active_ ? selectionBegin() : stepBack(active_);
        return false;
    case kRight:
        anchor_ = active_ = anchor_ != active_ ? selectionEnd() : stepForward(active_);
        return false;
    case kHome: anchor_ = active_ = 0; return false;
    case kEnd: anchor_ = active_ = length(); return false;
    default: return false;
    }
}

} // namespace platform
