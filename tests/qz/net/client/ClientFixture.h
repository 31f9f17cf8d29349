#pragma once
// The network client against the stand-in server: a loop on a manual clock turned in real time
// until something happened, the trace lines, the shell's values (channel 1005, client version 24,
// no session, no token), recording stand-ins for the busy indicator and the system notices, and the
// chosen server's web API base on the stand-in.
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "qz/common/Constants.h"
#include "qz/common/Eventer.h"
#include "qz/common/GameLink.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/Services.h"
#include "qz/common/ShellSettings.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/IQzClientListener.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/AccountProcessor.h"
#include "qz/net/client/listeners/IAccountListener.h"
#include "qz/net/data/account/account.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace netclient_test {

// The busy indicator: every call, as "show 10 ''" or "hide".
class RecordingInterface final : public qz::common::InterfaceLink {
public:
    std::vector<std::string> calls;
    bool shown = false;

    std::int32_t getFontSizeFromPC(double) override { return 0; }
    std::int32_t normalFontSize() override { return 0; }
    void showLoading(std::int32_t ticks, const std::string& text) override
    {
        calls.push_back("show " + std::to_string(ticks) + " '" + text + "'");
        shown = true;
    }
    void hideLoading() override
    {
        calls.push_back("hide");
        shown = false;
    }
    bool isLoading() const override { return shown; }
};

class RecordingNotices final : public qz::common::GameLink {
public:
    std::vector<std::string> notices;
    void addSystemNotice(const std::string& text) override { notices.push_back(text); }
};

// The game client's account listener as far as the network client relies on it: it writes down
// what arrives and, like the real one, keeps a non-empty login token for later requests, through
// the shell's link.
class AccountLog final : public qz::net::client::listeners::IAccountListener {
public:
    std::vector<std::string> log;
    std::shared_ptr<qz::net::data::account::LoginRes> login;

    void onVersion(std::int32_t v) override { log.push_back("version " + std::to_string(v)); }
    void onLoginResult(const std::shared_ptr<qz::net::data::account::LoginRes>& r) override
    {
        log.push_back("login " + std::to_string(r->result));
        login = r;
        if (r->token && !r->token->empty()) qz::common::ShellLink::current().setGameToken(r->token);
    }
    void onRandomName(const std::string& name) override { log.push_back("name " + name); }
    void onCreatePlayerResult(const std::shared_ptr<qz::net::data::account::ErrorCode>& r) override
    {
        log.push_back("create player " + std::to_string(r->result));
    }
    void onCreateAccountResult(const std::shared_ptr<qz::net::data::account::ErrorCode>& r) override
    {
        log.push_back("create account " + std::to_string(r->result));
    }
    void onChangePassResult(const std::shared_ptr<qz::net::data::account::ErrorCode>& r) override
    {
        log.push_back("change pass " + std::to_string(r->result));
    }
};

class ClientLog final : public qz::net::client::IQzClientListener {
public:
    std::vector<std::string> log;
    void onConnection() override { log.push_back("connection"); }
    void onConnectionLost(bool flag) override { log.push_back(flag ? "lost true" : "lost false"); }
    void onDecodingError(const base::Error&) override { log.push_back("decoding error"); }
};

// A processor of another module that writes each message into a shared log as "mod/act data", and
// throws for the action `throwOn`.
class ProbeProcessor final : public qz::net::client::AbstractProcessor {
public:
    ProbeProcessor(std::int32_t module, std::vector<std::string>& log, std::int32_t throwOn = -1)
        : AbstractProcessor(module), log_(log), throwOn_(throwOn)
    {
    }
    using AbstractProcessor::registerAction;
    using AbstractProcessor::sendWithKeys;

protected:
    void onInit() override
    {
        for (std::int32_t act = 0; act < 10; ++act) registerAction(act, &ProbeProcessor::handle);
    }

private:
    void handle(std::int32_t act, const base::Value& data)
    {
        log_.push_back(std::to_string(moduleId()) + "/" + std::to_string(act) + " " +
                       (data.isUndefined() ? std::string("-") : data.toString()));
        if (act == throwOn_) throw std::runtime_error("handler failed on purpose");
    }

    std::vector<std::string>& log_;
    std::int32_t throwOn_;
};

class ClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink = base::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        loop = &platform::Loop::reset(std::make_shared<platform::ManualClock>());
        qz::common::Services::reset();
        shell = std::make_shared<qz::common::ShellSettings>();
        qz::common::ShellLink::install(shell);
        ui = std::make_shared<RecordingInterface>();
        qz::common::InterfaceLink::install(ui);
        notices = std::make_shared<RecordingNotices>();
        qz::common::GameLink::install(notices);
        qz::common::Constants::resetLiveValues();

        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        options.maxFaultWait = std::chrono::seconds(5);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        qz::common::Constants::setConfig_BaseURL(server->baseUrl() + "game/cmd.php");

        client = base::make<qz::net::client::QzClient>("127.0.0.1", 8000);
        account = std::make_shared<AccountLog>();
        client->modAccount()->listener = account;
        owner = std::make_shared<ClientLog>();
        client->setClientListener(owner);
    }

    void TearDown() override
    {
        client.reset();
        // The loop's transfers go first, so that no connection keeps the stand-in waiting.
        platform::Loop::reset();
        server.reset();
        qz::common::Constants::resetLiveValues();
        qz::common::Services::reset();
        platform::Loop::reset();
        base::setTraceSink(std::move(previousSink));
    }

    // Turns the loop until `done` holds or five seconds of real time passed.
    bool pumpUntil(const std::function<bool()>& done, int realMs = 5000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            loop->runOnce(5);
        }
        return true;
    }

    // Turns the loop until the stand-in has received `count` requests.
    bool waitForRequests(std::size_t count)
    {
        return pumpUntil([&] { return server->requests().size() >= count; });
    }

    // Turns the loop until the requests of processor `p` have all ended.
    bool settle(const qz::net::client::AbstractProcessor& p)
    {
        return pumpUntil([&] { return p.requestsInFlight() == 0; });
    }

    std::shared_ptr<ProbeProcessor> addProbe(std::int32_t module, std::int32_t throwOn = -1)
    {
        auto probe = base::make<ProbeProcessor>(module, probeLog, throwOn);
        client->registerProcessors({probe});
        return probe;
    }

    bool traced(const std::string& part) const
    {
        for (const auto& t : traces) {
            if (t.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> traces;
    base::TraceSink previousSink;
    platform::Loop* loop = nullptr;
    std::shared_ptr<qz::common::ShellSettings> shell;
    std::shared_ptr<RecordingInterface> ui;
    std::shared_ptr<RecordingNotices> notices;
    std::unique_ptr<tools::standin::Server> server;
    std::shared_ptr<qz::net::client::QzClient> client;
    std::shared_ptr<AccountLog> account;
    std::shared_ptr<ClientLog> owner;
    std::vector<std::string> probeLog;
};

} // namespace netclient_test
