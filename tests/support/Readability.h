#pragma once
// Whether a player can read every text a screen shows, judged on what was drawn: each text a
// player reads (a text field with characters in it, on show under the screen's roots) gets a mark
// over each of its laid-out characters, the stage is drawn again as the picture was drawn, and
// where a mark does not show the picture hides that character: a control drawn above it covers it
// (its opaque pixels, or its bounds where it draws a solid skin), a clip of its parents cuts it,
// or it lies off the stage. The clip the model of the tree holds only says why: a character whose
// mark shows where a clip of its parents should hide it is a fault of its own (the clip was not
// drawn), and so is a text a clip hides whole (a list's row scrolled out of its view) whose marks
// show.
//
// A character counts as hidden when a good part of its box (a share of kHiddenShare of the box
// inset by a margin, for the side bearings and the line's leading) does not show. Not hidden:
// what a control of another screen covers (another child of the stage: a pop-up over the page
// with its overlay, a notice passing over every screen), and what a list cuts at an edge it
// scrolls towards (its next rows). A text is reported once, with its hidden
// characters and why, naming the control that covers them or the clip that cuts them.
//
//   const platform::BitmapData picture = shot();
//   for (const readability::Hidden& h : readability::unreadableTexts(*stage, {screen}, picture,
//                                                                    [&] { return shot(); }))
//       fault(h.kind, h.text);
#include <functional>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Stage;
} // namespace engine::display
namespace platform {
class BitmapData;
}

namespace readability {

// The share of a character's inset box that must be hidden for the character to count as hidden.
inline constexpr double kHiddenShare = 0.3;

struct Hidden {
    const char* kind; // screen_faults::kind::kUnreadable or kPastItsClip
    std::string text; // the field (its controls, outermost first, and its text), what is hidden and why
};

// The texts under `roots` (a pop-up, or the game's layer below the pop-ups) that `picture`, the
// stage as `draw` draws it, does not show whole. `draw` draws the stage again and reads it back,
// as the picture was drawn; it is called once, with the marks on.
std::vector<Hidden> unreadableTexts(engine::display::Stage& stage,
                                    const std::vector<const engine::display::DisplayObject*>& roots,
                                    const platform::BitmapData& picture,
                                    const std::function<platform::BitmapData()>& draw);

} // namespace readability
