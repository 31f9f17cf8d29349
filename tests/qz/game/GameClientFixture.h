#pragma once
// The game client on the login road against the stand-in server: the game handle made on a
// recording interface shell, the shell's values (channel 1005, a session), the chosen server on the
// stand-in, the account "u1" in the local parameters, and one ordered log (RecordedUi's) that also
// holds the busy indicator's calls ("showLoading 10 ''", "hideLoading") and the game root's
// "eventGameLogined".
#include "GameFixture.h"

#include "qz/common/InterfaceLink.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "tools/standin/Server.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace game_test {

// The busy indicator, written into the ordered log.
class LoggedIndicator final : public qz::common::InterfaceLink {
public:
    bool shown = false;
    std::int32_t getFontSizeFromPC(double) override { return 0; }
    std::int32_t normalFontSize() override { return 0; }
    void showLoading(std::int32_t ticks, const std::string& text) override
    {
        RecordedUi::note("showLoading " + std::to_string(ticks) + " '" + text + "'");
        shown = true;
    }
    void hideLoading() override
    {
        RecordedUi::note("hideLoading");
        shown = false;
    }
    bool isLoading() const override { return shown; }
};

class GameClientTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        shell = std::make_shared<qz::common::ShellSettings>();
        shell->session = "S-secret-1";
        qz::common::ShellLink::install(shell);
        qz::common::InterfaceLink::install(std::make_shared<LoggedIndicator>());
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        options.maxFaultWait = std::chrono::seconds(5);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        choose(*server, 8000);
        if (withAccount) qz::common::LocalParams::getInstance().writeString("account", "u1");
        initHandle();
        game->addEventListener(qz::game::GameClient::EVENT_GAME_LOGINED,
                               [] { RecordedUi::note(qz::game::GameClient::EVENT_GAME_LOGINED); });
    }

    void TearDown() override
    {
        resetServices();
        platform::Loop::reset(); // the transfers go before the servers
        server.reset();
        other.reset();
        GameTest::TearDown();
    }

    // The server the player picks: its web API base, host, port and id.
    static void choose(const tools::standin::Server& s, std::int32_t port, std::int32_t id = 12)
    {
        qz::common::Constants::setConfig_BaseURL(s.baseUrl() + "game/cmd.php");
        qz::common::Constants::setConfig_ServerIP("127.0.0.1");
        qz::common::Constants::setConfig_ServerPort(port);
        qz::common::Constants::setConfig_ServerID(id);
    }

    qz::game::GameClient& client() { return qz::game::GameClient::inst(); }

    // Turns the loop until no processor of the network client has a request under way.
    bool settle()
    {
        const auto& net = client().client();
        return pumpUntil([&] {
            if (!net) return true;
            for (const auto& module : qz::net::client::QzClient::modules()) {
                if (net->processorFor(module.id)->requestsInFlight() != 0) return false;
            }
            return true;
        });
    }

    // The requests of one module and action that `s` received.
    static std::vector<tools::standin::RecordedRequest> asked(const tools::standin::Server& s, int mod, int act)
    {
        std::vector<tools::standin::RecordedRequest> found;
        for (const auto& r : s.requests()) {
            if (r.moduleId == mod && r.actId == act) found.push_back(r);
        }
        return found;
    }

    // Whether the local parameters hold the account name "u1".
    bool withAccount = true;
    std::shared_ptr<qz::common::ShellSettings> shell;
    std::unique_ptr<tools::standin::Server> server;
    std::unique_ptr<tools::standin::Server> other;
};

} // namespace game_test
