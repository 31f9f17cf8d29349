#pragma once
// What the fight pages share about their skip button: it lies on the interface root itself (not
// on the page), hidden and centred 10 points above the bottom; a finished touch anywhere but on it
// shows or hides it; once skipping is allowed it takes the enabled skins.
//
// The pages' own parts take no touch (the background, the cards, the morale plates, the effects),
// so a touch on them would end at the stage and never reach the interface root: each page lays
// an invisible, touchable area the size of the stage under them (its background, added at index
// 0 after it, lies below), which takes the touch and lets it bubble up to the root.
//
//   addTouchArea(*this);
//   _btnJump = makeSkipButton(getAtlas("ui_fight"), *this, Listener(this, &Page::pressed));
//   listenToRootTouch(true, _listening, Listener(this, &Page::touched));
//   ... touched(event): toggleSkipButton(_btnJump.get(), event, stage());
//   ... enableSkipButton(*_btnJump, getAtlas("ui_fight"));
//   ... pressed(event): if (skipPressed(_btnJump.get(), event, skippable)) skip();
//   ... dispose: dropSkipButton(_btnJump, Listener(this, &Page::pressed));
#include "engine/events/EventDispatcher.h"

#include <memory>

namespace engine::display {
class DisplayObjectContainer;
class Quad;
class Stage;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::fight {

using SkipListener = engine::events::EventDispatcher::Listener;

// The interface root as a container; null without one.
engine::display::DisplayObjectContainer* interfaceRoot();
// The invisible, touchable stage-sized area at index 0 of `page`.
std::shared_ptr<engine::display::Quad> addTouchArea(engine::display::DisplayObjectContainer& page);
// Starts or stops listening to the interface root's "touch"; `listening` keeps the state.
void listenToRootTouch(bool on, bool& listening, const SkipListener& listener);
// The hidden button "qz_ui_btn_jump1" of `atlas` on the interface root (on `fallback` without
// one), its "triggered" going to `onTriggered`.
std::shared_ptr<components::QZButton> makeSkipButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                     engine::display::DisplayObjectContainer& fallback,
                                                     const SkipListener& onTriggered);
// Whether the event's target is the button or a part of it.
bool onSkipButton(const components::QZButton* button, const engine::events::Event& event);
// A touch that ended on `stage`: stopped, and the button shown or hidden unless it is on it.
void toggleSkipButton(components::QZButton* button, engine::events::Event* event, engine::display::Stage* stage);
// The button enabled, with the skins "qz_ui_btn_jump" and "qz_ui_btn_jump_down" of `atlas`.
void enableSkipButton(components::QZButton& button, const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
// A "triggered" of the button: whether the page may skip now (`enabled`); pressed before, the
// notice "队长，敌况未明，不能跳过战斗" and false. An event of anything else is false.
bool skipPressed(const components::QZButton* button, const engine::events::Event* event, bool enabled);
// The button taken off the interface root and disposed, its listener removed; null after.
void dropSkipButton(std::shared_ptr<components::QZButton>& button, const SkipListener& onTriggered);

} // namespace qz::ui::displays::fight
