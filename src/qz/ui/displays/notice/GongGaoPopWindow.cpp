/*
 * Frames the announcement list in a pop-up. The constructor opens a texture pool and joins the
 * back-key queue, and dispose gives up both after the base class is done. The title is only stored
 * until configUI applies it, so construct has to run before that to have an effect.
 */
#include "qz/ui/displays/notice/GongGaoPopWindow.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/displays/notice/GongGaoList.h"

#include <utility>

namespace qz::ui::displays::notice {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

GongGaoPopWindow::GongGaoPopWindow(std::string title) : QZPopupWindow(true, NORMAL), _title(std::move(title))
{
    _height = Constants::StageHeight - 65 * Constants::uiScale();
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &GongGaoPopWindow::faceLoadComplete));
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

GongGaoPopWindow::~GongGaoPopWindow() = default;

void GongGaoPopWindow::construct(const base::Value& args)
{
    const base::Value title = args.at(0);
    _title = title.isString() ? title.asString() : std::string();
}

void GongGaoPopWindow::initialize()
{
    // Added ahead of the base class's set-up because configUI asks for this atlas by name.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void GongGaoPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle(_title);
    _thisAtlas = getAtlas(ATLAS);
    _content = base::make<GongGaoList>(_thisAtlas);
    _content->setX(35 * u);
    _content->setY(100 * u);
    // Position and size are set before the list is added, since the list caps its cards at this
    // width; the height only holds until its last card is drawn.
    _content->setWidth(_width - 70 * u);
    _content->setHeight(Constants::MainBoardHeight - _content->y() - 20 * Constants::RationScreenHeight);
    addChild(_content);
}

// Nothing here waits for the pool, as the list is given the atlas directly.
void GongGaoPopWindow::faceLoadComplete() {}

void GongGaoPopWindow::returnToLastPnl()
{
    closeWindow();
}

void GongGaoPopWindow::dispose()
{
    if (_content) {
        _content->removeFromParent(true);
        _content.reset();
    }
    _thisAtlas.reset();
    QZPopupWindow::dispose();
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::notice
