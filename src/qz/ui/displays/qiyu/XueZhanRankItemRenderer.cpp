#include "qz/ui/displays/qiyu/XueZhanRankItemRenderer.h"

#include "qz/net/data/battle/BattleRecords.h"

#include <string>

namespace qz::ui::displays::qiyu {

XueZhanRankItemRenderer::XueZhanRankItemRenderer() : PlaceholderRow("XueZhanRankItemRenderer", 0x3A3A5E) {}

std::string XueZhanRankItemRenderer::describe(const base::Value& row) const
{
    const auto player = row.get("player").asObject<net::data::battle::BattleRecord>();
    std::string said = "#" + std::to_string(row.get("index").toInt() + 1);
    if (player) said += " pid " + std::to_string(player->playerid) + " gates " + std::to_string(player->gates);
    return said;
}

} // namespace qz::ui::displays::qiyu
