#include "qz/ui/components/listRender/RowParts.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/CellPictures.h"

#include <cmath>

namespace qz::ui::components::listRender {

using game::handlers::GameHandle;

void RecordRow::setData(const base::Value& value)
{
    if (!refillsSameRecord_ && !value.isNullish() && value == _data) return;
    QzListRender::setData(value);
}

std::shared_ptr<engine::text::TextField> rowText(const TextStyle& style, std::string_view text)
{
    auto field = base::make<engine::text::TextField>(style.width, style.height, text, "Verdana", 12, 0);
    field->setHAlign(style.hAlign);
    field->setVAlign(style.vAlign);
    if (style.color != 0) field->setColor(style.color);
    field->setFontSize(style.fontSize);
    field->setBold(style.bold);
    field->setTouchable(false);
    return field;
}

game::dataCenter::DataCenter* dataCenter()
{
    return GameHandle::getInstance().data().get();
}

std::int32_t playerLevel()
{
    const auto* data = dataCenter();
    return data && data->player ? data->player->level : 0;
}

void swapPage(const std::string& code)
{
    if (const auto root = GameHandle::getInstance().ui()) root->swapPage(code);
}

std::shared_ptr<net::data::player::EquipData> equipOf(const base::Value& content)
{
    if (auto held = content.asObject<net::data::player::EquipData>()) return held;
    if (!content.isObject()) return nullptr;
    auto equip = base::make<net::data::player::EquipData>();
    if (!equip->fromObject(content)) return nullptr;
    return equip;
}

std::shared_ptr<net::data::player::RoleData> roleOf(const base::Value& content)
{
    if (auto held = content.asObject<net::data::player::RoleData>()) return held;
    if (!content.isObject()) return nullptr;
    auto role = base::make<net::data::player::RoleData>();
    if (!role->fromObject(content)) return nullptr;
    return role;
}

bool within(const void* part, const engine::display::DisplayObject* object)
{
    if (!part || !object) return false;
    for (const auto* at = static_cast<const engine::display::DisplayObject*>(part); at; at = at->parent()) {
        if (at == object) return true;
    }
    return false;
}

std::string field(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) && !record.get(name).isNullish() ? record.get(name).toString() : "";
}

double number(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) ? record.get(name).toNumber() : 0;
}

std::int32_t integer(const base::Value& record, const char* name)
{
    return toInt32(number(record, name));
}

std::int32_t toInt32(double value)
{
    return base::Value(value).toInt();
}

std::shared_ptr<engine::display::Image> refineBadge(const base::Value& record, double x, double y)
{
    const auto level = integer(record, "jingLianLevel");
    if (level <= 0 || level > 10) return nullptr;
    auto badge = cellPictures::refine("dengjie_" + std::to_string(level), false);
    if (!badge) return nullptr;
    badge->setScale(0.8 * qz::common::Constants::uiScale());
    badge->setX(x);
    badge->setY(y);
    return badge;
}

std::int64_t shownGrade(const base::Value& record)
{
    return std::int64_t(integer(record, "apt")) - toInt32(std::floor(number(record, "advanceLevel") / 5));
}

} // namespace qz::ui::components::listRender
