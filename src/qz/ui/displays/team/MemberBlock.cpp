/*
 * Builds and fills the block that shows one member on the development pages. The constructor makes
 * the lasting parts (name, grade caption, level label) and places them from the look; show
 * replaces the parts that depend on the member, the head and the grade mark. The static readers
 * turn a record or a plain object into the Member that show takes, so pages need not know which of
 * the two they were given.
 */
#include "qz/ui/displays/team/MemberBlock.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::team {

using components::cellPictures::release;
using qz::common::Constants;
using qz::ui::fonts::FontSize;

MemberBlock::MemberBlock(std::shared_ptr<engine::textures::TextureAtlas> atlas, const Look& look, std::int32_t poolId)
    : _atlas(std::move(atlas)), _look(look), _poolId(poolId)
{
    setTouchable(false);
    const double s = Constants::uiScale();
    _nameTxt = base::make<engine::text::TextField>(std::int32_t(_look.nameWidth * s), std::int32_t(40 * s), "",
                                                   "Verdana", FontSize::NORMAL(), _look.nameColor, true);
    _nameTxt->setHAlign("left");
    _nameTxt->setVAlign("top");
    _nameTxt->setX(_look.nameGap * s);
    addChild(_nameTxt);

    // Without an atlas there is no grade caption and the level label goes without its icon; show
    // checks for the missing caption when it places the grade mark.
    if (_atlas) {
        _qualityLabel = qz::common::QZUtil::getImage("label_quality", _atlas);
        _qualityLabel->setScale(s);
        _qualityLabel->setX(_nameTxt->x() + _look.captionDx * s);
        _qualityLabel->setY(_look.captionDy * s);
        addChild(_qualityLabel);
    }
    _levelLabel = base::make<components::QZIconLabel>(150 * s, FontSize::LITTLE_SMALL(), _look.levelColor,
                                                      labelFontName(), "left");
    if (_atlas) _levelLabel->setIcon("label_level", _atlas);
    _levelLabel->setX(_nameTxt->x() + _look.captionDx * s);
    _levelLabel->setY(_look.captionDy * s + 38 * Constants::RationScreenHeight);
    addChild(_levelLabel);
    // Starts hidden and empty. It has to come last, because show writes to both the name and the
    // level label.
    show(std::nullopt);
}

base::Value MemberBlock::selected()
{
    const auto* roles = data::manager<data::RoleDataManger>();
    return roles ? roles->selectRole : base::Value();
}

bool MemberBlock::holdsMember(const base::Value& role)
{
    // A record passes whatever its fields hold; only a plain object has to prove itself with a
    // numeric role_id.
    if (role.asObject<net::data::ProtoObj>()) return true;
    return role.isObject() && role.get("role_id").isNumber();
}

base::Value MemberBlock::field(const base::Value& role, std::string_view name)
{
    return data::ManagerSupport::property(role, name);
}

std::string MemberBlock::text(const base::Value& role, std::string_view name)
{
    const base::Value value = field(role, name);
    // Numbers become text here, so a level of 5 reads "5".
    return value.isNullish() ? std::string() : value.toString();
}

std::optional<MemberBlock::Member> MemberBlock::ofRow(const base::Value& row)
{
    if (!holdsMember(row)) return std::nullopt;
    return Member{field(row, "role_id").toInt(), text(row, "name"), text(row, "quality"), text(row, "level")};
}

void MemberBlock::show(const std::optional<Member>& member)
{
    // The old head and mark go first on every call, even for the same member, so none stays behind
    // under the new ones or after the block is emptied.
    release(_cell);
    release(_qualityIcon);
    setVisible(member.has_value());
    if (!member) {
        _nameTxt->setText("");
        _levelLabel->setText("");
        return;
    }
    const double s = Constants::uiScale();
    _cell = base::make<components::RoleHeadCell>(member->roleId, _poolId, false);
    // Index 0 puts the new head behind the name and captions, which were added long before it.
    addChildAt(_cell, 0);
    _nameTxt->setText(member->name);
    // Grade "1" asks for "icon_apt_1". When no icon comes back the mark is left out and the level
    // is still set.
    if ((_qualityIcon = components::cellPictures::icon("icon_apt_" + member->grade, false))) {
        _qualityIcon->setScale(s);
        _qualityIcon->setX(_qualityLabel ? _qualityLabel->x() + _qualityLabel->width() : _nameTxt->x());
        // With captionDy 47, markDy 3 and a scale of 0.5 the caption sits at 23.5 and the mark at
        // 25.
        _qualityIcon->setY(_look.captionDy * s + _look.markDy * s);
        addChild(_qualityIcon);
    }
    _levelLabel->setText(member->level);
}

void MemberBlock::flattenHead()
{
    // Does nothing while no member is shown, so a late picture load is harmless to an emptied
    // block.
    if (_cell) _cell->flatten();
}

void MemberBlock::dispose()
{
    release(_cell);
    release(_qualityIcon);
    release(_qualityLabel);
    release(_nameTxt);
    release(_levelLabel);
    _atlas.reset();
    Sprite::dispose();
}

} // namespace qz::ui::displays::team
