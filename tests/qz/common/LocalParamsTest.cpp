/*
 * Checks how the game's local settings are loaded, defaulted, shared and saved in one JSON file,
 * and that the password is kept elsewhere. Tests plant a file in storage, call params() to load
 * it, then compare the file on disk with what the object returns. resetServices stands for a new
 * run: it must come before a planted file is read, as the instance already loaded would otherwise
 * answer.
 */
#include "qz/common/LocalParams.h"

#include "base/Json.h"
#include "base/Value.h"
#include "platform/native/CredentialStore.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalFileStore.h"
#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

using base::Value;
using qz::common::LocalFileStore;
using qz::common::LocalParams;

namespace {

class LocalParamsTest : public CommonServicesTest {
protected:
    static constexpr const char* kFile = "localParams.json";
    // Parses the file afresh on each call, so it shows what was really written and not what
    // LocalParams holds in memory.
    Value onDisk() const { return base::Json::parse(storageText(kFile)); }
    // The file's members as "key=json" lines, in order.
    std::string members() const
    {
        std::string out;
        onDisk().forEachField(
            [&](const std::string& k, const Value& v) { out += k + "=" + *base::Json::stringify(v) + ";"; });
        return out;
    }
    // The first call after a reset creates the object and loads the file, so a bare params() in a
    // test is there for that effect.
    LocalParams& params() { return LocalParams::getInstance(); }
};

// The order counts too, because members() lists the fields as they stand in the file.
constexpr const char* kDefaults = "finishMoveQZZip=0;bgmMute=0;bgmVolumn=100;btnSoundOpen=1;firstlogin=0;";

TEST_F(LocalParamsTest, FirstRunWritesExactlyTheDefaults)
{
    ASSERT_FALSE(storageHas(kFile));
    params();
    EXPECT_EQ(members(), kDefaults);
    EXPECT_EQ(params().readInt(LocalParams::PARAM_BTN_SOUND_OPEN), 1);
}

TEST_F(LocalParamsTest, AnUnreadableFileIsReplacedByTheDefaults)
{
    // Cut-off JSON, valid JSON that is not an object, an empty file, a byte-order mark before
    // broken text and a file one byte over the size limit all count as unreadable.
    const std::string bad[] = {
        "{\"account\":", "[1,2]", "42", "", "\xEF\xBB\xBF{nope}", std::string(LocalFileStore::kMaxFileBytes + 1, ' ')};
    for (const auto& text : bad) {
        SCOPED_TRACE(text.substr(0, 20));
        resetServices();
        putStorage(kFile, text);
        params();
        EXPECT_EQ(members(), kDefaults);
    }
}

TEST_F(LocalParamsTest, WhatStandsInThePlaceOfTheFileGoesAndTheSettingsAreKeptAgain)
{
    namespace fs = std::filesystem;
    // arrange is a function so that it runs only after the loop has emptied the storage folder.
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a folder", [&] { putStorage(std::string(kFile) + "/held.txt", "x"); }},
        {"a link leading out of storage",
         [&] {
             put(tmp / "outside.json", R"({"bgmMute":1})");
             fs::create_symlink(tmp / "outside.json", tmp / "storage" / kFile);
         }},
        {"a dangling link", [&] { fs::create_symlink(tmp / "storage" / "nowhere", tmp / "storage" / kFile); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetServices();
        fs::remove_all(tmp / "storage");
        fs::create_directories(tmp / "storage");
        c.arrange();
        params().writeInt(LocalParams::PARAM_BGM_MUTE, 1);
        // symlink_status does not follow links, so a link left in place would fail here even if it
        // led to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tmp / "storage" / kFile)));
        EXPECT_TRUE(traced(std::string(kFile) + " is a "));
        // The next run finds the setting.
        resetServices();
        // Reading 1 after the reset proves the value came from the new file, since the default is
        // 0.
        EXPECT_EQ(params().readInt(LocalParams::PARAM_BGM_MUTE), 1);
    }
    EXPECT_EQ(slurp(tmp / "outside.json"), R"({"bgmMute":1})") << "nothing the link led to is touched";
}

TEST_F(LocalParamsTest, MissingKeysGiveTheirDefaultsAndOnlyThoseAreStored)
{
    putStorage(kFile, R"({"account":"ninja","bgmMute":"1"})");
    EXPECT_EQ(params().readInt("bgmMute"), 1) << "a stored text reads as a number";
    const std::string before = storageText(kFile);
    // Without a default, a missing number reads as -1 and a missing text as none.
    EXPECT_EQ(params().readInt("serverPort"), -1);
    EXPECT_FALSE(params().readString("serverName"));
    EXPECT_EQ(storageText(kFile), before) << "keys without defaults write nothing";

    EXPECT_EQ(params().readInt("bgmVolumn"), 100);
    // The default is stored in the type that was asked for: read as text, firstlogin lands in the
    // file as "0", while bgmVolumn, read as a number, lands as 100.
    EXPECT_EQ(params().readString("firstlogin"), "0");
    EXPECT_EQ(members(), R"(account="ninja";bgmMute="1";bgmVolumn=100;firstlogin="0";)");
    EXPECT_EQ(params().readString("account"), "ninja");
    EXPECT_EQ(params().readString("bgmVolumn"), "100");
}

TEST_F(LocalParamsTest, UnflushedWritesWaitForTheNextFlushedOne)
{
    params();
    // The last argument false keeps the value in memory only. The next flushed write saves the
    // whole object, so account reaches the file together with appstoreZip.
    params().writeString("account", "abc", false);
    EXPECT_EQ(members(), kDefaults);
    EXPECT_EQ(params().readString("account"), "abc");
    params().writeInt("appstoreZip", 1);
    EXPECT_EQ(members(), std::string(kDefaults) + R"(account="abc";appstoreZip=1;)");
}

TEST_F(LocalParamsTest, ThePasswordNeverReachesTheFile)
{
    params().writeString(LocalParams::PARAM_PASSWORD, "hunter2");
    params().writeString("account", "ninja");
    // Searches the raw text, so the password would be found under any key.
    EXPECT_EQ(storageText(kFile).find("hunter2"), std::string::npos);
    EXPECT_FALSE(onDisk().has("password"));
    EXPECT_EQ(params().readString(LocalParams::PARAM_PASSWORD), "hunter2");
    EXPECT_EQ(qz::common::CredentialLink::current().getItem("password"), "hunter2");

    // A password left in the file by an older client moves to the protected storage.
    resetServices();
    putStorage(kFile, R"({"account":"ninja","password":"old-secret"})");
    EXPECT_EQ(params().readString("password"), "old-secret");
    // The file has been rewritten without the password, and the other member is kept.
    EXPECT_EQ(storageText(kFile), R"({"account":"ninja"})");
}

TEST_F(LocalParamsTest, TheShellsHolderAndTheGameShareOneObject)
{
    params();
    // The application shell opens the same file with its own first-run object.
    auto shell = LocalFileStore::open(kFile, [] { return Value::object({{"finishMoveQZZip", 0}}); });
    // The writes alternate between the two holders. If each had its own copy, a later save by one
    // would drop the key the other had just written.
    shell->set("currentversion", "1.0.7");
    params().writeString("account", "ninja");
    shell->set("newversion", "1.0.8");
    EXPECT_EQ(onDisk().get("currentversion"), Value("1.0.7"));
    EXPECT_EQ(onDisk().get("account"), Value("ninja"));
    EXPECT_EQ(params().readString("newversion"), "1.0.8");
}

TEST_F(LocalParamsTest, AnInterruptedWriteKeepsTheOldFile)
{
    putStorage(kFile, R"({"account":"ninja","bgmMute":0})");
    params();
    const std::string before = storageText(kFile);

    // A file-size limit cuts the next write short, as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with the "File too large" error expected below.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 16 bytes cannot hold the 200-character value. Only the soft limit is lowered, so it can be
    // raised again afterwards.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    params().writeString("account", std::string(200, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit is lifted before the handler returns; in the other order, a write in between could
    // end the process.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(storageText(kFile), before);
    EXPECT_TRUE(traced("localParams.json was not written"));
    EXPECT_TRUE(traced("localParams.json cannot be written: File too large.")) << "with the system's reason";
    EXPECT_EQ(params().readString("account"), std::string(200, 'x')) << "the value stays in memory";
    // Nothing unfinished is left beside it.
    std::vector<std::string> names;
    // A temporary file left by the failed write would appear as a second name.
    for (const auto& e : std::filesystem::directory_iterator(tmp / "storage"))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{kFile}));

    // The next write goes through whole.
    params().writeInt("bgmMute", 1);
    // The failed value was still in memory, so saving another key carried it to disk.
    EXPECT_EQ(onDisk().get("account"), Value(std::string(200, 'x')));
}

} // namespace

TEST_F(LocalParamsTest, ThePlatformStoreKeepsThePasswordAcrossRuns)
{
    const auto file = tmp / "credentials";
    // Points the store at a file in the test's own folder before it is installed and written to.
    platform::CredentialStore::setFile(file.string());
    qz::common::CredentialLink::installPlatformStore();

    params().writeString(LocalParams::PARAM_PASSWORD, "hunter2");
    EXPECT_EQ(storageText(kFile).find("hunter2"), std::string::npos);
    EXPECT_EQ(platform::CredentialStore::getItem("password"), "hunter2");
    // Masked to the permission bits, the mode must be exactly read and write for the owner, with
    // nothing for group or others.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The store and the link outlive this test, so both are put back, or later tests would go on
    // using a file in this test's folder.
    platform::CredentialStore::reset();
    platform::CredentialStore::setFile({});
    qz::common::CredentialLink::install(nullptr);
}
