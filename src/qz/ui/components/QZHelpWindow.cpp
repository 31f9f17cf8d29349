/*
 * Fills a pop-up frame with a title and one block of text: the panel is placed from the frame's
 * decoration, and the text from the panel. The base's configUI has to run first, because the
 * layout reads _huaWen and the end of the build writes to _titleField.
 */
#include "qz/ui/components/QZHelpWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

QZHelpWindow::QZHelpWindow(Data data, bool showCloseBtn, std::int32_t type)
    : QZPopupWindow(showCloseBtn, type), _data(std::move(data))
{
}

void QZHelpWindow::initialize()
{
    // Declared ahead of the base's initialize, so that a load started there covers this atlas too.
    addAtlas(CONTENT_ATLAS);
    QZPopupWindow::initialize();
}

void QZHelpWindow::configUI()
{
    QZPopupWindow::configUI();
    dropDesc();
    const double s = Constants::uiScale();

    _content = QZUtil::getImage("contentSkin", getAtlas(CONTENT_ATLAS));
    _content->setScale(s);
    // With s = 2 and a window of 800 x 600, the panel becomes 720 x 360 and the text field 640
    // wide.
    _content->setWidth(_width - 40 * s);
    _content->setHeight(_height - 120 * s);
    _content->setX(_huaWen->x() + 20 * s);
    _content->setY(_huaWen->y() + 90 * s);
    addChild(_content);

    _desc = base::make<engine::text::TextField>(std::int32_t(_content->width() - 40 * s),
                                                std::int32_t(_huaWen->height() - 40 * s), "", "Verdana",
                                                fonts::FontSize::LITTLE_SMALL(), 0x5C442A, false);
    _desc->setTouchable(false);
    _desc->setX(_content->x() + 20 * s);
    _desc->setY(_content->y() + 10 * s);
    _desc->setVAlign("top");
    _desc->setHAlign("left");
    addChild(_desc);

    _desc->setText(_data.text);
    _titleField->setText(_data.title);
}

void QZHelpWindow::dropDesc()
{
    // Null before the first configUI and after a dispose, so both callers may come here at any
    // time.
    if (!_desc) return;
    _desc->removeFromParent(true);
    _desc.reset();
}

void QZHelpWindow::dispose()
{
    dropDesc(); // before the window's teardown, which would dispose it as a child too
    QZPopupWindow::dispose();
}

} // namespace qz::ui::components
