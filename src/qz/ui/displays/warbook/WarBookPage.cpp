/*
 * Shows three tabs, each with its own scrolling grid of entries, and keeps every grid it has built
 * until it is rebuilt or the page is disposed. createLsc does the building for a tab number from 0
 * to 2: it asks the campaign manager for the entries, lays them out and adds the grid if its tab
 * is chosen. It is reached from initialize for the first tab, from a tab change when that grid
 * does not exist yet, and from an arriving history. The entries share the page's texture pool,
 * which the constructor opens and dispose releases.
 */
#include "qz/ui/displays/warbook/WarBookPage.h"

#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/warbook/WarBookItemRender.h"

#include <algorithm>

namespace qz::ui::displays::warbook {

using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

namespace {

// By tab: the tab's picture and its entries' type.
constexpr const char* kTabIcons[] = {"txt_role", "txt_equip", "txt_skill"};
// Tab order and type numbers differ: tab 1 holds type 3 and tab 2 holds type 2, so a tab number
// must go through this table.
constexpr std::int32_t kEntryTypes[] = {WarBookItemRender::TYPE_ROLE, WarBookItemRender::TYPE_EQUIP,
                                        WarBookItemRender::TYPE_SKILL};

} // namespace

WarBookPage::WarBookPage(std::int32_t type) : UIWindow(type)
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &WarBookPage::poolLoadComplete));
    onData(Key::HISTORY_RES_ROLE, &WarBookPage::onRoleHistory);
    onData(Key::HISTORY_RES_EQUIP, &WarBookPage::onEquipHistory);
    onData(Key::HISTORY_RES_SKILL, &WarBookPage::onSkillHistory);
}

WarBookPage::~WarBookPage() = default;

void WarBookPage::onRoleHistory(const base::Value& history)
{
    onHistory(0, history);
}
void WarBookPage::onEquipHistory(const base::Value& history)
{
    onHistory(1, history);
}
void WarBookPage::onSkillHistory(const base::Value& history)
{
    onHistory(2, history);
}

void WarBookPage::onHistory(std::int32_t tab, const base::Value& history)
{
    // The history serves just as a signal here. createLsc reads the entries from the manager
    // again, not from this value.
    if (history.isNullish() || !inStage()) return;
    createLsc(tab);
}

void WarBookPage::initialize()
{
    UIWindow::initialize();
    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setMy(69);
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    base::Value entries = base::Value::array();
    for (const char* icon : kTabIcons) entries.push(base::Value::object({{"icon_name", std::string(icon)}}));
    _tabPanel->setDataProvider(data::ManagerSupport::collection(entries));
    addChild(_tabPanel);
    // Must follow the creation of the tab panel, whose selected index decides in createLsc whether
    // the new grid is added to the page.
    createLscRole();
    loadAtlasComplete();
}

WarBookPage::Container& WarBookPage::containerOf(std::int32_t tab)
{
    // Returns a reference to the member itself, so that createLsc can replace the grid in place.
    return tab == 0 ? _lscRole : tab == 1 ? _lscEquip : _lscSkill;
}

void WarBookPage::createLscRole()
{
    createLsc(0);
}
void WarBookPage::createLscEquip()
{
    createLsc(1);
}
void WarBookPage::createLscSkill()
{
    createLsc(2);
}

void WarBookPage::createLsc(std::int32_t tab)
{
    auto& container = containerOf(tab);
    if (container) container->removeFromParent(true);
    container = base::make<common::layerScrollController::LayerScrollContainer>();
    container->setMy(136);
    container->setWidth(Constants::StageWidth);
    // The height is what remains below the container's top edge, so setMy has to come first.
    container->setHeight(std::max(0.0, Constants::MainBoardHeight - 20 * Constants::uiScale() - container->y()));

    auto* war = data::manager<data::WarDataManager>();
    const auto entries = war ? war->getWarBookData(tab) : std::vector<base::Value>{};
    const double stageWidth = Constants::StageWidth;
    std::int32_t columns = 1;
    double width = 0;
    double gap = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const auto render = base::make<WarBookItemRender>(kEntryTypes[tab], entry.get("id").toInt(), _poolid,
                                                          entry.get("show").toInt());
        if (i == 0) {
            // The first entry sets the measure for the whole grid. On a stage 640 wide with cells
            // of 90, columns is 7 and the gap is (640 - 630) / 8 = 1.25, as there is one gap more
            // than there are columns.
            width = render->renderWidth();
            // An entry without width still lays out, in one column.
            columns = width > 0 ? std::max(1, std::int32_t(stageWidth / width)) : 1;
            gap = (stageWidth - width * columns) / (columns + 1);
        }
        const auto column = std::int32_t(i) % columns;
        const auto row = std::int32_t(i) / columns;
        render->setX(column * width + (column + 1) * gap);
        // With the same numbers, entry 8 falls in column 1 of row 1, at x = 90 + 2 * 1.25 = 92.5
        // and y = 91.25. Rows step by the cell's width, so cells are laid out as squares.
        render->setY(row * (gap + width));
        container->addElement(render);
    }
    container->scrollerProperties()->set("horizontalScrollPolicy", "off");
    // The entries listen for touches on their frame in this layer; the images drawn above it must
    // not take the touch away.
    container->unTouchableAllLayerExcept({WarBookItemRender::LAYER_BG});
    // Only the chosen tab's grid is shown: a history of another tab arriving late is kept for it.
    if (!_tabPanel || _tabPanel->selectIndex() == tab) addChild(container);
}

void WarBookPage::tabBar_changeHandler()
{
    if (!_tabPanel) return;
    const std::int32_t index = _tabPanel->selectIndex();
    if (index < 0 || index > 2) return;
    for (std::int32_t tab = 0; tab < 3; ++tab) {
        // Taken off without being disposed, so the grid can be added again when its tab is chosen
        // once more.
        if (tab != index && containerOf(tab)) containerOf(tab)->removeFromParent(false);
    }
    if (!containerOf(index)) {
        createLsc(index);
    } else {
        addChild(containerOf(index));
    }
}

void WarBookPage::poolLoadComplete()
{
    // Grids not built yet, and those a tab change has taken off the page, are passed over.
    for (const auto* container : {&_lscRole, &_lscEquip, &_lscSkill}) {
        if (*container && (*container)->parent() == this) (*container)->flattenAllLayers();
    }
}

void WarBookPage::dispose()
{
    if (_tabPanel) {
        _tabPanel->removeFromParent(true);
        _tabPanel.reset();
    }
    // Grids of the tabs not shown have no parent, so each one is disposed directly and not left to
    // the page's own children.
    for (auto* container : {&_lscRole, &_lscEquip, &_lscSkill}) {
        if (!*container) continue;
        (*container)->removeFromParent();
        (*container)->dispose();
        container->reset();
    }
    // Released after the grids, whose entries were created with this pool's id.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::warbook
