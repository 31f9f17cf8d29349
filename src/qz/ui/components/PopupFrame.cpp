/*
 * Holds the steps from which framed windows are put together: loading the atlas, then making the
 * panel, title, close button and body buttons from it. The make functions read _atlas, so they
 * belong after the load that initialize starts. Title setters check for the text field and
 * setShowCloseBtn checks for the panel, which lets callers use them at any time. Closing removes
 * the window first and then lets the next queued one appear.
 */
#include "qz/ui/components/PopupFrame.h"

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
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"

#include <cmath>
#include <utility>

namespace qz::ui::components {

using qz::common::Constants;
using qz::common::QZUtil;

PopupFrame::PopupFrame(std::string atlasName, bool showCloseBtn, std::int32_t type)
    : UIWindow(type), _showCloseBtn(showCloseBtn), atlasName_(std::move(atlasName))
{
}

double PopupFrame::halved(double value)
{
    // Infinity and NaN become 0, since converting them to an integer is undefined. 191.8 gives 191
    // and then 95; a negative value rounds down in the shift, so -3.7 gives -3 and then -2.
    const std::int32_t whole = std::isfinite(value) ? std::int32_t(value) : 0;
    return whole >> 1;
}

void PopupFrame::initialize()
{
    UIWindow::initialize();
    // The name has to be declared before loadAtlas is called, or the load would not include it.
    addAtlas(atlasName_);
    loadAtlas();
}

void PopupFrame::setShowCloseBtn(bool value)
{
    if (value == _showCloseBtn) return;
    _showCloseBtn = value;
    // _bg serves as the sign that the frame is built; earlier than that, only the flag is kept.
    if (_showCloseBtn && !_closeBtn && _bg) addCloseButton();
}

double PopupFrame::defaultWidth()
{
    return Constants::StageWidth - 20 * Constants::uiScale();
}

double PopupFrame::defaultHeight()
{
    const double s = Constants::uiScale();
    // At scale 1 a stage 1136 high gives 800 and one 700 high gives 600. A stage of exactly 800
    // takes the second branch and gives 700.
    return Constants::StageHeight > 800 * s ? 800 * s : Constants::StageHeight - 100 * s;
}

void PopupFrame::makeCloseButton(std::string_view upSkin, std::string_view downSkin, std::string_view eventType)
{
    _closeBtn = base::make<QZButton>();
    _closeBtn->setName("closeBtn"); // for whoever closes pop-ups as a player does (the end-to-end runs)
    _closeBtn->setDefaultSkin(QZUtil::getImage(upSkin, _atlas, false));
    _closeBtn->setDownSkin(QZUtil::getImage(downSkin, _atlas, false));
    addChild(_closeBtn);
    _closeBtn->addEventListener(eventType, Listener(this, &PopupFrame::onCloseHandler));
}

void PopupFrame::makePanel(std::string_view texture, double width, double height)
{
    auto panel = QZUtil::getScale9Image(texture, _atlas, base::Rectangle{14, 10, 285, 275});
    panel->setTextureScale(2 * Constants::uiScale());
    panel->setWidth(width);
    panel->setHeight(height);
    _bg = panel;
    // Index 0 puts the panel behind children that were added before it.
    addChildAt(_bg, 0);
}

bool PopupFrame::resizePanel(double width, double height)
{
    if (!_bg) return false;
    _bg->setWidth(width);
    _bg->setHeight(height);
    _titleField->setWidth(width);
    return true;
}

void PopupFrame::makeTitleField(double width, double height, std::int32_t size, std::uint32_t color,
                                std::string_view hAlign)
{
    _titleField = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), "", "Verdana", size,
                                                      color, false);
    _titleField->setHAlign(hAlign);
    _titleField->setVAlign("top");
    addChild(_titleField);
}

void PopupFrame::setTitle(std::string_view text)
{
    // An empty text keeps the present title, so this cannot be used to clear it.
    if (!text.empty() && _titleField) _titleField->setText(text);
}

void PopupFrame::setTitleColor(std::uint32_t color)
{
    // 0 stands for no colour given, so pure black cannot be set through here.
    if (color != 0 && _titleField) _titleField->setColor(color);
}

std::shared_ptr<QZButton> PopupFrame::createButton(std::string_view icon, std::string_view upSkin,
                                                   std::string_view downSkin)
{
    auto button = base::make<QZButton>();
    button->setDefaultSkin(QZUtil::getImage(upSkin, _atlas, true));
    if (!downSkin.empty()) button->setDownSkin(QZUtil::getImage(downSkin, _atlas, true));
    if (!icon.empty()) {
        button->setIcon(QZUtil::getImage(icon, _atlas, true));
        // Named after its caption, so that a player's steps can find it ("text_close").
        button->setName(std::string(icon));
    }
    addChild(button);
    return button;
}

void PopupFrame::onCloseHandler(engine::events::Event* event)
{
    // An event that is not a touch gives null here and closes nothing. A frame that passes
    // makeCloseButton another kind of event type must therefore override this handler.
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (touches && _closeBtn && touches->getTouch(_closeBtn.get(), engine::events::TouchPhase::ENDED)) closeWindow();
}

void PopupFrame::closeWindow()
{
    // The pop-up layer may hold the last other reference, and removal drops it while this method
    // is still running.
    const auto self = sharedAs<PopupFrame>(); // alive until the end of the close
    kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
}

void PopupFrame::dispose()
{
    // Each member is emptied after its removal, so a repeated dispose skips it.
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
