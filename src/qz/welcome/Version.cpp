/*
 * Carries a content update from the version check to the files in place as a chain of callbacks: a
 * phase ends by sending a VersionEvent, and the owner starts the next one with checkVersion,
 * downloadUpdates and unzipUpdates, in that order. The phases hand work on through members: the
 * comparison fills _downLoadList, a written download puts its path in _aryPathDownloaded, and
 * unpacking picks its archives from there. A failed transfer keeps its path pending, while a
 * storage or archive failure closes the readers and removes the staging folder. A listener may
 * call dispose from inside an event, so events go out as the last act of a step, or the state is
 * checked again after them.
 */
#include "qz/welcome/Version.h"

#include "base/ByteArray.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "qz/AppConfig.h"
#include "qz/common/FileText.h"
#include "qz/welcome/ErrorText.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/RequestConfig.h"
#include "qz/welcome/UpdateCommit.h"
#include "qz/welcome/VersionDocument.h"
#include "qz/welcome/VersionEvent.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipErrorEvent.h"
#include "ziparchive/ZipEvent.h"
#include "ziparchive/ZipFileReader.h"
#include "ziparchive/ZipHeader.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace qz::welcome {

namespace {

// The largest local version file read; it lists one item per content file.
constexpr std::size_t kMaxVersionFileBytes = std::size_t(16) << 20;

// The zip reader's error events, all of which stop the unpacking.
constexpr const char* kZipErrors[] = {ziparchive::ZipErrorEvent::ERROR, ziparchive::ZipErrorEvent::ZIP_PASSWORD_ERROR,
                                      ziparchive::ZipErrorEvent::ZIP_NO_SUCH_METHOD};

platform::File stagingFolder()
{
    return platform::File::applicationStorageDirectory().resolvePath(Version::STAGING_FOLDER);
}

// Where a file of the update waits until the whole update is there: `path` below the staging folder.
platform::File stagedFile(const std::string& path)
{
    return stagingFolder().resolvePath(path);
}

} // namespace

// With nothing to recover, or a recovery that fits in one slice, the local file is read before the
// constructor returns. Reading it ahead of the recovery could pick up the version file of a
// half-made commit.
Version::Version()
{
    // A commit cut off by a crash is undone first: storage holds the old update whole. A large one
    // goes on over the next turns, and the local file is read after it.
    recovery_ = UpdateCommit::recovery(stagingFolder());
    // Returning here leaves recovery_ set, which is how checkVersion knows that it has to wait;
    // recoveryTurn does the rest of this constructor's work.
    if (recovery_ && !sliceDone(*recovery_, &Version::recoveryTurn)) return;
    recovery_.reset();
    readLocalVersion();
}

// Ends the timers, loaders and readers that could still call back into this object. After dispose
// they are all zero, null or empty, so nothing is left to do here. No event is sent, and the
// staging folder is not touched.
Version::~Version()
{
    if (commitTurn_ != 0) platform::clearTimeout(commitTurn_);
    clearCheckDeadline();
    clearDownloadDeadline();
    if (_urlLoaderCheckVersion) _urlLoaderCheckVersion->close();
    if (_urlLoaderDownLoad) _urlLoaderDownLoad->close();
    if (_curZipReader) _curZipReader->close();
    for (const auto& reader : _aryZipRead) reader->close();
}

// Each way out before the successful read leaves _localVersion an empty object and
// _localCurVersion unset, so the comparison can run whatever was found on disk.
void Version::readLocalVersion()
{
    platform::File file = platform::File::applicationStorageDirectory().resolvePath(VERSION_FILE);
    // The application's own copy stands in only while storage has none; once an update has written
    // the file to storage, that one wins.
    if (AppConfig::values().unZipMode && !file.exists())
        file = platform::File::applicationDirectory().resolvePath(VERSION_FILE);
    _localVersion = base::Value::object();
    // Only a path in storage may be removed: the fallback above can have pointed `file` into the
    // application directory.
    if (file.root() == platform::File::Root::Storage && (file.isSymbolicLink() || file.isDirectory())) {
        // The client's own file, damaged: it goes, counts as missing, and the update writes it anew.
        base::trace("Version: " + file.nativePath() + " is not a file, and is removed");
        try {
            UpdateCommit::remove(file);
        } catch (const std::exception& e) {
            base::trace("Version: " + file.nativePath() + " was not removed: " + describe(e));
        }
        return;
    }
    if (!file.exists()) return;

    base::Value document;
    try {
        const VersionDocument read =
            VersionDocument::read(common::FileText::read(file, kMaxVersionFileBytes), VersionDocument::Source::Local);
        _localVersion = read.items();
        document = read.document();
    } catch (const base::Error& e) {
        // Read as missing: every file of the server's counts as changed, and the update replaces it.
        base::trace("Version: the local version file is not used: " + e.toString());
        return;
    }
    const base::Value newVer = document.get("newVer");
    // A "newVer" that is absent or converts to false, such as an empty string, gives way to the
    // application's version.
    _localCurVersion = newVer.toBool() ? newVer.toString() : AppConfig::getVersion(1).toString();
    LocalParams_Welcome::getInstance().writeString(LocalParams_Welcome::PARAM_CURRENT_VERSION, *_localCurVersion, true);
}

// --- The server's version file ---

void Version::checkVersion()
{
    if (disposed_) return;
    if (recovery_) {
        checkAsked_ = true; // once the recovery is over
        return;
    }
    startCheck();
}

void Version::recoveryTurn()
{
    // The timer has fired, so its id is spent. It is zeroed before sliceDone, which may store the
    // id of the next slice; zeroing it afterwards would lose that id, and dispose could not stop
    // the slice.
    commitTurn_ = 0;
    if (disposed_ || !recovery_ || !sliceDone(*recovery_, &Version::recoveryTurn)) return;
    recovery_.reset();
    readLocalVersion();
    // A check asked for during the recovery starts only now, as it compares against the local
    // table just read.
    if (checkAsked_) startCheck();
}

void Version::startCheck()
{
    // However its attempts go, the check ends by its deadline: a server that sends the file a
    // byte now and then would otherwise hold the page at its first text.
    clearCheckDeadline();
    // The timer is set before the first request because attempts can fail on the spot, all ten in
    // a row. checkVersionFailed then finds the timer and clears it; set afterwards, it would
    // outlive the check and report a second error.
    checkDeadline_ = platform::setTimeout(base::Callback<void()>(this, &Version::onCheckDeadline), CHECK_DEADLINE_MS);
    requestServerVersion();
}

void Version::clearCheckDeadline()
{
    // Zero stands for no timer, so clearing twice, or before a timer was ever set, does nothing.
    if (checkDeadline_ != 0) platform::clearTimeout(checkDeadline_);
    checkDeadline_ = 0;
}

void Version::onCheckDeadline()
{
    // Unlike a failed attempt, the deadline does not go through checkVersionFailed: attempts still
    // left are given up. The listeners come off before the loader is closed, so nothing it still
    // sends can start another attempt.
    checkDeadline_ = 0;
    if (disposed_) return;
    removeCheckListeners();
    if (_urlLoaderCheckVersion) _urlLoaderCheckVersion->close();
    _urlLoaderCheckVersion.reset();
    base::trace("Version: the version file was not read within the check's deadline of " +
                base::numberToString(CHECK_DEADLINE_MS) + " ms");
    send(VersionEvent::EVENT_CHECK_VERSION_ERROR);
}

// Makes one attempt, with a loader of its own. A loader left from an earlier attempt is detached
// and closed first, so at most one transfer can answer the check.
void Version::requestServerVersion()
{
    removeCheckListeners();
    if (_urlLoaderCheckVersion) _urlLoaderCheckVersion->close();
    _urlLoaderCheckVersion = base::make<platform::URLLoader>();
    forEachCheckListener([this](const char* type, const Listener& listener) {
        _urlLoaderCheckVersion->addEventListener(type, listener);
    });
    // The random number gives each attempt a different address, which keeps a cache from answering
    // with an older copy.
    const std::string url =
        RequestConfig::values().versionUrl.value_or("null") + "?r=" + base::numberToString(base::mathRandom());
    base::trace("/////请求远程version.json//////" + url);
    try {
        platform::URLRequest request(url);
        request.setMaxBodyBytes(VersionDocument::kMaxBytes); // a longer one fails like a malformed one
        _urlLoaderCheckVersion->load(request);
    } catch (const base::Error& e) {
        // A request refused at once counts as a failed attempt. checkVersionFailed may call back
        // into requestServerVersion from here, and the attempt counter bounds that nesting.
        base::trace("Version: the version file was not requested: " + e.toString());
        removeCheckListeners();
        _urlLoaderCheckVersion.reset();
        checkVersionFailed();
    }
}

// The Listener objects are built anew on each call, so removal relies on one made from the same
// object and method matching the one that was added. A new event belongs in this list, not at the
// place where listeners are added.
template <class F>
void Version::forEachCheckListener(F&& f)
{
    f(platform::Event::COMPLETE, Listener(this, &Version::onCheckComplete));
    f(platform::IOErrorEvent::IO_ERROR, Listener(this, &Version::onCheckError));
    f(platform::SecurityErrorEvent::SECURITY_ERROR, Listener(this, &Version::onCheckError));
}

void Version::removeCheckListeners()
{
    if (!_urlLoaderCheckVersion) return;
    forEachCheckListener([this](const char* type, const Listener& listener) {
        _urlLoaderCheckVersion->removeEventListener(type, listener);
    });
}

// The loader is dropped before checkVersionFailed, which may put the next attempt's loader in the
// same member; dropping it afterwards would end that new attempt.
void Version::onCheckError(platform::Event&)
{
    removeCheckListeners();
    _urlLoaderCheckVersion.reset();
    checkVersionFailed();
}

// Counts down from CHECK_ATTEMPTS: the first failure leaves 9 and asks again, the tenth leaves 0
// and reports. Transfer errors, requests refused at once and unreadable files all draw on this one
// counter.
void Version::checkVersionFailed()
{
    _checkversionLeftTime -= 1;
    if (_checkversionLeftTime > 0) {
        requestServerVersion();
    } else {
        // Without this the deadline would fire later and report the same failed check again.
        clearCheckDeadline();
        send(VersionEvent::EVENT_CHECK_VERSION_ERROR);
    }
}

void Version::onCheckComplete(platform::Event&)
{
    // The text is copied out first, as the loader that holds the data is dropped two steps on.
    const std::string text = _urlLoaderCheckVersion->data().toString();
    removeCheckListeners();
    _urlLoaderCheckVersion.reset();
    if (!handleServerVersion(text)) checkVersionFailed();
}

// False means the text was refused, with no member changed and the deadline still running for the
// next attempt. True means the check is over and its event has been sent.
bool Version::handleServerVersion(const std::string& text)
{
    std::optional<VersionDocument> read;
    try {
        read = VersionDocument::read(text, VersionDocument::Source::Server);
    } catch (const base::Error& e) {
        base::trace("Version: the server's version file is refused: " + e.toString());
        return false;
    }
    clearCheckDeadline(); // the check has its answer
    serverVersionString_ = text;
    const base::Value& document = read->document();
    // The flag is optional in the file. downLoadLastUpdate tests whether it is set, so a "flag"
    // that is present but empty still adds its "/" to the address.
    _versionFlag.reset();
    if (document.has("flag")) _versionFlag = document.get("flag").toString();
    _serverVersion = read->items();

    // With "mustUpData" at 5, an application number of 5 or less stops here and 6 goes on. The
    // comparison is skipped in that case, so _downLoadList stays empty and needDwonLoad is false.
    if (document.has("mustUpData") && AppConfig::getVersion(2).toNumber() <= document.get("mustUpData").toInt()) {
        send(VersionEvent::EVENT_MUST_UPDATA, document.get("UpDataUrl"));
        return true;
    }
    const base::Value newVer = document.get("newVer");
    if (newVer.toBool()) {
        // Stays unset when the server names no version; updateVersionJson then falls back to the
        // application's.
        _serverCurVersion = newVer.toString();
        LocalParams_Welcome::getInstance().writeString(LocalParams_Welcome::PARAM_NEW_VERSION, *_serverCurVersion,
                                                       true);
    }
    compareVersion();
    send(VersionEvent::EVENT_CHECK_VERSION_COMPLETE);
    return true;
}

// Turns the difference between the two tables into the download list and the byte total shown as
// progress. Equal tables leave the list empty, and the check still completes.
void Version::compareVersion()
{
    _totalBytesDownLoad = 0;
    _bytesFinishDownLoad = 0;
    _bytesDownLoading = 0;
    for (const std::string& path : VersionDocument::changedPaths(_localVersion, _serverVersion)) {
        _downLoadList.push_back(path);
        base::trace("//////发现更新///////" + path);
        const base::Value size = _serverVersion.get(path).get("size");
        // The sum is formed in double, so the addition itself cannot overflow 32 bits. An item
        // without a numeric size adds nothing, so the total can be lower than the bytes that
        // arrive.
        if (size.isNumber()) _totalBytesDownLoad = base::Value(double(_totalBytesDownLoad) + size.toNumber()).toInt();
    }
}

// --- Downloads ---

void Version::downloadUpdates()
{
    if (disposed_) return;
    // What an update cut off earlier left waiting is not this update's.
    clearStaging();
    downLoadLastUpdate();
}

// _curUpdatePath tells a retry from a fresh start: while it is set, the same file is asked for
// again and the list is left alone. A path leaves the list when its first transfer begins, so the
// list can be empty while the last file is still in transfer or waiting for a retry.
void Version::downLoadLastUpdate()
{
    if (disposed_) return;
    if (!_curUpdatePath) {
        if (_downLoadList.empty()) {
            send(VersionEvent::EVENT_DOWNLOAD_COMPLETE);
            return;
        }
        _curUpdatePath = _downLoadList.back();
        _downLoadList.pop_back();
    }
    // Calling this during a transfer drops that transfer and begins the same file again from its
    // first byte.
    removeDownloadListeners();
    if (_urlLoaderDownLoad) _urlLoaderDownLoad->close();
    _urlLoaderDownLoad = base::make<platform::URLLoader>();
    _urlLoaderDownLoad->setDataFormat("binary");
    forEachDownloadListener(
        [this](const char* type, const Listener& listener) { _urlLoaderDownLoad->addEventListener(type, listener); });
    const std::string base = RequestConfig::values().staticUrl.value_or("null");
    // With flag "a1" and path "b/c.zip" the address is base + "a1/b/c.zip". No separator is put
    // after the base, so staticUrl has to bring its own.
    const std::string url = _versionFlag ? base + *_versionFlag + "/" + *_curUpdatePath : base + *_curUpdatePath;
    base::trace("下载更新:" + url);
    platform::URLRequest request(url);
    // No more than the published size is read, and a transfer that goes quiet, or that is still
    // unfinished by its deadline, ends the attempt.
    const std::optional<std::size_t> size = VersionDocument::publishedSize(_serverVersion.get(*_curUpdatePath));
    request.setMaxBodyBytes(size);
    request.setIdleTimeout(DOWNLOAD_IDLE_TIMEOUT_MS);
    // The transfer's own deadline is the download's, not the transfers' shorter one; the download's
    // timer, set first, ends it on that same turn, before the transfer would fail by itself.
    const double deadline = downloadDeadlineMs(size);
    request.setDeadline(deadline);
    clearDownloadDeadline();
    downloadDeadline_ = platform::setTimeout(base::Callback<void()>(this, &Version::onDownloadDeadline), deadline);
    try {
        _urlLoaderDownLoad->load(request);
    } catch (const base::Error& e) {
        base::trace("Version: " + *_curUpdatePath + " was not requested: " + e.toString());
        clearDownloadDeadline();
        removeDownloadListeners();
        _urlLoaderDownLoad.reset();
        // No new attempt is made here, unlike in the version check: the path stays in
        // _curUpdatePath, and the owner decides when to call again.
        send(VersionEvent::EVENT_DOWNLOAD_ERROR);
    }
}

template <class F>
void Version::forEachDownloadListener(F&& f)
{
    f(platform::Event::COMPLETE, Listener(this, &Version::onDownloadComplete));
    f(platform::ProgressEvent::PROGRESS, Listener(this, &Version::onDownloadProgress));
    f(platform::IOErrorEvent::IO_ERROR, Listener(this, &Version::onDownloadError));
    f(platform::SecurityErrorEvent::SECURITY_ERROR, Listener(this, &Version::onDownloadError));
}

void Version::removeDownloadListeners()
{
    if (!_urlLoaderDownLoad) return;
    forEachDownloadListener([this](const char* type, const Listener& listener) {
        _urlLoaderDownLoad->removeEventListener(type, listener);
    });
}

// A published size of 1638400 bytes gives 15000 + 1638400 * 1000 / 16384 = 115000 ms. A size of 0
// still gets the base time; only a missing size takes the fixed limit.
double Version::downloadDeadlineMs(std::optional<std::size_t> publishedSize)
{
    if (!publishedSize) return DOWNLOAD_DEADLINE_UNSIZED_MS;
    return DOWNLOAD_DEADLINE_BASE_MS + double(*publishedSize) * 1000 / DOWNLOAD_FLOOR_BYTES_PER_S;
}

void Version::clearDownloadDeadline()
{
    if (downloadDeadline_ != 0) platform::clearTimeout(downloadDeadline_);
    downloadDeadline_ = 0;
}

// The path stays pending, and the bytes of the broken transfer are taken out of the count, so
// bytesDownloaded falls back to the files that were finished.
void Version::onDownloadDeadline()
{
    downloadDeadline_ = 0;
    if (disposed_ || !_urlLoaderDownLoad) return;
    removeDownloadListeners();
    _urlLoaderDownLoad->close();
    _urlLoaderDownLoad.reset();
    _bytesDownLoading = 0;
    base::trace("Version: the download of " + _curUpdatePath.value_or("") + " was not finished by its deadline");
    send(VersionEvent::EVENT_DOWNLOAD_ERROR);
}

// An event of another class leaves the count as it was but is still reported. With a published
// size of 1000, a loader that reports 1200 bytes counts as 1000.
void Version::onDownloadProgress(platform::Event& event)
{
    if (const auto* progress = dynamic_cast<const platform::ProgressEvent*>(&event)) {
        double loaded = progress->bytesLoaded();
        // A body running past the published size counts no further than it: it is refused there.
        if (const auto size = VersionDocument::publishedSize(_serverVersion.get(_curUpdatePath.value_or(""))))
            loaded = std::min(loaded, double(*size));
        _bytesDownLoading = base::Value(loaded).toInt();
    }
    send(VersionEvent::EVENT_DOWNLOAD_PROGRESS);
}

void Version::onDownloadError(platform::Event& event)
{
    clearDownloadDeadline();
    removeDownloadListeners();
    _urlLoaderDownLoad.reset();
    base::trace("Version: the download of " + _curUpdatePath.value_or("") + " failed: " + event.toString());
    send(VersionEvent::EVENT_DOWNLOAD_ERROR);
}

void Version::onDownloadComplete(platform::Event&)
{
    // The shared pointer keeps the bytes alive after the loader is dropped below. No data at all
    // is treated as an empty body, which then has to pass the same size and digest test.
    const std::shared_ptr<base::ByteArray> bytes = _urlLoaderDownLoad->data().asByteArray();
    clearDownloadDeadline();
    removeDownloadListeners();
    _urlLoaderDownLoad.reset();
    // Zeroed before the whole length is added to the finished bytes, otherwise the file would
    // count twice in bytesDownloaded.
    _bytesDownLoading = 0;
    const std::string path = _curUpdatePath.value_or("");
    const base::ByteArray empty;
    if (const auto why = VersionDocument::mismatch(_serverVersion.get(path), bytes ? *bytes : empty)) {
        base::trace("Version: " + path + " is not the published file: " + *why);
        send(VersionEvent::EVENT_DOWNLOAD_ERROR);
        return;
    }
    // On false storageFailed has already stopped the update and told the listeners, so nothing
    // more may be sent or started here.
    if (!writeDownload(path, bytes ? *bytes : empty)) return;
    _bytesFinishDownLoad += std::int32_t(bytes ? bytes->length() : 0);
    _aryPathDownloaded.push_back(path);
    // The path is released only once the file is staged and recorded; until then a further call
    // would fetch this file again.
    _curUpdatePath.reset();
    downLoadLastUpdate();
}

bool Version::writeDownload(const std::string& path, const base::ByteArray& bytes)
{
    try {
        common::FileText::writeAtomically(stagedFile(path), bytes.view());
        return true;
    } catch (const base::Error& e) {
        // Not the network's doing: downloading it again would end the same way.
        storageFailed(stagedFile(path).nativePath() + " cannot be written: " + e.toString(),
                      platform::storageFaultOf(e));
        return false;
    }
}

// --- Archives ---

void Version::unzipUpdates()
{
    if (disposed_) return;
    // Every archive is opened and held to its bounds before the first one is unpacked, so a bad
    // archive ends the update before anything has been inflated. _aryZipRead, _aryZipFiles and
    // _aryEntries grow together: the same index means the same archive in all three.
    for (const std::string& path : _aryPathDownloaded) {
        // The match is case-sensitive and finds ".zip" anywhere in the path. Other files stay as
        // they were staged and wait for the commit.
        if (path.find(".zip") == std::string::npos) continue;
        const platform::File file = stagedFile(path);
        auto reader = base::make<ziparchive::ZipFileReader>();
        try {
            reader->open(file);
            const std::uint64_t declared = reader->declaredEntryCount().value_or(0);
            // The count runs over all archives: after 4000 entries, an archive that declares 96
            // passes and one that declares 97 is refused.
            if (std::uint64_t(_totalNumUnzip) + declared > MAX_UPDATE_ENTRIES)
                throw base::Error("the update's archives hold more than " + std::to_string(MAX_UPDATE_ENTRIES) +
                                  " entries (this one " + std::to_string(declared) + ")");
            const EntryList& entries = reader->getEntries();
            std::vector<std::uint64_t> sizes;
            for (const auto& entry : entries) sizes.push_back(entry->getHeader()->getUncompressSize());
            if (const auto why = archiveBoundsError(sizes, std::uint64_t(file.size()))) throw base::Error(*why);
            _totalNumUnzip += std::int32_t(entries.size());
            _aryEntries.push_back(entries);
        } catch (const std::exception& e) {
            // This reader is not yet in _aryZipRead, so closeReaders, called by unzipFailed, would
            // not reach it.
            reader->close();
            unzipFailed(path + " cannot be read: " + describe(e));
            return;
        }
        _aryZipRead.push_back(std::move(reader));
        _aryZipFiles.push_back(file);
    }
    _numLeftUnZip = _totalNumUnzip;
    // Without archives this goes straight on to the commit.
    unzipLastReader();
}

// The limit for the whole follows the archive's size, within a floor and a ceiling. 10000 bytes *
// 400 is 4000000, raised to the floor of 16777216; 100000 bytes allow 40000000; 1000000 bytes
// would allow 400000000, lowered to the ceiling of 268435456. A total equal to the limit passes.
std::optional<std::string> Version::archiveBoundsError(const std::vector<std::uint64_t>& entryBytes,
                                                       std::uint64_t archiveBytes)
{
    const std::uint64_t whole =
        std::clamp(archiveBytes * UPDATE_UNPACK_RATIO, MIN_UPDATE_UNPACK_BYTES, MAX_UPDATE_UNPACK_BYTES);
    std::uint64_t total = 0;
    for (const std::uint64_t bytes : entryBytes) {
        // Tested before the addition, so each amount added is at most 8 MiB and the 64-bit total
        // has no practical way to overflow.
        if (bytes > MAX_UPDATE_ENTRY_BYTES)
            return "an entry would unpack to " + std::to_string(bytes) + " bytes, past the limit of " +
                   std::to_string(MAX_UPDATE_ENTRY_BYTES);
        total += bytes;
    }
    if (total > whole)
        return "the entries would unpack to " + std::to_string(total) + " bytes, past the limit of " +
               std::to_string(whole) + " for an archive of " + std::to_string(archiveBytes);
    return std::nullopt;
}

void Version::unzipLastReader()
{
    // A loop rather than recursion, so archives without entries are passed over in one call. It
    // ends when an archive's entries have been queued, when the commit begins or when the object
    // is disposed.
    while (!disposed_) {
        if (_aryZipRead.empty()) {
            _aryZipRead.clear();
            _aryZipFiles.clear();
            _aryEntries.clear();
            commitStaged();
            return;
        }
        // The three lists are popped in step; taking from one without the others would pair a
        // reader with another archive's file and entries.
        _curZipReader = std::move(_aryZipRead.back());
        _aryZipRead.pop_back();
        _curZipFile = std::make_unique<platform::File>(_aryZipFiles.back());
        _aryZipFiles.pop_back();
        _curEntries = std::move(_aryEntries.back());
        _aryEntries.pop_back();
        _curTotalNum = _curNumLeft = std::int32_t(_curEntries.size());
        if (_curNumLeft == 0) {
            // An archive without entries gives no entry event to end on.
            finishCurrentArchive();
            continue;
        }
        // The listeners go on before the entries are queued, as onEntry is the only thing that
        // moves the unpacking forward.
        forEachZipListener(
            [this](const char* type, const Listener& listener) { _curZipReader->addEventListener(type, listener); });
        for (const auto& entry : _curEntries) _curZipReader->unzipAsync(entry);
        return;
    }
}

void Version::onEntry(platform::Event& event)
{
    auto* unpacked = dynamic_cast<ziparchive::ZipEvent*>(&event);
    if (disposed_ || !unpacked || !unpacked->entry() || !_curZipFile) return;
    const ziparchive::ZipEntry& entry = *unpacked->entry();
    const std::string name = entry.getFilename();
    const bool directory = entry.isDirectory();
    std::string_view clean = name;
    // Zip directory names end in a slash: "img/" is tested and created as "img". `clean` is a view
    // into `name`, which must stay alive as long as it is used.
    if (directory && !clean.empty() && clean.back() == '/') clean.remove_suffix(1);
    if (!VersionDocument::isSafePath(clean)) {
        unzipFailed(_curZipFile->relativePath() + " holds the refused entry name \"" + name + "\"");
        return;
    }
    try {
        // The target is the archive's parent folder in staging: for the archive "a/b.zip", the
        // entry "c/d.png" lands at "a/c/d.png".
        const platform::File target = _curZipFile->parent().value().resolvePath(clean);
        if (directory) {
            target.createDirectory();
        } else {
            const std::shared_ptr<base::ByteArray> data = unpacked->data();
            // An entry without data becomes an empty file.
            common::FileText::writeAtomically(target, data ? data->view() : std::string_view{});
        }
    } catch (const std::exception& e) {
        storageFailed(_curZipFile->relativePath() + ": \"" + name + "\" was not written: " + describe(e),
                      platform::storageFaultOf(e));
        return;
    }
    // One counter spans the whole update and feeds numLeftUnzip; the other spans this archive and
    // decides when the next one starts. Both drop before the event, so listeners see this entry as
    // done.
    _numLeftUnZip -= 1;
    _curNumLeft -= 1;
    send(VersionEvent::EVENT_UNZIP_PROGRESS);
    // A listener of the progress event may have disposed this object, which closes the reader, so
    // the state is tested again before going on.
    if (disposed_ || _curNumLeft > 0 || !_curZipReader) return;
    finishCurrentArchive();
    unzipLastReader();
}

// One bad entry ends the whole update, not just its archive, since the files become visible all
// together or not at all.
void Version::onEntryError(platform::Event& event)
{
    if (disposed_ || !_curZipFile) return;
    const auto* error = dynamic_cast<const ziparchive::ZipErrorEvent*>(&event);
    unzipFailed(_curZipFile->relativePath() + " cannot be unpacked: " + (error ? error->text() : event.type()));
}

template <class F>
void Version::forEachZipListener(F&& f)
{
    f(ziparchive::ZipEvent::ZIP_DATA_UNCOMPRESS, Listener(this, &Version::onEntry));
    for (const char* type : kZipErrors) f(type, Listener(this, &Version::onEntryError));
}

// Does nothing without a current reader, so both the normal end of an archive and closeReaders can
// call it.
void Version::closeCurrentReader()
{
    if (!_curZipReader) return;
    forEachZipListener(
        [this](const char* type, const Listener& listener) { _curZipReader->removeEventListener(type, listener); });
    _curZipReader->close();
    _curZipReader.reset();
}

void Version::finishCurrentArchive()
{
    // The reader lets go of the archive before it is deleted, as some systems refuse to delete a
    // file that is open.
    closeCurrentReader();
    if (_curZipFile) {
        try {
            _curZipFile->deleteFile();
        } catch (const base::Error& e) {
            // Left in place; the next update downloads it again over the old one.
            base::trace("Version: " + _curZipFile->relativePath() + " was not deleted: " + e.toString());
        }
        _curZipFile.reset();
    }
    _curEntries.clear();
}

// The readers are closed before the folder that holds their archives is removed, and the event
// goes out last, when a listener that calls dispose finds nothing half done.
void Version::unzipFailed(const std::string& reason)
{
    base::trace("Version: " + reason);
    closeReaders();
    // The archive and what it had unpacked go with the rest of the update.
    clearStaging();
    send(VersionEvent::EVENT_UNZIP_ERROR, base::Value(reason));
}

void Version::storageFailed(const std::string& reason, platform::StorageFault fault)
{
    // Set before the event is sent, because listeners read storageFault() while they handle it.
    storageFault_ = fault;
    base::trace("Version: storage refused the update: " + reason);
    if (_urlLoaderDownLoad) {
        clearDownloadDeadline();
        removeDownloadListeners();
        _urlLoaderDownLoad->close();
        _urlLoaderDownLoad.reset();
    }
    closeReaders();
    clearStaging();
    send(VersionEvent::EVENT_STORAGE_ERROR, base::Value(reason));
}

// --- Staging ---

bool Version::sliceDone(UpdateCommit& work, void (Version::*next)())
{
    // step returns true once the work is finished. Otherwise a timer of 0 ms hands control back to
    // the loop, so events and timers can run between slices. `next` must zero commitTurn_ first
    // and come back through here.
    if (work.step(UpdateCommit::TURN_MS, UpdateCommit::TURN_STEPS)) return true;
    commitTurn_ = platform::setTimeout(base::Callback<void()>(this, next), 0);
    return false;
}

void Version::commitStaged()
{
    commit_ = UpdateCommit::commit(stagingFolder(), serverVersionString_);
    // The first slice runs at once, so a small update is put in place within this same call.
    commitTurn();
}

void Version::commitTurn()
{
    commitTurn_ = 0;
    if (disposed_ || !commit_ || !sliceDone(*commit_, &Version::commitTurn)) return;
    // The outcome is read before the commit is dropped, and the commit is dropped before anything
    // is sent: a listener that calls dispose would otherwise have a finished commit abandoned.
    const std::optional<std::string> refusal = commit_->refusal();
    const platform::StorageFault fault = commit_->refusalFault();
    commit_.reset();
    if (refusal) {
        storageFailed(*refusal, fault);
        return;
    }
    clearStaging();
    updateVersionJson();
}

// A failure is only traced, never sent as an event, so a caller's own outcome is what the
// listeners hear.
void Version::clearStaging()
{
    try {
        // The client's own scratch folder: whatever stands in its place goes, a file or a link too.
        UpdateCommit::remove(stagingFolder());
    } catch (const std::exception& e) {
        // Left behind; the next update clears it before it downloads.
        base::trace("Version: the staged update was not removed: " + describe(e));
    }
}

// Drops the hold on the archives without deleting them; unzipFailed and storageFailed remove the
// staging folder right after.
void Version::closeReaders()
{
    closeCurrentReader();
    _curZipFile.reset();
    _curEntries.clear();
    for (const auto& reader : _aryZipRead) reader->close();
    _aryZipRead.clear();
    _aryZipFiles.clear();
    _aryEntries.clear();
}

void Version::updateVersionJson()
{
    LocalParams_Welcome& params = LocalParams_Welcome::getInstance();
    // The content in use is the server's from now on: "currentversion" says so at once, as the
    // next start would read it from the file just replaced (its "newVer", else the application's
    // version), so the start screen's version line right after the update names the new version.
    _localCurVersion = _serverCurVersion ? *_serverCurVersion : AppConfig::getVersion(1).toString();
    params.writeString(LocalParams_Welcome::PARAM_CURRENT_VERSION, *_localCurVersion, true);
    // Written only while it reads 0, so a value set earlier is kept.
    if (params.readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP) == 0)
        params.writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 1, true);
    send(VersionEvent::EVENT_UNZIP_COMPLETE);
}

// --- The end ---

void Version::dispose()
{
    if (commitTurn_ != 0) platform::clearTimeout(commitTurn_);
    commitTurn_ = 0;
    // A recovery cut off here is taken up by the next start; a commit under way is rolled back now.
    recovery_.reset();
    // The rollback comes before the staging folder is cleared, since the commit works from that
    // folder.
    if (commit_) commit_->abandon();
    commit_.reset();
    // Only the first call clears the folder. It is found by a fixed path, so a late second call
    // could otherwise remove what a newer Version has staged there.
    if (!disposed_) clearStaging(); // an update cut off here leaves storage as it was
    // Set before the loaders and readers are closed, so anything they set off meanwhile is kept
    // from the listeners by send.
    disposed_ = true;
    clearCheckDeadline();
    removeCheckListeners();
    if (_urlLoaderCheckVersion) _urlLoaderCheckVersion->close();
    _urlLoaderCheckVersion.reset();
    clearDownloadDeadline();
    removeDownloadListeners();
    if (_urlLoaderDownLoad) _urlLoaderDownLoad->close();
    _urlLoaderDownLoad.reset();
    closeReaders();
    _localVersion = base::Value();
    _serverVersion = base::Value();
    _downLoadList.clear();
    _aryPathDownloaded.clear();
}

// The single way out for events, which is what keeps a disposed object silent. Listeners run
// inside dispatchEvent, so on return the object may have been disposed or a new download begun.
void Version::send(const char* type, base::Value data)
{
    if (disposed_) return;
    VersionEvent event(type, std::move(data));
    dispatchEvent(event);
}

} // namespace qz::welcome
