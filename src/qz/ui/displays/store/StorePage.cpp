/*
 * Swaps one of three lazily made views into a holder as the tab changes and routes server
 * deliveries by key to the view concerned. One texture pool, taken in the constructor, serves both
 * item lists: its callback flattens them and dispose gives it back. initUI builds only the fixed
 * parts; tabBar_changeHandler makes the views. After a return from the page cache, a flag carries
 * a pending recruit query until that tab is shown.
 */
#include "qz/ui/displays/store/StorePage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/store/GetPartnerView.h"
#include "qz/ui/displays/store/StoreItemView.h"

namespace qz::ui::displays::store {

namespace {

using engine::events::Event;
using engine::events::EventDispatcher;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// A null part is skipped, so dispose needs no check for views whose tab was not visited.
template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

void requestRecruitState()
{
    if (auto* shop = data::manager<data::CashShopDataManager>()) shop->requestRecruitCooldown();
}

} // namespace

StorePage::StorePage()
{
    // Taken before any view exists, because the item views are given the pool's id when they are
    // made.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &StorePage::flattenChildren));
}

StorePage::~StorePage() = default;

void StorePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    common::Loading::showLoading(10, "");
}

void StorePage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);

    _tabBg = base::make<components::QZTitlePanel>("");
    _tabBg->setMy(160);
    _container = base::make<engine::display::Sprite>();
    _container->setMy(210);
    // The holder is made before this point because the handler returns without it.
    _tabBg->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    base::Value entries = base::Value::array();
    for (const auto icon : TAB_ICONS) entries.push(base::Value::object({{"icon_name", std::string(icon)}}));
    _tabBg->setDataProvider(data::ManagerSupport::collection(entries));
    addChild(_tabBg);
    addChild(_container);

    const auto* centre = data::ManagerSupport::dataCenter();
    // Missing player data counts as not yet recharged.
    const bool paid = centre && centre->player && centre->player->yuanbao_charge != 0;
    _payBtn = base::make<components::QZButton>();
    paySkin_ = paid ? "qz_ui_btn_store_payskin" : "first_pay";
    _payBtn->setDefaultSkin(QZUtil::getImage(paid ? "qz_ui_btn_store_payskin" : "first_pay", atlas));
    _payBtn->setDownSkin(QZUtil::getImage(paid ? "qz_ui_btn_store_payskin1" : "first_pay_down", atlas));
    // Sized before it is placed, since the right alignment reads its width: on a stage of 640 a
    // button of 100 goes to x 540.
    _payBtn->validateSize();
    _payBtn->setMy(140);
    _payBtn->setX(Constants::StageWidth - _payBtn->width());
    _payBtn->addEventListener(Event::TRIGGERED, EventDispatcher::Listener(this, &StorePage::onTrigger));
    addChild(_payBtn);
}

// Views are detached without disposal, so returning to a tab shows the same object with its state.
// A detached view is no longer reachable through the holder, which is why dispose drops each one
// by its own pointer.
void StorePage::tabBar_changeHandler()
{
    if (!_container || !_tabBg) return;
    while (_container->numChildren() > 0) _container->removeChildAt(0, false);
    switch (_tabBg->selectIndex()) {
    case 0:
        if (!_getPartnerPage) {
            _getPartnerPage = base::make<GetPartnerView>(getAtlas(ATLAS));
            recruitStale_ = false; // a new view asks for itself
        } else if (recruitStale_) {
            // Cleared as the query goes out, so one return from the cache costs one query: the
            // first switch to this tab asks, the next one does not.
            recruitStale_ = false;
            requestRecruitState();
        }
        _container->addChild(_getPartnerPage);
        break;
    case 1:
        if (!_daojuView) _daojuView = base::make<StoreItemView>(StoreItemView::DAOJU, _poolid);
        if (!_container->contains(_daojuView.get())) _container->addChild(_daojuView);
        break;
    case 2:
        if (!_libaoView) _libaoView = base::make<StoreItemView>(StoreItemView::LIBAO, _poolid);
        if (!_container->contains(_libaoView.get())) _container->addChild(_libaoView);
        break;
    default: break;
    }
}

void StorePage::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return;
    if (key == GetPartnerView::KEY) {
        // A recruit reply that comes before the atlas is loaded or the view is made is not kept
        // here, yet it still hides the indicator below.
        if (atlasLoadComplete() && _getPartnerPage) _getPartnerPage->setData(key, data);
    } else if (key == StoreItemView::KEY) {
        // Without the view nothing is lost: once made, it looks up the stored reply in its own
        // initUI.
        if (_libaoView) _libaoView->setData(key, data);
    }
    common::Loading::hideLoading();
}

void StorePage::flattenChildren()
{
    if (_daojuView) _daojuView->imgFlatten();
    if (_libaoView) _libaoView->imgFlatten();
}

void StorePage::refreshFirstPay()
{
    // Before initUI there is no button to change; initUI then chooses the skin from
    // yuanbao_charge.
    if (!_payBtn) return;
    const auto atlas = getAtlas(ATLAS);
    paySkin_ = "qz_ui_btn_store_payskin";
    _payBtn->setDefaultSkin(QZUtil::getImage(paySkin_, atlas));
    _payBtn->setDownSkin(QZUtil::getImage("qz_ui_btn_store_payskin1", atlas));
    _payBtn->validate();
}

void StorePage::onTrigger(Event* event)
{
    if (!event || !_payBtn || event->currentTarget() != _payBtn.get()) return;
    const auto* centre = data::ManagerSupport::dataCenter();
    const base::Value cz = centre && centre->gameConfig.isObject() ? centre->gameConfig.get("CZ") : base::Value();
    // A missing configuration or a missing CZ leaves recharging open; only a value that converts
    // to 0 closes it.
    if (!cz.isNullish() && cz.toNumber() == 0) {
        game::handlers::GameHandle::getInstance().addSystemNotice(CLOSED);
        return;
    }
    data::Screens::popUp("ChongZhiPopWindow");
}

void StorePage::addToCache()
{
    UIWindow::addToCache();
    if (_getPartnerPage) _getPartnerPage->addToCache();
}

void StorePage::createFromCache()
{
    UIWindow::createFromCache();
    if (!_tabBg) return;
    if (_tabBg->selectIndex() == 0) {
        requestRecruitState();
    } else if (_getPartnerPage) {
        // A recruit view not made yet needs no flag, as it asks for its state when created.
        recruitStale_ = true;
    }
}

void StorePage::dispose()
{
    // The listener has to go first, since drop clears the pointer.
    if (_payBtn) _payBtn->removeEventListener(Event::TRIGGERED, EventDispatcher::Listener(this, &StorePage::onTrigger));
    drop(_tabBg);
    drop(_payBtn);
    drop(_daojuView);
    drop(_libaoView);
    drop(_container);
    drop(_getPartnerPage);
    // Released after the item views, whose rows load their icons through this pool.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::store
