// Reads arbitrary bytes as the content bundle of the bundle mode (InitVersion::readBundle), which
// the packaged content file holds in that mode: one AMF3 array of {"fileName", "data"} records.
//
// Whatever the bytes, reading either refuses them with base::Error or gives records that each hold
// bytes and a name the bundle may write: "version.json", a clean path below "quillframe/", or a
// clean path naming a data package (".zip" in it), which resolves below the storage root to
// exactly that path. Nothing touches the disk: the storage root is a folder that does not exist.
//
// Seeds (fuzz/seeds/content_bundle): "three", a bundle of version.json, quillframe/a.txt and a.zip;
// "leaving", one record whose name leaves storage.
#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/files/File.h"
#include "qz/welcome/InitVersion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using qz::welcome::InitVersion;

void check(bool ok)
{
    if (!ok) std::abort();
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
    base::ByteArray bytes(data, size);
    std::vector<InitVersion::Record> records;
    try {
        records = InitVersion::readBundle(bytes);
    } catch (const base::Error&) {
        return 0;
    }
    const platform::File storage = platform::File::applicationStorageDirectory();
    for (const auto& record : records) {
        check(record.data != nullptr);
        check(record.package == (record.fileName.find(".zip") != std::string::npos));
        check(record.package || record.fileName == "version.json" || record.fileName.starts_with("quillframe/"));
        try {
            check(storage.resolvePath(record.fileName).relativePath() == record.fileName);
        } catch (const base::Error&) {
            std::abort();
        }
    }
    return 0;
}
