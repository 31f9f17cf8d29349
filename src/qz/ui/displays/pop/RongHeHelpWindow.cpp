/*
 * Lays one fixed text over a skinned panel inside the standard pop-up frame. The panel hangs from
 * the frame's `_huaWen` picture and the text from the panel, so the base class must build its
 * frame first.
 */
#include "qz/ui/displays/pop/RongHeHelpWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

using qz::common::Constants;

namespace {

constexpr const char* PANEL_ATLAS = "ui_popupwindow2";

} // namespace

RongHeHelpWindow::RongHeHelpWindow(bool showCloseBtn, std::int32_t type) : QZPopupWindow(showCloseBtn, type) {}

RongHeHelpWindow::~RongHeHelpWindow() = default;

void RongHeHelpWindow::construct(const base::Value& args)
{
    setShowCloseBtn(args.at(0).toBool());
    _type = args.at(1).toInt();
}

void RongHeHelpWindow::initialize()
{
    // Named before the base class initialises, since initUI looks the panel's picture up in this
    // atlas.
    addAtlas(PANEL_ATLAS);
    QZPopupWindow::initialize();
}

void RongHeHelpWindow::initUI()
{
    QZPopupWindow::initUI();
    // A repeated build first drops the earlier text field, so that two texts never overlap.
    dropDesc();
    const double s = Constants::uiScale();
    auto panel = qz::common::QZUtil::getImage("contentSkin", getAtlas(PANEL_ATLAS));
    // The 40 units taken off the width match the 20-unit inset on the left, leaving 20 on the
    // right as well.
    panel->setWidth(_width - 40 * s);
    panel->setHeight(_height - 120 * s);
    panel->setX(_huaWen->x() + 20 * s);
    panel->setY(_huaWen->y() + 90 * s);
    addChild(panel);

    _desc = base::make<engine::text::TextField>(std::int32_t(panel->width() - 40 * s),
                                                std::int32_t(panel->height() - 40 * s), HELP_TEXT, "Verdana",
                                                fonts::FontSize::LITTLE_SMALL(), 0x5C442A, false);
    _desc->setTouchable(false);
    _desc->setX(panel->x() + 20 * s);
    _desc->setY(panel->y() + 10 * s);
    _desc->setVAlign("top");
    _desc->setHAlign("left");
    addChild(_desc);
    setTitle("进阶帮助");
}

void RongHeHelpWindow::dropDesc()
{
    // Does nothing when no text was built, so both initUI and dispose may call it freely.
    if (!_desc) return;
    _desc->removeFromParent(true);
    _desc.reset();
}

void RongHeHelpWindow::dispose()
{
    QZPopupWindow::dispose();
    dropDesc();
}

} // namespace qz::ui::displays::pop
