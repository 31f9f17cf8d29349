/*
 * Builds a list of sellable pieces from the equipment bag and turns the ticked rows into a single
 * sale request. A bag reaches onBag either from the stored value while the page builds or from a
 * later delivery, and createBagList then makes the rows. The page keeps no selection of its own:
 * sell reads the ticks from the rows in _cells at the moment it runs. The texture pool taken in
 * the constructor is handed to the manager at each list build and has to outlive the rows.
 */
#include "qz/ui/displays/equip/EquipSellPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/displays/equip/EquipSellElementRender.h"

namespace qz::ui::displays::equip {

namespace {

using data::EquipDataManager;
using data::ManagerSupport;
using engine::events::EventDispatcher;
using net::data::player::EquipBagData;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

// The bag as its record, also when it comes as its plain object (an opener's data); null for
// anything else.
std::shared_ptr<EquipBagData> bagOf(const base::Value& data)
{
    // A typed record is returned as it is, shared with its holder; a plain object is read into a
    // new record at each call.
    if (auto record = data.asObject<EquipBagData>()) return record;
    if (!data.isObject()) return nullptr;
    auto read = base::make<EquipBagData>();
    // A false result is only traced, and the record is still returned with the parts that could be
    // read.
    if (!read->fromObject(data)) Debug::qzTrace("EquipSellPage: the bag has parts of another kind; they are skipped");
    return read;
}

} // namespace

EquipSellPage::EquipSellPage(std::int32_t type) : UIWindow(type)
{
    // The subscription starts before the page has its atlas or a stage, so a bag may come early;
    // onBag then keeps it without building rows.
    onData(Key::EQUIP_BAG_DATA, &EquipSellPage::onBag);
    // The pool id must exist before the first createBagList, which passes it on; dispose gives
    // back the same id.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &EquipSellPage::faceLoadComplete));
}

EquipSellPage::~EquipSellPage() = default;

void EquipSellPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void EquipSellPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);

    auto title = base::make<components::QZTitlePanel>("text_equipsell");
    title->setMy(120);
    _bg = title;
    addChildAt(_bg, 0);

    _okBtn = base::make<components::QZButton>();
    // Without the atlas the button gets no skins, yet it is still placed and still listens.
    if (atlas) {
        _okBtn->setDefaultSkin(qz::common::QZUtil::getImage("btn_ok", atlas));
        _okBtn->setDownSkin(qz::common::QZUtil::getImage("btn_ok1", atlas));
    }
    // The position depends on the button's width, so it is worked out after the skins are set.
    _okBtn->setX(Constants::StageWidth - _okBtn->width() - OK_RIGHT_MARGIN);
    _okBtn->setMy(120);
    _okBtn->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, &EquipSellPage::onTrigger));
    addChild(_okBtn);

    // A stored bag takes the same path as a delivered one. The request goes out only when nothing
    // is stored, and its answer comes in through the subscription made in the constructor.
    const base::Value stored = ManagerSupport::storedValue(Key::EQUIP_BAG_DATA);
    if (!stored.isNullish()) {
        onBag(stored);
    } else if (auto* centre = ManagerSupport::dataCenter(); centre && centre->equipData) {
        centre->equipData->requestOpenBag();
    }
}

void EquipSellPage::onBag(const base::Value& data)
{
    if (data.isNullish()) return;
    // The bag is kept before any check, so createBagList works from the newest one given, even if
    // this call builds nothing.
    _data = data;
    const auto bag = bagOf(_data);
    // A bag without pieces leaves the rows shown.
    if (inStage() && atlasLoadComplete() && bag && !bag->equips.array.empty()) createBagList();
}

void EquipSellPage::createBagList()
{
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    // The rows go with the list that owns them.
    _cells.clear();
    // The container is replaced as a whole at a rebuild, so the scroll position starts again as
    // well.
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    _layerScrollContainer = base::make<common::layerScrollController::LayerScrollContainer>();
    _layerScrollContainer->setMy(210);
    // Given before the list has its scroller, so the kit drops it: a start delay (a move followed
    // only once the finger is that far sideways from where it went down) would keep this vertical
    // list from following a straight swipe.
    _layerScrollContainer->setScrollerDelayMoveDuration(20);
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _layerScrollContainer->setWidth(Constants::StageWidth);
    // The list fills the space from its own top down to 15 scaled pixels above the end of the main
    // board, so its position has to be set first.
    _layerScrollContainer->setHeight(Constants::MainBoardHeight - _layerScrollContainer->y() - 15 * s);

    auto* handle = data::manager<EquipDataManager>();
    const auto rows =
        handle ? handle->getEquipSellList(bagOf(_data), nullptr, _poolid, handle->selectType, false) : nullptr;
    if (!handle) Debug::qzTrace("EquipSellPage: no equipment data manager; no rows");
    // Without a manager or a row collection the count is 0, and an empty list is still added to
    // the page.
    const std::int32_t count = rows ? rows->length() : 0;
    _cells.reserve(std::size_t(count));
    for (std::int32_t i = 0; i < count; ++i) {
        auto row = EquipSellElementRender::create(atlas, rows->getItemAt(i));
        // With a scale of 1 a row is 160 high and the step is 165, so the rows lie at 0, 165, 330
        // and so on.
        row->setY((row->renderHeight() + 5 * s) * i);
        _cells.push_back(row);
        _layerScrollContainer->addElement(row);
    }
    // Flattened after the loop, once all rows have put their parts into the layers.
    _layerScrollContainer->flattenLayer("layerAtlas");
    _layerScrollContainer->flattenLayer("layerItemBg");
    // "layerBg" is not in this list, because the row backgrounds take the taps that select a row.
    _layerScrollContainer->unTouchableLayers({"layerAtlas", "gameIcon", "layerText", "layerItemBg"});
    addChild(_layerScrollContainer);
}

void EquipSellPage::onTrigger(engine::events::Event* event)
{
    if (!event) return;
    event->stopPropagation();
    if (!_okBtn || event->currentTarget() != _okBtn.get()) return;
    sell(true);
}

void EquipSellPage::sureToSell()
{
    // The notice outlives a page left meanwhile.
    if (disposed()) return;
    sell(false);
}

// Both the first press and the confirm run this walk. Say rows with apt 4, 2 and 5 are ticked:
// with ask set, the first uid is collected, the second row opens the notice and the return drops
// what was collected. The confirm starts again from the top without asking and sends all three.
void EquipSellPage::sell(bool ask)
{
    base::Value uids = base::Value::array();
    for (const auto& row : _cells) {
        if (!row->selected()) continue;
        if (ask && ManagerSupport::property(row->data(), "apt").toNumber() <= 2) {
            game::handlers::GameHandle::getInstance().addPopNoticeWindow(
                CONFIRM_TITLE, CONFIRM_TEXT, base::Callback<void()>(this, &EquipSellPage::sureToSell), 0);
            return;
        }
        uids.push(ManagerSupport::property(row->data(), "uid"));
    }
    if (uids.length() > 0) {
        if (auto* handle = data::manager<EquipDataManager>()) handle->requestSellEquip(uids);
    }
    // Leaving comes last and does not depend on a request having been sent; no member is used
    // after the swap.
    ManagerSupport::swapPage(data::QzUiType::EQUIP_PAGE);
}

// The rows and their container go before the texture pool their icons were given, and the base
// class is disposed of last.
void EquipSellPage::dispose()
{
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                    EventDispatcher::Listener(this, &EquipSellPage::onTrigger));
        _okBtn->removeFromParent(true);
        _okBtn.reset();
    }
    _cells.clear();
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    _data = nullptr;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::equip
