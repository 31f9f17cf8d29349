#pragma once
// Cuts one texture into the nine pieces of a stretchable picture: three columns by three rows,
// along a grid rectangle given in the coordinates of the texture's frame (x = the left column's
// width, y = the top row's height, width and height = the centre column's and middle row's).
// Every piece is a sub-texture of the source, so all nine draw in one batch. Pixels trimmed off
// the source come back as frames on the edge and corner pieces, so each still measures its grid
// size; the centre piece is always exactly the grid's centre.
//
// The pieces are cut once, at construction; nothing changes afterwards. Arguments are not
// checked: a grid reaching past the frame gives pieces with negative or overlapping regions.
//
// Ownership: registers as a user of the source texture and holds it and the pieces. dispose()
// unregisters, disposes the source texture and the pieces; a nine-slice image disposes its set
// when it is itself disposed, so one set belongs to one image.
#include "base/Object.h"
#include "base/Rectangle.h"

#include <memory>

namespace engine::textures {
class Texture;
}

namespace kit::textures {

class Scale9Textures : public base::Object {
public:
    // The grid is copied.
    Scale9Textures(std::shared_ptr<engine::textures::Texture> texture, const base::Rectangle& scale9Grid);
    ~Scale9Textures() override;

    // Repeatable: a second call finds nothing left to release.
    void dispose();

    // Null once disposed.
    const std::shared_ptr<engine::textures::Texture>& texture() const { return _texture; }
    const base::Rectangle& scale9Grid() const { return _scale9Grid; }
    const std::shared_ptr<engine::textures::Texture>& topLeft() const { return _topLeft; }
    const std::shared_ptr<engine::textures::Texture>& topCenter() const { return _topCenter; }
    const std::shared_ptr<engine::textures::Texture>& topRight() const { return _topRight; }
    const std::shared_ptr<engine::textures::Texture>& middleLeft() const { return _middleLeft; }
    const std::shared_ptr<engine::textures::Texture>& middleCenter() const { return _middleCenter; }
    const std::shared_ptr<engine::textures::Texture>& middleRight() const { return _middleRight; }
    const std::shared_ptr<engine::textures::Texture>& bottomLeft() const { return _bottomLeft; }
    const std::shared_ptr<engine::textures::Texture>& bottomCenter() const { return _bottomCenter; }
    const std::shared_ptr<engine::textures::Texture>& bottomRight() const { return _bottomRight; }

private:
    void initialize();

    std::shared_ptr<engine::textures::Texture> _texture;
    base::Rectangle _scale9Grid;
    std::shared_ptr<engine::textures::Texture> _topLeft;
    std::shared_ptr<engine::textures::Texture> _topCenter;
    std::shared_ptr<engine::textures::Texture> _topRight;
    std::shared_ptr<engine::textures::Texture> _middleLeft;
    std::shared_ptr<engine::textures::Texture> _middleCenter;
    std::shared_ptr<engine::textures::Texture> _middleRight;
    std::shared_ptr<engine::textures::Texture> _bottomLeft;
    std::shared_ptr<engine::textures::Texture> _bottomCenter;
    std::shared_ptr<engine::textures::Texture> _bottomRight;
};

} // namespace kit::textures
