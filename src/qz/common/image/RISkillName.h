#pragma once
// A skill's name picture, from the same file as its picture.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RISkillName : public ResTextureImageBase {
public:
    RISkillName(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RISkillName> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RISkillName>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "iconName.texture"; }
};

} // namespace qz::common::image
