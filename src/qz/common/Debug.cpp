#include "qz/common/Debug.h"

#include "base/Json.h"
#include "base/Trace.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <optional>
#include <vector>

namespace qz::common {

namespace {

// A field name is secret when, in lower case, it contains one of these...
constexpr std::array<std::string_view, 17> kSecretParts = {
    "password", "passwd",   "token",  "session", "secret",  "signature", "credential", "cookie",
    "ticket",   "authoriz", "cardno", "card_no", "cardnum", "card_num",  "cardpass",   "cardpwd",
    "openid", // the account service's session
};
// ...or one of its words (split at "_", "-" and lower-to-upper case changes) is one of these
// ("sid" is not: the game's requests name the server id so)...
constexpr std::array<std::string_view, 7> kSecretWords = {"sign", "sig", "pwd", "cvv", "appkey", "apikey", "signkey"};
// ...or its last word is one of these ("ppAppKey", "api_key", "userPass"; not "keyCode").
constexpr std::array<std::string_view, 3> kSecretLastWords = {"key", "pass", "auth"};

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

char lowerOf(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isSecretName(std::string_view name)
{
    // The name in lower case, on the stack for the usual short name: a trace asks this of every
    // word it holds.
    char buffer[64];
    std::string longer;
    char* lower = buffer;
    if (name.size() > sizeof buffer) {
        longer.resize(name.size());
        lower = longer.data();
    }
    for (std::size_t i = 0; i < name.size(); ++i) lower[i] = lowerOf(name[i]);
    const std::string_view lowered(lower, name.size());
    for (auto part : kSecretParts) {
        if (lowered.find(part) != std::string_view::npos) return true;
    }
    // Its words, each a piece of the name: split at "_" and "-", and before a capital that follows
    // a small letter or a digit.
    std::string_view word;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const bool separator = i == name.size() || name[i] == '_' || name[i] == '-';
        const bool capital = !separator && i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
                             (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                              std::isdigit(static_cast<unsigned char>(name[i - 1])));
        if (!separator && !capital) continue;
        word = lowered.substr(start, i - start);
        for (auto s : kSecretWords) {
            if (word == s) return true;
        }
        start = separator ? i + 1 : i;
    }
    for (auto s : kSecretLastWords) {
        if (word == s) return true; // the last word
    }
    return false;
}

bool endsBareValue(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '&' || c == ',' || c == ';' || c == '}' || c == ']' ||
           c == ')' || c == '"' || c == '\'' || c == '<' || c == '>';
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The value starting at `j`, as [open quote][secret][close quote] with `end` just past it.
struct ValueSpan {
    std::string_view open;
    std::string_view close;
    std::size_t end;
};

ValueSpan valueAt(std::string_view t, std::size_t j)
{
    const std::size_t n = t.size();
    // An escaped quote, as in JSON carried inside a JSON string.
    if (j + 1 < n && t[j] == '\\' && (t[j + 1] == '"' || t[j + 1] == '\'')) {
        const std::string_view q = t.substr(j, 2);
        const std::size_t k = t.find(q, j + 2);
        if (k == std::string_view::npos) return {q, {}, n};
        return {q, q, k + 2};
    }
    if (t[j] == '"' || t[j] == '\'') {
        const char q = t[j];
        for (std::size_t k = j + 1; k < n; ++k) {
            if (t[k] == '\\') {
                ++k;
            } else if (t[k] == q) {
                return {t.substr(j, 1), t.substr(k, 1), k + 1};
            }
        }
        return {t.substr(j, 1), {}, n};
    }
    if (t[j] == '{' || t[j] == '[') {
        int depth = 0;
        char inQuote = 0;
        for (std::size_t k = j; k < n; ++k) {
            const char c = t[k];
            if (inQuote) {
                if (c == '\\')
                    ++k;
                else if (c == inQuote)
                    inQuote = 0;
            } else if (c == '"' || c == '\'') {
                inQuote = c;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return {{}, {}, k + 1};
            }
        }
        return {{}, {}, n};
    }
    std::size_t k = j;
    while (k < n && !endsBareValue(t[k])) ++k;
    // "Bearer abc", "Basic abc": the scheme is followed by the secret itself.
    const std::string_view word = t.substr(j, k - j);
    if ((equalsNoCase(word, "bearer") || equalsNoCase(word, "basic")) && k + 1 < n && t[k] == ' ') {
        ++k;
        while (k < n && !endsBareValue(t[k])) ++k;
    }
    return {{}, {}, k};
}

// The text as the scanner reads it: one level of percent-encoding (form bodies, query fields) and
// of JSON's \u escapes undone, and a JSON tab escape read as a tab, with where each character came
// from, so that a secret is found however it was written and hidden where it stands. A quote or
// backslash from a \u escape stays escaped ("\u0022" reads as \"), as it was inside its string.
struct View {
    std::string text;
    std::vector<std::size_t> origin; // for each character, and one past the end
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The ASCII character of `digits` hex digits at `t[i]`, or -1.
int asciiAt(std::string_view t, std::size_t i, std::size_t digits)
{
    if (i + digits > t.size()) return -1;
    int v = 0;
    for (std::size_t k = 0; k < digits; ++k) {
        const int h = hexValue(t[i + k]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v > 0 && v < 0x80 ? v : -1;
}

// One decoding pass over `in`; false when nothing changed.
bool decodeOnce(const View& in, View& out)
{
    const std::string_view t = in.text;
    out.text.clear();
    out.origin.clear();
    out.text.reserve(t.size());
    out.origin.reserve(t.size() + 1);
    bool changed = false;
    auto emit = [&](char c, std::size_t from) {
        out.text += c;
        out.origin.push_back(in.origin[from]);
    };
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c == '%') {
            if (const int v = asciiAt(t, i + 1, 2); v >= 0) {
                emit(char(v), i);
                i += 3;
                changed = true;
                continue;
            }
        } else if (c == '\\' && i + 1 < t.size()) {
            const char e = t[i + 1];
            if (e == 'u') {
                if (const int v = asciiAt(t, i + 2, 4); v >= 0) {
                    if (v == '"' || v == '\'' || v == '\\') emit('\\', i);
                    emit(char(v), i);
                    i += 6;
                    changed = true;
                    continue;
                }
            } else if (e == 't') {
                emit('\t', i);
                i += 2;
                changed = true;
                continue;
            } else if (e == '\\') {
                emit(c, i);
                emit(e, i + 1);
                i += 2;
                continue;
            }
        }
        emit(c, i);
        ++i;
    }
    out.origin.push_back(in.origin[t.size()]);
    return changed;
}

View viewOf(std::string_view t)
{
    View view{std::string(t), {}};
    view.origin.resize(t.size() + 1);
    for (std::size_t i = 0; i <= t.size(); ++i) view.origin[i] = i;
    // A few levels: JSON inside a form field inside JSON text.
    View next;
    for (int pass = 0; pass < 3 && decodeOnce(view, next); ++pass) std::swap(view, next);
    return view;
}

bool isSeparatorSpace(char c)
{
    return c == ' ' || c == '\t' || c == '+'; // '+' is a space in a form body
}

// The secrets of the text read as `t`: ranges of `t` to hide, in order.
std::vector<std::pair<std::size_t, std::size_t>> secretsIn(std::string_view t)
{
    std::vector<std::pair<std::size_t, std::size_t>> hidden;
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isNameChar(t[i]) || (i > 0 && isNameChar(t[i - 1]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < n && isNameChar(t[i])) ++i;
        if (!isSecretName(t.substr(start, i - start))) continue;

        // The closing quote of a quoted name, spaces, then "=" or ":" and spaces.
        std::size_t j = i;
        if (j + 1 < n && t[j] == '\\' && (t[j + 1] == '"' || t[j + 1] == '\''))
            j += 2;
        else if (j < n && (t[j] == '"' || t[j] == '\''))
            ++j;
        while (j < n && isSeparatorSpace(t[j])) ++j;
        if (j >= n || (t[j] != '=' && t[j] != ':')) continue;
        ++j;
        while (j < n && isSeparatorSpace(t[j])) ++j;
        if (j >= n) continue;
        const ValueSpan v = valueAt(t, j);
        if (v.end <= j + v.open.size() + v.close.size()) continue; // nothing to hide
        hidden.emplace_back(j + v.open.size(), v.end - v.close.size());
        i = v.end;
    }
    return hidden;
}

} // namespace

std::string Debug::redact(std::string_view t)
{
    // Most traces hold nothing to decode (no percent sign, no backslash): they are read as they are.
    const bool plain = t.find_first_of("%\\") == std::string_view::npos;
    const View view = plain ? View{} : viewOf(t);
    const auto origin = [&](std::size_t i) { return plain ? i : view.origin[i]; };
    std::string out;
    out.reserve(t.size());
    std::size_t done = 0;
    for (const auto& [from, to] : secretsIn(plain ? t : std::string_view(view.text))) {
        const std::size_t a = std::max(origin(from), done);
        const std::size_t b = origin(to);
        if (b <= a) continue;
        out.append(t.substr(done, a - done));
        out += "***";
        done = b;
    }
    out.append(t.substr(done));
    return out;
}

void Debug::qzTrace(std::string_view message, std::int32_t)
{
    if (!base::tracing()) return; // nothing to hide when nothing is written
    base::trace(redact(message));
}

namespace {

constexpr std::string_view kCutMark = " ...";

// The length of `text` cut to at most `max` bytes without splitting a UTF-8 character.
std::size_t cutLength(std::string_view text, std::size_t max)
{
    if (text.size() <= max) return text.size();
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

} // namespace

std::string Debug::cut(std::string_view text)
{
    if (text.size() <= kMaxDataText) return std::string(text);
    std::string out(text.substr(0, cutLength(text, kMaxDataText)));
    out += kCutMark;
    return out;
}

std::string Debug::dataText(const base::Value& value, int spaces)
{
    try {
        // One byte more than is kept tells whether there was more.
        const std::optional<std::string> text = base::Json::stringifyPrefix(value, spaces, kMaxDataText + 1);
        return text ? cut(*text) : std::string("undefined");
    } catch (const std::exception& e) {
        try {
            return "(" + cut(e.what()) + ")";
        } catch (...) {
        }
    } catch (...) {
    }
    return "(not written)";
}

std::string Debug::fieldText(const base::Value& value)
{
    try {
        if (value.isString()) return cut(value.asString());
        if (value.isReference()) return dataText(value);
        return value.toString();
    } catch (...) {
        return "(not written)";
    }
}

} // namespace qz::common
