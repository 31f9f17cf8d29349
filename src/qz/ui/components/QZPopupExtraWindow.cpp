/*
 * Builds a plain pop-up frame from one atlas: panel, title field, optional close button, then the
 * subclass's body. The order in initUI matters, since the close button is placed from the panel's
 * width and configUI may set the title.
 */
#include "qz/ui/components/QZPopupExtraWindow.h"

#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components {

namespace {

using qz::common::Constants;

} // namespace

QZPopupExtraWindow::QZPopupExtraWindow(bool showCloseBtn, std::int32_t type)
    : PopupFrame(ATLAS, showCloseBtn, type), _width(defaultWidth()), _height(defaultHeight())
{
}

void QZPopupExtraWindow::initUI()
{
    const double s = Constants::uiScale();
    _atlas = getAtlas(ATLAS);

    makePanel("bg", _width, _height);

    makeTitleField(_width - 50 * s, 150 * s, fonts::FontSize::LITTLE_SMALL(), 0x341D09, "left");
    // Worked from the stage width, not _width: at s = 1, a stage of 640 and a field of 570 pass 60
    // to halved.
    _titleField->setX(halved(Constants::StageWidth - _titleField->width() - 10 * s));
    _titleField->setMy(80);

    if (_showCloseBtn) addCloseButton();
    common::Loading::hideLoading();
    configUI();
}

void QZPopupExtraWindow::addCloseButton()
{
    makeCloseButton("close", "close", engine::events::TouchEvent::TOUCH);
    _closeBtn->setX(_bg->width() - _closeBtn->width());
}

// The stored size is what width and height report, and what initUI uses if the frame is not built
// yet.
void QZPopupExtraWindow::configSize(double width, double height)
{
    _width = width;
    _height = height;
    resizePanel(width, height);
}

} // namespace qz::ui::components
