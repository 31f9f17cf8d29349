#pragma once
// The campaign module's replies: the chapters and missions with their stars and challenges, the
// chapters' meals, random finds, stamina purchases, sweeps and their cool-down.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::player {

class QuestMission : public Record<QuestMission> {
public:
    std::int32_t chapter = 0;
    std::int32_t mission = 0;
    // The stars earned on the mission.
    std::int32_t star = 0;
    // How often the mission's challenges were bought anew.
    std::int32_t refreshCount = 0;
    // The challenges left.
    std::int32_t challenge = 0;

    QZ_FIELDS(chapter, mission, star, refreshCount, challenge);
};

class QuestChapter : public Record<QuestChapter> {
public:
    std::int32_t chapter = 0;
    // The chapter's meal has been eaten.
    bool eated = false;
    ArrayObj<QuestMission> missions;

    QZ_FIELDS(chapter, eated, missions);
};

// The whole campaign.
class QuestData : public Record<QuestData> {
public:
    ArrayObj<QuestChapter> chapters;
    // The sweep cool-down left, in seconds.
    std::int32_t cd = 0;

    QZ_FIELDS(chapters, cd);
};

// A chapter's meal state after eating.
class QuestChapterEat : public Record<QuestChapterEat> {
public:
    std::int32_t chapter = 0;
    bool eated = false;

    QZ_FIELDS(chapter, eated);
};

// A random find during the campaign.
class RandEventRes : public Record<RandEventRes> {
public:
    static constexpr std::int32_t T_ZHIDIAN = 1; // a find of the tutoring kind
    static constexpr std::int32_t T_ITEM = 2;    // an item

    std::int32_t type = 0;
    // The item of a T_ITEM find.
    std::int32_t id = 0;
    std::int32_t num = 1;

    QZ_FIELDS(type, id, num);
};

// The mission whose challenges were bought anew.
class QuestRefreshRes : public Record<QuestRefreshRes> {
public:
    std::int32_t chapter = 0;
    std::int32_t mission = 0;

    QZ_FIELDS(chapter, mission);
};

// The stamina purchases allowed and made.
class BuyTiliRes : public Record<BuyTiliRes> {
public:
    std::int32_t total = 0;
    std::int32_t used = 0;

    QZ_FIELDS(total, used);
};

// The experience one member gained in a sweep's run.
class RoleExpGain : public Record<RoleExpGain> {
public:
    std::int32_t role = 0;
    std::int32_t exp = 0;

    QZ_FIELDS(role, exp);
};

// What one run of a swept mission gained.
class MissionRes : public Record<MissionRes> {
public:
    // Prestige and silver.
    std::int32_t weiwang = 0;
    std::int32_t yinbi = 0;
    ArrayObj<RoleExpGain> expGains;
    // An item prize and its count.
    std::int32_t itemid = 0;
    std::int32_t quantity = 0;

    QZ_FIELDS(weiwang, yinbi, expGains, itemid, quantity);
};

class SweepMissionRes : public Record<SweepMissionRes> {
public:
    std::int32_t chapter = 0;
    std::int32_t mission = 0;
    // The new sweep cool-down, in seconds.
    std::int32_t cd = 0;
    // The challenges left on the mission.
    std::int32_t challenge = 0;
    // One entry per run the sweep made, in order; empty when nothing was gained.
    ArrayObj<MissionRes> gains;

    QZ_FIELDS(chapter, mission, cd, challenge, gains);
};

// The sweep cool-down after paying it off.
class KillSweepCdRes : public Record<KillSweepCdRes> {
public:
    std::int32_t cd = 0;

    QZ_FIELDS(cd);
};

} // namespace qz::net::data::player
