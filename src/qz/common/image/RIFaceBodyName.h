#pragma once
// A face's name picture, from the file of the face id.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RIFaceBodyName : public ResTextureImageBase {
public:
    RIFaceBodyName(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RIFaceBodyName> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RIFaceBodyName>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "bodyName.texture"; }
};

} // namespace qz::common::image
