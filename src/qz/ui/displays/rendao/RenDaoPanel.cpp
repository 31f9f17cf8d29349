/*
 * Shows a description image with a vertically scrolling column of the player's items under it. The
 * texture pool is opened in the constructor, so its id is ready when initUI hands it, with the
 * atlas, to the manager that supplies the rows' items. The list is filled once per build and
 * nothing here refreshes it later. dispose gives the pool back before it takes the parts apart.
 */
#include "qz/ui/displays/rendao/RenDaoPanel.h"

#include "engine/display/Image.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoOwenListRender.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"

namespace qz::ui::displays::rendao {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

RenDaoPanel::RenDaoPanel()
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RenDaoPanel::okFun));
}

RenDaoPanel::~RenDaoPanel() = default;

void RenDaoPanel::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void RenDaoPanel::initUI()
{
    QZKitControl::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();

    _desc = regionImage("desc_rendao", atlas, ATLAS);
    _desc->setScale(s);
    _desc->setX(truncatedHalf(Constants::StageWidth - _desc->width()));
    addChild(_desc);

    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    // Clamped so that a short board gives 0 instead of a negative height: with the description at
    // y 0 and a scale of 1, a board of 800 leaves 550 and one of 200 leaves 0.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _desc->y() - 250 * s));
    _list->setY(_desc->y() + 30 * s);
    addChild(_list);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<RenDaoOwenListRender>());
    if (auto* rendao = data::manager<data::RenDaoManager>())
        _list->setDataProvider(rendao->getOwenRenDaoItems(_poolid, atlas));
    _list->setLayout(listLayout("top"));
}

void RenDaoPanel::dispose()
{
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    drop(_list);
    drop(_desc);
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::rendao
