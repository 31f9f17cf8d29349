/*
 * Builds one guild row whose background, texts, note and clouds are made once in the constructor,
 * while the three-button strip below comes and goes through showbtn and hidebtn. The shared record
 * is the single source of state: its `applied` picks the note, the join button's icons and which
 * request a join tap sends. Taps on the strip reach one listener, which tells the buttons apart by
 * pointer. Parts of a closed strip are handed to _closedStrip instead of being destroyed on the
 * spot, as the closing may happen during a touch on one of them.
 */
#include "qz/ui/displays/family/FamilyJoinCell.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using qz::common::Constants;
using qz::common::QZUtil;

FamilyJoinCell::FamilyJoinCell(Atlas atlas, Guild data) : _atlas(std::move(atlas)), _data(std::move(data))
{
    // A null record is replaced by an empty one, so the rest of the class can dereference _data
    // without a check.
    if (!_data) _data = base::make<net::data::banghui::Banghui>();
    initViewUI();
}

void FamilyJoinCell::initViewUI()
{
    const double u = Constants::uiScale();
    _cellbg = QZUtil::getImage("info_bg", _atlas, true);
    _cellbg->setScale(u);
    // Set after the uniform scale, which would otherwise overwrite it: the row spans the stage
    // while its height follows u.
    _cellbg->setWidth(Constants::StageWidth);
    addChild(_cellbg);
    const double bottom = _cellbg->y() + _cellbg->height();
    const double rowHeight = QZUtil::uiscaleNum(45);

    const auto& guild = *_data;
    // The order is the column order: index i picks both the text here and the table column in the
    // loop below, so the two have to change together.
    const std::string texts[] = {
        std::to_string(guild.rank),
        guild.name.value_or(""),
        base::utf16::substr(guild.leader_name.value_or(""), 0, NAME_CHARS),
        std::to_string(guild.level),
        std::to_string(guild.memberCount),
    };
    // Centres a box of rowHeight in the background and cuts to a whole pixel: with y 0, height 60
    // and rowHeight 45 this is (0 + 60 - 45) / 2 = 7.5, so 7.
    const double y = static_cast<std::int32_t>((_cellbg->y() + bottom - rowHeight) / 2);
    for (std::int32_t i = 0; i < 5; ++i) {
        auto tf = columnText(i, texts[i], i == 1 ? 0xE87400 : 0xFFFFFE, false);
        tf->setY(y);
        addChild(tf);
        _infoArr.push_back(std::move(tf));
    }

    const FamilyTableColumn nameColumn = FamilyDataManager::tableColumn(1);
    _shenQingStatsTf = base::make<engine::text::TextField>(nameColumn.width, static_cast<std::int32_t>(rowHeight), "",
                                                           "Verdana", fonts::FontSize::LITTLE_SMALL(), 0xFF0000, false);
    _shenQingStatsTf->setTouchable(false);
    _shenQingStatsTf->setX(nameColumn.x);
    _shenQingStatsTf->setY(bottom - QZUtil::uiscaleNum(50));
    addChild(_shenQingStatsTf);
    // Writes the record's own value back; at this point there is no join button, so just the note
    // is affected.
    updateStatsTf(guild.applied);

    const FamilyRowClouds clouds = addRowClouds(*this, _atlas, *_cellbg);
    _yun1 = clouds.left;
    _yun2 = clouds.right;
}

void FamilyJoinCell::updateStatsTf(std::int32_t applied)
{
    _data->applied = applied;
    // Exactly 1 means pending; 0 and other values show no note and the join icons.
    const bool pending = applied == 1;
    if (_shenQingStatsTf) _shenQingStatsTf->setText(pending ? APPLIED : "");
    if (_joinBtn) setJoinIcons(pending);
}

// Needs _joinBtn to be set, which updateStatsTf checks first. A picture the atlas lacks is passed
// on as null, unscaled.
void FamilyJoinCell::setJoinIcons(bool cancel)
{
    const double u = Constants::uiScale();
    const auto icon = [&](const char* name) {
        auto image = QZUtil::getImage(name, _atlas);
        if (image) image->setScale(u);
        return image;
    };
    _joinBtn->setDefaultIcon(icon(cancel ? "btn_icon_quxiao_up" : "btn_icon_jiaru_up"));
    _joinBtn->setDownIcon(icon(cancel ? "btn_icon_quxiao_down" : "btn_icon_jiaru_down"));
}

// Places the button relative to _cellbg1, so the strip background has to exist before the first
// call.
std::shared_ptr<components::QZButton> FamilyJoinCell::stripButton(const char* upIcon, const char* downIcon)
{
    auto btn = iconButton(_atlas, "btn_bg_up", "btn_bg_down", upIcon, downIcon);
    btn->addEventListener(engine::events::Event::TRIGGERED,
                          EventDispatcher::Listener(this, &FamilyJoinCell::onTriggeredlistener));
    btn->setY(_cellbg1->y() + QZUtil::uiscaleNum(15));
    addChild(btn);
    return btn;
}

void FamilyJoinCell::hidebtn()
{
    // showbtn also comes through here on the first opening, when the slots are still null. The
    // listener goes before the button is handed over, so a closed button that is still waiting for
    // disposal sends nothing.
    for (auto* btn : {&_duixingBtn, &_detailBtn, &_joinBtn}) {
        if (*btn) {
            (*btn)->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &FamilyJoinCell::onTriggeredlistener));
        }
        _closedStrip.close(*btn);
    }
    _closedStrip.close(_cellbg1);
}

void FamilyJoinCell::showbtn()
{
    hidebtn();
    // removeAllDis clears _cellbg, so a disposed row opens no strip.
    if (!_cellbg) return;
    _cellbg1 = addStripBackground(*this, _atlas, *_cellbg, QZUtil::uiscaleNum(45), QZUtil::uiscaleNum(10));

    _detailBtn = stripButton("btn_icon_xiangqing_up", "btn_icon_xiangqing_down");
    // The details button is placed first because the other two are measured from it. With a row
    // 640 wide, buttons 100 wide and a gap of 15 it lies at 270, the line-up button at 155 and the
    // join button at 385.
    _detailBtn->setX(static_cast<std::int32_t>((_cellbg->width() - _detailBtn->width()) / 2));
    _duixingBtn = stripButton("btn_icon_duixing_up", "btn_icon_duixing_down");
    _duixingBtn->setX(_detailBtn->x() - _duixingBtn->width() - QZUtil::uiscaleNum(15));
    _joinBtn = stripButton("btn_icon_jiaru_up", "btn_icon_jiaru_down");
    _joinBtn->setX(_detailBtn->x() + _detailBtn->width() + QZUtil::uiscaleNum(15));
    // The join button was just made with the join icons; this swaps in the cancel icons if an
    // application is pending.
    updateStatsTf(_data->applied);
}

void FamilyJoinCell::onTriggeredlistener(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    const auto& guild = *_data;
    if (_detailBtn && target == _detailBtn.get()) {
        if (auto* client = data::ManagerSupport::client("requestBanghuiDetail"))
            client->modBanghui()->requestBanghuiDetail(guild.banghui_id);
    } else if (_duixingBtn && target == _duixingBtn.get()) {
        // A leader without a server id cannot be looked up, so the player gets a notice and no
        // request is sent.
        if (guild.leader_server_id == 0) {
            GameHandle::getInstance().addSystemNotice(NO_LINE_UP);
        } else if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->teamData) {
            centre->teamData->requestShowTeam(guild.leader_server_id, guild.leader_player_id);
        }
    } else if (_joinBtn && target == _joinBtn.get()) {
        auto* client = data::ManagerSupport::client(guild.applied == 1 ? "requestCancelApply" : "requestBanghuiApply");
        if (!client) return;
        if (guild.applied == 1) {
            client->modBanghui()->requestCancelApply(guild.banghui_id);
        } else {
            client->modBanghui()->requestBanghuiApply(guild.banghui_id);
        }
    }
}

void FamilyJoinCell::removeAllDis()
{
    // These pointers are cleared as well as removed, since showbtn and updateStatsTf test theirs
    // to see whether the row still has its parts.
    for (auto* part : {&_cellbg, &_yun1, &_yun2}) {
        if (*part) (*part)->removeFromParent(true);
        part->reset();
    }
    if (_shenQingStatsTf) _shenQingStatsTf->removeFromParent(true);
    _shenQingStatsTf.reset();
    for (const auto& tf : _infoArr) tf->removeFromParent(true);
    _infoArr.clear();
    hidebtn();
}

void FamilyJoinCell::dispose()
{
    // removeAllDis moves an open strip into _closedStrip, so disposeClosed has to follow it; the
    // parts then go at once and do not wait for a next frame.
    removeAllDis();
    _closedStrip.disposeClosed();
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::family
