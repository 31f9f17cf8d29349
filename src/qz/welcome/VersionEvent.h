#pragma once
// What the content update (Version) reports: one event per step, sent on the Version itself.
// Neither bubbles nor can be cancelled. `data()` is undefined but for "eventMustUpdata" (the server
// file's "UpDataUrl" as given), "eventUnzipError" and "eventStorageError" (what went wrong, as text).
#include "base/Value.h"
#include "platform/Event.h"

#include <memory>
#include <string>

namespace qz::welcome {

class VersionEvent : public platform::Event {
public:
    // The server's version file was read and compared, and no new application is needed.
    static constexpr const char* EVENT_CHECK_VERSION_COMPLETE = "eventCheckVersionComplete";
    // Ten attempts to fetch a usable server version file failed.
    static constexpr const char* EVENT_CHECK_VERSION_ERROR = "eventCheckVersionError";
    // Every changed file is downloaded, checked and written.
    static constexpr const char* EVENT_DOWNLOAD_COMPLETE = "eventDownloadComplete";
    // More bytes of the file in transfer arrived.
    static constexpr const char* EVENT_DOWNLOAD_PROGRESS = "eventDownloadProgress";
    // The file in transfer failed (not fetched in time, not the published size or digest); it
    // stays pending, and `downLoadLastUpdate` tries it again.
    static constexpr const char* EVENT_DOWNLOAD_ERROR = "eventDownloadError";
    // Every archive is unpacked and deleted, and the local version file replaced.
    static constexpr const char* EVENT_UNZIP_COMPLETE = "eventUnzipComplete";
    // One archive entry was written.
    static constexpr const char* EVENT_UNZIP_PROGRESS = "eventUnzipProgress";
    // A downloaded archive could not be unpacked; the update stops and the local version file
    // stays as it was. Data: the reason.
    static constexpr const char* EVENT_UNZIP_ERROR = "eventUnzipError";
    // Storage refused a write of the update (a staged file, an unpacked entry, or putting the
    // update in place): the update stops, storage as it was. Downloading again would not help.
    // Data: the reason, naming the path.
    static constexpr const char* EVENT_STORAGE_ERROR = "eventStorageError";
    // The installed application is too old: a new one must be installed. Data: "UpDataUrl".
    static constexpr const char* EVENT_MUST_UPDATA = "eventMustUpdata";

    explicit VersionEvent(std::string type, base::Value data = {});
    ~VersionEvent() override;

    const base::Value& data() const { return data_; }

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    base::Value data_;
};

} // namespace qz::welcome
