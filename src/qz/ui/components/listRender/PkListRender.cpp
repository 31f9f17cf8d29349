/*
 * Rebuilds an arena row from its record and carries out its button's action. applyData clears the
 * old parts, lays the plate, then places the button, texts and heads by the plate's measures, and
 * flattens last. The player's own row gets score lines where an opponent's gets heads. onTrigger
 * reads the record's `type` again to choose between refreshing, challenging and showing a team,
 * and a challenge passes through checks that may lead to another window or request instead.
 */
#include "qz/ui/components/listRender/PkListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/image/RIPicture.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/ArenaRowParts.h"
#include "qz/ui/components/listRender/RowRequests.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pk/UseItemWindow.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <string>

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

struct Skins {
    const char* type;
    const char* up;
    const char* down;
    double right; // design units between the button and the plate's right end
};
// With a plate 600 wide, a button 100 wide and a scale of 1, "show" starts at 600 - 100 - 30 = 470
// and the others at 480.
constexpr Skins kSkins[] = {
    {"attack", "qz_ui_btn_pk_attack", "qz_ui_btn_pk_attack1", 20},
    {"beatback", "qz_ui_btn_pk_reattack", "qz_ui_btn_pk_reattack1", 20},
    {"show", "qz_ui_btn_team", "qz_ui_btn_team1", 30},
    {"me", "qz_ui_btn_pk_refresh", "qz_ui_btn_pk_refresh1", 20},
};

} // namespace

PkListRender::PkListRender() : ArenaRow(true) {}

// The fallback leaves 10 units free on each side, matching the x of 10 units that applyData
// assumes without a plate. A stage 640 wide at scale 1 gives 620.
double PkListRender::plateWidth() const
{
    return _bg ? _bg->width() : Constants::StageWidth - 20 * Constants::uiScale();
}

void PkListRender::applyData()
{
    const base::Value& r = _data;
    const double u = Constants::uiScale();
    // Goes first, so that nothing of the previous record remains when the parts below are assigned
    // anew.
    clear();
    const auto atlas = qz::ui::common::ScreenAtlases::of("PkPage");
    const bool own = isOwnRow();

    _bg = arenaPlate(*this, atlas, own);
    // Without its plate the row lays out on the plate's nominal size: a text box of 0 pixels could
    // not be drawn.
    const double bgX = _bg ? _bg->x() : 10 * u;
    const double bgWidth = plateWidth();
    const double bgHeight = height();

    // Needs _bg to be settled, because the button is placed from plateWidth().
    makeButton(atlas, field(r, "type"));

    const TextStyle line{
        std::int32_t(bgWidth), std::int32_t(50 * u), double(FontSize::LITTLE_SMALL()), "left", "top", 0};
    if (own) {
        _scoreLine = rowText(line, "当前积分：" + field(r, "score"));
        _scoreLine->setMx(172);
        _scoreLine->setY((bgHeight - 40) / 2);
        addChild(_scoreLine);
        _pointsLine = rowText({line.width, std::int32_t(40 * u), line.fontSize, "left", "top", 0},
                              "保持此排名每10分钟获得积分" + field(r, "exp"));
        _pointsLine->setMx(160);
        _pointsLine->setY(bgHeight - 60 * u);
        addChild(_pointsLine);
    } else {
        makeHeads();
    }

    _name = rowText(
        {std::int32_t(200 * u), std::int32_t(40 * u), double(FontSize::NORMAL()), "left", "top", own ? 0u : 0x5C442Au},
        field(r, "name"));
    _name->setMx(32);
    _name->setMy(own ? 16 : 12);
    addChild(_name);

    _level = base::make<QZIconLabel>(200 * u, FontSize::NORMAL(), 0, fonts::FontManager::labelFont()->name(), "left");
    _level->setIcon("level");
    _level->setText(field(r, "level"));
    _level->setTouchable(false);
    // Near the middle of the plate, on a whole pixel: with bgX 10 and width 620, (10 + 620 - 80) /
    // 2 = 275; a sum of 551 is floored to 275 as well.
    _level->setX(std::floor(toInt32(bgX + bgWidth - 80) / 2.0));
    _level->setY(_name->y());
    addChild(_level);

    // The rank and points are laid out from the name's x, so the name must be placed before this
    // call.
    const auto [rank, exp] = arenaRankAndPoints(*this, r, _name->x(), bgHeight);
    _rank = rank;
    _exp = exp;
    // Comes last, when all children and the list of head cells are complete.
    flattenWithCells(*this, _cells);
}

void PkListRender::makeButton(const PageAtlas& atlas, const std::string& type)
{
    // No button is made for this type; onTrigger returns at once while _btn is empty.
    if (type == "lower") return;
    const Skins* skins = nullptr;
    for (const Skins& s : kSkins) {
        if (type == s.type) skins = &s;
    }
    // A type missing from kSkins still gets a button, without skins and 20 units from the right
    // end; its trigger matches no action in onTrigger.
    _btn = skins ? pageButton(atlas, skins->up, skins->down) : base::make<QZButton>();
    const double u = Constants::uiScale();
    const double bgWidth = plateWidth();
    _btn->setY((height() - _btn->height()) / 2);
    _btn->setX(bgWidth - _btn->width() - (skins ? skins->right : 20) * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &PkListRender::onTrigger));
    addChild(_btn);
}

void PkListRender::makeHeads()
{
    const base::Value faces = _data.get("faces");
    if (!faces.isArray()) return;
    const bool portraits = number(_data, "serverid") == 0;
    const std::int32_t pool = integer(_data, "poolid");
    const base::Value realm = _data.get("realmArr");
    // A true `value` in realmArr turns the gold background off for all heads, whatever the single
    // entries say.
    const bool realmValue = realm.isObject() && realm.has("value") && realm.get("value").toBool();
    for (std::size_t i = 0; i < faces.length() && i < 3; ++i) {
        const double face = faces.at(i).toNumber();
        std::shared_ptr<QZCell> cell;
        if (portraits) {
            auto layers = std::make_shared<QZCell::Layers>();
            layers->bg = cellPictures::icon("head_bg", false);
            layers->icon = QZCell::DisplayObjectPtr(qz::common::image::RIFaceIcon::create(toInt32(face), pool));
            cell = base::make<QZCell>();
            cell->setData(layers);
        } else {
            // Face 12345 leaves 2345 after the modulo and becomes hero 10002345.
            auto head = base::make<RoleHeadCell>(10000000 + toInt32(std::fmod(face, 10000)), pool);
            // The length check comes before the access, so a head beyond the end of realmArr is
            // plain.
            const bool gold = (realm.isArray() || realm.isObject()) && i < realm.length() && realm.at(i).toBool();
            if (!realmValue && gold) head->setGoldBg();
            cell = head;
        }
        // The heads start at 180, 280 and 380 units. The scale is a factor on the cell's own, so
        // 0.9 becomes 0.6.
        cell->setMx(180 + 100 * double(i));
        cell->setMy(45);
        cell->setScale(cell->scaleX() * 2 / 3);
        // The head does not take the touch itself, so tapping it counts as tapping the row.
        cell->setTouchable(false);
        addChild(cell);
        // Kept for flattenWithCells at the end of applyData.
        _cells.push_back(cell);
    }
}

void PkListRender::onTrigger(engine::events::Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    const std::string type = field(_data, "type");
    auto* data = dataCenter();
    if (type == "me") {
        qz::ui::common::Loading::showLoading(10, "");
        requestUpdateScore();
    } else if (type == "attack" || type == "beatback") {
        const base::Value panel =
            data ? data->getDataByType(game::dataCenter::ClientDataType::ARENA_PANEL_DATA) : base::Value();
        // Only a known panel with 0 challenges opens the item window. When no panel is stored, the
        // number left is unknown and the check is passed over.
        if (!panel.isNullish() && data::ManagerSupport::property(panel, "challenge").toNumber() == 0) {
            displays::pk::UseItemWindow::showWindow();
        } else if (!data || !data->player || data->player->yuanqi < 1) {
            requestQueryBuyYiZhi();
            qz::ui::common::Loading::showLoading(10, "");
        } else {
            // The player challenged is the opponent the fight's result names.
            data->curSelectPlayerNamePk = field(_data, "name");
            qz::ui::common::Loading::showLoading(10, "");
            requestFight(integer(_data, "serverid"), integer(_data, "playerid"));
        }
    } else if (type == "show") {
        // A server id of 0 gets the notice instead of a request; for other opponents nothing is
        // sent while there is no team data manager.
        if (number(_data, "serverid") == 0) {
            game::handlers::GameHandle::getInstance().addSystemNotice("该队伍无法查看阵容");
        } else if (data && data->teamData) {
            data->teamData->requestShowTeam(integer(_data, "serverid"), integer(_data, "playerid"));
        }
    }
}

} // namespace qz::ui::components::listRender
