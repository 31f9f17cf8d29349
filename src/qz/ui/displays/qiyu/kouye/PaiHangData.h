#pragma once
// One row of the world boss's ranking lists, as the world-boss manager builds them and the ranking
// row and the live damage panel draw them: a heading ("desc" over the last result, "worldBossDesc"
// over the event's summary) or one player's line ("content"), index 0 being the killing blow's
// player and 1 and up the places by damage.
//
//   auto row = base::make<PaiHangData>();
//   row->type = PaiHangData::CONTENT;
//   row->index = 1;
//   row->playerName = "忍者甲";
//
// A plain record: numbers start at 0, the rest null. `atlas` and `numAtlas` hold the atlases the
// row draws its badges and its place digits from (native handles), null where the list passed none.
#include "base/Value.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::displays::qiyu::kouye {

class PaiHangData : public net::data::Record<PaiHangData> {
public:
    static constexpr const char* DESC = "desc";
    static constexpr const char* WORLD_BOSS_DESC = "worldBossDesc";
    static constexpr const char* CONTENT = "content";

    // 0: the killing blow's row; 1 and up: the place.
    std::int32_t index = 0;
    std::int32_t level = 0;
    // The damage dealt.
    std::int32_t hurt = 0;
    std::int32_t playerid = 0;
    std::int32_t serverid = 0;
    std::optional<std::string> playerName;
    base::Value atlas = nullptr;
    base::Value numAtlas = nullptr;
    // DESC, WORLD_BOSS_DESC or CONTENT.
    std::optional<std::string> type;

    QZ_FIELDS(index, level, hurt, playerid, serverid, playerName, atlas, numAtlas, type);
};

} // namespace qz::ui::displays::qiyu::kouye
