/*
 * Fills a list with members to pick from and carries the chosen one back to the wish record.
 * initUI builds the controls first and then passes a stored bag to setData, or requests one.
 * setData turns the bag into rows, which share the page's atlas and pool id. The OK handler reads
 * the selected row, sends and stores its id, then switches page, which disposes this one.
 */
#include "qz/ui/displays/qiyu/XuYuanSelectRolePage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/XuyuanProcessor.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"

#include <algorithm>

namespace qz::ui::displays::qiyu {

namespace {

using components::listRender::SelectRoleListRender;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

} // namespace

XuYuanSelectRolePage::XuYuanSelectRolePage()
{
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &XuYuanSelectRolePage::faceLoadComplete));
}

XuYuanSelectRolePage::~XuYuanSelectRolePage() = default;

void XuYuanSelectRolePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void XuYuanSelectRolePage::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();

    auto title = base::make<components::QZTitlePanel>("txt_disciple");
    title->setMy(60);
    addChild(title);
    _titlePanel = title;

    _okBtn = base::make<components::QZButton>();
    _okBtn->setDefaultSkin(QZUtil::getImage("btn_ok", _atlas));
    _okBtn->setDownSkin(QZUtil::getImage("btn_ok1", _atlas));
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XuYuanSelectRolePage::touchOkBtnHandle));
    // The x position below is computed from the button's width, so the button is validated first
    // to have its size settled.
    _okBtn->validate();
    _okBtn->setX(Constants::StageWidth - _okBtn->width());
    _okBtn->setMy(60);
    addChild(_okBtn);

    _list = SelectRoleListRender::makePickerList();
    _list->setScrollerDelayMoveDuration(5);
    _list->setMy(140);
    _list->setWidth(Constants::StageWidth);
    // The list takes the board height below its top less 15 units, never below 0: with a board of
    // 800, y 140 and s = 1 it is 645 high.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y() - 15 * s));
    addChild(_list);

    // This comes after the list is created, because setData shows rows only when _list exists.
    auto* centre = data::ManagerSupport::dataCenter();
    const base::Value bag = centre ? centre->getDataByType(BAG_KEY) : base::Value();
    if (!bag.isNullish()) {
        setData(BAG_KEY, bag);
    } else if (auto* roles = data::manager<data::RoleDataManger>()) {
        roles->requestOpenBag();
    }
}

// The bag is kept before the display checks, so an early delivery still replaces _data. Keeping it
// draws nothing later by itself: initUI reads the bag from the data store again. Other keys and
// empty data leave the page unchanged.
void XuYuanSelectRolePage::setData(std::string_view key, const base::Value& data)
{
    if (key != BAG_KEY || data.isNullish()) return;
    _data = SelectRoleListRender::bagOf(data);
    if (!_list) return;
    _atlas = getAtlas(ATLAS);
    if (!inStage() || !_atlas) return;
    auto* roles = data::manager<data::RoleDataManger>();
    if (!roles) return;
    SelectRoleListRender::showRows(*_list, roles->getXuYuanRoleData(_data, base::Value(_atlas), _poolid));
}

// Pictures may finish before initUI has made the list or after dispose has dropped it; both cases
// are skipped.
void XuYuanSelectRolePage::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

void XuYuanSelectRolePage::touchOkBtnHandle(engine::events::Event*)
{
    const auto self = sharedAs<XuYuanSelectRolePage>(); // the page switch disposes it
    const base::Value row = _list ? _list->selectedItem() : base::Value();
    if (!row.isNullish()) {
        const std::int32_t roleId = row.get("role_id").toInt();
        // Without a client no request is sent, yet the stored record below is still updated.
        if (const auto client = data::ManagerSupport::client("requestChangeRole"))
            client->modXuyuan()->requestChangeRole(roleId);
        const auto wish = data::ManagerSupport::stored<net::data::huodong::XuyuanData>("xuYuan");
        // The record changes at once, without waiting for a reply: with 12 stored and 15 picked,
        // soulId is already 15 when page "04" opens.
        if (wish && wish->soulId != roleId) wish->soulId = roleId;
    }
    data::ManagerSupport::swapPage("04");
}

void XuYuanSelectRolePage::dispose()
{
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &XuYuanSelectRolePage::touchOkBtnHandle));
        _okBtn->removeFromParent(true);
        _okBtn = nullptr;
    }
    // The list goes before the pool is released, since its rows were built with that pool's id.
    if (_list) {
        _list->removeFromParent(true);
        _list = nullptr;
    }
    _titlePanel = nullptr;
    _data = nullptr;
    _atlas = nullptr;
    // Resetting the id to -1 keeps a repeated dispose from releasing the pool twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::qiyu
