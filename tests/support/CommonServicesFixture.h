#pragma once
// A clean slate for tests of the common services: a temporary application directory and
// application storage, a loop on a manual clock, the trace lines written meanwhile, and every
// service of qz/common (singletons, links to the neighbours, caches, live constants) back to its
// first state before and after each test.
#include "base/Trace.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "qz/common/Constants.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/Eventer.h"
#include "qz/common/GameLink.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/LocalFileStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/MusicLink.h"
#include "qz/common/QZAppConfig_Game.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

    static void resetServices()
    {
        using namespace qz::common;
        TimerManager::resetInstanceForTests();
        QZGameSetting::resetInstanceForTests();
        LocalParams::resetInstanceForTests();
        QZAppConfig_Game::resetInstanceForTests();
        Eventer::resetInstanceForTests();
        LocalFileStore::closeAll();
        dat::DatTool::clearCaches();
        QZUtil::resetCachesForTests();
        Constants::resetLiveValues();
        ShellLink::install(nullptr);
        GameLink::install(nullptr);
        InterfaceLink::install(nullptr);
        MusicLink::install(nullptr);
        CredentialLink::install(nullptr);
    }

    // A file under application storage (or the application directory), with its folders.
    void putStorage(const std::string& relative, const std::string& content) const { put(tmp / "storage" / relative, content); }
    void putApp(const std::string& relative, const std::string& content) const { put(tmp / "app" / relative, content); }
    std::string storageText(const std::string& relative) const { return slurp(tmp / "storage" / relative); }
    bool storageHas(const std::string& relative) const { return std::filesystem::exists(tmp / "storage" / relative); }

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

    std::filesystem::path tmp;
    std::shared_ptr<platform::ManualClock> clock;
    platform::Loop* loop = nullptr;
    std::vector<std::string> traces;
    base::TraceSink previousSink;
};
