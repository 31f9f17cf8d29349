#pragma once
// What the framed pop-ups share (the standard frame QZPopupWindow, the extra frame and the small
// frame): one interface atlas of frame pictures, declared and loaded when the window first reaches
// the stage; a title text and an optional close button, both made by the frame's build; buttons of
// the frame's atlas for the body; and the close that takes the window off the pop-up layer and
// shows the next queued pop-up. A frame builds itself in initUI and then runs configUI, its
// subclass's body.
//
//   class SmallNotice : public SmallPopupWindow {   // a frame of its own atlas
//   protected:
//       void configUI() override { setTitle("提示"); createButton("btn_ok"); }
//   };
//
// Before the build the title and its colour are dropped and the close-button flag is only stored.
//
// Ownership: the close button and the title text are children, disposed (each once) by dispose
// before the window's own teardown.
#include "qz/ui/components/ClosableWindow.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

class PopupFrame : public displays::UIWindow, public ClosableWindow {
public:
    // True on a built frame without close button adds one; false keeps an existing one.
    virtual void setShowCloseBtn(bool value);
    bool showCloseBtn() const { return _showCloseBtn; }
    // Ignored when empty, or before the build.
    virtual void setTitle(std::string_view text);
    // Ignored when 0, or before the build.
    virtual void setTitleColor(std::uint32_t color);
    // A button of the frame atlas's images (up skin, down skin unless empty, a caption icon unless
    // empty), all touchable, added to the window; the caller places it and listens to it.
    virtual std::shared_ptr<QZButton> createButton(std::string_view icon = "", std::string_view upSkin = "btn_upSkin2",
                                                   std::string_view downSkin = "btn_upSkin2_down");
    // Takes the window off the pop-up layer, disposing it, and shows the next queued pop-up.
    void closeWindow() override;

    const std::shared_ptr<QZButton>& closeButton() const { return _closeBtn; }
    const std::shared_ptr<engine::text::TextField>& titleField() const { return _titleField; }

    void dispose() override;

    // The halving of the frames' layouts: the value cut to its integer part, then shifted right by
    // one bit.
    static double halved(double value);

protected:
    PopupFrame(std::string atlasName, bool showCloseBtn, std::int32_t type);

    // Declares the frame's atlas (after any a subclass declared first) and loads.
    void initialize() override;
    // The window's body; the frame exists when it runs. Empty here.
    virtual void configUI() {}
    // Makes _closeBtn, places it and listens to it; called by the build and by setShowCloseBtn.
    virtual void addCloseButton() = 0;
    // A touch of the close button that ended closes the window.
    virtual void onCloseHandler(engine::events::Event* event);

    // A close button of untouchable images of _atlas, added to the window, as _closeBtn, whose
    // events of `eventType` go to onCloseHandler.
    void makeCloseButton(std::string_view upSkin, std::string_view downSkin, std::string_view eventType);
    // The sized frames' panel as _bg, at the bottom: a nine-slice image of the texture of _atlas
    // (the centre x 14, y 10, 285 x 275), texture scale 2s, of the size given.
    void makePanel(std::string_view texture, double width, double height);
    // On a built frame, sets the panel's size and the title's width to the width; false before.
    bool resizePanel(double width, double height);
    // The title text: empty, "Verdana", not bold, aligned to the top; added to the window.
    void makeTitleField(double width, double height, std::int32_t size, std::uint32_t color, std::string_view hAlign);

    // The default size of the sized frames, with s = Constants::uiScale(): the stage width less
    // 20s; 800s high when the stage is taller than that, else the stage height less 100s.
    static double defaultWidth();
    static double defaultHeight();

    bool _showCloseBtn;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<QZButton> _closeBtn;
    std::shared_ptr<engine::text::TextField> _titleField;

private:
    std::string atlasName_;
};

} // namespace qz::ui::components
