/*
 * Turns the prize record of the game's data table into a position-indexed list of entries, and the
 * gain counts of the last reply into rows for the gains window. getTanBaoItems builds the list
 * without storing it; the caller puts it in tanbaoItems, which itemAt and getGainsData then read.
 * getGainsData also needs gains, whose element k belongs to the entry at position k, so list and
 * counts must keep the same numbering.
 */
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"

#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace qz::ui::displays::qiyu::tanbao {

namespace {

// TanBaoItemIcon's kind codes.
constexpr std::int32_t kYuanbao = -1, kYinbi = -2, kSkill = -3, kCailiao = -4, kSanbei = -5, kShaizi = -6;
// Table keys are at most two digits in the table; anything past this is no board entry.
constexpr std::int64_t kMaxIndex = 1000;

// {code, level} of an entry of kind `type` at `index` giving `quantity`.
std::pair<std::int32_t, std::int32_t> kindOf(const std::string& type, std::int32_t index, std::int32_t quantity)
{
    // The limit itself stays in the lower grade: 30 gives grade 2 and 31 gives grade 3.
    if (type == "yuanbao") return {kYuanbao, quantity > 30 ? 3 : 2};
    if (type == "yinbi") return {kYinbi, quantity > 22500 ? 2 : 1};
    // The grade comes from the table place, so moving a row changes it: index 9 gives 1, index 11
    // gives 3, and a place outside the range gives 0.
    if (type == "skill") return {kSkill, index >= 9 && index <= 11 ? index - 8 : 0};
    if (type == "jinlian") return {kCailiao, index >= 12 && index <= 17 ? index - 11 : 0};
    if (type == "prize") return {kSanbei, 5};
    // Capped from above only: 1 stays 1, while 2 or 5 gives 2.
    if (type == "die") return {kShaizi, quantity < 2 ? quantity : 2};
    if (type == "xuyuan") return {TanBaoManager::XUYUAN_ITEM, 2};
    if (type == "biguan") return {TanBaoManager::BIGUAN_ITEM, 2};
    return {0, 0};
}

} // namespace

std::vector<std::shared_ptr<TanBaoItemInfo>> TanBaoManager::getTanBaoItems() const
{
    std::vector<std::shared_ptr<TanBaoItemInfo>> items;
    const base::Value record = qz::common::dat::DatTool::getDatObj("Huodong", "die");
    if (!record.isObject() || !record.has("prize")) return items;
    record.get("prize").forEachField([&items](const std::string& key, const base::Value& entry) {
        char* end = nullptr;
        const long long at = std::strtoll(key.c_str(), &end, 10);
        // An empty key needs its own test, because strtoll stops at its end just as after a whole
        // number. A key such as "12a" stops at the letter and is skipped. The upper bound also
        // limits how far the resize below can grow the list.
        if (key.empty() || *end != '\0' || at < 0 || at >= kMaxIndex) return; // not an entry's place
        auto info = base::make<TanBaoItemInfo>();
        info->index = std::int32_t(at);
        info->count = entry.get("quantity").toInt();
        const auto [code, level] = kindOf(entry.get("type").toString(), info->index, info->count);
        info->itemid = code;
        info->type = code;
        info->level = level;
        // Fields may come in any order. Keys 0 and 3 alone give four positions, with null at 1 and
        // 2.
        if (items.size() <= std::size_t(at)) items.resize(std::size_t(at) + 1);
        items[std::size_t(at)] = std::move(info);
    });
    return items;
}

std::shared_ptr<TanBaoItemInfo> TanBaoManager::itemAt(std::int64_t at) const
{
    // The sign is tested before the unsigned cast, which would turn -1 into a huge position.
    if (!tanbaoItems || at < 0 || std::uint64_t(at) >= tanbaoItems->size()) return nullptr;
    const auto& item = (*tanbaoItems)[std::size_t(at)];
    return item && item->index == at ? item : nullptr;
}

std::shared_ptr<kit::data::ListCollection> TanBaoManager::getGainsData(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t poolid) const
{
    auto collection = base::make<kit::data::ListCollection>();
    if (!gains.isArray()) return collection;
    // Row order is relied on below: gold at 0, silver at 1, skills and materials in the middle,
    // and the two item rows last.
    const base::Value rows = base::Value::array({});
    const auto row = [&](std::int32_t type, std::int32_t level) {
        rows.push(base::Value::object({{"type", type},
                                       {"itemid", type},
                                       {"level", level},
                                       {"count", 0},
                                       {"poolid", poolid},
                                       {"atlas", base::Value(atlas)}}));
    };
    row(kYuanbao, 1);
    row(kYinbi, 1);
    const auto& items = tanbaoItems ? *tanbaoItems : std::vector<std::shared_ptr<TanBaoItemInfo>>{};
    for (const auto& item : items)
        if (item && (item->type == kSkill || item->type == kCailiao)) row(item->type, item->level);
    row(XUYUAN_ITEM, 2);
    row(BIGUAN_ITEM, 2);

    const std::size_t n = rows.length();
    const auto add = [&](std::size_t at, double amount) {
        const base::Value r = rows.get(at);
        r.set("count", r.get("count").toNumber() + amount);
    };
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto& item = items[k];
        if (!item) continue;
        // The count is the number of wins. Gold and silver multiply it by the entry's quantity, so
        // 3 wins of 30 add 90; the other rows add the wins alone.
        const double g = gains.get(k).toNumber();
        if (!std::isfinite(g)) continue;
        switch (item->type) {
        case kYuanbao: add(0, g * item->count); break;
        case kYinbi: add(1, g * item->count); break;
        case kSkill:
        case kCailiao:
            // Stays between the two currency rows and the two item rows, matching on kind and
            // grade together.
            for (std::size_t r = 2; r + 2 < n; ++r) {
                const base::Value at = rows.get(r);
                if (at.get("type").toInt() == item->type && at.get("level").toInt() == item->level) add(r, g);
            }
            break;
        case XUYUAN_ITEM: add(n - 2, g); break;
        case BIGUAN_ITEM: add(n - 1, g); break;
        default: break; // the triple prize and the free dice count in no row
        }
    }
    collection->setData(rows);
    return collection;
}

} // namespace qz::ui::displays::qiyu::tanbao
