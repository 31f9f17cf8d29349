/*
 * Shows one fixed text in the standard pop-up frame. The constructor takes the height, a texture
 * pool and, if asked, a place in the back-key queue; configUI later adds the text over the
 * finished frame, and dispose gives the pool and the place back.
 */
#include "qz/ui/components/TextHelpPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

} // namespace

TextHelpPopWindow::TextHelpPopWindow(std::string title, std::string text, bool queued)
    : QZPopupWindow(true, NORMAL), _title(std::move(title)), text_(std::move(text))
{
    // Set here, ahead of configUI, which falls back on it when there is no body picture.
    _height = Constants::StageHeight - 100 * Constants::uiScale();
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &TextHelpPopWindow::faceLoadComplete));
    if (queued) common::ReturnPanelHandler::inst().addToQueue(*this);
}

TextHelpPopWindow::~TextHelpPopWindow() = default;

std::string TextHelpPopWindow::linesText(std::span<const std::string_view> lines)
{
    std::string all;
    for (const std::string_view line : lines) (all += line) += "\n";
    return all;
}

// Has to run before configUI, which reads the title once; a later change would not reach the
// frame.
void TextHelpPopWindow::construct(const base::Value& args)
{
    if (args.at(0).isString()) _title = args.at(0).asString();
}

void TextHelpPopWindow::faceLoadComplete() {}

void TextHelpPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(_title);
    const double s = Constants::uiScale();
    // The strip and the body may both be missing: the text then starts from 0 and takes its size
    // from the window's own.
    const double topBottom = _topImag ? _topImag->y() + _topImag->height() : 0;
    const double bgWidth = _bg ? _bg->width() : _width;
    const double bgHeight = _bg ? _bg->height() : _height;
    _contentText = base::make<engine::text::TextField>(
        std::int32_t(bgWidth - 80 * s), std::int32_t(bgHeight - (_topImag ? _topImag->height() : 0) - 20 * s), "",
        "Verdana", fonts::FontSize::LITTLE_SMALL(), 0x5C442A);
    // 40 s in from the left, with a width 80 s under the frame's, leaves 40 s on the right as
    // well.
    _contentText->setX((_bg ? _bg->x() : 0) + 40 * s);
    _contentText->setY(topBottom + 50 * s);
    _contentText->setHAlign("left");
    _contentText->setVAlign("top");
    _contentText->setTouchable(false);
    _contentText->setText(text_);
    addChild(_contentText);
}

void TextHelpPopWindow::returnToLastPnl()
{
    closeWindow();
}

void TextHelpPopWindow::closeWindow()
{
    QZPopupWindow::closeWindow();
}

void TextHelpPopWindow::dispose()
{
    QZPopupWindow::dispose();
    _atlas.reset();
    if (_contentText) {
        _contentText->removeFromParent(true);
        _contentText = nullptr;
    }
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Done for every window, queued or not, so the queue keeps no reference to a disposed one.
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::components
