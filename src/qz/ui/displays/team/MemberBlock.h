#pragma once
// The member block of the member-development pages (training "01010101", its result "01010102" and
// the breakthrough page "01010106"/"01010107"): the member's head, its name, the grade caption with
// the grade mark "icon_apt_" + grade of the interface icon atlas, and the level beside the level
// caption. The captions come from the page's atlas; each page gives its own look:
//
//   auto block = base::make<MemberBlock>(atlas, MemberBlock::Look{150, 0x5C442A, 130, 2, 47, 3, 0}, poolid);
//   block->show(member);                  // the head rebuilt, name, grade mark and level
//   block->setX(60 * rx); block->setY(y); // the head's place; the rest follows it
//   addChild(block);
//
// Places are relative to the head, in pixels of the screen: the name at (nameGap·s, 0), the grade
// caption captionDx·s right of the name and captionDy·s below it, the grade mark after the caption,
// markDy·s lower, and the level label 38 design units below the caption (RationScreenHeight).
// Without a member (show(nullopt)) the block shows nothing. It takes no touches.
//
// Ownership: owns its parts; a head or grade mark replaced by show is disposed.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZIconLabel;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class MemberBlock : public engine::display::Sprite {
public:
    // What a page shows of its member.
    struct Member {
        std::int32_t roleId = 0;
        std::string name;
        std::string grade; // the grade number as text ("1" for A)
        std::string level;
    };
    // A page's look: sizes in design units (times uiScale), colours 24-bit RGB.
    struct Look {
        double nameWidth;
        std::uint32_t nameColor;
        double nameGap;
        double captionDx;
        double captionDy;
        double markDy;
        std::uint32_t levelColor;
    };

    MemberBlock(std::shared_ptr<engine::textures::TextureAtlas> atlas, const Look& look, std::int32_t poolId);

    // What the opener left in RoleDataManger::selectRole: a member row or a RoleData (a record or
    // an object of its fields); undefined without the manager.
    static base::Value selected();
    // Whether a value holds a member: a record or an object with a numeric role_id.
    static bool holdsMember(const base::Value& role);
    // A field of a record or an object; undefined when none.
    static base::Value field(const base::Value& role, std::string_view name);
    // The same as text: "" for null and undefined.
    static std::string text(const base::Value& role, std::string_view name);
    // A member row's member (role_id, name, quality, level); none when it holds none.
    static std::optional<Member> ofRow(const base::Value& row);

    // Shows the member, or nothing.
    void show(const std::optional<Member>& member);
    // Flattens the head (its pictures have loaded).
    void flattenHead();

    const std::shared_ptr<components::RoleHeadCell>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<components::QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<engine::display::Image>& qualityLabel() const { return _qualityLabel; }

    void dispose() override;

private:
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    Look _look;
    std::int32_t _poolId;
    std::shared_ptr<components::RoleHeadCell> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<components::QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<engine::display::Image> _qualityLabel;
};

} // namespace qz::ui::displays::team
