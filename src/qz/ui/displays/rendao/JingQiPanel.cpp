/*
 * Shows a balance and a list of items, and keeps the balance in step with two kinds of server
 * reply. The constructor takes a texture pool and registers the reply handlers, initialize starts
 * the atlas loading, and initUI builds the children from that atlas and then sends the balance
 * query. Replies come back through onSoul and onExchange, which write to the same label. dispose
 * gives the pool back and drops the children.
 */
#include "qz/ui/displays/rendao/JingQiPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/JingQiListRender.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::rendao {

using qz::common::Constants;
using qz::common::image::ResTexturePool;
using Key = game::dataCenter::ClientDataType;

JingQiPanel::JingQiPanel()
{
    // The id is kept because the list's items are made with it and dispose must release this same
    // pool.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &JingQiPanel::okfun));
    onData(Key::REQUEST_JINGQI_RENDAO_PAGE, &JingQiPanel::onSoul);
    onData(Key::DUIHUAN_JINGQI_SUCCESS, &JingQiPanel::onExchange);
}

JingQiPanel::~JingQiPanel() = default;

void JingQiPanel::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void JingQiPanel::initUI()
{
    QZKitControl::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;

    _desc = regionImage("desc_jingqi", atlas, ATLAS);
    _desc->setScale(s);
    _desc->setX(truncatedHalf(W - _desc->width()));
    addChild(_desc);

    _jingQiIcon = regionImage("icon_jingqi", atlas, ATLAS);
    _jingQiIcon->setScale(s);
    _jingQiIcon->setY(_desc->y() + _desc->height() + 5 * s);
    addChild(_jingQiIcon);

    _jingqiTf = itemText(100 * s, 45 * s, "", fonts::FontSize::NORMAL(), 0x000000, "center");
    _jingqiTf->setY(_jingQiIcon->y());
    // The icon is placed only now, because it and the 100 u label are centred as a pair: at s 1, a
    // stage 640 wide and an icon 40 wide give (640 − 40 − 100) / 2 = 250, and the label starts at
    // 270.
    _jingQiIcon->setX(truncatedHalf(W - _jingQiIcon->width() - 100 * s));
    _jingqiTf->setX(_jingQiIcon->x() + 20 * s);
    addChild(_jingqiTf);

    _list = base::make<components::QzList>();
    _list->setWidth(W);
    // The height is what the board leaves below the icon, never negative: at s 1, a board of 800
    // and an icon at y 100 give 450, while a board of 300 gives 0.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _jingQiIcon->y() - 250 * s));
    _list->setY(_jingQiIcon->y() + 40 * s);
    addChild(_list);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<JingQiListRender>());
    // Without the manager the list stays empty, but the rest of the panel is still built.
    if (auto* rendao = data::manager<data::RenDaoManager>())
        _list->setDataProvider(rendao->getRenDaoItemsByCanDuiHuan(_poolid, atlas));
    _list->setLayout(listLayout("middle"));

    // Sent last, when the label that shows the answer already exists.
    if (auto* client = data::ManagerSupport::client("requestQuerySoul")) client->modSpirit()->requestQuerySoul();
}

void JingQiPanel::onSoul(const net::data::player::SpiritSoulRes& res)
{
    // The handlers are registered in the constructor, before initUI makes the label, so a reply
    // can find none.
    if (_jingqiTf) _jingqiTf->setText(std::to_string(res.soul));
}

void JingQiPanel::onExchange(const net::data::player::SpiritExchangeRes& res)
{
    game::handlers::GameHandle::getInstance().addSystemNotice("成功兑换忍道");
    // The exchange reply carries the new balance itself, so no second query is needed.
    if (_jingqiTf) _jingqiTf->setText(std::to_string(res.soul));
    const auto panel = data::ManagerSupport::stored<net::data::player::SpiritPanelData>(Key::OPEN_RENDAO_PAGE);
    // Adds to the stored page record in place. Nothing is added when no such record is stored or
    // the reply names no item.
    if (panel && res.spirit) panel->spirits.array.push_back(res.spirit);
}

void JingQiPanel::dispose()
{
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    drop(_list);
    drop(_jingqiTf);
    drop(_jingQiIcon);
    drop(_desc);
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::rendao
