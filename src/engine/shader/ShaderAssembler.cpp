/*
 * Translates the text of a vertex or fragment program into byte code, line by line. The first
 * constructor call fills the shared opcode, register and sampler tables. `assemble` writes a
 * header and hands the lines to a ProgramAssembler, which looks up the opcode, picks out the
 * operands and appends an instruction of fixed size. Errors travel through the assembler's error
 * string, which the helper holds by reference: the first message stops the loop and the code is
 * emptied. A line with an unknown opcode causes at most a warning. Trace output goes to a
 * replaceable function or to base::trace.
 */
#include "engine/shader/ShaderAssembler.h"

#include "base/Trace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <utility>

#include "engine/shader/OpCode.h"
#include "engine/shader/Register.h"
#include "engine/shader/Sampler.h"

namespace engine::shader {

namespace {

using ByteCode = platform::ShaderByteCode;
using SA = ShaderAssembler;

// The shared tables, keyed by name (the keys view the class's name constants). Made on first use, so
// that an assembler made while other files are still being initialised finds them.
std::unordered_map<std::string_view, OpCode>& opMap()
{
    // Keys are views, so a lookup copies no text, but the characters behind a key have to outlive
    // the map.
    static std::unordered_map<std::string_view, OpCode> OPMAP;
    return OPMAP;
}
std::unordered_map<std::string_view, Register>& regMap()
{
    static std::unordered_map<std::string_view, Register> REGMAP;
    return REGMAP;
}
std::unordered_map<std::string_view, Sampler>& sampleMap()
{
    static std::unordered_map<std::string_view, Sampler> SAMPLEMAP;
    return SAMPLEMAP;
}

// The replacement sink for trace lines. It starts out empty, and while it is empty `trace` falls
// back to base::trace.
SA::TraceFunction& traceFunction()
{
    static SA::TraceFunction fn;
    return fn;
}

void trace(std::string_view line)
{
    if (auto& fn = traceFunction())
        fn(line);
    else
        base::trace(line);
}

// Character classes of the program text. Only ASCII letters, digits and signs take part in the
// syntax, so the text is scanned byte by byte; other UTF-8 sequences never match.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWordChar(char c) { return isLetter(c) || isDigit(c) || c == '_'; }
bool isOptionChar(char c) { return isWordChar(c) || c == '.' || c == '-' || c == '+'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// Only c is lowered, so the set has to be written in lower case.
bool isOneOfIgnoringCase(char c, std::string_view set) { return set.find(lower(c)) != std::string_view::npos; }
bool isLineSeparator(char c) { return c == '\f' || c == '\n' || c == '\r' || c == '\v'; }

// The number of bytes of the white-space character (in the script sense: spaces, tabs, line
// terminators and the Unicode space separators) that ends s, or 0.
std::size_t trailingSpaceLength(std::string_view s)
{
    if (s.empty())
        return 0;
    // Counts from the end, 1 being the last byte. The cast matters because char may be signed, and
    // a negative value would never equal constants such as 0xC2.
    auto u = [&](std::size_t back) { return static_cast<unsigned char>(s[s.size() - back]); };
    unsigned char last = u(1);
    if (last == ' ' || last == '\t' || last == '\n' || last == '\v' || last == '\f' || last == '\r')
        return 1;
    if (s.size() >= 2 && u(2) == 0xC2 && last == 0xA0)
        return 2; // U+00A0
    if (s.size() < 3)
        return 0;
    unsigned char a = u(3), b = u(2);
    if (a == 0xE1 && b == 0x9A && last == 0x80)
        return 3; // U+1680
    if (a == 0xE2 && b == 0x80 && ((last >= 0x80 && last <= 0x8A) || last == 0xA8 || last == 0xA9 || last == 0xAF))
        return 3; // U+2000..U+200A, U+2028, U+2029, U+202F
    if (a == 0xE2 && b == 0x81 && last == 0x9F)
        return 3; // U+205F
    if (a == 0xE3 && b == 0x80 && last == 0x80)
        return 3; // U+3000
    if (a == 0xEF && b == 0xBB && last == 0xBF)
        return 3; // U+FEFF
    return 0;
}

// A prefix counts only when the space character fills it completely. For the bytes C2 A0 followed
// by text, n = 1 finds no space and n = 2 returns 2.
std::size_t leadingSpaceLength(std::string_view s)
{
    // Every space character is at most 3 bytes: test the longest prefix that ends on it.
    for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n)
        if (trailingSpaceLength(s.substr(0, n)) == n)
            return n;
    return 0;
}

// Both loops stop on an empty view, because the length functions return 0 for it.
std::string_view trimOuterSpaces(std::string_view s)
{
    while (std::size_t n = leadingSpaceLength(s))
        s.remove_prefix(n);
    while (std::size_t n = trailingSpaceLength(s))
        s.remove_suffix(n);
    return s;
}

// True when s is at least n characters long, counted in UTF-16 code units.
bool hasUtf16Length(std::string_view s, std::size_t n)
{
    // Counting stops once n units are reached, so long lines are not scanned to the end.
    std::size_t units = 0;
    for (std::size_t k = 0; k < s.size() && units < n;) {
        auto c = static_cast<unsigned char>(s[k]);
        // The lead byte gives the sequence length; a stray continuation byte (0x80 to 0xBF) falls
        // through to the final 1.
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        bool whole = k + len <= s.size();
        for (std::size_t m = 1; whole && m < len; ++m)
            whole = (static_cast<unsigned char>(s[k + m]) & 0xC0) == 0x80;
        if (!whole)
            len = 1; // a broken sequence counts as one replacement character per byte
        // A four-byte sequence lies outside the basic plane and takes a surrogate pair, hence two
        // units; the bytes C3 A9 make one.
        units += len == 4 ? 2 : 1;
        k += len;
    }
    return units >= n;
}

// Where the sampler options begin: the first "<" that a later ">" closes on the same line (U+2028
// and U+2029 also end a line), or npos.
std::size_t findOptions(std::string_view line)
{
    // Each pass looks at one segment between U+2028 or U+2029 separators, so a "<" in one segment
    // cannot pair with a ">" in the next.
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.size();
        for (std::size_t k = start; k + 2 < line.size(); ++k) {
            if (line[k] == '\xE2' && line[k + 1] == '\x80' && (line[k + 2] == '\xA8' || line[k + 2] == '\xA9')) {
                end = k;
                break;
            }
        }
        std::string_view segment = line.substr(start, end - start);
        std::size_t lt = segment.find('<');
        // Comparing the first "<" with the last ">" is enough to know whether some later ">"
        // closes it. In "> a <" the ">" comes first, so nothing is found.
        std::size_t gt = segment.rfind('>');
        if (lt != std::string_view::npos && gt != std::string_view::npos && gt > lt)
            return start + lt;
        // Skips the three bytes of the separator. Without one, end is the line's size, so start
        // passes it and the loop ends.
        start = end + 3;
    }
    return std::string_view::npos;
}

// The option words: every run of word characters, dots and signs.
std::vector<std::string_view> splitOptions(std::string_view text)
{
    // Dots and signs belong to a word so that a bias survives whole: "<2d, linear, -0.5>" gives
    // "2d", "linear" and "-0.5".
    std::vector<std::string_view> words;
    std::size_t k = 0;
    while (k < text.size()) {
        if (!isOptionChar(text[k])) {
            ++k;
            continue;
        }
        std::size_t begin = k;
        while (k < text.size() && isOptionChar(text[k]))
            ++k;
        words.push_back(text.substr(begin, k - begin));
    }
    return words;
}

// A swizzle or write mask, "." and one to four of x, y, z, w (any case), at k: the index after it.
std::size_t skipComponents(std::string_view s, std::size_t k, std::size_t maxLetters)
{
    // A dot with no component letter after it is left unconsumed, as are letters beyond
    // maxLetters; k is then returned unchanged or the end falls right after the last accepted
    // letter.
    if (k + 1 < s.size() && s[k] == '.' && isOneOfIgnoringCase(s[k + 1], "xyzw")) {
        std::size_t end = k + 1;
        while (end < s.size() && end - (k + 1) < maxLetters && isOneOfIgnoringCase(s[end], "xyzw"))
            ++end;
        return end;
    }
    return k;
}

// The length of an operand that starts at k, or 0. Either an indexed vertex constant,
// "vc[" register [digits] ["." component ["+" 1-3 digits]] "]" [swizzle], or a plain register,
// register [digits] [swizzle], where a register is one of v, o, f and optionally one of a, c, t, p, s.
// Letters match in any case.
std::size_t matchOperand(std::string_view s, std::size_t k)
{
    // The caller has to pass k below s.size(), since s[k] is read without a check in the plain
    // form.
    const std::size_t n = s.size();
    if (k + 3 < n && lower(s[k]) == 'v' && lower(s[k + 1]) == 'c' && s[k + 2] == '[' &&
        isOneOfIgnoringCase(s[k + 3], "vof")) {
        // Traced on "vc[va0.x+12].xy": q starts after the "v" in the bracket, passes "a", "0",
        // ".x" and "+12", meets "]", and the swizzle brings the length to 15.
        std::size_t q = k + 4;
        if (q < n && isOneOfIgnoringCase(s[q], "actps"))
            ++q;
        while (q < n && isDigit(s[q]))
            ++q;
        if (q + 1 < n && s[q] == '.' && isOneOfIgnoringCase(s[q + 1], "xyzw")) {
            q += 2;
            if (q + 1 < n && s[q] == '+' && isDigit(s[q + 1])) {
                std::size_t first = ++q;
                while (q < n && q - first < 3 && isDigit(s[q]))
                    ++q;
            }
        }
        // A bracket that does not close here falls through to the plain form, which then takes
        // just the "vc" in front of it.
        if (q < n && s[q] == ']')
            return skipComponents(s, q + 1, 4) - k;
    }
    if (isOneOfIgnoringCase(s[k], "vof")) {
        std::size_t q = k + 1;
        if (q < n && isOneOfIgnoringCase(s[q], "actps"))
            ++q;
        while (q < n && isDigit(s[q]))
            ++q;
        return skipComponents(s, q, 4) - k;
    }
    return 0;
}

// The value of the first run of digits in s, saturated at the largest uint32; nullopt when none.
std::optional<uint32_t> firstNumber(std::string_view s)
{
    std::size_t k = 0;
    while (k < s.size() && !isDigit(s[k]))
        ++k;
    if (k == s.size())
        return std::nullopt;
    // Clamping after each digit keeps the product far below the 64-bit limit however long the run
    // is: at most 0xFFFFFFFF * 10 + 9 is ever formed.
    uint64_t value = 0;
    for (; k < s.size() && isDigit(s[k]); ++k)
        value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(s[k] - '0'), 0xFFFFFFFFu);
    return static_cast<uint32_t>(value);
}

// The first lower-case component selector or swizzle (".x" up to ".xyzw") in s, as letters; empty
// when none.
std::string_view findComponents(std::string_view s, std::size_t maxLetters)
{
    // A dot without a component behind it is passed over and the search goes on. In "0.xyz" the
    // result is "xyz", or "x" when maxLetters is 1.
    for (std::size_t k = 0; k + 1 < s.size(); ++k) {
        if (s[k] != '.')
            continue;
        std::size_t end = k + 1;
        while (end < s.size() && end - (k + 1) < maxLetters && std::string_view("xyzw").find(s[end]) != std::string_view::npos)
            ++end;
        if (end > k + 1)
            return s.substr(k + 1, end - (k + 1));
    }
    return {};
}

// Any letter other than x, y and z gives 3, so callers pass only letters that findComponents has
// accepted.
uint32_t componentIndex(char c) { return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : 3; }

// A text read as a number the way the script language converts strings: decimal with optional sign,
// fraction and exponent, "Infinity" with optional sign, or hexadecimal "0x..."; NaN for anything else.
double stringToNumber(std::string_view s)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The prefix needs at least one digit after it, and no sign may precede it: "0x1F" is 31,
    // while "0x" and "-0x10" end as NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double value = 0;
        for (std::size_t k = 2; k < s.size(); ++k) {
            char c = lower(s[k]);
            int digit = isDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (digit < 0)
                return nan;
            value = value * 16 + digit;
        }
        return value;
    }
    // The sign is taken off first because std::from_chars does not accept a leading "+".
    double sign = 1;
    std::string_view body = s;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        sign = body[0] == '-' ? -1 : 1;
        body.remove_prefix(1);
    }
    if (body == "Infinity")
        return sign * std::numeric_limits<double>::infinity();
    // digits [. digits] | . digits, then [e [sign] digits]
    std::size_t k = 0, intDigits = 0, fracDigits = 0;
    while (k < body.size() && isDigit(body[k]))
        ++k, ++intDigits;
    if (k < body.size() && body[k] == '.') {
        ++k;
        while (k < body.size() && isDigit(body[k]))
            ++k, ++fracDigits;
    }
    // At least one digit is needed on either side of the point, so "5." and ".5" are numbers, but
    // ".", "+" and the empty text are not.
    if (intDigits + fracDigits == 0)
        return nan;
    bool negativeExponent = false;
    if (k < body.size() && (body[k] == 'e' || body[k] == 'E')) {
        ++k;
        if (k < body.size() && (body[k] == '+' || body[k] == '-'))
            negativeExponent = body[k++] == '-';
        std::size_t expDigits = 0;
        while (k < body.size() && isDigit(body[k]))
            ++k, ++expDigits;
        if (expDigits == 0)
            return nan;
    }
    // The scan above settles the grammar before std::from_chars runs, which would otherwise also
    // accept a numeric prefix or spellings such as "inf" and "nan".
    if (k != body.size())
        return nan;
    double value = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // std::from_chars leaves value untouched when the result is out of range, so it is set here:
    // "1e-999" becomes 0 and "1e999" infinity.
    if (ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    else if (ec != std::errc() || ptr != body.data() + body.size())
        return nan;
    return sign * value;
}

// The level-of-detail bias byte: the bias in eighths, truncated toward zero. The field is a signed
// byte, so a bias beyond its range is held at the nearest end instead of wrapping around.
uint8_t biasByte(double bias)
{
    // A bias of 0.5 gives 4 and -0.3 gives -2 (from -2.4, byte 0xFE); 20 gives 160, which is held
    // at 127.
    double eighths = std::trunc(bias * 8);
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined,
    // so it is replaced first.
    if (std::isnan(eighths))
        eighths = 0;
    eighths = std::clamp(eighths, -128.0, 127.0);
    // The step through int8_t is needed because converting a negative floating-point value
    // straight to an unsigned type is undefined.
    return static_cast<uint8_t>(static_cast<int8_t>(eighths));
}

// Appends integers with the least significant byte first: u32(0x01020304) adds 04 03 02 01. Each
// call keeps only the low bits it writes. The vector is held by reference and has to outlive the
// writer.
class CodeWriter {
public:
    explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
    void u8(uint32_t v) { out_.push_back(static_cast<uint8_t>(v)); }
    void u16(uint32_t v)
    {
        u8(v);
        u8(v >> 8);
    }
    void u32(uint32_t v)
    {
        u16(v);
        u16(v >> 16);
    }

private:
    std::vector<uint8_t>& out_;
};

// Prints the header on a line of its own and then one line per instruction, with a space after
// every four bytes within it.
std::string hexListing(const std::vector<uint8_t>& code)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "assembled " + std::to_string(code.size()) + " bytes:";
    for (std::size_t k = 0; k < code.size(); ++k) {
        // The comparison with HEADER_SIZE comes before the subtraction because k is unsigned and
        // would wrap around for the header bytes.
        bool tokenStart = k == 0 || (k >= ByteCode::HEADER_SIZE && (k - ByteCode::HEADER_SIZE) % ByteCode::TOKEN_SIZE == 0);
        if (tokenStart)
            text += '\n';
        else if (k > ByteCode::HEADER_SIZE && (k - ByteCode::HEADER_SIZE) % 4 == 0)
            text += ' ';
        text += digits[code[k] >> 4];
        text += digits[code[k] & 0xF];
    }
    return text;
}

// Assembles one program; holds the state that runs from line to line.
class ProgramAssembler {
public:
    // Both references have to stay valid while lines are assembled: code is appended to out, and a
    // non-empty error tells the caller to stop.
    ProgramAssembler(bool fragment, bool debugging, std::vector<uint8_t>& out, std::string& error)
        : isFrag_(fragment), debug_(debugging), write_(out), error_(error)
    {
    }

    void assembleLine(std::string_view lineAsRead, std::size_t lineNumber);

private:
    bool encodeOperand(uint32_t j, std::string_view operand, const OpCode& op,
                       const std::vector<std::string_view>& options, int& bitsLeft);
    // Only records the message. The caller has to return afterwards, which `return fail(...)` does
    // in one statement where the result is void.
    void fail(std::string message) { error_ = std::move(message); }

    bool isFrag_;
    bool debug_;
    CodeWriter write_;
    std::string& error_;
    // The number of conditionals and loops open at the current line; it carries over from one
    // assembleLine call to the next.
    int nest_ = 0;
    int opcodes_ = 0;
};

// Strips the comment and the options, finds the opcode, adjusts the nesting, then writes the
// opcode word and 160 bits of operands. An instruction is thus 24 bytes whatever its operand
// count. After a failure part of it may already be written, and `assemble` discards that.
void ProgramAssembler::assembleLine(std::string_view lineAsRead, std::size_t lineNumber)
{
    std::string_view line = trimOuterSpaces(lineAsRead);
    // The comment goes before the options are looked for, so a "<" or ">" inside it has no effect.
    if (std::size_t comment = line.find("//"); comment != std::string_view::npos)
        line = line.substr(0, comment);

    std::vector<std::string_view> options;
    // The options are cut off the line as well, because matchOperand would take letters in them
    // for registers, such as the "o" in "centroid".
    if (std::size_t start = findOptions(line); start != std::string_view::npos) {
        options = splitOptions(line.substr(start));
        line = line.substr(0, start);
    }

    const OpCode* op = nullptr;
    // Only the first three characters are looked up, in their exact case, and whatever follows
    // them is scanned for operands.
    if (line.size() >= 3 && isWordChar(line[0]) && isWordChar(line[1]) && isWordChar(line[2])) {
        auto found = opMap().find(line.substr(0, 3));
        if (found != opMap().end())
            op = &found->second;
    }
    // Blank lines and lines holding only a comment are shorter than three characters by now and
    // are passed over silently; longer ones are reported and skipped, and assembly goes on.
    if (!op) {
        if (hasUtf16Length(line, 3))
            trace("warning: bad line " + std::to_string(lineNumber) + ": " + std::string(lineAsRead));
        return;
    }
    if (debug_)
        trace(op->toString());
    std::string_view rest = line.substr(3);

    // Closing comes before opening for opcodes that do both. ELS at depth 1 goes to 0 and back to
    // 1, while at depth 0 it reaches -1 and fails.
    if (op->flags() & SA::OP_DEC_NEST) {
        if (--nest_ < 0)
            return fail("error: conditional closes without open.");
    }
    if (op->flags() & SA::OP_INC_NEST) {
        if (++nest_ > SA::MAX_NESTING)
            return fail("error: nesting to deep, maximum allowed is " + std::to_string(SA::MAX_NESTING) + ".");
    }
    if ((op->flags() & SA::OP_FRAG_ONLY) && !isFrag_)
        return fail("error: opcode is only allowed in fragment programs.");

    // The opcode word goes out before the operands are checked. That does no harm, since any error
    // empties the whole code.
    write_.u32(op->emitCode());
    if (++opcodes_ > SA::MAX_OPCODES)
        return fail("error: too many opcodes. maximum is " + std::to_string(SA::MAX_OPCODES) + ".");

    // Only as many operands as the opcode takes are kept; the rest are counted.
    std::vector<std::string_view> operands;
    std::size_t count = 0;
    // Commas, blanks and other characters that start no operand are stepped over one byte at a
    // time, so separators are not checked.
    for (std::size_t k = 0; k < rest.size();) {
        std::size_t len = matchOperand(rest, k);
        if (len == 0) {
            ++k;
            continue;
        }
        if (count < op->numRegister())
            operands.push_back(rest.substr(k, len));
        ++count;
        k += len;
    }
    if (count != op->numRegister())
        return fail("error: wrong number of operands. found " + std::to_string(count) + " but expected " +
                    std::to_string(op->numRegister()) + ".");

    // The operand area is a 32-bit destination and two 64-bit sources. encodeOperand lowers
    // bitsLeft by what it writes.
    int bitsLeft = 160;
    for (uint32_t j = 0; j < operands.size(); ++j)
        if (!encodeOperand(j, operands[j], *op, options, bitsLeft))
            return;
    // Fills the unused fields with zeros to keep instructions equally long. MOV uses 32 + 64 bits
    // and gets 8 zero bytes, ADD fills all 160 bits, and ELS gets 20 zero bytes.
    for (; bitsLeft > 0; bitsLeft -= 8)
        write_.u8(0);
}

// Resolves the register name, checks it against the program type and its index limit, then writes
// the operand in one of three layouts: destination, sampler or source. Returns false with the
// error set on failure. j is the operand's position, which decides the layout together with the
// opcode's flags.
bool ProgramAssembler::encodeOperand(uint32_t j, std::string_view operandText, const OpCode& op,
                                     const std::vector<std::string_view>& options, int& bitsLeft)
{
    const std::string jText = std::to_string(j);

    // A relative operand, vc[...], is read as vc0 with the bracket kept aside.
    std::string operand(operandText);
    // Views operandText rather than the rewritten copy, so it stays valid when operand is
    // reassigned. "vc[va0.x+4].xy" gives the operand "vc0.xy" and the bracket "[va0.x+4]".
    std::string_view bracket;
    bool isRelative = false;
    if (std::size_t open = operandText.find('['); open != std::string_view::npos) {
        std::size_t close = operandText.rfind(']');
        if (close != std::string_view::npos && close > open) {
            bracket = operandText.substr(open, close - open + 1);
            operand = std::string(operandText.substr(0, open)) + "0" + std::string(operandText.substr(close + 1));
            isRelative = true;
        }
    }

    // Register names are one or two letters long: "v0" stops at the digit and yields "v", and
    // "vc0" yields "vc".
    std::size_t nameLength = 0;
    while (nameLength < 2 && nameLength < operand.size() && isLetter(operand[nameLength]))
        ++nameLength;
    auto regFound = nameLength ? regMap().find(std::string_view(operand).substr(0, nameLength)) : regMap().end();
    // matchOperand accepts letter pairs by pattern alone, so a pair that names no register is
    // caught only here.
    if (regFound == regMap().end()) {
        fail("error: could not parse operand " + jText + " (" + operand + ").");
        return false;
    }
    const Register& reg = regFound->second;
    if (debug_)
        trace(reg.toString());

    // Constants, temporaries and outputs have separate entries for the two program types; only the
    // varying carries both flags and passes in either.
    if (isFrag_) {
        if (!(reg.flags() & SA::REG_FRAG)) {
            fail("error: register operand " + jText + " (" + operand + ") only allowed in vertex programs.");
            return false;
        }
        if (isRelative) {
            fail("error: register operand " + jText + " (" + operand +
                 ") relative adressing not allowed in fragment programs.");
            return false;
        }
    } else if (!(reg.flags() & SA::REG_VERT)) {
        fail("error: register operand " + jText + " (" + operand + ") only allowed in fragment programs.");
        return false;
    }

    // What follows the name holds the index and components. For a relative operand the index comes
    // from the bracket instead: "vc[va1.x+4]" yields 1, the number of the index register.
    std::string_view rest = std::string_view(operand).substr(nameLength);
    // The whole run of digits counts, so a long index cannot wrap around into range.
    uint32_t index = firstNumber(isRelative ? bracket : rest).value_or(0);
    // range is the highest valid index and the message names the count: with a range of 7, index 8
    // fails and the limit reads 8.
    if (index > reg.range()) {
        fail("error: register operand " + jText + " (" + std::string(rest) + ") index exceeds limit of " +
             std::to_string(reg.range() + 1) + ".");
        return false;
    }

    // The first operand is the destination unless the opcode has none; the third operand of a
    // texture opcode is the sampler.
    const bool isDest = j == 0 && !(op.flags() & SA::OP_NO_DEST);
    const bool isSampler = j == 2 && (op.flags() & SA::OP_SPECIAL_TEX);
    if (isDest && isRelative) {
        fail("error: relative can not be destination");
        return false;
    }

    // The mask has two meanings. A destination has one bit per component, so ".xz" is 1 + 4 = 5. A
    // source has two bits for each of four slots, saying which component the slot reads.
    uint32_t regmask = 0;
    if (std::string_view letters = findComponents(rest, 4); !letters.empty()) {
        uint32_t component = 0;
        std::size_t k = 0;
        for (; k < letters.size(); ++k) {
            component = componentIndex(letters[k]);
            regmask |= isDest ? (1u << component) : (component << (k * 2));
        }
        // A short source swizzle repeats its last letter: ".y" fills four slots with 1, giving
        // 0x55, and ".xy" reads x, y, y, y, giving 0x54.
        if (!isDest)
            for (; k < 4; ++k)
                regmask |= component << (k * 2);
    } else {
        regmask = isDest ? ByteCode::WRITE_MASK_ALL : ByteCode::SWIZZLE_IDENTITY;
    }

    // These stay 0 for a direct operand, so its offset and index register fields are written as
    // zeros.
    uint32_t relType = 0, relSelect = 0, relOffset = 0;
    if (isRelative && !isDest && !isSampler) {
        // Skips the opening bracket, then takes up to two letters as the index register's name,
        // "va" in "[va0.x+4]".
        std::size_t k = 0;
        while (k < bracket.size() && !isLetter(bracket[k]))
            ++k;
        std::size_t len = 0;
        while (len < 2 && k + len < bracket.size() && isLetter(bracket[k + len]))
            ++len;
        auto indexReg = len ? regMap().find(bracket.substr(k, len)) : regMap().end();
        if (indexReg == regMap().end()) {
            fail("error: bad index register");
            return false;
        }
        relType = indexReg->second.emitCode();

        // One component of the index register supplies the address, so a selector is required and
        // a single letter is read.
        std::string_view select = findComponents(bracket, 1);
        if (select.empty()) {
            fail("error: bad index register select");
            return false;
        }
        relSelect = componentIndex(select[0]);

        for (std::size_t plus = bracket.find('+'); plus != std::string_view::npos; plus = bracket.find('+', plus + 1)) {
            if (plus + 1 < bracket.size() && isDigit(bracket[plus + 1])) {
                // The offset is "+" and one to three digits.
                relOffset = firstNumber(bracket.substr(plus + 1, 3)).value_or(0);
                // The offset is stored in one byte, while the operand pattern lets three digits
                // through, so 256 to 999 are refused here.
                if (relOffset > 255) {
                    fail("error: index offset " + std::to_string(relOffset) + " out of bounds. [0..255]");
                    return false;
                }
                break;
            }
        }
    }

    // Destination layout, 32 bits: index in 16, write mask in 8, register type in 8.
    if (isDest) {
        write_.u16(index);
        write_.u8(regmask);
        write_.u8(reg.emitCode());
        bitsLeft -= 32;
    } else if (isSampler) {
        // The word starts as the sampler's register type, and the options are then merged into
        // their own bit fields.
        uint32_t samplerWord = static_cast<uint32_t>(ByteCode::RegisterType::SAMPLER);
        double bias = 0;
        for (std::string_view word : options) {
            auto found = sampleMap().find(word);
            // A word missing from the table is read as the bias, and the last such word counts.
            // "-0.5" becomes -4 in eighths, the byte 0xFC; a word that is no number gives 0.
            if (found == sampleMap().end()) {
                bias = stringToNumber(word);
                if (std::isnan(bias))
                    bias = 0;
                continue;
            }
            const Sampler& option = found->second;
            // Ordinary fields are cleared first, so the later of two options for the same field
            // wins. Special options are not cleared and add up instead, so several can be set
            // together.
            if (option.flag() != SA::SAMPLER_SPECIAL_SHIFT)
                samplerWord &= ~(ByteCode::SAMPLER_FIELD_MASK << option.flag());
            samplerWord |= option.mask() << option.flag();
        }
        // Sampler layout, 64 bits: index in 16, bias in 8, a zero byte, then the 32-bit option
        // word.
        write_.u16(index);
        write_.u8(biasByte(bias));
        write_.u8(0);
        write_.u32(samplerWord);
        bitsLeft -= 64;
    } else {
        // Keeps the sources at the same position in every instruction, so a one-operand
        // conditional uses 32 + 64 bits and leaves 64 to be padded.
        if (j == 0) {
            write_.u32(0); // the empty destination of an opcode without one
            bitsLeft -= 32;
        }
        // Source layout, 64 bits: index in 16, then one byte each for offset, swizzle, register
        // type and index register type, and 16 bits for indirect addressing.
        write_.u16(index);
        write_.u8(relOffset);
        write_.u8(regmask);
        write_.u8(reg.emitCode());
        write_.u8(relType);
        // The flag marks the operand as indirect, and the component number 0 to 3 is added to it;
        // a direct operand writes 0.
        write_.u16(isRelative ? ByteCode::INDIRECT_FLAG + relSelect : 0);
        bitsLeft -= 64;
    }
    return true;
}

} // namespace

// Shared by all assemblers. A constant initial value is in place before any dynamic
// initialisation, so an assembler made that early still sees false and fills the tables.
bool ShaderAssembler::initialized = false;

ShaderAssembler::ShaderAssembler(bool debugging) : debugEnabled(debugging)
{
    if (!initialized)
        init();
}

// Fills the three tables. insert_or_assign makes a repeated call harmless: existing entries are
// replaced by equal ones.
void ShaderAssembler::init()
{
    initialized = true;

    auto op = [](std::string_view name, uint32_t operands, ByteCode::Opcode code, uint32_t flags) {
        opMap().insert_or_assign(name, OpCode(std::string(name), operands, static_cast<uint32_t>(code), flags));
    };
    using O = ByteCode::Opcode;
    // Shared by the opcodes that open a block, REP included: they have no destination, and each
    // needs a closing EIF or ERP to bring the depth back down.
    const uint32_t cond = OP_NO_DEST | OP_INC_NEST | OP_SCALAR;
    op(MOV, 2, O::MOV, 0);
    op(ADD, 3, O::ADD, 0);
    op(SUB, 3, O::SUB, 0);
    op(MUL, 3, O::MUL, 0);
    op(DIV, 3, O::DIV, 0);
    op(RCP, 2, O::RCP, 0);
    op(MIN, 3, O::MIN, 0);
    op(MAX, 3, O::MAX, 0);
    op(FRC, 2, O::FRC, 0);
    op(SQT, 2, O::SQT, 0);
    op(RSQ, 2, O::RSQ, 0);
    op(POW, 3, O::POW, 0);
    op(LOG, 2, O::LOG, 0);
    op(EXP, 2, O::EXP, 0);
    op(NRM, 2, O::NRM, 0);
    op(SIN, 2, O::SIN, 0);
    op(COS, 2, O::COS, 0);
    op(CRS, 3, O::CRS, 0);
    op(DP3, 3, O::DP3, 0);
    op(DP4, 3, O::DP4, 0);
    op(ABS, 2, O::ABS, 0);
    op(NEG, 2, O::NEG, 0);
    op(SAT, 2, O::SAT, 0);
    op(M33, 3, O::M33, OP_SPECIAL_MATRIX);
    op(M44, 3, O::M44, OP_SPECIAL_MATRIX);
    op(M34, 3, O::M34, OP_SPECIAL_MATRIX);
    op(IFZ, 1, O::IFZ, cond);
    op(INZ, 1, O::INZ, cond);
    op(IFE, 2, O::IFE, cond);
    op(INE, 2, O::INE, cond);
    op(IFG, 2, O::IFG, cond);
    op(IFL, 2, O::IFL, cond);
    op(IEG, 2, O::IEG, cond);
    op(IEL, 2, O::IEL, cond);
    // Closes the first branch and opens the second, so the depth is unchanged and a single EIF
    // ends the whole conditional.
    op(ELS, 0, O::ELS, OP_NO_DEST | OP_INC_NEST | OP_DEC_NEST);
    op(EIF, 0, O::EIF, OP_NO_DEST | OP_DEC_NEST);
    op(REP, 1, O::REP, cond);
    op(ERP, 0, O::ERP, OP_NO_DEST | OP_DEC_NEST);
    // Leaves the nesting alone: the loop it breaks out of is still closed by its ERP.
    op(BRK, 0, O::BRK, OP_NO_DEST);
    op(KIL, 1, O::KIL, OP_NO_DEST | OP_FRAG_ONLY);
    // OP_SPECIAL_TEX makes encodeOperand write the third operand in the sampler layout, with the
    // options from the angle brackets.
    op(TEX, 3, O::TEX, OP_FRAG_ONLY | OP_SPECIAL_TEX);
    op(SGE, 3, O::SGE, 0);
    op(SLT, 3, O::SLT, 0);
    op(SGN, 2, O::SGN, 0);
    op(SEQ, 3, O::SEQ, 0);
    op(SNE, 3, O::SNE, 0);

    // Takes the number of registers and stores the highest index: a count of 1, as for the
    // outputs, becomes the range 0.
    auto reg = [](std::string_view name, std::string_view longName, ByteCode::RegisterType type, uint32_t count,
                  uint32_t flags) {
        regMap().insert_or_assign(name, Register(std::string(name), std::string(longName),
                                               static_cast<uint32_t>(type), count - 1, flags));
    };
    using R = ByteCode::RegisterType;
    reg(VA, "vertex attribute", R::ATTRIBUTE, ByteCode::VERTEX_ATTRIBUTES, REG_VERT | REG_READ);
    reg(VC, "vertex constant", R::CONSTANT, ByteCode::VERTEX_CONSTANTS, REG_VERT | REG_READ);
    reg(VT, "vertex temporary", R::TEMPORARY, ByteCode::VERTEX_TEMPORARIES, REG_VERT | REG_WRITE | REG_READ);
    reg(VO, "vertex output", R::OUTPUT, 1, REG_VERT | REG_WRITE);
    // Has both program flags because vertex programs write the varyings and fragment programs read
    // them.
    reg(I, "varying", R::VARYING, ByteCode::VARYINGS, REG_VERT | REG_FRAG | REG_READ | REG_WRITE);
    reg(FC, "fragment constant", R::CONSTANT, ByteCode::FRAGMENT_CONSTANTS, REG_FRAG | REG_READ);
    reg(FT, "fragment temporary", R::TEMPORARY, ByteCode::FRAGMENT_TEMPORARIES, REG_FRAG | REG_WRITE | REG_READ);
    reg(FS, "texture sampler", R::SAMPLER, ByteCode::SAMPLERS, REG_FRAG | REG_READ);
    reg(FO, "fragment output", R::OUTPUT, 1, REG_FRAG | REG_WRITE);

    // flag is the bit position of the field and mask the value before shifting; encodeOperand does
    // the shifting.
    auto sampler = [](std::string_view name, uint32_t flag, uint32_t mask) {
        sampleMap().insert_or_assign(name, Sampler(std::string(name), flag, mask));
    };
    sampler(RGBA, SAMPLER_TYPE_SHIFT, ByteCode::SAMPLER_FORMAT_RGBA);
    sampler(DXT1, SAMPLER_TYPE_SHIFT, ByteCode::SAMPLER_FORMAT_DXT1);
    sampler(DXT5, SAMPLER_TYPE_SHIFT, ByteCode::SAMPLER_FORMAT_DXT5);
    sampler(D2, SAMPLER_DIM_SHIFT, ByteCode::SAMPLER_DIM_2D);
    sampler(D3, SAMPLER_DIM_SHIFT, ByteCode::SAMPLER_DIM_3D);
    sampler(CUBE, SAMPLER_DIM_SHIFT, ByteCode::SAMPLER_DIM_CUBE);
    sampler(MIPNEAREST, SAMPLER_MIPMAP_SHIFT, ByteCode::SAMPLER_MIPMAP_NEAREST);
    sampler(MIPLINEAR, SAMPLER_MIPMAP_SHIFT, ByteCode::SAMPLER_MIPMAP_LINEAR);
    sampler(MIPNONE, SAMPLER_MIPMAP_SHIFT, ByteCode::SAMPLER_MIPMAP_NONE);
    // Another spelling of MIPNONE with the same field and value, as WRAP is of REPEAT below.
    sampler(NOMIP, SAMPLER_MIPMAP_SHIFT, ByteCode::SAMPLER_MIPMAP_NONE);
    sampler(NEAREST, SAMPLER_FILTER_SHIFT, ByteCode::SAMPLER_FILTER_NEAREST);
    sampler(LINEAR, SAMPLER_FILTER_SHIFT, ByteCode::SAMPLER_FILTER_LINEAR);
    // The special options are the ones encodeOperand combines instead of letting the later one
    // replace the earlier.
    sampler(CENTROID, SAMPLER_SPECIAL_SHIFT, ByteCode::SAMPLER_SPECIAL_CENTROID);
    sampler(SINGLE, SAMPLER_SPECIAL_SHIFT, ByteCode::SAMPLER_SPECIAL_SINGLE);
    sampler(DEPTH, SAMPLER_SPECIAL_SHIFT, ByteCode::SAMPLER_SPECIAL_DEPTH);
    sampler(REPEAT, SAMPLER_REPEAT_SHIFT, ByteCode::SAMPLER_REPEAT_REPEAT);
    sampler(WRAP, SAMPLER_REPEAT_SHIFT, ByteCode::SAMPLER_REPEAT_REPEAT);
    sampler(CLAMP, SAMPLER_REPEAT_SHIFT, ByteCode::SAMPLER_REPEAT_CLAMP);
}

// Returns the function that was set before, so a caller can put it back later. An empty function
// restores the output to base::trace.
ShaderAssembler::TraceFunction ShaderAssembler::setTraceFunction(TraceFunction fn)
{
    return std::exchange(traceFunction(), std::move(fn));
}

// Returns a copy of the byte code, and the member keeps its own. On failure the result is empty
// and _error holds the message, followed by the number and text of the line. Each call starts
// afresh, so one assembler can be used for several programs.
std::vector<uint8_t> ShaderAssembler::assemble(std::string_view mode, std::string_view source)
{
    // Has to come before the reference is taken, because emplace destroys the vector of an earlier
    // call.
    _shadercode.emplace();
    std::vector<uint8_t>& code = *_shadercode;
    _error.clear();

    bool isFrag = false;
    // An unknown mode does not return at once: the header is still written, the loop stops before
    // assembling its first line, and the common error path below clears the code.
    if (mode == FRAGMENT)
        isFrag = true;
    else if (mode != VERTEX)
        _error = "ERROR: mode needs to be \"fragment\" or \"vertex\" but is \"" + std::string(mode) + "\".";

    CodeWriter write(code);
    // The header is 7 bytes: one magic byte, the 32-bit version, the shader type marker and the
    // program type.
    write.u8(ByteCode::MAGIC);
    write.u32(ByteCode::VERSION);
    write.u8(ByteCode::SHADER_TYPE_ID);
    write.u8(static_cast<uint32_t>(isFrag ? ByteCode::ProgramType::FRAGMENT : ByteCode::ProgramType::VERTEX));

    // Lines are split at every run of form feeds, line feeds, carriage returns and vertical tabs.
    ProgramAssembler program(isFrag, debugEnabled, code, _error);
    std::size_t lineNumber = 0;
    std::string_view line;
    for (std::size_t pos = 0;; ++lineNumber) {
        std::size_t end = pos;
        while (end < source.size() && !isLineSeparator(source[end]))
            ++end;
        line = source.substr(pos, end - pos);
        if (!_error.empty())
            break;
        program.assembleLine(line, lineNumber);
        // Leaves before the loop's increment, so lineNumber and line still describe the failing
        // line when the message is built.
        if (!_error.empty() || end == source.size())
            break;
        // Text that ends with a separator yields one more, empty line, which assembleLine ignores.
        pos = end;
        while (pos < source.size() && isLineSeparator(source[pos]))
            ++pos;
    }

    // Adds the position, drops the partial code so that no truncated program can be returned, and
    // traces the message even when debugging is off.
    if (!_error.empty()) {
        _error += "\n  at line " + std::to_string(lineNumber) + " " + std::string(line);
        code.clear();
        trace(_error);
    } else if (debugEnabled) {
        trace(hexListing(code));
    }
    return code;
}

} // namespace engine::shader
