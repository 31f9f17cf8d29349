/*
 * Hosts three tabbed panels, of which at most one exists at a time, and a button leading to the
 * team page. initialize asks for the atlas, initUI builds the bar and button and then selects the
 * remembered tab, and tabBar_changeHandler replaces the panel on each change. The chosen tab is
 * kept in the ninja-way manager, so it outlives the page; setData passes incoming data on to the
 * panel it belongs to.
 */
#include "qz/ui/displays/rendao/RenDaoPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/rendao/JingQiPanel.h"
#include "qz/ui/displays/rendao/RenDaoPanel.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/displays/rendao/XiuXiPanel.h"

namespace qz::ui::displays::rendao {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

std::shared_ptr<engine::display::Image> skin(std::string_view name,
                                             const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    // Without a loaded atlas the image is asked for by region and atlas name instead, so the
    // buttons can be built either way.
    return atlas ? QZUtil::getImage(name, atlas, false) : regionImage(name, nullptr, RenDaoPage::ATLAS);
}

} // namespace

RenDaoPage::RenDaoPage() : UIWindow(NORMAL) {}

RenDaoPage::~RenDaoPage() = default;

void RenDaoPage::initialize()
{
    UIWindow::initialize();
    // The atlas has to be registered before loading starts; initUI then fetches it by the same
    // name.
    addAtlas(ATLAS);
    loadAtlas();
}

void RenDaoPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();

    _tabPanel = base::make<components::QZTitlePanel>("");
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    _tabPanel->setY(135 * s);
    base::Value entries = base::Value::array();
    for (const auto icon : TAB_ICONS) entries.push(base::Value::object({{"icon_name", std::string(icon)}}));
    _tabPanel->setDataProvider(data::ManagerSupport::collection(entries));
    addChild(_tabPanel);

    _huanRenDaoBtn = base::make<components::QZButton>();
    _huanRenDaoBtn->setDefaultSkin(skin("btn_huanRnDao_click", atlas));
    _huanRenDaoBtn->setDownSkin(skin("btn_huanRnDao_clicked", atlas));
    _huanRenDaoBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, [this] { huanRenDaoHanlder(); }));
    _huanRenDaoBtn->setX(Constants::StageWidth - _huanRenDaoBtn->width() - 10 * s);
    _huanRenDaoBtn->setY(_tabPanel->y());
    addChild(_huanRenDaoBtn);

    // The bar tells tabBar_changeHandler once its tabs exist.
    const auto* rendao = data::manager<data::RenDaoManager>();
    // Selecting comes last because tabBar_changeHandler places the panel by the button and returns
    // early while the button is missing. Without a manager the first tab is chosen.
    _tabPanel->setSelectIndex(rendao ? rendao->tabSelect : 0);
}

void RenDaoPage::tabBar_changeHandler()
{
    if (!_tabPanel || !_huanRenDaoBtn) return;
    // The old panel goes before the new index is looked at, so an index outside 0 to 2 leaves no
    // panel showing.
    drop(_currentView);
    const std::int32_t index = _tabPanel->selectIndex();
    if (auto* rendao = data::manager<data::RenDaoManager>()) rendao->tabSelect = index;
    const double below = _huanRenDaoBtn->y() + _huanRenDaoBtn->height();
    switch (index) {
    case 0: {
        const double left = Constants::MainBoardHeight - below;
        // The practice panel is given half the height left under the button, as a whole number:
        // 745.8 left is cut to 745 and halved to 372.
        _currentView = base::make<XiuXiPanel>(double(std::int32_t(left) >> 1));
        break;
    }
    case 1: _currentView = base::make<JingQiPanel>(); break;
    case 2: _currentView = base::make<RenDaoPanel>(); break;
    default: return;
    }
    _currentView->setY(below + 2 * Constants::uiScale());
    addChild(_currentView);
}

void RenDaoPage::huanRenDaoHanlder()
{
    // The view is set before the swap so that the team page opens on its ninja-way view.
    if (auto* team = data::manager<data::TeamDataManager>())
        team->curTeamView = data::TeamDataManager::VIEW_TYPE_RENDAO;
    data::ManagerSupport::swapPage("02");
}

void RenDaoPage::setData(std::string_view key, const base::Value& data)
{
    const bool practice = key == "openRenDaoPage" || key == "xiuXiRenDaoSuccess" || key == "xiuXiRenDaoTenSuccess";
    const bool essence = key == "requestJingQiRenDaoPage" || key == "duihuanJingQiSuccess";
    // Data is passed on only while the matching panel is showing. An answer that arrives after the
    // player has changed tabs is dropped, and the cast also covers the case of no panel.
    if (practice && std::dynamic_pointer_cast<XiuXiPanel>(_currentView)) _currentView->setData(key, data);
    if (essence && std::dynamic_pointer_cast<JingQiPanel>(_currentView)) _currentView->setData(key, data);
}

void RenDaoPage::dispose()
{
    // The panel is dropped before the bar and button it was placed under; any of the three may
    // still be null if the page goes before initUI has run.
    drop(_currentView);
    drop(_tabPanel);
    drop(_huanRenDaoBtn);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::rendao
