#pragma once
// Keeps the content in application storage up to date with the content server: reads the local
// version file at once, and on request fetches the server's, tells whether the installed
// application must be replaced, lists the content files whose digest differs, downloads them one
// by one, unpacks the archives among them and at last replaces the local version file. Every step
// is reported with a VersionEvent sent on the Version; it shows nothing and decides no retry.
//
//   auto version = base::make<Version>();   // reads quillframe's "version.json" now
//   version->addEventListener(VersionEvent::EVENT_CHECK_VERSION_COMPLETE, Listener(this, &Page::onChecked));
//   version->checkVersion();
//   // on EVENT_CHECK_VERSION_COMPLETE with needDwonLoad(): downloadUpdates();
//   //   on each EVENT_DOWNLOAD_ERROR (after a pause): downLoadLastUpdate();
//   // on EVENT_DOWNLOAD_COMPLETE: unzipUpdates();
//   // on EVENT_UNZIP_COMPLETE: dispose().
//
// The server file: RequestConfig's `versionUrl` + "?r=" + a new random number per attempt. An
// attempt fails on an I/O or security error, or when the file is refused (not a JSON object, a
// "version" that is no list, an item with a path that is not clean, see VersionDocument; traced);
// after ten failed attempts, made without pause, EVENT_CHECK_VERSION_ERROR, and so, with the
// attempt under way stopped, when the check is still unanswered CHECK_DEADLINE_MS after its first
// attempt began (whatever the attempts: each transfer has the transfers' deadline too). When the
// file has
// "mustUpData" and the application's number (AppConfig::getVersion(2)) is not above it,
// EVENT_MUST_UPDATA with its "UpDataUrl", and nothing else. Otherwise every item whose path the
// local file lacks, or lists with another "md5", joins the download list, and
// EVENT_CHECK_VERSION_COMPLETE.
//
// Downloads go last first: from RequestConfig's `staticUrl` + path, or `staticUrl` + the server
// file's "flag" + "/" + path when it has one. No more than the item's "size" (when that is a
// finite number) is read, and a transfer that receives nothing for DOWNLOAD_IDLE_TIMEOUT_MS fails,
// as does one still unfinished at its deadline (`downloadDeadlineMs`): a server that sends a byte
// now and then holds an attempt no longer than that.
// The bytes must have that size and the item's "md5" (any case); then they are staged: written to
// path below STAGING_FOLDER in storage. A failed transfer, a body past the size and a wrong size or
// digest are EVENT_DOWNLOAD_ERROR, and the file stays pending for `downLoadLastUpdate`; a failed
// write is EVENT_STORAGE_ERROR (below).
//
// Archives (downloaded paths containing ".zip") are unpacked in the staging folder after all
// downloads, the last downloaded first, one entry at a time on the zip reader's timers. Before any
// of it inflates, an archive's directory is held to its bounds (`archiveBoundsError`): no entry
// past MAX_UPDATE_ENTRY_BYTES, and all together no more than UPDATE_UNPACK_RATIO times the archive
// (within MIN_UPDATE_UNPACK_BYTES..MAX_UPDATE_UNPACK_BYTES), and the archives of one update hold
// no more than MAX_UPDATE_ENTRIES entries together, counted from each archive's end record before
// its directory is read; the reader never inflates an entry past
// the size its directory declares, so one turn of the loop inflates one bounded entry. Each entry
// lands under the archive's own folder (its name held to the same clean-path rule); then the
// archive is deleted. An archive the reader refuses, one past its bounds or a refused entry name
// is EVENT_UNZIP_ERROR, and the update stops there with its staging folder removed.
//
// Only then do the files of the update become visible, together (UpdateCommit): the staged files
// go to "quillframe/" and the local "version.json" is replaced with the server file's text as
// received, all or none, and never when nothing needed downloading; a large update is put in
// place a slice a turn (UpdateCommit::TURN_MS), and EVENT_UNZIP_COMPLETE comes once it all is. An
// update cut off anywhere before (a failed archive, `dispose`, the application closed) leaves the
// content and the version file as they were (the staging folder is removed then, or at the next
// start), and the next start downloads every change again and finishes; one cut off while it is
// put in place (`dispose` rolls it back at once) is rolled back when the next Version is made,
// which reads the local file and starts a check asked of it only once that is done. A local file
// that is missing, or that is not a JSON object, counts as empty: everything on the server is new.
//
// Storage that refuses a write the update needs (a staged file or an unpacked entry not written,
// a file or folder in the way of the update, a link leading out of storage) is EVENT_STORAGE_ERROR
// with the path and the system's reason in its text (and what that says of storage itself:
// `storageFault`); the update stops with storage as it was. What the client owns is
// cleared instead: a version file that is a folder or a link goes (and counts as missing), and
// whatever stands in the place of the staging folder goes before the downloads.
//
// A Version serves one check. `dispose` stops whatever is under way; nothing is reported after it.
#include "base/Value.h"
#include "platform/EventDispatcher.h"
#include "platform/files/StorageFault.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class ByteArray;
}
namespace platform {
class File;
class URLLoader;
} // namespace platform
namespace ziparchive {
class ZipEntry;
class ZipFileReader;
} // namespace ziparchive

namespace qz::welcome {

class UpdateCommit;

class Version : public platform::EventDispatcher {
public:
    // The name of the version file, at the root of storage (and of the application directory).
    static constexpr const char* VERSION_FILE = "version.json";
    // Attempts at the server's version file, and the time (milliseconds of the loop's clock) the
    // check may take, all attempts together.
    static constexpr std::int32_t CHECK_ATTEMPTS = 10;
    static constexpr double CHECK_DEADLINE_MS = 60000;
    // The folder at the root of storage where the files of an update wait until all are there.
    static constexpr const char* STAGING_FOLDER = "quillframe.update";
    // A download that receives nothing for this long (milliseconds of the loop's clock) fails.
    static constexpr double DOWNLOAD_IDLE_TIMEOUT_MS = 30000;
    // However the bytes come, a download ends by its deadline: DOWNLOAD_DEADLINE_BASE_MS plus its
    // published size at DOWNLOAD_FLOOR_BYTES_PER_S, or DOWNLOAD_DEADLINE_UNSIZED_MS without one.
    static constexpr double DOWNLOAD_DEADLINE_BASE_MS = 15000;
    static constexpr double DOWNLOAD_FLOOR_BYTES_PER_S = 16384;
    static constexpr double DOWNLOAD_DEADLINE_UNSIZED_MS = 600000;
    static double downloadDeadlineMs(std::optional<std::size_t> publishedSize);
    // What an update archive may unpack to. The content's own archives stay far inside: their
    // largest entry is 4 MiB and their placeholders compress about 310 to 1.
    static constexpr std::uint64_t MAX_UPDATE_ENTRY_BYTES = std::uint64_t(8) << 20;
    static constexpr std::uint64_t UPDATE_UNPACK_RATIO = 400;
    static constexpr std::uint64_t MIN_UPDATE_UNPACK_BYTES = std::uint64_t(16) << 20;
    static constexpr std::uint64_t MAX_UPDATE_UNPACK_BYTES = std::uint64_t(256) << 20;
    // The entries of all the archives of one update together, each unpacked on its own turn 10 ms
    // of the loop's clock after the last: the whole content is some 950 files.
    static constexpr std::uint32_t MAX_UPDATE_ENTRIES = 4096;
    // Why an archive of `archiveBytes` whose directory declares `entryBytes` is refused; none
    // when it is within the bounds.
    static std::optional<std::string> archiveBoundsError(const std::vector<std::uint64_t>& entryBytes,
                                                         std::uint64_t archiveBytes);

    Version();
    ~Version() override;

    // Fetches and compares the server's version file (see above).
    void checkVersion();
    // Whether anything needs downloading; valid after EVENT_CHECK_VERSION_COMPLETE.
    bool needDwonLoad() const { return !_downLoadList.empty(); }
    // Starts the downloads.
    void downloadUpdates();
    // Downloads the next file: the failed one again after EVENT_DOWNLOAD_ERROR, otherwise the
    // last of the list; EVENT_DOWNLOAD_COMPLETE once the list is empty.
    void downLoadLastUpdate();
    std::int32_t totalBytesDownload() const { return _totalBytesDownLoad; }
    std::int32_t bytesDownloaded() const { return _bytesFinishDownLoad + _bytesDownLoading; }
    // Unpacks the downloaded archives, then replaces the local version file.
    void unzipUpdates();
    std::int32_t totalNumUnzip() const { return _totalNumUnzip; }
    std::int32_t numLeftUnzip() const { return _numLeftUnZip; }
    // Stops what is under way and drops the tables, loaders, lists, readers and files.
    void dispose();

    // The server's version file as received.
    const std::string& serverVersionString() const { return serverVersionString_; }
    // The paths still to download, the next last.
    const std::vector<std::string>& downLoadList() const { return _downLoadList; }
    // The path of the file in transfer, or of the one that failed; none once it is written.
    const std::optional<std::string>& curUpdatePath() const { return _curUpdatePath; }
    // What the EVENT_STORAGE_ERROR sent says of storage itself (full, not writable, or neither),
    // from the system's reason for the write that failed.
    platform::StorageFault storageFault() const { return storageFault_; }

private:
    using EntryList = std::vector<std::shared_ptr<ziparchive::ZipEntry>>;

    void readLocalVersion();
    void requestServerVersion();
    void checkVersionFailed();
    bool handleServerVersion(const std::string& text);
    void compareVersion();
    // Calls f(type, listener) for each listener of the check's loader, the download's loader, the
    // zip reader: the one list both adding and removing go through.
    template <class F>
    void forEachCheckListener(F&& f);
    template <class F>
    void forEachDownloadListener(F&& f);
    template <class F>
    void forEachZipListener(F&& f);
    void removeCheckListeners();
    void removeDownloadListeners();
    // The check's first attempt, and its deadline (from here: a recovery before it is not counted).
    void startCheck();
    void clearCheckDeadline();
    void onCheckDeadline();
    void clearDownloadDeadline();
    void onDownloadDeadline();
    bool writeDownload(const std::string& path, const base::ByteArray& bytes);
    void unzipLastReader();
    void closeCurrentReader();
    void finishCurrentArchive();
    void unzipFailed(const std::string& reason);
    void closeReaders();
    // Puts the staged files and the server's version file in place, all or none (UpdateCommit, a
    // slice a turn), then reports: EVENT_UNZIP_COMPLETE, or EVENT_STORAGE_ERROR when storage
    // refuses it.
    void commitStaged();
    void commitTurn();
    // The recovery of a commit cut off, a slice a turn; then the local file is read.
    void recoveryTurn();
    // Works a turn's slice of `work`; false while more is left, with `next` set for a later turn.
    bool sliceDone(UpdateCommit& work, void (Version::*next)());
    void clearStaging();
    // Records the finished update and reports it.
    void updateVersionJson();
    // Storage refused a write of the update: everything stops, EVENT_STORAGE_ERROR.
    void storageFailed(const std::string& reason, platform::StorageFault fault);
    void send(const char* type, base::Value data = {});

    void onCheckComplete(platform::Event& event);
    void onCheckError(platform::Event& event);
    void onDownloadProgress(platform::Event& event);
    void onDownloadComplete(platform::Event& event);
    void onDownloadError(platform::Event& event);
    void onEntry(platform::Event& event);
    void onEntryError(platform::Event& event);

    base::Value _localVersion = base::Value::object();
    base::Value _serverVersion = base::Value::object();
    std::shared_ptr<platform::URLLoader> _urlLoaderCheckVersion;
    std::string serverVersionString_;
    std::vector<std::string> _downLoadList;
    std::int32_t _totalBytesDownLoad = 0;
    std::int32_t _bytesFinishDownLoad = 0;
    std::int32_t _bytesDownLoading = 0;
    std::shared_ptr<platform::URLLoader> _urlLoaderDownLoad;
    std::optional<std::string> _curUpdatePath;
    platform::StorageFault storageFault_ = platform::StorageFault::Other;
    std::uint32_t checkDeadline_ = 0;    // the timer that ends the check
    std::uint32_t downloadDeadline_ = 0; // the timer that ends the download in transfer
    std::vector<std::string> _aryPathDownloaded;
    std::int32_t _totalNumUnzip = 0;
    std::int32_t _numLeftUnZip = 0;
    std::vector<std::shared_ptr<ziparchive::ZipFileReader>> _aryZipRead;
    std::vector<platform::File> _aryZipFiles;
    std::vector<EntryList> _aryEntries;
    std::shared_ptr<ziparchive::ZipFileReader> _curZipReader;
    std::unique_ptr<platform::File> _curZipFile;
    EntryList _curEntries;
    std::int32_t _curTotalNum = 0;
    std::int32_t _curNumLeft = 0;
    std::int32_t _checkversionLeftTime = CHECK_ATTEMPTS;
    std::optional<std::string> _versionFlag;
    std::optional<std::string> _localCurVersion;
    std::optional<std::string> _serverCurVersion;
    std::unique_ptr<UpdateCommit> commit_;   // the commit under way
    std::unique_ptr<UpdateCommit> recovery_; // the recovery under way: the check waits for it
    std::uint32_t commitTurn_ = 0;           // the timer of the next slice of either
    bool checkAsked_ = false;

    bool disposed_ = false;
};

} // namespace qz::welcome
