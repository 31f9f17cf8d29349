#include "qz/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"

#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::qiyu::langhuanfudi {

namespace {

using qz::common::Constants;
using qz::common::dat::DatTool;
using qz::common::enums::ItemType;
using qz::common::image::ResTexturePool;

constexpr std::int32_t kFragmentToEquip = 9000000;

std::shared_ptr<engine::text::TextField> line(double width, double height, const std::string& text)
{
    auto field =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text,
                                            "Verdana", fonts::FontSize::NORMAL(), 0x000000, false);
    field->setHAlign("left");
    return field;
}

// The currency cell of the interface root's icons; an empty picture (traced) without them.
std::shared_ptr<engine::display::DisplayObject> currencyCell(const char* picture)
{
    if (!GameUI::atlas_icon()) {
        qz::common::Debug::qzTrace(std::string("PrizePopWindow: ") + picture + " without the icon atlas");
        return base::make<engine::display::Sprite>();
    }
    return common::QZCommonUI::getItemCell(picture);
}

} // namespace

PrizePopWindow::PrizePopWindow(std::vector<base::Value> items) : QZPopupWindow(true, NORMAL), _items(std::move(items))
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &PrizePopWindow::faceLoadComplete));
}

PrizePopWindow::~PrizePopWindow() = default;

void PrizePopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("PrizePopWindow", "new", args);
    _items = args.at(0).isArray() ? args.at(0).elements() : std::vector<base::Value>{};
}

void PrizePopWindow::initialize()
{
    QZPopupWindow::initialize();
}

void PrizePopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("获得物品");
    _iconArr.clear();
    lines_.clear();

    _desc = line(_width * s, 45 * s, "你获得如下物品：");
    _desc->setX(30 * s);
    _desc->setY(80 * s);
    addChild(_desc);

    showPrizeItem();

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &PrizePopWindow::onTrigger));
    _btnOk->setX(double(std::int32_t(_width - 215 * s) >> 1) - 15 * s);
    _btnOk->setY(_height - 107 * s);
    addChild(_btnOk);
}

const char* PrizePopWindow::currencyPicture(std::int32_t type, std::int32_t count)
{
    if (type == 2) {
        if (count >= 0 && count <= 100) return "yuanbao_l";
        if (count > 100 && count <= 300) return "yuanbao";
        if (count > 300 && count <= 1000) return "yuanbao_b";
        return "yuanbao_la";
    }
    if (count >= 0 && count <= 300000) return "yinbi_s";
    if (count > 300000 && count <= 1000000) return "yinbi";
    return "yinbi_b";
}

std::string PrizePopWindow::prizeName(std::int32_t iconId, std::int32_t type)
{
    if (iconId == TYPE_YUANBAO) return "元宝";
    if (iconId == TYPE_YINBI) return "银币";
    // No other id below 1 has a record.
    if (iconId < 1) return "";
    const auto kind = ItemType::getItemTypeByItemid(iconId);
    const bool fragment = kind == ItemType::ZhuangBeiSuiPian();
    const base::Value record = fragment ? DatTool::getDatObj("ZhuangBei", base::Value(iconId + kFragmentToEquip))
                                        : DatTool::getItemObj(iconId);
    if (!record.isObject()) return "";
    if (type == 4 || kind == ItemType::ZhuangBei())
        return record.get("name").isNullish() ? "" : record.get("name").toString();
    if (fragment) return (record.get("name").isNullish() ? "" : record.get("name").toString()) + "的碎片";
    const base::Value name = record.get("info").get("name");
    return name.isNullish() ? "" : name.toString();
}

void PrizePopWindow::showPrizeItem()
{
    const double s = Constants::uiScale();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const base::Value& prize = _items[i];
        const std::int32_t itemid = prize.get("itemid").toInt();
        const std::int32_t count = prize.get("count").toInt();
        const std::int32_t type = prize.get("type").toInt();
        qz::common::Debug::qzTrace("type:" + std::to_string(type) + "  itemid:" + std::to_string(itemid));

        std::shared_ptr<engine::display::DisplayObject> picture;
        std::int32_t iconId = itemid;
        if (type == 4) {
            picture = base::make<components::SkillIcon>(itemid, _poolid, 1.0);
        } else if (type == 2) {
            picture = currencyCell(currencyPicture(type, count));
            iconId = TYPE_YUANBAO;
        } else if (type == 3) {
            picture = currencyCell(currencyPicture(type, count));
            iconId = TYPE_YINBI;
        } else {
            picture = base::make<qiandao::ItemIcon>(itemid, _poolid);
        }
        picture->setX(_desc->x());
        picture->setY(_desc->y() + _desc->height() + double(i) * (picture->height() + 15 * s));
        addChild(picture);

        std::string text = "物品名称：" + prizeName(iconId, type) + "  ×" + std::to_string(count);
        if (type == 4) text += " 等级：" + std::to_string(prize.get("select").toInt());
        auto name = line(_width - picture->width(), 45 * s, text);
        name->setX(picture->x() + 120 * s);
        name->setY(picture->y() + 35 * s);
        addChild(name);
        lines_.push_back(name);
        _iconArr.push_back(picture);
    }
}

void PrizePopWindow::faceLoadComplete()
{
    for (const auto& icon : _iconArr) {
        if (auto* sprite = dynamic_cast<engine::display::Sprite*>(icon.get())) sprite->flatten();
    }
}

void PrizePopWindow::onTrigger(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch || !_btnOk || !touch->getTouch(_btnOk.get(), engine::events::TouchPhase::ENDED)) return;
    closeWindow();
}

void PrizePopWindow::releaseParts()
{
    for (const auto& icon : std::exchange(_iconArr, {})) {
        if (icon) icon->removeFromParent(true);
    }
    if (_btnOk) {
        _btnOk->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &PrizePopWindow::onTrigger));
        std::exchange(_btnOk, nullptr)->removeFromParent(true);
    }
    if (poolHeld_) {
        poolHeld_ = false;
        ResTexturePool::getInstance().releaseOnePool(_poolid);
    }
}

void PrizePopWindow::closeWindow()
{
    releaseParts();
    QZPopupWindow::closeWindow();
}

void PrizePopWindow::dispose()
{
    releaseParts();
    lines_.clear();
    _desc = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu::langhuanfudi
