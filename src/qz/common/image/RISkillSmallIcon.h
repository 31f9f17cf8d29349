/*
 * Tells the base class where a skill's small picture lies: ids that differ by a multiple of 3
 * share a file, so the name found at "smallIcon.texture" in the record has to tell their pictures
 * apart.
 */
#pragma once
// A skill's small picture; the skills share three files.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RISkillSmallIcon : public ResTextureImageBase {
public:
    RISkillSmallIcon(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RISkillSmallIcon> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RISkillSmallIcon>(id, poolId);
    }

    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "smallIcon.texture"; }
};

} // namespace qz::common::image
