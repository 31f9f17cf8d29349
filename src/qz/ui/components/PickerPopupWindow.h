#pragma once
// The pickers' pop-up: the standard frame with its close button over a game list of rows to pick
// one from, a close and a confirm button ("text_close", "text_ok" on "btn_upSkin2" of the frame's
// atlas) and a texture pool of its own for the rows' pictures, taken when the window is made (the
// rows are flattened again once it has loaded) and released once, when the window closes or is
// disposed. A subclass builds the list and calls makeButtons in its configUI, and acts on either
// button in onTrigger. Closing takes the buttons and the list off first.
//
//   _list = base::make<QzList>();              // sized, placed, its row class set, added
//   makeButtons(_height - 107 * s);            // close at the left, confirm 230 s right of it
//   layOutList("left");
//
// Ownership: holds the list and the buttons as children and the pool until it closes.
#include "qz/ui/components/QZPopupWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::events {
class Event;
}

namespace qz::ui::components {

class QZButton;
class QzList;

class PickerPopupWindow : public QZPopupWindow {
public:
    ~PickerPopupWindow() override;

    // The "triggered" listener of both buttons.
    virtual void onTrigger(engine::events::Event* event) = 0;
    void closeWindow() override;
    void dispose() override;

    const std::shared_ptr<QzList>& list() const { return _list; }
    const std::shared_ptr<QZButton>& quitButton() const { return _quitBtn; }
    const std::shared_ptr<QZButton>& okButton() const { return _okBtn; }

protected:
    PickerPopupWindow();

    // The two buttons at `y`: close at (width − 430 s) halved, confirm 230 s right of it.
    void makeButtons(double y);
    // The list scrolled vertically only, its rows stacked 2 points apart, aligned as given.
    void layOutList(std::string_view horizontalAlign);

    std::int32_t _poolid = 0;
    std::shared_ptr<QzList> _list;
    std::shared_ptr<QZButton> _quitBtn;
    std::shared_ptr<QZButton> _okBtn;

private:
    void faceLoadComplete();
    void releasePool();

    bool poolReleased_ = false;
};

} // namespace qz::ui::components
