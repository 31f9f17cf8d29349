#pragma once
// The large "body" cards: one game object as a big picture on a decorated background, with its
// name picture and the aptitude mark "icon_apt_GRADE" below the name.
//
//   card            record                      background atlas / texture                   pictures
//   EquipBodyCell   ZhuangBei                   ui_equip_bg_G_V / equip_G_V                   RIItemIcon, RIItemName
//   SkillBodyCell   Skill                       ui_skill_bg / ui_skill_bg                     RISkillIcon, RISkillName
//   RoleBodyCell    the hero records (+ Face)   ui_role_bg_APT_GENDER / role_bg_APT_GENDER    RIFaceBody, RIFaceBodyName
//
// where G is the equipment's aptitude less one for every five advance levels and V the parity
// variant of its id (even 1, odd 2). A card opens a texture pool of its own when made, declares
// its background atlas when it reaches the stage, builds once it has loaded (initUI), and when its
// pool has loaded the big pictures places the aptitude mark (and a hero's soul mark) below the
// name and flattens itself and its parent. dispose releases its own pool only.
//
// A card without its record declares no atlas and stays empty; every part is optional.
#include "base/Value.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display

namespace qz::ui::components {

// What the three cards share: the build sequence and the life cycle.
class BodyCell : public QZKitControl {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;

    double poolid() const { return _poolid; }
    const ImagePtr& background() const { return _bg; }
    const DisplayObjectPtr& body() const { return _body; }
    const DisplayObjectPtr& name() const { return _name; }
    const ImagePtr& aptIcon() const { return _aptIcon; }
    // The background atlas, empty without a record.
    const std::string& backgroundAtlas() const { return atlasName_; }

    void dispose() override;

    // The pool's completion: the marks go below the name, then the card and its parent flatten.
    virtual void imgLoaded();

protected:
    BodyCell();

    void initialize() override;
    void initUI() override;

    // Set by each card's constructor: its background, its grade and the id of its pictures.
    void describe(std::string atlas, std::string texture, std::int32_t grade);
    // The big picture and the name picture, placed.
    virtual DisplayObjectPtr makeBody() = 0;
    virtual DisplayObjectPtr makeName() = 0;
    // The aptitude mark's x once the name is placed, and its y below the loaded name.
    virtual void placeAptitude() = 0;
    virtual void placeBelowName() = 0;
    virtual bool flattenWhenBuilt() const { return true; }

    std::int32_t _poolid = 0;
    ImagePtr _bg;
    DisplayObjectPtr _body;
    DisplayObjectPtr _name;
    ImagePtr _aptIcon;

private:
    std::string atlasName_;
    std::string texture_;
    std::int32_t grade_ = 0;
};

class EquipBodyCell : public BodyCell {
public:
    EquipBodyCell(std::int32_t equipId, std::int32_t advanceLevel = 0);
    const base::Value& equipDat() const { return _equipDat; }
    std::int32_t advanceLevel() const { return _advanceLevel; }
    void imgLoaded() override;

protected:
    DisplayObjectPtr makeBody() override;
    DisplayObjectPtr makeName() override;
    void placeAptitude() override;
    void placeBelowName() override;

private:
    std::int32_t _equipId;
    base::Value _equipDat;
    std::int32_t _advanceLevel;
};

class SkillBodyCell : public BodyCell {
public:
    explicit SkillBodyCell(std::int32_t skillId);

protected:
    DisplayObjectPtr makeBody() override;
    DisplayObjectPtr makeName() override;
    void placeAptitude() override;
    void placeBelowName() override;

private:
    std::int32_t _skillId;
    base::Value _skillDat;
};

class RoleBodyCell : public BodyCell {
public:
    RoleBodyCell(std::int32_t roleId, bool isSoul = false);
    const base::Value& roleDat() const { return _roleDat; }
    const ImagePtr& soulIcon() const { return _soulIcon; }
    void dispose() override;

protected:
    void initUI() override;
    DisplayObjectPtr makeBody() override;
    DisplayObjectPtr makeName() override;
    void placeAptitude() override;
    void placeBelowName() override;
    bool flattenWhenBuilt() const override { return false; }
    // The hero shown and its soul mark, again (a card made by name before it is built).
    void setHero(std::int32_t roleId, bool isSoul);

    std::int32_t _roleId;
    base::Value _roleDat;

private:
    bool _isSoul;
    ImagePtr _soulIcon;
};

} // namespace qz::ui::components
