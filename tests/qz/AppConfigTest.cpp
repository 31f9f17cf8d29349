/*
 * Checks how a version number is taken from an application descriptor and what state the shell
 * starts in. AppConfig::getVersion is called either with the XML text or, given only a mode, on
 * the descriptor file that NativeApplication was pointed at; modes 0 and 1 give the version text
 * back and mode 2 a comparable number. The trace sink, NativeApplication and Services are shared
 * by the whole process, so the tests that change them also put them back.
 */
#include "qz/AppConfig.h"

#include "base/Trace.h"
#include "base/Value.h"
#include "platform/native/NativeApplication.h"
#include "qz/channel/PlatformBase.h"
#include "qz/common/Services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using qz::AppConfig;

std::string descriptor(const std::string& version)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<application>\n  <id>game</id>\n  <versionNumber>" + version +
           "</versionNumber>\n</application>\n";
}

// The padded parts are joined as text and then read as one number: 1.10.24 becomes 001 010 024, or
// 1010024. Padding only widens, so 1234 keeps its four digits and 1.1234.5 gives 0011234005.
// Missing parts are not filled in, which is why 2.0 is 2000 and not 2000000.
TEST(AppConfig, VersionTwoPadsEachPartToThreeDigits)
{
    const struct {
        const char* version;
        double number;
    } cases[] = {
        {"1.2.3", 1002003},
        {"1.10.24", 1010024},
        {"2.0", 2000},
        {"0.0.1", 1},
        {"7", 7},
        {"1.1234.5", 11234005},
        {"10.0.0", 10000000},
        // Not dotted whole numbers: 0, below every real version.
        {"", 0},
        {"1..2", 0},
        {"1.2b", 0},
        {"beta", 0},
    };
    std::vector<std::string> lines;
    auto previous = base::setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const base::Value v = AppConfig::getVersion(descriptor(c.version), 2);
        ASSERT_TRUE(v.isNumber());
        EXPECT_EQ(v.toNumber(), c.number);
        EXPECT_EQ(AppConfig::getVersion(descriptor(c.version), 1).toString(), c.version);
    }
    base::setTraceSink(std::move(previous));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "1002003") << "the number is traced";
}

TEST(AppConfig, TheVersionIsTheFirstVersionNumberElementsText)
{
    EXPECT_EQ(AppConfig::getVersion("<a><versionNumber>3.1</versionNumber><versionNumber>9</versionNumber></a>", 0)
                  .toString(),
              "3.1");
    // A closing tag that comes before the first opening one must not be taken as the end of the
    // text.
    EXPECT_EQ(AppConfig::getVersion("</versionNumber><versionNumber>3.1</versionNumber>", 0).toString(), "3.1");
    EXPECT_EQ(AppConfig::getVersion("<application/>", 0).toString(), "");
    // An element that is never closed counts as having no version, so mode 2 gives 0 rather than
    // 3001.
    EXPECT_EQ(AppConfig::getVersion("<versionNumber>3.1", 2).toNumber(), 0);
}

TEST(AppConfig, GetVersionReadsTheNativeApplicationsDescriptor)
{
    const auto path = std::filesystem::temp_directory_path() / ("qz-descriptor-" + std::to_string(::getpid()) + ".xml");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before getVersion reads it.
    std::ofstream(path) << descriptor("1.4.12");
    platform::NativeApplication::resetForTests();
    platform::NativeApplication::setDescriptorFile(path.string());
    auto previous = base::setTraceSink([](std::string_view) {});
    EXPECT_EQ(AppConfig::getVersion(2).toNumber(), 1004012);
    EXPECT_EQ(AppConfig::getVersion(1).toString(), "1.4.12");
    base::setTraceSink(std::move(previous));
    platform::NativeApplication::resetForTests();
    std::filesystem::remove(path);
}

TEST(AppConfig, StartsWithNoSessionAndTheBuiltInAccountAddress)
{
    qz::common::Services::reset();
    const AppConfig::Values& config = AppConfig::values();
    EXPECT_FALSE(config._session.has_value());
    EXPECT_FALSE(config._token.has_value());
    EXPECT_FALSE(config._cooOrderSerial.has_value());
    EXPECT_FALSE(config._sig.has_value());
    EXPECT_FALSE(config._ispopNotice);
    EXPECT_EQ(config.ApiURL, AppConfig::builtInApiURL());
    EXPECT_EQ(&AppConfig::builtInApiURL(), &qz::common::ClientSettings::values().builtInApiUrl) << "the setting itself";
    EXPECT_EQ(config.ApiURL, "http://127.0.0.1:18005/account/") << "the stand-in's account service";
    EXPECT_FALSE(config.unZipMode);
    EXPECT_EQ(config._version, 24);
    qz::common::Services::reset();
}

TEST(PlatformBase, DestroyEndsTheApplicationWithCodeZero)
{
    // Cleared first so that a code left by an earlier test cannot pass for the one destroy sets.
    platform::NativeApplication::resetForTests();
    qz::PlatformBase adapter;
    adapter.destroy();
    EXPECT_EQ(platform::NativeApplication::nativeApplication()->exitCode(), 0);
    platform::NativeApplication::resetForTests();
}

} // namespace
