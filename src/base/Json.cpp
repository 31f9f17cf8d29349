/*
 * Reads JSON text into Values and writes Values as JSON text, with bounds on size and nesting both
 * ways. Reader is a recursive-descent parser: one cursor moves through the text while the values
 * built are charged against a budget. Writer walks a Value recursively and appends to one string,
 * keeping the containers it is inside of in an OpenSet to find cycles and measure depth.
 * Json::stringify takes its limit from gOutputLimit, shared by the whole process, and throws
 * beyond it; stringifyPrefix takes a limit of its own and returns the text cut there.
 */
#include "base/Json.h"

#include "base/Date.h"
#include "base/Ecma.h"
#include "base/Value.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace base {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD

// Expects a code point that is no surrogate; escape sorts those out first. U+00E9 takes the second
// branch and gives C3 A9.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The UTF-8 sequence at `i` (lead byte >= 0x80): its length when it is well formed, else 0 and
// `skip` = the bytes of its longest malformed start (at least 1), which become one U+FFFD.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i, std::size_t& skip)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t need;
    unsigned lo = 0x80;
    unsigned hi = 0xBF;
    // C0 and C1 are left out because they could only encode characters that fit in one byte. They
    // fall to the last branch, as do stray continuation bytes and those above F4.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        // The narrower range for the second byte shuts out characters written longer than needed;
        // the bound for F0 does the same, and the one for F4 stops at U+10FFFF.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F; // no encoded surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        skip = 1;
        return 0;
    }
    std::size_t k = 1;
    for (; k <= need; ++k) {
        if (i + k >= s.size()) break;
        const auto b = static_cast<unsigned char>(s[i + k]);
        const unsigned l = k == 1 ? lo : 0x80;
        const unsigned h = k == 1 ? hi : 0xBF;
        if (b < l || b > h) break;
    }
    if (k > need) return need + 1;
    // The bytes that matched so far count as one error, and the byte that broke the sequence is
    // read afresh: E2 82 41 skips two bytes and keeps the "A".
    skip = k;
    return 0;
}

// What one value or member is charged against a reading budget besides its text.
constexpr std::size_t kSlotCharge = sizeof(Value) + 16;

// Parses one text, once: the cursor and the budget are not reset. The text is held as a view and
// must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, std::size_t budget) : s_(text), limit_(budget), budget_(budget) {}

    Value run()
    {
        // The budget limits the text's own length too, so a text that is too long is refused
        // before any of it is parsed.
        if (s_.size() > limit_) {
            throw SyntaxError("JSON: a text of " + std::to_string(s_.size()) + " bytes is longer than the limit of " +
                              std::to_string(limit_) + " bytes");
        }
        skipSpace();
        Value v = value(0);
        skipSpace();
        if (p_ < s_.size()) fail("unexpected " + describe(p_) + " after the JSON value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) const { failAt(what, p_); }
    // Positions count bytes from 0, not characters.
    [[noreturn]] void failAt(const std::string& what, std::size_t pos) const
    {
        throw SyntaxError("JSON: " + what + " at position " + std::to_string(pos));
    }
    [[noreturn]] void unexpected() const
    {
        if (p_ >= s_.size()) fail("unexpected end of input");
        fail("unexpected " + describe(p_));
    }

    // Needs pos inside the text. Bytes outside printable ASCII are shown in hexadecimal, so a
    // piece of a UTF-8 sequence does not end up in the message.
    std::string describe(std::size_t pos) const
    {
        const auto c = static_cast<unsigned char>(s_[pos]);
        if (c > 0x20 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
        static const char hex[] = "0123456789ABCDEF";
        return std::string("byte 0x") + hex[c >> 4] + hex[c & 15];
    }

    // False at the end of the text, so callers need no bounds test of their own.
    bool at(char c) const { return p_ < s_.size() && s_[p_] == c; }
    bool atDigit() const { return p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9'; }

    // JSON allows just these four characters, a narrower set than whiteSpaceLength accepts.
    void skipSpace()
    {
        while (p_ < s_.size()) {
            const char c = s_[p_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++p_;
        }
    }

    // Counts `amount` bytes against the budget.
    void charge(std::size_t amount)
    {
        // Compared before subtracting, because the unsigned budget would wrap around.
        if (amount > budget_) fail("the text would build more than the limit of " + std::to_string(limit_) + " bytes");
        budget_ -= amount;
    }

    // Expects the cursor on the value's first byte, with white space already skipped. The depth is
    // the number of containers around this value; 0 is the top.
    Value value(int depth)
    {
        if (p_ >= s_.size()) unexpected();
        // Charged before the value is built, so that a short text cannot make many values for
        // free: "[0,0]" costs three slots, one for the array and one for each element.
        charge(kSlotCharge);
        switch (s_[p_]) {
        case '{': return object(depth + 1);
        case '[': return array(depth + 1);
        case '"': {
            std::string text = string();
            charge(text.size());
            return Value(std::move(text));
        }
        case 't': literal("true"); return Value(true);
        case 'f': literal("false"); return Value(false);
        case 'n': literal("null"); return Value(nullptr);
        default:
            if (s_[p_] == '-' || atDigit()) return number();
            unexpected();
        }
    }

    void literal(std::string_view word)
    {
        for (char c : word) {
            // The cursor stops at the first byte that differs, so "trux" is reported at position
            // 3.
            if (!at(c)) unexpected();
            ++p_;
        }
    }

    // Called before a container reads its members, so the recursion of value, object and array
    // stays bounded whatever the text holds.
    void enter(int depth) const
    {
        if (depth > Json::kMaxDepth) fail("nesting deeper than " + std::to_string(Json::kMaxDepth) + " levels");
    }

    Value object(int depth)
    {
        enter(depth);
        ++p_;
        Value obj = Value::object();
        skipSpace();
        if (at('}')) {
            ++p_;
            return obj;
        }
        for (;;) {
            if (!at('"')) unexpected();
            std::string key = string();
            charge(key.size());
            skipSpace();
            if (!at(':')) unexpected();
            ++p_;
            skipSpace();
            // The depth is passed on unchanged; value adds the level itself when the member is a
            // container.
            obj.set(key, value(depth));
            skipSpace();
            if (at(',')) {
                ++p_;
                skipSpace();
                // Caught here to give a message of its own; the test for a quote at the top of the
                // loop would report just an unexpected character.
                if (at('}')) fail("trailing comma");
                continue;
            }
            if (at('}')) {
                ++p_;
                return obj;
            }
            unexpected();
        }
    }

    Value array(int depth)
    {
        enter(depth);
        ++p_;
        std::vector<Value> elements;
        skipSpace();
        if (at(']')) {
            ++p_;
            return Value::array(std::move(elements));
        }
        for (;;) {
            elements.push_back(value(depth));
            skipSpace();
            if (at(',')) {
                ++p_;
                skipSpace();
                if (at(']')) fail("trailing comma");
                continue;
            }
            if (at(']')) {
                ++p_;
                return Value::array(std::move(elements));
            }
            unexpected();
        }
    }

    Value number()
    {
        const std::size_t start = p_;
        const bool negative = at('-');
        if (negative) ++p_;
        if (at('0')) {
            ++p_;
            // "0" may stand alone or before a point or exponent, but "01" is refused.
            if (atDigit()) fail("leading zero in a number");
        } else if (atDigit()) {
            while (atDigit()) ++p_;
        } else {
            unexpected();
        }
        bool integral = true;
        if (at('.')) {
            integral = false;
            ++p_;
            if (!atDigit()) unexpected();
            while (atDigit()) ++p_;
        }
        if (at('e') || at('E')) {
            integral = false;
            ++p_;
            if (at('+') || at('-')) ++p_;
            if (!atDigit()) unexpected();
            while (atDigit()) ++p_;
        }
        const std::string_view text = s_.substr(start, p_ - start);
        // Eleven characters hold the longest int32, "-2147483648". Longer values of that length,
        // such as 99999999999, still fit the int64 and become doubles below.
        if (integral && text.size() <= 11) {
            std::int64_t n = 0;
            std::from_chars(text.data(), text.data() + text.size(), n);
            // An integer Value cannot carry the sign of zero, so "-0" stays a double.
            if (n == 0 && negative) return Value(-0.0);
            if (n >= INT32_MIN && n <= INT32_MAX) return Value(static_cast<std::int32_t>(n));
            return Value(static_cast<double>(n));
        }
        const std::string_view digits = negative ? text.substr(1) : text;
        double d = stringToNumber(digits); // the grammar here is a subset of ToNumber's
        if (negative) d = -d;
        // A whole number gets the integer kind however it is written: "1.0" and "1e3" become 1 and
        // 1000. Infinity, from a text such as "1e999", fails the range test and stays a double.
        if (d == std::trunc(d) && d >= INT32_MIN && d <= INT32_MAX && !(d == 0 && std::signbit(d))) {
            return Value(static_cast<std::int32_t>(d));
        }
        return Value(d);
    }

    // Returns -1 when fewer than four characters are left or one is not a hexadecimal digit. It
    // leaves the cursor alone, so escape can look ahead for a second surrogate.
    int hex4(std::size_t pos) const
    {
        if (pos + 4 > s_.size()) return -1;
        int v = 0;
        for (std::size_t i = pos; i < pos + 4; ++i) {
            const char c = s_[i];
            int d;
            if (c >= '0' && c <= '9') {
                d = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                d = c - 'A' + 10;
            } else {
                return -1;
            }
            v = v * 16 + d;
        }
        return v;
    }

    // Reads keys and string values, from the opening quote to just past the closing one. Malformed
    // input bytes and lone surrogates become U+FFFD, so the result is well-formed UTF-8 whatever
    // the text held.
    std::string string()
    {
        ++p_; // the opening quote
        std::string out;
        for (;;) {
            const std::size_t run = p_;
            while (p_ < s_.size()) {
                const auto c = static_cast<unsigned char>(s_[p_]);
                // Plain ASCII is gathered into a run and copied in one go; bytes from 0x80 on end
                // the run because their sequence must be checked.
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            out.append(s_.data() + run, p_ - run);
            if (p_ >= s_.size()) fail("unterminated string");
            const auto c = static_cast<unsigned char>(s_[p_]);
            if (c == '"') {
                ++p_;
                return out;
            }
            if (c == '\\') {
                escape(out);
            } else if (c < 0x20) {
                fail("unescaped control character in a string");
            } else {
                std::size_t skip = 0;
                const std::size_t n = utf8SequenceAt(s_, p_, skip);
                if (n) {
                    out.append(s_.data() + p_, n);
                    p_ += n;
                } else {
                    out += kReplacement;
                    p_ += skip;
                }
            }
        }
    }

    void escape(std::string& out)
    {
        // Kept for the messages: by the time an escape proves bad, the cursor has moved past its
        // backslash.
        const std::size_t start = p_;
        ++p_;
        if (p_ >= s_.size()) fail("unterminated string");
        const char e = s_[p_++];
        switch (e) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default:
            if (static_cast<unsigned char>(e) >= 0x20 && static_cast<unsigned char>(e) < 0x7F) {
                failAt(std::string("bad escape '\\") + e + "'", start);
            }
            failAt("bad escape", start);
        }
        const int unit = hex4(p_);
        if (unit < 0) failAt("bad \\u escape", start);
        p_ += 4;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate pairs with a low one escaped right after it.
            if (p_ + 1 < s_.size() && s_[p_] == '\\' && s_[p_ + 1] == 'u') {
                const int low = hex4(p_ + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Steps over the backslash, the u and the four digits of the second escape.
                    p_ += 6;
                    // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 =
                    // U+1F600.
                    appendUtf8(out, 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) +
                                        (static_cast<std::uint32_t>(low) - 0xDC00));
                    return;
                }
            }
            // The escape that follows, if there is one, has not been consumed and is read on its
            // own: D800 followed by 0041 gives U+FFFD and then "A".
            out += kReplacement;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            out += kReplacement;
        } else {
            appendUtf8(out, static_cast<std::uint32_t>(unit));
        }
    }

    std::string_view s_;
    std::size_t p_ = 0;
    std::size_t limit_;
    std::size_t budget_;
};

// Atomic because it is shared between threads. A call to stringify loads it once, so a change
// affects later calls and not one under way.
std::atomic<std::size_t> gOutputLimit{Json::kDefaultOutputLimit};

// The objects and arrays being written (at most kMaxDepth): a short list while the value is
// shallow, then a fixed open-addressing set, so that the cycle check costs the same at every depth.
class OpenSet {
public:
    std::size_t size() const { return size_; }

    bool contains(const void* p) const
    {
        // An empty slots_ means the short list is in use.
        if (slots_.empty()) return std::find(few_.begin(), few_.end(), p) != few_.end();
        // A null slot ends the probe. There always is one, since Writer keeps at most kMaxDepth
        // entries and the table has more than twice as many slots.
        for (std::size_t i = home(p); slots_[i]; i = next(i)) {
            if (slots_[i] == p) return true;
        }
        return false;
    }

    // The pointer must not be null, which marks a free slot, nor already be in the set;
    // Writer::enter tests for the latter first.
    void insert(const void* p)
    {
        ++size_;
        if (slots_.empty()) {
            if (few_.size() < kFew) {
                few_.push_back(p);
                return;
            }
            // The seventeenth entry moves the list into the table. The set then stays a table,
            // even when it shrinks again.
            slots_.assign(kSlots, nullptr);
            for (const void* q : few_) place(q);
            few_.clear();
        }
        place(p);
    }

    // The pointer must be in the set: neither the list lookup nor the probe below allows for a
    // missing one.
    void erase(const void* p)
    {
        --size_;
        if (slots_.empty()) {
            few_.erase(std::find(few_.begin(), few_.end(), p));
            return;
        }
        std::size_t hole = home(p);
        while (slots_[hole] != p) hole = next(hole);
        slots_[hole] = nullptr;
        // Moves later entries of the run back into the hole where their home allows it.
        for (std::size_t k = next(hole); slots_[k]; k = next(k)) {
            const std::size_t h = home(slots_[k]);
            // An entry stays when its home lies after the hole and up to its own slot, counted
            // around the end of the table. With the hole at 5, an entry in slot 6 stays if its
            // home is 6 but moves if it is 5, because a lookup starting at 5 would stop at the
            // hole.
            const bool stays = hole < k ? (hole < h && h <= k) : (hole < h || h <= k);
            if (stays) continue;
            slots_[hole] = slots_[k];
            slots_[k] = nullptr;
            hole = k;
        }
    }

private:
    static constexpr std::size_t kFew = 16;
    static constexpr std::size_t kSlots = 2048; // more than twice kMaxDepth
    static_assert(kSlots > 2 * Json::kMaxDepth);

    static std::size_t home(const void* p)
    {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
        // The multiplication carries differences between addresses into the high bits, and the
        // shift keeps the top 11, one index for each of the 2048 slots. A change of kSlots needs a
        // matching shift.
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 53) & (kSlots - 1);
    }
    // The mask wraps the index around, which works because kSlots is a power of two.
    static std::size_t next(std::size_t i) { return (i + 1) & (kSlots - 1); }

    void place(const void* p)
    {
        std::size_t i = home(p);
        while (slots_[i]) i = next(i);
        slots_[i] = p;
    }

    std::vector<const void*> few_;
    std::vector<const void*> slots_;
    // Counts the entries in either form, as the table cannot tell how full it is.
    std::size_t size_ = 0;
};

// Makes one text. After an exception open_ and indent_ keep the state of the unfinished
// containers, so only the text is still of use then.
class Writer {
public:
    // Past `limit` bytes of text: RangeError, or, when `cut`, the end of writing (see `Full`).
    Writer(std::string gap, std::size_t limit, bool cut) : gap_(std::move(gap)), limit_(limit), cut_(cut) {}

    // Thrown when a cut text is full; what was written stays.
    struct Full {};

    // Values with no JSON form: a field that holds one is dropped, and at the top the result is no
    // text at all.
    static bool leftOut(const Value& v) { return v.isUndefined() || v.isFunction(); }

    // Writing goes a little past the limit between checks (a number, an indentation), never more.
    void check()
    {
        if (out_.size() <= limit_) return;
        if (cut_) throw Full{};
        throw RangeError("JSON: the text would be longer than the limit of " + std::to_string(limit_) + " bytes");
    }

    void write(const Value& v)
    {
        check();
        switch (v.kind()) {
        // Undefined and functions get here only as array elements, where null keeps the later
        // elements at their index.
        case Value::Kind::Undefined:
        case Value::Kind::Function:
        case Value::Kind::Null: out_ += "null"; return;
        case Value::Kind::Bool: out_ += v.toBool() ? "true" : "false"; return;
        case Value::Kind::Int: {
            char buf[16];
            const auto r = std::to_chars(buf, buf + sizeof buf, v.toInt());
            out_.append(buf, r.ptr);
            return;
        }
        case Value::Kind::Number: {
            const double d = v.toNumber();
            // JSON has no NaN or infinity.
            out_ += std::isfinite(d) ? numberToString(d) : "null";
            return;
        }
        case Value::Kind::String: quote(v.asString()); return;
        case Value::Kind::Date: {
            const auto date = v.asDate();
            // Tested first because toISOString throws on an invalid date.
            if (date->isValid()) {
                quote(date->toISOString());
            } else {
                out_ += "null";
            }
            return;
        }
        case Value::Kind::ByteArray:
        case Value::Kind::Native: out_ += "{}"; return;
        case Value::Kind::Object: object(v); return;
        case Value::Kind::Array: array(v); return;
        }
    }

    std::string take() { return std::move(out_); }
    std::string& text() { return out_; }

private:
    void enter(const Value& v)
    {
        // The set holds just the containers around this one, so an object that appears twice side
        // by side is written twice and only one inside itself is refused.
        if (open_.contains(v.identity())) throw TypeError("JSON: cyclic structure cannot be converted to text");
        // Tested before the insertion, so exactly kMaxDepth containers may be open at once.
        if (open_.size() >= static_cast<std::size_t>(Json::kMaxDepth)) {
            throw RangeError("JSON: nesting deeper than " + std::to_string(Json::kMaxDepth) + " levels");
        }
        open_.insert(v.identity());
        indent_ += gap_;
    }
    // Must undo enter exactly, or the indentation and the cycle check go wrong for what follows.
    void leave(const Value& v)
    {
        open_.erase(v.identity());
        indent_.resize(indent_.size() - gap_.size());
    }
    void newLine()
    {
        if (gap_.empty()) return;
        out_ += '\n';
        out_ += indent_;
    }
    void closeLine()
    {
        if (gap_.empty()) return;
        out_ += '\n';
        // The closing bracket is written before leave, so one gap is left off here to line it up
        // with the line that opened the container.
        out_.append(indent_, 0, indent_.size() - gap_.size());
    }

    void object(const Value& v)
    {
        enter(v);
        out_ += '{';
        bool any = false;
        v.forEachField([&](const std::string& key, const Value& field) {
            // Skipped before the comma is written, so a dropped field leaves no trace; an object
            // with nothing else comes out as "{}" on one line.
            if (leftOut(field)) return;
            if (any) out_ += ',';
            any = true;
            newLine();
            quote(key);
            out_ += ':';
            if (!gap_.empty()) out_ += ' ';
            write(field);
        });
        if (any) closeLine();
        out_ += '}';
        leave(v);
    }

    void array(const Value& v)
    {
        enter(v);
        out_ += '[';
        bool any = false;
        v.forEachElement([&](const Value& element) {
            if (any) out_ += ',';
            any = true;
            newLine();
            write(element);
        });
        if (any) closeLine();
        out_ += ']';
        leave(v);
    }

    void quote(std::string_view s)
    {
        static const char hex[] = "0123456789abcdef";
        // Each byte writes at least one: a text longer than the room left is written only as far
        // as the limit shows.
        const std::size_t room = limit_ - std::min(limit_, out_.size());
        // One byte more than fits is kept, so that check still sees the overflow. With a limit of
        // 10 and 4 bytes written, room is 6, and a string of 100 bytes is cut to 7.
        if (s.size() > room) s = s.substr(0, room + 1);
        out_ += '"';
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            const char* esc = nullptr;
            switch (c) {
            case '"': esc = "\\\""; break;
            case '\\': esc = "\\\\"; break;
            case '\b': esc = "\\b"; break;
            case '\f': esc = "\\f"; break;
            case '\n': esc = "\\n"; break;
            case '\r': esc = "\\r"; break;
            case '\t': esc = "\\t"; break;
            default:
                // Leaves the byte in the current run, to be copied with its neighbours; UTF-8
                // bytes pass through this way.
                if (c >= 0x20) continue;
            }
            out_.append(s.data() + run, i - run);
            run = i + 1;
            if (esc) {
                out_ += esc;
            } else {
                out_ += "\\u00";
                out_ += hex[c >> 4];
                out_ += hex[c & 15];
            }
        }
        out_.append(s.data() + run, s.size() - run);
        out_ += '"';
        check();
    }

    std::string gap_;
    std::size_t limit_;
    bool cut_;
    // Holds gap_ once for each open container.
    std::string indent_;
    std::string out_;
    OpenSet open_;
};

std::optional<std::string> writeWithGap(const Value& value, std::string gap)
{
    // An empty optional tells a value without JSON form from one whose text is "null".
    if (Writer::leftOut(value)) return std::nullopt;
    Writer w(std::move(gap), gOutputLimit.load(), false);
    w.write(value);
    // Closing brackets and short values are appended without a check after them, so the finished
    // text is measured once more.
    w.check();
    return w.take();
}

// The gap of `spaces` spaces, 0 to 10.
std::string spacesGap(int spaces)
{
    // Clamped before the cast, as a negative count would turn into a huge size.
    return std::string(static_cast<std::size_t>(std::clamp(spaces, 0, 10)), ' ');
}

} // namespace

Value Json::parse(std::string_view text)
{
    // The largest size stands for no budget; the limit on nesting still holds.
    return Reader(text, SIZE_MAX).run();
}

Value Json::parse(std::string_view text, std::size_t budget)
{
    return Reader(text, budget).run();
}

std::optional<std::string> Json::stringify(const Value& value, int spaces)
{
    return writeWithGap(value, spacesGap(spaces));
}

std::optional<std::string> Json::stringifyPrefix(const Value& value, int spaces, std::size_t maxBytes)
{
    if (Writer::leftOut(value)) return std::nullopt;
    Writer w(spacesGap(spaces), maxBytes, true);
    try {
        // Only a full text is caught below. A cycle or too deep a nesting still throws to the
        // caller.
        w.write(value);
    } catch (const Writer::Full&) {
    }
    std::string& text = w.text();
    // The writer notices the limit only after passing it, so the excess is trimmed to make the
    // length exact.
    if (text.size() > maxBytes) text.resize(maxBytes);
    return w.take();
}

std::size_t Json::outputLimit()
{
    return gOutputLimit.load();
}

void Json::setOutputLimit(std::size_t bytes)
{
    gOutputLimit.store(bytes);
}

std::optional<std::string> Json::stringify(const Value& value, std::string_view gap)
{
    // The first 10 UTF-16 code units; a character cut in half leaves U+FFFD.
    std::string cut;
    std::size_t units = 0;
    for (std::size_t i = 0; i < gap.size() && units < 10;) {
        // The lead byte gives the length of the character in bytes.
        const auto b = static_cast<unsigned char>(gap[i]);
        std::size_t n = 1;
        if (b >= 0xF0) {
            n = 4;
        } else if (b >= 0xE0) {
            n = 3;
        } else if (b >= 0xC0) {
            n = 2;
        }
        // A sequence cut off by the end of the gap must not be read past it.
        n = std::min(n, gap.size() - i);
        // Four-byte characters take a surrogate pair, two units, in UTF-16.
        const std::size_t width = n == 4 ? 2 : 1;
        // Reached with nine units used and a two-unit character next: only its first half would
        // fit.
        if (units + width > 10) {
            cut += kReplacement;
            break;
        }
        cut.append(gap.data() + i, n);
        units += width;
        i += n;
    }
    return writeWithGap(value, std::move(cut));
}

} // namespace base
