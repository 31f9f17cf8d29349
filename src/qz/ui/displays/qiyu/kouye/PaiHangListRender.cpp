/*
 * Draws one cell of the ranking list, as a heading text or as a player's line. Each applyData
 * removes the old parts, picks the drawing by the row's type and flattens the result, so one cell
 * can serve different rows in turn. Heading rows carry just their type: their text comes from the
 * manager's summary or the data centre's opening info at the time of drawing. Player rows carry
 * their own data and atlas, and their button leads to showZhenRong.
 */
#include "qz/ui/displays/qiyu/kouye/PaiHangListRender.h"

#include "base/Trace.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using engine::text::TextField;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::net::data::worldboss::WorldBossOpenInfo;
using qz::net::data::worldboss::WorldBossSummary;
using qz::ui::fonts::FontSize;

constexpr std::uint32_t kBrown = 0x5C442A;
constexpr std::uint32_t kBlack = 0x000000;
// The rows' height before they draw, and that of the background, design units.
constexpr double kHeight = 150;
// Closes both heading texts, except when nobody has dealt the last hit.
constexpr const char* kPrizeLine = "伤害血量的前十名可获得礼包。";

// The record behind a value: the record itself, or one read from a plain object; null otherwise.
template <class Record>
std::shared_ptr<Record> recordOf(const base::Value& value)
{
    if (auto held = value.asObject<Record>()) return held;
    if (!value.isObject()) return nullptr;
    auto record = base::make<Record>();
    record->fromObject(value);
    return record;
}

// The integer half of the integer part, rounding down.
double half(double x)
{
    // The fraction is dropped first, then the shift halves: 101.8 gives 101 and then 50. Positions
    // made this way fall on whole units.
    return double(std::int32_t(x) >> 1);
}

std::shared_ptr<TextField> text(double width, double height, const std::string& value, std::uint32_t color, bool bold,
                                const char* vAlign)
{
    // Width and height are cut to whole numbers, so later positions taken from the field's size
    // can differ slightly from the scaled values.
    auto field = base::make<TextField>(std::int32_t(width), std::int32_t(height), "", "Verdana", FontSize::NORMAL(),
                                       color, bold);
    field->setHAlign("left");
    field->setVAlign(vAlign);
    field->setText(value);
    return field;
}

// The shared icon atlas, or its name until the interface root has loaded it.
QZUtil::AtlasArg icons()
{
    const auto& atlas = qz::common::GameUIAtlases::inst().atlas_icon;
    return atlas ? QZUtil::AtlasArg(atlas) : QZUtil::AtlasArg(std::string("ui_icon"));
}

template <class Part>
void drop(std::shared_ptr<Part>& part)
{
    // The member is emptied before the part leaves its parent, so nothing that runs during the
    // removal finds it still set. A null part is skipped.
    if (part) std::exchange(part, nullptr)->removeFromParent(true);
}

} // namespace

PaiHangListRender::PaiHangListRender() : QzListRender(false) {}

PaiHangListRender::~PaiHangListRender() = default;

double PaiHangListRender::width() const
{
    // Before a background exists, and for heading rows, this gives the width a background would
    // get, so the list can lay the cell out either way.
    return _bg ? _bg->width() : Constants::StageWidth - 60 * Constants::uiScale();
}

double PaiHangListRender::height() const
{
    // A heading is as tall as its measured text, while a player's row without an atlas falls back
    // to the fixed design height.
    if (_desc) return _desc->height();
    if (_bg) return _bg->height();
    return kHeight * Constants::uiScale();
}

std::optional<std::string> PaiHangListRender::descText(const base::Value& openInfo)
{
    const auto info = recordOf<WorldBossOpenInfo>(openInfo);
    if (!info) return std::nullopt;
    // Nobody dealt the last hit: the name is empty (or missing).
    const std::string lastHit = info->lastHitName.value_or("");
    if (lastHit.empty()) return std::string("暂时没有排行，赶快去击杀寇野！");
    // Whole minutes, rounded down: 125 seconds reads as 2 and 59 seconds as 0.
    const auto minutes = std::int64_t(std::floor(double(info->totalSec) / 60));
    return std::to_string(info->bossLevel) + "级寇野，经过" + std::to_string(minutes) + "分钟被" + lastHit + "击杀。" +
           kPrizeLine;
}

std::optional<std::string> PaiHangListRender::summaryText(const base::Value& summary)
{
    const auto s = recordOf<WorldBossSummary>(summary);
    if (!s) return std::nullopt;
    // The duration goes in as it stands, with no division by 60 as in descText.
    return "本次寇野来袭持续" + std::to_string(s->last) + "分钟，本队攻击" + std::to_string(s->count) + "次，共伤害" +
           std::to_string(s->damage) + "血，获得" + std::to_string(s->yinbi) + "银币，" + std::to_string(s->quantity) +
           "修炼卷轴，你的排名" + std::to_string(s->rank) + "，" + kPrizeLine;
}

void PaiHangListRender::applyData()
{
    // The new row is read before the old parts go. If the value is no record or object, the type
    // ends up empty and the cell is left blank.
    _phData = recordOf<PaiHangData>(_data);
    removeDisplay();
    const std::string type = _phData ? _phData->type.value_or("") : "";
    std::optional<std::string> line;
    if (type == PaiHangData::WORLD_BOSS_DESC) {
        // Without a stored summary the line stays unset and no text field is made.
        if (auto* boss = data::manager<KouYeManager>(); boss && boss->worldBossSummaryData)
            line = summaryText(base::Value(boss->worldBossSummaryData));
    } else if (type == PaiHangData::DESC) {
        if (auto* centre = data::ManagerSupport::dataCenter())
            line = descText(centre->getDataByType(game::dataCenter::ClientDataType::KOUYELAIXI_OPEN));
    } else if (type == PaiHangData::CONTENT) {
        drawContent();
    }
    if (line) drawText(*line);
    // Comes last so that the flattened picture includes the parts just added. It also runs for a
    // blank cell.
    flatten();
}

void PaiHangListRender::drawText(const std::string& line)
{
    const double W = Constants::StageWidth, s = Constants::uiScale();
    const double w = W - 60 * s;
    // Measured with the field's own width, font size and weight, so that wrapped lines fit the
    // height.
    const double h = std::int32_t(QZUtil::getTextHeight(w, line, std::int32_t(FontSize::NORMAL()), false));
    _desc = base::make<TextField>(std::int32_t(w), std::int32_t(h), "", "Verdana", FontSize::NORMAL(), kBrown, false);
    _desc->setHAlign("center");
    _desc->setVAlign("top");
    // Centres the text in the stage width less 20 units: with a stage of 640 at scale 1 the field
    // is 580 wide and x is (640 - 20 - 580) / 2 = 20.
    _desc->setX(half(W - 20 * s - _desc->width()));
    _desc->setY(0);
    _desc->setText(line);
    addChild(_desc);
}

void PaiHangListRender::drawContent()
{
    const double W = Constants::StageWidth, s = Constants::uiScale();
    const auto atlas = _phData->atlas.asObject<engine::textures::TextureAtlas>();
    // Without the atlas the parts keep the places the background would give them.
    double bgX = half(W - 20 * s - (W - 60 * s)), bgY = 0, bgW = W - 60 * s, bgH = kHeight * s;
    if (atlas) {
        _bg = QZUtil::getImage("rank_bg", atlas, false);
        _bg->setWidth(bgW);
        _bg->setHeight(bgH);
        _bg->setX(half(W - 20 * s - _bg->width()));
        _bg->setY(0);
        addChild(_bg);
        // Read back from the picture so that the other parts follow its actual place and size.
        bgX = _bg->x();
        bgY = _bg->y();
        bgW = _bg->width();
        bgH = _bg->height();
    } else {
        base::trace("PaiHangListRender: a ranking entry without its atlas draws no background, mark or button");
    }

    // Used as it is only for a killing blow without an atlas; the two branches below replace it
    // with a place beside their mark.
    double nameX = bgX + 40 * s + 5 * s;
    if (_phData->index != 0) {
        // The place number stands in a box of fixed width, so names line up whether it has one
        // digit or several: at scale 1 with bgX 20 it starts at 60 and the name at 60 + 150 + 25 =
        // 235.
        _rank2 =
            base::make<TextField>(std::int32_t(150 * s), std::int32_t(FontSize::H2() * 4 * s), "0",
                                  fonts::FontManager::fightBloodFont()->name(), FontSize::H2() * 2, 0xFFFFFF, false);
        _rank2->setTouchable(false);
        _rank2->setText(std::to_string(_phData->index));
        _rank2->setX(bgX + 40 * s);
        _rank2->setY(half(bgY + bgH - _rank2->height()));
        addChild(_rank2);
        nameX = _rank2->x() + _rank2->width() + 25 * s;
    } else if (atlas) {
        _rank = QZUtil::getImage("last_kill", atlas, false);
        // Scaled before its size is read, since both the centring and the name's x depend on the
        // scaled size.
        _rank->setScale(s);
        _rank->setX(bgX + 40 * s);
        _rank->setY(half(bgY + bgH - _rank->height()));
        addChild(_rank);
        nameX = _rank->x() + _rank->width() + 5 * s;
    }

    _name = text(140 * s, 60 * s, _phData->playerName.value_or(""), kBrown, false, "top");
    // The name anchors the row: the damage text, level icon and level label take their places from
    // it, so moving it moves them too.
    _name->setX(nameX);
    _name->setY(bgY + 10 * s);
    addChild(_name);

    _hurt = text(400 * s, 60 * s, "伤害：" + std::to_string(_phData->hurt), kBlack, true, "center");
    _hurt->setX(_name->x());
    // Sits directly under the name: at scale 1 the name starts at 10 and is 60 high, so the damage
    // starts at 70.
    _hurt->setY(_name->y() + _name->height());
    addChild(_hurt);

    // Comes from the shared icons rather than the row's atlas, so the level still shows when that
    // atlas is missing.
    _levelIcon = QZUtil::getImage("icon_level", icons(), false);
    _levelIcon->setScale(s);
    _levelIcon->setX(_name->x() + _name->width());
    _levelIcon->setY(_name->y() + 5 * s);
    addChild(_levelIcon);

    _levelLabel = text(100 * s, 45 * s, std::to_string(_phData->level), kBlack, true, "top");
    _levelLabel->setX(_levelIcon->x() + _levelIcon->width() + 10 * s);
    // Takes back the 5 units the icon was lowered by, which puts the label's top level with the
    // name's.
    _levelLabel->setY(_levelIcon->y() - 5 * s);
    addChild(_levelLabel);

    // The button's skins come from the row's atlas, so without it the row has no button and offers
    // no line-up.
    if (!atlas) return;
    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(QZUtil::getImage("btn_zhenrong_click", atlas, false));
    _btn->setDownSkin(QZUtil::getImage("btn_zhenrong_clicked", atlas, false));
    // removeDisplay takes this listener off with the same target and method; change the two
    // together.
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &PaiHangListRender::showZhenRong));
    // Placed after the skins are set, with its right edge 30 units inside the background: at scale
    // 1 with bgX 20, bgW 580 and a button 100 wide, x is 470.
    _btn->setX(bgX + bgW - _btn->width() - 30 * s);
    _btn->setY(half(bgH - _btn->height()));
    addChild(_btn);
}

void PaiHangListRender::showZhenRong(engine::events::Event* event)
{
    // Acts only on an event from the button the cell holds now, and only while it has a row.
    if (!event || !_btn || event->currentTarget() != _btn.get() || !_phData) return;
    // Server id 0 means the team can't be looked up, so a notice is shown instead. For other ids a
    // missing data centre or team manager makes the press do nothing.
    if (_phData->serverid != 0) {
        if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->teamData)
            centre->teamData->requestShowTeam(_phData->serverid, _phData->playerid);
    } else {
        game::handlers::GameHandle::getInstance().addSystemNotice("该队伍无法查看阵容");
    }
}

void PaiHangListRender::removeDisplay()
{
    // The listener has to come off while the button is still held, before drop empties the
    // pointer.
    if (_btn)
        _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &PaiHangListRender::showZhenRong));
    // A part added to the drawing has to be dropped here too, or it would stay on the cell when
    // the next row is drawn. Parts this row never made are null and skipped.
    drop(_desc);
    drop(_bg);
    drop(_rank);
    drop(_name);
    drop(_hurt);
    drop(_levelIcon);
    drop(_levelLabel);
    drop(_btn);
    drop(_rank2);
}

void PaiHangListRender::dispose()
{
    // Takes the listener off and removes the parts before the base class disposes the cell.
    removeDisplay();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiyu::kouye
