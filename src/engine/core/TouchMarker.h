#pragma once
// Shows where the real and the simulated finger are while a second finger is simulated: child 0
// marks the real finger, child 1 the mock one, which mirrors the real one through a centre point.
// Neither marker is touchable.
//
// The markers are empty sprites that only carry the two positions: the circle images join them
// when the engine has images and textures to draw them with.
#include "base/Point.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::core {

class TouchMarker : public display::Sprite {
public:
    TouchMarker();
    ~TouchMarker() override;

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
    base::Point mCenter;
    std::shared_ptr<display::Sprite> mRealMarker;
    std::shared_ptr<display::Sprite> mMockMarker;
};

} // namespace engine::core
