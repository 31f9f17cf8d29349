/*
 * Builds a role head or a skill icon on the caller's texture pool and returns it as a plain
 * display object, paired with the display name read from that same component.
 */
#include "qz/ui/displays/qiyu/xiulian/XiuLianIcon.h"

#include "qz/common/Constants.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"

namespace qz::ui::displays::qiyu::xiulian {

XiuLianIcon makeXiuLianIcon(std::int32_t id, std::int32_t poolId, bool isMember)
{
    if (isMember) {
        auto head = base::make<components::RoleHeadCell>(id, poolId, false);
        // The name comes from the head's own record, so the head has to be made first.
        std::string name = head->dat().get("name").toString();
        return {head, std::move(name)};
    }
    auto skill = base::make<components::SkillIcon>(id, poolId, 1);
    skill->setScale(qz::common::Constants::uiScale());
    std::string name = skill->skillName().value_or("undefined");
    return {skill, std::move(name)};
}

} // namespace qz::ui::displays::qiyu::xiulian
