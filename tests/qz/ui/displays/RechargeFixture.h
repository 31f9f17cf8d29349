#pragma once
// The recharge pages' fixture: the real data managers over the stand-in's account service (the
// web API on flag 999, signed in as "abc" with session-1, a player holding 40 of the platform
// currency), the recharge pages' atlases, every pop-up closed at the end; with
// useStandInGameServer() the game server's pushes come from the stand-in too.
#include "qz/ui/data/ManagerFixture.h"
#include "qz/ui/data/PayChannel.h"

#include "kit/core/PopUpManager.h"
#include "platform/Loop.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiPage.h"
#include "tools/standin/Server.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class RechargePagesTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", qz::ui::displays::chongzhi::ChongZhiCenterPage::ATLAS);
        putContentAtlas(tmp / "storage", qz::ui::displays::chongzhi::ChongZhiKaPage::ATLAS);
        putContentAtlas(tmp / "storage", qz::ui::displays::chongzhi::ChongZhiPage::ATLAS);
        putContentAtlas(tmp / "storage", "ui_alert");
        table("Role", R"({"sections": {"Role": {}}})");
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(60);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = qz::common::ShellLink::PLATFORM_TEST;
        shell->api = server->baseUrl() + "account/";
        shell->session = "session-1";
        qz::common::ShellLink::install(shell);
        channel = std::make_shared<PayChannel>();
        qz::common::ChannelLink::install(channel);
        qz::common::LocalParams::getInstance().writeString(qz::common::LocalParamStore::PARAM_ACCOUNT, "abc", true);
        start();
        data()->player = base::make<player::PlayerData>();
        data()->player->sorvelbi = 40;
        mark();
    }

    void TearDown() override
    {
        closeAll();
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        ManagerTest::TearDown();
    }

    static void closeAll()
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    static qz::ui::data::VipDataManager& vip() { return dynamic_cast<qz::ui::data::VipDataManager&>(*data()->vipData); }
    void step(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }
    // The game server is the stand-in too: the charge results come from it.
    void useStandInGameServer()
    {
        qz::common::Constants::setConfig_BaseURL(server->baseUrl() + "game/cmd.php");
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        mark();
    }
    // The client's next exchange with the game server, which carries what the server has queued.
    void nextGameExchange()
    {
        const auto& player = qz::game::GameClient::inst().client()->modPlayer();
        player->requestFirstChargeLibao();
        EXPECT_TRUE(pumpUntil([&] { return player->requestsInFlight() == 0; }));
        step();
    }
    // The shared timer's ticks, `ms` of them.
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        }
        return out;
    }
    // Whether any trace line, ordered log line or stand-in log line holds `secret`.
    bool leaked(const std::string& secret) const
    {
        if (traced(secret)) return true;
        for (const auto& line : log()) {
            if (line.find(secret) != std::string::npos) return true;
        }
        for (const auto& request : server->requests()) {
            if (request.logLine().find(secret) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<tools::standin::Server> server;
    std::shared_ptr<qz::common::ShellSettings> shell;
    std::shared_ptr<PayChannel> channel;
};

} // namespace ui_test
