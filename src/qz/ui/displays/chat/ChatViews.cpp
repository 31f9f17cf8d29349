/*
 * Implements the world and guild chats as one view steered by a Channel, which says whether
 * loudspeakers count, which kind of input window to open and which manager list to read. The
 * constructor builds the buttons and labels, then the message list in the space above them. The
 * owning page drives the cooldown through timego, updateTxt and runtime, and has the list rebuilt
 * when new lines arrive. Taps go through onTrigger, which opens either the input window or the
 * loudspeaker offer.
 */
#include "qz/ui/displays/chat/ChatViews.h"

#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/displays/chat/ChatElementRender.h"
#include "qz/ui/displays/chat/SendMessageWindow.h"
#include "qz/ui/displays/index/BugLaBaPopWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::chat {

namespace {

using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::QZUtil;

std::shared_ptr<engine::text::TextField> label(double width, double height, std::int32_t size, std::uint32_t color)
{
    auto field = base::make<engine::text::TextField>(std::max<std::int32_t>(1, std::int32_t(width)),
                                                     std::max<std::int32_t>(1, std::int32_t(height)), "", "Verdana",
                                                     size, color, true);
    // Both labels lie over buttons; a touchable label would take the tap meant for the button
    // under it.
    field->setTouchable(false);
    return field;
}

} // namespace

// The last field is a pointer to a manager method, so createChatList can read either channel's
// lines without a branch.
const ChatView::Channel ChatView::WORLD{true, SendMessageWindow::MESSAGE_POS__CHAT,
                                        &data::MessageDataManager::chatListAndTime};
const ChatView::Channel ChatView::FAMILY{false, SendMessageWindow::MESSAGE_POS__CHAT_FAMILY,
                                         &data::MessageDataManager::familyChatListAndTime};

ChatView::ChatView(const Channel& channel, std::shared_ptr<engine::textures::TextureAtlas> atlas, Item chatItem)
    : channel_(channel), _chatItem(std::move(chatItem)), _atlas(std::move(atlas))
{
    // Runs last because it reads the channel, the record and the atlas set by the initialisers.
    initView();
}

ChatView::~ChatView() = default;

void ChatView::initView()
{
    const double s = Constants::uiScale();
    const auto skin = [this](const char* name) { return QZUtil::getImage(name, _atlas); };

    _btnLaba = base::make<components::QZButton>();
    _btnLaba->setDefaultSkin(skin("btn_laba"));
    _btnLaba->setDownSkin(skin("btn_laba_down"));
    _btnLaba->addEventListener(engine::events::Event::TRIGGERED, EventDispatcher::Listener(this, &ChatView::onTrigger));
    _btnLaba->setMx(60);
    // Sizes are read only after the skins are set. The order matters further down too: the
    // loudspeaker button's y places the send button, which in turn places the time label and
    // limits the list's height.
    _btnLaba->setY(Constants::MainBoardHeight - _btnLaba->height() - 40 * s);

    _txtLaba = label(80 * s, 40 * s, fonts::FontSize::NORMAL(), 0xFFFFFE);
    _txtLaba->setText("0");
    _txtLaba->setX(_btnLaba->x() + _btnLaba->width() - 80 * s);
    _txtLaba->setY(_btnLaba->y() + 25 * s);

    _btnSend = base::make<components::QZButton>();
    _btnSend->setDefaultSkin(skin("btn_send"));
    _btnSend->setDownSkin(skin("btn_send_down"));
    _btnSend->setDisabledSkin(skin("btn_send_disabled"));
    _btnSend->addEventListener(engine::events::Event::TRIGGERED, EventDispatcher::Listener(this, &ChatView::onTrigger));
    _btnSend->setX(Constants::StageWidth - _btnSend->width() - 60 * s);
    _btnSend->setY(_btnLaba->y() - 20 * s);

    _txtTime = label(_btnSend->width() - 20 * s, 45 * s, fonts::FontSize::H2(), 0xFF0000);
    _txtTime->setHAlign("right");
    _txtTime->setX(_btnSend->x());
    _txtTime->setMy(_btnSend->my() + 35);

    // Buttons are added before the labels, so the count and the seconds draw on top of them.
    addChild(_btnLaba);
    addChild(_btnSend);
    addChild(_txtLaba);
    addChild(_txtTime);
    // The guild chat hides the loudspeaker button instead of leaving it out, since the send
    // button's y is derived from it.
    if (!channel_.world) {
        _btnLaba->setVisible(false);
        _txtLaba->setVisible(false);
    }
    if (_chatItem && channel_.world) _txtLaba->setText(std::to_string(_chatItem->quantity));
    createChatList();
}

// Rebuilds the whole list from the manager rather than adding single rows. It needs _btnSend in
// place, so initView calls it last.
void ChatView::createChatList()
{
    const double s = Constants::uiScale();
    double position = 0;
    if (_layerScrollContainer) {
        // Read before the old container goes, so a short list can return to where the reader was;
        // on the first build it stays 0.
        position = _layerScrollContainer->verticalScrollPosition();
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    _layerScrollContainer = base::make<common::layerScrollController::LayerScrollContainer>();
    _layerScrollContainer->setMy(120);
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(Constants::StageWidth);
    // The list ends 20 * s above the send button; the lower bound of 0 keeps a very short stage
    // from giving a negative height.
    _layerScrollContainer->setHeight(std::max(0.0, _btnSend->y() - _layerScrollContainer->y() - 20 * s));

    const auto* handle = data::manager<data::MessageDataManager>();
    // Without a manager the list is simply empty, and the container is still built.
    const std::vector<base::Value> entries =
        handle ? (handle->*channel_.entries)().elements() : std::vector<base::Value>();
    std::int32_t index = 0;
    for (const auto& entry : entries) {
        const auto row = components::QzLayerElementRender::make<ChatElementRender>(entry);
        // Rows sit 105 * s apart, their 100 * s height plus a gap of 5 * s: at s = 1 they start at
        // 0, 105, 210.
        row->setY((row->renderHeight() + 5 * s) * index);
        _layerScrollContainer->addElement(row);
        ++index;
    }
    _layerScrollContainer->unTouchableAllLayerExcept({"layerBtn", "layerBg"});
    addChild(_layerScrollContainer);
    // A longer list jumps towards its last lines instead of keeping its place. The target uses 110
    // * s a row, more than the real spacing, so it lies beyond the last row: at s = 1, twenty rows
    // end at 2095 and the target is 2200.
    if (index > KEPT_POSITION_LINES) {
        _layerScrollContainer->setVerticalScrollPosition(index * 110 * s);
    } else {
        _layerScrollContainer->setVerticalScrollPosition(position);
    }
}

void ChatView::updateLaBa(const Item& item)
{
    _chatItem = item;
    // A null record shows as 0.
    if (_txtLaba) _txtLaba->setText(std::to_string(item ? item->quantity : 0));
}

// Begins or resumes a cooldown: sending is blocked and the seconds appear at once, without waiting
// for the first timer step. The block holds until runtime is called.
void ChatView::timego(std::int32_t n)
{
    if (_btnSend) _btnSend->setIsEnabled(false);
    updateTxt(n);
}

void ChatView::updateTxt(std::int32_t n)
{
    if (_txtTime) _txtTime->setText(std::to_string(n));
}

// Ends the cooldown, undoing timego: the label is emptied and sending is allowed again.
void ChatView::runtime()
{
    if (_txtTime) _txtTime->setText("");
    if (_btnSend) _btnSend->setIsEnabled(true);
}

void ChatView::onTrigger(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    if (_btnSend && target == _btnSend.get()) {
        // In the world chat a known count decides: 0 opens the offer, 1 opens the input window.
        // With no record yet the input opens as well, and the guild chat never looks at the count.
        if (channel_.world && _chatItem && _chatItem->quantity <= 0) {
            openOffer();
        } else {
            openInput(channel_.sendKind);
        }
    } else if (channel_.world && _btnLaba && target == _btnLaba.get()) {
        // The offer window is built from the record, so without one the tap is only traced.
        if (!_chatItem) {
            qz::common::Debug::qzTrace("ChatView: no loudspeaker record yet; the offer waits for it");
            return;
        }
        openOffer();
    }
}

void ChatView::openOffer()
{
    ui::common::QZPopUpManager::addPopUp(base::make<index::BugLaBaPopWindow>(_chatItem), true);
}

void ChatView::openInput(std::int32_t kind)
{
    auto window = base::make<SendMessageWindow>(kind);
    // The manager is handed the window before it is shown; without a manager it still opens.
    if (auto* handle = data::manager<data::MessageDataManager>()) handle->msgPop.keep(window);
    ui::common::QZPopUpManager::addPopUp(window, true);
}

void ChatView::dispose()
{
    // Loops over the members' addresses, so reset clears the members themselves and not copies.
    // The listener is bound to this view and is removed before the button is let go.
    for (auto* button : {&_btnLaba, &_btnSend}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                       EventDispatcher::Listener(this, &ChatView::onTrigger));
        (*button)->removeFromParent(true);
        button->reset();
    }
    for (auto* field : {&_txtLaba, &_txtTime}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    _chatItem.reset();
    // The base comes last, once the view's own children are detached and released.
    Sprite::dispose();
}

} // namespace qz::ui::displays::chat
