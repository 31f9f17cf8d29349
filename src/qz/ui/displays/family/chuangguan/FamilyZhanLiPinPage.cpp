/*
 * Shows the guild's war spoils as a page with rows, and opens the pop-ups for handing them out.
 * The page registers its data handlers in the constructor, builds its layout in initUI and only
 * then asks the server for the prizes; the answer reaches onPrizes, which fills the column. A
 * row's button leads to the member list, the page's lower button to the distribution log, and both
 * replies come back through the page's handlers, which open the windows. The page owns the texture
 * pool and lends its number to the rows.
 */
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPopWindows.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::family::chuangguan {

using engine::events::EventDispatcher;
using net::data::banghui::BangEvents;
using net::data::banghui::BangPrizes;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

namespace {

double us(double n)
{
    return QZUtil::uiscaleNum(n);
}

// Only the horizontal alignment is set here; a field that needs another vertical one, such as the
// description, sets it afterwards.
std::shared_ptr<engine::text::TextField> blackText(double w, double h, std::int32_t size, const std::string& text)
{
    auto made = plainText(w, h, size, 0x000000, false, text);
    made->setHAlign("left");
    return made;
}

// The item's name and description; both empty for an item without a record.
std::pair<std::string, std::string> itemTexts(std::int32_t itemId)
{
    base::Value item;
    // A failing lookup is traced and leaves the item undefined. Both texts are then empty, and the
    // row is still built with its icon, count and button.
    try {
        item = qz::common::dat::DatTool::getItemObj(itemId);
    } catch (const base::Error& e) {
        qz::common::Debug::qzTrace(std::string("FamilyZhanLiPinCell: no item table: ") + e.what());
    }
    const base::Value info = item.isObject() ? item.get("info") : base::Value();
    // A field that is missing or not a string counts as empty.
    const auto text = [&](const char* name) {
        const base::Value value = info.isObject() ? info.get(name) : base::Value();
        return value.isString() ? value.toString() : std::string();
    };
    return {text("name"), text("desc")};
}

} // namespace

// --- FamilyZhanLiPinCell --------------------------------------------------------------------------

FamilyZhanLiPinCell::FamilyZhanLiPinCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::string title,
                                         std::int32_t itemId, std::int32_t count, std::int32_t poolId)
    : _title(std::move(title)), _itemid(itemId), _count(count), _poolid(poolId), _atlas(std::move(atlas))
{
    // The view is built straight away, so everything it reads, the atlas above all, has to be set
    // in the initialiser list.
    ininView();
}

void FamilyZhanLiPinCell::ininView()
{
    // The title is part of a texture name and not a shown text: "1" selects "celltitle_1".
    titleName_ = "celltitle_" + _title;
    _titleImg = scaledImage(_atlas, titleName_.c_str());
    _titleImg->setX(stageCentredX(_titleImg->width()));
    addChild(_titleImg);
    _hengxian = scaledImage(_atlas, "cell_huawen");
    // Moved up by 25 so that the strip overlaps the lower edge of the title image.
    _hengxian->setY(_titleImg->y() + _titleImg->height() - us(25));
    addChild(_hengxian);
    _cellBg = scaledImage(_atlas, "cellbg");
    // Centres the background under the strip in whole units. With the strip at 0 and 601 wide and
    // a background of 560, 41 >> 1 gives 20.
    _cellBg->setX(std::int32_t(_hengxian->x() + _hengxian->width() - _cellBg->width()) >> 1);
    _cellBg->setY(_hengxian->y() + _hengxian->height());
    addChild(_cellBg);

    _itemIcon = base::make<components::ItemIcon>(_itemid, _poolid);
    _itemIcon->setX(_cellBg->x() + us(50));
    _itemIcon->setY(_cellBg->y() + us(50));
    addChild(_itemIcon);

    const auto [name, desc] = itemTexts(_itemid);
    _itemName = blackText(us(300), us(45), fonts::FontSize::H2(), name);
    _itemName->setX(_itemIcon->x() + us(120));
    _itemName->setY(_itemIcon->y());
    addChild(_itemName);
    _itemDesc = blackText(us(350), us(100), fonts::FontSize::LITTLE_SMALL(), desc);
    // The field is much taller than one line; aligned to the top, a short description begins
    // directly under the name.
    _itemDesc->setVAlign("top");
    _itemDesc->setX(_itemName->x());
    _itemDesc->setY(_itemName->y() + _itemName->height());
    addChild(_itemDesc);
    _itemCount = blackText(us(300), us(45), fonts::FontSize::LITTLE_SMALL(), "数量：" + std::to_string(_count));
    _itemCount->setX(_itemDesc->x());
    _itemCount->setY(_itemDesc->y() + _itemDesc->height() - us(10));
    addChild(_itemCount);

    _fenpeiBtn = common::QZCommonUI::getButton(_atlas, "btn_fenpei_click", "btn_fenpei_clicked", "", "");
    // The button's size has to be settled before its width and height are read, because it is
    // placed from the lower right corner of the background.
    _fenpeiBtn->validateSize();
    _fenpeiBtn->setX(_cellBg->x() + _cellBg->width() - _fenpeiBtn->width() - us(30));
    _fenpeiBtn->setY(_cellBg->y() + _cellBg->height() - _fenpeiBtn->height() - us(30));
    _fenpeiBtn->addEventListener(engine::events::Event::TRIGGERED,
                                 EventDispatcher::Listener(this, &FamilyZhanLiPinCell::onlistener));
    // Only the holder of the post MEMBER_POST_ZUZHANG sees the button, and without a family
    // manager it stays hidden. This is decided once, when the row is built, so a change of rank
    // shows only in rows made later.
    const auto* family = data::manager<FamilyDataManager>();
    _fenpeiBtn->setVisible(family && family->myRank == FamilyDataManager::MEMBER_POST_ZUZHANG);
    addChild(_fenpeiBtn);
}

void FamilyZhanLiPinCell::onlistener(engine::events::Event*)
{
    // The count is stored before either path below, so it is already in the manager when the
    // member window opens.
    if (auto* family = data::manager<FamilyDataManager>()) family->baoxiangNum = _count;
    const auto* centre = data::ManagerSupport::dataCenter();
    const base::Value stored = centre ? centre->getDataByType("familyMember") : base::Value();
    // A stored member list is used without asking the server. It goes to the page under
    // FAMILY_MEMBER, the key onMembers is registered for, so both paths end in the same handler.
    // If the page is not on stage, nothing is opened and no request is sent.
    if (!stored.isNullish()) {
        if (const auto page =
                std::dynamic_pointer_cast<FamilyZhanLiPinPage>(data::Screens::onStage("FamilyZhanLiPinPage")))
            page->setData(Key::FAMILY_MEMBER, stored);
        return;
    }
    if (auto* client = data::ManagerSupport::client("requestBanghuiMembers"))
        client->modBanghui()->requestBanghuiMembers();
}

void FamilyZhanLiPinCell::dispose()
{
    if (_fenpeiBtn) {
        // The listener has to name the same object and method as in ininView to match the one
        // added there, and it is taken off while the button still exists.
        _fenpeiBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &FamilyZhanLiPinCell::onlistener));
    }
    disposeAndClear(_fenpeiBtn);
    disposeAndClear(_titleImg);
    disposeAndClear(_hengxian);
    disposeAndClear(_itemCount);
    disposeAndClear(_itemDesc);
    disposeAndClear(_itemName);
    disposeAndClear(_itemIcon);
    disposeAndClear(_cellBg);
    // The atlas is shared with the page and the other rows, so only this reference is dropped.
    _atlas.reset();
    Sprite::dispose();
}

// --- FamilyZhanLiPinPage --------------------------------------------------------------------------

FamilyZhanLiPinPage::FamilyZhanLiPinPage() : UIWindow(NORMAL)
{
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &FamilyZhanLiPinPage::imgListFlatten));
    // The handlers are registered before initUI sends its request, so the answer finds a receiver.
    onData(Key::FAMILY_ZHANLI_PIN_OPEN, &FamilyZhanLiPinPage::onPrizes);
    onData(Key::FAMILY_ZHANLI_PIN__FENPEI_JILU, &FamilyZhanLiPinPage::onLog);
    onData(Key::FAMILY_MEMBER, &FamilyZhanLiPinPage::onMembers);
}

FamilyZhanLiPinPage::~FamilyZhanLiPinPage()
{
    // Zero means that dispose has already returned the pool.
    if (_poolid) ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void FamilyZhanLiPinPage::initialize()
{
    UIWindow::initialize();
    // The atlas is registered before loading starts; initUI then takes it with getAtlas.
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyZhanLiPinPage::initUI()
{
    UIWindow::initUI();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);

    _pagebg = scaledImage(atlas, "pagebg");
    _pagebg->setWidth(W);
    _pagebg->setHeight(Constants::MainBoardHeight - us(130));
    _pagebg->setY(us(126));
    addChild(_pagebg);
    _pageTitle = scaledImage(atlas, "title");
    _pageTitle->setX(stageCentredX(_pageTitle->width()));
    _pageTitle->setY(_pagebg->y() + us(20));
    addChild(_pageTitle);
    _pageDesc = plainText(us(500), us(45), fonts::FontSize::NORMAL(), 0xFFD700, false, DESC);
    _pageDesc->setHAlign("center");
    _pageDesc->setX(stageCentredX(_pageDesc->width()));
    _pageDesc->setY(_pageTitle->y() + _pageTitle->height() - us(10));
    addChild(_pageDesc);
    _hengxian = scaledImage(atlas, "hengxian");
    _hengxian->setX(stageCentredX(_hengxian->width()));
    _hengxian->setY(_pageDesc->y() + _pageDesc->height());
    addChild(_hengxian);
    _leftHua = scaledImage(atlas, "huawen");
    // The same ornament serves both sides, mirrored here by a negative horizontal scale. It then
    // extends to the left of its x, so x is set to its width: at 100 wide it covers 0 to 100. Its
    // lower edge rests on the line, which therefore has to be placed first.
    _leftHua->setScaleX(-Constants::uiScale());
    _leftHua->setX(_leftHua->width());
    _leftHua->setY(_hengxian->y() - _leftHua->height());
    addChild(_leftHua);
    _rightHua = scaledImage(atlas, "huawen");
    _rightHua->setX(W - _rightHua->width());
    _rightHua->setY(_leftHua->y());
    addChild(_rightHua);
    _cellbg = scaledImage(atlas, "celllistbg");
    _cellbg->setX(stageCentredX(_cellbg->width()));
    _cellbg->setY(_hengxian->y() + _hengxian->height());
    addChild(_cellbg);

    // The column copies the rectangle of its background, so that image must be in its final place
    // by now.
    _cellList = rowColumn(_cellbg->x(), _cellbg->y(), _cellbg->width(), _cellbg->height());
    addChild(_cellList);

    _fenPeiBtn =
        common::QZCommonUI::getButton(atlas, "btn_upSkin2", "btn_upSkin2_down", "btn_up_text", "btn_down_text");
    _fenPeiBtn->validateSize();
    _fenPeiBtn->addEventListener(engine::events::Event::TRIGGERED,
                                 EventDispatcher::Listener(this, &FamilyZhanLiPinPage::onTriggeredListener));
    _fenPeiBtn->setX(stageCentredX(_fenPeiBtn->width()));
    _fenPeiBtn->setY(_cellList->y() + _cellList->height() + 5 * Constants::uiScale());
    addChild(_fenPeiBtn);

    _backBtn = components::listRender::pageButton(atlas, "btn_backfamily_click", "btn_backfamily_clicked");
    _backBtn->validateSize();
    _backBtn->addEventListener(engine::events::Event::TRIGGERED,
                               EventDispatcher::Listener(this, &FamilyZhanLiPinPage::onclick));
    _backBtn->setX(W - _backBtn->width() - QZUtil::uiscaleNum(20));
    _backBtn->setY(_pagebg->y() + us(10));
    addChild(_backBtn);

    // Sent last, when the column exists, because addMemberCell creates no rows without one.
    if (auto* client = data::ManagerSupport::client("requestBangPrizeList"))
        client->modBanghui()->requestBangPrizeList();
}

void FamilyZhanLiPinPage::onPrizes(const base::Value& value)
{
    const auto prizes = components::listRender::recordOf<BangPrizes>(value);
    // Without a record or with no chests left to show, the column stays as it is. Otherwise there
    // is a single row: a count of 12 gives title "1", CHEST_ITEM and "数量：12".
    if (!prizes || prizes->warPrizeCount <= 0) return;
    addMemberCell({Row{"1", CHEST_ITEM, prizes->warPrizeCount}});
}

void FamilyZhanLiPinPage::onLog(const base::Value& value)
{
    if (value.isNullish()) return;
    common::QZPopUpManager::addPopUp(
        base::make<FamilyZhanLiPinJILuPopWindow>(components::listRender::recordOf<BangEvents>(value)), true);
}

void FamilyZhanLiPinPage::onMembers(const base::Value& value)
{
    // Reached by the server's answer and by a row that passes on the stored list. The value goes
    // to the window unconverted, and an empty answer opens nothing.
    if (value.isNullish()) return;
    common::QZPopUpManager::addPopUp(base::make<FamilySelectMemberPopWindow>(value), true);
}

// Each cell leaves the vector before it is disposed, so imgListFlatten cannot meet a disposed one.
// The vector itself stays, empty; only dispose takes it away.
void FamilyZhanLiPinPage::removeRows()
{
    if (!_cells) return;
    while (!_cells->empty()) {
        auto cell = _cells->back();
        _cells->pop_back();
        disposeAndClear(cell);
    }
}

void FamilyZhanLiPinPage::addMemberCell(const std::vector<Row>& list)
{
    // The old rows must be disposed before emplace, which replaces the vector and would only drop
    // the pointers. From then on _cells has a value, even for an empty list.
    removeRows();
    _cells.emplace();
    if (!_cellList) return;
    const auto atlas = getAtlas(ATLAS);
    for (const Row& e : list) {
        auto cell = base::make<FamilyZhanLiPinCell>(atlas, e.title, e.itemid, e.count, _poolid);
        _cellList->addChild(cell);
        _cells->push_back(cell);
    }
}

// Only sends the request; the window appears when the reply reaches onLog.
void FamilyZhanLiPinPage::onTriggeredListener(engine::events::Event*)
{
    if (auto* client = data::ManagerSupport::client("requestPrizeDistributeList"))
        client->modBanghui()->requestPrizeDistributeList();
}

void FamilyZhanLiPinPage::onclick(engine::events::Event*)
{
    data::ManagerSupport::swapPage(BACK_PAGE);
}

void FamilyZhanLiPinPage::imgListFlatten()
{
    // The pool may call before the first rows were set or after dispose, and in both cases _cells
    // has no value.
    if (!_cells) return;
    for (const auto& cell : *_cells) {
        if (cell) cell->flatten();
    }
}

void FamilyZhanLiPinPage::dispose()
{
    if (_poolid) ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Cleared so that neither a second dispose nor the destructor releases the pool again.
    _poolid = 0;
    if (_backBtn) {
        _backBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      EventDispatcher::Listener(this, &FamilyZhanLiPinPage::onclick));
    }
    if (_fenPeiBtn) {
        _fenPeiBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                        EventDispatcher::Listener(this, &FamilyZhanLiPinPage::onTriggeredListener));
    }
    disposeAndClear(_backBtn);
    disposeAndClear(_rightHua);
    disposeAndClear(_hengxian);
    disposeAndClear(_cellbg);
    // The rows go before the column that contains them, and the reset then makes a late
    // imgListFlatten return at once.
    removeRows();
    _cells.reset();
    disposeAndClear(_cellList);
    disposeAndClear(_fenPeiBtn);
    disposeAndClear(_leftHua);
    disposeAndClear(_pagebg);
    disposeAndClear(_pageTitle);
    disposeAndClear(_pageDesc);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family::chuangguan
