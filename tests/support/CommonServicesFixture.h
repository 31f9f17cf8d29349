#pragma once
// A clean slate for tests of the game layer: a temporary application directory and application
// storage, a loop on a manual clock, the trace lines written meanwhile, and every service
// (singletons, links to the neighbours, caches, live values; qz/common/Services.h) and the live
// constants back to their first state before and after each test.
#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class CommonServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / "qz-common-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp = tmpl;
        fs::create_directories(tmp / "app");
        fs::create_directories(tmp / "storage");
        fs::create_directories(tmp / "outside");
        platform::File::setApplicationDirectory((tmp / "app").string());
        platform::File::setApplicationStorageDirectory((tmp / "storage").string());
        clock = std::make_shared<platform::ManualClock>();
        loop = &platform::Loop::reset(clock);
        previousSink = base::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        resetServices();
    }

    void TearDown() override
    {
        resetServices();
        platform::Loop::reset();
        base::setTraceSink(std::move(previousSink));
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
    }

    // Every service of the game layer goes, and the live constants go back to their first values.
    static void resetServices()
    {
        qz::common::Services::reset();
        qz::common::Constants::resetLiveValues();
    }

    // A file under application storage (or the application directory), with its folders.
    void putStorage(const std::string& relative, const std::string& content) const
    {
        put(tmp / "storage" / relative, content);
    }
    void putApp(const std::string& relative, const std::string& content) const { put(tmp / "app" / relative, content); }
    std::string storageText(const std::string& relative) const { return slurp(tmp / "storage" / relative); }
    bool storageHas(const std::string& relative) const { return std::filesystem::exists(tmp / "storage" / relative); }

    static void put(const std::filesystem::path& p, const std::string& content)
    {
        std::filesystem::create_directories(p.parent_path());
        std::filesystem::remove(p); // replaced, not written into: it may be linked to the content build
        std::ofstream(p, std::ios::binary) << content;
    }
    static std::string slurp(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Turns the loop until `done` holds or `realMs` of real time passed: for what other threads do
    // meanwhile (the stand-in server, transfers). False when time ran out.
    bool pumpUntil(const std::function<bool()>& done, int realMs = 5000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            loop->runOnce(5);
        }
        return true;
    }

    bool traced(const std::string& part) const
    {
        for (const auto& t : traces) {
            if (t.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path tmp;
    std::shared_ptr<platform::ManualClock> clock;
    platform::Loop* loop = nullptr;
    std::vector<std::string> traces;
    base::TraceSink previousSink;
};
