#include "qz/ui/components/QZPopupWindow.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

QZPopupWindow::QZPopupWindow(bool showCloseBtn, std::int32_t type) : UIWindow(type), _showCloseBtn(showCloseBtn)
{
    const double s = Constants::uiScale();
    _width = Constants::StageWidth - 20 * s;
    _height = Constants::StageHeight > 800 * s ? 800 * s : Constants::StageHeight - 100 * s;
}

void QZPopupWindow::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void QZPopupWindow::initUI()
{
    const double s = Constants::uiScale();
    _atlas = getAtlas(ATLAS);

    auto bg = QZUtil::getScale9Image("popup_bg", _atlas, base::Rectangle{14, 10, 285, 275});
    bg->setTextureScale(2 * s);
    bg->setWidth(_width);
    bg->setHeight(_height);
    _bg = bg;
    addChildAt(_bg, 0);

    _topImag = QZUtil::getImage("tittle", _atlas, false);
    _topImag->setScale(2 * s);
    _topImag->setWidth(_bg->width());

    _huaWen = QZUtil::getImage("contentHuaWeb", _atlas, false);
    // Scaled to the body's height; the body's width does not limit it.
    const double v = (_height - _topImag->height() - 20 * s) / _huaWen->height();
    _huaWen->setWidth(_huaWen->width() * v);
    _huaWen->setHeight(_huaWen->height() * v);
    addChild(_huaWen);
    addChild(_topImag);

    _titleField = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(60 * s), "", "Verdana",
                                                      QZUtil::getFontDPI(10), 0x341D09, false);
    _titleField->setHAlign("center");
    _titleField->setVAlign("top");
    _titleField->setMy(5);
    addChild(_titleField);

    if (_showCloseBtn) addCloseButton();
    common::Loading::hideLoading();
    configUI();
    callater(Callater(this, [this] { updateDisplayList(); }));
}

void QZPopupWindow::addCloseButton()
{
    _closeBtn = base::make<QZButton>();
    _closeBtn->setDefaultSkin(QZUtil::getImage("btn_close_upskin", _atlas, false));
    _closeBtn->setDownSkin(QZUtil::getImage("btn_close_downskin", _atlas, false));
    _closeBtn->setX(_bg->width() - 7.0 / 8 * _closeBtn->width());
    _closeBtn->setY(-1.0 / 8 * _closeBtn->height());
    addChild(_closeBtn);
    _closeBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &QZPopupWindow::onCloseHandler));
}

void QZPopupWindow::setShowCloseBtn(bool value)
{
    if (value == _showCloseBtn) return;
    _showCloseBtn = value;
    if (_showCloseBtn && !_closeBtn && _bg) addCloseButton();
}

void QZPopupWindow::configSize(double width, double height)
{
    _width = width;
    _height = height;
    if (!_bg) return;
    _bg->setWidth(width);
    _bg->setHeight(height);
    _titleField->setWidth(width);
    callater(Callater(this, [this] { updateDisplayList(); }));
}

void QZPopupWindow::updateDisplayList()
{
    if (!_huaWen || !_topImag) return;
    const double s = Constants::uiScale();
    _huaWen->setX((_width - _huaWen->width()) / 2);
    _huaWen->setY(_topImag->height() + (_height - _topImag->height() - _huaWen->height() - 20 * s) / 2);
}

void QZPopupWindow::setTitle(std::string_view text)
{
    if (!text.empty() && _titleField) _titleField->setText(text);
}

void QZPopupWindow::setTitleColor(std::uint32_t color)
{
    if (color != 0 && _titleField) _titleField->setColor(color);
}

std::shared_ptr<QZButton> QZPopupWindow::createButton(std::string_view icon, std::string_view upSkin,
                                                      std::string_view downSkin)
{
    auto button = base::make<QZButton>();
    button->setDefaultSkin(QZUtil::getImage(upSkin, _atlas, true));
    if (!downSkin.empty()) button->setDownSkin(QZUtil::getImage(downSkin, _atlas, true));
    if (!icon.empty()) button->setIcon(QZUtil::getImage(icon, _atlas, true));
    addChild(button);
    return button;
}

void QZPopupWindow::onCloseHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !_closeBtn) return;
    if (touches->getTouch(_closeBtn.get(), engine::events::TouchPhase::ENDED)) closeWindow();
}

void QZPopupWindow::closeWindow()
{
    const auto self = sharedAs<QZPopupWindow>();
    kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
}

void QZPopupWindow::dispose()
{
    if (_closeBtn) {
        _closeBtn->removeFromParent(true);
        _closeBtn.reset();
    }
    if (_titleField) {
        _titleField->removeFromParent(true);
        _titleField.reset();
    }
    UIWindow::dispose();
}

} // namespace qz::ui::components
