/*
 * Runs the shell's configuration classes against real files in a temporary application directory
 * and storage. A test writes the files or the static stage measures it needs and then asks the
 * classes, which keep what they have read or computed until the services are reset. The order
 * within a test therefore matters: a loop over several file texts calls resetServices() before
 * each new one. The unzip mode and the stage size are shared static state, read by the lookups and
 * font sizes that follow.
 */
#include "ShellFixture.h"

#include "base/Error.h"
#include "base/Json.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/LocalParams.h"
#include "qz/welcome/Constants_WelcomeFiles.h"
#include "qz/welcome/FontSize_Welcome.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/QZAppConfig.h"

namespace {

using engine::core::Constants_Welcome;
using qz::welcome::Constants_WelcomeFiles;
using qz::welcome::FontSize_Welcome;
using qz::welcome::LocalParams_Welcome;
using qz::welcome::QZAppConfig;

using ShellConfigTest = ShellTest;

// Local parameters ---------------------------------------------------------------------------------

TEST_F(ShellConfigTest, AFreshStorageFolderGetsTheFirstRunDefaults)
{
    // Taking the instance is enough to create the file: its text is compared before a value is
    // read or written.
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(storageText("localParams.json"), R"({"finishMoveQZZip":0})");
    EXPECT_EQ(params.readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP), 0);
    // An absent number reads as -1, which a caller can tell from the stored 0 above; an absent
    // text reads as nullopt.
    EXPECT_EQ(params.readInt(LocalParams_Welcome::PARAM_APP_VERSION), -1);
    EXPECT_EQ(params.readString(LocalParams_Welcome::PARAM_NEW_VERSION), std::nullopt);
    EXPECT_EQ(storageText("localParams.json"), R"({"finishMoveQZZip":0})") << "a missing key is not filled in";
    EXPECT_EQ(&LocalParams_Welcome::getInstance(), &params);
}

TEST_F(ShellConfigTest, ADamagedParameterFileIsReplacedByTheDefaults)
{
    // The second and fourth texts are valid JSON, so parsing alone is not enough: the root has to
    // be an object.
    for (const char* text : {"{\"finishMoveQZZip\":", "[1,2]", "", "\"text\""}) {
        SCOPED_TRACE(text);
        resetServices(); // a new run: the file is read again
        putStorage("localParams.json", text);
        EXPECT_EQ(LocalParams_Welcome::getInstance().readInt("finishMoveQZZip"), 0);
        EXPECT_EQ(storageText("localParams.json"), R"({"finishMoveQZZip":0})");
    }
}

TEST_F(ShellConfigTest, ValuesAreReadByTheirKindAndWrittenWholeOnFlush)
{
    // The kinds are mixed on purpose of the check: appVersion is a number read as text below,
    // currentversion a text read as a number.
    putStorage("localParams.json", R"({"finishMoveQZZip":1,"appVersion":1002003,"currentversion":"7","server":"abc"})");
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(params.readInt("appVersion"), 1002003);
    EXPECT_EQ(params.readInt("currentversion"), 7);
    EXPECT_EQ(params.readInt("server"), 0) << "a text that is not a number reads as 0";
    EXPECT_EQ(params.readString("appVersion"), "1002003");

    // With false as the last argument the value is readable at once but stays in memory; with true
    // the file is written before the call returns.
    params.writeString("newversion", "8", false);
    EXPECT_EQ(params.readString("newversion"), "8");
    EXPECT_EQ(storageText("localParams.json").find("newversion"), std::string::npos) << "not written yet";
    // The value is the one already stored, so what this call adds to the file is the pending
    // newversion.
    params.writeInt("finishMoveQZZip", 1, true);
    const base::Value file = base::Json::parse(storageText("localParams.json"));
    EXPECT_EQ(file["newversion"].toString(), "8") << "the next write carries every change";
    EXPECT_EQ(file["server"].toString(), "abc");
    EXPECT_EQ(file["finishMoveQZZip"].toInt(), 1);
}

TEST_F(ShellConfigTest, TheShellAndTheGameShareOneParameterFile)
{
    auto& shell = LocalParams_Welcome::getInstance();
    shell.writeInt(LocalParams_Welcome::PARAM_APP_VERSION, 1002003, true);
    auto& game = qz::common::LocalParams::getInstance();
    EXPECT_EQ(game.readInt("appVersion"), 1002003);
    game.writeInt("bgmVolumn", 50, true);
    // The shell took its instance before bgmVolumn existed. If it wrote back just the keys it knew
    // from then, the game's 50 would be lost here.
    shell.writeString(LocalParams_Welcome::PARAM_CURRENT_VERSION, "9", true);
    const base::Value file = base::Json::parse(storageText("localParams.json"));
    EXPECT_EQ(file["bgmVolumn"].toInt(), 50) << "the shell's write keeps the game's key";
    EXPECT_EQ(file["appVersion"].toInt(), 1002003);
    EXPECT_EQ(file["currentversion"].toString(), "9");
}

TEST_F(ShellConfigTest, ThePasswordNeverReachesTheParameterFile)
{
    // The file starts with a password in it, so both a stored one and one set during the run are
    // covered.
    putStorage("localParams.json", R"({"finishMoveQZZip":1,"password":"old-secret"})");
    auto& params = LocalParams_Welcome::getInstance();
    EXPECT_EQ(params.readString(LocalParams_Welcome::PARAM_PASSWORD), "old-secret");
    params.writeString(LocalParams_Welcome::PARAM_PASSWORD, "new-secret", true);
    EXPECT_EQ(params.readString(LocalParams_Welcome::PARAM_PASSWORD), "new-secret");
    // The word searched for is part of both passwords: the old one has to be gone from the file
    // too, not merely left unreplaced.
    EXPECT_EQ(storageText("localParams.json").find("secret"), std::string::npos);
    EXPECT_EQ(params.readInt("finishMoveQZZip"), 1);
}

TEST_F(ShellConfigTest, SingletonsRefuseDirectConstruction)
{
    try {
        // The constructor is callable but throws, so the refusal comes at run time. The message
        // says LocalParams without the suffix and is compared whole.
        LocalParams_Welcome direct;
        FAIL();
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "Please Use LocalParams.getInstance() instead!");
    }
    try {
        QZAppConfig direct;
        FAIL();
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "please use QZAppConfig.getInstance() instead!");
    }
}

// Welcome configuration ----------------------------------------------------------------------------

TEST_F(ShellConfigTest, TheWelcomeConfigurationIsReadOnceFromTheApplicationDirectory)
{
    putApp("QZCONFIG.json", R"({"cid":"ky01","countlykey":"k","extra":5})");
    // A file of the same name in the other root, with another cid, shows which of the two was
    // read.
    putStorage("QZCONFIG.json", R"({"cid":"from-storage"})");
    auto& config = QZAppConfig::getInstance();
    EXPECT_EQ(config.cid(), "ky01");
    EXPECT_EQ(config.countlykey(), "k");
    EXPECT_EQ(config.iosupdateurl(), std::nullopt);
    putApp("QZCONFIG.json", R"({"cid":"changed"})");
    EXPECT_EQ(config.cid(), "ky01") << "read once for the run";
}

TEST_F(ShellConfigTest, AMissingOrBrokenWelcomeConfigurationGivesNone)
{
    // The cast gives the list one element type, which a bare nullptr beside texts would not; null
    // stands for no file at all.
    for (const char* text : {static_cast<const char*>(nullptr), "{\"cid\":", "null", "[\"cid\"]"}) {
        SCOPED_TRACE(text ? text : "missing");
        resetServices();
        // The text of the round before must not stand in for this one; remove() just returns false
        // when there is no file.
        std::filesystem::remove(appPath() / "QZCONFIG.json");
        if (text) putApp("QZCONFIG.json", text);
        EXPECT_EQ(QZAppConfig::getInstance().cid(), std::nullopt);
        EXPECT_EQ(QZAppConfig::getInstance().iosupdateurl(), std::nullopt);
    }
}

// Content lookup -----------------------------------------------------------------------------------

TEST_F(ShellConfigTest, ContentComesFromStorageAndInUnzipModeAlsoFromTheApplicationDirectory)
{
    // Role.dat exists in one root and Both.dat in both, so the path that comes back tells which
    // root was chosen.
    putApp("quillframe/dat/Role.dat", "packaged");
    putApp("quillframe/dat/Both.dat", "packaged");
    putStorage("quillframe/dat/Both.dat", "stored");

    EXPECT_EQ(Constants_WelcomeFiles::getSafeFile("dat/Role.dat"), std::nullopt);
    EXPECT_EQ(Constants_WelcomeFiles::getSafeFile("dat/Both.dat"), stored("quillframe/dat/Both.dat"));

    // The mode adds the application directory as a second place to look; a stored file still comes
    // first.
    qz::AppConfig::values().unZipMode = true;
    EXPECT_EQ(Constants_WelcomeFiles::getSafeFile("dat/Role.dat"), packaged("quillframe/dat/Role.dat"));
    EXPECT_EQ(Constants_WelcomeFiles::getSafeFile("dat/Both.dat"), stored("quillframe/dat/Both.dat"));
    EXPECT_EQ(Constants_WelcomeFiles::getSafeFile("dat/None.dat"), std::nullopt);
    // The game side reads the same unzip mode, through the shell's link.
    EXPECT_EQ(qz::common::Constants::getSafeFile("dat/Role.dat"), packaged("quillframe/dat/Role.dat"));
    // The mode is looked at on every lookup and not remembered: the path found a moment ago is
    // gone again.
    qz::AppConfig::values().unZipMode = false;
    EXPECT_EQ(qz::common::Constants::getSafeFile("dat/Role.dat"), std::nullopt);
}

TEST_F(ShellConfigTest, ContentPathsThatCouldLeaveTheRootFindNothing)
{
    // Both files really exist one folder above quillframe, so a lookup that followed the ".."
    // would find them.
    putStorage("secret.txt", "s");
    putApp("QZCONFIG.json", "{}");
    qz::AppConfig::values().unZipMode = true;
    for (const char* path :
         {"../secret.txt", "../QZCONFIG.json", "/etc/passwd", "..\\secret.txt", "a/../../x", "c:x"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Constants_WelcomeFiles::getSafeFile(path), std::nullopt);
    }
    // The trace tells a refusal from a path that was merely not found, since both give nullopt.
    EXPECT_TRUE(traced("getSafeFile: refused"));
}

// Font sizes --------------------------------------------------------------------------------------

TEST_F(ShellConfigTest, FontSizesScaleDesignPointsByUiScale)
{
    // At this size the scale is 1, so the design sizes show with their fractions cut: 36.22 gives
    // 36.
    Constants_Welcome::StageWidth = 640;
    Constants_Welcome::StageHeight = 1136;
    Constants_Welcome::refreshRatioScreen();
    EXPECT_DOUBLE_EQ(Constants_Welcome::uiScale(), 1);
    EXPECT_EQ(FontSize_Welcome::H1(), 45);
    EXPECT_EQ(FontSize_Welcome::H2(), 36);
    EXPECT_EQ(FontSize_Welcome::NORMAL(), 27);
    EXPECT_EQ(FontSize_Welcome::LITTLE_SMALL(), 22);

    // Sizes are kept for the run once computed.
    Constants_Welcome::StageWidth = 320;
    // The narrower screen has to be measured before H2 is read again, or the unchanged 36 would
    // prove nothing.
    Constants_Welcome::refreshRatioScreen();
    EXPECT_EQ(FontSize_Welcome::H2(), 36);
    EXPECT_EQ(FontSize_Welcome::getFontSizeFromPC(8), 18);
}

TEST_F(ShellConfigTest, AFontSizeReadBeforeTheScreenIsMeasuredIsNotKept)
{
    // Nothing is measured yet, so the size is 0. Were that 0 kept, as a computed size is, the text
    // would have no height for the rest of the run.
    EXPECT_EQ(FontSize_Welcome::H2(), 0);
    EXPECT_EQ(FontSize_Welcome::NORMAL(), 0);
    Constants_Welcome::StageWidth = 768;
    Constants_Welcome::StageHeight = 1024;
    Constants_Welcome::refreshRatioScreen();
    // 1024 / 960 is about 1.0667 and 768 / 640 is 1.2: the scale is the smaller ratio.
    EXPECT_NEAR(Constants_Welcome::uiScale(), 1.0667, 1e-4);
    EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenMax, 1.2);
    // The product is about 38.64, and the fraction is cut, not rounded to 39.
    EXPECT_EQ(FontSize_Welcome::H2(), 38); // int(36.22 x 1.0667)
    EXPECT_EQ(FontSize_Welcome::NORMAL(), 28);
}

} // namespace
