/*
 * Builds a material tile from scratch for each record, in steps that a derived tile calls in
 * order: showTile, then showCount. showTile clears the old parts through createUI, adds the head
 * and stores the count; showCount then prints that stored count on a badge. The mask button takes
 * the touches while fully transparent, and a derived tile can raise its alpha to mark the tile as
 * chosen.
 */
#include "qz/ui/components/listRender/MaterialTile.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

MaterialTile::MaterialTile() : QzListRender(false) {}

double MaterialTile::width() const
{
    return 100 * Constants::uiScale();
}

double MaterialTile::height() const
{
    return 150 * Constants::uiScale();
}

// A record that is not an object counts as no soul.
bool MaterialTile::isSoul(const base::Value& r)
{
    return r.isObject() && r.get("isSoul").toBool();
}

void MaterialTile::remvoeDis()
{
    cellPictures::release(_icon);
    cellPictures::release(_nameTxt);
    cellPictures::release(_countBg);
    cellPictures::release(_countTxt);
    cellPictures::release(_btn);
}

void MaterialTile::createUI()
{
    // Clears the previous record's parts, head and badge included, so repeated calls do not stack
    // them.
    remvoeDis();
    const double s = Constants::uiScale();
    _nameTxt = rowText({std::int32_t(105 * s), std::int32_t(40 * s), double(FontSize::LITTLE_SMALL()), "center", "top",
                        0x5C442A, true});
    _nameTxt->setMy(105);
    addChild(_nameTxt);

    _btn = base::make<QZButton>();
    if (auto mask = cellPictures::fromAtlas(qz::ui::common::ScreenAtlases::of("XinFaUpWindow"), "cell_mask", false)) {
        _btn->setDefaultSkin(mask);
    }
    // Alpha hides the mask but leaves it in place as touch target; RealmBreakHeadListRender sets
    // it to 1 to show the selection.
    _btn->setAlpha(0);
    _btn->setIsEnabled(true);
    _btn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &MaterialTile::touchEventHandle));
    addChild(_btn);
}

void MaterialTile::showTile(const base::Value& r, const std::string& name)
{
    // Must come first: it releases the old _icon and makes the _nameTxt filled in below.
    createUI();
    _icon = base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"), isSoul(r));
    // Index 0 puts the head under the name and the mask, which createUI has already added.
    addChildAt(_icon, 0);
    _count = std::uint32_t(integer(r, "count"));
    _nameTxt->setText(name);
}

void MaterialTile::showCount(const base::Value& r)
{
    const double s = Constants::uiScale();
    const auto atlas = qz::ui::common::ScreenAtlases::of("XinFaUpWindow");
    // The size is chosen by the record's count (99 gives "bg_point", 100 gives "bg_point_big"),
    // while the digits come from _count, so showTile must have run for the same record.
    _countBg = cellPictures::fromAtlas(atlas, number(r, "count") >= 100 ? "bg_point_big" : "bg_point", false);
    if (!_countBg) return;
    _countBg->setScale(s);
    _countBg->setX(90 * s);
    _countBg->setMy(5);
    addChild(_countBg);
    // The text box copies the badge's size and position, so the badge is scaled and placed before
    // it.
    _countTxt = base::make<engine::text::TextField>(std::int32_t(_countBg->width()), std::int32_t(_countBg->height()),
                                                    std::to_string(_count), "Verdana",
                                                    qz::common::QZUtil::getFontDPI(4), 0xFFFFFE);
    _countTxt->setHAlign("center");
    _countTxt->setVAlign("center");
    _countTxt->setTouchable(false);
    _countTxt->setX(_countBg->x());
    _countTxt->setY(_countBg->y());
    addChild(_countTxt);
}

void MaterialTile::dispose()
{
    remvoeDis();
    QzListRender::dispose();
}

} // namespace qz::ui::components::listRender
