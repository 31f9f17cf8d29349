/*
 * Sorts a tapped prize icon by its type, then by the kind of its item id, and opens the matching
 * notice or panel. Souls and members are looked up in the member table here; equipment, skills and
 * items are handed on to the recharge rebate's table.
 */
#include "qz/ui/displays/qiyu/PrizeIconTap.h"

#include "base/Value.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"

#include <array>
#include <string_view>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::enums::ItemType;
namespace player = qz::net::data::player;

void notice(const std::string& text)
{
    qz::game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

// The member record of `roleId` in the member table; undefined when none.
base::Value memberRecord(std::int32_t roleId)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    if (!centre || !centre->roleData) return base::Value();
    return qz::common::QZUtil::getFromObject(centre->roleData->roleDats(), base::Value::array({roleId}));
}

} // namespace

// Level 1 and exp 0 are fixed; the four attributes are read from the member table. The panel is
// opened whether or not the table holds the id.
void openMemberInfo(std::int32_t roleId)
{
    const base::Value record = memberRecord(roleId);
    auto role = base::make<player::RoleData>();
    role->role_id = roleId;
    role->level = 1;
    role->exp = 0;
    const auto attr = [&](const char* name) { return data::ManagerSupport::property(record, name).toInt(); };
    role->total_attr->atk = attr("atk");
    role->total_attr->def = attr("def");
    role->total_attr->hp = attr("hp");
    role->total_attr->mp = attr("mp");
    data::Screens::popUp("RoleInfoPanel", base::Value::array({role, nullptr, 1}));
}

// A soul id is mapped to its member's id first; that member's name and apt then make the text.
std::optional<std::string> soulNotice(std::int32_t soulId)
{
    const base::Value member = memberRecord(ItemType::getSouldByFragment(soulId));
    const base::Value name = data::ManagerSupport::property(member, "name");
    // A record without a name gives no notice either.
    if (name.isNullish()) return std::nullopt;
    static constexpr std::array<const char*, 4> grades = {"A", "B", "C", "D"};
    const std::int32_t apt = member.get("apt").toInt();
    const base::Value recruit = qz::common::dat::DatTool::getDatObj("Role", base::Value("RoleRecruit"));
    // The range test keeps the index inside `grades`: apt 1 reads index 0, "A", and apt 4 reads
    // index 3, "D".
    const base::Value need =
        apt >= 1 && apt <= 4 ? data::ManagerSupport::property(recruit, grades[std::size_t(apt - 1)]) : base::Value();
    return name.toString() + "的魂魄,集齐" + std::to_string(need.toInt()) + "可合成";
}

void openPrizeIcon(const components::ItemIcon2& icon)
{
    // Silver and gold come first because their text needs just the type and the count, with no
    // lookup by item id.
    if (icon.type() == ItemType::YinBi()) return notice(std::to_string(icon.count()) + "银币");
    if (icon.type() == ItemType::YuanBao()) return notice(std::to_string(icon.count()) + "元宝");
    const std::int32_t id = icon.itemId();
    const auto kind = ItemType::getItemTypeByItemid(id);
    // An id of no known kind ends here without effect.
    if (!kind) return;
    if (*kind == ItemType::Soul()) {
        if (const auto text = soulNotice(id)) notice(*text);
    } else if (*kind == ItemType::Role()) {
        openMemberInfo(id);
    } else if (*kind == ItemType::ZhuangBei() || *kind == ItemType::Skill() || *kind == ItemType::FuZhu() ||
               *kind == ItemType::TeShu() || *kind == ItemType::ZhuangBeiSuiPian()) {
        // The recharge rebate's table opens these kinds alike.
        chongzhiyouli::prizeTaps::openPrize(id, 0);
    }
}

} // namespace qz::ui::displays::qiyu
