/*
 * Keeps a scrolling table of guild members in step with the server's replies. The constructor
 * binds the reply handlers, initUI builds the fixed parts and then sends the request, and
 * onMembers turns the received list into rows. The rows in _cells are the state that the remaining
 * methods share: a tap opens one row's strip, a post change updates one row, and dispose takes
 * them all out. Strips closed on the way are cleared by a callback queued through callater.
 */
#include "qz/ui/displays/family/FamilyMemberPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyMemberCell.h"
#include "qz/ui/displays/family/FamilyStripRows.h"
#include "qz/ui/displays/family/FamilyTable.h"

#include <algorithm>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;
namespace banghui = net::data::banghui;

FamilyMemberPage::FamilyMemberPage() : UIWindow(NORMAL)
{
    // Both handlers are bound here, before initUI sends the member request, so a reply to it finds
    // them in place.
    onData(Key::FAMILY_MEMBER, &FamilyMemberPage::onMembers);
    onData(Key::FAMILY_MEMBER_RES, &FamilyMemberPage::onRankChanged);
}

void FamilyMemberPage::initialize()
{
    UIWindow::initialize();
    // initUI fetches its pictures with getAtlas(ATLAS), so this name must be registered before
    // loadAtlas starts.
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyMemberPage::initUI()
{
    UIWindow::initUI();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    // Two columns are worked out by hand and three come from FamilyDataManager::tableColumn. With
    // W = 1000 the first column gets 0 and 180, and the fourth gets 640 and 180 plus the scaled
    // 30.
    const FamilyTableHead head =
        addTableHead(*this, atlas, "txt_familymember", 0x43281C,
                     {{"成员", columnAt(0, W / 5 - 20)},
                      {"职务", FamilyDataManager::tableColumn(1)},
                      {"级别", FamilyDataManager::tableColumn(2)},
                      {"竞技排名", columnAt(3 * W / 5 + 40, W / 5 - 20 + QZUtil::uiscaleNum(30))},
                      {"贡献", FamilyDataManager::tableColumn(4)}});
    _tabPanel = head.title;
    const auto& line = head.line;

    _memberList = base::make<kit::controls::ScrollContainer>();
    const double top = line->y() + line->height() + QZUtil::uiscaleNum(5);
    _memberList->setWidth(W);
    _memberList->setY(top);
    // The list takes the height left below the separator, less a scaled margin of 10. With a board
    // of 800, a margin of 20 and a top of 200 it gets 580; the max keeps the height from going
    // negative when the header needs more than the board has.
    _memberList->setHeight(std::max(0.0, Constants::MainBoardHeight - QZUtil::uiscaleNum(10) - top));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign("left");
    _memberList->setLayout(layout);
    addChild(_memberList);

    _backBtn = addBackButton(*this, atlas, _tabPanel->y());
    _backBtn->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &FamilyMemberPage::onTriggeredListener));

    // The request goes out last, when _memberList exists to receive the rows. Without a client it
    // is skipped.
    if (auto* client = data::ManagerSupport::client("requestBanghuiMembers"))
        client->modBanghui()->requestBanghuiMembers();
}

void FamilyMemberPage::onMembers(const base::Value& value)
{
    auto members = FamilyDataManager::membersOf(value);
    const auto* centre = data::ManagerSupport::dataCenter();
    // The viewer's own entry to the front, the others keeping their order.
    for (std::size_t i = 0; centre && i < members.size(); ++i) {
        // Both ids must match. In [A, B, own, C] the match is at i = 2, and rotating positions 0
        // to 2 gives [own, A, B, C]. Nothing after i moves, so the scan can go on from i + 1
        // without missing an entry. Without a DataCenter the order stays as received.
        if (members[i]->server_id == centre->serverId && members[i]->player_id == centre->playerId) {
            std::rotate(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(i),
                        members.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    addMemberCell(members);
}

void FamilyMemberPage::addMemberCell(const std::vector<std::shared_ptr<banghui::BanghuiMember>>& members)
{
    const auto atlas = getAtlas(ATLAS);
    // _cells and the list are handed over together because they must hold the same rows: relayout,
    // tap handling and dispose all start from _cells.
    stripRows::replace(_cells, _memberList.get(), EventDispatcher::Listener(this, &FamilyMemberPage::onListHandler),
                       members, [&](const auto& member) { return base::make<FamilyMemberCell>(atlas, member); });
}

void FamilyMemberPage::onListHandler(engine::events::Event* event)
{
    // The old strips may hold the button whose touch is being dispatched: disposed next frame.
    if (stripRows::open(_cells, _tap.follow(event), _memberList.get()))
        callater(Callater(this, [this] { disposeClosedStrips(); }));
}

void FamilyMemberPage::disposeClosedStrips()
{
    // Walks the rows that _cells holds when the callback runs, which need not be those present
    // when it was queued.
    stripRows::disposeClosed(_cells);
}

void FamilyMemberPage::updateMemberList()
{
    stripRows::relayout(_memberList.get(), _cells);
}

void FamilyMemberPage::onRankChanged(const base::Value& value)
{
    // A value that yields no ChangeRankRes is ignored.
    if (const auto res = components::listRender::recordOf<banghui::ChangeRankRes>(value)) updateMemberRank(*res);
}

void FamilyMemberPage::updateMemberRank(const banghui::ChangeRankRes& res)
{
    for (const auto& cell : _cells) {
        const auto& member = *cell->cellData();
        // Player 7 of server 1 and player 7 of server 2 are different members, so a difference in
        // either id skips the row.
        if (member.player_id != res.player_id || member.server_id != res.server_id) continue;
        cell->updateRank(res);
        // updateRank rebuilds an open strip and leaves the old parts waiting in strip(); without
        // this callback they would stay there until a later tap or the row's end.
        if (cell->strip().closedCount() > 0) callater(Callater(this, [this] { disposeClosedStrips(); }));
        return;
    }
}

void FamilyMemberPage::onTriggeredListener(engine::events::Event* event)
{
    if (event && _backBtn && event->currentTarget() == _backBtn.get()) data::ManagerSupport::swapPage(BACK_PAGE);
}

void FamilyMemberPage::dispose()
{
    // The rows leave the list first: they are disposed once, after it.
    const auto cells = stripRows::detach(_cells);
    // The listener comes off while the pointer is still set, since disposeAndClear empties it. The
    // check covers a page disposed before initUI made the button.
    if (_backBtn) {
        _backBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      EventDispatcher::Listener(this, &FamilyMemberPage::onTriggeredListener));
    }
    disposeAndClear(_backBtn);
    disposeAndClear(_memberList);
    disposeAndClear(_tabPanel);
    for (const auto& cell : cells) cell->dispose();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family
