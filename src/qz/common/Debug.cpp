#include "qz/common/Debug.h"

#include "base/Trace.h"

#include <array>
#include <cctype>
#include <vector>

namespace qz::common {

namespace {

// A field name is secret when, in lower case, it contains one of these...
constexpr std::array<std::string_view, 16> kSecretParts = {
    "password", "passwd", "token", "session", "secret", "signature", "credential", "cookie",
    "ticket", "authoriz", "cardno", "card_no", "cardnum", "card_num", "cardpass", "cardpwd",
};
// ...or one of its words (split at "_", "-" and lower-to-upper case changes) is one of these...
constexpr std::array<std::string_view, 7> kSecretWords = {"sign", "pwd", "sid", "cvv", "appkey", "apikey", "signkey"};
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
    std::string lower(name);
    for (char& c : lower) c = lowerOf(c);
    for (auto part : kSecretParts) {
        if (lower.find(part) != std::string::npos) return true;
    }
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == '-') {
            words.emplace_back();
            continue;
        }
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        if (upper && i > 0 && (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                               std::isdigit(static_cast<unsigned char>(name[i - 1]))))
            words.emplace_back();
        words.back() += lowerOf(c);
    }
    for (const auto& w : words) {
        for (auto s : kSecretWords) {
            if (w == s) return true;
        }
    }
    for (auto s : kSecretLastWords) {
        if (words.back() == s) return true;
    }
    return false;
}

bool endsBareValue(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '&' || c == ',' || c == ';' || c == '}' ||
           c == ']' || c == ')' || c == '"' || c == '\'' || c == '<' || c == '>';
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
                if (c == '\\') ++k;
                else if (c == inQuote) inQuote = 0;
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

} // namespace

std::string Debug::redact(std::string_view t)
{
    std::string out;
    out.reserve(t.size());
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isNameChar(t[i]) || (i > 0 && isNameChar(t[i - 1]))) {
            out += t[i++];
            continue;
        }
        const std::size_t start = i;
        while (i < n && isNameChar(t[i])) ++i;
        out.append(t.substr(start, i - start));
        if (!isSecretName(t.substr(start, i - start))) continue;

        // The closing quote of a quoted name, spaces, then "=" or ":" and spaces.
        std::size_t j = i;
        if (j + 1 < n && t[j] == '\\' && (t[j + 1] == '"' || t[j + 1] == '\'')) j += 2;
        else if (j < n && (t[j] == '"' || t[j] == '\'')) ++j;
        while (j < n && t[j] == ' ') ++j;
        if (j >= n || (t[j] != '=' && t[j] != ':')) continue;
        ++j;
        while (j < n && t[j] == ' ') ++j;
        if (j >= n) continue;
        const ValueSpan v = valueAt(t, j);
        if (v.end <= j + v.open.size() + v.close.size()) continue; // nothing to hide
        out.append(t.substr(i, j - i));
        out.append(v.open);
        out += "***";
        out.append(v.close);
        i = v.end;
    }
    return out;
}

void Debug::qzTrace(std::string_view message, std::int32_t)
{
    base::trace(redact(message));
}

} // namespace qz::common
