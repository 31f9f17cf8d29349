#pragma once
// The standard pop-up frame: a nine-slice panel of the atlas "ui_popupwindow" with a title strip, a
// body decoration, a title text and an optional close button. Subclasses build their body in
// configUI and close with closeWindow; the window is shown through QZPopUpManager.
//
//   class GiftWindow : public QZPopupWindow {
//   public:
//       GiftWindow() : QZPopupWindow(true) { configSize(500 * uiScale, 400 * uiScale); }
//   protected:
//       void configUI() override            // the frame exists; _atlas is "ui_popupwindow"
//       {
//           setTitle("礼包");
//           auto ok = createButton("", "btn_upSkin2", "btn_upSkin2_down");
//           ok->addEventListener(Event::TRIGGERED, Listener(this, &GiftWindow::onOk));
//       }
//   };
//   QZPopUpManager::addPopUp(base::make<GiftWindow>());
//
// Life: initialize declares "ui_popupwindow" (after any atlases a subclass declared first) and
// loads; initUI builds the frame, hides the busy indicator, runs configUI, and places the
// decoration one frame later. Before the build, configSize and showCloseBtn only store their
// values and a title or title colour is dropped.
//
// Default size, with s = Constants::uiScale(): the stage width less 20s; 800s high when the stage
// is taller than that, else the stage height less 100s.
//
// Ownership: the frame's parts are children, disposed with the window; dispose releases the atlas
// through the screen base.
#include "qz/ui/components/PopupFrame.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}

namespace qz::ui::components {

class QZPopupWindow : public PopupFrame {
public:
    static constexpr const char* ATLAS = "ui_popupwindow";

    explicit QZPopupWindow(bool showCloseBtn = false, std::int32_t type = NORMAL);

    double width() const override { return _width; }
    double height() const override { return _height; }

    // Stores the size; on a built window also resizes the background and the title's width at
    // once and places the decoration again on the next frame.
    virtual void configSize(double width, double height);
    // Centres the decoration in the body below the strip, 20s kept free at the bottom.
    virtual void updateDisplayList();

    const std::shared_ptr<engine::display::Image>& decoration() const { return _huaWen; }
    const std::shared_ptr<engine::display::Image>& titleStrip() const { return _topImag; }

protected:
    void initUI() override;
    void addCloseButton() override;

    std::shared_ptr<engine::display::Image> _huaWen;
    std::shared_ptr<engine::display::Image> _topImag;
    double _width;
    double _height;
};

} // namespace qz::ui::components
