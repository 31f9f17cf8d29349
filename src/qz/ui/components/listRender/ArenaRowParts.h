#pragma once
// What the arena's ranking rows build alike (the arena's PkListRender, the cross-server
// KuaFuPkListRender), from the arena page's atlas:
// - the plate: "qz_ui_list_pk_me" for the own row (untouchable), else "qz_ui_list_pk_other", its
//   touches going to the row's tap rule; scaled by u, as wide as the stage less 20 u, centred;
//   added to the row; null when the atlas lacks it;
// - the rank, in the common bitmap font at H2, white and bold, centred in the row's height, and
//   the points "+N" under it, 20 u above the row's bottom, both at `x` and added to the row;
// - the row flattened with its heads.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>
#include <vector>

namespace qz::ui::components::listRender {

std::shared_ptr<engine::display::Image> arenaPlate(QzListRender& row, const PageAtlas& atlas, bool own);

struct ArenaRank {
    std::shared_ptr<engine::text::TextField> rank;
    std::shared_ptr<engine::text::TextField> exp;
};
ArenaRank arenaRankAndPoints(QzListRender& row, const base::Value& record, double x, double rowHeight);

void flattenWithCells(QzListRender& row, const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cells);

} // namespace qz::ui::components::listRender
