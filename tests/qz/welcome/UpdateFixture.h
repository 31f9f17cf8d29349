#pragma once
// The shell's slate (ShellFixture.h) plus a stand-in server whose fixtures come first from a
// folder the test writes (TMP/fixtures), then from the content build's overlay and the fixture
// world; the client's settings point at it. Loop turns run on real time for the network and step
// the manual clock for the client's timers, as a test asks.
#include "ShellFixture.h"

#include "platform/native/NativeApplication.h"
#include "qz/common/ClientSettings.h"
#include "tools/standin/Server.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

class UpdateTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        std::filesystem::create_directories(fixtures());
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(60);
        options.maxFaultWait = std::chrono::seconds(20);
        options.fixtures.insert(options.fixtures.begin(), fixtures());
        options.fixtures.insert(options.fixtures.begin() + 1, std::filesystem::path(QZ_CONTENT_DIR) / "standin");
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        pointSettingsAtServer();
        setAppVersion("1.3.0");
    }

    void TearDown() override
    {
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        ShellTest::TearDown();
    }

    // The settings' addresses on the stand-in (again after a reset of the services).
    void pointSettingsAtServer() const
    {
        qz::common::ClientSettings::apply(qz::common::ClientSettings::defaultsJson(server->baseUrl()));
    }

    // The application's version, as the descriptor in the application directory says it.
    void setAppVersion(const std::string& version)
    {
        putApp("application.xml", "<application><versionNumber>" + version + "</versionNumber></application>");
        platform::NativeApplication::resetForTests();
        platform::NativeApplication::setDescriptorFile((tmp / "app" / "application.xml").string());
    }

    std::filesystem::path fixtures() const { return tmp / "fixtures"; }
    void putFixture(const std::string& relative, const std::string& content) const
    {
        put(fixtures() / relative, content);
    }

    // Turns the loop until `done` (at most `limit` of real time), without moving the clock.
    bool turnUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) const
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < until) loop->runOnce(2);
        return done();
    }
    // The same, moving the clock by `stepMs` between turns (the zip reader's pace is on it).
    bool stepUntil(const std::function<bool()>& done, double stepMs = 10) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            loop->runOnce(1);
            if (!done()) loop->step(stepMs);
        }
        return done();
    }

    // Every file under the storage root, by relative path, with its bytes.
    std::map<std::string, std::string> storageTree() const
    {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(storagePath())) {
            if (e.is_regular_file())
                out[std::filesystem::relative(e.path(), storagePath()).generic_string()] = slurp(e.path());
        }
        return out;
    }

    std::unique_ptr<tools::standin::Server> server;
};
