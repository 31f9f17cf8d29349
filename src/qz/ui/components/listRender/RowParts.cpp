#include "qz/ui/components/listRender/RowParts.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/fonts/FontSize.h"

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
    return recordOf<net::data::player::EquipData>(content);
}

std::shared_ptr<net::data::player::RoleData> roleOf(const base::Value& content)
{
    return recordOf<net::data::player::RoleData>(content);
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

std::shared_ptr<QZButton> pageButton(const PageAtlas& atlas, std::string_view up, std::string_view down,
                                     std::string_view disabled)
{
    auto btn = base::make<QZButton>();
    if (auto skin = cellPictures::fromAtlas(atlas, up, false)) btn->setDefaultSkin(skin);
    if (auto skin = cellPictures::fromAtlas(atlas, down, false)) btn->setDownSkin(skin);
    if (!disabled.empty()) {
        if (auto skin = cellPictures::fromAtlas(atlas, disabled, false)) btn->setDisabledSkin(skin);
    }
    return btn;
}

std::shared_ptr<engine::display::Image> bagRowPlate(const PageAtlas& atlas)
{
    const double u = qz::common::Constants::uiScale();
    auto bg = cellPictures::fromAtlas(atlas, "qz_ui_disciple_bg", false);
    if (!bg) return nullptr;
    bg->setScaleY(u);
    bg->setWidth(qz::common::Constants::StageWidth - 10 * u);
    bg->setMx(10);
    return bg;
}

std::shared_ptr<engine::display::Image> selectPlate(const PageAtlas& atlas, bool selected, QzListRender& row)
{
    auto bg = cellPictures::fromAtlas(atlas, selected ? "list_select" : "list_bg", true);
    if (!bg) return nullptr;
    bg->setScaleX(qz::common::Constants::RationScreenWidth);
    bg->setScaleY(qz::common::Constants::RationScreenHeight);
    bg->addEventListener(engine::events::TouchEvent::TOUCH,
                         engine::events::EventDispatcher::Listener(&row, &QzListRender::touchEventHandle));
    row.addChildAt(bg, 0);
    bg->setX((qz::common::Constants::StageWidth - bg->width()) * 0.5);
    return bg;
}

BagRowHead addBagRowHead(QzListRender& row, const PageAtlas& atlas)
{
    const double u = qz::common::Constants::uiScale();
    BagRowHead head;
    if ((head.plate = bagRowPlate(atlas))) row.addChild(head.plate);
    head.name = rowText({std::int32_t(300 * u), std::int32_t(40 * u), double(fonts::FontSize::NORMAL())});
    head.name->setMx(160);
    head.name->setMy(10);
    row.addChild(head.name);
    head.state = rowText(
        {std::int32_t(250 * u), std::int32_t(40 * u), double(fonts::FontSize::LITTLE_SMALL()), "left", "top", 0});
    head.state->setY(head.name->y());
    head.state->setX((head.plate ? head.plate->width() : 0) * 0.5 - 10 * u);
    row.addChild(head.state);
    return head;
}

void addActionButton(QzListRender& row, const std::shared_ptr<QZButton>& btn, double plateWidth, double plateHeight,
                     const engine::events::EventDispatcher::Listener& trigger, double x)
{
    btn->setX(std::isnan(x) ? plateWidth - btn->width() - 35 * qz::common::Constants::uiScale() : x);
    btn->setY((plateHeight - btn->height()) * 0.5);
    btn->addEventListener(engine::events::Event::TRIGGERED, trigger);
    row.addChild(btn);
}

std::shared_ptr<QZIconLabel> rowIconLabel(std::string_view font)
{
    return base::make<QZIconLabel>(150 * qz::common::Constants::uiScale(), fonts::FontSize::LITTLE_SMALL(), 0x5C442A,
                                   std::string(font), "left");
}

} // namespace qz::ui::components::listRender
