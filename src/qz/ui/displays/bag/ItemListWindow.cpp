/*
 * Supplies the frame that the bag's list windows build on. A subclass calls buildParts() from its
 * configUI() to create the headline, OK button and empty list, and then fills the list with rows
 * that load their icons into _poolId. closeWindow() takes the parts down and nulls them, and
 * dispose() drops what is left and returns the pool.
 */
#include "qz/ui/displays/bag/ItemListWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::bag {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

// Used to declare the atlas in initialize() and to fetch it in buildParts(); both need the same
// name.
constexpr const char* kBagAtlas = "ui_bag";

} // namespace

ItemListWindow::ItemListWindow() : QZPopupWindow(true, NORMAL)
{
    _poolId = ResTexturePool::getInstance().addOnePool(nullptr);
}

ItemListWindow::~ItemListWindow() = default;

void ItemListWindow::initialize()
{
    addAtlas(kBagAtlas); // declared before the frame's, so it is in when the window is built
    QZPopupWindow::initialize();
}

// The order counts: the list's top comes from the headline, and its height needs the button's. At
// scale 1, with a window 700 high, a gap of 55 and a button 60 high, the list starts at 78 + 55 =
// 133, is 467 high and ends at 600, exactly the button's top.
void ItemListWindow::buildParts(const std::string& headline, double listX, double listGap, double listRight)
{
    const double s = Constants::uiScale();
    _libaoAtlas = getAtlas(kBagAtlas);

    _label = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(60 * s), headline, "Verdana",
                                                 fonts::FontSize::H2(), 0x460A00, true);
    _label->setHAlign("center");
    _label->setVAlign("top");
    _label->setMy(78);
    _label->setTouchable(false);
    addChild(_label);

    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ItemListWindow::onTouchOkHandler));

    _content = base::make<common::layerScrollController::LayerScrollContainer>();
    _content->setMx(listX);
    _content->setY(_label->y() + listGap * s);
    _content->unTouchableAllLayer();
    _content->scrollerProperties()->set("horizontalScrollPolicy", "off");
    addChild(_content);

    _okBtn->setX((_width - _okBtn->width()) / 2);
    _okBtn->setY(_height - _okBtn->height() - 40 * s);
    // In a window 600 wide at scale 1, x 50 with a right margin of 20 gives 530; a negative margin
    // gives 560 whatever the x.
    _content->setWidth(listRight < 0 ? _width - 40 * s : _width - _content->x() - listRight * s);
    _content->setHeight(_height - _content->y() - _okBtn->height() - 40 * s);
}

void ItemListWindow::onTouchOkHandler(engine::events::Event*)
{
    closeWindow();
}

// Each part is tested first, so a call before buildParts() or a second call skips straight to the
// base.
void ItemListWindow::closeWindow()
{
    if (_label) {
        _label->removeFromParent(true);
        _label.reset();
    }
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &ItemListWindow::onTouchOkHandler));
        _okBtn->removeFromParent(true);
        _okBtn.reset();
    }
    if (_content) {
        _content->removeFromParent(true);
        _content.reset();
    }
    QZPopupWindow::closeWindow();
}

// Guarded by a flag, so repeated disposal releases the id once.
void ItemListWindow::releasePool()
{
    if (poolReleased_) return;
    poolReleased_ = true;
    ResTexturePool::getInstance().releaseOnePool(_poolId);
}

// May run without closeWindow() before it, so it drops the pointers itself.
void ItemListWindow::dispose()
{
    _label.reset();
    _okBtn.reset();
    _content.reset();
    _libaoAtlas.reset();
    releasePool();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::bag
