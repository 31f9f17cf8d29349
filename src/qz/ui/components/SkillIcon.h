#pragma once
// Skill pictures on the cell base, by skill id (table "Skill"):
//
// - SkillIcon: the frame "head_" + the record's aptitude and the small skill picture; a practice
//   badge (setXiuLian, capped at level 9 grade 2), the enhancement mark and a gold frame on demand.
// - SkillIcon2: the frame of a grade the caller gives as a letter ("A" 1 ... "D" 4, else 0), with
//   the aptitude mark "icon_skill_apt_N" and the fruit-type mark over its top right corner for
//   grades 1 to 3 of a skill with a fruit type; practice badges up to grade 3.
// - TaBenIcon: a rubbing (a skill seal, whole or a fragment): a SkillIcon2 with the enhancement
//   mask, the mark of its enhancement kind at the top right (or left) and the fragment mask.
//
// A layer record with the same object twice builds once; another adds its layers on top. Icons
// measure 105 times their own scale; setScale resizes only frame, plate and picture. A skill id
// without a record gives an empty icon; a texture the atlas lacks gives no part.
#include "base/Value.h"
#include "qz/ui/components/QZCell.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::components {

// What the skill icons share.
class SkillIconBase : public QZCell {
public:
    // The cell base's record plus the two marks of the plain skill icons.
    struct SkillLayers : Layers {
        std::int32_t aptitude = 0; // 1 to 4; 0 none
        base::Value fruitType;     // the record's fruitType; none when empty or 0
    };

    void setData(std::shared_ptr<const Layers> record) override;
    // The practice badge "icon_right_down_LEVEL_GRADE" at the bottom right; level 0 removes it.
    void setXiuLian(std::int32_t level, std::int32_t grade);
    // The record's aptitude, read each time; 0 without a record.
    std::int32_t skillAptitude() const;
    const std::optional<std::string>& skillName() const { return _skillName; }
    std::int32_t skillId() const { return _skillId; }
    const ImagePtr& xiulianImg() const { return _xiulianImg; }
    // Scales frame, plate and picture to `s`; the marks and the icon keep theirs.
    void setScale(double s);

    double width() const override;
    double height() const override;
    void dispose() override;

protected:
    SkillIconBase(std::int32_t skillId, double scaleValue, std::int32_t gradeCap);
    // The marks over the picture, once the three layers are placed.
    virtual void addMarks(const Layers& record);
    // The table record of the skill; undefined without one.
    base::Value record() const;

    std::optional<std::string> _skillName;
    std::int32_t _skillId;
    double _scaleValue;
    ImagePtr _xiulianImg;

private:
    std::int32_t gradeCap_;
};

class SkillIcon : public SkillIconBase {
public:
    SkillIcon(std::int32_t skillId, std::int32_t poolId, double scaleValue = 1);

    // The enhancement mark "keying_icon" at (-6, -6) design units, on top.
    void addKeyingIcon();
    void removeKeyingIcon();
    // The gold frame "head_gold" in the frame's place. Nothing on an icon without a frame.
    void setGoldBg();

    const ImagePtr& keyingIcon() const { return _keyingIcon; }

private:
    ImagePtr _keyingIcon;
    ImagePtr _skillBg;
};

class SkillIcon2 : public SkillIconBase {
public:
    SkillIcon2(std::int32_t skillId, std::int32_t poolId, double scaleValue = 1, std::string_view aptitude = "");

protected:
    // For subclasses that build the layers themselves (build()) once their own fields are set.
    struct Deferred {};
    SkillIcon2(Deferred, std::int32_t skillId, double scaleValue, std::string_view aptitude);
    void build(std::int32_t poolId);

    std::int32_t _apt;
};

class TaBenIcon : public SkillIcon2 {
public:
    TaBenIcon(std::int32_t skillId, std::int32_t poolId, double scaleValue = 1, std::string_view aptitude = "",
              std::string type = "", bool isFragment = false, std::string iconPosition = "right");

    const ImagePtr& keyingMask() const { return _keyingMask; }
    const ImagePtr& typeIcon() const { return _typeIcon; }
    const ImagePtr& fragmentIcon() const { return _fragmentIcon; }

    void dispose() override;

protected:
    void addMarks(const Layers& record) override;

private:
    std::string _type;
    ImagePtr _keyingMask;
    ImagePtr _typeIcon;
    ImagePtr _fragmentIcon;
    bool _isFragment;
    std::string _iconPosition;
};

} // namespace qz::ui::components
