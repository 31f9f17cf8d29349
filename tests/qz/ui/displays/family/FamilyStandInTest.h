#pragma once
// The guild screens against the stand-in: the screens' fixture with a stand-in started on fixture
// folders (the fixture world unless told), the client's game address on it as player 10001 of
// server 1, the loop turned until a condition holds, and every pop-up closed before the server
// stops.
#include "qz/ui/displays/family/FamilyScreenTest.h"

#include "platform/Loop.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "tools/standin/Server.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace family_test {

class FamilyStandInTest : public FamilyScreenTest {
protected:
    void startServer(std::vector<std::filesystem::path> fixtures = tools::standin::Options::defaultFixtureList())
    {
        tools::standin::Options options;
        options.fixtures = std::move(fixtures);
        options.maxLifetime = std::chrono::seconds(120);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        qz::common::Constants::setConfig_BaseURL(server->baseUrl() + "game/cmd.php");
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        handle().data()->serverId = 1;
        handle().data()->playerId = 10001;
    }
    void TearDown() override
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& shown : open) kit::core::PopUpManager::removePopUp(shown, true);
        FamilyScreenTest::TearDown();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
    }
    // Turns the loop and frames until `done` holds (the stand-in answers on its own threads).
    bool until(const std::function<bool()>& done)
    {
        return pumpUntil([&] {
            frame();
            return done();
        });
    }

    std::unique_ptr<tools::standin::Server> server;
};

} // namespace family_test
