/*
 * Builds a small pop-up from the top down: the title strip fixes the width, the body hangs below
 * it, and the decoration, title and close button are then measured from those two. The frame is
 * complete before configUI runs, so a subclass can place its content against it. Until the body
 * exists, the size getters answer with fixed figures.
 */
#include "qz/ui/components/SmallPopupWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

SmallPopupWindow::SmallPopupWindow(bool showCloseBtn) : PopupFrame(ATLAS, showCloseBtn, NORMAL) {}

double SmallPopupWindow::width() const
{
    return _bg ? _bg->width() : 623 * Constants::uiScale();
}

double SmallPopupWindow::height() const
{
    return _bg ? _bg->height() : 354 * Constants::uiScale();
}

void SmallPopupWindow::initUI()
{
    const double s = Constants::uiScale();
    _atlas = getAtlas(ATLAS);

    _topImag = QZUtil::getImage("tittle", _atlas, false);
    _topImag->setScale(2 * s);
    addChild(_topImag);

    _bg = QZUtil::getImage("popup_bg", _atlas, false);
    _bg->setScale(s);
    // Width and height are set after the scale so that they have the last word; the body then
    // matches the strip exactly.
    _bg->setWidth(_topImag->width());
    _bg->setHeight(250 * s);
    _bg->setY(_topImag->y() + _topImag->height());
    addChild(_bg);

    _huaWen = QZUtil::getImage("contentHuaWeb", _atlas, false);
    _huaWen->setScale(s);
    // Being 40 s narrower and 20 s lower than the body leaves 20 s free at each side and 10 s
    // above and below.
    _huaWen->setWidth(_bg->width() - 40 * s);
    _huaWen->setHeight(_bg->height() - 20 * s);
    _huaWen->setX(halved(_bg->width() - _huaWen->width()));
    _huaWen->setY(_bg->y() + 10 * s);
    addChild(_huaWen);

    makeTitleField(_topImag->width(), QZUtil::numberDPITransPC(20), fonts::FontSize::H1(), 0, "center");
    _titleField->setY(10 * s);

    // Must follow the body, whose width places the button.
    if (_showCloseBtn) addCloseButton();
    configUI();
    common::Loading::hideLoading();
}

void SmallPopupWindow::addCloseButton()
{
    makeCloseButton("btn_close_upskin", "btn_close_downskin", engine::events::Event::TRIGGERED);
    _closeBtn->setX(_bg->width() - _closeBtn->width());
    _closeBtn->setY(-10 * Constants::uiScale());
}

void SmallPopupWindow::onCloseHandler(engine::events::Event*)
{
    closeWindow();
}

std::shared_ptr<QZButton> SmallPopupWindow::createButton(std::string_view icon, std::string_view upSkin,
                                                         std::string_view downSkin)
{
    auto button = PopupFrame::createButton(icon, upSkin, downSkin);
    // Skipped without an icon name, which would otherwise ask the atlas for a bare "_down".
    if (!icon.empty()) button->setDownIcon(QZUtil::getImage(std::string(icon) + "_down", _atlas, true));
    return button;
}

void SmallPopupWindow::dispose()
{
    for (auto* part : {&_topImag, &_huaWen}) {
        if (!*part) continue;
        (*part)->removeFromParent(true);
        // Emptied so that a repeated dispose passes over the part.
        part->reset();
    }
    PopupFrame::dispose();
}

} // namespace qz::ui::components
