// The data centre's player-state update on arbitrary JSON: whatever the update holds, the player
// record stays, nothing throws, and the level and its row of the tables move together: without a
// level change the row is not looked up, with one it is the table's row of the new level.
// Seeds (fuzz/seeds/player_state): updates of each attribute code, a level-up, values of every kind.
#include "TempFolder.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"
#include "platform/files/File.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "tools/dattool/DatTableWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t kLevels = 20;

// Application storage in a folder of its own, with an experience table of rows 1 to kLevels.
void prepareStorage()
{
    namespace fs = std::filesystem;
    const std::string dir = fuzzsupport::temporaryFolder("player").string();
    platform::File::setApplicationStorageDirectory(dir);
    std::string rows;
    for (std::int32_t level = 1; level <= kLevels; ++level) {
        rows += (level > 1 ? "," : "") +
                ("\"" + std::to_string(level) + "\":{\"exp\":" + std::to_string(level * 100) + "}");
    }
    fs::create_directories(fs::path(dir) / "quillframe" / "dat");
    std::ofstream(fs::path(dir) / "quillframe" / "dat" / "Exp.dat", std::ios::binary)
        << tools::dattool::DatTableWriter::buildFromJson(R"({"entries":{"Player":{)" + rows + "}}}");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool prepared = [] {
        base::dropTraces();
        prepareStorage();
        return true;
    }();
    (void)prepared;

    base::Value update;
    try {
        update = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    qz::common::Services::reset();
    qz::common::Constants::ShowNewFunctionTip = true;
    const auto center = base::make<qz::game::dataCenter::DataCenter>();
    auto player = base::make<qz::net::data::player::PlayerData>();
    player->level = 5;
    center->player = player;
    const base::Value unset("unset");
    center->playerDat = unset;

    center->updatePlayerState(update);

    if (center->player != player) std::abort();
    if (center->playerDat == unset) {
        if (player->level != 5) std::abort();
    } else {
        const base::Value row = qz::common::dat::DatTool::getDatObj("Exp", "Player").get(std::to_string(player->level));
        const bool inTable = player->level >= 1 && player->level <= kLevels;
        if (inTable ? center->playerDat.get("exp") != row.get("exp") : !center->playerDat.isNull()) std::abort();
    }
    (void)player->toValue();
    return 0;
}
