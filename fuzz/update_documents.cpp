// The documents the content update reads from servers: the entrance configuration and the version
// files, with the path rule and the comparison that turn them into downloads.
//
// The input is a server's document, a NUL byte, and the local version file (no NUL: the local file
// is taken empty). Whatever the bytes:
// - an entrance reply is refused or gives every result as text, the built-in account service
//   standing for "channel" when given;
// - a server version file is refused with base::Error, or every path it lists is clean and names a
//   file below "quillframe/" in storage, exactly that path;
// - the comparison lists each changed path of the server's once, in its order, and passes over a
//   path only when the local file has it with an equal digest;
// - checking the local file's bytes against each server item never throws.
// Nothing touches the disk: the storage root is a folder that does not exist.
//
// Seeds (fuzz/seeds/update_documents): the stand-in's entrance document, a server and a local
// version file, and a server file with a path leaving its folder.
#include "base/ByteArray.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Value.h"
#include "platform/files/File.h"
#include "qz/welcome/RequestConfig.h"
#include "qz/welcome/VersionDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using qz::welcome::RequestConfig;
using qz::welcome::VersionDocument;

void check(bool ok)
{
    if (!ok) std::abort();
}

void entrance(std::string_view text)
{
    for (const bool isNew : {false, true}) {
        const std::optional<std::string> builtIn =
            isNew ? std::optional<std::string>("http://built.in/") : std::nullopt;
        const std::optional<RequestConfig::Values> read = RequestConfig::readEntrance(text, isNew, builtIn);
        if (!read) continue;
        check(read->responseData.isObject());
        check(read->versionUrl && read->staticUrl && read->channelUrl && read->noticeUrl && read->snsUrl);
        check(*read->versionUrl == read->responseData.get(isNew ? "version" : "version2").toString());
        check(!builtIn || *read->channelUrl == *builtIn);
    }
}

std::optional<VersionDocument> readOrNone(std::string_view text, VersionDocument::Source source)
{
    try {
        return VersionDocument::read(text, source);
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::File::setApplicationDirectory("/nonexistent-qz-fuzz/app");
    platform::File::setApplicationStorageDirectory("/nonexistent-qz-fuzz/storage");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view serverText = input.substr(0, nul);
    const std::string_view localText = nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);

    entrance(serverText);

    // A path the rule lets through resolves below the content folder, unchanged.
    const platform::File content = platform::File::applicationStorageDirectory().resolvePath("quillframe");
    if (VersionDocument::isSafePath(serverText)) {
        try {
            check(content.resolvePath(serverText).relativePath() == "quillframe/" + std::string(serverText));
        } catch (const base::Error&) {
            std::abort();
        }
    }

    const std::optional<VersionDocument> server = readOrNone(serverText, VersionDocument::Source::Server);
    const std::optional<VersionDocument> local = readOrNone(localText, VersionDocument::Source::Local);
    if (!server) return 0;
    const base::Value& serverItems = server->items();
    serverItems.forEachField([&](const std::string& path, const base::Value& item) {
        check(VersionDocument::isSafePath(path) && item.isObject());
        try {
            check(content.resolvePath(path).relativePath() == "quillframe/" + path);
        } catch (const base::Error&) {
            std::abort();
        }
        (void)VersionDocument::mismatch(item, base::ByteArray(localText));
    });

    const base::Value localItems = local ? local->items() : base::Value::object();
    const auto changed = VersionDocument::changedPaths(localItems, serverItems);
    const std::vector<std::string> order = serverItems.keys();
    std::size_t next = 0;
    std::set<std::string> listed;
    for (const std::string& path : changed) {
        while (next < order.size() && order[next] != path) ++next;
        check(next < order.size()); // a server path, in the server's order
        check(listed.insert(path).second);
    }
    for (const std::string& path : order) {
        if (listed.count(path)) continue;
        check(localItems.has(path) &&
              base::looseEquals(localItems.get(path).get("md5"), serverItems.get(path).get("md5")));
    }
    return 0;
}
