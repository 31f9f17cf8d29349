#include "qz/welcome/VersionDocument.h"

#include "base/ByteArray.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Json.h"
#include "crypto/MD5.h"
#include "qz/common/Debug.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace qz::welcome {

VersionDocument VersionDocument::read(std::string_view text, Source source)
{
    VersionDocument out;
    out.document_ = base::Json::parse(text, kMaxBytes); // SyntaxError names the position or the limit
    if (!out.document_.isObject()) throw base::Error("the version file is not a JSON object");
    const base::Value list = out.document_.get("version");
    if (!list.isArray()) {
        if (source == Source::Server) throw base::Error("the version file's \"version\" is not a list");
        return out;
    }
    const std::size_t count = list.length();
    for (std::size_t i = 0; i < count; ++i) {
        const base::Value item = list.at(i);
        const base::Value path = item.get("path");
        if (source == Source::Local) {
            if (item.isObject() && path.isString()) out.items_.set(path.asString(), item);
            continue;
        }
        if (!item.isObject()) throw base::Error("item " + std::to_string(i) + " of the version file is not an object");
        if (!path.isString() || !isSafePath(path.asString()))
            throw base::Error("item " + std::to_string(i) + " of the version file has the refused path " +
                              common::Debug::fieldText(path));
        out.items_.set(path.asString(), item);
    }
    return out;
}

bool VersionDocument::isSafePath(std::string_view path)
{
    if (path.empty()) return false;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = path.find('/', from);
        const std::string_view segment =
            path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (const char c : segment) {
            if (c == '\\' || c == ':' || c == '\0') return false;
        }
        if (slash == std::string_view::npos) return true;
        from = slash + 1;
    }
}

std::vector<std::string> VersionDocument::changedPaths(const base::Value& localItems, const base::Value& serverItems)
{
    std::vector<std::string> out;
    serverItems.forEachField([&](const std::string& path, const base::Value& item) {
        if (localItems.has(path) && base::looseEquals(localItems.get(path).get("md5"), item.get("md5"))) return;
        out.push_back(path);
    });
    return out;
}

std::optional<std::size_t> VersionDocument::publishedSize(const base::Value& item)
{
    const base::Value size = item.get("size");
    if (!size.isNumber() || !std::isfinite(size.toNumber())) return std::nullopt;
    const double bytes = std::floor(size.toNumber());
    if (bytes <= 0) return 0;
    if (bytes >= 9e15) return std::numeric_limits<std::size_t>::max();
    return std::size_t(bytes);
}

std::optional<std::string> VersionDocument::mismatch(const base::Value& item, const base::ByteArray& bytes)
{
    const base::Value size = item.get("size");
    if (size.isNumber() && std::isfinite(size.toNumber()) && size.toNumber() != double(bytes.length()))
        return std::to_string(bytes.length()) + " bytes where the version file says " + size.toString();
    std::string expected = item.get("md5").toString();
    for (char& c : expected) c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string digest = crypto::MD5::hashBinary(bytes);
    if (digest != expected)
        return "the digest " + digest + " where the version file says " + common::Debug::cut(expected);
    return std::nullopt;
}

} // namespace qz::welcome
