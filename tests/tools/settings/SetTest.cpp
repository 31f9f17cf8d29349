// qzsettings --set: the keys given take their values over the defaults, in the file the client
// reads; a key the table lacks or a value of the wrong kind is refused without writing anything and
// without repeating the value (it may be a secret).
#include "ziparchive/Subprocess.h"

#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/ClientSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using qz::common::ClientSettings;

namespace {

class SettingsToolSet : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    ziptest::ProcessResult run(std::vector<std::string> args) const
    {
        args.insert(args.begin(), QZ_SETTINGS_TOOL);
        return ziptest::runProcess(args, {}, true);
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const fs::path dir = fs::temp_directory_path() / ("qz-settings-set-" + std::to_string(::getpid()));
    const fs::path out = dir / "settings.json";
};

TEST_F(SettingsToolSet, GivenKeysOverTheDefaultsOnTheBase)
{
    const std::string base = "http://127.0.0.1:4242/";
    // A text value stands as given (an equals sign, quotes, a backslash, Chinese); the last --set of
    // a key wins; numbers and flags are read as JSON.
    const std::string token = "a=b \"引号\" \\ end";
    const std::vector<std::string> args = {"--base", base,
                                           "--set",  "deviceToken=" + token,
                                           "--set",  "maxTouchPoints=2",
                                           "--set",  "maxTouchPoints=5",
                                           "--set",  "isDebugger=true",
                                           "--set",  "screenDPI=1.5",
                                           "--set",  "cpuArchitecture=ARM"};
    std::vector<std::string> toFile = args;
    toFile.push_back(out.string());
    const auto written = run(toFile);
    ASSERT_EQ(written.exitCode, 0) << written.out;
    EXPECT_FALSE(fs::exists(out.string() + ".partial"));

    const base::Value expected = base::Json::parse(ClientSettings::defaultsJson(base));
    expected.set("deviceToken", base::Value(token));
    expected.set("maxTouchPoints", base::Value(5));
    expected.set("isDebugger", base::Value(true));
    expected.set("screenDPI", base::Value(1.5));
    expected.set("cpuArchitecture", base::Value("ARM"));
    const std::string text = read(out);
    EXPECT_EQ(base::Json::stringify(base::Json::parse(text)).value_or(""),
              base::Json::stringify(expected).value_or(""));

    // Without a file the same text goes to standard output.
    EXPECT_EQ(run(args).out, text);
}

TEST_F(SettingsToolSet, RefusesUnknownKeysAndValuesOfTheWrongKind)
{
    struct Case {
        std::string set;
        std::string says;
    };
    const Case cases[] = {
        {"noSuchKey=hunter2", "--set takes KEY=VALUE with a key of the settings, not \"noSuchKey\""},
        {"deviceToken", "--set takes KEY=VALUE with a key of the settings, not \"deviceToken\""},
        {"=hunter2", "--set takes KEY=VALUE with a key of the settings, not \"\""},
        {"isDebugger=hunter2", "the key \"isDebugger\" takes true or false"},
        {"isDebugger=1", "the key \"isDebugger\" takes true or false"},
        {"maxTouchPoints=hunter2", "the key \"maxTouchPoints\" takes a number"},
        {"screenDPI=\"1.5\"", "the key \"screenDPI\" takes a number"},
        {"screenDPI=", "the key \"screenDPI\" takes a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const auto refused = run({"--set", "cpuArchitecture=ARM", "--set", c.set, out.string()});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_NE(refused.out.find("qzsettings: " + c.says), std::string::npos) << refused.out;
        EXPECT_EQ(refused.out.find("hunter2"), std::string::npos) << refused.out;
        EXPECT_FALSE(fs::exists(out));
    }
    // --set without its operand is a usage error.
    const auto bare = run({"--set"});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_NE(bare.out.find("usage: qzsettings"), std::string::npos) << bare.out;
}

} // namespace
