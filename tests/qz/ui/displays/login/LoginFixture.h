#pragma once
// The start screen on a stage fed with touches, under the game handle, against the stand-in server
// (the account service's sign-in and the server list), with the shell's values of a chosen channel
// flag and a recording channel adapter (RecordingChannel.h).
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/displays/login/RecordingChannel.h"

#include "base/Point.h"
#include "engine/core/TouchProcessor.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "tools/standin/Server.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace login_test {

class LoginTest : public ui_test::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        measure(640, 960);
        ui_test::putContentAtlas(tmp / "storage", "ui_login2");
        ui_test::putContentAtlas(tmp / "storage", "ui_chanel");
        shell = std::make_shared<qz::common::ShellSettings>();
        qz::common::ShellLink::install(shell);
        channel = std::make_shared<RecordingChannel>();
        qz::common::ChannelLink::install(channel);
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        shell->api = server->baseUrl() + "account/";
        processor = base::make<engine::core::TouchProcessor>(stage);
        // The pop-ups the forms open by name (the e-mail binding's web page).
        qz::ui::displays::pop::PopWindows::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        startHandle("00");
    }

    void TearDown() override
    {
        if (page && !page->disposed()) page->dispose();
        page = nullptr;
        processor->dispose();
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        PageTest::TearDown();
    }

    // The page of the flag, on the stage, built.
    qz::ui::displays::login::LoginPage2& open(std::int32_t flag, bool ready = false)
    {
        shell->flag = flag;
        channel->ready = ready;
        page = base::make<qz::ui::displays::login::LoginPage2>();
        page->pageType = "00";
        game->addChild(page);
        settle();
        frame();
        return *page;
    }

    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A still touch on the stage, ended.
    void touchStage(double x = 320, double y = 480)
    {
        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "ended", x, y);
        step();
    }
    // A player's tap at the middle of `target` as it stands after a frame (a button made since the
    // last frame takes its size when it validates), through the stage: what covers it takes the tap.
    void tapOn(const engine::display::DisplayObject& target)
    {
        frame();
        const base::Point at = target.localToGlobal(base::Point(target.width() / 2, target.height() / 2));
        touchStage(at.x, at.y);
    }
    // The manual clock on by `ms`, and the timers due run.
    void wait(double ms)
    {
        clock->advance(ms);
        loop->runOnce(0);
    }
    // Turns the loop until the account service's requests are answered.
    bool answered()
    {
        return pumpUntil([] { return qz::game::GameClient::inst().accountRequestsInFlight() == 0; });
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : ui->lines()) {
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        }
        return out;
    }

    std::shared_ptr<qz::common::ShellSettings> shell;
    std::shared_ptr<RecordingChannel> channel;
    std::unique_ptr<tools::standin::Server> server;
    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::shared_ptr<qz::ui::displays::login::LoginPage2> page;
};

} // namespace login_test
