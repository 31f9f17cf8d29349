/*
 * Reads a font description from JSON into FontOptions plus the choice of sheet encoding. parse()
 * first refuses fields it does not know, then takes each field through a small helper that checks
 * its type and range, and last merges the characters from three sources: the "ascii" flag, "chars"
 * and the texts passed in. Errors are ToolErrors that begin with the name of the source or of the
 * character text at fault.
 */
#include "FontSpec.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace bmfont {
namespace {

[[noreturn]] void refuse(const std::string& source, const std::string& why)
{
    throw tools::ToolError(source + ": " + why);
}

} // namespace

FontSpec FontSpec::parse(const std::string& source, const std::string& json,
                         const std::vector<std::pair<std::string, std::string>>& charTexts)
{
    using tools::ToolError;
    const auto fail = [&](const std::string& why) { refuse(source, why); };
    base::Value doc;
    try {
        doc = base::Json::parse(json);
    } catch (const base::Error& e) {
        fail("not JSON: " + e.message());
    }
    if (!doc.isObject()) fail("not a JSON object");
    // Refusing unknown fields means that a misspelt "smoth" is reported instead of quietly leaving
    // the default in force.
    for (const std::string& key : doc.keys()) {
        static const char* const known[] = {"face", "font", "index", "size", "smooth", "ascii", "chars", "encoding"};
        bool ok = false;
        for (const char* k : known) ok = ok || key == k;
        if (!ok) fail("unknown field \"" + key + "\"");
    }
    // An empty result means that an optional field is absent, since a field present but empty is
    // refused.
    const auto text = [&](const char* key, bool required) {
        const base::Value v = doc.get(key);
        if (v.isUndefined() && !required) return std::string();
        if (!v.isString() || v.asString().empty()) fail(std::string("\"") + key + "\" is not a text");
        return v.asString();
    };
    // A fallback below `low` marks the field as required: "size" passes -1 with a minimum of 4, so
    // leaving it out fails.
    const auto whole = [&](const char* key, int fallback, int low, int high) {
        const base::Value v = doc.get(key);
        if (v.isUndefined() && fallback >= low) return fallback;
        // Anything but a number becomes NAN, which is unequal to itself and so fails the floor
        // test, just as 12.5 does.
        const double d = v.isNumber() ? v.toNumber() : NAN;
        if (!(std::floor(d) == d) || d < low || d > high)
            fail(std::string("\"") + key + "\" is not a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        return int(d);
    };
    const auto flag = [&](const char* key, bool fallback) {
        const base::Value v = doc.get(key);
        if (v.isUndefined()) return fallback;
        if (!v.isBool()) fail(std::string("\"") + key + "\" is neither true nor false");
        return v.toBool();
    };

    FontSpec spec;
    FontOptions& o = spec.options;
    o.face = text("face", true);
    const std::string problem = tools::ToolFiles::relativeNameProblem(o.face);
    // A slash is refused separately, so a face cannot name a file in a subfolder.
    if (!problem.empty() || o.face.find('/') != std::string::npos) fail("the face \"" + o.face + "\" is no plain file name");
    o.fontPath = text("font", true);
    o.faceIndex = whole("index", 0, 0, 255);
    o.pixelSize = whole("size", -1, 4, 256);
    o.smooth = flag("smooth", true);
    const std::string encoding = text("encoding", false);
    if (!encoding.empty() && encoding != "dxt5" && encoding != "bgra") fail("\"encoding\" is neither \"dxt5\" nor \"bgra\"");
    // Without the field the result is the same as for "dxt5".
    spec.bgra = encoding == "bgra";

    // The set sorts the codes and drops repeats among the sources, which gives the strictly rising
    // list that BitmapFontBuilder insists on.
    std::set<int> codes;
    if (flag("ascii", false)) {
        for (int c = 32; c <= 126; ++c) codes.insert(c);
    }
    const auto add = [&](const std::string& name, const std::string& chars) {
        std::vector<char32_t> decoded;
        try {
            // Decoding errors are thrown again with the name of the text, since several texts may
            // be merged.
            decoded = tools::ToolText::decodeUtf8(chars, true);
        } catch (const ToolError& e) {
            throw ToolError(name + ": " + e.what());
        }
        for (char32_t c : decoded) {
            // Line breaks are layout, not characters, so a text may be wrapped as
            // CharGatherer::text() does. Other control characters, tabs included, are refused
            // below.
            if (c == '\n' || c == '\r') continue;
            if (c < 0x20 || c > 0xFFFF) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
                throw ToolError(name + ": " + code + " is outside U+0020 to U+FFFF, which the client cannot show");
            }
            codes.insert(int(c));
        }
    };
    // An absent "chars" arrives as an empty string and adds nothing.
    add(source, text("chars", false));
    for (const auto& [name, chars] : charTexts) add(name, chars);
    if (codes.empty()) fail("the font has no characters");
    o.codes.assign(codes.begin(), codes.end());
    return spec;
}

} // namespace bmfont
