#pragma once
// Unpacks the content bundle of the bundle mode (PlatformConfig's `_jiami`) into application
// storage: the packaged "quillframe.zip" is then no zip archive but one uncompressed AMF3 value, an
// array of records {"fileName": text, "data": byte array}. Every record is written below the
// target folder; a record whose name contains ".zip" anywhere is a data package (AMFPkgReader),
// unpacked into "quillframe/" afterwards and then deleted.
//
//   auto init = base::make<InitVersion>();
//   init->addEventListener(VersionEvent::EVENT_UNZIP_PROGRESS, Listener(this, &Page::onProgress));
//   init->addEventListener(VersionEvent::EVENT_UNZIP_COMPLETE, Listener(this, &Page::onDone));
//   init->addEventListener(VersionEvent::EVENT_UNZIP_ERROR, Listener(this, &Page::onFailed));
//   init->uncompress(File::applicationDirectory().resolvePath("quillframe.zip"), storageRoot);
//
// `uncompress` writes the plain records and the packages at once, then unpacks the packages one at
// a time from the last of the bundle to the first: EVENT_UNZIP_PROGRESS after each
// (`numLeftUnzip` one less), EVENT_UNZIP_COMPLETE once none is left (before `uncompress` returns
// when the bundle holds no package).
//
// Nothing in a bundle is trusted, and nothing is thrown out of `uncompress`: the whole bundle is
// read and checked before anything is written. A bundle larger than Amf3::decodeLimit(), one that
// does not decode to an array, a record without bytes, a name that `isBundleName` refuses, a
// write that fails and a package its reader cannot unpack are each one EVENT_UNZIP_ERROR (data: the
// reason as text), after which nothing more is reported; the package files not yet unpacked are
// deleted, and the caller's record that the content is unpacked stays as it was.
#include "base/Value.h"
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ByteArray;
}
namespace platform {
class File;
}

namespace qz::welcome {

class AMFPkgReader;

class InitVersion : public platform::EventDispatcher {
public:
    // The folder the packages unpack into, below the storage root.
    static constexpr std::string_view CONTENT_FOLDER = "quillframe/";

    // One record of a bundle.
    struct Record {
        std::string fileName;
        std::shared_ptr<base::ByteArray> data;
        bool package = false;
    };

    InitVersion();
    ~InitVersion() override;

    // Unpacks the bundle `source` into the folder `dest` (made when missing), as described above.
    void uncompress(const platform::File& source, const platform::File& dest);

    std::int32_t totalNumUnzip() const { return _totalNumUnzip; }
    std::int32_t numLeftUnzip() const { return _numLeftUnZip; }

    // Stops what is under way and drops the records, readers and files; nothing is reported after.
    void dispose();

    // The records of a bundle's bytes, in bundle order; base::Error with the reason when the bytes
    // are not a bundle or a record is refused (no bytes, a name `isBundleName` refuses).
    static std::vector<Record> readBundle(base::ByteArray& bytes);

    // Whether the packaged content may write `name` below the storage root: "version.json", or a
    // clean path below "quillframe/" (VersionDocument::isSafePath). Nothing else: not the
    // parameter file, not another root file.
    static bool isContentName(std::string_view name);
    // What a bundle may hold: content names, and data packages (".zip" anywhere in a clean path),
    // which are deleted once unpacked.
    static bool isBundleName(std::string_view name);
    static bool isPackageName(std::string_view name);

private:
    void unzipLastReader();
    void onPackageComplete(platform::Event& event);
    void onPackageError(platform::Event& event);
    void stopReader();
    void fail(const std::string& reason);
    void deletePackages();
    void send(const char* type, base::Value data = {});

    std::int32_t _totalNumUnzip = 0;
    std::int32_t _numLeftUnZip = 0;
    std::vector<std::shared_ptr<AMFPkgReader>> _aryZipRead;
    std::vector<platform::File> _aryZipFiles;
    std::shared_ptr<AMFPkgReader> _curZipReader;
    std::unique_ptr<platform::File> _curZipFile;
    std::unique_ptr<platform::File> _destDic;
    bool finished_ = false;
};

} // namespace qz::welcome
