/*
 * Tells the base class where a skill's picture lies: the table is fixed, the file follows from the
 * full skill id, and "icon.texture" is the path of the sub-texture name in the record.
 */
#pragma once
// A skill's picture.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RISkillIcon : public ResTextureImageBase {
public:
    RISkillIcon(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RISkillIcon> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RISkillIcon>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "icon.texture"; }
};

} // namespace qz::common::image
