/*
 * Builds the standard pop-up frame and keeps its decoration centred in the body. initUI creates
 * the parts and sizes the decoration once, then runs configUI; updateDisplayList, queued through
 * callater by initUI and configSize, only places it.
 */
#include "qz/ui/components/QZPopupWindow.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

QZPopupWindow::QZPopupWindow(bool showCloseBtn, std::int32_t type)
    : PopupFrame(ATLAS, showCloseBtn, type), _width(defaultWidth()), _height(defaultHeight())
{
}

void QZPopupWindow::initUI()
{
    const double s = Constants::uiScale();
    _atlas = getAtlas(ATLAS);

    makePanel("popup_bg", _width, _height);

    _topImag = QZUtil::getImage("tittle", _atlas, false);
    // The scale fixes the strip's height; the width set next stretches it across the panel and
    // leaves that height alone.
    _topImag->setScale(2 * s);
    _topImag->setWidth(_bg->width());

    _huaWen = QZUtil::getImage("contentHuaWeb", _atlas, false);
    // Scaled to the body's height; the body's width does not limit it.
    const double v = (_height - _topImag->height() - 20 * s) / _huaWen->height();
    // One factor for both sides keeps the proportions: at s = 1, a height of 800 and a strip of 60
    // leave 720, so a decoration 360 high is doubled.
    _huaWen->setWidth(_huaWen->width() * v);
    _huaWen->setHeight(_huaWen->height() * v);
    addChild(_huaWen);
    addChild(_topImag);

    makeTitleField(_width, 60 * s, QZUtil::getFontDPI(10), 0x341D09, "center");
    _titleField->setMy(5);

    if (_showCloseBtn) addCloseButton();
    common::Loading::hideLoading();
    configUI();
    callater(Callater(this, [this] { updateDisplayList(); }));
}

void QZPopupWindow::addCloseButton()
{
    makeCloseButton("btn_close_upskin", "btn_close_downskin", engine::events::TouchEvent::TOUCH);
    // An eighth of the button overhangs the corner: 80 wide on a panel of 600, it starts at 530
    // and ends at 610.
    _closeBtn->setX(_bg->width() - 7.0 / 8 * _closeBtn->width());
    _closeBtn->setY(-1.0 / 8 * _closeBtn->height());
}

void QZPopupWindow::configSize(double width, double height)
{
    _width = width;
    _height = height;
    if (resizePanel(width, height)) callater(Callater(this, [this] { updateDisplayList(); }));
}

void QZPopupWindow::updateDisplayList()
{
    // Before the build there is nothing to place.
    if (!_huaWen || !_topImag) return;
    const double s = Constants::uiScale();
    _huaWen->setX((_width - _huaWen->width()) / 2);
    // At s = 1, with height 800, strip 60 and decoration 600, y is 60 + 120 / 2 = 120.
    _huaWen->setY(_topImag->height() + (_height - _topImag->height() - _huaWen->height() - 20 * s) / 2);
}

} // namespace qz::ui::components
