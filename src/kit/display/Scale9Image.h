#pragma once
// A picture that stretches in both directions from nine pieces: the corners keep their size
// (times the texture scale), the top and bottom edges stretch across, the left and right edges
// stretch down and the centre both ways. The left column ends at its fixed width and the right one
// starts that far from the right edge, whatever the width, so an image narrower than the two
// overlaps them and leaves the centre out; likewise for the rows.
//
// A new image takes the natural size of its source (frame times texture scale). One helper image,
// shared by every nine-slice image, stamps the pieces into each image's batch; it lives until any
// nine-slice image is disposed, and the next validation makes a new one.
//
// Ownership: holds its pieces and disposes them (and their source texture) when disposed.
#include "kit/display/SliceImage.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace kit::textures {
class Scale9Textures;
}

namespace kit::display {

class Scale9Image : public SliceImage {
public:
    // Null textures raise IllegalOperationError "Scale9Image textures cannot be null.".
    explicit Scale9Image(std::shared_ptr<textures::Scale9Textures> textures, double textureScale = 1);
    ~Scale9Image() override;

    const std::shared_ptr<textures::Scale9Textures>& textures() const { return _textures; }
    // Null raises IllegalOperationError "Scale9Image textures cannot be null." and keeps the
    // textures in place. The size does not change.
    void setTextures(std::shared_ptr<textures::Scale9Textures> value);

    // Disposes the batch, the textures (source and pieces) and the shared helper image.
    void dispose() override;

    // The shared helper image, for inspection; null until the first validation.
    static const std::shared_ptr<engine::display::Image>& helperImage() { return sHelperImage; }

protected:
    void fillBatch(engine::display::QuadBatch& batch) override;

private:
    static std::shared_ptr<engine::display::Image> sHelperImage;

    std::shared_ptr<textures::Scale9Textures> _textures;
};

} // namespace kit::display
