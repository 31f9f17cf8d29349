#pragma once
// The welcome screen's background: the welcome atlas's "bg", scaled uniformly to cover the whole
// stage and centred (on a stage of another aspect it overhangs two opposite sides equally), and
// "front" over it at Constants_Welcome::RationScreenMax, centred across and standing on the
// stage's bottom. Built when it reaches the stage; a region the atlas lacks is left out.
//
// Ownership: borrows the atlas (the welcome screen owns it); owns its two images.
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::welcome {

class WelcomeBG : public engine::display::Sprite {
public:
    explicit WelcomeBG(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~WelcomeBG() override;

    // The atlas region `name` as a new image, or null when the atlas has none of that name.
    static std::shared_ptr<engine::display::Image> getImage(
        const char* name, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, bool touchable);

    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& front() const { return _front; }

    // Forgets the atlas (without disposing it), removes and disposes the images, then disposes
    // the sprite.
    void dispose() override;

private:
    void onAddToStage(engine::events::Event*);
    void initUI();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _front;
};

} // namespace qz::welcome
