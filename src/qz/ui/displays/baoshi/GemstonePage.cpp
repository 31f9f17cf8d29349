/*
 * Runs the gem page as a switch between two panels and routes server replies to the one on show.
 * The constructor subscribes and sends the first request, initialize loads the atlas, and initUI
 * builds the tab bar, whose change call makes the first or second panel. _currentView is the
 * shared state: it is held as a plain sprite, so each reply handler finds out by a cast whether
 * the panel it serves is the current one.
 */
#include "qz/ui/displays/baoshi/GemstonePage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/baoshi/GemLevelUpPanel.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianPanel.h"

namespace qz::ui::displays::baoshi {

namespace {

using data::ManagerSupport;
using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::QZUtil;
using Key = game::dataCenter::ClientDataType;

void requestOpenStoneBag()
{
    // Without a client no request goes out.
    if (auto* client = ManagerSupport::client("requestOpenStoneBag")) client->modEquip()->requestOpenStoneBag();
}

} // namespace

GemstonePage::GemstonePage() : UIWindow(NORMAL)
{
    // The handlers are registered before the request below, so that its reply finds them in place.
    onData(Key::BAOSHI_OPEN_RES, &GemstonePage::onStoneBag);
    onData(Key::BAOSHI_XIANGQIAN_RES, &GemstonePage::onEquipReply);
    onData(Key::BAOSHI_CHAIQU_RES, &GemstonePage::onEquipReply);
    requestOpenStoneBag();
}

GemstonePage::~GemstonePage() = default;

void GemstonePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void GemstonePage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);

    _title = base::make<components::QZTitlePanel>("");
    _title->setMy(60);
    // The change handler is set before the tabs are filled in, and it goes through a Callater
    // instead of a direct call.
    _title->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    // The order of these entries must match the cases in tabBar_changeHandler: index 0 is the
    // inlay tab, index 1 the merge tab.
    _title->setDataProvider(
        ManagerSupport::collection(base::Value::array({base::Value::object({{"icon_name", "txt_baoshixiangqian"}}),
                                                       base::Value::object({{"icon_name", "txt_baoshishengji"}})})));
    addChild(_title);

    _backBtn = base::make<components::QZButton>();
    if (atlas) {
        _backBtn->setDefaultSkin(QZUtil::getImage("btn_fanhui_upSkin", atlas));
        _backBtn->setDownSkin(QZUtil::getImage("btn_fanhui_downSkin", atlas));
    }
    _backBtn->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &GemstonePage::onclick));
    // Placed only after the skins are set, because the button's width enters the position.
    _backBtn->setX(Constants::StageWidth - _backBtn->width() - QZUtil::uiscaleNum(20));
    _backBtn->setY(_title->y());
    addChild(_backBtn);
}

void GemstonePage::tabBar_changeHandler()
{
    // dispose() resets _title, so a change call that comes after it ends here.
    if (!_title) return;
    // The old panel goes before the new one is made, so two panels are never shown together. With
    // an index other than 0 or 1 the page is left without a panel.
    if (_currentView) {
        _currentView->removeFromParent(true);
        _currentView.reset();
    }
    const auto atlas = getAtlas(ATLAS);
    switch (_title->selectIndex()) {
    case 0: _currentView = base::make<GemstoneXiangQianPanel>(atlas); break;
    case 1: _currentView = base::make<GemLevelUpPanel>(atlas); break;
    default: return;
    }
    _currentView->setX(std::int32_t(Constants::StageWidth - _currentView->width()) >> 1);
    _currentView->setY(_title->y() + Constants::uiScale() * 85);
    addChild(_currentView);
}

void GemstonePage::onclick(engine::events::Event* event)
{
    // Acts only when the event comes from the back button itself; a null event is ignored.
    if (!event || !_backBtn || event->currentTarget() != _backBtn.get()) return;
    const auto* centre = ManagerSupport::dataCenter();
    if (centre && centre->equipData) ManagerSupport::swapPage(centre->equipData->equipOperateFromPage());
}

void GemstonePage::onStoneBag(const base::Value& bag)
{
    if (bag.isNullish()) return;
    // The cast gives null while no panel exists yet, as well as for a panel that is not a
    // GemTabPanel; in both cases the bag is not passed on.
    if (auto* merge = dynamic_cast<GemTabPanel*>(_currentView.get())) merge->showList(bag);
}

void GemstonePage::onEquipReply(const game::dataCenter::managers::Rec<net::data::player::EquipData>& equip)
{
    if (!equip) return;
    // The shared equipment data is updated first, so that it already holds the reply when the
    // panel refreshes.
    if (auto* centre = ManagerSupport::dataCenter(); centre && centre->equipData)
        centre->equipData->updateEquipData(equip);
    if (auto* inlay = dynamic_cast<GemstoneXiangQianPanel*>(_currentView.get())) {
        inlay->updateView(equip);
    } else {
        // With another panel or none on show, the inlay panel's static takeReply handles the reply
        // without an instance.
        GemstoneXiangQianPanel::takeReply(equip);
    }
    // Asked for last, after the reply has been taken in; a null reply returns above and causes no
    // request.
    requestOpenStoneBag();
}

void GemstonePage::dispose()
{
    // Each part is reset once removed, so a second call skips these blocks. The button's listener
    // comes off while the button is still held, and the base class is disposed of last.
    if (_backBtn) {
        _backBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      EventDispatcher::Listener(this, &GemstonePage::onclick));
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
    UIWindow::dispose();
}

} // namespace qz::ui::displays::baoshi
