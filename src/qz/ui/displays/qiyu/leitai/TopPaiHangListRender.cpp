#include "qz/ui/displays/qiyu/leitai/TopPaiHangListRender.h"

#include <string>

namespace qz::ui::displays::qiyu::leitai {

TopPaiHangListRender::TopPaiHangListRender() : PlaceholderRow("TopPaiHangListRender", 0x5E3A3A) {}

std::string TopPaiHangListRender::describe(const base::Value& row) const
{
    return "#" + std::to_string(row.get("rank").toInt()) + " pid " + std::to_string(row.get("pid").toInt()) + " s" +
           std::to_string(row.get("sid").toInt());
}

} // namespace qz::ui::displays::qiyu::leitai
