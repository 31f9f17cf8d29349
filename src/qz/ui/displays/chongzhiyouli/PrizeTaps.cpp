/*
 * Maps a prize id to a kind word and runs the matching entry of a fixed table. Equipment, skill,
 * item and spirit entries build a sample record holding the id and open a pop-up on it. The
 * fragment, soul and stone entries look up a name in the game's tables and show a system notice.
 * The look-ups return an empty optional when the name cannot be found, and notice() drops it, so
 * such a tap shows nothing.
 */
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"

#include "base/Value.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRenDaoManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <array>
#include <functional>
#include <string_view>

namespace qz::ui::displays::chongzhiyouli::prizeTaps {

namespace {

using qz::common::dat::DatTool;
using qz::common::enums::ItemType;
namespace player = qz::net::data::player;

// A field of a table record as text; none when the record or the field is missing.
std::optional<std::string> field(const base::Value& record, const char* name)
{
    if (!record.isObject() || !record.has(name)) return std::nullopt;
    const base::Value value = record.get(name);
    // A field that is present but null counts as missing, so no notice is made from a null name.
    if (value.isNullish()) return std::nullopt;
    return value.toString();
}

void notice(const std::optional<std::string>& text)
{
    // The one place where an absent text is filtered out, which lets the table entries pass
    // look-up results straight on.
    if (text) qz::game::handlers::GameHandle::getInstance().addSystemNotice(*text);
}

// The unnamed second parameter is the pool id. It is there so that this function fits the
// signature of Tap::open, though only openSpirit uses it.
void openEquip(std::int32_t id, std::int32_t)
{
    auto equip = base::make<player::EquipData>();
    equip->itemid = id;
    equip->strength = 1;
    data::Screens::popUp("EquipInfoPanel", base::Value::array({equip, 3, "装备信息"}));
}

void openSkill(std::int32_t id, std::int32_t)
{
    auto skill = base::make<player::SkillData>();
    skill->itemid = id;
    skill->level = 1;
    data::Screens::popUp("SkillInfoPanel", base::Value::array({skill, 101, "忍术信息", nullptr, true, true}));
}

void openItem(std::int32_t id, std::int32_t)
{
    // The prize's real amount is not known here, since only the id is passed in, so the record
    // always says 1.
    auto item = base::make<player::ItemData>();
    item->itemid = id;
    item->quantity = 1;
    data::Screens::popUp("ItemInfoWindow",
                         base::Value::array({base::Value::object({{"itemData", item}}), "物品信息", true}));
}

void openSpirit(std::int32_t id, std::int32_t poolId)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // The spirit's item is made by the ninja-way manager, so without it no pop-up opens.
    if (!centre || !centre->rendaoData) return;
    auto spirit = base::make<player::SpiritData>();
    spirit->itemid = id;
    spirit->level = 1;
    spirit->exp = 0;
    const auto item = centre->rendaoData->getRenDaoItemBySpiritData(spirit, poolId, nullptr);
    // A missing item is passed as an explicit null, so the two arguments after it keep their
    // positions.
    data::Screens::popUp("RenDaoInfoPopWindow",
                         base::Value::array({item ? base::Value(item) : base::Value(nullptr), "weihuode", nullptr}));
}

struct Tap {
    // A view of a string literal, which lives as long as the program, so the static table may hold
    // it.
    std::string_view kind;
    std::function<void(std::int32_t, std::int32_t)> open;
};

const std::array<Tap, 8>& taps()
{
    // Built on the first call and shared by later ones. The array size is part of the type, so a
    // new kind also needs the 8 raised here and in the return type.
    static const std::array<Tap, 8> table = {{
        {"ZhuangBei", openEquip},
        {"Skill", openSkill},
        {"FuZhu", openItem},
        {"TeShu", openItem},
        {"ZhuangBeiSuiPian", [](std::int32_t id, std::int32_t) { notice(fragmentNotice(id)); }},
        {"Soul", [](std::int32_t id, std::int32_t) { notice(soulNotice(id)); }},
        {"Spirit", openSpirit},
        {"Stone", [](std::int32_t id, std::int32_t) { notice(stoneName(id)); }},
    }};
    return table;
}

} // namespace

void openPrize(std::int32_t itemid, std::int32_t poolId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemid);
    // An id of no known kind ends here, and a known kind without an entry falls out of the loop
    // below. Neither has any effect.
    if (!kind) return;
    for (const Tap& tap : taps()) {
        if (tap.kind == *kind) {
            tap.open(itemid, poolId);
            return;
        }
    }
}

std::optional<std::string> fragmentNotice(std::int32_t fragmentId)
{
    const base::Value equip = DatTool::getDatObj("ZhuangBei", base::Value(ItemType::getEquipIdByFragment(fragmentId)));
    const auto name = field(equip, "name");
    // The name decides whether there is a notice at all; the count looked up below does not.
    if (!name) return std::nullopt;
    const base::Value needs = DatTool::getDatObj("Etc", base::Value("ZhuangBei_fragment"));
    const base::Value need = needs.isObject() ? needs.get(std::to_string(fragmentId)) : base::Value();
    return qz::common::Lang::substitute("{0}的碎片，集齐{1}可合成", *name, need);
}

std::optional<std::string> soulNotice(std::int32_t soulId)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // The hero records hang on the role manager, which may be absent, and then there is no notice.
    if (!centre || !centre->roleData) return std::nullopt;
    const base::Value hero = qz::common::QZUtil::getFromObject(
        centre->roleData->roleDats(), base::Value::array({base::Value(ItemType::getSouldByFragment(soulId))}));
    const auto name = field(hero, "name");
    if (!name) return std::nullopt;
    static constexpr std::array<const char*, 5> grades = {"", "A", "B", "C", "D"};
    const std::int32_t apt = hero.get("apt").toInt();
    // An apt of 1 picks "A" and 4 picks "D". A negative apt or one of 5 and more takes the same
    // text as 0, which keeps the index inside the array.
    const char* grade = apt >= 0 && apt < std::int32_t(grades.size()) ? grades[std::size_t(apt)] : "";
    const base::Value recruit = DatTool::getDatObj("Role", base::Value("RoleRecruit"));
    const base::Value need = recruit.isObject() ? recruit.get(grade) : base::Value();
    return qz::common::Lang::substitute("{0}的魂魄，集齐{1}可合成", *name, need.toInt());
}

std::optional<std::string> stoneName(std::int32_t stoneId)
{
    const base::Value items = DatTool::getDatObj("Stone", base::Value("items"));
    if (!items.isObject()) return std::nullopt;
    // An id that is not in the record yields no object or no name, and field() turns both into
    // none.
    return field(items.get(std::to_string(stoneId)), "name");
}

} // namespace qz::ui::displays::chongzhiyouli::prizeTaps
