/*
 * Lets the player pick one item from a list, sends the change to the server and returns to the
 * team page. initUI shows the list at once if the item record is already stored; otherwise it asks
 * for the record, and the list appears when setData is told of its arrival. showList can run
 * repeatedly, replacing the list each time, and sureHanlder reads the pick straight from the list,
 * so no copy can go stale. The pool opened in the constructor serves the rows until dispose
 * releases it.
 */
#include "qz/ui/displays/rendao/RenDaoSelectPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/displays/rendao/RenDaoSelectListRender.h"

#include <algorithm>

namespace qz::ui::displays::rendao {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

RenDaoSelectPage::RenDaoSelectPage() : UIWindow(NORMAL)
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RenDaoSelectPage::okFun));
}

RenDaoSelectPage::~RenDaoSelectPage() = default;

void RenDaoSelectPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RenDaoSelectPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();

    _tabPanel = base::make<components::QZTitlePanel>("txt_huanrendao");
    _tabPanel->setY(120 * s);
    addChild(_tabPanel);

    _sureBtn = base::make<components::QZButton>();
    _sureBtn->setDefaultSkin(regionImage("btn_queding_click", atlas, ATLAS));
    _sureBtn->setDownSkin(regionImage("btn_queding_clicked", atlas, ATLAS));
    _sureBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RenDaoSelectPage::sureHanlder));
    _sureBtn->setX(Constants::StageWidth - _sureBtn->width() - 10 * s);
    _sureBtn->setY(_tabPanel->y());
    addChild(_sureBtn);

    if (data::ManagerSupport::stored<net::data::player::SpiritPanelData>("openRenDaoPage")) {
        showList();
    } else if (auto* client = data::ManagerSupport::client("requestOpenPanel")) {
        client->modSpirit()->requestOpenPanel();
    }
}

void RenDaoSelectPage::setData(std::string_view key, const base::Value&)
{
    // The button is made in initUI before the stored record is looked up, so its presence tells
    // that the page is built. A delivery that comes earlier is skipped here, and initUI then looks
    // for the stored record itself.
    if (key == "openRenDaoPage" && _sureBtn) showList();
}

void RenDaoSelectPage::showList()
{
    drop(_list);
    const double s = Constants::uiScale();
    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    // The list starts at 190 u and is 200 u shorter than the board, so it ends 10 u above the
    // board's lower edge; a board under 200 u gives height 0.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - 200 * s));
    _list->setY(190 * s);
    addChild(_list);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<RenDaoSelectListRender>());
    if (auto* rendao = data::manager<data::RenDaoManager>())
        _list->setDataProvider(rendao->getOwenRenDaoItems(_poolid, getAtlas(ATLAS)));
    _list->setLayout(listLayout("top"));
}

void RenDaoSelectPage::sureHanlder(engine::events::Event*)
{
    // Set ahead of the swap and outside the test for a pick, so that the team page gets this view
    // even when nothing was chosen.
    if (auto* team = data::manager<data::TeamDataManager>())
        team->curTeamView = data::TeamDataManager::VIEW_TYPE_RENDAO;
    const auto picked = _list ? qz::common::RenDaoItem::of(_list->selectedItem()) : nullptr;
    const auto* roles = data::manager<data::RoleDataManger>();
    const auto* rendao = data::manager<data::RenDaoManager>();
    // The item gives the uid, the other two the member and the slot. If one of them is absent no
    // request goes out, but the page is still left.
    if (picked && roles && rendao) {
        if (auto* client = data::ManagerSupport::client("requestChangeSpirit"))
            client->modTeam()->requestChangeSpirit(roles->selectRolePos, rendao->pos(), picked->uid);
    }
    data::ManagerSupport::swapPage("02");
}

void RenDaoSelectPage::dispose()
{
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    drop(_tabPanel);
    drop(_list);
    drop(_sureBtn);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::rendao
