#pragma once
// A gem's picture. Its record is the gem's entry in the section "items" of the table Stone; it
// reports 100 x 100 whether shown or not.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RIStoneIcon : public ResTextureImageBase {
public:
    RIStoneIcon(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RIStoneIcon> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RIStoneIcon>(id, poolId);
    }

    double width() const override { return 100; }
    double height() const override { return 100; }
    std::optional<std::string> createDatType() override { return std::string("Stone"); }
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "icon.texture"; }

protected:
    base::Value readRecord() override { return itemsEntry("Stone"); }
};

} // namespace qz::common::image
