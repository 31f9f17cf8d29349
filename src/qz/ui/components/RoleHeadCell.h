#pragma once
// Head pictures on the cell base:
//
// - RoleHeadCell, one of the player's heroes by hero id: quality frame "head_APT" (golden
//   "head_gold" once the hero has ascended), backing "role_head_APT_GENDER" and the face, plus the
//   soul mark when asked. Ascended means: a line-up member ("teamRes") with that hero has isRealm
//   set while the page shown is "01" or "02", or a bag entry ("RoleBagData") has it set, on any
//   page. Hero id -1 or pool -1 builds an empty cell that a screen may fill with backBgImage.
// - FaceCell, a bare portrait by face id on "head_bg" of the head atlas.
// - MobHeadCell, a monster of table "Mob" on "head_bg" with the backing "role_head_(4 - boss)_1".
//
// Each reads the tables and the data centre once, when built. A record that is missing gives an
// empty cell; a texture the atlas lacks gives no part. Heads measure 105 times their own scale.
#include "base/Value.h"
#include "qz/ui/components/QZCell.h"

#include <cstdint>
#include <memory>

namespace qz::ui::components {

class RoleHeadCell : public QZCell {
public:
    RoleHeadCell(std::int32_t roleId, std::int32_t poolId, bool showSoul = false);

    std::int32_t roleId() const { return _roleId; }
    // The hero's catalogue record; undefined when it has none or the cell is empty.
    const base::Value& dat() const { return _roleDat; }
    std::int32_t posIndex() const { return _posIndex; }
    void setPosIndex(std::int32_t value) { _posIndex = value; }
    std::int32_t headStats() const { return _headStats; }
    void setHeadStats(std::int32_t value) { _headStats = value; }
    bool isFly() const { return _isfly; }
    const ImagePtr& soulIcon() const { return _soulIcon; }

    // Turns the frame golden.
    void setGoldBg();
    // Hands the three pictures (any may be null) to the cell base; the cell's own fields stay.
    void backBgImage(const ImagePtr& bg, const ImagePtr& front, const DisplayObjectPtr& icon);

    double width() const override;
    double height() const override;
    void dispose() override;

private:
    void showParts();

    base::Value _roleDat;
    ImagePtr _soulIcon;
    std::int32_t _roleId;
    std::int32_t _posIndex = -1;
    std::int32_t _headStats = 0;
    bool _isfly = false;
    ImagePtr _RoleBg;
    ImagePtr _RoleImg;
    DisplayObjectPtr _RoleIcon;
};

class FaceCell : public QZCell {
public:
    FaceCell(std::int32_t faceId, std::int32_t poolId);
};

class MobHeadCell : public QZCell {
public:
    MobHeadCell(std::uint32_t mobId, std::int32_t poolId, std::int32_t bossLevel);
};

} // namespace qz::ui::components
