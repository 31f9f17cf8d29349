#pragma once
// A face's head picture; the faces share ten files by the last digit of the id.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RIFaceIcon : public ResTextureImageBase {
public:
    RIFaceIcon(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RIFaceIcon> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RIFaceIcon>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "icon.texture"; }
};

} // namespace qz::common::image
