/*
 * Completes a hero row with a price and two buttons, and turns a tap on a head strip entry into a
 * choice on the line-up page. For the hero row, createOwnUI makes the parts, showOwn refreshes
 * them from a record and onButton picks the page to open, all as overrides of HeroRow's hooks. For
 * the strip, onTouch first corrects the entry's index into tmpIndex, and the page selection, the
 * event and the unlock level all rest on that number. Both classes leave what the next page needs
 * in the hero data manager.
 */
#include "qz/ui/components/listRender/DiscipleListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

// --- DiscipleListRender ---------------------------------------------------------------------

DiscipleListRender::DiscipleListRender() : HeroRow("label_price") {}

void DiscipleListRender::createOwnUI()
{
    _priceTxt = base::make<QZIconLabel>(150 * Constants::uiScale(), FontSize::LITTLE_SMALL(), 0x5C442A,
                                        fonts::FontManager::labelFont()->name(), "left");
    _priceTxt->setIcon("gold");
    _priceTxt->setTouchable(false);
    _priceTxt->setMy(90);
    // Placed from the name text, which the base must have made before this hook runs.
    _priceTxt->setX(_nameTxt->x() + 50 * Constants::uiScale());
    addChild(_priceTxt);

    _transformBtn = button("qz_ui_btn_pk_refresh", "qz_ui_btn_pk_refresh1", "qz_ui_btn_pk_refresh_disabled");
    _fosterBtn = button("qz_ui_btn_pk_attack", "qz_ui_btn_pk_attack1");
    placeButtons(_transformBtn, _fosterBtn);
}

void DiscipleListRender::showOwn(const base::Value& r)
{
    _priceTxt->setText(field(r, "price"));
    // The bound is strict: with the player at level 10, a hero of level 29 leaves the button
    // enabled and one of level 30 disables it.
    _transformBtn->setIsEnabled(number(r, "level") < 3.0 * playerLevel());
}

void DiscipleListRender::onButton(const engine::events::EventDispatcher* target)
{
    auto* manager = data::manager<data::RoleDataManger>();
    if (target == _transformBtn.get()) {
        // The origin is set before swapPage and roleTransFrom is cleared after it, so code the
        // switch runs at once sees the new origin and the old roleTransFrom. Without a manager the
        // page still changes.
        if (manager) manager->roleOperiateFromPage = "0101";
        swapPage("01010103");
        if (manager) manager->roleTransFrom = nullptr;
    } else if (target == _fosterBtn.get()) {
        swapPage("01010101");
    }
}

void DiscipleListRender::dispose()
{
    cellPictures::release(_priceTxt);
    cellPictures::release(_transformBtn);
    cellPictures::release(_fosterBtn);
    HeroRow::dispose();
}

// --- HeadListRender -------------------------------------------------------------------------

std::shared_ptr<engine::display::DisplayObject> HeadListRender::makeDis(const base::Value& r)
{
    // A null picture means the entry is a hero, so the head is made from the record's ids.
    if (auto picture = slotPicture(r)) return picture;
    return base::make<RoleHeadCell>(integer(r, "role_id"), integer(r, "poolid"));
}

void HeadListRender::onTouch(engine::events::TouchEvent*)
{
    const base::Value& r = _data;
    tmpIndex = _index;
    const auto team =
        dataCenter() ? dataCenter()->getDataByType("teamRes").asObject<net::data::player::TeamRes>() : nullptr;
    // With no data centre, team record or formation, the substitutes count as closed and the
    // shifts below take their closed form.
    const bool subsOpen = team && team->formation && team->formation->open == 1;
    const std::string type = field(r, "type");
    const std::string pos = field(r, "pos");
    // With the substitutes open, an entry at index 6 becomes 7. An entry has one type, so this
    // shift never adds to those for a lock.
    if (type == "subTeam" && pos == "normal" && subsOpen) tmpIndex += 1;
    if (type == "lock") {
        if (pos == "normal" && subsOpen) tmpIndex -= 1;
        // A lock at index 8 becomes 6 with the substitutes open and 7 with them closed.
        if (pos == "team") tmpIndex -= subsOpen ? 2 : 1;
    }
    // Stored for every tap, a locked slot included, and before the page is looked up or opened.
    if (auto* roles = data::manager<data::RoleDataManger>()) roles->selectRolePos = tmpIndex;

    // A null `role_id` counts as no hero; the type then decides whether the entry can be selected.
    const bool hasHero = r.isObject() && r.has("role_id") && !r.get("role_id").isNullish();
    if (hasHero || type == "open" || type == "chenghao" || type == "subTeam") {
        auto page =
            qz::ui::data::Screens::calls<qz::ui::data::TeamPageCalls>(qz::ui::data::Screens::onStage("TeamPage"));
        if (!page) {
            swapPage("02");
            page =
                qz::ui::data::Screens::calls<qz::ui::data::TeamPageCalls>(qz::ui::data::Screens::onStage("TeamPage"));
        }
        // Still null if the switch has not put the page on stage by now; the tap then ends with no
        // selection and no CHANGE event.
        if (!page) return;
        page->selectRole(tmpIndex);
        dispatchEventWith(engine::events::Event::CHANGE, false, base::Value::object({{"index", tmpIndex}}));
        return;
    }
    // The locked slot: the first level whose line-up limit reaches the slot's number.
    const base::Value levels = qz::common::dat::DatTool::getDatObj("Exp", base::Value("Player"));
    // 26 is both the last level searched and the answer when no entry matches or the table is
    // missing.
    std::int32_t level = 26;
    for (std::int32_t l = 1; l <= 26; ++l) {
        const base::Value entry = levels.isObject() ? levels.get(std::to_string(l)) : base::Value();
        // The limit must equal the slot's number, not merely exceed it: tmpIndex 6 looks for 7.
        // Searching upwards makes the first match the lowest such level.
        if (entry.isObject() && entry.get("team_limit") == base::Value(tmpIndex + 1)) {
            level = l;
            break;
        }
    }
    game::handlers::GameHandle::getInstance().addSystemNotice(std::to_string(level) + "级可以解除封印");
}

} // namespace qz::ui::components::listRender
