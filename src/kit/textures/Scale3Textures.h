#pragma once
// Cuts one texture into the three pieces of a picture that stretches along one axis: columns left
// to right ("horizontal") or rows top to bottom ("vertical"), at two region sizes given in the
// coordinates of the texture's frame; the third region is what is left of the frame. Every piece
// is a sub-texture of the source, so the three draw in one batch; pixels trimmed off the source
// come back as frames.
//
// The pieces are cut once, at construction; nothing changes afterwards. Any direction other than
// "vertical" cuts columns. Arguments are not checked.
//
// Ownership: holds the source texture and the pieces, without registering as a user of the
// source; there is no dispose: they live as long as something refers to them.
#include "base/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::textures {
class Texture;
}

namespace kit::textures {

class Scale3Textures : public base::Object {
public:
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";

    Scale3Textures(std::shared_ptr<engine::textures::Texture> texture, double firstRegionSize, double secondRegionSize,
                   std::string_view direction = DIRECTION_HORIZONTAL);
    ~Scale3Textures() override;

    const std::shared_ptr<engine::textures::Texture>& texture() const { return _texture; }
    double firstRegionSize() const { return _firstRegionSize; }
    double secondRegionSize() const { return _secondRegionSize; }
    const std::string& direction() const { return _direction; }
    const std::shared_ptr<engine::textures::Texture>& first() const { return _first; }
    const std::shared_ptr<engine::textures::Texture>& second() const { return _second; }
    const std::shared_ptr<engine::textures::Texture>& third() const { return _third; }

private:
    void initialize();

    std::shared_ptr<engine::textures::Texture> _texture;
    double _firstRegionSize;
    double _secondRegionSize;
    std::string _direction;
    std::shared_ptr<engine::textures::Texture> _first;
    std::shared_ptr<engine::textures::Texture> _second;
    std::shared_ptr<engine::textures::Texture> _third;
};

} // namespace kit::textures
