#pragma once
// A temporary application directory and storage, a neighbour folder that nothing may touch, a
// loop on a manual clock and the trace lines written meanwhile, for the shell's tests.
//   TMP/app      the application directory
//   TMP/storage  application storage, empty
//   TMP/outside  beside the roots, holding one file; checked unchanged after each test
#include "base/ByteArray.h"
#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-shell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp_ = tmpl;
        std::filesystem::create_directories(tmp_ / "app");
        std::filesystem::create_directories(tmp_ / "storage");
        std::filesystem::create_directories(tmp_ / "outside");
        put(tmp_ / "outside" / "keep.txt", "untouched");
        platform::File::setApplicationDirectory((tmp_ / "app").string());
        platform::File::setApplicationStorageDirectory((tmp_ / "storage").string());
        clock = std::make_shared<platform::ManualClock>();
        loop = &platform::Loop::reset(clock);
        previousSink_ = base::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }

    void TearDown() override
    {
        platform::Loop::reset();
        base::setTraceSink(std::move(previousSink_));
        base::ByteArray::setUncompressLimit(base::ByteArray::kDefaultUncompressLimit);
        std::vector<std::string> outside;
        for (const auto& e : std::filesystem::recursive_directory_iterator(tmp_ / "outside"))
            outside.push_back(e.path().filename().string());
        EXPECT_EQ(outside, std::vector<std::string>{"keep.txt"}) << "something was written beside the roots";
        EXPECT_EQ(slurp(tmp_ / "outside" / "keep.txt"), "untouched");
        std::error_code ec;
        std::filesystem::remove_all(tmp_, ec);
    }

    static platform::File stored(const std::string& relative)
    {
        return platform::File::applicationStorageDirectory().resolvePath(relative);
    }
    static platform::File packaged(const std::string& relative)
    {
        return platform::File::applicationDirectory().resolvePath(relative);
    }

    std::filesystem::path appPath() const { return tmp_ / "app"; }
    std::filesystem::path storagePath() const { return tmp_ / "storage"; }

    static void put(const std::filesystem::path& p, const std::string& content)
    {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    static std::string slurp(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool traced(const std::string& part) const
    {
        for (const auto& t : traces) {
            if (t.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<platform::ManualClock> clock;
    platform::Loop* loop = nullptr;
    std::vector<std::string> traces;

private:
    std::filesystem::path tmp_;
    base::TraceSink previousSink_;
};
