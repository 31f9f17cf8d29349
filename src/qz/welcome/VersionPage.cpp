#include "qz/welcome/VersionPage.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/files/FileCopy.h"
#include "platform/files/StorageLock.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/URLRequest.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/FileText.h"
#include "qz/welcome/ErrorText.h"
#include "qz/welcome/FontSize_Welcome.h"
#include "qz/welcome/InitVersion.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/RequestConfig.h"
#include "qz/welcome/UpdateCommit.h"
#include "qz/welcome/Version.h"
#include "qz/welcome/VersionEvent.h"
#include "qz/welcome/WelcomeProgressBar.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipErrorEvent.h"
#include "ziparchive/ZipEvent.h"
#include "ziparchive/ZipFileReader.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

namespace qz::welcome {

using engine::core::Constants_Welcome;
using PlatformListener = platform::EventDispatcher::Listener;

namespace {

// The design height of the progress bar's trough.
constexpr double kTroughDesignY = 860;
// The design height of the forced-update dialog.
constexpr double kDialogDesignY = 300;

// The whole percentage of `done` out of `total`, within 0..100.
std::int32_t percent(double done, double total)
{
    if (!(total > 0)) return 0;
    return std::clamp(std::int32_t(done / total * 100), 0, 100);
}

// The first-run unpacking puts the packaged content over whatever storage holds there: what stands
// in the way of an entry (a folder or a link where a file goes, a file or a link where a folder
// goes or on the way to it) is the client's own content damaged, and goes.
void clearTheWay(const platform::File& target, bool folder)
{
    std::vector<platform::File> way;
    for (auto up = target.parent(); up && !up->relativePath().empty(); up = up->parent()) way.push_back(*up);
    const auto clear = [](const platform::File& place, const char* what) {
        base::trace("VersionPage: " + place.relativePath() + " is " + what + "; it is removed");
        UpdateCommit::remove(place);
    };
    for (auto up = way.rbegin(); up != way.rend(); ++up) {
        if (up->isSymbolicLink())
            clear(*up, "a link where the content has a folder");
        else if (up->exists() && !up->isDirectory())
            clear(*up, "a file where the content has a folder");
    }
    if (target.isSymbolicLink())
        clear(target, folder ? "a link where the content has a folder" : "a link where the content has a file");
    else if (folder && target.exists() && !target.isDirectory())
        clear(target, "a file where the content has a folder");
    else if (!folder && target.isDirectory())
        clear(target, "a folder where the content has a file");
}

} // namespace

VersionPage::VersionPage(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &VersionPage::onAddToStage));
}

VersionPage::~VersionPage()
{
    cancelTimer();
}

std::int32_t VersionPage::getshowValue(std::int32_t v)
{
    return v <= 20 ? 4 * v : std::int32_t(80 + (v - 20) * 0.25);
}

std::string VersionPage::stateText() const
{
    return _tfState ? _tfState->text() : std::string();
}

void VersionPage::onAddToStage(engine::events::Event*)
{
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &VersionPage::onAddToStage));
    initUI();
}

std::shared_ptr<engine::display::Image> VersionPage::getImage(const char* name, bool touchable) const
{
    const auto texture = _atlas ? _atlas->getTexture(name) : nullptr;
    if (!texture) return nullptr;
    auto image = base::make<engine::display::Image>(texture);
    image->setTouchable(touchable);
    return image;
}

// --- Layout ---

void VersionPage::initUI()
{
    base::trace("////////// VersionPage //////////");
    const double uiScale = Constants_Welcome::uiScale();
    const double stageWidth = Constants_Welcome::StageWidth;
    const std::int32_t h2 = FontSize_Welcome::H2();

    _progressBG = getImage("progress_bg", false);
    _progressBar = base::make<WelcomeProgressBar>(_atlas);
    _progressBar->setScale(uiScale);
    _progressBar->setTouchable(false);
    _cloudLeft = getImage("cloud_left", false);
    _cloudRight = getImage("cloud_right", false);
    if (_progressBG) {
        _progressBG->setScale(uiScale);
        _progressBG->setX((stageWidth - _progressBG->width()) / 2);
        _progressBG->setMy(kTroughDesignY);
        _progressBar->setX(_progressBG->x());
        _progressBar->setMy(_progressBG->my());
        if (_cloudLeft) {
            _cloudLeft->setScale(uiScale);
            _cloudLeft->setMx(_progressBG->mx() - 10);
            _cloudLeft->setMy(_progressBG->my() - 10);
        }
        if (_cloudRight) {
            _cloudRight->setScale(uiScale);
            _cloudRight->setX(_progressBG->x() + _progressBG->width() - _cloudRight->width() * 2 / 3);
            _cloudRight->setMy(_progressBG->my() + 10);
        }
    }

    _tfState = base::make<engine::text::TextField>(std::int32_t(stageWidth), 2 * h2, TEXT_START, "Verdana", h2,
                                                   0xFFFFFF, true);
    _tfState->setHAlign("center");
    _tfState->setVAlign("center");
    _tfState->setY((_progressBG ? _progressBG->y() : kTroughDesignY * Constants_Welcome::RationScreenHeight) - 2 * h2);
    _tfState->setTouchable(false);

    if (_progressBG) addChild(_progressBG);
    addChild(_progressBar);
    if (_cloudLeft) addChild(_cloudLeft);
    if (_cloudRight) addChild(_cloudRight);
    addChild(_tfState);
    base::trace("[VersionPage] " + std::string(TEXT_START));
    waitForStorage();
}

void VersionPage::waitForStorage()
{
    if (disposed_) return;
    if (!platform::StorageLock::acquire()) {
        // Another client on this storage folder: nothing here is touched until it has quit.
        if (stateText() != TEXT_STORAGE_BUSY) setState(TEXT_STORAGE_BUSY);
        startTimer(STORAGE_WAIT_MS, &VersionPage::waitForStorage);
        return;
    }
    if (stateText() == TEXT_STORAGE_BUSY) setState(TEXT_START);
    RequestConfig::instance().getRequestConfig(std::to_string(PlatformConfig::values().platformFlag),
                                               base::Callback<void(bool)>(this, &VersionPage::requestCallback));
}

void VersionPage::setState(const std::string& text)
{
    if (disposed_ || !_tfState) return;
    _tfState->setText(text);
    base::trace("[VersionPage] " + text);
}

void VersionPage::setProgress(const char* text, std::int32_t p)
{
    setState(std::string(text) + std::to_string(getshowValue(p)) + "%");
    if (_progressBar) _progressBar->setValue(p);
}

void VersionPage::showError(const std::string& text)
{
    setState(text);
}

// --- Start decision ---

void VersionPage::requestCallback(bool success)
{
    if (disposed_) return;
    const auto& platform = PlatformConfig::values();
    if (!success && platform.platformFlag != PlatformConfig::PLATFORM_SV) {
        setState(TEXT_ENTRANCE_FAILED);
        return;
    }
    LocalParams_Welcome& params = LocalParams_Welcome::getInstance();
    if (AppConfig::values().unZipMode && params.readInt(LocalParams_Welcome::PARAM_APPSTORE_ZIP) != 1) {
        checkVersion();
        return;
    }
    const std::int32_t appVersion = params.readInt(LocalParams_Welcome::PARAM_APP_VERSION);
    if (platform.platformFlag != PlatformConfig::PLATFORM_SV) {
        AppConfig::values().ApiURL = platform._useBuiltInApiUrl
                                         ? AppConfig::builtInApiURL()
                                         : RequestConfig::values().channelUrl.value_or(AppConfig::builtInApiURL());
    }
    if (platform.platformFlag == PlatformConfig::PLATFORM_IOS_TEST)
        AppConfig::values().ApiURL = common::ClientSettings::values().iosTestApiUrl;

    if (params.readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP) == 0 ||
        appVersion < AppConfig::getVersion(2).toInt()) {
        moveQuillFrameZip();
    } else {
        checkVersion();
    }
}

// --- First-run unpacking ---

void VersionPage::moveQuillFrameZip()
{
    try {
        fileAppQZZip = std::make_unique<platform::File>(platform::File::applicationDirectory().resolvePath(QZ_ZIP));
        if (!fileAppQZZip->exists()) {
            base::trace("app:/quillframe.zip 不存在");
            fileAppQZZip.reset();
            checkVersion();
            return;
        }
        // What an unpacking (or its copy) cut off by a kill left half written goes first: it is
        // redone whole now.
        const platform::File storage = platform::File::applicationStorageDirectory();
        const std::size_t unfinished =
            storage.removeUnfinished(false) + storage.resolvePath(InitVersion::CONTENT_FOLDER).removeUnfinished(true);
        if (unfinished > 0) base::trace("VersionPage: " + std::to_string(unfinished) + " unfinished files removed");
        fileStorageQZZip = std::make_unique<platform::File>(storage.resolvePath(QZ_ZIP));
        if (fileStorageQZZip->exists()) {
            base::trace("app-storage:/quillframe.zip 已经存在，删除");
            fileStorageQZZip->deleteFile();
        }
    } catch (const std::exception& e) {
        initFailed("the packaged archive cannot be prepared: " + describe(e), platform::storageFaultOf(e));
        return;
    }
    setState(TEXT_COPYING);
    _progressBar->setValue(100);

    if (PlatformConfig::values()._jiami) {
        startTimer(BUNDLE_DELAY_MS, &VersionPage::startInitUncompress);
        return;
    }
    fileCopy_ = base::make<platform::FileCopy>();
    hookCopy(true);
    try {
        fileCopy_->copyToAsync(*fileAppQZZip, *fileStorageQZZip, false);
    } catch (const std::exception& e) {
        stopCopy();
        initFailed("the packaged archive cannot be copied: " + describe(e), platform::storageFaultOf(e));
    }
}

void VersionPage::stopCopy()
{
    if (!fileCopy_) return;
    hookCopy(false);
    fileCopy_.reset();
}

void VersionPage::onCopyError(platform::Event& event)
{
    stopCopy();
    const auto* error = dynamic_cast<const platform::ErrorEvent*>(&event);
    base::trace("VersionPage: the packaged archive was not copied: " + (error ? error->text() : event.toString()));
    fileAppQZZip.reset();
    fileStorageQZZip.reset();
    setState(storageFailureText(platform::storageFaultOf(error ? error->systemError() : 0)));
}

void VersionPage::onCopyComplete(platform::Event&)
{
    stopCopy();
    if (disposed_ || !fileStorageQZZip) return;
    zipFileReader = base::make<ziparchive::ZipFileReader>();
    std::vector<std::shared_ptr<ziparchive::ZipEntry>> entries;
    try {
        zipFileReader->open(*fileStorageQZZip);
        entries = zipFileReader->getEntries();
        // Every name is checked before anything is written, so a refused one changes nothing.
        for (const auto& entry : entries) {
            std::string name = entry->getFilename();
            if (entry->isDirectory() && name.ends_with('/')) name.pop_back();
            const bool folder = entry->isDirectory() && name + "/" == InitVersion::CONTENT_FOLDER;
            if (!folder && !InitVersion::isContentName(name))
                throw base::Error("the archive holds \"" + entry->getFilename() +
                                  "\", which the packaged content may not write");
        }
    } catch (const std::exception& e) {
        initFailed(fileStorageQZZip->relativePath() + " cannot be unpacked: " + describe(e));
        return;
    }
    _totalNumFileUnZip = _leftNumFileUnZip = std::uint32_t(entries.size());
    if (entries.empty()) {
        // No entry gives no event to end on.
        finishMoveQZZip();
        return;
    }
    hookZipReader(true);
    for (const auto& entry : entries) zipFileReader->unzipAsync(entry);
}

void VersionPage::oncompressData(platform::Event& event)
{
    auto* unpacked = dynamic_cast<ziparchive::ZipEvent*>(&event);
    if (disposed_ || !unpacked || !unpacked->entry() || !zipFileReader) return;
    const ziparchive::ZipEntry& entry = *unpacked->entry();
    std::string name = entry.getFilename();
    try {
        const platform::File root = platform::File::applicationStorageDirectory();
        if (entry.isDirectory()) {
            if (name.ends_with('/')) name.pop_back();
            const platform::File folder = root.resolvePath(name);
            clearTheWay(folder, true);
            folder.createDirectory();
        } else {
            const std::shared_ptr<base::ByteArray> data = unpacked->data();
            const platform::File target = root.resolvePath(name);
            clearTheWay(target, false);
            base::trace("解压:" + target.relativePath() + " " + entry.getFilename());
            common::FileText::writeAtomically(target, data ? data->view() : std::string_view{});
        }
    } catch (const std::exception& e) {
        initFailed("\"" + entry.getFilename() + "\" was not written: " + describe(e), platform::storageFaultOf(e));
        return;
    }
    _leftNumFileUnZip -= 1;
    setProgress(TEXT_UNPACKING, percent(_totalNumFileUnZip - _leftNumFileUnZip, _totalNumFileUnZip));
    if (_leftNumFileUnZip == 0 && !disposed_) finishMoveQZZip();
}

void VersionPage::onZipError(platform::Event& event)
{
    if (disposed_ || !zipFileReader) return;
    const auto* error = dynamic_cast<const ziparchive::ZipErrorEvent*>(&event);
    initFailed("the packaged archive cannot be unpacked: " + (error ? error->text() : event.type()));
}

void VersionPage::stopZipReader()
{
    if (!zipFileReader) return;
    hookZipReader(false);
    zipFileReader->close();
    zipFileReader.reset();
}

void VersionPage::finishMoveQZZip()
{
    stopZipReader();
    dropArchives();
    LocalParams_Welcome& params = LocalParams_Welcome::getInstance();
    params.writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 1, true);
    params.writeInt(LocalParams_Welcome::PARAM_APP_VERSION, AppConfig::getVersion(2).toInt(), true);
    checkVersion();
}

void VersionPage::initFailed(const std::string& reason, platform::StorageFault fault)
{
    base::trace("VersionPage: " + reason);
    stopZipReader();
    stopInitVersion();
    dropArchives();
    setState(storageFailureText(fault));
}

const char* VersionPage::storageFailureText(platform::StorageFault fault)
{
    switch (fault) {
    case platform::StorageFault::Full: return TEXT_STORAGE_FULL;
    case platform::StorageFault::ReadOnly: return TEXT_STORAGE_READ_ONLY;
    case platform::StorageFault::Other: break;
    }
    return TEXT_INIT_FAILED;
}

// --- Bundle mode ---

void VersionPage::startInitUncompress()
{
    if (disposed_ || !fileAppQZZip) return;
    _initVersion = base::make<InitVersion>();
    hookInitVersion(true);
    const auto init = _initVersion; // answers may come before uncompress returns
    init->uncompress(*fileAppQZZip, Constants_Welcome::storageDir());
}

void VersionPage::onInitProgressUnzip(platform::Event&)
{
    if (!_initVersion) return;
    setProgress(TEXT_UNPACKING,
                percent(_initVersion->totalNumUnzip() - _initVersion->numLeftUnzip(), _initVersion->totalNumUnzip()));
}

void VersionPage::onInitUnzipComplete(platform::Event&)
{
    stopInitVersion();
    dropArchives();
    // The application's version is not recorded here: the next start unpacks the bundle again.
    LocalParams_Welcome::getInstance().writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 1, true);
    checkVersion();
}

void VersionPage::onInitUnzipError(platform::Event& event)
{
    const auto* failure = dynamic_cast<const VersionEvent*>(&event);
    initFailed(failure ? failure->data().toString() : event.type());
}

void VersionPage::stopInitVersion()
{
    if (!_initVersion) return;
    hookInitVersion(false);
    _initVersion->dispose();
    _initVersion.reset();
}

// --- The content update ---

void VersionPage::checkVersion()
{
    if (disposed_) return;
    setState(TEXT_CHECKING);
    _progressBar->setValue(100);
    _version = base::make<Version>();
    hookVersion(UpdateStep::Check, true);
    _version->checkVersion();
}

void VersionPage::hook(platform::EventDispatcher* target, std::initializer_list<Hook> hooks, bool add)
{
    if (!target) return;
    for (const auto& [type, handler] : hooks) {
        const PlatformListener listener(this, handler);
        if (add)
            target->addEventListener(type, listener);
        else
            target->removeEventListener(type, listener);
    }
}

void VersionPage::hookCopy(bool add)
{
    hook(fileCopy_.get(),
         {{platform::Event::COMPLETE, &VersionPage::onCopyComplete},
          {platform::IOErrorEvent::IO_ERROR, &VersionPage::onCopyError}},
         add);
}

void VersionPage::hookZipReader(bool add)
{
    hook(zipFileReader.get(),
         {{ziparchive::ZipEvent::ZIP_DATA_UNCOMPRESS, &VersionPage::oncompressData},
          {ziparchive::ZipErrorEvent::ERROR, &VersionPage::onZipError},
          {ziparchive::ZipErrorEvent::ZIP_PASSWORD_ERROR, &VersionPage::onZipError},
          {ziparchive::ZipErrorEvent::ZIP_NO_SUCH_METHOD, &VersionPage::onZipError}},
         add);
}

void VersionPage::hookInitVersion(bool add)
{
    hook(_initVersion.get(),
         {{VersionEvent::EVENT_UNZIP_COMPLETE, &VersionPage::onInitUnzipComplete},
          {VersionEvent::EVENT_UNZIP_PROGRESS, &VersionPage::onInitProgressUnzip},
          {VersionEvent::EVENT_UNZIP_ERROR, &VersionPage::onInitUnzipError}},
         add);
}

void VersionPage::hookVersion(UpdateStep step, bool add)
{
    switch (step) {
    case UpdateStep::Check:
        // "eventMustUpdata" stays heard until the update stops.
        hook(_version.get(),
             {{VersionEvent::EVENT_CHECK_VERSION_COMPLETE, &VersionPage::onCheckVersionComplete},
              {VersionEvent::EVENT_CHECK_VERSION_ERROR, &VersionPage::onCheckVersionError}},
             add);
        if (add) hook(_version.get(), {{VersionEvent::EVENT_MUST_UPDATA, &VersionPage::onMustUpdata}}, true);
        return;
    case UpdateStep::Download:
        hook(_version.get(),
             {{VersionEvent::EVENT_DOWNLOAD_COMPLETE, &VersionPage::onVersionDownloadComplete},
              {VersionEvent::EVENT_DOWNLOAD_PROGRESS, &VersionPage::onVersionDownloadProgress},
              {VersionEvent::EVENT_DOWNLOAD_ERROR, &VersionPage::onVersionDownloadError},
              {VersionEvent::EVENT_STORAGE_ERROR, &VersionPage::onStorageError}},
             add);
        return;
    case UpdateStep::Unzip:
        hook(_version.get(),
             {{VersionEvent::EVENT_UNZIP_COMPLETE, &VersionPage::onUnzipComplete},
              {VersionEvent::EVENT_UNZIP_PROGRESS, &VersionPage::onProgressUnzip},
              {VersionEvent::EVENT_UNZIP_ERROR, &VersionPage::onUnzipError},
              {VersionEvent::EVENT_STORAGE_ERROR, &VersionPage::onStorageError}},
             add);
        return;
    }
}

void VersionPage::onCheckVersionError(platform::Event&)
{
    hookVersion(UpdateStep::Check, false);
    setState(TEXT_CHECK_FAILED);
}

void VersionPage::onMustUpdata(platform::Event& event)
{
    const auto* must = dynamic_cast<const VersionEvent*>(&event);
    updataUrl_ = must ? must->data().toString() : std::string();
    initUpdataUI();
}

void VersionPage::onCheckVersionComplete(platform::Event&)
{
    hookVersion(UpdateStep::Check, false);
    if (!_version) return;
    if (!_version->needDwonLoad()) {
        base::trace("没有需要更新的内容，直接切换到登陆状态");
        showLogin();
        return;
    }
    hookVersion(UpdateStep::Download, true);
    setState(TEXT_DOWNLOADING);
    _version->downloadUpdates();
}

void VersionPage::onVersionDownloadProgress(platform::Event&)
{
    if (!_version) return;
    setProgress(TEXT_DOWNLOADING, percent(_version->bytesDownloaded(), _version->totalBytesDownload()));
}

void VersionPage::onVersionDownloadError(platform::Event&)
{
    if (_downLoadedErrorTimes < MAX_DOWNLOAD_RETRIES) {
        setState(TEXT_RETRYING);
        startTimer(RETRY_DELAY_MS, &VersionPage::reloadFile);
        return;
    }
    // Given up: the files this update staged go, so storage stays as it was before it.
    stopVersion();
    setState(TEXT_DOWNLOAD_FAILED);
}

void VersionPage::reloadFile()
{
    if (disposed_ || !_version) return;
    _downLoadedErrorTimes += 1;
    _version->downLoadLastUpdate();
}

void VersionPage::onVersionDownloadComplete(platform::Event&)
{
    hookVersion(UpdateStep::Download, false);
    if (!_version) return;
    hookVersion(UpdateStep::Unzip, true);
    setState(TEXT_UNZIPPING);
    _version->unzipUpdates();
}

void VersionPage::onProgressUnzip(platform::Event&)
{
    if (!_version) return;
    setProgress(TEXT_UNZIPPING,
                percent(_version->totalNumUnzip() - _version->numLeftUnzip(), _version->totalNumUnzip()));
}

void VersionPage::onUnzipComplete(platform::Event&)
{
    stopVersion();
    showLogin();
}

void VersionPage::onUnzipError(platform::Event& event)
{
    const auto* failure = dynamic_cast<const VersionEvent*>(&event);
    base::trace("VersionPage: the update was not unpacked: " + (failure ? failure->data().toString() : event.type()));
    stopVersion();
    setState(TEXT_DOWNLOAD_FAILED);
}

void VersionPage::onStorageError(platform::Event& event)
{
    const auto* failure = dynamic_cast<const VersionEvent*>(&event);
    base::trace("VersionPage: storage refused the update: " + (failure ? failure->data().toString() : event.type()));
    const platform::StorageFault fault = _version ? _version->storageFault() : platform::StorageFault::Other;
    stopVersion();
    setState(storageFailureText(fault));
}

void VersionPage::stopVersion()
{
    if (!_version) return;
    hookVersion(UpdateStep::Check, false);
    hookVersion(UpdateStep::Download, false);
    hookVersion(UpdateStep::Unzip, false);
    hook(_version.get(), {{VersionEvent::EVENT_MUST_UPDATA, &VersionPage::onMustUpdata}}, false);
    _version->dispose();
    _version.reset();
}

void VersionPage::showLogin()
{
    if (disposed_ || over_) return;
    over_ = true;
    dispatchEventWith(EVETN_VERSION_OVER);
}

// --- The forced-update dialog ---

void VersionPage::initUpdataUI()
{
    if (disposed_ || updataui1) return;
    const double uiScale = Constants_Welcome::uiScale();
    const double stageWidth = Constants_Welcome::StageWidth;
    updataui1 = getImage("bg1", false);
    updataui3 = getImage("ok_upSkin", true);
    if (!updataui1 || !updataui3) {
        base::trace("VersionPage: the welcome atlas lacks the forced-update dialog");
        setState(TEXT_MUST_UPDATE);
        return;
    }
    updataui1->setScale(Constants_Welcome::RationScreenMax);
    updataui1->setX((stageWidth - updataui1->width()) / 2);
    updataui1->setMy(kDialogDesignY);

    const std::int32_t h2 = FontSize_Welcome::H2();
    updataui5 =
        base::make<engine::text::TextField>(std::int32_t(updataui1->width() - 60), std::int32_t(updataui1->height()),
                                            TEXT_MUST_UPDATE, "Verdana", h2, 0x5C442A, false);
    updataui5->setHAlign("center");
    updataui5->setVAlign("center");
    updataui5->setX(updataui1->x() + 25 * uiScale);
    updataui5->setY(updataui1->y() - 50 * uiScale);
    updataui5->setTouchable(false);

    updataui3->setScale(uiScale);
    updataui3->setX(stageWidth / 2 - updataui3->width() / 2);
    updataui3->setY(updataui1->y() + updataui1->height() - updataui3->height() - 20 * uiScale);
    updataui3->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &VersionPage::onTouch));

    addChild(updataui1);
    addChild(updataui5);
    addChild(updataui3);
    // Said like a state text: the page stops here.
    base::trace("[VersionPage] " + std::string(TEXT_MUST_UPDATE));
}

void VersionPage::onTouch(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touchEvent || !updataui3) return;
    if (!touchEvent->getTouch(updataui3.get(), engine::events::TouchPhase::ENDED)) return;
    try {
        platform::navigateToURL(platform::URLRequest(updataUrl_));
    } catch (const base::Error& e) {
        // Only http and https addresses leave the game.
        base::trace("VersionPage: the update address is not opened: " + e.toString());
    }
}

// --- The end ---

void VersionPage::dropArchives()
{
    try {
        if (fileStorageQZZip && fileStorageQZZip->exists()) fileStorageQZZip->deleteFile();
    } catch (const base::Error& e) {
        // Left behind; the next first-run unpacking deletes it before it copies.
        base::trace("VersionPage: the copied archive was not deleted: " + e.toString());
    }
    fileAppQZZip.reset();
    fileStorageQZZip.reset();
}

void VersionPage::startTimer(double delayMs, void (VersionPage::*then)())
{
    cancelTimer();
    timer_ = platform::setTimeout(base::Callback<void()>(this,
                                                         [this, then] {
                                                             timer_ = 0;
                                                             (this->*then)();
                                                         }),
                                  delayMs);
}

void VersionPage::cancelTimer()
{
    if (timer_ != 0) platform::clearTimeout(timer_);
    timer_ = 0;
}

void VersionPage::dispose()
{
    if (disposed_) {
        Sprite::dispose();
        return;
    }
    disposed_ = true;
    cancelTimer();
    stopCopy();
    stopZipReader();
    stopInitVersion();
    stopVersion();
    _atlas.reset();
    if (_progressBar) _progressBar->removeFromParent(true);
    for (auto* image : {&_progressBG, &_cloudLeft, &_cloudRight, &updataui1, &updataui3}) {
        if (*image) (*image)->removeFromParent(true);
    }
    if (_tfState) _tfState->removeFromParent(true);
    if (updataui5) updataui5->removeFromParent(true);
    Sprite::dispose();
}

} // namespace qz::welcome
