#pragma once
// Shows where the real and the simulated finger are while a second finger is simulated: child 0
// marks the real finger, child 1 the mock one, which mirrors the real one through a centre point.
// Each marker is an image of one small picture, centred on its finger: a white disc at 0.4 opacity
// with a white rim, inside a faint dark ring. Neither marker is touchable.
//
// The picture is drawn when the marker is made, at the current engine's content scale factor, so
// a marker needs a current GPU context (MissingContextError otherwise).
//
// Ownership: holds its two images and their texture, which dispose releases.
#include "base/Point.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}

namespace engine::core {

class TouchMarker : public display::Sprite {
public:
    TouchMarker();
    ~TouchMarker() override;

    // Releases the picture, then the images.
    void dispose() override;

    // Puts the real marker at (x, y) and the mock marker opposite it through the centre; with
    // `moveCenter` the centre first moves by as much as the real marker does, so both markers
    // move in parallel.
    void moveMarker(double x, double y, bool moveCenter = false);
    // Sets the centre and places the mock marker again.
    void moveCenter(double x, double y);

    const base::Point& center() const { return mCenter; }
    double realX() const;
    double realY() const;
    double mockX() const;
    double mockY() const;

private:
    // The marker picture: 32 x 32 points at the content scale factor.
    static std::shared_ptr<textures::Texture> createTexture();

    base::Point mCenter;
    std::shared_ptr<textures::Texture> mTexture;
    std::shared_ptr<display::Image> mRealMarker;
    std::shared_ptr<display::Image> mMockMarker;
};

} // namespace engine::core
