/*
 * Lists the transfer scrolls in a popup and lets the player use or buy one. createBagList() gets
 * the scroll entries from BagDataManager and hands its rows the bag atlas, the window's texture
 * pool id and a callback that closes the window. A row settles its texts, count and button in
 * build(); later bag data reaches it through setData() and setCount(). A tap goes by the row's
 * _count: below 1 it looks for a shop offer, otherwise it passes the scroll to the transfer page
 * and closes the window.
 */
#include "qz/ui/displays/team/ChuanGongPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/BagItemRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::displays::team {

namespace {

using bag::BagItemRender;
using engine::events::Event;
using net::data::player::ItemData;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr std::uint32_t kDark = 0x4D2E18;
constexpr std::uint32_t kBrown = 0x824700;
constexpr std::int32_t kFullScroll = 25050003;

std::shared_ptr<engine::display::Image> picture(std::string_view name,
                                                const std::shared_ptr<engine::textures::TextureAtlas>& atlas, double mx,
                                                double my)
{
    // A null atlas gives a null picture, which build() tests before adding it to a layer. mx is
    // passed on unscaled while my is multiplied here, so at a ui scale of 2 a my of 17 becomes y
    // 34.
    if (!atlas) return nullptr;
    const double s = Constants::uiScale();
    auto image = QZUtil::getImage(name, atlas, false);
    image->setTouchable(false);
    image->setScale(s);
    image->setMx(mx);
    image->setY(my * s);
    return image;
}

std::string infoText(const base::Value& record, const char* name)
{
    // A missing field becomes an empty string, so the row is still built, with a blank text.
    const base::Value value = QZUtil::getFromObject(record, base::Value::array({"info", name}));
    return value.isNullish() ? std::string() : value.toString();
}

std::shared_ptr<ItemData> contentOf(const base::Value& entry)
{
    // Null stands for a scroll that is not held; build() chooses the button by it.
    return entry.isObject() ? entry.get("content").asObject<ItemData>() : nullptr;
}

} // namespace

// ---- a row

ChuanGongBagRender::ChuanGongBagRender(AtlasPtr atlas, base::Value data, std::function<void()> closeFun)
    : _atlasUiBag(std::move(atlas)), _data(std::move(data)), closeFun_(std::move(closeFun))
{
    build();
}

ChuanGongBagRender::~ChuanGongBagRender() = default;

std::vector<std::string> ChuanGongBagRender::makeLayerNames() const
{
    return {LAYER_BG, LAYER_TEXT, LAYER_BTN, LAYER_ITEM};
}

std::int32_t ChuanGongBagRender::itemId() const
{
    return _data.isObject() ? _data.get("itemData").get("itemId").toInt() : 0;
}

// The background comes first because its texture's height gives _renderHeight, which then sizes
// the description and spaces the rows in createBagList().
void ChuanGongBagRender::build()
{
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const base::Value record = _data.get("itemData");
    _renderWidth = W;
    if (_atlasUiBag) {
        _bg = QZUtil::getImage("bg", _atlasUiBag, false);
        _bg->setTouchable(false);
        _renderHeight = _bg->texture() ? _bg->texture()->height() * s : 0;
        _bg->setScale(s);
        // Centres on a whole pixel: a stage of 640 and a background of 601.5 leave 38.5, cut to 38
        // and halved to 19.
        _bg->setX(double(std::int32_t(W - _bg->width()) >> 1));
        addChildToLayer(_bg, LAYER_BG);
    }
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    if ((_itemBgRed = picture("head_5", icons, 27, 17))) addChildToLayer(_itemBgRed, LAYER_BG);
    if ((_itemBgLong = picture("icon_item", icons, 29, 19))) addChildToLayer(_itemBgLong, LAYER_BG);
    _itemIcon = qz::common::image::RIItemSmallIcon::create(itemId(), _data.get("poolid").toInt());
    _itemIcon->setScale(s);
    _itemIcon->setMx(29);
    _itemIcon->setY(19 * s);
    _itemIcon->setTouchable(false);
    addChildToLayer(_itemIcon, LAYER_ITEM);

    const std::int32_t h2 = fonts::FontSize::H2();
    _tfName = BagItemRender::rowText(infoText(record, "name"), W, 2 * h2, h2, kDark, 27);
    _tfDesc = BagItemRender::rowText(infoText(record, "desc"), std::int32_t(W - 220 * s),
                                     std::int32_t(_renderHeight - 75 * s), fonts::FontSize::NORMAL(), kBrown, 70);
    _tfNum = BagItemRender::rowText("数量：0", W, QZUtil::getFontDPI(16), QZUtil::getFontDPI(7), kDark, 190);
    for (const auto* field : {&_tfName, &_tfDesc, &_tfNum}) addChildToLayer(*field, LAYER_TEXT);

    // The button's kind is decided here, once: use when held, none for the full scroll not held,
    // else buy.
    if (const auto held = contentOf(record)) {
        _count = held->quantity;
        _tfNum->setText("数量：" + std::to_string(held->quantity));
        skin("btn_use_upSkin", "btn_use_downSkin");
    } else if (itemId() != kFullScroll) {
        skin("btn_buy", "btn_buy_down");
    }
}

// The first call makes the button and adds its listener; later calls swap the skins, so the
// listener is added once. The position comes last because it subtracts the button's own size: a
// background of 600 by 150, a button of 100 by 50 and scale 1 give 460, 60.
void ChuanGongBagRender::skin(const char* up, const char* down)
{
    const double s = Constants::uiScale();
    upSkin_ = up;
    if (!_btn) {
        _btn = base::make<components::QZButton>();
        _btn->addEventListener(Event::TRIGGERED, Listener(this, &ChuanGongBagRender::onTouchHandler));
        addChildToLayer(_btn, LAYER_BTN);
    }
    if (_atlasUiBag) {
        _btn->setDefaultSkin(QZUtil::getImage(up, _atlasUiBag, false));
        _btn->setDownSkin(QZUtil::getImage(down, _atlasUiBag, false));
    }
    const double bgWidth = _bg ? _bg->width() : Constants::StageWidth;
    const double bgHeight = _bg ? _bg->height() : _renderHeight;
    _btn->setX(bgWidth - _btn->width() - 40 * s);
    _btn->setY(bgHeight - _btn->height() - 40 * s);
}

void ChuanGongBagRender::setCount(std::int32_t n)
{
    if (!_tfNum) return;
    _count = n;
    _tfNum->setText("数量：" + std::to_string(n));
    // Only a row built with a button changes its skins; none is added.
    if (_btn) skin("btn_use_upSkin", "btn_use_downSkin");
}

void ChuanGongBagRender::onTouchHandler(Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    const std::int32_t id = itemId();
    if (_count < 1) {
        auto* shop = data::manager<data::CashShopDataManager>();
        auto* centre = data::ManagerSupport::dataCenter();
        const base::Value offer = shop ? shop->getCashItem(id, "daoju") : base::Value();
        // sn stays 0 without an offer, and the test is written as !(sn > 0) so that NaN is refused
        // too. A positive sn also proves that shop is not null, which the purchase below relies
        // on.
        const double sn = offer.isObject() ? offer.get("sn").toNumber() : 0;
        if (!(sn > 0) || !centre) {
            qz::common::Debug::qzTrace("ChuanGongBagRender: no offer of " + std::to_string(id) + "; nothing bought");
            return;
        }
        if (centre->checkYuanBaoEnough(offer.get("origPrice").toInt())) shop->requestBuyItem(std::int32_t(sn), 1);
        return;
    }
    const auto page = data::Screens::calls<data::DiscipleTransPageCalls>(data::Screens::onStage("DiscipleTransPage"));
    if (!page) return;
    if (auto* bag = data::manager<data::BagDataManager>()) bag->selectJuanZhou = id;
    page->setSelectJuanZhou(id);
    // Closing disposes the window and this row: the callback is moved out first.
    const auto self = sharedAs<ChuanGongBagRender>();
    auto close = std::move(closeFun_);
    // A moved-from std::function is left in an unspecified state, so it is nulled by hand; a
    // second use then finds nothing to call. The local self keeps the row alive until the handler
    // returns.
    closeFun_ = nullptr;
    if (close) close();
}

void ChuanGongBagRender::dispose()
{
    if (_btn) _btn->removeEventListener(Event::TRIGGERED, Listener(this, &ChuanGongBagRender::onTouchHandler));
    // During a use the running callback sits in a local of onTouchHandler(), so clearing the
    // member here does not destroy it in mid-call.
    closeFun_ = nullptr;
    LayerElementBase::dispose();
    _bg.reset();
    _itemBgRed.reset();
    _itemBgLong.reset();
    _itemIcon.reset();
    _tfName.reset();
    _tfDesc.reset();
    _tfNum.reset();
    _btn.reset();
    _data = nullptr;
}

// ---- the window

ChuanGongPopWindow::ChuanGongPopWindow() : QZPopupWindow(true, NORMAL)
{
    _width = Constants::StageWidth;
}

ChuanGongPopWindow::~ChuanGongPopWindow() = default;

void ChuanGongPopWindow::initialize()
{
    // Taken before the base initializes, so that _poolid is valid when createBagList() hands it to
    // the rows.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &ChuanGongPopWindow::imgFlatten));
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void ChuanGongPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(TITLE);
    // Must be set before the list is built: the rows take their skins from it, and setData() reads
    // a null _atlasBag as a window not built yet.
    _atlasBag = getAtlas(ATLAS);
    createBagList();
}

void ChuanGongPopWindow::createBagList()
{
    const double s = Constants::uiScale();
    _cells.clear();
    auto container = base::make<ui::common::layerScrollController::LayerScrollContainer>();
    _layerScrollContainer = container;
    container->setMy(80);
    container->scrollerProperties()->set("horizontalScrollPolicy", "off");
    container->setWidth(Constants::StageWidth);
    // The list fills the space under its y, less 20 scaled units: a _height of 800, y 80 and scale
    // 1 give 700. The clamp keeps a short window from giving a negative height.
    container->setHeight(std::max(0.0, _height - container->y() - 20 * s));

    auto* bag = data::manager<data::BagDataManager>();
    const base::Value scrolls = bag ? bag->getChuanGongJuans() : base::Value::array();
    // A scroll without its record has no entry: the rows are as many as the entries, three at most.
    const std::size_t rows = std::min<std::size_t>(data::BagDataManager::chuanChengJuanZhous.size(), scrolls.length());
    if (rows < data::BagDataManager::chuanChengJuanZhous.size()) {
        qz::common::Debug::qzTrace("ChuanGongPopWindow: " + std::to_string(rows) + " transfer scrolls have a record");
    }
    // Before the shell has measured the screen's density, the design density's gap.
    const double measured = QZUtil::numberDPITransPC(5);
    // A NaN or infinite gap would spoil the first row's y as well, since either one times 0 is
    // NaN.
    const double gap = std::isfinite(measured) ? measured : 5;
    // The window holds the rows and the rows hold the callback, so a shared pointer inside it
    // would form a cycle and keep the window alive. Once the window is gone, lock() gives null and
    // the callback does nothing.
    const std::weak_ptr<ChuanGongPopWindow> window = sharedAs<ChuanGongPopWindow>();
    for (std::size_t i = 0; i < rows; ++i) {
        auto row = base::make<ChuanGongBagRender>(
            _atlasBag, base::Value::object({{"poolid", _poolid}, {"itemData", scrolls.at(i)}}), [window] {
                if (const auto open = window.lock()) open->closeWindow();
            });
        // A height of 150 and a gap of 5 give y 0, 155 and 310. This counts on equal row heights,
        // which holds while the rows share one background texture.
        row->setY((row->renderHeight() + gap) * double(i));
        container->addElement(row);
        _cells.push_back(row);
    }
    container->unTouchableAllLayerExcept({ChuanGongBagRender::LAYER_BTN});
    addChild(container);
}

void ChuanGongPopWindow::setData(std::string_view key, const base::Value& data)
{
    // Data that comes off the stage or before configUI() is dropped, not kept for later.
    if (key != "BagData" || data.isNullish() || !inStage() || !_atlasBag) return;
    // The counts come from the bag handed: the manager tells the window before it stores the bag.
    auto bag = data.asObject<net::data::player::ItemBagData>();
    if (!bag) {
        // A plain object of fields is accepted as well; when it cannot be read, the shown counts
        // stay.
        auto read = base::make<net::data::player::ItemBagData>();
        if (!data.isObject() || !read->fromObject(data)) return;
        bag = std::move(read);
    }
    for (const auto& cell : _cells) {
        const auto& items = bag->items.array;
        const auto held = std::find_if(items.begin(), items.end(),
                                       [&](const auto& item) { return item && item->itemid == cell->itemId(); });
        if (held != items.end()) cell->setCount((*held)->quantity);
    }
}

void ChuanGongPopWindow::dispose()
{
    // The manager's pointer is cleared if it still names this window, so another window stored
    // there stays.
    if (auto* roles = data::manager<data::RoleDataManger>()) {
        if (roles->chuangongPop().get() == this) roles->setChuangongPop(nullptr);
    }
    _cells.clear();
    _layerScrollContainer.reset();
    _atlasBag = nullptr;
    // Mended: the pool is released with the window (it was kept).
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    // With -1 a second dispose() does not release the pool again.
    _poolid = -1;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::team
