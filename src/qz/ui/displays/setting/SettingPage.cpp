/*
 * Runs the system page: a fixed frame of caption bar, return button and optional messenger parts,
 * with one exchangeable view below it. initialize requests the atlases and initUI takes them and
 * builds the frame, ending with the settings list. Both views are opened the same way: startView
 * removes the old one and sets the caption, placeView fits the new one under the bar, and _content
 * keeps it. Row taps come back as a type string to onTouchItem, which finds the action in the
 * rows' table and opens a window, changes the view or calls the channel.
 */
#include "qz/ui/displays/setting/SettingPage.h"

#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "platform/net/URLVariables.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/common/SwitchConfig.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/login/Logout.h"
#include "qz/ui/displays/setting/HelpPage.h"
#include "qz/ui/displays/setting/SettingItemRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::setting {

namespace {

using engine::events::EventDispatcher;
using qz::common::ChannelLink;
using qz::common::Constants;
using qz::common::QZUtil;
using LayerScrollContainer = ui::common::layerScrollController::LayerScrollContainer;

// The tab bar's design y, without and with the messenger.
constexpr double TAB_MY = 111;
constexpr double TAB_MY_WEIXIN = 130;
// Where the views start below the tab bar, in design units, without and with the messenger.
constexpr double VIEW_GAP = 70;
// Counted from the bar's y: 111 + 70 puts the view at 181 without the messenger, 130 + 190 at 320
// with it, which is 110 below the top of the messenger button at 210.
constexpr double VIEW_GAP_WEIXIN = 190;

// initUI moves the bar by this answer and placeView picks the gap by it, so the two must see the
// same value for the view to fit.
bool weiXinShown()
{
    return qz::common::SwitchConfig::values().openWeiXin;
}

std::int32_t platformFlag()
{
    return qz::common::ShellLink::current().platformFlag();
}

// The channels whose user centre can log the player out.
bool userCenterLogsOut(std::int32_t flag)
{
    return flag == 1001 || flag == 1002 || flag == 24 || flag == 1005;
}

void popUp(const char* className, base::Value args = base::Value::array())
{
    data::Screens::popUp(className, args);
}

} // namespace

SettingPage::SettingPage(std::int32_t type) : UIWindow(type) {}

SettingPage::~SettingPage() = default;

void SettingPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    addAtlas(SUB_ATLAS);
    // Both names have to be added before the load starts; initUI fetches the atlases by the same
    // names.
    loadAtlas();
}

void SettingPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    _atlas = getAtlas(ATLAS);
    _subAtlas = getAtlas(SUB_ATLAS);

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setTouchable(false);
    _tabPanel->setMy(TAB_MY);
    addChild(_tabPanel);

    _btnReturn = ui::common::QZCommonUI::getButton(_subAtlas, "btn_fanhui_upSkin", "btn_fanhui_downSkin");
    // Read while the bar is still at 111. The messenger branch below moves only the bar to 130, so
    // the button keeps this height in both layouts.
    _btnReturn->setY(_tabPanel->y());
    _btnReturn->setX(Constants::StageWidth - _btnReturn->width() - 5 * s);
    _btnReturn->addEventListener(engine::events::Event::TRIGGERED,
                                 EventDispatcher::Listener(this, &SettingPage::ontouchBtnReturn));
    addChild(_btnReturn);

    if (weiXinShown()) {
        _tabPanel->setMy(TAB_MY_WEIXIN);
        _weixinBtn = ui::common::QZCommonUI::getButton(_atlas, "weixin_up", "weixin_down");
        _weixinBtn->setMx(70);
        _weixinBtn->setMy(210);
        _weixinBtn->addEventListener(engine::events::Event::TRIGGERED,
                                     EventDispatcher::Listener(this, &SettingPage::openWinXinHandler));
        addChild(_weixinBtn);
        weixinSkin_ = QZUtil::getImage("weixin_skin", _atlas);
        weixinSkin_->setScale(s);
        // Uses the button's real width, so it follows the texture; the 10 units taken off let the
        // skin overlap the button's right edge.
        weixinSkin_->setX(_weixinBtn->x() + _weixinBtn->width() - 10 * s);
        weixinSkin_->setY(_weixinBtn->y());
        addChild(weixinSkin_);
        weixinText_ = base::make<engine::text::TextField>(
            std::int32_t(weixinSkin_->width()), std::int32_t(weixinSkin_->height()),
            "获取游戏最新情报\n关注微信：" + qz::common::ClientSettings::values().weiXinId, "Verdana",
            fonts::FontSize::getFontSizeFromPC(7), 0x000000);
        weixinText_->setHAlign("left");
        weixinText_->setVAlign("top");
        weixinText_->setX(weixinSkin_->x() + 40 * s);
        weixinText_->setY(weixinSkin_->y() + 18 * s);
        addChild(weixinText_);
    }
    // Comes last because the view is placed from the bar's final y and the return button must
    // exist to be hidden.
    showSettingView();
}

// Removing with true disposes the view as well, which also ends a help list still being built.
// With no view yet, as on the first call, nothing happens.
void SettingPage::clearContent()
{
    if (!_content) return;
    _content->removeFromParent(true);
    _content.reset();
}

// The bar gets a collection of a single entry, so it shows one caption and no choice of tabs.
void SettingPage::startView(const char* caption)
{
    clearContent();
    _tabPanel->setDataProvider(
        data::ManagerSupport::collection(base::Value::array({base::Value::object({{"icon_name", caption}})})));
}

void SettingPage::placeView(engine::display::DisplayObject& view) const
{
    const double s = Constants::uiScale();
    view.setY(_tabPanel->y() + (weiXinShown() ? VIEW_GAP_WEIXIN : VIEW_GAP) * s);
    view.setWidth(Constants::StageWidth);
    // Needs the y set above. At scale 2 with the bar at 222, a gap of 70 gives y 362, and a
    // MainBoardHeight of 1600 leaves 1600 - 362 - 90 = 1148.
    view.setHeight(Constants::MainBoardHeight - view.y() - 45 * s);
}

void SettingPage::showSettingView()
{
    // The bar is null before initUI and after dispose, so a call at either time does nothing;
    // showHelpPage has the same guard.
    if (!_tabPanel) return;
    startView("txt_setting");
    _btnReturn->setVisible(false);
    auto list = base::make<LayerScrollContainer>();
    placeView(*list);
    // Asked for on every showing, so coming back from the help picks up switches that have changed
    // meanwhile.
    const std::vector<std::string> types = SettingItemRender::GetTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto row = base::make<SettingItemRender>(types[i], _atlas);
        // Centres the row in whole pixels: a row of 920 on a stage of 960 starts at 40 >> 1 = 20.
        row->setX(std::int32_t(Constants::StageWidth - row->renderWidth()) >> 1);
        row->setY(double(i) * row->renderHeight());
        row->touchFun = SettingItemRender::TouchFunction(this, &SettingPage::onTouchItem);
        list->addElement(row);
    }
    // The background must stay touchable, as it carries the tap listener; the text must not take
    // touches in front of it. The button layer is left unflattened because its buttons change
    // visibility. Both calls follow the loop so that they cover all the rows.
    list->unTouchableAllLayerExcept({SettingItemRender::LAYER_BTN, SettingItemRender::LAYER_BG});
    list->flattenAllLayersExcept({SettingItemRender::LAYER_BTN});
    list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _content = list;
    addChild(list);
}

void SettingPage::showHelpPage()
{
    if (!_tabPanel) return;
    startView("txt_help");
    _btnReturn->setVisible(true);
    auto help = base::make<HelpPage>(_subAtlas);
    // Has to precede addChild: being added starts the row building, and HelpPage later works out
    // its final height from this y.
    placeView(*help);
    _content = help;
    addChild(help);
}

void SettingPage::ontouchBtnReturn(engine::events::Event*)
{
    showSettingView();
}

void SettingPage::openWinXinHandler(engine::events::Event*)
{
    Constants::openWeiXin();
}

// A missing base address or session counts as empty text. Escaping keeps the session in one
// parameter: a&b is sent as a%26b.
std::string SettingPage::feedbackAddress()
{
    const auto session = qz::common::ShellLink::current().accountSession();
    return Constants::Config_Base().value_or("") +
           "faqin.php?_session=" + platform::URLVariables::escape(session.value_or("")) +
           "&server_id=" + platform::URLVariables::escape(std::to_string(Constants::Config_ServerID()));
}

// Runs inside the touch handler of the tapped row. The help action clears the list and so disposes
// that very row, which is why the row calls through a copy of its callback. An unknown type is
// ignored.
void SettingPage::onTouchItem(const std::string& type)
{
    const SettingItem* item = SettingItemRender::itemOf(type);
    if (!item) return;
    auto& channel = ChannelLink::current();
    const std::int32_t flag = platformFlag();
    switch (item->action) {
    case SettingAction::None: break;
    case SettingAction::Notice: popUp("GongGaoPopWindow", base::Value::array({NOTICE_TITLE})); break;
    case SettingAction::Help: showHelpPage(); break;
    case SettingAction::Feedback:
        popUp("URLPopWindow", base::Value::array({base::Value(feedbackAddress()), FEEDBACK_TITLE}));
        break;
    case SettingAction::InvitationCode: popUp("InvitationCodeWindow"); break;
    case SettingAction::GiftCode: popUp("CDKeyWindow"); break;
    case SettingAction::UserCenter:
        // The row is also listed when there is no adapter; a tap then does nothing.
        if (!channel.hasAdapter()) break;
        channel.userCenter();
        if (userCenterLogsOut(flag)) channel.setLogoutCallback(ChannelLink::Notify(&SettingPage::logoutCallback));
        break;
    case SettingAction::SwitchAccount:
        // This platform goes back to the start screen directly, with no call to the channel and no
        // callback left behind.
        if (flag == qz::common::ShellLink::PLATFORM_SV) {
            login::backToStartScreen();
            break;
        }
        // Registered before the switch is asked for, so a logout reported during the call already
        // finds it.
        channel.setLogoutCallback(ChannelLink::Notify(&SettingPage::logoutCallback));
        channel.switchAccount();
        break;
    case SettingAction::Forum: channel.bbs(); break;
    case SettingAction::ChangePassword: data::ManagerSupport::swapPage(CHANGE_PASSWORD_PAGE); break;
    }
}

// Clears the callback before leaving, so a repeated report does not run the return twice; the next
// account switch registers it again.
void SettingPage::logoutCallback()
{
    ChannelLink::current().setLogoutCallback(nullptr);
    login::backToStartScreen();
}

// The tests allow for a page closed before initUI and for parts that were not built. The view goes
// first, while the frame it was placed under still exists, and the null bar then keeps either view
// from being opened again.
void SettingPage::dispose()
{
    clearContent();
    if (_tabPanel) {
        _tabPanel->removeFromParent(true);
        _tabPanel.reset();
    }
    if (_btnReturn) {
        _btnReturn->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &SettingPage::ontouchBtnReturn));
        _btnReturn->removeFromParent(true);
        _btnReturn.reset();
    }
    if (_weixinBtn) {
        _weixinBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &SettingPage::openWinXinHandler));
        _weixinBtn->removeFromParent(true);
        _weixinBtn.reset();
    }
    weixinSkin_.reset(); // the base disposes every child
    weixinText_.reset();
    _atlas.reset();
    _subAtlas.reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::setting
