#pragma once
// The row of the ring's top ranking until it is built: a labelled row (PlaceholderRow) under its
// real name, saying the row's rank, player id and server, "TopPaiHangListRender #1 pid 30021 s3".
// It reads the row keys of LeitaiManager::getTopPaiHangListData.
#include "qz/ui/displays/qiyu/PlaceholderRow.h"

namespace qz::ui::displays::qiyu::leitai {

class TopPaiHangListRender final : public PlaceholderRow {
public:
    TopPaiHangListRender();

protected:
    std::string describe(const base::Value& row) const override;
};

} // namespace qz::ui::displays::qiyu::leitai
