#pragma once
// A ninja-way item's picture. Its record is the item's entry in the section "items" of the table
// Spirit; it reports 183 x 183 whether shown or not.
#include "qz/common/image/ResTextureImageBase.h"

namespace qz::common::image {

class RISpiritIcon : public ResTextureImageBase {
public:
    RISpiritIcon(Key key, std::int32_t id, std::int32_t poolId) : ResTextureImageBase(key, id, poolId) {}

    static std::shared_ptr<RISpiritIcon> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RISpiritIcon>(id, poolId);
    }

    double width() const override { return 183; }
    double height() const override { return 183; }
    std::optional<std::string> createDatType() override { return std::string("Spirit"); }
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override { return "icon.texture"; }

protected:
    base::Value readRecord() override { return itemsEntry("Spirit"); }
};

} // namespace qz::common::image
