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
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::components {

class QZButton;

class QZPopupWindow : public displays::UIWindow {
public:
    static constexpr const char* ATLAS = "ui_popupwindow";

    explicit QZPopupWindow(bool showCloseBtn = false, std::int32_t type = NORMAL);

    double width() const override { return _width; }
    double height() const override { return _height; }

    // True on a built window without close button adds one; false keeps an existing one.
    virtual void setShowCloseBtn(bool value);
    bool showCloseBtn() const { return _showCloseBtn; }
    // Stores the size; on a built window also resizes the background and the title's width at
    // once and places the decoration again on the next frame.
    virtual void configSize(double width, double height);
    // Ignored when empty, or before the build.
    virtual void setTitle(std::string_view text);
    // Ignored when 0, or before the build.
    virtual void setTitleColor(std::uint32_t color);
    // Centres the decoration in the body below the strip, 20s kept free at the bottom.
    virtual void updateDisplayList();
    // A button of _atlas images (up skin, down skin unless empty, a caption icon unless empty),
    // added to the window; the caller places it and listens to it.
    virtual std::shared_ptr<QZButton> createButton(std::string_view icon = "", std::string_view upSkin = "btn_upSkin2",
                                                   std::string_view downSkin = "btn_upSkin2_down");
    // Takes the window off the pop-up layer, disposing it, and shows the next queued pop-up.
    virtual void closeWindow();

    const std::shared_ptr<QZButton>& closeButton() const { return _closeBtn; }
    const std::shared_ptr<engine::text::TextField>& titleField() const { return _titleField; }
    const std::shared_ptr<engine::display::Image>& decoration() const { return _huaWen; }
    const std::shared_ptr<engine::display::Image>& titleStrip() const { return _topImag; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;
    // The window's body; the frame exists when it runs. Empty here.
    virtual void configUI() {}
    // A touch of the close button that ended closes the window.
    virtual void onCloseHandler(engine::events::Event* event);

    bool _showCloseBtn;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<QZButton> _closeBtn;
    std::shared_ptr<engine::text::TextField> _titleField;
    std::shared_ptr<engine::display::Image> _huaWen;
    std::shared_ptr<engine::display::Image> _topImag;
    double _width;
    double _height;

private:
    void addCloseButton();
};

} // namespace qz::ui::components
