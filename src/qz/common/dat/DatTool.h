#pragma once
// The one reader of the game data tables. A table is the file "dat/" + name + ".dat" under the
// content folder (Constants::getSafeFile): one AMF3 object whose keys are record ids in decimal or
// section names, and whose entries are records, either as they are or as a byte array holding the
// zlib stream of the record's own AMF3.
//
// A table is read from disk once and kept for the run. A record is decoded the first time it is
// asked for, cached under "table_id", and then dropped from its table's object, so the compressed
// bytes do not stay beside it. Fragment and soul ids read the record of what they make: a skill
// fragment its skill, an equipment fragment its equipment, a soul its member, whatever table the
// caller names. Records handed out are the cached objects themselves: a change made by one reader
// is seen by every later one.
//
// Bounds: a table file larger than kMaxTableBytes, or a record that would inflate past
// kMaxRecordBytes, is refused with IOError. Failures reach the caller and cache nothing, so the
// next call tries again; a missing table throws IOError #3003. A table that is there and does not
// read (too large, cut short, not one AMF3 object) is also reported as damaged content
// (ContentFailure).
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace base {
class ByteArray;
}

namespace qz::common::dat {

class DatTool {
public:
    DatTool() = delete;

    static constexpr std::size_t kMaxTableBytes = std::size_t(64) << 20;
    static constexpr std::size_t kMaxRecordBytes = std::size_t(4) << 20;

    // The table's object (entries not yet decoded are still in it).
    static base::Value getDatFileObj(std::string_view table);
    // The record (or section) of `id` (a number or a decimal text, or a section name); undefined
    // when the table has no such entry.
    static base::Value getDatObj(std::string_view table, const base::Value& id);
    // The record of an item from the table of its kind; undefined for an id of no kind.
    static base::Value getItemObj(std::int32_t itemId);
    // The member record from the section "Role" of the table Role, or null.
    static base::Value getRoleObj(std::int32_t roleId);
    // The ids of the skill (equipment) records, by their "aptitude" ascending or in id order.
    static std::vector<std::int32_t> getAllSkillId(bool sortByAptitude = true);
    static std::vector<std::int32_t> getAllEquipId(bool sortByAptitude = true);
    // The refining-material records of the table TeShu, each with its id in "itemid".
    static std::vector<base::Value> getAllJingLianId();
    // The member ids of the section "Role" of the table Role, in the section's order or sorted.
    static std::vector<std::int32_t> getAllRoleId(bool sortById = true);
    // A monster's class from the last decimal digit of its id: 1 (0-2), 2 (3-6) or 3 (7-9).
    static std::int32_t getMonsterId(std::int32_t id);

    // The table object of a table file's bytes, read from the array's position. base::Error
    // for bytes that do not hold one AMF3 object.
    static base::Value readTable(base::ByteArray& bytes);
    // The record of one entry: a byte array is inflated (within kMaxRecordBytes) and decoded;
    // anything else is the record as it stands. The entry itself is not changed.
    static base::Value decodeEntry(const base::Value& entry);

    // Forgets every table and record. For tests and benchmarks.
    static void clearCaches();
};

} // namespace qz::common::dat
