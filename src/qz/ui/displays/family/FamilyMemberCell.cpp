/*
 * Builds one member row and, on demand, a strip of action buttons chosen from the viewer's rank,
 * the member's rank and whether the row is the player's own. Message, line-up and appointment act
 * on the tap itself; disbanding, leaving, handing over and expelling first pass through a
 * confirmation. For those, _clickType carries the chosen action from the tap through clickBtn to
 * onConfirmExit. updateRank feeds a rank change back into the record, the text and an open strip.
 */
#include "qz/ui/displays/family/FamilyMemberCell.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiLink.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyRenMingPopWindow.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using qz::common::Constants;
using qz::common::QZUtil;
using Action = FamilyMemberAction;

namespace {

const char* const BACK_PAGE = "0506";

// Region names of one button's two pictures. showbtn indexes kIcons with the number of the action,
// so its entries have to follow the order of the FamilyMemberAction enumerators.
struct StripIcons {
    const char* up;
    const char* down;
};

// By FamilyMemberAction ("jjiesan_up" is the region's own spelling).
constexpr StripIcons kIcons[] = {
    {"jjiesan_up", "jiesan_down"},  {"tuichu_up", "tuichu_down"},   {"liuyan_up", "liuyan_down"},
    {"duixing_up", "duixing_down"}, {"renming_up", "renming_down"}, {"chuanwei_up", "chuanwei_down"},
    {"chuming_up", "chuming_down"},
};

// The result can be null, so callers test it before they send.
net::client::QzClient* client(std::string_view request)
{
    return data::ManagerSupport::client(request);
}

} // namespace

FamilyMemberCell::FamilyMemberCell(Atlas atlas, Member data) : _atlas(std::move(atlas)), _data(std::move(data))
{
    // Keeps _data non-null for the whole life of the row; the other methods dereference it
    // unchecked.
    if (!_data) _data = base::make<net::data::banghui::BanghuiMember>();
    initViewUI();
}

void FamilyMemberCell::initViewUI()
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    _cellbg = QZUtil::getImage("info_bg", _atlas, true);
    _cellbg->setScale(u);
    _cellbg->setWidth(W);
    addChild(_cellbg);
    const double bottom = _cellbg->y() + _cellbg->height();
    const double rowHeight = QZUtil::uiscaleNum(45);

    const auto& member = *_data;
    // The name column has its own place and width here, while columns 1 to 4 come from the shared
    // table. With W 640 and uiscaleNum(30) giving 30 the width is 640 / 5 - 20 + 30 = 138.
    const FamilyTableColumn nameColumn = columnAt(15, W / 5 - 20 + QZUtil::uiscaleNum(30));
    const std::string texts[] = {
        base::utf16::substr(member.name.value_or(""), 0, NAME_CHARS),
        FamilyDataManager::getFamilyMemberPost(member.rank),
        std::to_string(member.level),
        std::to_string(member.arena_rank),
        std::to_string(member.total_contrib),
    };
    // Same centring for the five texts, cut to a whole pixel: a background of height 60 at y 0 and
    // a rowHeight of 45 give 7.
    const double y = static_cast<std::int32_t>((_cellbg->y() + bottom - rowHeight) / 2);
    for (std::int32_t i = 0; i < 5; ++i) {
        auto tf = columnText(i == 0 ? nameColumn : FamilyDataManager::tableColumn(i), texts[i],
                             i == 1 ? 0xE87400 : 0xFFFFFE, false);
        tf->setY(y);
        addChild(tf);
        _infoArr.push_back(std::move(tf));
    }
    // A second pointer to the post text, kept so that updateRank can rewrite it; removeAllDis has
    // to clear it along with _infoArr.
    _zhiwuTf = _infoArr[1];

    const FamilyRowClouds clouds = addRowClouds(*this, _atlas, *_cellbg);
    _yun1 = clouds.left;
    _yun2 = clouds.right;

    _shenQingStatsTf =
        base::make<engine::text::TextField>(std::max(1, static_cast<std::int32_t>(QZUtil::uiscaleNum(300))),
                                            std::max(1, static_cast<std::int32_t>(rowHeight)),
                                            member.rank == FamilyDataManager::MEMBER_POST_JIANXI ? TRAINEE_NOTE : "",
                                            "Verdana", fonts::FontSize::LITTLE_SMALL(), 0xFF0000, false);
    _shenQingStatsTf->setTouchable(false);
    // The note starts where the left cloud ends, so the clouds have to be added first; without a
    // cloud picture it starts at 0.
    _shenQingStatsTf->setX(_yun1 ? _yun1->x() + _yun1->width() : 0);
    _shenQingStatsTf->setY(bottom - QZUtil::uiscaleNum(50));
    addChild(_shenQingStatsTf);
}

bool FamilyMemberCell::isOwn() const
{
    // Without a data centre no row counts as the player's own. Server id and player id are both
    // passed on to ownRow for the comparison.
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && ownRow(_data->server_id, _data->player_id, centre->serverId, centre->playerId);
}

// One switch serves const and non-const callers: Self decides whether the returned reference can
// be written through. As the return type is deduced from the body, the definition has to stand
// above its uses. Expel is the default case, so a new action without its own case would share the
// expel button's slot.
template <class Self>
auto& FamilyMemberCell::slotOf(Self& self, FamilyMemberAction action)
{
    switch (action) {
    case Action::Disband: return self._jiesanBtn;
    case Action::Leave: return self._tuichuBtn;
    case Action::Message: return self._liuyanBtn;
    case Action::LineUp: return self._zhenrongBtn;
    case Action::Appoint: return self._renmingBtn;
    case Action::HandOver: return self._chuanweiBtn;
    default: return self._chumingBtn;
    }
}

std::shared_ptr<components::QZButton> FamilyMemberCell::button(FamilyMemberAction action) const
{
    return slotOf(*this, action);
}

void FamilyMemberCell::hidebtn()
{
    // Names each action, not just those in _strip, as the buttons shown differ from row to row. An
    // action left out of this list would keep its listener and its button after the strip closes.
    for (const Action action : {Action::Disband, Action::Leave, Action::Message, Action::LineUp, Action::Appoint,
                                Action::HandOver, Action::Expel}) {
        auto& btn = slotOf(*this, action);
        if (btn) {
            btn->removeEventListener(engine::events::Event::TRIGGERED,
                                     EventDispatcher::Listener(this, &FamilyMemberCell::onclickHanlder));
        }
        _closedStrip.close(btn);
    }
    _closedStrip.close(_cellbg1);
    // Cleared with the buttons, so _strip does not go on describing a strip that is closed.
    _strip = {};
}

void FamilyMemberCell::showbtn()
{
    // Closing first lets the same call serve for a rebuild, as updateRank uses it, without a
    // second set of buttons.
    hidebtn();
    if (!_cellbg) return;
    _cellbg1 = addStripBackground(*this, _atlas, *_cellbg, QZUtil::uiscaleNum(15), QZUtil::uiscaleNum(3));
    const auto* family = data::manager<FamilyDataManager>();
    // Worked out anew at each opening, so a changed rank takes effect the next time. Without a
    // family manager the viewer's rank counts as 0.
    _strip = memberStrip(isOwn(), family ? family->myRank : 0, _data->rank);
    const double y = _cellbg1->y() + QZUtil::uiscaleNum(2);
    for (const FamilyStripButton& shown : _strip) {
        const StripIcons& icons = kIcons[static_cast<std::size_t>(shown.action)];
        // A reference to the member itself: the button is stored there so that onclickHanlder can
        // recognise it later.
        auto& btn = slotOf(*this, shown.action);
        btn = iconButton(_atlas, "btn_my_down_skin", "btn_down_skin", icons.up, icons.down);
        btn->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &FamilyMemberCell::onclickHanlder));
        // The appoint slot is centred on the row; the others lie a button and 20 apart from it,
        // the message's two to the right, the expel's two to the left.
        const double appointX = _cellbg->x() + (static_cast<std::int32_t>(_cellbg->width() - btn->width()) >> 1);
        // With a row 640 wide, buttons 100 wide and a gap of 20, appointX is 540 >> 1 = 270. Slot
        // 2 stays at 270, slot 0 goes to 270 + 2 * 120 = 510 and slot 4 to 270 - 2 * 120 = 30.
        btn->setX(appointX + (2 - shown.slot) * (btn->width() + QZUtil::uiscaleNum(20)));
        btn->setY(y);
        addChild(btn);
    }
}

void FamilyMemberCell::onclickHanlder(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    const auto& member = *_data;
    // The null test matters because a strip holds just some of the buttons, and the empty slots
    // must not match.
    const auto is = [target](const std::shared_ptr<components::QZButton>& btn) { return btn && target == btn.get(); };
    if (is(_liuyanBtn)) {
        if (const auto& ui = GameHandle::getInstance().ui())
            ui->showLeaveMSGWindow(member.server_id, member.player_id, member.name.value_or(""));
    } else if (is(_zhenrongBtn)) {
        // A member without a server id has no line-up to ask for, so a notice takes the place of
        // the request.
        if (member.server_id == 0) {
            GameHandle::getInstance().addSystemNotice(NO_LINE_UP);
        } else if (auto* centre = data::ManagerSupport::dataCenter(); centre && centre->teamData) {
            centre->teamData->requestShowTeam(member.server_id, member.player_id);
        }
    } else if (is(_renmingBtn)) {
        common::QZPopUpManager::addPopUp(
            base::make<FamilyRenMingPopWindow>(member.name.value_or(""), member.server_id, member.player_id), true);
    } else {
        // Holds the addresses of the button members, so the table copies no shared pointers. An
        // action that needs a confirmation takes a line here, a text in clickBtn and a case in
        // onConfirmExit.
        const std::pair<const std::shared_ptr<components::QZButton>*, std::int32_t> confirmed[] = {
            {&_jiesanBtn, CLICK_DISBAND},
            {&_tuichuBtn, CLICK_LEAVE},
            {&_chuanweiBtn, CLICK_HAND_OVER},
            {&_chumingBtn, CLICK_EXPEL},
        };
        for (const auto& [btn, type] : confirmed) {
            if (!is(*btn)) continue;
            // Set before clickBtn, which picks its text by it; the same value is read again when
            // the player confirms.
            _clickType = type;
            clickBtn();
            return;
        }
    }
}

void FamilyMemberCell::clickBtn()
{
    const std::string name = _data->name.value_or("");
    std::string text;
    switch (_clickType) {
    case CLICK_DISBAND: text = "你确定要解散家族吗？"; break;
    case CLICK_LEAVE: text = "你确定要退出家族吗？"; break;
    case CLICK_HAND_OVER: text = "你确定要传位给" + name + "吗？"; break;
    case CLICK_EXPEL: text = "你确定要将" + name + "从家族除名吗？"; break;
    // An unknown type leaves before a window is opened, so there is no confirmation without a
    // question.
    default: return;
    }
    // The window is kept so that dispose can close it if the row goes while the question is still
    // open.
    exitPopUpPnl_.keep(GameHandle::getInstance().addPopNoticeWindow(
        CONFIRM_TITLE, text, game::handlers::UiLink::OkAction(this, &FamilyMemberCell::onConfirmExit), 0));
}

void FamilyMemberCell::onConfirmExit()
{
    // The confirmation closes itself after its confirm; the row no longer holds it.
    exitPopUpPnl_.forget();
    if (!_cellbg) return; // a disposed row confirms nothing
    const auto& member = *_data;
    switch (_clickType) {
    case CLICK_DISBAND:
        if (auto* c = client("requestDisbandBanghui")) c->modBanghui()->requestDisbandBanghui();
        // The page changes without waiting for the answer, and also when there is no client. The
        // swap stays the last step because the row may go with its page; nothing reads the row
        // after it.
        data::ManagerSupport::swapPage(BACK_PAGE);
        break;
    case CLICK_LEAVE:
        if (auto* c = client("requestLeaveBanghui")) c->modBanghui()->requestLeaveBanghui();
        data::ManagerSupport::swapPage(BACK_PAGE);
        break;
    case CLICK_HAND_OVER:
        // Handing over is a rank change for this member to the post MEMBER_POST_ZUZHANG. The row's
        // text is not touched here; updateRank does that.
        if (auto* c = client("requestChangeRank"))
            c->modBanghui()->requestChangeRank(member.server_id, member.player_id,
                                               FamilyDataManager::MEMBER_POST_ZUZHANG);
        break;
    case CLICK_EXPEL:
        if (auto* c = client("requestExpelMember")) {
            c->modBanghui()->requestExpelMember(member.server_id, member.player_id);
            // Asked for right after the expulsion, in this order, so that the new member list is
            // requested once the change has been sent.
            c->modBanghui()->requestBanghuiMembers();
        }
        break;
    default: break;
    }
}

// The caller has to pick the row: the ids in `res` are compared with the player's own, not with
// this row's record.
void FamilyMemberCell::updateRank(const net::data::banghui::ChangeRankRes& res)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    if (centre && ownRow(res.server_id, res.player_id, centre->serverId, centre->playerId)) {
        // When the change concerns the player, the shared rank is written before showbtn runs
        // below, because memberStrip chooses the buttons by it.
        if (auto* family = data::manager<FamilyDataManager>()) family->myRank = res.rank;
    }
    _data->rank = res.rank;
    if (_zhiwuTf) _zhiwuTf->setText(FamilyDataManager::getFamilyMemberPost(res.rank));
    // An open strip is rebuilt, as the new rank may call for other buttons; a closed one stays
    // closed.
    if (stripOpen()) showbtn();
}

void FamilyMemberCell::removeAllDis()
{
    for (auto* part : {&_cellbg, &_yun1, &_yun2}) disposeAndClear(*part);
    disposeAndClear(_shenQingStatsTf);
    for (const auto& tf : _infoArr) tf->removeFromParent(true);
    _infoArr.clear();
    _zhiwuTf.reset();
    // Closes the strip after the row's own parts have gone. With _cellbg cleared above, later
    // calls of showbtn and onConfirmExit do nothing to the screen.
    hidebtn();
}

void FamilyMemberCell::dispose()
{
    // A confirmation still open goes with the row.
    const auto open = exitPopUpPnl_.open();
    // The window was copied into `open` first, since forget drops the row's hold on it; while
    // Screens::close runs, the row no longer refers to it.
    exitPopUpPnl_.forget();
    if (open) data::Screens::close(open);
    removeAllDis();
    // Follows removeAllDis, which has just moved the strip's parts into _closedStrip, so they are
    // disposed now and not left for a later frame.
    _closedStrip.disposeClosed();
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::family
