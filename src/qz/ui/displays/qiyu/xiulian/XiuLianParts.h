#pragma once
// What the waterfall training's views share: the halving of their centred layouts, their pictures
// scaled and untouchable, and the "Biguan" record's `info`.
#include "base/Value.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu::xiulian {

// `value` converted to a 32-bit integer (0 when not finite) and shifted right by one bit.
double halved(double value);
// The atlas's picture `name` at `scale`, not touchable; null when the atlas has no picture.
std::shared_ptr<engine::display::Image> scaledPicture(const char* name,
                                                      const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                      double scale);
// The "Biguan" record's `info` (the training water's item id, the full training time); undefined
// without the record.
base::Value biguanInfo();

} // namespace qz::ui::displays::qiyu::xiulian
