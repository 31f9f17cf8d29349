/*
 * Shows the stored mails in a list under four tabs and presents the prizes that are claimed. The
 * constructor subscribes to mail and prize data; initUI builds the tabs and the list, then uses
 * stored mails or asks the server for them. A tab change or new data goes through rows, which
 * filters `_mailList` into a fresh collection, and updateList, which shows it and schedules a
 * scroll reset. Rows and page share the same mail objects, so a status written by one is seen by
 * the other.
 */
#include "qz/ui/displays/mail/MailPage.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/MailProcessor.h"
#include "qz/net/data/mail/MailRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/mail/MailItemRender2.h"

#include <algorithm>
#include <array>

namespace qz::ui::displays::mail {

namespace {

using net::data::mail::MailType;
using qz::common::Constants;
using Key = game::dataCenter::ClientDataType;

// The order defines the tab numbers used by tabBar_changeHandler and showSystemBuChangPrize: 0
// all, 1 battle, 2 friends, 3 system.
constexpr std::array<const char*, 4> TAB_ICONS{"txt_total", "txt_fight", "txt_friend", "txt_system"};

// Accepts whatever it is given, so the first tab can go through rows like the others.
bool anyType(std::int32_t)
{
    return true;
}
bool battleType(std::int32_t type)
{
    return type == MailType::FIGHT_ARENA || type == MailType::FIGHT_OTHER;
}
bool friendType(std::int32_t type)
{
    return type == MailType::FRIEND || type == MailType::FRIEND_REQUEST;
}
bool systemType(std::int32_t type)
{
    return type == MailType::SYSTEM;
}

base::Value prizeItem(std::int32_t itemid, std::int32_t quantity)
{
    auto item = base::make<net::data::player::ItemData>();
    item->itemid = itemid;
    item->quantity = quantity;
    return base::Value(item);
}

} // namespace

MailPage::MailPage(std::int32_t type) : UIWindow(type)
{
    // Subscribed before any UI exists, so the handlers have to cope with data that comes in before
    // the list is built.
    onData(Key::MAIL_DATA, &MailPage::onMailData);
    onData(Key::MAIL_SYSTEM_PRIZE, &MailPage::onPrize);
}

MailPage::~MailPage() = default;

void MailPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    common::Loading::showLoading(10, "");
}

void MailPage::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setMy(162);
    // Set before the list is created; a change reported in between ends in updateList, which
    // returns while there is no list.
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    base::Value entries = base::Value::array();
    for (const char* icon : TAB_ICONS) entries.push(base::Value::object({{"icon_name", std::string(icon)}}));
    _tabPanel->setDataProvider(data::ManagerSupport::collection(entries));
    addChild(_tabPanel);

    _list = base::make<components::QzList>();
    _list->setItemRendererType(components::QzList::RendererClass::of<MailItemRender2>());
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(8);
    layout->setPaddingTop(10);
    layout->setPaddingBottom(10);
    _list->setLayout(layout);
    _list->setMy(237);
    _list->setWidth(Constants::StageWidth);
    // Uses the y set two lines earlier, so the list reaches down to the end of the board: a height
    // of 800 and a y of 237 leave 563.
    _list->setHeight(Constants::MainBoardHeight - _list->y());
    addChild(_list);

    // Mails already in the data store are shown without a request; the server is asked only when
    // nothing is stored.
    const base::Value stored = data::ManagerSupport::storedValue(Key::MAIL_DATA);
    if (!stored.isNullish()) {
        setData(Key::MAIL_DATA, stored);
    } else if (auto* client = data::ManagerSupport::client("requestQueryMails")) {
        client->modMail()->requestQueryMails();
    }
}

void MailPage::onMailData(const base::Value& data)
{
    common::Loading::hideLoading();
    _mailList = data.asObject<net::data::mail::MailList>();
    // The list is kept in any case but drawn only on stage with the atlas loaded, because each row
    // record carries the atlas its renderer takes the skins from.
    if (inStage() && atlasLoadComplete()) updateList(getTotalListData());
}

void MailPage::onPrize(const base::Value& data)
{
    common::Loading::hideLoading();
    showSystemBuChangPrize(data.asObject<net::data::mail::PrizeRes>());
}

// The limit applies before the filter: only the first MAX_ITEM mails are looked at, so a tab may
// show fewer rows than that. If the limit were 3 and the types ran system, friend, system, friend,
// the friend tab would get one row. Without a mail list the collection is empty.
std::shared_ptr<kit::data::ListCollection> MailPage::rows(bool (*test)(std::int32_t type)) const
{
    base::Value out = base::Value::array();
    if (_mailList) {
        const auto& mails = _mailList->mails;
        const std::size_t count = std::min<std::size_t>(mails.size(), MAX_ITEM);
        for (std::size_t i = 0; i < count; ++i) {
            if (!mails[i] || !test(mails[i]->type)) continue;
            // Wraps the stored mail itself, not a copy, which is what lets a row's status change
            // survive a rebuild.
            out.push(base::Value::object({{"mailItem", base::Value(mails[i])}, {"atlas", base::Value(_atlas)}}));
        }
    }
    return data::ManagerSupport::collection(out);
}

std::shared_ptr<kit::data::ListCollection> MailPage::getTotalListData() const
{
    return rows(&anyType);
}

std::shared_ptr<kit::data::ListCollection> MailPage::getBattleListData() const
{
    return rows(&battleType);
}

std::shared_ptr<kit::data::ListCollection> MailPage::getFriendListData() const
{
    return rows(&friendType);
}

std::shared_ptr<kit::data::ListCollection> MailPage::getSystemListData() const
{
    return rows(&systemType);
}

void MailPage::tabBar_changeHandler()
{
    if (!_tabPanel) return;
    switch (_tabPanel->selectIndex()) {
    case 0: updateList(getTotalListData()); break;
    case 1: updateList(getBattleListData()); break;
    case 2: updateList(getFriendListData()); break;
    case 3: updateList(getSystemListData()); break;
    // An index outside 0 to 3 leaves the current rows standing.
    default: break;
    }
}

void MailPage::updateList(std::shared_ptr<kit::data::ListCollection> collection)
{
    if (!_list) return;
    _list->setDataProvider(std::move(collection));
    // One reset pending at a time: a later update moves it a second on.
    if (positionTimer_ != 0) platform::clearTimeout(positionTimer_);
    positionTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                                 [this] {
                                                                     // Zero means that no reset is pending. It is written
                                                                     // before the reset runs, so neither updateList nor
                                                                     // dispose tries to cancel a timer that has already
                                                                     // fired.
                                                                     positionTimer_ = 0;
                                                                     callSetListPosition();
                                                                 }),
                                          LIST_POSITION_DELAY_MS);
}

void MailPage::callSetListPosition()
{
    if (!_list) return;
    // Going to -1 first makes the 0 a change of value even when the list already stands at the
    // top.
    _list->setVerticalScrollPosition(-1);
    _list->setVerticalScrollPosition(0);
}

void MailPage::showSystemBuChangPrize(const std::shared_ptr<net::data::mail::PrizeRes>& res)
{
    if (_mailList && res) {
        const auto& mails = _mailList->mails;
        // Searches the same first MAX_ITEM mails that rows can show and marks only the first
        // system mail whose player and server ids match the reply.
        const std::size_t count = std::min<std::size_t>(mails.size(), MAX_ITEM);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& mail = mails[i];
            if (mail && mail->type == MailType::SYSTEM && mail->playerid == res->playerid &&
                mail->serverid == res->serverid) {
                mail->status = 2;
                break;
            }
        }
    }
    // Marking the mail does not redraw rows already built, so the list is refreshed. Tabs 1 and 2
    // hold no system mails and are left alone. This happens before the prize is looked at, so a
    // reply without one still updates the list.
    const std::int32_t tab = _tabPanel ? _tabPanel->selectIndex() : 0;
    if (tab == 3)
        updateList(getSystemListData());
    else if (tab == 0)
        updateList(getTotalListData());

    if (!res || !res->prize) return;
    base::Value items = base::Value::array();
    // The two currencies travel as items with the ids -1 and -2, and amounts of zero or less are
    // left out. With yuanbao 50, yinbi 0 and two of item 7, the window gets (-1, 50) and (7, 2).
    if (res->prize->yuanbao > 0) items.push(prizeItem(-1, res->prize->yuanbao));
    if (res->prize->yinbi > 0) items.push(prizeItem(-2, res->prize->yinbi));
    for (const auto& item : res->prize->items)
        if (item) items.push(prizeItem(item->itemid, item->quantity));
    // An empty prize opens no window, and the loading display must not be started for it either.
    if (items.length() == 0) return;
    common::Loading::showLoading(10, "");
    data::Screens::popUp("LiBaoInfoWindow", base::Value::array({items, "bag"}));
}

void MailPage::dispose()
{
    // The pending reset is cancelled before the list it would scroll is taken down.
    if (positionTimer_ != 0) {
        platform::clearTimeout(positionTimer_);
        positionTimer_ = 0;
    }
    if (_tabPanel) {
        _tabPanel->removeFromParent(true);
        _tabPanel.reset();
    }
    if (_list) {
        _list->removeFromParent(true);
        _list.reset();
    }
    _mailList.reset();
    _atlas.reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::mail
