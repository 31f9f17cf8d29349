// The per-player flags store on arbitrary JSON taken as the login's flags: whatever they are, reads
// and writes never throw, an inert store (null) reads "" and keeps nothing, a store that is an
// object gives back what was written and keeps every key it came with, anything else keeps
// nothing, and the whole set goes out with the save (on the socket channel, not connected, so that
// it is written into a frame and dropped). The new-player guide then takes the whole input as its
// "guideInfo" text and is asked about, shown and hidden at every step, and finished at one before
// the first, the first, one in the middle and the last (each finish sends the whole set, the same
// road for every step), without a stage, so nothing is drawn: it never throws.
// Seeds (fuzz/seeds/player_flags): the login's flags, null, values of every kind, a text.
#include "base/Error.h"
#include "base/Json.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "qz/common/Services.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/GameClient.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qz::ui::common::DataPersistenceServer;

void check(bool ok)
{
    if (!ok) std::abort();
}

// The guide on `text` as the stored "guideInfo": every step asked, shown, finished and hidden.
void guideOn(const std::string& text)
{
    using qz::ui::displays::guide::GuideManager;
    DataPersistenceServer::onInit(base::Value::object({{"guideInfo", text}}));
    GuideManager& guide = GuideManager::getInstance();
    guide.onCreatePlayerSuccess(); // loaded: no user data, the defaults
    guide.onUserData();            // then the store's text
    for (std::int32_t step = -2; step <= 26; ++step) {
        (void)guide.isNeedGuide(step);
        guide.showStepAt(step, 10, 10, nullptr);
        guide.showStep(step, nullptr, nullptr);
        if (step == -1 || step == 0 || step == 13 || step == 26) guide.finishOneGuide(step);
        guide.hideGuide();
        (void)guide.isFinished();
    }
    guide.hideGuide();
    check(!guide.gameGuide() && !guide.handOverPending());
    qz::common::Services::remove<GuideManager>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool prepared = [] {
        base::dropTraces();
        platform::Loop::reset(std::make_shared<platform::ManualClock>());
        auto shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = qz::common::ShellLink::PLATFORM_SV;
        qz::common::ShellLink::install(shell);
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        return true;
    }();
    (void)prepared;
    DataPersistenceServer::install();
    guideOn(std::string(reinterpret_cast<const char*>(data), size));

    base::Value config;
    try {
        config = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    const std::vector<std::string> before = config.isObject() ? config.keys() : std::vector<std::string>{};
    DataPersistenceServer::onInit(config);

    std::vector<std::string> keys = {"guideInfo", "isXiuLian", "isGetCanJuanBefore", "isGetSoulBefore", ""};
    keys.insert(keys.end(), before.begin(), before.end());
    for (const std::string& key : keys) {
        const std::optional<std::string> read = DataPersistenceServer::getValueForKey(key);
        if (config.isNullish()) check(read == std::optional<std::string>(""));
        if (!config.isNullish() && !config.isObject()) check(!read);
    }
    for (const std::string& key : keys) {
        DataPersistenceServer::setKeyValue(key, "true");
        const std::optional<std::string> read = DataPersistenceServer::getValueForKey(key);
        if (config.isObject()) check(read == std::optional<std::string>("true"));
        if (config.isNullish()) check(read == std::optional<std::string>(""));
        if (!config.isNullish() && !config.isObject()) check(!read);
    }
    if (config.isObject()) {
        for (const std::string& key : before) check(DataPersistenceServer::data().has(key));
    }
    DataPersistenceServer::sendToServer();
    DataPersistenceServer::onInit(base::Value::object());
    return 0;
}
