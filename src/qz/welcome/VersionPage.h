#pragma once
// The update page: the first thing the player sees above the welcome background. Between its
// arrival on the stage and "eventVersionOver" it
//
// 0. waits, saying so (TEXT_STORAGE_BUSY), while another client holds the storage folder
//    (platform::StorageLock), asking again every STORAGE_WAIT_MS; nothing in storage is touched
//    before;
// 1. fetches the entrance configuration of the build's platform id (RequestConfig) and makes its
//    account-service address AppConfig's ApiURL (unless the platform is PLATFORM_SV; the built-in
//    address with `_useBuiltInApiUrl`; the settings' `iosTestApiUrl` on PLATFORM_IOS_TEST);
// 2. on the first start of an application version ("finishMoveQZZip" 0, or a stored "appVersion"
//    below AppConfig::getVersion(2)) copies the packaged "quillframe.zip" into storage and unpacks
//    it there, then records "finishMoveQZZip" 1 and "appVersion"; in bundle mode
//    (PlatformConfig's `_jiami`) InitVersion unpacks the packaged bundle instead, and only
//    "finishMoveQZZip" is recorded. In unzip mode without "appstoreZip" 1 nothing is unpacked;
// 3. runs the content update (Version): the forced-update dialog when the application is too old,
//    otherwise the downloads, retried after 1000 ms up to 51 times in the whole run, and the
//    unpacking of the downloaded archives;
// 4. dispatches "eventVersionOver" (EVETN_VERSION_OVER) on itself, once.
//
// Every step shows its text in the state line and its progress on the bar; the shown percentage
// follows the bar's curve (`getshowValue`). Each failure shows its message and stops the page for
// good (the player starts the application again): the entrance ("网络超时，请稍后再试!"), the copy,
// a packaged archive or bundle that cannot be read or names a file the content may not write, a
// write that fails, storage that refuses the update ("初始化游戏发生错误，建议重新安装游戏!"; when the
// system's reason for a failed write says storage is full or cannot be written, TEXT_STORAGE_FULL
// or TEXT_STORAGE_READ_ONLY instead, and the reason is traced in every case), the
// check ("检查更新失败！请检查您的网络状况～"), the downloads given up and the update's archives
// ("下载更新失败，请检查您的网络～"). An unpacking cut off leaves the parameters as they were, so the
// next start unpacks again.
//
// The packaged archive may write only "version.json" and paths below "quillframe/" in storage
// (InitVersion::isContentName); an entry naming anything else (the parameter file, say) stops the
// unpacking before anything is written. Entries are written beside their target and renamed;
// missing folders are made, and whatever stands in an entry's way (a folder or a link where it has
// a file, a file or a link where it has a folder) is the content damaged, and is removed.
//
// The welcome screen makes the page with the welcome atlas (borrowed), adds it to its display list,
// listens for EVETN_VERSION_OVER and, when the main content cannot be loaded, shows its message with
// `showError`. `dispose` stops whatever runs (the copy's answer, the zip reader, the bundle, the
// update, the bundle start and retry timers); nothing happens after it.
#include "engine/display/Sprite.h"
#include "platform/files/StorageFault.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace platform {
class Event;
class EventDispatcher;
class File;
class FileCopy;
} // namespace platform
namespace ziparchive {
class ZipFileReader;
}

namespace qz::welcome {

class InitVersion;
class Version;
class WelcomeProgressBar;

class VersionPage : public engine::display::Sprite {
public:
    static constexpr const char* EVETN_VERSION_OVER = "eventVersionOver";

    // The state line's texts.
    static constexpr const char* TEXT_START = "初始化游戏中...";
    static constexpr const char* TEXT_ENTRANCE_FAILED = "网络超时，请稍后再试!";
    static constexpr const char* TEXT_COPYING = "正在复制文件，无需流量...";
    static constexpr const char* TEXT_UNPACKING = "初始化游戏中，无需流量...";
    static constexpr const char* TEXT_INIT_FAILED = "初始化游戏发生错误，建议重新安装游戏!";
    // In place of TEXT_INIT_FAILED when the system's reason says it is storage itself: no room
    // left, or nothing may be written there. Reinstalling would not help.
    static constexpr const char* TEXT_STORAGE_FULL = "存储空间不足，请清理后重新启动游戏!";
    static constexpr const char* TEXT_STORAGE_READ_ONLY = "存储无法写入，请检查权限后重启游戏!";
    static constexpr const char* TEXT_CHECKING = "载入中...";
    static constexpr const char* TEXT_CHECK_FAILED = "检查更新失败！请检查您的网络状况～";
    static constexpr const char* TEXT_DOWNLOADING = "正在下载更新包...";
    static constexpr const char* TEXT_RETRYING = "网络不稳定，断线重连中～";
    static constexpr const char* TEXT_DOWNLOAD_FAILED = "下载更新失败，请检查您的网络～";
    static constexpr const char* TEXT_UNZIPPING = "正在解压文件，无需流量...";
    static constexpr const char* TEXT_MUST_UPDATE = "系统发现你的版本太旧了,请更新版本?";
    // While another client uses the same storage folder (platform::StorageLock).
    static constexpr const char* TEXT_STORAGE_BUSY = "已有一个游戏正在运行，等待其退出...";

    // The packaged archive, in the application directory and as copied to the storage root.
    static constexpr const char* QZ_ZIP = "quillframe.zip";
    // Retries of failed downloads in one run, and the pause before each.
    static constexpr std::int32_t MAX_DOWNLOAD_RETRIES = 51;
    static constexpr double RETRY_DELAY_MS = 1000;
    // The pause before the bundle is unpacked.
    static constexpr double BUNDLE_DELAY_MS = 10;
    // How often the page asks again for storage another client holds.
    static constexpr double STORAGE_WAIT_MS = 1000;

    explicit VersionPage(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~VersionPage() override;

    // Shows `text` in the state line.
    void showError(const std::string& text);

    // Drops the atlas, stops and disposes what runs, removes and disposes the bar, trough, state
    // line, clouds and dialog, then disposes the sprite.
    void dispose() override;

    // The percentage the state line shows for a real one of `v`: 4 v up to 20, then
    // int(80 + (v - 20) / 4).
    static std::int32_t getshowValue(std::int32_t v);

    // What the page shows, for the welcome screen and tests.
    std::string stateText() const;
    const std::shared_ptr<WelcomeProgressBar>& progressBar() const { return _progressBar; }
    // The forced-update button; null until the dialog is shown.
    const std::shared_ptr<engine::display::Image>& updateButton() const { return updataui3; }
    const std::string& updataUrl() const { return updataUrl_; }
    // Download retries made in this run.
    std::int32_t downLoadedErrorTimes() const { return _downLoadedErrorTimes; }

private:
    void onAddToStage(engine::events::Event* event);
    void initUI();
    std::shared_ptr<engine::display::Image> getImage(const char* name, bool touchable) const;
    void setState(const std::string& text);
    void setProgress(const char* text, std::int32_t p);
    void waitForStorage();

    // Start decision and first-run unpacking.
    void requestCallback(bool success);
    void moveQuillFrameZip();
    void startInitUncompress();
    void onCopyComplete(platform::Event& event);
    void onCopyError(platform::Event& event);
    void stopCopy();
    void oncompressData(platform::Event& event);
    void onZipError(platform::Event& event);
    void stopZipReader();
    void finishMoveQZZip();
    void initFailed(const std::string& reason, platform::StorageFault fault = platform::StorageFault::Other);
    // What to tell of a storage failure: TEXT_INIT_FAILED, or what the fault says of storage.
    static const char* storageFailureText(platform::StorageFault fault);
    void onInitProgressUnzip(platform::Event& event);
    void onInitUnzipComplete(platform::Event& event);
    void onInitUnzipError(platform::Event& event);
    void stopInitVersion();

    // The content update.
    void checkVersion();
    void onCheckVersionError(platform::Event& event);
    void onMustUpdata(platform::Event& event);
    void onCheckVersionComplete(platform::Event& event);
    void onVersionDownloadProgress(platform::Event& event);
    void onVersionDownloadError(platform::Event& event);
    void reloadFile();
    void onVersionDownloadComplete(platform::Event& event);
    void onProgressUnzip(platform::Event& event);
    void onUnzipComplete(platform::Event& event);
    void onUnzipError(platform::Event& event);
    void onStorageError(platform::Event& event);
    void stopVersion();
    void showLogin();

    // The forced-update dialog.
    void initUpdataUI();
    void onTouch(engine::events::Event* event);

    // Adds (or removes) the page's listeners on what runs: the copy, the zip reader, the bundle,
    // and the update by step; each list is the one both adding and removing go through.
    using Hook = std::pair<const char*, void (VersionPage::*)(platform::Event&)>;
    enum class UpdateStep { Check, Download, Unzip };
    void hook(platform::EventDispatcher* target, std::initializer_list<Hook> hooks, bool add);
    void hookCopy(bool add);
    void hookZipReader(bool add);
    void hookInitVersion(bool add);
    void hookVersion(UpdateStep step, bool add);

    // Deletes the storage copy of the packaged archive, when there is one, and forgets both files.
    void dropArchives();
    // The one-shot timer (the wait for storage, the bundle start or the retry) calls `then` after
    // `delayMs`.
    void startTimer(double delayMs, void (VersionPage::*then)());
    void cancelTimer();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<Version> _version;
    std::shared_ptr<engine::display::Image> _progressBG;
    std::shared_ptr<WelcomeProgressBar> _progressBar;
    std::shared_ptr<engine::display::Image> _cloudLeft;
    std::shared_ptr<engine::display::Image> _cloudRight;
    std::shared_ptr<engine::text::TextField> _tfState;
    std::shared_ptr<InitVersion> _initVersion;
    std::unique_ptr<platform::File> fileAppQZZip;
    std::unique_ptr<platform::File> fileStorageQZZip;
    std::shared_ptr<platform::FileCopy> fileCopy_;
    std::shared_ptr<ziparchive::ZipFileReader> zipFileReader;
    std::uint32_t _totalNumFileUnZip = 0;
    std::uint32_t _leftNumFileUnZip = 0;
    std::int32_t _downLoadedErrorTimes = 0;
    std::string updataUrl_;
    std::shared_ptr<engine::display::Image> updataui1;
    std::shared_ptr<engine::display::Image> updataui3;
    std::shared_ptr<engine::text::TextField> updataui5;

    std::uint32_t timer_ = 0; // the wait for storage, the bundle start or the retry, whichever is pending
    bool over_ = false;
    bool disposed_ = false;
};

} // namespace qz::welcome
