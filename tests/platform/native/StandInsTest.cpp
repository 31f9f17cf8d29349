#include "base/Error.h"
#include "base/Json.h"
#include "platform/ManualLoop.h"
#include "platform/files/File.h"
#include "platform/native/Capabilities.h"
#include "platform/native/CredentialStore.h"
#include "platform/native/LocationChangeEvent.h"
#include "platform/native/Mouse.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/native/RemoteNotificationEvent.h"
#include "platform/native/RemoteNotifier.h"
#include "platform/native/StageWebView.h"
#include "platform/native/System.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLVariables.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using Strings = std::vector<std::string>;

namespace {

struct StandIns : ManualLoop {
    std::filesystem::path dir;
    std::vector<std::pair<std::string, std::string>> opened;
    UrlOpener savedOpener;

    void SetUp() override
    {
        ManualLoop::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-standins-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        savedOpener = setUrlOpener(
            [this](const std::string& url, const std::string& window) { opened.emplace_back(url, window); });
    }
    void TearDown() override
    {
        setUrlOpener(std::move(savedOpener));
        NativeApplication::resetForTests();
        RemoteNotifier::setDeviceToken(std::nullopt);
        StageWebView::setOpensInBrowser(false);
        Capabilities::reset();
        System::reset();
        Multitouch::reset();
        Mouse::reset();
        CredentialStore::setFile({});
        std::filesystem::remove_all(dir);
        ManualLoop::TearDown();
    }
    void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

} // namespace

TEST_F(StandIns, NavigateOpensOnlyHttpAddressesThroughTheOpener)
{
    URLRequest page("https://example.invalid/pay?amount=5");
    navigateToURL(page, "_self");
    URLRequest withData("http://example.invalid/a");
    withData.setData(base::Value(base::make<URLVariables>("x=1")));
    navigateToURL(withData);
    EXPECT_EQ(opened,
              (std::vector<std::pair<std::string, std::string>>{{"https://example.invalid/pay?amount=5", "_self"},
                                                                {"http://example.invalid/a?x=1", "_blank"}}));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "app:/x", "HTTP://ok.invalid/a b",
                            "http://x.invalid/\n--evil", "-h", "", "mailto:a@b.invalid"}) {
        EXPECT_THROW(navigateToURL(URLRequest(bad)), base::SecurityError) << bad;
    }
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(StandIns, NativeApplicationRecordsAndEndsTheRun)
{
    auto app = NativeApplication::nativeApplication();
    EXPECT_EQ(app, NativeApplication::nativeApplication());
    EXPECT_THROW(NativeApplication(), base::Error) << "a second instance is refused";
    Strings events;
    for (const char* type : {"activate", "deactivate"}) {
        app->addEventListener(type, EventDispatcher::Listener([&](Event& e) { events.push_back(e.type()); }));
    }
    app->setSystemIdleMode("keepAwake");
    app->notifyDeactivated();
    app->setSystemIdleMode("normal");
    app->notifyActivated();
    EXPECT_THROW(app->setSystemIdleMode("sleepy"), base::ArgumentError);
    EXPECT_EQ(events, (Strings{"deactivate", "activate"}));

    // exit ends a running loop after the turn.
    loop->post([&] { app->exit(0); });
    loop->run(); // returns only because exit quit it
    EXPECT_EQ(app->exitCode(), 0);
    EXPECT_EQ(app->calls(),
              (Strings{"systemIdleMode keepAwake", "deactivate", "systemIdleMode normal", "activate", "exit 0"}));
}

TEST_F(StandIns, TheDescriptorComesFromTheSettingsFileOrTheApplicationDirectory)
{
    write(dir / "application.xml", "<application><versionNumber>1.3.7</versionNumber></application>");
    NativeApplication::setDescriptorFile((dir / "application.xml").string());
    EXPECT_EQ(NativeApplication::nativeApplication()->applicationDescriptor(),
              "<application><versionNumber>1.3.7</versionNumber></application>");
    NativeApplication::setDescriptorFile((dir / "missing.xml").string());
    EXPECT_NE(
        NativeApplication::nativeApplication()->applicationDescriptor().find("<versionNumber>0.0.0</versionNumber>"),
        std::string::npos);
    // None named: the application directory's own.
    std::filesystem::create_directories(dir / "app");
    write(dir / "app" / "application.xml", "<application><versionNumber>1.3.0</versionNumber></application>");
    platform::File::setApplicationDirectory((dir / "app").string());
    NativeApplication::setDescriptorFile({});
    EXPECT_EQ(NativeApplication::nativeApplication()->applicationDescriptor(),
              "<application><versionNumber>1.3.0</versionNumber></application>");
    // A device is read to the cap, no further.
    NativeApplication::setDescriptorFile("/dev/zero");
    EXPECT_NE(
        NativeApplication::nativeApplication()->applicationDescriptor().find("<versionNumber>0.0.0</versionNumber>"),
        std::string::npos);
}

TEST_F(StandIns, RemoteNotifierHandsOutTheConfiguredTokenFromTheLoop)
{
    auto notifier = base::make<RemoteNotifier>();
    Strings tokens;
    notifier->addEventListener("token", EventDispatcher::Listener([&](Event& e) {
                                   tokens.push_back(static_cast<RemoteNotificationEvent&>(e).tokenId());
                               }));
    notifier->subscribe({{"alert", "badge", "sound"}});
    loop->runOnce(0);
    EXPECT_TRUE(tokens.empty()) << "no token configured, none delivered";

    RemoteNotifier::setDeviceToken("device-token-1");
    notifier->subscribe({{"alert"}});
    EXPECT_TRUE(tokens.empty()) << "delivered from the loop, not inside subscribe";
    loop->runOnce(0);
    notifier->deliverToken("device-token-2");
    loop->runOnce(0);
    EXPECT_EQ(tokens, (Strings{"device-token-1", "device-token-2"}));
    EXPECT_EQ(notifier->subscriptions(), (std::vector<Strings>{{"alert", "badge", "sound"}, {"alert"}}));
    RemoteNotificationEvent e("token", false, false, {}, "device-token-1");
    EXPECT_EQ(e.toString().find("device-token"), std::string::npos) << "the token stays out of the trace";
}

TEST_F(StandIns, WebViewRecordsCompletesAndFollowsLocations)
{
    auto view = base::make<StageWebView>();
    Strings events;
    view->addEventListener("complete", EventDispatcher::Listener([&] { events.push_back("complete"); }));
    view->addEventListener("locationChange", EventDispatcher::Listener([&](Event& e) {
                               events.push_back("location " + static_cast<LocationChangeEvent&>(e).location());
                           }));
    view->setViewPort(base::Rectangle{0, 0, 640, 960});
    view->loadURL("http://pay.invalid/alipay/alipayto.php?account=a&server_id=1&amount=6");
    EXPECT_TRUE(events.empty());
    loop->runOnce(0);
    view->simulateLocationChange("http://pay.invalid/alipay/callback.php?ok=1");
    EXPECT_EQ(events, (Strings{"complete", "location http://pay.invalid/alipay/callback.php?ok=1"}));
    EXPECT_TRUE(opened.empty()) << "headless: nothing opens outside";

    StageWebView::setOpensInBrowser(true);
    view->loadURL("https://feedback.invalid/faqin.php");
    view->loadURL("file:///etc/passwd");
    view->dispose();
    loop->runOnce(0);
    EXPECT_EQ(events.size(), 2u) << "a disposed view sends nothing more";
    EXPECT_EQ(view->loadedUrls().size(), 3u);
    ASSERT_EQ(opened.size(), 1u) << "only the http page opened in the browser";
    EXPECT_EQ(opened[0].first, "https://feedback.invalid/faqin.php");
}

TEST_F(StandIns, CredentialStoreKeepsSecretsInAPrivateFile)
{
    const auto file = dir / "private" / "credentials";
    CredentialStore::setFile(file.string());
    EXPECT_EQ(CredentialStore::getItem("password"), std::nullopt);
    CredentialStore::setItem("password", "s3cr3t pässwörd");
    CredentialStore::setItem("other", std::string("\0\x01", 2));
    EXPECT_EQ(CredentialStore::getItem("password"), "s3cr3t pässwörd");
    EXPECT_EQ(CredentialStore::getItem("other"), std::string("\0\x01", 2));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(CredentialStore::getItem("password"), "s3cr3t pässwörd");
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "made private again when found readable by others";

    CredentialStore::removeItem("password");
    EXPECT_EQ(CredentialStore::getItem("password"), std::nullopt);
    EXPECT_EQ(CredentialStore::getItem("other"), std::string("\0\x01", 2));

    write(file, std::string("QZCRED1\n\x00\x00\x00\x09pass", 16));
    EXPECT_EQ(CredentialStore::getItem("other"), std::nullopt) << "a damaged file counts as empty";
    CredentialStore::setItem("password", "again");
    EXPECT_EQ(CredentialStore::getItem("password"), "again");
    CredentialStore::reset();
    EXPECT_FALSE(std::filesystem::exists(file));
    for (const auto& t : traces) {
        EXPECT_EQ(t.find("s3cr3t"), std::string::npos);
        EXPECT_EQ(t.find("password"), std::string::npos);
    }
}

TEST_F(StandIns, CredentialFileFormat)
{
    const CredentialStore::Items items{{"a", "1"}, {"", ""}, {"name", std::string(300, 'v')}};
    EXPECT_EQ(CredentialStore::parse(CredentialStore::serialize(items)), items);
    EXPECT_EQ(CredentialStore::parse("QZCRED1\n"), CredentialStore::Items{});
    for (std::string_view bad :
         {std::string_view(""), std::string_view("QZCRED2\n"), std::string_view("QZCRED1\n\x00\x00\x00", 11),
          std::string_view("QZCRED1\n\xFF\xFF\xFF\xFF"
                           "abc",
                           15),
          std::string_view("QZCRED1\n\x00\x00\x00\x01"
                           "a",
                           13)}) {
        EXPECT_EQ(CredentialStore::parse(bad), std::nullopt);
    }
}

TEST_F(StandIns, DeviceFactsStartAsAHeadlessPhoneWouldTellThem)
{
    EXPECT_EQ(Capabilities::screenDPI(), 326);
    EXPECT_EQ(Capabilities::cpuArchitecture(), "x86");
    EXPECT_GT(System::totalMemory(), 0) << "the process's own memory when no setting is given";
    EXPECT_FALSE(Mouse::supportsCursor()) << "no pointer headless, as on a phone";
    Capabilities::setScreenDPI(-3);
    EXPECT_EQ(Capabilities::screenDPI(), 326) << "a density that is not above 0 is not taken";
    EXPECT_THROW(Multitouch::setInputMode("pen"), base::ArgumentError);
}

TEST_F(StandIns, TheCursorIsOneOfTheRuntimesAndReachesTheWindowOnChange)
{
    Strings shown;
    Mouse::setCursorHook([&](const std::string& c) { shown.push_back(c); });
    EXPECT_EQ(Mouse::cursor(), "auto");
    Mouse::setCursor("button");
    Mouse::setCursor("button");
    Mouse::setCursor("ibeam");
    EXPECT_THROW(Mouse::setCursor("crosshair"), base::ArgumentError);
    EXPECT_EQ(Mouse::cursor(), "ibeam");
    EXPECT_EQ(shown, (Strings{"button", "ibeam"}));
}
