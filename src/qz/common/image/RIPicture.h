#pragma once
// The game's per-id pictures: one class over a table of kinds. A kind names the table of its
// record, the path of its atlas files and the path of the sub-texture name inside the record (and,
// for two kinds, a size it always reports and a record read from the table's section "items").
// The game reaches each kind by its own name, an alias of RIPicture<kind>; the files are
// "texture/" + path + ".xml" and ".ctf":
//
// - RIFaceBody, a face's body: "Face/body/Face_" + the second "_"-separated part of the record's
//   body texture name (a name without "_" names no file, and the picture stays empty).
// - RIFaceBodyName, a face's name: "Face/body/Face_" + id.
// - RIFaceIcon, a face's head: "Face/icon/icon_" + the last digit of the id (ten shared files).
// - RIItemIcon, an item: kind + "/" + kind + "_" + id, the kind being the item kind of the id
//   (an id of no kind names no file). RIItemName, its name, is in the same file.
// - RIItemSmallIcon, an item's small picture: kind + "/smallIcon_" + id % 3 (three per kind).
// - RISkillIcon, a skill: "Skill/Skill_" + id. RISkillName, its name, is in the same file.
// - RISkillSmallIcon, a skill's small picture: "Skill/smallIcon_" + id % 3.
// - RISpiritIcon, a ninja-way item: "Spirit/Spirit_" + id; 183 x 183 whether shown or not.
// - RIStoneIcon, a gem: "Stone/Stone_" + id; 100 x 100 whether shown or not.
//
// The last two read their record from the section "items" of their table. The kinds' tables and
// texture paths are in the table of RIPicture.cpp.
#include "qz/common/image/ResTextureImageBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::common::image {

enum class PictureKind {
    FaceBody,
    FaceBodyName,
    FaceIcon,
    ItemIcon,
    ItemName,
    ItemSmallIcon,
    SkillIcon,
    SkillName,
    SkillSmallIcon,
    SpiritIcon,
    StoneIcon,
};

// A picture of a kind from the table.
class ResPicture : public ResTextureImageBase {
public:
    ResPicture(Key key, PictureKind kind, std::int32_t id, std::int32_t poolId);

    PictureKind kind() const { return kind_; }

    double width() const override;
    double height() const override;
    std::optional<std::string> createDatType() override;
    std::optional<std::string> filePath() override;
    std::optional<std::string> textureStrPath() const override;

protected:
    base::Value readRecord() override;

private:
    PictureKind kind_;
};

// The name of one kind: made through its create(id, poolId).
template <PictureKind K>
class RIPicture : public ResPicture {
public:
    RIPicture(Key key, std::int32_t id, std::int32_t poolId) : ResPicture(key, K, id, poolId) {}

    static std::shared_ptr<RIPicture> create(std::int32_t id, std::int32_t poolId = -1)
    {
        return ResTextureImageBase::create<RIPicture>(id, poolId);
    }
};

using RIFaceBody = RIPicture<PictureKind::FaceBody>;
using RIFaceBodyName = RIPicture<PictureKind::FaceBodyName>;
using RIFaceIcon = RIPicture<PictureKind::FaceIcon>;
using RIItemIcon = RIPicture<PictureKind::ItemIcon>;
using RIItemName = RIPicture<PictureKind::ItemName>;
using RIItemSmallIcon = RIPicture<PictureKind::ItemSmallIcon>;
using RISkillIcon = RIPicture<PictureKind::SkillIcon>;
using RISkillName = RIPicture<PictureKind::SkillName>;
using RISkillSmallIcon = RIPicture<PictureKind::SkillSmallIcon>;
using RISpiritIcon = RIPicture<PictureKind::SpiritIcon>;
using RIStoneIcon = RIPicture<PictureKind::StoneIcon>;

} // namespace qz::common::image
