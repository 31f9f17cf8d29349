/*
 * Turns one stone-bag row into a laid-out list row. applyData first clears what the previous
 * record left, then places the parts in a chain: the picture from the plate, the name from the
 * picture, the level from the name, the attribute and description from the level. The count and
 * the button are measured from the plate's right edge instead. The button hands the whole row
 * record to the gem manager, and removeAllDis takes the build down before the next one.
 */
#include "qz/ui/displays/baoshi/GemstoneLevelUpRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemParts.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::baoshi {

namespace {

using data::GemStoneDataManger;
using data::ManagerSupport;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;

using gemparts::textOf;

std::shared_ptr<engine::text::TextField> rowText(double width, double height, const std::string& text, double size,
                                                 std::string_view vAlign)
{
    return gemparts::text(width, height, text, size, false, "left", vAlign);
}

} // namespace

GemstoneLevelUpRender::GemstoneLevelUpRender() = default;

void GemstoneLevelUpRender::applyData()
{
    removeAllDis();
    const double s = Constants::uiScale();
    const auto atlas = ManagerSupport::property(_data, "atlas").asObject<engine::textures::TextureAtlas>();
    // The assignment inside the condition leaves _cellBg null when the atlas has no such image;
    // the offsets below then start from 0.
    if (atlas && (_cellBg = qz::common::QZUtil::findImage("shengji_cellbg", atlas))) {
        _cellBg->setScale(s);
        addChild(_cellBg);
    }
    const std::int32_t itemid = ManagerSupport::property(_data, "itemid").toInt();
    const base::Value record = GemStoneDataManger::stoneRecord(itemid);
    if (record.isUndefined()) {
        flatten();
        return;
    }
    const double plateX = _cellBg ? _cellBg->x() : 0;
    const double plateY = _cellBg ? _cellBg->y() : 0;
    // Read while the plate is the only part this method has added, before the picture and the
    // texts join the row.
    const double plateWidth = width();
    const double plateHeight = height();

    _itemIcon = base::make<GemStoneCell>(itemid, ManagerSupport::property(_data, "poolid").toInt(), false);
    _itemIcon->setX(plateX + 30 * s);
    _itemIcon->setY(plateY + 20 * s);
    addChild(_itemIcon);

    _nameTf =
        rowText(220 * s, 40 * s, textOf(ManagerSupport::property(record, "name")), fonts::FontSize::NORMAL(), "center");
    _nameTf->setX(_itemIcon->x() + 130 * s);
    _nameTf->setY(_itemIcon->y() - 5 * s);
    addChild(_nameTf);

    // The level and the attribute side by side under the name, the description under them, so
    // that none of them runs under the count or the button.
    _levelIcon = GemStoneCell::iconLabel("level_white", std::to_string(GemStoneDataManger::lv(itemid)));
    _levelIcon->setX(_nameTf->x());
    _levelIcon->setY(_nameTf->y() + _nameTf->height());
    addChild(_levelIcon);
    const auto* gems = data::manager<GemStoneDataManger>();
    // Without the manager the label falls back to the icon attrIcon gives for an undefined value,
    // so the attribute's number still shows.
    _attrIcon = GemStoneCell::iconLabel(gems ? gems->getAttrType(itemid) : GemStoneDataManger::attrIcon(base::Value()),
                                        textOf(ManagerSupport::property(record, "attrValue")));
    _attrIcon->setX(_levelIcon->x() + 100 * s);
    _attrIcon->setY(_levelIcon->y());
    addChild(_attrIcon);

    _descTf = rowText(220 * s, 120 * s, textOf(ManagerSupport::property(record, "desc")),
                      fonts::FontSize::LITTLE_SMALL(), "top");
    _descTf->setX(_nameTf->x());
    _descTf->setY(_levelIcon->y() + 45 * s);
    // Cut to end 5 * s above the plate's bottom, and at least 1 so that a low plate never gives a
    // zero or negative height. At scale 1, with the plate at 0 and 200 high and a name 40 high,
    // the name sits at 15, the level at 55 and this text at 100, which leaves 95.
    _descTf->setHeight(std::max(1.0, plateHeight - _descTf->y() - 5 * s));
    addChild(_descTf);

    _numTf = rowText(150 * s, 40 * s, "数量:" + textOf(ManagerSupport::property(_data, "quantity")),
                     fonts::FontSize::LITTLE_SMALL(), "top");
    _numTf->setX(plateWidth - _numTf->width() - 10 * s);
    _numTf->setY(15 * s);
    addChild(_numTf);

    if (atlas) {
        _btn = common::QZCommonUI::getButton(atlas, "btn_shengji_click", "btn_shengji_clicked");
        if (const auto disabled = qz::common::QZUtil::findImage("btn_shengji_click_dis", atlas)) {
            disabled->setScale(s);
            _btn->setDisabledSkin(disabled);
        }
        _btn->setX(plateWidth - _btn->width() - 50 * s);
        // The cast and the shift centre the button on a whole pixel: a plate 201 high and a button
        // 80 high give 121 >> 1 = 60.
        _btn->setY(std::int32_t(plateHeight - _btn->height()) >> 1);
        _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &GemstoneLevelUpRender::listener));
        addChild(_btn);
        const std::int32_t quantity = ManagerSupport::property(_data, "quantity").toInt();
        // Both conditions must hold. If a merge takes 3 gems, a stack of 2 leaves the button
        // disabled and a stack of 3 enables it, unless the gem is already at TOP_LEVEL.
        _btn->setIsEnabled(GemStoneDataManger::lv(itemid) <= GemStoneDataManger::TOP_LEVEL - 1 &&
                           quantity >= GemStoneDataManger::mergeReqNum());
    }
    flatten();
}

void GemstoneLevelUpRender::listener(engine::events::Event*)
{
    if (auto* gems = data::manager<GemStoneDataManger>()) gems->showGemstoneLevelupPop(_data);
}

void GemstoneLevelUpRender::removeAllDis()
{
    // The listener comes off first, while _btn is still held; the base clean-up and the drops of
    // this class's own texts follow.
    if (_btn)
        _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &GemstoneLevelUpRender::listener));
    GemRow::removeAllDis();
    using gemparts::drop;
    drop(_numTf);
    drop(_descTf);
    drop(_nameTf);
}

} // namespace qz::ui::displays::baoshi
