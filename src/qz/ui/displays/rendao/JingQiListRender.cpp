/*
 * Turns one item record into a row of pictures, labels and a button, and leads its two touch paths
 * onward. applyData clears the old parts and lays out new ones, most of them placed from a part
 * built just before, so the order of the steps matters. The button goes through onTriggered to a
 * confirmation and from there to onConfirm, which sends the request; a tap on the cell goes to
 * onTouchHandler, which opens the information window. Both paths depend on the record the row
 * holds when they run.
 */
#include "qz/ui/displays/rendao/JingQiListRender.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/TapRule.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <limits>

namespace qz::ui::displays::rendao {

namespace {

using qz::common::Constants;
using qz::common::RenDaoItem;

constexpr std::uint32_t kWhite = 0xFFFFFE;
// The essence panel's atlas, which its items carry.
constexpr const char* kRowAtlas = "ui2_rendao_jingqi";

// Records the icon key and then calls the shared helper of the same name. The call is qualified
// because this overload hides the outer one inside the unnamed namespace.
std::shared_ptr<components::QZIconLabel> attributeLabel(double width, const std::string& key, std::int64_t value,
                                                        std::vector<std::string>& keys)
{
    keys.push_back(key);
    return rendao::attributeLabel(width, key, std::to_string(value));
}

} // namespace

JingQiListRender::JingQiListRender() : RecordRow(false) {}

double JingQiListRender::width() const
{
    return 636 * Constants::uiScale();
}

double JingQiListRender::height() const
{
    // The plate exists only after the first build, so a list that measures the row earlier gets
    // the fixed height.
    return _bg ? _bg->height() : 202 * Constants::uiScale();
}

void JingQiListRender::applyData()
{
    auto item = RenDaoItem::of(_data);
    // Returning before removeDis leaves the row as it was when the record is no item.
    if (!item) return;
    // Must come before the assignment: removeDis also resets _item, and in the other order the row
    // would be drawn but its button and cell would do nothing.
    removeDis();
    _item = item;
    const double s = Constants::uiScale();

    // The head supplies the plate, cell, name and grade parts. They are moved into the fields so
    // that removeDis can drop them, and the positions below are read from them.
    auto head = itemRowHead(*this, item, kRowAtlas, 1, Listener(this, &JingQiListRender::onTouchHandler));
    _bg = std::move(head.bg);
    _rendao = std::move(head.cell);
    _nameTf = std::move(head.name);
    _aptTf = std::move(head.apt);
    _aptIcon = std::move(head.aptIcon);

    _jingQiIcon = regionImage("icon_jingqi", item->atlas, kRowAtlas);
    _jingQiIcon->setScale(s);
    _jingQiIcon->setX(_aptTf->x());
    _jingQiIcon->setY(_aptTf->y() + _aptTf->height());
    addChild(_jingQiIcon);

    _jingQiTf = itemText(80 * s, 45 * s, std::to_string(item->jingqi), fonts::FontSize::LITTLE_SMALL(), kWhite, "left");
    _jingQiTf->setX(_jingQiIcon->x() + _jingQiIcon->width());
    _jingQiTf->setY(_jingQiIcon->y());
    addChild(_jingQiTf);

    // Type 0 carries a single key and value in attType and base; any other type packs its keys
    // into attType and keeps the values in bases.
    if (item->spiritType == 0) {
        _att = attributeLabel(200 * s, item->attType, item->base, _iconKeys);
        _att->setX(_aptIcon->x() + 100 * s);
        _att->setY(_aptIcon->y());
        addChild(_att);
    } else {
        // The entries it has: a key with its value.
        const auto keys = attributeKeys(item->attType);
        const auto entry = [&](std::size_t i, double y) -> std::shared_ptr<components::QZIconLabel> {
            // Keys and values come from separate fields, so both lengths are checked: with two
            // keys but one value, entry 1 returns null and _att2 stays empty.
            if (i >= keys.size() || keys[i].empty() || i >= item->bases.size()) return nullptr;
            auto label = attributeLabel(200, whiteKey(keys[i]), item->bases[i], _iconKeys);
            label->setX(_aptIcon->x() + 45 * s);
            label->setY(y);
            addChild(label);
            return label;
        };
        _att = entry(0, _aptIcon->y());
        _att2 = entry(1, _aptIcon->y() + 40 * s);
    }

    _duihuanBtn = base::make<components::QZButton>();
    _duihuanBtn->setDefaultSkin(regionImage("btn_duihuan_click", item->atlas, kRowAtlas));
    _duihuanBtn->setDownSkin(regionImage("btn_duihuan_clicked", item->atlas, kRowAtlas));
    _duihuanBtn->setX(_bg->width() - _duihuanBtn->width() - 10 * s);
    // Centres the button on the plate's height: a plate 192 high and a button 60 high give y 66.
    _duihuanBtn->setY(truncatedHalf(_bg->height() - _duihuanBtn->height()));
    _duihuanBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &JingQiListRender::onTriggered));
    addChild(_duihuanBtn);
}

void JingQiListRender::onTriggered(engine::events::Event*)
{
    // Asks only; the request waits for onConfirm, which runs if the player agrees.
    if (!_item) return;
    exitPopUpPnl_ = game::handlers::GameHandle::getInstance().addPopNoticeWindow(
        "提示", "是否确认兑换忍道[" + _item->name + "]？",
        game::handlers::UiLink::OkAction(this, &JingQiListRender::onConfirm), 0);
}

void JingQiListRender::onConfirm()
{
    // The row's item at the time of the confirmation.
    const auto item = RenDaoItem::of(_data);
    if (!item) return;
    // Without a client nothing is sent. The row itself does not change here in either case.
    if (auto* client = data::ManagerSupport::client("requestExchangeSpirit"))
        client->modSpirit()->requestExchangeSpirit(item->itemid);
}

void JingQiListRender::onTouchHandler(engine::events::Event* event)
{
    // A touch spans several events, so its id and starting point are kept in the row's fields
    // between calls.
    if (!sidewaysTap(event, *this, _touchPosId, _beginPoint)) return;
    // currentTarget is the object the listener was put on, not the picture inside it that was
    // touched.
    const auto* cell = dynamic_cast<RenDaoCell*>(event->currentTarget());
    if (!cell || !_item) return;
    const base::Value extra = base::Value::object({{"atlas", base::Value(_item->atlas)}, {"jingqi", _item->jingqi}});
    qz::ui::common::QZPopUpManager::addPopUp(base::make<RenDaoInfoPopWindow>(cell->data(), "duihuan", extra), true);
}

void JingQiListRender::removeDis()
{
    drop(_bg);
    drop(_rendao);
    drop(_nameTf);
    drop(_aptTf);
    drop(_aptIcon);
    drop(_jingQiIcon);
    drop(_jingQiTf);
    drop(_att);
    drop(_att2);
    drop(_duihuanBtn);
    // Each label built adds its key, so without this the keys of earlier items would pile up
    // across rebuilds.
    _iconKeys.clear();
    _item.reset();
}

void JingQiListRender::dispose()
{
    removeDis();
    // Kept out of removeDis, so a rebuild of the row does not lose the reference to an open
    // confirmation.
    exitPopUpPnl_.reset();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::rendao
