/*
 * Builds the page's controls once, then moves lists from the data store and the server into one
 * shared QzList. Deliveries for the four keys come in through take(), which decides by mode and
 * chosen tab whether showList() may draw them; a tab change goes the same way from the stored
 * value, or sends the tab's query and waits for the delivery. Switching to search and back reuses
 * the same controls, changing their visibility, the list's place and the tab entries. barIndex_
 * and _currentIndex together keep rebuilt tabs from being taken for a choice of the player.
 */
#include "qz/ui/displays/friend/EnYuanPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/net/data/player/FriendRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/friend/EnYuanItemRenderer.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::friend_ {

namespace {

using engine::events::EventDispatcher;
using net::client::handlers::FriendProcessor;
using net::data::player::FriendInfo;
using net::data::player::FriendInfoRes;
using qz::common::Constants;
using qz::common::QZUtil;
using Key = game::dataCenter::ClientDataType;
using RendererClass = components::QzList::RendererClass;

// One slot shared by all pages. It is weak so that it never keeps the atlas alive: once the owners
// let go, lock() gives null, and so does EnYuanPage::atlas().
std::weak_ptr<engine::textures::TextureAtlas>& pageAtlas()
{
    static std::weak_ptr<engine::textures::TextureAtlas> atlas;
    return atlas;
}

// A delivered value as a list record: the record itself, or one read from a JSON object; null
// for anything else.
std::shared_ptr<FriendInfoRes> listOf(const base::Value& data)
{
    if (auto res = data.asObject<FriendInfoRes>()) return res;
    if (!data.isObject()) return nullptr;
    auto read = base::make<FriendInfoRes>();
    // A record that fails to read is dropped whole, so callers get either a filled list or null,
    // never a partly read one.
    return read->fromObject(data) ? read : nullptr;
}

// A null downSkin leaves the button without a pressed picture, as the OK button has it.
std::shared_ptr<components::QZButton> makeButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                 const char* upSkin, const char* downSkin)
{
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage(upSkin, atlas));
    if (downSkin) button->setDownSkin(QZUtil::getImage(downSkin, atlas));
    // Validated at once because initUI reads the button's width straight afterwards to place it
    // against the right edge.
    button->validate();
    return button;
}

} // namespace

// The position in this table is the tab's identity: the bar's index, the numbers 0 to 2 passed to
// take() and showList(), and SEARCH all count on it. Moving a row means changing those too. Only
// the search row has no query, and tabBar_changeHandler relies on that when it calls the pointer
// unchecked after its range test.
const std::array<EnYuanPage::Tab, 4>& EnYuanPage::tabs()
{
    static const std::array<Tab, 4> table{{
        {"txt_friend", Key::FEIRND_DATA, &FriendProcessor::requestQueryFriend, RendererClass::of<FriendItemRenderer>(),
         "点击加好友就可以查找其他队伍"},
        {"txt_enemy", Key::ENRMY_DATA, &FriendProcessor::requestQueryEnemy, RendererClass::of<EnemyItemRenderer>(),
         "本队伍暂时还没有仇敌"},
        {"txt_attention", Key::ATTENTION_DATA, &FriendProcessor::requestQueryFollow,
         RendererClass::of<EnYuanItemRenderer>(), "在仇敌内选择一个队伍关注吧"},
        {"text_jiejiao", Key::ADD_FRIEND_DATA, nullptr, RendererClass::of<AddFriendItemRenderer>(), nullptr},
    }};
    return table;
}

std::shared_ptr<engine::textures::TextureAtlas> EnYuanPage::atlas()
{
    return pageAtlas().lock();
}

// The listeners exist before any control does, so a delivery may arrive ahead of initUI; take()
// then only hides the indicator.
EnYuanPage::EnYuanPage() : UIWindow(NORMAL)
{
    onData(Key::FEIRND_DATA, &EnYuanPage::onFriendData);
    onData(Key::ENRMY_DATA, &EnYuanPage::onEnemyData);
    onData(Key::ATTENTION_DATA, &EnYuanPage::onAttentionData);
    onData(Key::ADD_FRIEND_DATA, &EnYuanPage::onAddFriendData);
}

EnYuanPage::~EnYuanPage() = default;

void EnYuanPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    common::Loading::showLoading(10, "");
}

void EnYuanPage::setEntries(bool search)
{
    base::Value entries = base::Value::array();
    // List mode takes rows 0, 1 and 2; search mode starts at 3 and stops before 4, giving the
    // single search tab.
    for (std::size_t i = search ? SEARCH : 0; i < (search ? SEARCH + 1 : SEARCH); ++i)
        entries.push(base::Value::object({{"icon_name", std::string(tabs()[i].icon)}}));
    // Reset before the new entries go in, so that the bar's report of index 0 for the fresh tabs
    // equals barIndex_ and is ignored by tabBar_changeHandler.
    barIndex_ = 0;
    _tabPanel->setDataProvider(data::ManagerSupport::collection(entries));
}

void EnYuanPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    pageAtlas() = atlas;
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double M = Constants::MainBoardHeight;

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    setEntries(false);
    _tabPanel->setMy(162);
    addChild(_tabPanel);

    _addFriendBtn = makeButton(atlas, "btn_friend_upskin", "btn_friend_downSkin");
    _addFriendBtn->addEventListener(engine::events::Event::TRIGGERED,
                                    EventDispatcher::Listener(this, [this] { addFriendHandler(); }));
    _addFriendBtn->setX(W - _addFriendBtn->width() - 2 * u);
    _addFriendBtn->setMy(162);
    addChild(_addFriendBtn);

    _returnBtn = makeButton(atlas, "btn_fanhui_upSkin", "btn_fanhui_downSkin");
    _returnBtn->addEventListener(engine::events::Event::TRIGGERED,
                                 EventDispatcher::Listener(this, [this] { returnHandler(); }));
    _returnBtn->setX(W - _addFriendBtn->width() - 2 * u);
    _returnBtn->setY(_addFriendBtn->y());
    // Hidden from the start, which also puts the page in list mode, since searchMode() reads this
    // visibility.
    _returnBtn->setVisible(false);
    addChild(_returnBtn);

    const auto inputSkin = QZUtil::getImage("input_skin", atlas);
    inputSkin->setWidth(0.75 * W);
    inputSkin->setScaleY(u);
    _textIput = base::make<kit::controls::TextInput>();
    _textIput->setBackgroundSkin(inputSkin);
    _textIput->setWidth(inputSkin->width());
    _textIput->setHeight(inputSkin->height());
    _textIput->setPaddingLeft(10 * u);
    _textIput->setPaddingBottom(4 * u);
    const auto props = _textIput->textEditorProperties();
    props->set("fontFamily", "Verdana");
    props->set("fontSize", QZUtil::getFontDPI(7));
    props->set("color", 0xFFFFFF);
    props->set("maxChars", MAX_CHARS);
    props->set("returnKeyLabel", "done");
    _textIput->setMx(10);
    _textIput->setMy(230);
    _textIput->setVisible(false);
    addChild(_textIput);

    _okBtn = makeButton(atlas, "btn_sure", nullptr);
    _okBtn->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, [this] { okHandler(); }));
    // Placed just right of the box: with a stage width of 640 and a scale of 1 the skin is 480
    // wide, so the button starts 485 after the box's left edge.
    _okBtn->setX(_textIput->x() + inputSkin->width() + 5 * u);
    _okBtn->setY(_textIput->y());
    _okBtn->setVisible(false);
    addChild(_okBtn);

    _list = base::make<components::QzList>();
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->setMy(237);
    _list->setWidth(W);
    _list->setHeight(std::max(0.0, M - _list->y()));
    addChild(_list);

    _promptText = base::make<engine::text::TextField>(static_cast<std::int32_t>(W), static_cast<std::int32_t>(60 * u),
                                                      "", "Verdana", QZUtil::getFontDPI(9), 0x333333, true);
    _promptText->setHAlign("center");
    // The prompt is added after the list and so lies above it; being untouchable, it lets touches
    // through to the list.
    _promptText->setTouchable(false);
    _promptText->setMy(500);
    addChild(_promptText);

    // Must stay last: take() needs the tab panel, showList() the list and the prompt. Going
    // through take() also hides the indicator that initialize() put up; without a stored list it
    // stays until the friends are delivered.
    const base::Value stored = data::ManagerSupport::storedValue(Key::FEIRND_DATA);
    if (!stored.isNullish()) {
        take(0, stored);
    } else if (auto* client = data::ManagerSupport::client("requestQueryFriend")) {
        client->modFriend()->requestQueryFriend();
    }
}

bool EnYuanPage::searchMode() const
{
    return _returnBtn && _returnBtn->visible();
}

void EnYuanPage::onFriendData(const base::Value& data)
{
    take(0, data);
}

void EnYuanPage::onEnemyData(const base::Value& data)
{
    take(1, data);
}

void EnYuanPage::onAttentionData(const base::Value& data)
{
    take(2, data);
}

void EnYuanPage::onAddFriendData(const base::Value& data)
{
    take(SEARCH, data);
}

// Common entry of all deliveries. Example: foes (tab 1) arriving while tab 0 is chosen fail the
// comparison and are not drawn; the foes' tab reads the store when it is chosen. A negative bar
// index turns into a huge unsigned number and matches no tab.
void EnYuanPage::take(std::size_t tab, const base::Value& data)
{
    common::Loading::hideLoading();
    if (!_tabPanel) return;
    if (searchMode()) {
        if (tab == SEARCH) showAddFriendList(listOf(data));
        return;
    }
    if (tab != SEARCH && std::size_t(_tabPanel->selectIndex()) == tab) showList(tab, listOf(data));
}

void EnYuanPage::tabBar_changeHandler()
{
    if (!_tabPanel) return;
    const std::int32_t index = _tabPanel->selectIndex();
    if (index == barIndex_) return; // a build of the tabs, no change
    // Recorded before the search mode test, so the bar's last index stays right even when the
    // change itself is ignored.
    barIndex_ = index;
    if (searchMode()) return;
    if (_currentIndex == index) return;
    _currentIndex = index;
    if (index < 0 || std::size_t(index) >= SEARCH) return;
    const Tab& tab = tabs()[std::size_t(index)];
    const base::Value stored = data::ManagerSupport::storedValue(tab.key);
    if (!stored.isNullish()) {
        showList(std::size_t(index), listOf(stored));
        return;
    }
    if (auto* client = data::ManagerSupport::client("requestQuery")) (client->modFriend().get()->*tab.query)();
    // Emptied while the answer is awaited, so the former tab's rows do not stand under the new
    // tab. The row class and prompt change only with the delivery, in showList().
    _list->setDataProvider(data::ManagerSupport::collection(base::Value::array()));
    common::Loading::showLoading(10, "");
}

void EnYuanPage::showList(std::size_t tab, const std::shared_ptr<FriendInfoRes>& res)
{
    if (!_list || !_promptText) return;
    const Tab& row = tabs()[tab];
    if (row.prompt) _promptText->setText(row.prompt);
    // The row class is set before the data, so that the new records are drawn by the rows meant
    // for them.
    _list->setItemRendererType(row.rows);
    updateList(res);
    // A null record empties the list but leaves the prompt's visibility as it was; only a real
    // list of size 0 shows it.
    if (row.prompt && res) _promptText->setVisible(res->result.size() == 0);
}

void EnYuanPage::showFriendList(const std::shared_ptr<FriendInfoRes>& res)
{
    showList(0, res);
}

void EnYuanPage::showEnemyList(const std::shared_ptr<FriendInfoRes>& res)
{
    showList(1, res);
}

void EnYuanPage::showAttentionList(const std::shared_ptr<FriendInfoRes>& res)
{
    showList(2, res);
}

void EnYuanPage::showAddFriendList(const std::shared_ptr<FriendInfoRes>& res)
{
    showList(SEARCH, res);
}

void EnYuanPage::updateList(const std::shared_ptr<FriendInfoRes>& res)
{
    if (!_list) return;
    base::Value rows = base::Value::array();
    if (res) {
        // A missing entry is passed on as null, not skipped, so the row positions keep matching
        // the server's order.
        for (const auto& info : res->result.array) rows.push(info ? base::Value(info) : base::Value(nullptr));
    }
    _list->setDataProvider(data::ManagerSupport::collection(rows));
    _list->invalidate(kit::core::KitControl::INVALIDATION_FLAG_ALL);
    // The page's own timer: a page left within the second clears it.
    const auto id = std::make_shared<std::uint32_t>(0);
    *id = platform::setTimeout(base::Callback<void()>(this,
                                                      [this, id] {
                                                          std::erase(positionTimers_, *id);
                                                          callSetListPosition();
                                                      }),
                               LIST_POSITION_DELAY_MS);
    // The id is known only after setTimeout returns, while the callback needs it to strike itself
    // off; the shared number bridges the two. Each update adds its own timer, so two updates
    // within a second reset the position twice.
    positionTimers_.push_back(*id);
}

void EnYuanPage::callSetListPosition()
{
    if (!_list) return;
    // The detour over -1 makes the following 0 a real change of value even when the list already
    // stands at the top.
    _list->setVerticalScrollPosition(-1);
    _list->setVerticalScrollPosition(0);
}

void EnYuanPage::okHandler()
{
    if (!_textIput || !_list) return;
    const std::string text = _textIput->text();
    if (text.empty()) return;
    if (auto* client = data::ManagerSupport::client("requestSearchFriend"))
        client->modFriend()->requestSearchFriend(text);
    common::Loading::showLoading(10, "");
    _list->setDataProvider(data::ManagerSupport::collection(base::Value::array()));
}

void EnYuanPage::addFriendHandler()
{
    if (!_tabPanel || !_list) return;
    const double u = Constants::uiScale();
    _list->setY(_textIput->y() + _textIput->height() + 5 * u);
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y()));
    _list->setDataProvider(data::ManagerSupport::collection(base::Value::array()));
    _addFriendBtn->setVisible(false);
    // Shown before the tabs are touched: from here searchMode() is true, so a change reported by
    // the bar loads no list.
    _returnBtn->setVisible(true);
    _tabPanel->setSelectIndex(0);
    setEntries(true);
    _textIput->setVisible(true);
    _okBtn->setVisible(true);
    _promptText->setVisible(false);
    // Forgets the tab chosen before the search. Had it stayed 1, choosing the foes after the
    // return would look like no change and be ignored.
    _currentIndex = -1;
}

void EnYuanPage::returnHandler()
{
    if (!_tabPanel || !_list) return;
    _list->setMy(237);
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y()));
    _addFriendBtn->setVisible(true);
    // Hidden before showFriendList(), so the page is back in list mode when the friends are drawn.
    _returnBtn->setVisible(false);
    _tabPanel->setSelectIndex(0);
    setEntries(false);
    _textIput->setVisible(false);
    _okBtn->setVisible(false);
    // Called directly, because the bar is already at index 0 and its handler would see no change.
    // This also brings back the friends' row class; with nothing stored the list becomes empty.
    showFriendList(listOf(data::ManagerSupport::storedValue(Key::FEIRND_DATA)));
}

// Timers go first, so none fires into a page being taken down. The dropped pointers become null,
// which is what the handlers test before they work. The shared atlas slot is cleared only if it
// still holds this page's atlas, and before the base class disposes its part.
void EnYuanPage::dispose()
{
    for (const std::uint32_t id : positionTimers_) platform::clearTimeout(id);
    positionTimers_.clear();
    const auto drop = [](auto& part) {
        if (part) part->removeFromParent(true);
        part.reset();
    };
    drop(_tabPanel);
    drop(_addFriendBtn);
    drop(_promptText);
    drop(_list);
    drop(_returnBtn);
    drop(_textIput);
    drop(_okBtn);
    // The loader releases the atlas with the page's others; the rows forget it with the page.
    if (pageAtlas().lock() == getAtlas(ATLAS)) pageAtlas().reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::friend_
