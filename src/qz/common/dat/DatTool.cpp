#include "qz/common/dat/DatTool.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "qz/common/Constants.h"
#include "qz/common/ContentFailure.h"
#include "qz/common/QZUtil.h"
#include "qz/common/Services.h"
#include "qz/common/enum/ItemType.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace qz::common::dat {

using enums::ItemType;

namespace {

struct Table {
    // The table's object, holding the entries not decoded yet.
    base::Value object;
    // Keys of decoded entries still to be taken out of `object`. A decode only empties its entry
    // (which frees the packed bytes at once); the keys go when someone asks for the object, since
    // taking one key out of a large object costs as much as all of them together.
    std::vector<std::string> taken;
};

struct Caches {
    // "table_id" -> decoded record.
    std::unordered_map<std::string, base::Value> records;
    std::unordered_map<std::string, Table> tables;
};

Caches& caches()
{
    return Services::get<Caches>();
}

// Lowers the byte arrays' inflation limit for the length of one decode.
class InflateLimit {
public:
    explicit InflateLimit(std::size_t bytes) : previous_(base::ByteArray::uncompressLimit())
    {
        base::ByteArray::setUncompressLimit(std::min(previous_, bytes));
    }
    ~InflateLimit() { base::ByteArray::setUncompressLimit(previous_); }
    InflateLimit(const InflateLimit&) = delete;
    InflateLimit& operator=(const InflateLimit&) = delete;

private:
    std::size_t previous_;
};

// The ids base + step x g + i, group after group, skipping those without a record; each found
// record gets its id in `field`.
std::vector<std::pair<std::int32_t, base::Value>> collect(std::string_view table, std::int32_t base, std::int32_t step,
                                                          std::int32_t perGroup, const char* field)
{
    std::vector<std::pair<std::int32_t, base::Value>> found;
    for (std::int32_t g = 0; g < 3; ++g) {
        for (std::int32_t i = 0; i < perGroup; ++i) {
            const std::int32_t id = base + step * g + i;
            base::Value record = DatTool::getDatObj(table, id);
            if (!record.isObject()) continue;
            record.set(field, id);
            found.emplace_back(id, std::move(record));
        }
    }
    return found;
}

std::vector<std::int32_t> idsByAptitude(std::vector<std::pair<std::int32_t, base::Value>> records, bool sort)
{
    if (sort) {
        // Ascending by the numeric "aptitude"; records without one go last, ties keep id order.
        auto key = [](const base::Value& r) {
            const double a = r.get("aptitude").toNumber();
            return std::isnan(a) ? base::Infinity : a;
        };
        std::stable_sort(records.begin(), records.end(),
                         [&](const auto& a, const auto& b) { return key(a.second) < key(b.second); });
    }
    std::vector<std::int32_t> ids;
    ids.reserve(records.size());
    for (const auto& r : records) ids.push_back(r.first);
    return ids;
}

} // namespace

base::Value DatTool::readTable(base::ByteArray& bytes)
{
    base::Value table = bytes.readObject();
    if (!table.isObject()) throw base::Error("a game data table must be an object of entries");
    return table;
}

base::Value DatTool::decodeEntry(const base::Value& entry)
{
    const auto packed = entry.asByteArray();
    if (!packed) return entry;
    base::ByteArray record(packed->data(), packed->size());
    {
        InflateLimit limit(kMaxRecordBytes);
        record.uncompress("zlib");
    }
    record.setPosition(0);
    return record.readObject();
}

namespace {

Table& loadTable(std::string_view table)
{
    auto& tables = caches().tables;
    const std::string name(table);
    if (auto it = tables.find(name); it != tables.end()) return it->second;

    const std::string path = "dat/" + name + ".dat";
    const auto file = Constants::getSafeFile(path);
    if (!file) throw base::IOError("Error #3003: File or directory does not exist: " + path, 3003);
    base::Value object;
    try {
        platform::FileStream in;
        in.open(*file, platform::FileMode::READ);
        const std::uint64_t size = in.bytesAvailable();
        if (size > DatTool::kMaxTableBytes)
            throw base::IOError("Error #2038: File I/O Error: " + path + " is larger than " +
                                    std::to_string(DatTool::kMaxTableBytes) + " bytes",
                                2038);
        base::ByteArray bytes;
        in.readBytes(bytes, 0, static_cast<std::uint32_t>(size));
        in.close();
        object = DatTool::readTable(bytes);
    } catch (base::Error& e) {
        // A table that is there and does not read is damaged content, not a question of this caller's.
        if (ContentFailure::report(path, e.toString())) e.setTold();
        throw;
    }
    return tables.emplace(name, Table{std::move(object), {}}).first->second;
}

} // namespace

base::Value DatTool::getDatFileObj(std::string_view table)
{
    Table& t = loadTable(table);
    for (const auto& key : t.taken) t.object.remove(key);
    t.taken.clear();
    return t.object;
}

base::Value DatTool::getDatObj(std::string_view table, const base::Value& id)
{
    // Fragments and souls read the record of what they make.
    std::string usedTable(table);
    base::Value usedId = id;
    const std::int32_t asInt = id.toInt();
    if (const auto kind = ItemType::getItemTypeByItemid(asInt)) {
        if (*kind == ItemType::CanJuan()) {
            usedTable = ItemType::Skill();
            usedId = ItemType::getSkillIdFromCanjuanId(asInt);
        } else if (*kind == ItemType::ZhuangBeiSuiPian()) {
            usedTable = ItemType::ZhuangBei();
            usedId = ItemType::getEquipIdByFragment(asInt);
        } else if (*kind == ItemType::Soul()) {
            usedTable = ItemType::Role();
            usedId = ItemType::getSouldByFragment(asInt);
        }
    }
    const std::string idText = usedId.toString();
    std::string key = usedTable + "_" + idText;

    auto& records = caches().records;
    if (auto it = records.find(key); it != records.end()) return it->second;

    Table& t = loadTable(usedTable);
    if (!t.object.has(idText)) return {};
    base::Value record = decodeEntry(t.object.get(idText));
    // Cached first, then dropped from the table: the record is always in one of the two.
    records.emplace(std::move(key), record);
    t.object.set(idText, base::Value());
    t.taken.push_back(idText);
    return record;
}

base::Value DatTool::getItemObj(std::int32_t itemId)
{
    const auto table = ItemType::getDatTypeByItemid(itemId);
    if (!table) return {};
    return getDatObj(*table, itemId);
}

base::Value DatTool::getRoleObj(std::int32_t roleId)
{
    return QZUtil::getFromObject(getDatObj("Role", "Role"), std::to_string(roleId));
}

std::vector<std::int32_t> DatTool::getAllSkillId(bool sortByAptitude)
{
    return idsByAptitude(collect("Skill", 21010001, 10000, 50, "id"), sortByAptitude);
}

std::vector<std::int32_t> DatTool::getAllEquipId(bool sortByAptitude)
{
    return idsByAptitude(collect("ZhuangBei", 22010001, 10000, 101, "id"), sortByAptitude);
}

std::vector<base::Value> DatTool::getAllJingLianId()
{
    std::vector<base::Value> out;
    for (auto& r : collect("TeShu", 25080001, 100, 20, "itemid")) out.push_back(std::move(r.second));
    return out;
}

std::vector<std::int32_t> DatTool::getAllRoleId(bool sortById)
{
    std::vector<std::int32_t> ids;
    const base::Value section = getDatObj("Role", "Role");
    section.forEachField([&](const std::string& key, const base::Value&) { ids.push_back(base::Value(key).toInt()); });
    if (sortById) std::sort(ids.begin(), ids.end());
    return ids;
}

std::int32_t DatTool::getMonsterId(std::int32_t id)
{
    const std::int32_t d = id % 10;
    if (d < 3) return 1;
    if (d <= 6) return 2;
    return 3;
}

void DatTool::clearCaches()
{
    Services::remove<Caches>();
}

} // namespace qz::common::dat
