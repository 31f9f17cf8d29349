/*
 * Turns the last delivered member bag into the view of the selected tab: rows in one shared list,
 * or a fusion panel in the list's place. Bags reach onBag from the data listener or from
 * takeStoredBag, and tab changes reach tabBar_changeHandler; both look the tab up through
 * selectedKey and draw from _data. The listener is set in the constructor, before any control
 * exists, so the handlers test for the list first. A texture pool taken at construction serves the
 * row pictures until dispose.
 */
#include "qz/ui/displays/team/DisciplePage.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/components/listRender/SoulListRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/team/RongHePanel.h"

#include <algorithm>

namespace qz::ui::displays::team {

namespace {

using components::QzList;
using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr const char* kMembers = "txt_disciple";
constexpr const char* kRealm = "txt_realm";
constexpr const char* kSouls = "txt_soul";
constexpr const char* kFusion = "txt_ronghe";

} // namespace

DisciplePage::DisciplePage() : UIWindow(NORMAL)
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &DisciplePage::faceLoadComplete));
    onData(BAG_KEY, &DisciplePage::onBag);
}

DisciplePage::~DisciplePage() = default;

void DisciplePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void DisciplePage::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();
    auto* roles = data::manager<data::RoleDataManger>();

    const auto& switches = qz::common::SwitchConfig::values();
    tabs_ = {kMembers, kSouls};
    if (switches.openRongHe) {
        tabs_ = switches.openRealm ? std::vector<std::string>{kMembers, kRealm, kSouls, kFusion}
                                   : std::vector<std::string>{kMembers, kSouls, kFusion};
    }
    // The panel's entries are pushed in the order of tabs_, so the index the panel reports can be
    // used directly as an index into tabs_.
    base::Value entries = base::Value::array();
    for (const auto& key : tabs_) entries.push(base::Value::object({{"icon_name", key}}));

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setMy(120);
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    _tabPanel->setDataProvider(data::ManagerSupport::collection(entries));
    // The remembered value is a position, not a key. With two tabs offered a remembered 3 becomes
    // 0, while a remembered 1 stays and opens the souls, even if it stood for the realm when four
    // were offered.
    if (roles) {
        // The switches may have changed since the tab was remembered: the first tab then.
        if (roles->disciplePageSelectIndex < 0 || std::size_t(roles->disciplePageSelectIndex) >= tabs_.size())
            roles->disciplePageSelectIndex = 0;
        _tabPanel->setSelectIndex(roles->disciplePageSelectIndex);
    }
    addChild(_tabPanel);

    _list = base::make<QzList>();
    _list->setWidth(Constants::StageWidth);
    _list->setMy(240);
    // Must follow setMy, since the height is what remains of the board below the list's y. The
    // lower bound of 0 keeps a short board from giving a negative height.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y() - 15 * u));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(QZUtil::numberDPITransPC(5));
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(_list);

    // Comes after the tab panel and the list are in place, because a stored bag is drawn within
    // this call.
    takeStoredBag();
    const auto* centre = data::ManagerSupport::dataCenter();
    if (centre && centre->getDataByType("SkillBagData").isNullish() && centre->skillData)
        centre->skillData->requestOpenBag();
    if (centre && centre->getDataByType("EquipBagData").isNullish() && centre->equipData)
        centre->equipData->requestOpenBag();
}

void DisciplePage::takeStoredBag()
{
    // Without a data centre the value stays empty, which takes the same road as a centre that
    // holds no bag: the request.
    const auto* centre = data::ManagerSupport::dataCenter();
    const base::Value stored = centre ? centre->getDataByType(BAG_KEY) : base::Value();
    if (!stored.isNullish()) {
        onBag(stored);
    } else if (auto* roles = data::manager<data::RoleDataManger>()) {
        roles->requestOpenBag();
    }
}

void DisciplePage::createFromCache()
{
    UIWindow::createFromCache();
    // Reads the store again so that a page brought back from the cache draws the bag stored now,
    // not the one it last drew.
    takeStoredBag();
}

std::string DisciplePage::selectedKey() const
{
    // Both callers treat the empty string as nothing to show and leave the page as it is.
    if (!_tabPanel) return {};
    const std::int32_t index = _tabPanel->selectIndex();
    return index >= 0 && std::size_t(index) < tabs_.size() ? tabs_[std::size_t(index)] : std::string();
}

void DisciplePage::onBag(const base::Value& data)
{
    auto bag = components::listRender::SelectRoleListRender::bagOf(data);
    // Data that yields no bag leaves the previous one in _data and on screen.
    if (!bag) return;
    _data = std::move(bag);
    if (!_list) return; // kept; the build shows it
    const std::string key = selectedKey();
    if (key.empty()) return;
    // The panel takes the bag as a constructor argument, so a new bag means a new panel; the old
    // one goes first.
    if (key == kFusion) {
        dropPanel();
        creatRonghePanel();
        return;
    }
    showHeading(key);
    showRows(key);
}

void DisciplePage::tabBar_changeHandler()
{
    if (!_data || !_list) return;
    const std::string key = selectedKey();
    if (key.empty()) return;
    const bool fusion = key == kFusion;
    if (fusion) {
        // Choosing the fusion tab again keeps the open panel and its state; only a new bag
        // replaces it.
        if (!_ronghePanel) creatRonghePanel();
    } else {
        dropPanel();
    }
    // The list is hidden, not removed, so the next list tab reuses it with a new provider and
    // renderer.
    _list->setVisible(!fusion);
    showHeading(key);
    if (!fusion) showRows(key);
    // Stored last, so the early returns above leave the remembered tab untouched.
    if (auto* roles = data::manager<data::RoleDataManger>()) roles->disciplePageSelectIndex = _tabPanel->selectIndex();
}

void DisciplePage::showHeading(const std::string& key)
{
    // The old heading goes before the fusion test, so that tab ends up with none and the others
    // with one.
    release(_title);
    if (key == kFusion) return;
    _title = QZUtil::getImage(key, _atlas);
    _title->setScale(Constants::uiScale());
    _title->setMy(195);
    // Uses the width read after scaling: a stage of 640 and a scaled heading of 200 give x 220.
    _title->setX((Constants::StageWidth - _title->width()) / 2);
    addChild(_title);
}

void DisciplePage::showRows(const std::string& key)
{
    auto* roles = data::manager<data::RoleDataManger>();
    if (!roles || !_list) return;
    const base::Value atlas = _atlas ? base::Value(_atlas) : base::Value(nullptr);
    namespace rows = components::listRender;
    // The soul tab has its own provider. The member and realm tabs share the rows of getRolesInBag
    // and differ only in the renderer.
    if (key == kSouls) {
        _list->setDataProvider(roles->getSoulListData(_data, atlas, _poolid, false, true));
        _list->setItemRendererType(QzList::RendererClass::of<rows::SoulListRender>());
    } else {
        _list->setDataProvider(roles->getRolesInBag(_data, atlas, _poolid, false, false));
        if (key == kRealm)
            _list->setItemRendererType(QzList::RendererClass::of<rows::RealmListRender>());
        else
            _list->setItemRendererType(QzList::RendererClass::of<rows::DiscipleListRender>());
    }
}

void DisciplePage::creatRonghePanel()
{
    const double u = Constants::uiScale();
    const auto* centre = data::ManagerSupport::dataCenter();
    // The same 65 scaled units are taken from the height and added to y, so the panel ends at the
    // board's bottom. With a board of 800, a tab panel at 120 and a scale of 1, it is 615 high and
    // starts at 185.
    _ronghePanel =
        base::make<RongHePanel>(_data, centre ? centre->skillData : nullptr, centre ? centre->equipData : nullptr,
                                Constants::StageWidth, Constants::MainBoardHeight - _tabPanel->y() - 65 * u);
    addChild(_ronghePanel);
    _ronghePanel->setY(_tabPanel->y() + 65 * u);
}

void DisciplePage::dropPanel()
{
    release(_ronghePanel);
}

void DisciplePage::selectTargetRongHeRole(std::int32_t index)
{
    if (_ronghePanel) _ronghePanel->selectTargetRongHeRole(index);
}

void DisciplePage::faceLoadComplete()
{
    // The pool's callback may come before the list is built, hence the test.
    if (_list) _list->childrenFlatten();
}

void DisciplePage::dispose()
{
    release(_tabPanel);
    release(_title);
    release(_list);
    _atlas = nullptr;
    _data = nullptr;
    // The pool goes after the list whose rows were given its id. Setting the id to -1 keeps a
    // second dispose from giving the pool back twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
    _ronghePanel.reset();
}

} // namespace qz::ui::displays::team
