#pragma once
// The row of the gate-climbing war's ranking until it is built: a labelled row (PlaceholderRow)
// under its real name, saying the row's place from 1, player id and gates,
// "XueZhanRankItemRenderer #1 pid 10021 gates 15". It reads the row keys of XueZhanRankWindow:
// `player` (a BattleRecord), `atlas` and `index`.
#include "qz/ui/displays/qiyu/PlaceholderRow.h"

namespace qz::ui::displays::qiyu {

class XueZhanRankItemRenderer final : public PlaceholderRow {
public:
    XueZhanRankItemRenderer();

protected:
    std::string describe(const base::Value& row) const override;
};

} // namespace qz::ui::displays::qiyu
