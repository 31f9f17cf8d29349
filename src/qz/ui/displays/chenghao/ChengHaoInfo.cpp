/*
 * Fills a title's display record from two sources, the table row and the team's state, and derives
 * its momentum text and icon name. The two fill steps write separate fields, so they can run in
 * either order. Whoever builds the record still has to set id, owen and addRate.
 */
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"

#include "qz/ui/data/ManagerSupport.h"

namespace qz::ui::displays::chenghao {

namespace {

base::Value text(const base::Value& value)
{
    return value.toString();
}

} // namespace

void ChengHaoInfo::takeRow(const base::Value& row)
{
    desc = text(row.get("desc"));
    iconName = text(row.get("icon").get("texture"));
    chenghaoName = text(row.get("name"));
    type = text(row.get("needType"));
    isTimeLimit = text(row.get("isTimeLimit"));
    baseId = row.get("baseId").toInt();
    // Kept unconverted, because the information window counts its entries and looks them up by
    // step number.
    levelNeed = row.get("levelNeed");
}

void ChengHaoInfo::takeState(const base::Value& state)
{
    using data::ManagerSupport;
    level = ManagerSupport::property(state, "level").toInt();
    available = ManagerSupport::property(state, "available").toBool();
    lastLevel = ManagerSupport::property(state, "lastLevel").toInt();
    lastUpdateTime = ManagerSupport::property(state, "lastUpdateTime").toNumber();
    left = ManagerSupport::property(state, "left").toNumber();
}

std::string momentumText(const base::Value& rateText, double level)
{
    const double rate = rateText.toNumber();
    // A rate of exactly 1 is already a plain number: at level 3 it gives "3", not "300%".
    if (rate < 1) return base::Value(rate * 100 * level).toString() + "%";
    return base::Value(rate * level).toString();
}

std::string titleIcon(std::int32_t id, const base::Value& iconName)
{
    if (id >= 1002 && id <= 1006) return "ChengJiu_1001_icon";
    if (id >= 1007 && id <= 1010) return "ChengJiu_1007_icon";
    return iconName.toString();
}

ChengHaoInfoPtr infoOf(const base::Value& element)
{
    return element.asObject<ChengHaoInfo>();
}

} // namespace qz::ui::displays::chenghao
