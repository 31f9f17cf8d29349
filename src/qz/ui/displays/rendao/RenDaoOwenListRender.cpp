/*
 * Shows one owned item as a list row and leads from it to the information pop-up or the level-up
 * page. applyData checks the record, clears the old parts, lets itemRowHead build the common left
 * side, then places the wearer, level, attributes and button relative to those parts, so the order
 * of building matters. _item is set and cleared together with the parts and is what the button
 * handler acts on.
 */
#include "qz/ui/displays/rendao/RenDaoOwenListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::rendao {

namespace {

using qz::common::Constants;
using qz::common::RenDaoItem;

constexpr std::uint32_t kWhite = 0xFFFFFE;
// The items tab's atlas, which its items carry.
constexpr const char* kRowAtlas = "ui2_rendao_rendao";
// The uid of the practice button's entry, which is no item.
constexpr const char* kPracticeButton = "xiuxibtn";

std::shared_ptr<engine::text::TextField> whiteText(double width, double height, const std::string& value)
{
    return itemText(width, height, value, fonts::FontSize::NORMAL(), kWhite, "left");
}

} // namespace

RenDaoOwenListRender::RenDaoOwenListRender() : RecordRow(false) {}

double RenDaoOwenListRender::width() const
{
    return 636 * Constants::uiScale();
}

double RenDaoOwenListRender::height() const
{
    return _bg ? _bg->height() : 202 * Constants::uiScale();
}

void RenDaoOwenListRender::applyData()
{
    auto item = RenDaoItem::of(_data);
    // This test stands before removeDis so that an unusable record leaves the row as it was.
    if (!item || item->uid == kPracticeButton) return;
    // removeDis also resets _item, so the new item can only be stored after it.
    removeDis();
    _item = item;
    const double s = Constants::uiScale();

    auto head =
        itemRowHead(*this, item, kRowAtlas, item->count, Listener(this, &RenDaoOwenListRender::showInfoHandler));
    // The head's parts are moved into the row's own members, so that removeDis can drop them along
    // with the rest.
    _bg = std::move(head.bg);
    _rendao = std::move(head.cell);
    _rendao->setShowCount(false);
    _nameTf = std::move(head.name);
    _aptTf = std::move(head.apt);
    _aptIcon = std::move(head.aptIcon);

    _zhuangBeiZheTf = whiteText(200 * s, 45 * s, "");
    // The wearer text starts 60 u before the end of the name's box. At scale 1, a name at 130 with
    // width 200 puts it at 270.
    _zhuangBeiZheTf->setX(_nameTf->x() + _nameTf->width() - 60 * s);
    _zhuangBeiZheTf->setY(_nameTf->y());
    if (!item->zhuangbeizhe.empty()) _zhuangBeiZheTf->setText("装备于" + item->zhuangbeizhe);
    addChild(_zhuangBeiZheTf);

    _levelTf = whiteText(200 * s, 45 * s, "级别：" + std::to_string(item->level));
    _levelTf->setX(_aptIcon->x() + _aptIcon->width() + 5 * s);
    _levelTf->setY(_aptTf->y());
    addChild(_levelTf);

    const double attY = _aptTf->y() + _aptTf->height();
    if (item->spiritType == 0) {
        // The item keeps the white key, for the pop-up opened from this row.
        item->attType = whiteKey(item->attType);
        _att = attributeLabel(200 * s, item->attType, attributeText(*item, 0));
        _att->setX(_aptTf->x());
        _att->setY(attY);
        addChild(_att);
    } else {
        const auto keys = attributeKeys(item->attType);
        // Here the white keys are worked out for display only and attType is not touched; a
        // missing key goes through as an empty string.
        const auto key = [&](std::size_t i) { return whiteKey(i < keys.size() ? keys[i] : ""); };
        _att = attributeLabel(200, key(0), attributeText(*item, 0));
        _att->setX(_aptTf->x());
        _att->setY(attY + 10 * s);
        addChild(_att);
        _att2 = attributeLabel(200, key(1), attributeText(*item, 1));
        _att2->setX(_att->x() + 100 * s);
        _att2->setY(_att->y());
        addChild(_att2);
    }

    _duihuanBtn = base::make<components::QZButton>();
    _duihuanBtn->setDefaultSkin(regionImage("btn_shengji_click", item->atlas, kRowAtlas));
    _duihuanBtn->setDownSkin(regionImage("btn_shengji_clicked", item->atlas, kRowAtlas));
    // The button is measured only after its skin is set. It ends 10 u from the plate's right edge
    // and is centred in height: on a plate 192 high, a button 60 high stands at 66.
    _duihuanBtn->setX(_bg->width() - _duihuanBtn->width() - 10 * s);
    _duihuanBtn->setY(truncatedHalf(_bg->height() - _duihuanBtn->height()));
    _duihuanBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RenDaoOwenListRender::onTriggered));
    addChild(_duihuanBtn);
}

void RenDaoOwenListRender::showInfoHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // The ended touch is looked up on the row, while currentTarget gives the cell whose item is
    // opened.
    if (!touches || !touches->getTouch(this, engine::events::TouchPhase::ENDED)) return;
    const auto* cell = dynamic_cast<RenDaoCell*>(event->currentTarget());
    if (cell) openInfo(cell->data());
}

void RenDaoOwenListRender::onTriggered(engine::events::Event*)
{
    if (!_item) return;
    // The limit itself is refused: with a highest level of 20, level 19 opens the page and level
    // 20 only shows the notice.
    if (_item->level >= data::RenDaoManager::RENDAO_MAX_LEVEL) {
        game::handlers::GameHandle::getInstance().addSystemNotice("已达最高等级");
        return;
    }
    openLevelUp(_item, "0503");
}

void RenDaoOwenListRender::removeDis()
{
    // Some members may be empty, such as _att2 in a one-attribute row or all of them before the
    // first record.
    drop(_bg);
    drop(_rendao);
    drop(_nameTf);
    drop(_aptTf);
    drop(_aptIcon);
    drop(_att);
    drop(_att2);
    drop(_duihuanBtn);
    drop(_zhuangBeiZheTf);
    drop(_levelTf);
    // With the item gone, onTriggered returns at once until another record is applied.
    _item.reset();
}

void RenDaoOwenListRender::dispose()
{
    removeDis();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::rendao
