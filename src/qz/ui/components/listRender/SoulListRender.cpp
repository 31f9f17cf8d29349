/*
 * Fills a stack row with a soul's name, count and head icon, placing its own parts between the
 * base's beginStack and endStack. The record's has and leftCount choose between a text and the
 * recruit button, and are read again on a tap before the request is sent.
 */
#include "qz/ui/components/listRender/SoulListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

SoulListRender::SoulListRender() : StackRow(0) {}

void SoulListRender::dropPieces()
{
    cellPictures::release(_cell);
    StackRow::dropPieces();
}

void SoulListRender::applyData()
{
    const base::Value& r = _data;
    // A record without an atlas leaves the previous one in use; this must precede pageButton,
    // which draws from it.
    if (auto atlas = r.isObject() ? r.get("atlas").asObject<engine::textures::TextureAtlas>() : nullptr) {
        _atlas = std::move(atlas);
    }
    beginStack(field(r, "name"), " 魂魄", field(r, "count"));
    // A has of 1 wins whatever leftCount says. Otherwise a leftCount of 0 brings the button, and 5
    // shows "加5可招募".
    if (integer(r, "has") == 1) {
        _stateTxt->setText("已招募");
    } else if (integer(r, "leftCount") == 0) {
        _stateTxt->setText("");
        placeButton(pageButton(_atlas, "btn_zhaomu", "btn_zhaomu1"), 25);
    } else {
        _stateTxt->setText("加" + field(r, "leftCount") + "可招募");
    }

    _cell = base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"), true);
    _cell->setMx(40);
    _cell->setMy(20);
    addChild(_cell);
    endStack(field(r, "quality"));
}

void SoulListRender::onTouch(engine::events::TouchEvent* event)
{
    // The touch may land on a child of the button, hence the test for being within it.
    if (!event || !_btn || !within(event->target(), _btn.get())) return;
    if (integer(_data, "has") != 0 || integer(_data, "leftCount") != 0) return;
    if (auto* data = dataCenter(); data && data->roleData)
        data->roleData->requestSoulRecruit(integer(_data, "soul_id"));
}

void SoulListRender::dispose()
{
    cellPictures::release(_cell);
    // Gives up only this row's share of the atlas.
    _atlas.reset();
    StackRow::dispose();
}

} // namespace qz::ui::components::listRender
