/*
 * Builds the home page and routes its buttons. The constructor opens a texture pool, subscribes to
 * data keys and requests the chapters if they are absent; initialize() names the atlases, and
 * initUI() lays everything out from their images and the stage size. A touch is matched to a slot
 * of buttons_, whose index is a Btn value, and act() carries out that button's row in the table.
 * Data handlers can run before the layout exists, so they check for what they draw on, and
 * initUI() ends by reading the stored team and mail count again. createFromCache() renews the pool
 * and whatever hung on it.
 */
#include "qz/ui/displays/index/FirstPage.h"

#include "base/Ecma.h"
#include "base/Point.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IDartorqdaoDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/LTHuodongProcessor.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/index/TalkBox.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::index {

namespace {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::SwitchConfig;

void swapPage(const std::string& code)
{
    // Without a UI root the request is dropped, not kept for later.
    if (const auto& ui = GameHandle::getInstance().ui()) ui->swapPage(code);
}

// Borrowed from GameHandle, and null when it has no data centre: check it, use it within the call
// and do not store it.
game::dataCenter::DataCenter* centre()
{
    return GameHandle::getInstance().data().get();
}

// Gives an empty value when there is no data centre, so the readers below check the value and not
// the centre as well.
base::Value stored(std::string_view key)
{
    const auto* data = centre();
    return data ? data->getDataByType(key) : base::Value();
}

} // namespace

// What a button is made of and what it does: a page code, or a call of its own.
enum class Action { Page, Mail, Mystery, Leitai, Dungeon };
// One button's fixed data. rowOf() finds it by Btn value, the creators build the skin names from
// it and act() reads the action and the code.
struct FirstPage::ButtonRow {
    const char* name; // the skins' part of the name
    Action action;
    const char* code; // for Page and Mail
};

namespace {

using Row = FirstPage::Btn;
// Sizes both the row table and the search in btnTouchEventHandle(), so Count has to stay behind
// the real buttons in the enum.
constexpr std::size_t kButtons = static_cast<std::size_t>(Row::Count);

} // namespace

const FirstPage::ButtonRow& FirstPage::rowOf(Btn which)
{
    // The enum value is the index, so the rows must stand in the order of Btn; a row put in the
    // wrong place gives the buttons after it another button's skin and page. A row left out at the
    // end would compile and hold null pointers. Btn::Count itself is past the table and must not
    // be passed.
    static constexpr ButtonRow kRows[kButtons] = {
        {"duiyuan", Action::Page, "0101"},       // member list
        {"zhuangbei", Action::Page, "0102"},     // equipment bag
        {"xinfa", Action::Page, "0104"},         // mind arts
        {"renshu", Action::Page, "0103"},        // skill bag
        {"rendao", Action::Page, "0503"},        // ninja way
        {"family", Action::Page, "0506"},        // guild (the switch refuses it while the guild is off)
        {"lilian", Action::Page, "03"},          // campaign
        {"qiyu", Action::Page, "04"},            // events hub
        {"jingji", Action::Page, "05"},          // arena
        {"guidao", Action::Mystery, ""},         // the secret shop, opened by its answer
        {"fumo", Action::Page, "0111"},          // enchantment bag
        {"bag", Action::Page, "0105"},           // bag
        {"book", Action::Page, "0106"},          // collection book
        {"message", Action::Mail, "0107"},       // mail
        {"enemy", Action::Page, "0109"},         // friends and foes
        {"chat", Action::Page, "0110"},          // chat
        {"system", Action::Page, "0108"},        // system page
        {"btn_lthuodong", Action::Page, "0901"}, // limited-time events
        {"btn_leitai", Action::Leitai, ""},      // the ring, from level 16
        {"fb", Action::Dungeon, ""},             // the dungeons (on "triggered")
    };
    return kRows[static_cast<std::size_t>(which)];
}

FirstPage::FirstPage() : UIWindow(NORMAL)
{
    _poolid = common::image::ResTexturePool::getInstance().addOnePool(
        common::image::ResTexturePool::OkFunc(this, &FirstPage::imgLoadComplete));
    // The keys are watched from construction on, before there is a strip or a button to update.
    onData(Key::TEAM_RES, &FirstPage::onTeamRes);
    onData(Key::MAIL_NEW_MESSEGE, &FirstPage::onMailNewMessege);
    onData(Key::REWARD_ITEMS_UPDATE, &FirstPage::onRewardItems);
    onData(Key::CONTINUOUS_LANDING_STATE, &FirstPage::onContinuousLoginState);
    // Chapters already in the data centre skip both requests, the equipment bag's too. Code that
    // has to run for every new page belongs above this return.
    if (stored(Key::CHAPTER_DATA).asObject<net::data::player::QuestData>()) return;
    if (auto* client = data::ManagerSupport::client("FirstPage: the chapters and the equipment bag")) {
        client->modQuest()->requestOpen();
        client->modEquip()->requestOpenBag();
    }
}

void FirstPage::initialize()
{
    UIWindow::initialize();
    // initUI() takes skins from each of these three atlases, and fillStrip() and onMessageChat()
    // hold back until atlasLoadComplete() is true. All three are named before loadAtlas() is
    // called.
    addAtlas(ATLAS);
    addAtlas(ATLAS_LTHUODONG);
    addAtlas(ATLAS_LEITAI);
    loadAtlas();
}

// Makes a button of the service row: the name "bag" gives the skins "qz_ui_btn_index_bag" and,
// pressed, "qz_ui_btn_index_bag1". Only y is set here, the caller sets x. Storing the button in
// its slot is what lets btnTouchEventHandle() recognise it.
std::shared_ptr<components::QZButton> FirstPage::getSkinButton(Btn which, double y)
{
    const auto atlas = getAtlas(ATLAS);
    const std::string name = std::string("qz_ui_btn_index_") + rowOf(which).name;
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage(name, atlas));
    button->setDownSkin(QZUtil::getImage(name + "1", atlas));
    button->setY(y);
    button->addEventListener(engine::events::TouchEvent::TOUCH,
                             EventDispatcher::Listener(this, &FirstPage::btnTouchEventHandle));
    addChild(button);
    return slot(which) = button;
}

// Does the same with the grid's naming: "duiyuan" gives "btn_duiyuan_default" and
// "btn_duiyuan_down". The pointer is returned by value; the references bound to it in initUI()
// extend its life to the end of their scope.
std::shared_ptr<components::QZButton> FirstPage::getNonIconBtn(Btn which, double y)
{
    const auto atlas = getAtlas(ATLAS);
    const std::string name = std::string("btn_") + rowOf(which).name;
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage(name + "_default", atlas));
    button->setDownSkin(QZUtil::getImage(name + "_down", atlas));
    button->setY(y);
    button->addEventListener(engine::events::TouchEvent::TOUCH,
                             EventDispatcher::Listener(this, &FirstPage::btnTouchEventHandle));
    addChild(button);
    return slot(which) = button;
}

void FirstPage::initUI()
{
    const auto index = getAtlas(ATLAS);
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double M = Constants::MainBoardHeight;
    const auto& values = SwitchConfig::values();

    // The head strip's frame and the strip.
    const auto tabBg = addStaticImageXY(index, "tab_bg", 0, 0, 1, 1);
    // The frame is scaled by the design unit in height but stretched to the stage in width, so the
    // two are set apart.
    tabBg->setScaleY(s);
    tabBg->setWidth(W);
    tabBg->setY(165 * s);
    const auto title = addStaticImageXY(index, "discuple_title", 0, 0, s, s);
    // This offset follows the stage's width and not uiScale(): on a stage 768 wide it is 84.
    title->setX(W / 640 * 70);
    title->setY(tabBg->y() + 12 * s);
    const auto tabLeft = addStaticImageMXY(index, "tab_left", 0, 0);
    const auto tabRight = addStaticImageMXY(index, "tab_right", 0, 0);
    tabLeft->setScale(s);
    tabRight->setScale(s);
    tabLeft->setX(5 * s);
    tabLeft->setY(tabBg->y() + 78 * s);
    // Needs the scale set above, since width() includes it; the right piece then keeps the same
    // margin to its edge as the left one.
    tabRight->setX(W - tabRight->width() - tabLeft->x());
    tabRight->setY(tabLeft->y());

    _list = base::make<components::QzList>();
    _list->setHeight(tabBg->height());
    _list->setX(tabLeft->x() + tabLeft->width());
    _list->setY(tabBg->y() + 57 * s);
    // The same margin is left on both sides: with x at 50 on a stage 640 wide the list is 540
    // wide.
    _list->setWidth(W - 2 * _list->x());
    auto layout = base::make<kit::layout::HorizontalLayout>();
    layout->setVerticalAlign(kit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(15 * s);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "on");
    _list->scrollerProperties()->set("verticalScrollPolicy", "off");
    addChild(_list);

    // The lower frame and the service row.
    const auto bottomBg = addStaticImageXY(index, "bottom_bg", 0, 0, s, s);
    bottomBg->setWidth(W);
    // The frame's lower edge ends 7 design units below the main board's height, and the service
    // row is measured from its top.
    bottomBg->setY(M - bottomBg->height() + 7 * s);
    const double serviceY = bottomBg->y() + 16 * s;
    // Six buttons of 102 units make 612, and the rest is split into seven gaps. At W 640 and s 1,
    // g is 4, so the buttons stand 106 apart, from x -1 to x 529; the 5 units taken off below
    // shift the whole row to the left.
    const double g = (W - 612 * s) / 7;
    std::int32_t i = 0;
    for (Btn which : {Btn::Bag, Btn::Book, Btn::Message, Btn::Enemy, Btn::Chat, Btn::System}) {
        getSkinButton(which, serviceY)->setX(g - 5 * s + i++ * (g + 102 * s));
    }

    // The limited-time events and the ring.
    auto& xshd = slot(Btn::Xshd) = base::make<components::QZButton>();
    xshd->setDefaultSkin(QZUtil::getImage("btn_lthuodong", getAtlas(ATLAS_LTHUODONG)));
    xshd->setDownSkin(QZUtil::getImage("btn_lthuodong_down", getAtlas(ATLAS_LTHUODONG)));
    xshd->addEventListener(engine::events::TouchEvent::TOUCH,
                           EventDispatcher::Listener(this, &FirstPage::btnTouchEventHandle));
    xshd->setX(W - xshd->width());
    xshd->setY(M - 210 * s);
    addChild(xshd);
    // With the switch off the button is hidden and not left out, because the grid below takes its
    // height from xshd->y().
    xshd->setVisible(values.openXSHD);
    if (values.openXSHD) {
        if (auto* client = data::ManagerSupport::client("requestLTGainNum")) client->modLTHuodong()->requestLTGainNum();
    }
    auto& leitai = slot(Btn::Leitai) = base::make<components::QZButton>();
    leitai->setDefaultSkin(QZUtil::getImage("btn_leitai", getAtlas(ATLAS_LEITAI)));
    leitai->setDownSkin(QZUtil::getImage("btn_leitai_down", getAtlas(ATLAS_LEITAI)));
    leitai->addEventListener(engine::events::TouchEvent::TOUCH,
                             EventDispatcher::Listener(this, &FirstPage::btnTouchEventHandle));
    leitai->setX(10 * s);
    leitai->setY(300 * s);
    addChild(leitai);
    leitai->setVisible(values.openLeitai);

    // The grid: two rows of three at 0.9, then the third row unscaled.
    const double v = (xshd->y() - tabBg->y() - tabBg->height() - 318 * s) / 3;
    // v is a third of the height between the strip's frame and the events button once 318 units
    // are taken off for the grid. It serves as the gap above each of the three rows.
    const double y1 = tabBg->y() + tabBg->height() + v + 10 * s;
    const auto& partner = getNonIconBtn(Btn::Partner, y1);
    getNonIconBtn(Btn::Equip, y1);
    getNonIconBtn(Btn::Leader, y1);
    // The height is read before the 0.9 scale is set, so the second row keeps the distance of
    // unscaled buttons. Scaling earlier would move the rows together.
    const double y2 = y1 + partner->height() + v;
    getNonIconBtn(Btn::Skill, y2);
    getNonIconBtn(Btn::RenDao, y2);
    getNonIconBtn(Btn::Family, y2);
    // Listed column by column, upper button then lower one, because the placing loop divides the
    // index by two: 0 and 1 give the first column, 2 and 3 the second, 4 and 5 the third.
    constexpr Btn kScaled[] = {Btn::Partner, Btn::Skill, Btn::Equip, Btn::RenDao, Btn::Leader, Btn::Family};
    for (Btn which : kScaled) button(which)->setScale(0.9);
    // Read after scaling, unlike the height above, so the columns are spaced for the width that
    // shows.
    const double w = partner->width();
    // With W 630, w 180 and s 1, x1 is 60 and e is 120, which puts the columns at 60, 240 and 420.
    // The button's width cancels out of the step, which is W / 3 less 30 units.
    const double x1 = (W - 3 * w) / 3 + 30 * s;
    const double e = w - 60 * s;
    const double columns[] = {x1, 2 * x1 + e, 3 * x1 + 2 * e};
    for (std::size_t k = 0; k < 6; ++k) button(kScaled[k])->setX(columns[k / 2]);

    const auto& skill = button(Btn::Skill);
    // Starts from the second row's scaled height, so this row has to be placed after the scaling
    // loop.
    const double y3 = skill->y() + skill->height() + v - 30 * s;
    const auto& war = getNonIconBtn(Btn::War, y3);
    const auto& stroy = getNonIconBtn(Btn::Stroy, y3);
    const auto& pk = getNonIconBtn(Btn::Pk, y3);
    const double w3 = war->width();
    // Three buttons leave four equal gaps: W 640 and w3 160 give a gap of 40 and the places 40,
    // 240 and 440, each then moved right by k.
    const double g3 = (W - 3 * w3) / 4;
    const double k = QZUtil::uiscaleNum(25);
    war->setX(g3 + k);
    stroy->setX(2 * g3 + w3 + k);
    pk->setX(3 * g3 + 2 * w3 + k);

    // The markers, the row's bases and the dungeon button.
    const double markerY = war->y() + war->height() - 15 * s;
    // Here a closed switch means that no button is made and the slot stays empty, so code reaching
    // for these buttons has to expect null.
    if (values.openGuidao) getNonIconBtn(Btn::Guidao, markerY)->setX(war->x() + war->width() - 100 * s);
    if (values.openfumo) {
        getNonIconBtn(Btn::Fumo, stroy->y() + stroy->height() - 15 * s)->setX(stroy->x() + stroy->width() - 110 * s);
    }
    // All three bases use the first button's height, so they stay on one line even if the skins
    // differ in height.
    for (const auto* row3 : {&war, &stroy, &pk}) {
        const auto base = addStaticImageXY(index, "btn_bottom", (*row3)->x(), y3 + war->height() + 10 * s, s, s);
        base->setAlpha(0.5);
    }
    if (values.openFB) {
        auto& fb = slot(Btn::FB) = base::make<components::QZButton>();
        fb->setDefaultSkin(QZUtil::getImage("fb_normal", index));
        fb->setDownSkin(QZUtil::getImage("fb_down", index));
        fb->setX(stroy->x() + stroy->width() - 100 * s);
        fb->setY(markerY);
        // This button listens to "triggered" only. Adding the touch listener as well would run
        // act() twice for one tap.
        fb->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, &FirstPage::swapToFBPage));
        addChild(fb);
    }

    // Team data or mail may have arrived before the strip and the buttons existed, so the stored
    // values are read again now. The guide comes last because it needs the bag button's final
    // place.
    onTeamRes(stored(Key::TEAM_RES));
    showMessegeTip();
    showGuideView();
}

void FirstPage::btnTouchEventHandle(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* onStage = stage();
    const auto touch = touches && onStage ? touches->getTouch(onStage) : nullptr;
    // A touch passes through several phases; acting on the end alone gives one action per tap. An
    // event of another type, or a page that is off the stage, is ignored.
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED) return;
    // currentTarget() is the button the listener was added to, whereas the touch itself may have
    // landed on an image inside it.
    const auto* target = event->currentTarget();
    for (std::size_t i = 0; i < kButtons; ++i) {
        // Slots of buttons that were not made are null and are skipped.
        if (buttons_[i] && buttons_[i].get() == target) {
            // The action may replace this page, so the loop is left at once and buttons_ is not
            // read again.
            act(static_cast<Btn>(i));
            return;
        }
    }
}

void FirstPage::swapToFBPage(engine::events::Event*)
{
    act(Btn::FB);
}

void FirstPage::act(Btn which)
{
    const ButtonRow& row = rowOf(which);
    switch (row.action) {
    case Action::Page: swapPage(row.code); return;
    case Action::Mail:
        // The stored count is cleared along with the marker; otherwise createFromCache() would
        // read it and bring the marker back.
        hideMessegeTip(true);
        swapPage(row.code);
        return;
    case Action::Mystery:
        if (auto* data = centre(); data && data->dartorqdaoData) data->dartorqdaoData->requestOpenMystery();
        return;
    case Action::Leitai: openLeitai(); return;
    case Action::Dungeon:
        if (auto* fb = data::manager<idea::fb::FBDataManager>()) fb->requestOpenFB();
        return;
    }
}

void FirstPage::openLeitai()
{
    const auto* data = centre();
    // The level must be above LEITAI_LEVEL, and a player exactly at it gets the notice. Missing
    // player data is treated the same way.
    if (!data || !data->player || data->player->level <= LEITAI_LEVEL) {
        GameHandle::getInstance().addSystemNotice(LEITAI_NOTICE);
        return;
    }
    if (auto* client = data::ManagerSupport::client("requestLeitaiOpen")) client->modLeiTai()->requestLeitaiOpen();
    // Set before the swap, so the value is in place by the time the next page comes up. A missing
    // client or manager skips just its own step and the page is still swapped.
    if (auto* qiyu = data::manager<data::QiYuDataManager>()) qiyu->showFirePageType = "leitaiZhanIndex";
    swapPage("09");
}

void FirstPage::onMessageChat(const game::dataCenter::managers::Rec<net::data::message::MessageChat>& chat)
{
    // A message that comes before the atlases are loaded is dropped and not queued, since the box
    // is made from one of them.
    if (!atlasLoadComplete() || !chat) return;
    // The box is made for the first message and then reused until dispose().
    if (!_talkBox) {
        _talkBox = base::make<TalkBox>(getAtlas(ATLAS));
        if (const auto& chatButton = button(Btn::Chat)) _talkBox->setY(chatButton->y());
        addChild(_talkBox);
    }
    _talkBox->onMessageChat(chat);
}

void FirstPage::showGuideView()
{
    const auto& bag = button(Btn::Bag);
    // GuideManager's hand-over can call this from outside at a time when the layout is not built;
    // without the bag button there is no place for the ring.
    if (!bag) return;
    // The ring on the bag button's lower right corner, by the button's own size (its skins may not
    // be laid out yet).
    const base::Point corner = bag->localToGlobal(base::Point(bag->width(), bag->height()));
    // Whether the step is due is decided by the guide manager, so this may be called repeatedly;
    // when nothing is shown, onFinishGuide() is not kept either.
    guide::GuideManager::getInstance().showStepAt(GUIDE_STEP, corner.x, corner.y,
                                                  base::Callback<void()>(this, &FirstPage::onFinishGuide));
}

void FirstPage::onFinishGuide()
{
    // The page is swapped before the hand-over is started, because hiding the guide drops a
    // waiting hand-over; in the other order a swap that hides the guide would cancel it.
    swapPage(rowOf(Btn::Bag).code);
    guide::GuideManager::getInstance().handOver("BottomView");
}

void FirstPage::imgLoadComplete()
{
    // The pool is opened in the constructor, so its callback has to allow for a list that is not
    // made yet or already gone.
    if (_list) _list->childrenFlatten();
}

void FirstPage::onTeamRes(const base::Value& value)
{
    fillStrip(value);
}

// True only when the rows were made again. createFromCache() relies on that: on false it clears
// the list, whose rows still point to the released pool.
bool FirstPage::fillStrip(const base::Value& value)
{
    if (!value.toBool()) return false;
    const auto team = value.asObject<net::data::player::TeamRes>();
    if (!team) return false;
    _data = team;
    // The team is already kept in _data at this point, but the rows need the stage, the atlases
    // and the list.
    if (!inStage() || !atlasLoadComplete() || !_list) return false;
    auto* roles = data::manager<data::RoleDataManger>();
    if (!roles) return false;
    // The renderer type is set before the data, so the rows are made as heads from the start. Each
    // fill passes the current _poolid, which ties the rows to that pool.
    _list->setItemRendererType(components::QzList::RendererClass::of<components::listRender::HeadListRender>());
    _list->setDataProvider(roles->getRoleHeadListData(_data, _poolid, "normal"));
    return true;
}

void FirstPage::onMailNewMessege(const base::Value& value)
{
    // The value serves only as a signal: showMessegeTip() reads the count from the data centre. A
    // count of 0, such as hideMessegeTip(true) stores, does not bring the marker back.
    if (value.toBool()) showMessegeTip();
}

void FirstPage::onRewardItems(const base::Value& value)
{
    if (value.toBool()) showGainTip(value);
}

void FirstPage::onContinuousLoginState(const base::Value&) {}

void FirstPage::showMessegeTip()
{
    // The old marker goes first, so repeated calls do not stack markers and a count that fell to 0
    // leaves none. False keeps the stored count, which is read next.
    hideMessegeTip(false);
    const std::int32_t n = stored(Key::MAIL_NEW_MESSEGE).toInt();
    const auto& mail = button(Btn::Message);
    const auto& icons = common::GameUIAtlases::inst().atlas_icon;
    if (n < 1 || !mail || !icons) return;
    const double s = Constants::uiScale();
    const auto dot = QZUtil::getImage("bg_point", icons, false);
    dot->setScale(s);
    // Taken after scaling and before the widening below, as the measure for both the minimum width
    // and the shift to the left.
    const double dotWidth = dot->width();
    const auto font = fonts::FontManager::labelFont();
    // A count wider than the dot (three digits and up) widens the dot and its field to the digits,
    // about the dot's centre, so that every digit shows.
    auto number = base::make<engine::text::TextField>(
        std::max<std::int32_t>(1, static_cast<std::int32_t>(dotWidth * 8)),
        std::max<std::int32_t>(1, static_cast<std::int32_t>(20 * s)), std::to_string(n),
        font ? font->name() : std::string("Verdana"), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF, false);
    // The field was made eight dots wide so that the digits could be measured without being cut.
    // With a dot of 30, digits of 24 and s 1, the width is 36, and the marker's x further down
    // moves left by 3 to stay centred.
    const double width = std::max(dotWidth, number->textBounds().width + 12 * s);
    number->setWidth(width);
    dot->setWidth(width);
    number->setHAlign("center");
    number->setVAlign("top");
    number->setX(dot->x());
    number->setY(dot->y() + 3 * s);
    number->setTouchable(false);
    _messegeTip = base::make<engine::display::Sprite>();
    // The dot is added first so that the number is drawn over it.
    _messegeTip->addChild(dot);
    _messegeTip->addChild(number);
    // The marker overlaps the mail button, and taps on it have to reach that button.
    _messegeTip->setTouchable(false);
    _messegeTip->setX(mail->x() + 55 * s - (width - dotWidth) / 2);
    _messegeTip->setY(mail->y() - 10 * s);
    addChild(_messegeTip);
}

// With `clear` the stored count becomes 0 too, which is meant for opening the mail. Redrawing and
// dispose() pass false, so the unread count outlives the marker and the page.
void FirstPage::hideMessegeTip(bool clear)
{
    if (_messegeTip) _messegeTip->removeFromParent(true);
    _messegeTip.reset();
    if (clear) {
        if (auto* data = centre()) data->saveClintData(Key::MAIL_NEW_MESSEGE, 0);
    }
}

void FirstPage::showGainTip(const base::Value& count)
{
    hideGainTip(false);
    const auto* data = centre();
    // The comparison is loose, so the text "0" closes the marker as well as the number 0; a
    // configuration without the key leaves it open. The old marker is already gone by then.
    if (data && data->gameConfig.isObject() && data->gameConfig.has("REWARD_OPEN") &&
        base::looseEquals(data->gameConfig.get("REWARD_OPEN"), base::Value(0))) {
        return;
    }
    const auto& xshd = button(Btn::Xshd);
    const auto& icons = common::GameUIAtlases::inst().atlas_icon;
    if (count.isNullish() || count.toInt() < 1 || !xshd || !icons) return;
    const double s = Constants::uiScale();
    const auto dot = QZUtil::getImage("bg_point", icons, false);
    dot->setScaleX(s);
    dot->setHeight(30 * s);
    const auto font = fonts::FontManager::labelFont();
    auto number = base::make<engine::text::TextField>(
        std::max<std::int32_t>(1, static_cast<std::int32_t>(dot->width() + 60 * s)),
        std::max<std::int32_t>(1, static_cast<std::int32_t>(dot->height())), std::to_string(count.toInt()),
        font ? font->name() : std::string("Verdana"), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF, false);
    // The field is 60 units wider than the dot and starts 30 to its left, so both share one
    // centre: with a dot of 40 at s 1 it runs from -30 to 70, and the middle of both is 20.
    number->setX(dot->x() - 30 * s);
    number->setY(dot->y());
    number->setTouchable(false);
    _gainTip = base::make<engine::display::Sprite>();
    _gainTip->addChild(dot);
    _gainTip->addChild(number);
    _gainTip->setTouchable(false);
    _gainTip->setX(xshd->x() + 75 * s);
    _gainTip->setY(xshd->y() + 5 * s);
    addChild(_gainTip);
}

void FirstPage::hideGainTip(bool)
{
    if (_gainTip) _gainTip->removeFromParent(true);
    _gainTip.reset();
}

void FirstPage::createFromCache()
{
    UIWindow::createFromCache();
    auto& pools = common::image::ResTexturePool::getInstance();
    // The old pool is released and _poolid replaced before fillStrip() runs, since the new rows
    // are made with that id.
    pools.releaseOnePool(_poolid);
    _poolid = pools.addOnePool(common::image::ResTexturePool::OkFunc(this, &FirstPage::imgLoadComplete));
    // The rows' pictures went with the old pool: rows that are not made again go too.
    if (!fillStrip(stored(Key::TEAM_RES)) && _list) _list->setDataProvider(nullptr);
    // Counts may have changed while the page lay in the cache, so both markers are built again
    // from the stored values.
    showMessegeTip();
    showGainTip(stored(Key::REWARD_ITEMS_UPDATE));
}

void FirstPage::dispose()
{
    // Taken by reference, so the slots themselves become null and the checks on button() elsewhere
    // hold after disposal.
    for (auto& button : buttons_) {
        if (button) button->removeFromParent(true);
        button.reset();
    }
    if (_list) _list->removeFromParent(true);
    _list.reset();
    if (_talkBox) _talkBox->removeFromParent(true);
    _talkBox.reset();
    // False here as well: closing the page does not mean that the mail was read.
    hideMessegeTip(false);
    hideGainTip(false);
    // Released after the list, whose rows were made with this pool's id, and before the base class
    // takes down the rest.
    common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _data.reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::index
