#pragma once
// The dungeon module's replies: the dungeon list, one dungeon's chapters and missions, and a
// mission's new state.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::idea::fb::protocol {

using net::data::ArrayObj;
using net::data::Record;

// One dungeon.
class FBInfo : public Record<FBInfo> {
public:
    // The argument of the query and reset requests.
    std::int32_t id = 0;
    // The day's free run is available.
    bool free = false;
    // How often the dungeon was reset.
    std::int32_t reTimes = 0;
    bool a = false;
    bool re = false;

    QZ_FIELDS(id, free, reTimes, a, re);
};

// The dungeon list.
class FBData : public Record<FBData> {
public:
    std::int32_t count = 0;
    ArrayObj<FBInfo> fbs;

    QZ_FIELDS(count, fbs);
};

// One mission, as the campaign's.
class FBSubMission : public Record<FBSubMission> {
public:
    std::int32_t chapter = 0;
    std::int32_t mission = 0;
    std::int32_t star = 0;
    // How often the mission's challenges were bought anew.
    std::int32_t refreshCount = 0;
    // The challenges left; with none left the dungeon must be reset.
    std::int32_t challenge = 0;

    QZ_FIELDS(chapter, mission, star, refreshCount, challenge);
};

class FBSubChapter : public Record<FBSubChapter> {
public:
    std::int32_t chapter = 0;
    ArrayObj<FBSubMission> missions;

    QZ_FIELDS(chapter, missions);
};

// One dungeon's chapters.
class FBSubData : public Record<FBSubData> {
public:
    ArrayObj<FBSubChapter> chapters;
    // The dungeon's cool-down value.
    std::int32_t cd = 0;
    std::int32_t id = 0;

    QZ_FIELDS(chapters, cd, id);
};

// The record of the listener's bought-times operation, which nothing calls: no fields.
class FBTimesRes : public Record<FBTimesRes> {
public:
    QZ_FIELDS();
};

} // namespace qz::idea::fb::protocol
