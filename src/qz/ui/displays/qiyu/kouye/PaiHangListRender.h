#pragma once
// The row of the world boss's ranking lists until it is built: a labelled row (PlaceholderRow)
// under its real name, saying the row's kind, and for a player's line its place, player id and
// server: "PaiHangListRender desc", "PaiHangListRender #0 pid 10022 s1" (0: the killing blow). It
// reads the rows of KouYeManager (PaiHangData records, or plain objects of their fields).
//
// The ring's ranking has a row of the same unqualified name: lists take this one by reference.
#include "qz/ui/displays/qiyu/PlaceholderRow.h"

namespace qz::ui::displays::qiyu::kouye {

class PaiHangListRender final : public PlaceholderRow {
public:
    PaiHangListRender();

protected:
    std::string describe(const base::Value& row) const override;
};

} // namespace qz::ui::displays::qiyu::kouye
