#include "qz/ui/displays/qiyu/kouye/PaiHangListRender.h"

#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"

#include <string>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using data::ManagerSupport;

std::string number(const base::Value& row, const char* name)
{
    return std::to_string(ManagerSupport::property(row, name).toInt());
}

} // namespace

PaiHangListRender::PaiHangListRender() : PlaceholderRow("PaiHangListRender", 0x5E4A2A) {}

std::string PaiHangListRender::describe(const base::Value& row) const
{
    const base::Value type = ManagerSupport::property(row, "type");
    if (type.isString() && type.asString() != PaiHangData::CONTENT) return type.asString();
    return "#" + number(row, "index") + " pid " + number(row, "playerid") + " s" + number(row, "serverid");
}

} // namespace qz::ui::displays::qiyu::kouye
