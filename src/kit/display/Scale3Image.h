#pragma once
// A picture that stretches along one axis from three pieces: the two end pieces keep their
// proportions, scaled to the image's cross size (its height for a horizontal set, its width for a
// vertical one), and the middle piece takes the rest. An image with no cross size draws nothing.
// The texture scale sets only the natural size.
//
// One helper image, shared by every three-slice image, stamps the pieces into each image's batch;
// it lives until any three-slice image is disposed, and the next validation makes a new one.
//
// Ownership: holds its pieces but never releases them or their source: they live as long as
// something refers to them.
#include "kit/display/SliceImage.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace kit::textures {
class Scale3Textures;
}

namespace kit::display {

class Scale3Image : public SliceImage {
public:
    // Null textures raise IllegalOperationError "Scale3Image textures cannot be null.".
    explicit Scale3Image(std::shared_ptr<textures::Scale3Textures> textures, double textureScale = 1);
    ~Scale3Image() override;

    const std::shared_ptr<textures::Scale3Textures>& textures() const { return _textures; }
    // Null raises IllegalOperationError "Scale3Image textures cannot be null." and keeps the
    // textures in place. The size does not change.
    void setTextures(std::shared_ptr<textures::Scale3Textures> value);

    // Disposes the shared helper image and the batch; the textures stay as they are.
    void dispose() override;

    // The shared helper image, for inspection; null until the first validation.
    static const std::shared_ptr<engine::display::Image>& helperImage() { return sHelperImage; }

protected:
    void fillBatch(engine::display::QuadBatch& batch) override;

private:
    static std::shared_ptr<engine::display::Image> sHelperImage;

    std::shared_ptr<textures::Scale3Textures> _textures;
};

} // namespace kit::display
