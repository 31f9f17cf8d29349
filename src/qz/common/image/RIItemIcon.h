/*
 * Tells the base class where an item's picture lies: the item id decides the table and, together
 * with that kind, the file, while "icon.texture" is the fixed path of the sub-texture name in the
 * record.
 */
#pragma once
// An item's picture.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RIItemIcon : public ResTextureImageBase {
public:
    RIItemIcon(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RIItemIcon> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RIItemIcon>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "icon.texture"; }
};

} // namespace qz::common::image
