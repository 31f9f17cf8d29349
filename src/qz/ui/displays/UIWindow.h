#pragma once
// The base of the full-screen pages and of every pop-up window: the screen base with a replaceable
// background picture laid over the window's children, static images placed in pixels, and a
// dispose that tears down every child.
//
//   window->setBackground("qz_ui_main_bg", "MAIN");   // from an embedded atlas of Assets
//   window->addStaticImageXY(atlas, "line", 0, 120);  // one more image of the static batch
//
// Ownership: holds its background and children and disposes them with itself.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays {

class UIWindow : public components::QZKitControl {
public:
    // Window types of this class; no behaviour depends on them.
    static constexpr std::int32_t NORMAL = 0;
    static constexpr std::int32_t SPECIAL = 1;

    explicit UIWindow(std::int32_t type = NORMAL);

    std::int32_t type() const { return _type; }

    // Replaces the background (the old one leaves the window undisposed) by the texture `name` of
    // the embedded atlas `atlasName`, untouchable, on top of the window's children. An empty name
    // changes nothing.
    virtual void setBackground(const std::string& name, const std::string& atlasName = "");
    const std::shared_ptr<engine::display::DisplayObject>& background() const { return _bg; }

    // Sets the background's width; the window's own width stays.
    void setWidth(double value) override;
    // The background's height; 0 without background.
    double height() const override;

    // An untouchable image of the atlas's texture `name` at pixels (x, y) with the two scales, added
    // to the static-image batch. ArgumentError when the atlas lacks the texture (or is null).
    virtual std::shared_ptr<engine::display::Image> addStaticImageXY(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name, double x = 0, double y = 0,
        double scaleX = 1, double scaleY = 1);

    // Disposes the background, then every child, then the screen base.
    void dispose() override;

protected:
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::int32_t _type;
};

} // namespace qz::ui::displays
