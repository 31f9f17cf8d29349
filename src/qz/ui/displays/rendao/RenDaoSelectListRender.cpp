/*
 * Draws one item as a selectable row and turns a tap on its radio point into a pick in the owner
 * list. applyData drops the old parts and builds them anew from the item, placed around the shared
 * row head. The pick itself lives in the list: onTouch changes only the list's index, and the flag
 * comes back through setIsSelected, which updates the point.
 */
#include "qz/ui/displays/rendao/RenDaoSelectListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/displays/rendao/RenDaoSelectPage.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::rendao {

using qz::common::Constants;
using qz::common::RenDaoItem;

RenDaoSelectListRender::RenDaoSelectListRender() : RecordRow(false) {}

void RenDaoSelectListRender::setIsSelected(bool value)
{
    if (value == _isSelected) return;
    _isSelected = value;
    // The point may not exist yet; the flag is kept, and applyData hands it to the point when it
    // builds one.
    if (_check) _check->setSelected(value);
}

double RenDaoSelectListRender::width() const
{
    return 636 * Constants::uiScale();
}

double RenDaoSelectListRender::height() const
{
    return _bg ? _bg->height() : 202 * Constants::uiScale();
}

void RenDaoSelectListRender::applyData()
{
    const auto item = RenDaoItem::of(_data);
    // Data that is no item ends here, before anything is dropped, so the parts already shown stay.
    if (!item) return;
    removeDis();
    const double s = Constants::uiScale();

    // The cell's touches get an empty handler, as only the radio point picks. The level passed as
    // the count is hidden by setShowCount(false) below.
    auto head = itemRowHead(*this, item, RenDaoSelectPage::ATLAS, item->level, Listener(this, [] {}));
    _bg = std::move(head.bg);
    _rendao = std::move(head.cell);
    _rendao->setShowCount(false);
    _nameTf = std::move(head.name);
    _aptTf = std::move(head.apt);
    _aptIcon = std::move(head.aptIcon);

    const double attY = _aptTf->y() + _aptTf->height();
    if (item->spiritType == 0) {
        _att = attributeLabel(200 * s, item->attType, attributeText(*item, 0));
        _att->setX(_aptTf->x());
        _att->setY(attY);
        addChild(_att);
    } else {
        const auto keys = attributeKeys(item->attType);
        // Guards the second label: an attType of one key, such as "attack", gives an empty key for
        // index 1 instead of a read past the end.
        const auto key = [&](std::size_t i) { return i < keys.size() ? keys[i] : std::string(); };
        _att = attributeLabel(200, key(0), attributeText(*item, 0));
        _att->setX(_aptTf->x());
        _att->setY(attY + 10 * s);
        addChild(_att);
        _att2 = attributeLabel(200, key(1), attributeText(*item, 1));
        _att2->setX(_att->x() + 100 * s);
        _att2->setY(_att->y());
        addChild(_att2);
    }

    _zhuangBeiZheTf = itemText(200 * s, 45 * s, "", fonts::FontSize::NORMAL(), 0xFFFFFE, "left");
    _zhuangBeiZheTf->setX(_nameTf->x() + _nameTf->width() - 60 * s);
    _zhuangBeiZheTf->setY(_nameTf->y());
    if (!item->zhuangbeizhe.empty()) _zhuangBeiZheTf->setText("装备于" + item->zhuangbeizhe);
    addChild(_zhuangBeiZheTf);

    _levelTf =
        itemText(200 * s, 45 * s, "级别：" + std::to_string(item->level), fonts::FontSize::NORMAL(), 0xFFFFFE, "left");
    _levelTf->setX(_aptIcon->x() + _aptIcon->width() + 5 * s);
    _levelTf->setY(_aptTf->y());
    addChild(_levelTf);

    _check = base::make<components::PointRadioBox>(item->atlas);
    _check->setX(_bg->width() - 103 * s);
    // Centres the point, counted as 88 u high: at a scale of 1 a plate of 192 leaves 104, halved
    // to 52.
    _check->setY(truncatedHalf(_bg->height() - 88 * s));
    _check->setSelected(_isSelected);
    _check->addEventListener(engine::events::TouchEvent::TOUCH,
                             Listener(this, &RenDaoSelectListRender::touchEventHandle));
    addChild(_check);
}

void RenDaoSelectListRender::onTouch(engine::events::TouchEvent*)
{
    // With row 3 picked, a tap on row 3 sets -1, which clears the pick, and a tap on row 5 sets 5.
    // A row without an owner list does nothing.
    if (const auto list = ownerList()) list->setSelectedIndex(list->selectedIndex() == _index ? -1 : _index);
}

void RenDaoSelectListRender::removeDis()
{
    drop(_bg);
    drop(_rendao);
    drop(_nameTf);
    drop(_aptTf);
    drop(_aptIcon);
    drop(_att);
    drop(_att2);
    drop(_check);
    drop(_zhuangBeiZheTf);
    drop(_levelTf);
}

void RenDaoSelectListRender::dispose()
{
    removeDis();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::rendao
