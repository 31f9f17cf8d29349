/*
 * Draws one row of a ranking list and passes a tap on its button to the team data manager.
 * applyData unpacks the row object into _playerData, _atlas and _rank, then createUI empties the
 * row and draws it from those three. Plain parts go into parts_ with touch switched off, while the
 * button is kept apart in _btn with its listener. clear takes both down and serves redrawing and
 * dispose alike, so the same row can be given one record after another.
 */
#include "qz/ui/displays/qiyu/XueZhanRankItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/XueZhanView.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattleRecord;
using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

XueZhanRankItemRenderer::XueZhanRankItemRenderer() : QzListRender(false) {}

XueZhanRankItemRenderer::~XueZhanRankItemRenderer() = default;

// A fixed figure that does not depend on what is drawn, so it holds before the first record and
// can stand for the plate's height in createUI.
double XueZhanRankItemRenderer::height() const
{
    return 147 * Constants::uiScale();
}

// All three fields must be set before createUI, which takes no arguments and reads them.
void XueZhanRankItemRenderer::applyData()
{
    const auto& property = data::ManagerSupport::property;
    _playerData = components::listRender::recordOf<BattleRecord>(property(_data, "player"));
    _atlas = property(_data, "atlas").asObject<engine::textures::TextureAtlas>();
    _rank = property(_data, "index").toInt();
    createUI();
}

void XueZhanRankItemRenderer::createUI()
{
    // Comes first, or the parts of the previous record would stay beneath the new ones.
    clear();
    const double u = Constants::uiScale();
    const double normal = fonts::FontSize::NORMAL();
    // A copy, or a default record when there is none, so the texts below need no null check.
    // onTouchHandler goes by _playerData itself and ignores a tap on such an empty row.
    const BattleRecord player = _playerData ? *_playerData : BattleRecord();
    // Everything but the button passes through here: touch is switched off so that no part can
    // catch the button's tap, and the part is noted in parts_ for clear to find.
    const auto add = [this](std::shared_ptr<engine::display::DisplayObject> part) {
        part->setTouchable(false);
        addChild(part);
        parts_.push_back(std::move(part));
    };

    std::shared_ptr<engine::display::Image> bg;
    if (_atlas) {
        bg = QZUtil::getImage("cell_skin2", _atlas, false);
        bg->setScale(u);
        // Set after the scale, so the plate is stretched to the stage width less 60 units while
        // its height keeps the plain scale.
        bg->setWidth(Constants::StageWidth - 60 * u);
        bg->setMx(10);
        add(bg);
    } else {
        qz::common::Debug::qzTrace("XueZhanRankItemRenderer: no atlas; the row has no plate and no button");
    }
    // Without a plate the same width is worked out and the row height is used, so the place number
    // still has a field to be centred in.
    const double bgWidth = bg ? bg->width() : Constants::StageWidth - 60 * u;
    const double bgHeight = bg ? bg->height() : height();

    const auto name = XueZhanView::text(QZUtil::numberDPITransPC(300), QZUtil::numberDPITransPC(20),
                                        player.name.value_or(""), normal, 0x4D2E18, false);
    name->setMx(100);
    name->setY(13 * u);
    add(name);

    const auto best =
        XueZhanView::text(QZUtil::numberDPITransPC(300), QZUtil::numberDPITransPC(50),
                          "闯关：" + std::to_string(player.gates) + "   得勾玉：" + std::to_string(player.stars) +
                              "\r连续进榜" + std::to_string(player.paihangCount) + "天",
                          normal, 0x824700, false);
    best->setX(name->x());
    best->setY(53 * u);
    add(best);

    // The level number's spot when there is no icon atlas; with one, the number moves to the right
    // edge of the mark.
    double levelX = 300 * Constants::RationScreenWidth;
    double levelY = 10 * u;
    if (const auto& icons = GameUI::atlas_icon()) {
        const auto mark = QZUtil::getImage("icon_level", icons, false);
        // Width and height are multiplied by the same factor, which keeps the mark's proportions.
        mark->setWidth(mark->width() * Constants::RationScreenMax);
        mark->setHeight(mark->height() * Constants::RationScreenMax);
        mark->setMx(300);
        mark->setY(10 * u);
        add(mark);
        levelX = mark->x() + mark->width();
        levelY = mark->y();
    }
    const auto level = XueZhanView::text(QZUtil::numberDPITransPC(40), QZUtil::numberDPITransPC(20),
                                         std::to_string(player.level), normal, 0x5C442A, false);
    level->setX(levelX);
    level->setY(levelY + 5 * u);
    add(level);

    const auto font = fonts::FontManager::labelFont();
    // _rank counts from 0, so index 0 shows as 1. The field is as high as the plate, which lets
    // the vertical centring put the number in the middle of the row. Verdana is used when there is
    // no label font.
    const auto place =
        XueZhanView::text(QZUtil::numberDPITransPC(40), bgHeight, std::to_string(_rank + 1), fonts::FontSize::H1(),
                          0x4D2E18, true, "left", "center", font ? font->name() : "Verdana");
    place->setMx(50);
    add(place);

    if (_atlas) {
        // Not passed through add, which would switch off its touch.
        _btn = base::make<components::QZButton>();
        _btn->setDefaultSkin(QZUtil::getImage("btn_upSlkin", _atlas, false));
        _btn->setDownSkin(QZUtil::getImage("btn_downskin", _atlas, false));
        _btn->setX(bgWidth - _btn->width() - 24 * u);
        _btn->setY((bgHeight - _btn->height()) / 2);
        _btn->addEventListener(engine::events::Event::TRIGGERED,
                               Listener(this, &XueZhanRankItemRenderer::onTouchHandler));
        addChild(_btn);
    }
}

void XueZhanRankItemRenderer::onTouchHandler(engine::events::Event*)
{
    if (!_playerData || _playerData->serverid == 0) return;
    auto* centre = data::ManagerSupport::dataCenter();
    // The data centre or its team manager may be absent; the tap is then dropped.
    if (centre && centre->teamData) centre->teamData->requestShowTeam(_playerData->serverid, _playerData->playerid);
}

void XueZhanRankItemRenderer::clear()
{
    // The button is not in parts_, so it is taken down on its own. The listener is matched by the
    // object and method given in createUI.
    if (_btn) {
        _btn->removeEventListener(engine::events::Event::TRIGGERED,
                                  Listener(this, &XueZhanRankItemRenderer::onTouchHandler));
        std::exchange(_btn, nullptr)->removeFromParent(true);
    }
    for (const auto& part : parts_) part->removeFromParent(true);
    parts_.clear();
}

void XueZhanRankItemRenderer::dispose()
{
    clear();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiyu
