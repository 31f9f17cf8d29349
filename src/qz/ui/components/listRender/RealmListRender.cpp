/*
 * Fills in the realm line and buttons of a hero row, and runs the soul choice on the breakthrough
 * page's tiles. The hero row turns the record's layer into a realm number and uses it to decide
 * which button stands at the right; its taps set up the hero data manager before changing page or
 * opening a panel. The tiles keep no selection of their own: they compare their soul with the one
 * the page holds, on each record and each tap, and show the result through the mask's alpha.
 */
#include "qz/ui/components/listRender/RealmListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/FlyInfoPanel.h"
#include "qz/ui/fonts/FontSize.h"

#include <array>
#include <optional>

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

// The layer counts of the realm layers; the rows show the first five.
constexpr std::array<std::int32_t, 9> kRealmArr = {1, 3, 5, 7, 10, 15, 20, 25, 30};

// Looked up on each use instead of being held, so the tiles follow the page now on stage; callers
// must handle null.
std::shared_ptr<qz::ui::data::DiscipleBreakPageCalls> breakPage()
{
    using qz::ui::data::Screens;
    return Screens::calls<qz::ui::data::DiscipleBreakPageCalls>(Screens::onStage("DiscipleBreakPage"));
}

// A tile's soul as the page keeps it: its id as text, none when the record has none.
std::optional<std::string> soulOf(const base::Value& record)
{
    if (!record.isObject() || !record.has("soul_id") || record.get("soul_id").isNullish()) return std::nullopt;
    return record.get("soul_id").toString();
}

} // namespace

// --- RealmListRender ------------------------------------------------------------------------

RealmListRender::RealmListRender() : HeroRow("label_realm") {}

std::string RealmListRender::getRealm(std::int32_t layer)
{
    // Counts the thresholds reached: layer 0 gives 0, layer 4 gives 2 (1 and 3), layer 7 gives 4.
    // From layer 10 on it stays at 5, because the loop ends after five entries.
    std::int32_t count = 0;
    for (std::size_t i = 0; i < 5 && layer >= kRealmArr[i]; ++i) ++count;
    return std::to_string(count);
}

void RealmListRender::createOwnUI()
{
    const double s = Constants::uiScale();
    _realmTxt = rowText(
        {std::int32_t(100 * s), std::int32_t(30 * s), double(FontSize::LITTLE_SMALL()), "left", "top", 0x5C442A, true});
    _realmTxt->setMy(90);
    _realmTxt->setX(_nameTxt->x() + 75 * s);
    addChild(_realmTxt);

    _tupoBtn = button("btn_tupo", "btn_tupo1");
    _realmBtn = button("btn_realm", "btn_realm1", "btn_realm1");
    placeButtons(_tupoBtn, _realmBtn);
    // Shares the realm button's place, so it is positioned after placeButtons and stays hidden
    // until showOwn picks one of the two. placeButtons wires just its own pair, hence the separate
    // listener here.
    _flyBtn = button("btn_fly", "btn_fly1", "btn_fly1");
    _flyBtn->setVisible(false);
    _flyBtn->setX(_realmBtn->x());
    _flyBtn->setY(_realmBtn->y());
    _flyBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RealmListRender::touchEventHandle));
    addChild(_flyBtn);
}

void RealmListRender::showOwn(const base::Value& r)
{
    const std::int32_t layer = integer(r, "cengci");
    _realmTxt->setText(getRealm(layer) + "重");
    // Layer 0 shows the realm button disabled, layers 1 to 9 show it enabled, and from 10 on the
    // fly button replaces it, enabled while `isRealm` is 0.
    const bool top = layer >= 10;
    _realmBtn->setVisible(!top);
    _realmBtn->setIsEnabled(layer >= 1 && !top);
    _flyBtn->setVisible(top);
    _flyBtn->setIsEnabled(top && number(r, "isRealm") == 0);
    _tupoBtn->setVisible(true);
    _tupoBtn->setIsEnabled(true);
}

void RealmListRender::onButton(const engine::events::EventDispatcher* target)
{
    auto* manager = data::manager<data::RoleDataManger>();
    // HeroRow::onTouch has just stored the whole record as selectRole; the branches below replace
    // it with the record's `role`.
    const base::Value hero = _data.isObject() ? _data.get("role") : base::Value();
    if (target == _tupoBtn.get() || target == _realmBtn.get()) {
        const bool realm = target == _realmBtn.get();
        // The hero and the page's tab are set before swapPage, so they are in place when the new
        // page reads them.
        if (manager) {
            manager->selectRole = hero;
            manager->realmPage(realm ? 1 : 0);
        }
        swapPage(realm ? "01010107" : "01010106");
    } else if (target == _flyBtn.get()) {
        if (manager) manager->selectRole = hero;
        showDetails(base::make<displays::team::FlyInfoPanel>(role(), nullptr, 0));
    }
}

// The row's own parts go before the base class, which drops the record, the atlas and the shared
// parts.
void RealmListRender::dispose()
{
    cellPictures::release(_realmTxt);
    cellPictures::release(_tupoBtn);
    cellPictures::release(_realmBtn);
    cellPictures::release(_flyBtn);
    HeroRow::dispose();
}

// --- RealmBreakHeadListRender ---------------------------------------------------------------

void RealmBreakHeadListRender::applyData()
{
    const base::Value& r = _data;
    const auto page = breakPage();
    // Creates _btn and stores the count, so both the mask's alpha and showCount depend on it
    // having run.
    showTile(r, field(r, "name"));
    // Restores the mark when a tile is filled again: with soul "12" in use, the tile of soul 12
    // gets alpha 1 and that of soul 34 gets 0.
    _btn->setAlpha(page && page->usedSoul() == soulOf(r) ? 1 : 0);
    showCount(r);
    flatten();
}

void RealmBreakHeadListRender::onTouch(engine::events::TouchEvent* event)
{
    MaterialTile::onTouch(event);
    const auto page = breakPage();
    if (!page) return;
    const base::Value r = _data;
    const auto soul = soulOf(r);
    // Tapping the soul in use gives it up. A tile without a soul id also lands here while no soul
    // is used, and then the page's soul stays empty.
    if (page->usedSoul() == soul) {
        page->setUsedSoul(std::nullopt);
    } else if (page->usedSoul()) {
        // One soul at a time: while another is in use the tap ends here, before the mask is
        // switched or the page is told.
        game::handlers::GameHandle::getInstance().addSystemNotice("当前已经选中一个队员魂魄，");
        return;
    } else {
        page->setUsedSoul(soul);
    }
    if (isSoul(r) && _btn) {
        // Switches the mark to match the page's new state; the row is flattened again so that the
        // change is drawn.
        _btn->setAlpha(_btn->alpha() == 1 ? 0 : 1);
        flatten();
    }
    // Reached for both choosing and giving up, and also for tiles that are not souls, whose mask
    // is left as it was.
    page->setCellSelected(isSoul(r), _index, r);
}

} // namespace qz::ui::components::listRender
