/*
 * Gives the fight pages free functions for a skip button that lives outside the page, on the
 * interface root. The page owns the state: it keeps the button pointer, the listening flag and the
 * decision whether skipping is allowed, and passes them in. Root touches go through
 * toggleSkipButton to show or hide the button, while the button's own trigger goes through
 * skipPressed. Because the button is not a child of the page, the page has to drop it explicitly
 * when it ends.
 */
#include "qz/ui/displays/fight/SkipButton.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/ui/components/QZButton.h"

namespace qz::ui::displays::fight {

using qz::common::Constants;

engine::display::DisplayObjectContainer* interfaceRoot()
{
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    return ui ? dynamic_cast<engine::display::DisplayObjectContainer*>(&ui->displayObject()) : nullptr;
}

std::shared_ptr<engine::display::Quad> addTouchArea(engine::display::DisplayObjectContainer& page)
{
    auto area = base::make<engine::display::Quad>(Constants::StageWidth, Constants::StageHeight);
    area->setAlpha(0); // drawn never, hit still
    page.addChildAt(area, 0);
    return area;
}

// Asking for the state already held changes nothing, so the listener is not added twice. Without
// an interface root the flag keeps its value, and a later call can try again.
void listenToRootTouch(bool on, bool& listening, const SkipListener& listener)
{
    if (on == listening) return;
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    if (!ui) return;
    if (on) {
        ui->displayObject().addEventListener(engine::events::TouchEvent::TOUCH, listener);
    } else {
        ui->displayObject().removeEventListener(engine::events::TouchEvent::TOUCH, listener);
    }
    listening = on;
}

std::shared_ptr<components::QZButton> makeSkipButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                     engine::display::DisplayObjectContainer& fallback,
                                                     const SkipListener& onTriggered)
{
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(qz::common::QZUtil::getImage("qz_ui_btn_jump1", atlas));
    button->setVisible(false);
    if (auto* root = interfaceRoot()) {
        root->addChild(button);
    } else {
        fallback.addChild(button);
    }
    // The position comes from the button's own size, so the skin is set before this. A button 200
    // wide on a stage 640 wide gets x = 220. The position is not worked out again when
    // enableSkipButton changes the skins.
    button->setX((Constants::StageWidth - button->width()) * 0.5);
    button->setY(Constants::StageHeight - button->height() - qz::common::QZUtil::numberDPITrans(10));
    button->addEventListener(engine::events::Event::TRIGGERED, onTriggered);
    return button;
}

// The target of a touch can be a child inside the button, hence the contains test besides the
// comparison of pointers.
bool onSkipButton(const components::QZButton* button, const engine::events::Event& event)
{
    if (!button) return false;
    const auto* target = dynamic_cast<const engine::display::DisplayObject*>(event.target());
    return target && (target == button || button->contains(target));
}

void toggleSkipButton(components::QZButton* button, engine::events::Event* event, engine::display::Stage* stage)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Touches that are still moving, or that belong to another stage, leave before the event is
    // stopped and go on to other listeners.
    if (!touches || !stage || !touches->getTouch(stage, engine::events::TouchPhase::ENDED)) return;
    touches->stopPropagation();
    if (button && !onSkipButton(button, *touches)) button->setVisible(!button->visible());
}

void enableSkipButton(components::QZButton& button, const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    button.setIsEnabled(true);
    button.setDefaultSkin(qz::common::QZUtil::getImage("qz_ui_btn_jump", atlas));
    button.setDownSkin(qz::common::QZUtil::getImage("qz_ui_btn_jump_down", atlas));
}

bool skipPressed(const components::QZButton* button, const engine::events::Event* event, bool enabled)
{
    // The test uses currentTarget, the object whose listener is running, and not the inner part
    // that onSkipButton looks for.
    if (!event || !button || event->currentTarget() != button) return false;
    if (!enabled) game::handlers::GameHandle::getInstance().addSystemNotice("队长，敌况未明，不能跳过战斗");
    return enabled;
}

// Pass the same listener that makeSkipButton was given, otherwise the removal has nothing to
// match. A second call finds null and returns.
void dropSkipButton(std::shared_ptr<components::QZButton>& button, const SkipListener& onTriggered)
{
    if (!button) return;
    button->removeEventListener(engine::events::Event::TRIGGERED, onTriggered);
    button->removeFromParent(true);
    button = nullptr;
}

} // namespace qz::ui::displays::fight
