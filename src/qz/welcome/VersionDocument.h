#pragma once
// One content version file, "version.json": a JSON object with the content version's "newVer",
// the server's "flag" (the folder of its update files), "mustUpData" and "UpDataUrl", and
// "version", a list of items {"path", "md5", "size"}, one per content file (its path below the
// content folder "quillframe/"). The local copy lies at the root of application storage, the
// server's at the entrance configuration's version address; both have this form.
//
// Reading refuses what is not one JSON object. The server's copy is held to more, since its paths
// become files: "version" must be a list, and each item an object whose "path" is a clean relative
// path (`isSafePath`). The local copy only needs to be an object; items without a text path are
// passed over.
#include "base/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ByteArray;
}

namespace qz::welcome {

class VersionDocument {
public:
    enum class Source { Local, Server };

    // The longest version file read, and the most its JSON may build: some twenty thousand items.
    static constexpr std::size_t kMaxBytes = std::size_t(8) << 20;

    // Reads a version file; base::Error with the reason when it is refused (SyntaxError for one
    // that is not JSON or is longer than kMaxBytes).
    static VersionDocument read(std::string_view text, Source source);

    // The whole document.
    const base::Value& document() const { return document_; }
    // The items by path, in the file's order (a path given twice keeps its last item).
    const base::Value& items() const { return items_; }

    // Whether `path` may name a content file: not empty, "/" between segments, no empty, "." or
    // ".." segment, no backslash, colon or NUL.
    static bool isSafePath(std::string_view path);

    // The paths of `server`'s items that `local` lacks or lists with another "md5", in the server's
    // order. Items of `local` that `server` lacks play no part.
    static std::vector<std::string> changedPaths(const base::Value& localItems, const base::Value& serverItems);

    // The most bytes a download of the file `item` describes may have: its "size" when that is a
    // finite number (0 below 0, whole bytes), none otherwise.
    static std::optional<std::size_t> publishedSize(const base::Value& item);

    // Why `bytes` are not the file `item` describes: a size other than its "size" (when that is a
    // finite number), or an MD5 digest other than its "md5" (hexadecimal, in any case). None when
    // they are.
    static std::optional<std::string> mismatch(const base::Value& item, const base::ByteArray& bytes);

private:
    base::Value document_;
    base::Value items_ = base::Value::object();
};

} // namespace qz::welcome
