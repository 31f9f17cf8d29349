/*
 * Starts a local server, points the client at it, then replays the recorded answers straight into
 * the client's dispatcher. File names tell which answers exist, and a module object built on the
 * same folders produces their bodies. The server must be started first, since its port goes into
 * both addresses and each answer.
 */
#include "support/StandInWorld.h"

#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace screen_test {

namespace fs = std::filesystem;

std::vector<fs::path> StandInWorld::paths()
{
    return {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"};
}

std::vector<std::string> StandInWorld::serve(const std::function<void()>& turn)
{
    tools::standin::Options options;
    options.fixtures = paths();
    options.maxLifetime = std::chrono::hours(2);
    options.maxRequests = 1'000'000;
    server_ = std::make_unique<tools::standin::Server>(options);
    server_->start();
    qz::common::Constants::setConfig_BaseURL(server_->baseUrl() + "game/cmd.php");
    qz::game::GameClient::inst().init("127.0.0.1", server_->port());

    std::vector<std::string> faults;
    const tools::standin::Fixtures fixtures(paths());
    tools::standin::GameModules modules(fixtures);
    for (const fs::path& root : fixtures.roots()) {
        if (!fs::is_directory(root / "game")) continue;
        for (const auto& entry : fs::directory_iterator(root / "game")) {
            int mod = 0, act = 0;
            // "3-12.json" gives the pair (3, 12); a name without two such numbers is skipped. The
            // set keeps one entry when both folders hold the same pair.
            if (std::sscanf(entry.path().filename().c_str(), "%d-%d.json", &mod, &act) == 2)
                answered_.insert({mod, act});
        }
    }
    for (const auto& entry : answered_) {
        const int mod = entry.first, act = entry.second;
        const auto answer = modules.answerHttp(mod, act, "127.0.0.1", server_->port());
        // An answer with an error is passed over without a turn, yet its pair stays in answered_.
        if (!answer.error.empty()) continue;
        base::Json::parse(answer.body).forEachElement([&](const base::Value& message) {
            // Caught per message, so the rest of the answer is still dispatched and one answer can
            // add several faults.
            try {
                qz::game::GameClient::inst().client()->dispatchMessage(message);
            } catch (const std::exception& e) {
                faults.push_back("the answer " + std::to_string(mod) + "-" + std::to_string(act) +
                                 " threw: " + e.what());
            }
        });
        turn();
    }
    return faults;
}

} // namespace screen_test
