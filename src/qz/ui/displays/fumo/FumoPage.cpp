/*
 * Runs a page with two tabs: tab 0 shows a list narrowed by category buttons, tab 1 a carving view
 * with item counts and carve buttons. Both views are built in initUI, and tabBar_changeHandler
 * switches between them by visibility. Bag data enters through onBag, either from the store or by
 * delivery, and onBag keeps it and refreshes the current tab. fenLeihandler turns the kept data
 * into list rows, while _typeIndex remembers the chosen category between refreshes. Calls can come
 * before the parts are built or after they are gone, so the data, tab and category handlers test
 * for that first.
 */
#include "qz/ui/displays/fumo/FumoPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/FumoProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::fumo {

namespace {

using components::QzList;
using data::FumoDataManager;
using data::ManagerSupport;
using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

// Can be null, so callers test the result before using it.
FumoDataManager* handle()
{
    return data::manager<FumoDataManager>();
}

// Gives 0 when the data centre or its bag manager is absent, so a count label then shows "0".
std::int32_t itemCount(std::int32_t itemId)
{
    const auto* centre = ManagerSupport::dataCenter();
    return centre && centre->bagData ? centre->bagData->getItemCount(itemId) : 0;
}

std::shared_ptr<engine::text::TextField> caption(const char* text, double s)
{
    // The size 12 and the black given here are replaced below by the page's own font size and
    // colour.
    auto field = base::make<engine::text::TextField>(std::int32_t(150 * s), std::int32_t(40 * s), text, "Verdana", 12,
                                                     0x000000, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setColor(0x5C442A);
    field->setFontSize(fonts::FontSize::NORMAL());
    field->setTouchable(false);
    return field;
}

std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const char* skin)
{
    auto made = base::make<components::QZButton>();
    made->setDefaultSkin(QZUtil::getImage(skin, atlas));
    made->setDownSkin(QZUtil::getImage(skin, atlas));
    return made;
}

} // namespace

std::int32_t FumoPage::kindOf(const std::string& label)
{
    // The search starts at 1, so the first label gives -1, as an unknown label does. The second
    // gives 0 and the third 1; tabBar_changeHandler adds 1 to get back to the button.
    for (std::size_t i = 1; i < CATEGORIES.size(); ++i) {
        if (label == CATEGORIES[i]) return std::int32_t(i) - 1;
    }
    return -1;
}

FumoPage::FumoPage(std::int32_t type) : UIWindow(type)
{
    // Listening starts before initUI has run, so onBag can be called while no part exists. It then
    // drops the data, and initUI looks in the store at its end.
    onData(Key::FUMO_BAG_DATA, &FumoPage::onBag);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &FumoPage::faceLoadComplete));
    if (auto* manager = handle()) manager->setFumoOperateFromPage(std::string(data::QzUiType::FUMO_PAGE));
}

FumoPage::~FumoPage() = default;

void FumoPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    addAtlas(SELECT_ATLAS);
    addAtlas(FUMO_ATLAS);
    // Comes after the names are added, so that the load covers the three atlases.
    loadAtlas();
}

void FumoPage::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    const auto fAtlas = getAtlas(FUMO_ATLAS);
    // Set before the list can be filled, because the rows find their atlas under this name;
    // dispose takes the entry out again.
    common::ScreenAtlases::inst().set("FumoPage", atlas);

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setGap(2);
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    base::Value entries = base::Value::array();
    // The order fixes the tab indices that tabBar_changeHandler tests: 0 for the list, 1 for
    // carving.
    for (const char* icon : {"txt_fumo", "txt_diaoke"}) entries.push(base::Value::object({{"icon_name", icon}}));
    _tabPanel->setDataProvider(ManagerSupport::collection(entries));
    _tabPanel->setMy(116);
    // Index 0 puts the tabs behind the page's other children.
    addChildAt(_tabPanel, 0);

    _list = base::make<QzList>();
    _list->setWidth(Constants::StageWidth);
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(QZUtil::numberDPITransPC(5));
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setY(300 * s);
    // Uses the y set just before, so the two lines cannot be swapped. The list ends 15 design
    // units above the board's lower edge; fenLeihandler later makes that 45.
    _list->setHeight(Constants::MainBoardHeight - _list->y() - 15 * s);
    addChild(_list);

    for (std::size_t i = 0; i < _categories.size(); ++i) {
        _categories[i] = chongzhu::BtnSelect::inRow(*this, i, CATEGORIES[i], atlas, false, 210,
                                                    chongzhu::BtnSelect::Handler(this, &FumoPage::fenLeihandler),
                                                    EventDispatcher::Listener(this, &FumoPage::onTouchHandler));
    }

    _title1 = caption("现有图纸:", s);
    _title1->setMx(50);
    _title1->setMy(190);
    addChild(_title1);
    _title2 = caption("现有材料:", s);
    _title2->setMx(50);
    _title2->setY(_title1->y() + _title1->height() + 5 * s);
    addChild(_title2);

    for (std::size_t i = 0; i < _counts.size(); ++i) {
        auto label = base::make<components::QZIconLabel>(200 * Constants::uiScale(), fonts::FontSize::LITTLE_SMALL(),
                                                         0x5C442A, "Verdana", "left");
        label->setIcon(CARVING[i].icon, std::string("ICON"));
        label->setText(std::to_string(itemCount(CARVING[i].itemId)));
        // Labels 0 to 2 stand beside the first caption, later ones beside the second. The first of
        // each three starts next to the caption, the others 75 design units after the label before
        // them: i = 4 is in the second row, to the right of _counts[3]. A label must therefore be
        // stored before the next step reads it.
        const auto& row = i < 3 ? _title1 : _title2;
        label->setY(row->y() - 5 * s);
        if (i % 3 == 0) {
            label->setX(row->x() + row->width() + 5 * s);
        } else {
            const auto& before = _counts[i - 1];
            label->setX(before->x() + before->width() + 75 * s);
        }
        addChild(label);
        _counts[i] = label;
    }

    _content = QZUtil::getImage("img_content", fAtlas);
    _content->setScale(s);
    // Cut to a whole number: a frame 601 wide on a stage of 640 gives 19, not 19.5.
    _content->setX(std::int32_t((Constants::StageWidth - _content->width()) / 2));
    _content->setY(_title2->y() + _title2->height() + 20 * s);
    addChild(_content);

    const char* cells[] = {"cell_wuqi", "cell_yifu", "cell_shipin"};
    for (std::size_t k = 0; k < _cells.size(); ++k) {
        _cells[k] = button(fAtlas, cells[k]);
        _cells[k]->setMx(30);
        // Spreads the cells over thirds of the frame's height: at scale 1, with the frame at y 400
        // and 300 high, they start at 420, 520 and 620.
        _cells[k]->setY(_content->y() + 20 * s + double(k) * _content->height() / 3);
        addChild(_cells[k]);
    }
    for (std::size_t k = 0; k < _carve.size(); ++k) {
        _carve[k] = button(fAtlas, "btn_diaoke");
        _carve[k]->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &FumoPage::onTouchHandler));
        // The column is aligned by the width of button 0, which is already made when k is 0.
        // Button k stands beside cell k, and onTouchHandler sends the same k, so the two arrays
        // must keep one order.
        _carve[k]->setX(_content->x() + _content->width() - _carve[0]->width() - 20 * s);
        _carve[k]->setY(_cells[k]->y() - 5 * s);
        addChild(_carve[k]);
    }

    // Has to stay last: when data is already stored, onBag runs at once and uses the tabs, the
    // labels and both views.
    showStoredOrAsk();
}

void FumoPage::showStoredOrAsk()
{
    const base::Value stored = ManagerSupport::storedValue(Key::FUMO_BAG_DATA);
    if (!stored.isNullish()) {
        // Stored data takes the same path as a delivery, so a request goes out only when nothing
        // is stored.
        onBag(stored);
    } else if (auto* manager = handle()) {
        manager->requestOpenBag();
    }
}

// Names what belongs to the carving tab. A part added to that view has to be entered here too, or
// it would stay visible on the list tab.
std::vector<std::shared_ptr<engine::display::DisplayObject>> FumoPage::carvingParts() const
{
    std::vector<std::shared_ptr<engine::display::DisplayObject>> parts{_title1, _title2, _content};
    parts.insert(parts.end(), _counts.begin(), _counts.end());
    parts.insert(parts.end(), _cells.begin(), _cells.end());
    parts.insert(parts.end(), _carve.begin(), _carve.end());
    return parts;
}

void FumoPage::onBag(const base::Value& data)
{
    // Done before the checks, so the loading display goes even when the data is null or the page
    // is disposed; onTouchHandler puts it up for a merge request.
    common::Loading::hideLoading();
    if (data.isNullish() || !_tabPanel || disposed()) return;
    _data = data;
    // The counts come from the bag manager, not from `data`, so they are read again on each
    // delivery.
    for (std::size_t i = 0; i < _counts.size(); ++i) _counts[i]->setText(std::to_string(itemCount(CARVING[i].itemId)));
    tabBar_changeHandler();
}

void FumoPage::tabBar_changeHandler()
{
    if (!_tabPanel || disposed()) return;
    const std::int32_t i = _tabPanel->selectIndex();
    // Tab 0 stores -1 and tab 1 stores 0. An index other than 0 or 1 changes this value but leaves
    // both views as they are.
    if (auto* manager = handle()) manager->selectType = i - 1;
    if (i == 1) {
        for (const auto& category : _categories) category->setVisible(false);
        _list->setVisible(false);
        for (const auto& part : carvingParts()) part->setVisible(true);
    } else if (i == 0) {
        _list->setVisible(true);
        for (const auto& category : _categories) {
            category->setVisible(true);
            category->setIsSelect(false);
        }
        // Turns the remembered kind back into its button: -1 gives button 0, 0 gives 1 and 2 gives
        // 3; a kind out of range falls back to button 0.
        const std::size_t shown = _typeIndex >= 0 && _typeIndex <= 2 ? std::size_t(_typeIndex + 1) : 0;
        _categories[shown]->setIsSelect(true);
        for (const auto& part : carvingParts()) part->setVisible(false);
    }
}

void FumoPage::fenLeihandler(std::string label)
{
    if (!_list || disposed()) return;
    const std::int32_t kind = kindOf(label);
    _list->setHeight(Constants::MainBoardHeight - _list->y() - 45 * Constants::uiScale());
    auto* manager = handle();
    // The store decides whether the list is filled or the bag is asked for; the rows themselves
    // are built from _data, the value onBag kept.
    if (!ManagerSupport::storedValue(Key::FUMO_BAG_DATA).isNullish() && manager) {
        const auto bag = components::listRender::recordOf<net::data::player::FumoBagData>(_data);
        _list->setDataProvider(
            manager->getFumoBagDataList(bag, nullptr, _poolid, kind, _tabPanel->selectIndex(), false));
        _list->setItemRendererType(QzList::RendererClass::of<components::listRender::FumoListRender>());
    } else if (manager) {
        manager->requestOpenBag();
    }
    // Remembered even when the bag had to be asked for, so tabBar_changeHandler selects this
    // category again once the data reaches onBag.
    _typeIndex = kind;
}

void FumoPage::onTouchHandler(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<TouchEvent*>(event);
    // Acts only on a touch that has ended; another type of event, or a page that is off the stage,
    // is ignored.
    if (!touch || !stage() || !touch->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    // Runs for a carve button as well, leaving no category selected; tabBar_changeHandler restores
    // the selection from _typeIndex when the list tab is shown.
    for (const auto& category : _categories) category->setIsSelect(false);
    for (const auto& category : _categories) {
        if (event->currentTarget() == category.get()) {
            category->setIsSelect(true);
            return;
        }
    }
    for (std::size_t k = 0; k < _carve.size(); ++k) {
        if (event->currentTarget() != _carve[k].get()) continue;
        common::Loading::showLoading(10, "");
        if (auto* client = ManagerSupport::client("requestMergeFragment"))
            client->modFumo()->requestMergeFragment(std::int32_t(k));
        return;
    }
}

void FumoPage::faceLoadComplete()
{
    // Called by the texture pool, possibly while there is no list: before initUI or after dispose.
    if (_list) _list->childrenFlatten();
}

void FumoPage::createFromCache()
{
    UIWindow::createFromCache();
    // Ends as initUI does, so a page taken from the cache shows what is stored by now, or asks for
    // it.
    showStoredOrAsk();
}

void FumoPage::dispose()
{
    // Built from the same object and method as at registration, so that removal matches the
    // listener.
    const EventDispatcher::Listener touch(this, &FumoPage::onTouchHandler);
    for (auto& category : _categories) {
        if (!category) continue;
        category->removeEventListener(TouchEvent::TOUCH, touch);
        // Emptied so that a button still held elsewhere cannot call back into the page.
        category->selectedHandler = {};
        category->removeFromParent(true);
        category.reset();
    }
    for (auto& carve : _carve) {
        if (carve) carve->removeEventListener(TouchEvent::TOUCH, touch);
    }
    if (_tabPanel) _tabPanel->removeFromParent(true);
    if (_list) _list->removeFromParent(true);
    // Reset because the handlers take a null tab panel or list as the sign that there is nothing
    // left to update.
    _tabPanel.reset();
    _list.reset();
    _data = nullptr;
    // The page's atlases all go with it: the rows' entry is forgotten while it is still this page's,
    // and the selection and carving atlases are held by nothing but the page's own declarations.
    if (atlasLoadComplete()) {
        common::ScreenAtlases::inst().forget("FumoPage", getAtlas(ATLAS));
    }
    // Comes after the list is removed, since its rows were given this pool.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::fumo
