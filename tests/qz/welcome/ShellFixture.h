#pragma once
// The common services' clean slate (temporary application directory and storage, a loop on a
// manual clock, the trace, every service reset), plus the native application and the screen
// measures reset before and after each test, and a check that nothing was written in TMP/outside,
// the folder beside the roots.
#include "support/CommonServicesFixture.h"

#include "base/ByteArray.h"
#include "platform/native/NativeApplication.h"
#include "qz/ShellConfigLink.h"

#include <filesystem>
#include <string>
#include <vector>

class ShellTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        put(tmp / "outside" / "keep.txt", "untouched");
        resetShell();
    }

    void TearDown() override
    {
        resetShell();
        base::ByteArray::setUncompressLimit(base::ByteArray::kDefaultUncompressLimit);
        std::vector<std::string> outside;
        for (const auto& e : std::filesystem::recursive_directory_iterator(tmp / "outside"))
            outside.push_back(e.path().filename().string());
        EXPECT_EQ(outside, std::vector<std::string>{"keep.txt"}) << "something was written beside the roots";
        EXPECT_EQ(slurp(tmp / "outside" / "keep.txt"), "untouched");
        CommonServicesTest::TearDown();
    }

    static void resetShell()
    {
        platform::NativeApplication::resetForTests();
        // The shell's tests run with the shell's link, as the program does.
        qz::ShellConfigLink::install();
    }

    static platform::File stored(const std::string& relative)
    {
        return platform::File::applicationStorageDirectory().resolvePath(relative);
    }
    static platform::File packaged(const std::string& relative)
    {
        return platform::File::applicationDirectory().resolvePath(relative);
    }
    std::filesystem::path appPath() const { return tmp / "app"; }
    std::filesystem::path storagePath() const { return tmp / "storage"; }
};
