#pragma once
// An item's small picture; the small pictures of one kind share three files.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RIItemSmallIcon : public ResTextureImageBase {
public:
    RIItemSmallIcon(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RIItemSmallIcon> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RIItemSmallIcon>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "smallIcon.texture"; }
};

} // namespace qz::common::image
