#pragma once
// A temporary application storage, a loop on a manual clock and the trace lines written meanwhile,
// for the zip reader's tests. Archives are written into storage and opened from there.
#include "tools/zipwriter/ArchiveBuilder.h"

#include "base/ByteArray.h"
#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "ziparchive/ZipFileReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class ZipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-zip-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp_ = tmpl;
        std::filesystem::create_directories(tmp_ / "storage");
        std::filesystem::create_directories(tmp_ / "src");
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
        std::error_code ec;
        std::filesystem::remove_all(tmp_, ec);
    }

    // A file in application storage.
    static platform::File stored(const std::string& relative)
    {
        return platform::File::applicationStorageDirectory().resolvePath(relative);
    }

    std::filesystem::path storagePath() const { return tmp_ / "storage"; }
    // A scratch folder outside storage, for the files that go into archives.
    std::filesystem::path srcPath() const { return tmp_ / "src"; }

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

    // Writes the bytes to storage as "t.zip" and opens a reader on them.
    std::shared_ptr<ziparchive::ZipFileReader> openBytes(const std::string& bytes, const std::string& name = "t.zip")
    {
        put(storagePath() / name, bytes);
        auto reader = base::make<ziparchive::ZipFileReader>();
        reader->open(stored(name));
        return reader;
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
