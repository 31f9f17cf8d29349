/*
 * Builds one row of the cross-server arena list from the record in _data and answers taps on its
 * button. applyData is the single entry for drawing: it drops the old parts, lays the plate, then
 * places button, heads or own-row lines, name, level, totals, rank and points, most of them
 * positioned from parts made earlier. The order of these steps therefore matters, and the
 * flattening has to stay last. onTrigger keeps no state of its own: it reads the type again from
 * the same record and turns it into a request, a window or a notice.
 */
#include "qz/ui/displays/kuafu/KuaFuPkListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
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
#include "qz/ui/displays/kuafu/ArenaHead.h"
#include "qz/ui/displays/pk/UseItemWindow.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::kuafu {

namespace {

using components::QZButton;
using components::QZIconLabel;
using components::listRender::field;
using components::listRender::integer;
using components::listRender::number;
using components::listRender::rowText;
using components::listRender::TextStyle;
using qz::common::Constants;
using qz::ui::fonts::FontSize;

// The button of a row by its type: skins and design units from the plate's right end.
struct Skins {
    const char* up;
    const char* down;
    double right;
};
constexpr Skins kBeatback{"qz_ui_btn_pk_reattack", "qz_ui_btn_pk_reattack1", 20};
constexpr Skins kAttack{"qz_ui_btn_pk_attack", "qz_ui_btn_pk_attack1", 20};
constexpr Skins kShow{"qz_ui_btn_team", "qz_ui_btn_team1", 30};
constexpr Skins kOwn{"qz_ui_btn_pk_refresh", "qz_ui_btn_pk_refresh1", 20};

// Same order as the entries of the record's `attrs` and as _totals; one index serves all three.
constexpr const char* kTotalIcons[] = {"hp+", "attack+", "define+", "mp+"};

} // namespace

KuaFuPkListRender::KuaFuPkListRender() : ArenaRow(false) {}

void KuaFuPkListRender::applyData()
{
    const base::Value& r = _data;
    const double u = Constants::uiScale();
    const double stageWidth = Constants::StageWidth;
    clear();
    const auto atlas = qz::ui::common::ScreenAtlases::of("PkPage");
    const bool own = isOwnRow();

    // The plate comes first because makeButton and the level read its position and width. Without
    // a plate the row falls back to a margin of 10 u on both sides, hence the stage width less 20
    // u.
    _bg = components::listRender::arenaPlate(*this, atlas, own);
    const double bgX = _bg ? _bg->x() : 10 * u;
    const double bgWidth = _bg ? _bg->width() : stageWidth - 20 * u;
    const double bgHeight = height();

    makeButton(atlas);
    if (own) {
        // The score line is centred on the row's height and the points line sits 40 u under it.
        // With u = 1 and a row 120 high they start at 40 and 80.
        const TextStyle line{
            std::int32_t(bgWidth), std::int32_t(40 * u), double(FontSize::LITTLE_SMALL()), "left", "top", 0};
        _scoreLine = rowText(line, "当前积分：" + field(r, "score"));
        _scoreLine->setMx(172);
        _scoreLine->setY((bgHeight - 40 * u) / 2);
        addChild(_scoreLine);
        _pointsLine = rowText(line, "保持此排名每10分钟获得积分" + field(r, "exp"));
        _pointsLine->setX(_scoreLine->x());
        _pointsLine->setY(_scoreLine->y() + 40 * u);
        addChild(_pointsLine);
    } else {
        makeHeads();
    }

    // The own row gets an empty name rather than none: the level, the totals and the rank take
    // their position from _name, so it must exist in both cases.
    _name = rowText({std::int32_t(200 * u), std::int32_t(40 * u), double(FontSize::NORMAL())},
                    own ? "" : arenaName(number(r, "serverid"), field(r, "name"), NAME_CHARS));
    _name->setMx(32);
    _name->setMy(own ? 16 : 12);
    addChild(_name);

    _level = base::make<QZIconLabel>(100 * Constants::uiScale(), FontSize::NORMAL(), 0,
                                     fonts::FontManager::labelFont()->name(), "left");
    _level->setIcon("level");
    _level->setText(field(r, "level"));
    _level->setTouchable(false);
    // Worked with u = 1, a plate at 10 and 620 wide: (10 + 620 - 100) / 2 = 265. The floor keeps
    // the label on a whole pixel.
    _level->setX(std::floor((bgX + bgWidth - 100 * u) / 2));
    _level->setY(_name->y());
    addChild(_level);

    const base::Value attrs = r.get("attrs");
    if (r.isObject() && r.has("attrs")) {
        // After the level as it reads, 5 u apart, each as long as its number; at three quarters
        // of their size, so that the four fit on the plate beside the level.
        constexpr double kTotalScale = 0.75;
        // Measures to the end of the drawn text, in the label's own unscaled units, since the
        // label itself is made 100 u wide whatever its number. The full label width is used only
        // when there is no text field.
        const auto width = [](const QZIconLabel& label) {
            const auto& text = label.textField();
            return text ? text->x() + text->textBounds().width : label.width();
        };
        double x = _level->x() + width(*_level) + 5 * u;
        for (std::size_t i = 0; i < _totals.size(); ++i) {
            auto& total = _totals[i];
            total = base::make<QZIconLabel>(100 * Constants::uiScale(), FontSize::LITTLE_SMALL(), 0, "Verdana", "left");
            total->setIcon(kTotalIcons[i]);
            // An `attrs` that is too short, or no array at all, still yields four labels: with two
            // entries the last two show their icon and an empty text.
            const base::Value value = attrs.isArray() && i < attrs.length() ? attrs.at(i) : base::Value();
            total->setText(value.isNullish() ? "" : value.toString());
            total->setTouchable(false);
            total->setScale(kTotalScale);
            total->setX(x);
            total->setY(_name->y());
            addChild(total);
            // The measured width is unscaled, so it has to be multiplied by the scale before the
            // next label is placed. With u = 1, x = 300 and a width of 80, the next one starts at
            // 300 + 60 + 5 = 365.
            x = total->x() + width(*total) * kTotalScale + 5 * u;
        }
    }

    const auto [rank, exp] = components::listRender::arenaRankAndPoints(*this, r, _name->x(), bgHeight);
    _rank = rank;
    _exp = exp;
    // Has to follow every addChild above, and needs the heads that makeHeads collected in _cells.
    components::listRender::flattenWithCells(*this, _cells);
}

// Picks the skins from the row's type, then places the button at the plate's right end. "me" is
// tested before `open`, so the own row keeps its refresh button while the arena is closed. For
// other types a "lower" row or `open` 0 returns early and adds no button.
void KuaFuPkListRender::makeButton(const components::listRender::PageAtlas& atlas)
{
    const std::string type = field(_data, "type");
    const Skins* skins = nullptr;
    if (type == "me") {
        skins = &kOwn;
    } else {
        if (type == "lower" || integer(_data, "open") == 0) return;
        if (type == "beatback") skins = &kBeatback;
        if (type == "attack" && field(_data, "canTiaoZhan") == "1") skins = &kAttack;
        if (type == "show") skins = &kShow;
    }
    // An "attack" row outside the challenge window gets a button without skins: nothing shows.
    _btn = skins ? components::listRender::pageButton(atlas, skins->up, skins->down) : base::make<QZButton>();
    const double u = Constants::uiScale();
    // The same fallback as in applyData; the two must stay equal, or the button leaves the plate's
    // edge when there is no plate.
    const double bgWidth = _bg ? _bg->width() : Constants::StageWidth - 20 * u;
    const double bgX = _bg ? _bg->x() : 10 * u;
    _btn->setY((height() - _btn->height()) / 2);
    // Needs the finished button, whose width is subtracted. With u = 1, a plate at 10 and 620
    // wide, a button of 100 and a right gap of 20, x is 510.
    _btn->setX(bgX + bgWidth - _btn->width() - (skins ? skins->right : 20) * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &KuaFuPkListRender::onTrigger));
    addChild(_btn);
}

// Adds at most three heads, at design x 180, 280 and 380, and none when `faces` is not an array. A
// `serverid` of 0 marks a computer-controlled entry, which arenaHead is told about.
void KuaFuPkListRender::makeHeads()
{
    const base::Value faces = _data.get("faces");
    if (!faces.isArray()) return;
    const bool computer = number(_data, "serverid") == 0;
    const std::int32_t pool = integer(_data, "poolid");
    const base::Value realm = _data.get("realmArr");
    for (std::size_t i = 0; i < faces.length() && i < 3; ++i) {
        auto cell = arenaHead(faces.at(i).toNumber(), computer, pool);
        // The gold background exists only on a RoleHeadCell, so another kind of cell is left as it
        // is. `realmArr` may be missing or shorter than `faces`; the heads beyond its end stay
        // plain.
        if (auto* head = dynamic_cast<components::RoleHeadCell*>(cell.get());
            head && realm.isArray() && i < realm.length() && realm.at(i).toBool())
            head->setGoldBg();
        cell->setMx(180 + 100 * double(i));
        cell->setMy(45);
        addChild(cell);
        _cells.push_back(cell);
    }
}

void KuaFuPkListRender::onTrigger(engine::events::Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    const std::string type = field(_data, "type");
    auto* data = components::listRender::dataCenter();
    if (type == "attack" || type == "beatback") {
        const base::Value panel = data ? data->getDataByType("kuaFuPkPlayer") : base::Value();
        // No challenges left takes precedence over will: with 0 challenges and 5 will the purchase
        // window opens. A missing panel does not count as 0, so the decision passes to the will
        // check. A missing data centre or player ends in the last branch, as too little will does.
        if (!panel.isNullish() && data::ManagerSupport::property(panel, "challenge").toNumber() == 0) {
            pk::UseItemWindow::showWindow();
        } else if (data && data->player && data->player->yuanqi >= WILL_NEEDED) {
            qz::ui::common::Loading::showLoading(10, "");
            if (const auto client = data::ManagerSupport::client("requestWorldFight"))
                client->modArena()->requestWorldFight(integer(_data, "rank"));
        } else {
            components::listRender::requestQueryBuyYiZhi();
            qz::ui::common::Loading::showLoading(10, "");
        }
    } else if (type == "me") {
        qz::ui::common::Loading::showLoading(10, "");
        components::listRender::requestUpdateScore();
    } else if (type == "show") {
        // A computer-controlled entry is answered here with a notice, and no request leaves the
        // client.
        if (number(_data, "serverid") == 0) {
            game::handlers::GameHandle::getInstance().addSystemNotice("该队伍无法查看阵容");
        } else if (const auto client = data::ManagerSupport::client("requestViewTeam")) {
            client->modArena()->requestViewTeam(integer(_data, "serverid"), integer(_data, "playerid"));
        }
    }
}

// Emptying the array here is what makes totals() null when the next record has no `attrs`, because
// applyData fills it only for records that carry them.
void KuaFuPkListRender::clear()
{
    for (auto& total : _totals) total = nullptr;
    ArenaRow::clear();
}

} // namespace qz::ui::displays::kuafu
