/*
 * A tapped item id is turned into a kind, and the one table rule with that kind shows a notice or
 * opens a pop-up. The rule's answer goes back to the caller unchanged, and false comes only from
 * notice() when it gets no text. Lookups that miss a record therefore return an empty optional and
 * leave the trace and the false answer to notice(). soulNotice and packItems compose their results
 * without showing anything, so they can be called apart from a tap.
 */
#include "qz/ui/displays/reward/RewardPrizeInfo.h"

#include "qz/common/Debug.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRenDaoManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"
#include "qz/ui/displays/qiyu/PrizeIconTap.h"

#include <array>
#include <functional>
#include <string_view>

namespace qz::ui::displays::reward {

namespace {

using data::ManagerSupport;
using qz::common::dat::DatTool;
using qz::common::enums::ItemType;
namespace player = qz::net::data::player;
namespace prizeTaps = chongzhiyouli::prizeTaps;

// Holds the item by reference and lives only for the one rule call, so a rule must not keep the
// Tap or its item for later.
struct Tap {
    std::int32_t itemId;
    std::int32_t count;
    const base::Value& item;
    std::int32_t poolId;
};

// A table record's text field; none when the record or the field is missing.
std::optional<std::string> textField(const base::Value& record, const char* name)
{
    const base::Value value = ManagerSupport::property(record, name);
    if (value.isNullish()) return std::nullopt;
    return value.toString();
}

// Null while the data centre or its role data is absent; callers read fields through property() or
// textField(), so that case ends like a missing hero.
base::Value heroRecord(std::int32_t heroId)
{
    const auto* centre = ManagerSupport::dataCenter();
    if (!centre || !centre->roleData) return nullptr;
    return qz::common::QZUtil::getFromObject(centre->roleData->roleDats(), base::Value::array({base::Value(heroId)}));
}

// A notice, or a trace when its record is missing: then the list keeps scrolling.
bool notice(const std::optional<std::string>& text, std::int32_t itemId)
{
    if (!text) {
        qz::common::Debug::qzTrace("RewardElementRender: no record for the prize " + std::to_string(itemId));
        return false;
    }
    qz::game::handlers::GameHandle::getInstance().addSystemNotice(*text);
    return true;
}

// Fetches the whole table first and then looks the id up as a string key, so both a missing table
// and a missing entry give no name.
std::optional<std::string> rubbingName(std::int32_t id)
{
    const base::Value rubbings = DatTool::getDatObj("TuoBen", base::Value("tuoBen"));
    if (!rubbings.isObject()) return std::nullopt;
    return textField(rubbings.get(std::to_string(id)), "name");
}

bool openRole(const Tap& tap)
{
    // The name serves as the test for a usable hero record. Without it the empty text makes
    // notice() trace the id and answer false, and no panel opens.
    if (ManagerSupport::property(heroRecord(tap.itemId), "name").isNullish()) return notice(std::nullopt, tap.itemId);
    qiyu::openMemberInfo(tap.itemId);
    return true;
}

bool openSpirit(const Tap& tap)
{
    const auto* centre = ManagerSupport::dataCenter();
    if (!centre || !centre->rendaoData) return true;
    // A tap carries only an id, so a temporary spirit at level 1 with no experience is built to
    // obtain the item the window needs. If no item comes back, no window opens.
    auto spirit = base::make<player::SpiritData>();
    spirit->itemid = tap.itemId;
    spirit->level = 1;
    spirit->exp = 0;
    if (const auto item = centre->rendaoData->getRenDaoItemBySpiritData(spirit, tap.poolId, nullptr))
        data::Screens::popUp("RenDaoInfoPopWindow", base::Value::array({item, "weihuode", nullptr}));
    return true;
}

bool openPack(const Tap& tap)
{
    // The type string tells the window which sort of pack it shows; the items are worked out
    // separately by packItems.
    const char* type = ItemType::isDongTaiLiBao(tap.itemId) ? "dongtailibao" : "libao";
    data::Screens::popUp("LiBaoInfoWindow", base::Value::array({packItems(tap.itemId, tap.item), type}));
    return true;
}

bool openShared(const Tap& tap)
{
    prizeTaps::openPrize(tap.itemId, tap.poolId);
    return true;
}

struct Rule {
    std::string_view kind;
    std::function<bool(const Tap&)> show;
};

// Built on the first call and shared afterwards. The array size must equal the number of entries:
// a larger one would still compile and leave trailing rules with an empty kind and no function.
const std::array<Rule, 14>& rules()
{
    static const std::array<Rule, 14> table = {{
        {"YinBi", [](const Tap& t) { return notice(std::to_string(t.count) + "银币", t.itemId); }},
        {"YuanBao", [](const Tap& t) { return notice(std::to_string(t.count) + "元宝", t.itemId); }},
        {"TuoBen", [](const Tap& t) { return notice(rubbingName(t.itemId), t.itemId); }},
        {"TaBenSuiPian",
         [](const Tap& t) {
             // Added as unsigned, where an overflow wraps instead of being undefined; fragment id
             // 5 looks up rubbing 14000005.
             const auto name = rubbingName(std::int32_t(std::uint32_t(t.itemId) + 14000000u));
             // The suffix is joined only to a name that was found, so a missing rubbing stays an
             // empty optional and is traced.
             return notice(name ? std::optional<std::string>(*name + " 碎片") : std::nullopt, t.itemId);
         }},
        {"ZhuangBei", openShared},
        {"Skill", openShared},
        {"FuZhu", openShared},
        {"TeShu", openShared},
        {"ZhuangBeiSuiPian",
         [](const Tap& t) {
             // The fragment count belongs to the line: without it there is nothing to tell.
             const base::Value needs = DatTool::getDatObj("Etc", base::Value("ZhuangBei_fragment"));
             if (!needs.isObject() || needs.get(std::to_string(t.itemId)).isNullish())
                 return notice(std::nullopt, t.itemId);
             return notice(prizeTaps::fragmentNotice(t.itemId), t.itemId);
         }},
        {"Soul", [](const Tap& t) { return notice(soulNotice(t.itemId), t.itemId); }},
        {"Role", openRole},
        {"Spirit", openSpirit},
        {"Stone", [](const Tap& t) { return notice(prizeTaps::stoneName(t.itemId), t.itemId); }},
        {"LiBao", openPack},
    }};
    return table;
}

base::Value itemData(std::int32_t itemid, std::int32_t quantity)
{
    auto item = base::make<player::ItemData>();
    item->itemid = itemid;
    item->quantity = quantity;
    return base::Value(item);
}

} // namespace

bool showPrizeInfo(std::int32_t itemId, std::int32_t count, const base::Value& item, std::int32_t poolId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    if (!kind) return true;
    // Each kind occurs once in the table, so the order of the rules does not matter. An id without
    // a kind and a kind without a rule both answer true.
    for (const Rule& rule : rules()) {
        if (rule.kind == *kind) return rule.show(Tap{itemId, count, item, poolId});
    }
    return true;
}

// Goes from the soul id to its hero, from the hero's apt to a grade letter, and from that letter
// to the number of souls needed. A gap in the hero's name or in the needed number gives no line at
// all.
std::optional<std::string> soulNotice(std::int32_t soulId)
{
    const base::Value hero = heroRecord(ItemType::getSouldByFragment(soulId));
    const auto name = textField(hero, "name");
    if (!name) return std::nullopt;
    static constexpr std::array<const char*, 5> grades = {"", "A", "B", "C", "D"};
    const std::int32_t apt = ManagerSupport::property(hero, "apt").toInt();
    // The bounds test keeps the index inside the array: apt 1 gives "A" and 4 gives "D", while 0,
    // a negative value or 5 gives the empty key, which is looked up like the others.
    const char* grade = apt >= 0 && apt < std::int32_t(grades.size()) ? grades[std::size_t(apt)] : "";
    const base::Value recruit = DatTool::getDatObj("Role", base::Value("RoleRecruit"));
    const base::Value need = recruit.isObject() ? recruit.get(grade) : base::Value();
    if (need.isNullish()) return std::nullopt;
    return qz::common::Lang::substitute("{0}的灵魂,集齐{1}可合成", *name, need.toInt());
}

base::Value packItems(std::int32_t packId, const base::Value& item)
{
    base::Value items = base::Value::array();
    const base::Value extra = ManagerSupport::property(item, "extra");
    // An extra that has a name decides the result alone: the function returns its items even when
    // there are none, and the pack table is not read.
    if (extra.isObject() && extra.has("name")) {
        ManagerSupport::property(extra, "items").forEachElement([&items](const base::Value& e) {
            items.push(itemData(ManagerSupport::property(e, "itemid").toInt(),
                                ManagerSupport::property(e, "quantity").toInt()));
        });
        return items;
    }
    const base::Value pack = DatTool::getDatObj("LiBao", base::Value(packId));
    // property() is chained without tests in between, and the isObject check after it catches a
    // gap at either step, leaving the list empty.
    const base::Value params = ManagerSupport::property(ManagerSupport::property(pack, "spec"), "params");
    if (!params.isObject()) return items;
    ManagerSupport::property(params, "items").forEachElement([&items](const base::Value& e) {
        // Table entries name their fields id and count, whereas the server's entries above use
        // itemid and quantity; both end as the same ItemData.
        items.push(itemData(ManagerSupport::property(e, "id").toInt(), ManagerSupport::property(e, "count").toInt()));
    });
    const base::Value money = ManagerSupport::property(params, "money");
    if (money.isObject()) {
        const double point = ManagerSupport::property(money, "point").toNumber();
        const double cash = ManagerSupport::property(money, "cash").toNumber();
        // Money becomes ordinary entries after the pack's items, so point 500 with cash 0 adds a
        // single entry with id -2 and quantity 500.
        if (point > 0) items.push(itemData(-2, std::int32_t(point)));
        if (cash > 0) items.push(itemData(-1, std::int32_t(cash)));
    }
    return items;
}

} // namespace qz::ui::displays::reward
