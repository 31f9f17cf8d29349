#pragma once
// The records of the scroll fragments, pieces of a skill that the player collects, merges into the
// skill, and robs from other players in a fight (replies and pushes of the skill module).
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::canjuan {

// One fragment held.
class CanjuanInfo : public Record<CanjuanInfo> {
public:
    std::int32_t id = 0;
    std::int32_t count = 0;

    QZ_FIELDS(id, count);
};

// A skill of which fragments are held (also the push of one such skill's new state).
class CanjuanSkill : public Record<CanjuanSkill> {
public:
    std::int32_t skill_id = 0;
    // The skill's fragments held.
    ArrayObj<CanjuanInfo> canjuan;
    // How many of the skill are held.
    std::int32_t skill_count = 0;
    // The skill's aptitude grade.
    std::int32_t apt = 0;

    QZ_FIELDS(skill_id, canjuan, skill_count, apt);
};

// Every skill of which fragments are held.
class CanjuanBag : public Record<CanjuanBag> {
public:
    ArrayObj<CanjuanSkill> skills;

    QZ_FIELDS(skills);
};

// A player who owns a fragment: a candidate for a robbery.
class CanjuanPlayerSimpleInfo : public Record<CanjuanPlayerSimpleInfo> {
public:
    // The owner's server and player ids.
    std::int32_t sid = 0;
    std::int32_t pid = 0;
    std::optional<std::string> name;
    std::int32_t level = 0;
    // The face ids of the owner's members, joined by ",".
    std::optional<std::string> faces;
    // The fragment owned.
    std::int32_t canjuan_id = 0;

    QZ_FIELDS(sid, pid, name, level, faces, canjuan_id);
};

// The owners of a fragment.
class CanjuanOwnerList : public Record<CanjuanOwnerList> {
public:
    ArrayObj<CanjuanPlayerSimpleInfo> owner_list;

    QZ_FIELDS(owner_list);
};

// The skill a merge produced.
class CanjuanMergeRes : public Record<CanjuanMergeRes> {
public:
    std::int32_t skill_id = 0;

    QZ_FIELDS(skill_id);
};

// A robbery's outcome: a success only when the fight was won and a fragment gained.
class CanjuanRobRes : public Record<CanjuanRobRes> {
public:
    // 1 when the fight was won.
    std::int32_t win = 0;
    // The fragment gained; 0 for none.
    std::int32_t canjuan_id = 0;
    // 1 when the result should offer the merge.
    std::int32_t need_merge = 0;

    QZ_FIELDS(win, canjuan_id, need_merge);
};

} // namespace qz::net::data::canjuan
