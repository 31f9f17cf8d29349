#pragma once
// The small pop-up frame of fixed size from the atlas "ui_small_popup_window": a title strip, the
// body below it with its decoration, a centred title and an optional close button that closes the
// window on a completed tap. Subclasses build their body in configUI and close with closeWindow;
// the window is shown through QZPopUpManager.
//
//   class ExchangeDone : public SmallPopupWindow {
//   public:
//       ExchangeDone() : SmallPopupWindow(true) {}
//   protected:
//       void configUI() override
//       {
//           setTitle("兑换成功");
//           auto ok = createButton("btn_ok");    // icon "btn_ok", pressed "btn_ok_down"
//           ok->addEventListener(Event::TRIGGERED, Listener(this, &ExchangeDone::onOk));
//       }
//   };
//
// Life: initialize declares "ui_small_popup_window" and loads; initUI builds the frame, runs
// configUI, then hides the busy indicator.
//
// Size: the body's size once built (624s x 250s with the packaged pictures, s the screen scale);
// 623s x 354s before.
#include "qz/ui/components/PopupFrame.h"

#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}

namespace qz::ui::components {

class SmallPopupWindow : public PopupFrame {
public:
    static constexpr const char* ATLAS = "ui_small_popup_window";

    explicit SmallPopupWindow(bool showCloseBtn = false);

    double width() const override;
    double height() const override;

    // As the frame's, and with an icon N the button's down icon is the image "N_down".
    std::shared_ptr<QZButton> createButton(std::string_view icon = "", std::string_view upSkin = "btn_upSkin2",
                                           std::string_view downSkin = "btn_upSkin2_down") override;

    const std::shared_ptr<engine::display::Image>& titleStrip() const { return _topImag; }
    const std::shared_ptr<engine::display::Image>& decoration() const { return _huaWen; }

    // Also takes off and disposes the title strip and the decoration.
    void dispose() override;

protected:
    void initUI() override;
    void addCloseButton() override;
    // The close button was tapped: closes the window.
    void onCloseHandler(engine::events::Event* event) override;

    std::shared_ptr<engine::display::Image> _topImag;
    std::shared_ptr<engine::display::Image> _huaWen;
};

} // namespace qz::ui::components
