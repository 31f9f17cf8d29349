/*
 * Runs the chat page as a frame around one replaceable view. initialize asks for the loudspeaker
 * record and loads the atlas, initUI builds the tab bar and background, and the bar's change
 * callback creates the view for the chosen tab. Deliveries and timer steps arrive here and are
 * passed on to the current view. The record and the seconds left are held by the page, not the
 * view, so both outlive a tab change.
 */
#include "qz/ui/displays/chat/ChatPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/MessageProcessor.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/displays/chat/ChatViews.h"

namespace qz::ui::displays::chat {

namespace {

using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;
using Key = game::dataCenter::ClientDataType;

std::int32_t familyId()
{
    // Without a data centre the player counts as having no guild, and only the world tab is
    // offered.
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre ? centre->familyId : 0;
}

} // namespace

ChatPage::ChatPage()
{
    onData(Key::CHAT_ITEM, &ChatPage::onChatItem);
    onData(Key::CHAT_LIST, &ChatPage::onChatList);
}

ChatPage::~ChatPage() = default;

void ChatPage::initialize()
{
    // Sent before the atlas is loaded, so the answer may come before there is a view to show it.
    // With no client the request is skipped and the page still opens.
    if (const auto client = data::ManagerSupport::client("requestChatItem")) client->modMessage()->requestChatItem();
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void ChatPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    const bool inFamily = familyId() >= 1;

    _title = base::make<components::QZTitlePanel>("");
    _title->setMy(60);
    // initUI makes no view itself; the first one comes through this callback. It is set before the
    // tabs and the selection, so a change raised by either finds it in place.
    _title->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    base::Value tabs = base::Value::array({base::Value::object({{"icon_name", "txt_chat"}})});
    if (inFamily) tabs.push(base::Value::object({{"icon_name", "txt_familychat"}}));
    _title->setDataProvider(data::ManagerSupport::collection(tabs));
    addChild(_title);

    _bgImage = QZUtil::getImage("bg", atlas);
    _bgImage->setY(_title->y() + 60 * s);
    _bgImage->setWidth(Constants::StageWidth);
    // The background starts 60 * s below the title's y and is stretched to end exactly at
    // MainBoardHeight.
    _bgImage->setHeight(Constants::MainBoardHeight - _bgImage->y());
    _bg = _bgImage;
    addChild(_bgImage);

    const auto* handle = data::manager<data::MessageDataManager>();
    // Everything below belongs to an opening at the guild tab. In other cases _backBtn stays null,
    // which is why its other uses test it first.
    if (!inFamily || !handle || handle->chatIndex != 1) return;
    _title->setSelectIndex(1);
    _backBtn = base::make<components::QZButton>();
    _backBtn->setDefaultSkin(QZUtil::getImage("btn_backfamily_click", atlas));
    _backBtn->setDownSkin(QZUtil::getImage("btn_backfamily_clicked", atlas));
    _backBtn->addEventListener(engine::events::Event::TRIGGERED, EventDispatcher::Listener(this, &ChatPage::onclick));
    // The skins are set first because the position is worked out from the button's width.
    _backBtn->setX(Constants::StageWidth - _backBtn->width() - 20 * s);
    _backBtn->setY(_title->y());
    addChild(_backBtn);
}

// Replaces the view rather than hiding it: the old one is disposed, and the new one is given the
// kept record and any running cooldown. Index 1 is the guild tab, which exists only when initUI
// added it; any other index gives the world chat.
void ChatPage::tabBar_changeHandler()
{
    if (!_title) return;
    if (_currentView) {
        _currentView->removeFromParent(true);
        _currentView.reset();
    }
    const auto atlas = getAtlas(ATLAS);
    const std::int32_t index = _title->selectIndex();
    if (index == 1) {
        _currentView = base::make<FamilyChatView>(atlas, _chatItem);
    } else {
        _currentView = base::make<SystemChatView>(atlas, _chatItem);
        if (_chatItem) _currentView->updateLaBa(_chatItem);
    }
    addChild(_currentView);
    // A new view starts with its send button enabled, so a running count has to be applied again.
    // Removing runTime before timeGoNow adds it keeps a single registration; two would count down
    // twice as fast.
    if (_timeLeft > 0) {
        TimerManager::getInstance().remove(TimerManager::Function(this, &ChatPage::runTime));
        timeGoNow(_timeLeft);
    }
    if (_backBtn) _backBtn->setVisible(index == 1);
}

void ChatPage::onclick(engine::events::Event* event)
{
    if (event && _backBtn && event->currentTarget() == _backBtn.get()) data::ManagerSupport::swapPage(FAMILY_PAGE);
}

void ChatPage::timeGo()
{
    _timeLeft = COOLDOWN;
    if (_currentView) _currentView->timego(COOLDOWN);
    TimerManager::getInstance().add(TimerManager::Function(this, &ChatPage::runTime), true, STEP_TICKS);
}

// Unlike timeGo, leaves _timeLeft alone: the tab handler passes in that same value, so the count
// goes on from where it was.
void ChatPage::timeGoNow(std::int32_t seconds)
{
    if (_currentView) _currentView->timego(seconds);
    TimerManager::getInstance().add(TimerManager::Function(this, &ChatPage::runTime), true, STEP_TICKS);
}

void ChatPage::runTime()
{
    // Zero is tested before the decrement, so five calls take 5 down to 0 and the sixth ends the
    // cooldown. The count therefore never goes below zero.
    if (_timeLeft != 0) {
        --_timeLeft;
        if (_currentView) _currentView->updateTxt(_timeLeft);
        return;
    }
    TimerManager::getInstance().remove(TimerManager::Function(this, &ChatPage::runTime));
    if (_currentView) _currentView->runtime();
}

bool ChatPage::takesDeliveries() const
{
    return inStage() && atlasLoadComplete();
}

void ChatPage::onChatItem(const std::shared_ptr<net::data::message::MessageChatItem>& item)
{
    if (!item || !takesDeliveries()) return;
    // Kept even while the guild view is shown, because the next world view is built from it.
    _chatItem = item;
    if (_currentView && _currentView->channel().world) _currentView->updateLaBa(item);
}

void ChatPage::onChatList(const base::Value& data)
{
    // The payload serves only as a signal: a null one is ignored, any other rebuilds the list.
    if (data.isNullish() || !takesDeliveries()) return;
    if (_currentView) _currentView->createChatList();
}

void ChatPage::dispose()
{
    // The registration is bound to this page, so it goes first; a later step would call into a
    // page already torn down.
    TimerManager::getInstance().remove(TimerManager::Function(this, &ChatPage::runTime));
    if (_backBtn) {
        _backBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      EventDispatcher::Listener(this, &ChatPage::onclick));
        _backBtn->removeFromParent(true);
        _backBtn.reset();
    }
    if (_currentView) {
        _currentView->removeFromParent(true);
        _currentView.reset();
    }
    if (_title) {
        _title->removeFromParent(true);
        _title.reset();
    }
    _bgImage.reset(); // the base disposes the background
    _chatItem.reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::chat
