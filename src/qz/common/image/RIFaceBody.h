#pragma once
// A face's body picture. Its file is named by the face record's body texture name: the part after
// its first "_" (a record without one names no file, and the picture stays empty).
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RIFaceBody : public ResTextureImageBase {
public:
    RIFaceBody(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RIFaceBody> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RIFaceBody>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "body.texture"; }
};

} // namespace qz::common::image
