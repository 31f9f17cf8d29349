#pragma once
// The gem rules (DataCenter::gemStoneData), shared by every gem screen: a gem's level from its id,
// the icon of its attribute kind, the strengthen level that opens a socket and the highest gem
// level a piece accepts (table "Stone"), how many of a gem the stored bag ("baoshiOpenRes") holds,
// and the rows of the stone bag and of a piece's sockets. It keeps nothing but the merge pop-up it
// opened; every answer is read at call time, and a missing section or record gives the fallback
// ("hp+", 0, -1, no rows) without a word to the player. A merge reply with no open pop-up asks
// for the stone bag again.
//
// A socket row's `itemid` is the gem's id when a gem is in it, else 1 (locked) or 0 (open).
#include "qz/game/dataCenter/managers/IGemStoneDataManger.h"
#include "qz/ui/data/KeptPopUp.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

// The gem merge pop-up as the manager calls it: takes the merge reply (MergeStoneRes).
class GemstoneLevelUpPopWindowCalls {
public:
    virtual ~GemstoneLevelUpPopWindowCalls() = default;
    virtual void updateView(const base::Value& res) = 0;
};

class GemStoneDataManger final : public base::Object, public managers::IGemStoneDataManger {
public:
    // A socket entry from this on is a gem's item id; below it the socket holds none.
    static constexpr std::int32_t FIRST_GEM_ENTRY = 101;
    // Socket row states below FIRST_GEM_ENTRY.
    static constexpr std::int32_t SOCKET_OPEN = 0;
    static constexpr std::int32_t SOCKET_LOCKED = 1;

    // The highest gem level: a gem of a lower level merges into the one of the next id.
    static constexpr std::int32_t TOP_LEVEL = 10;

    // A gem's level: the last two decimal digits of its item id, read as a whole number.
    static std::int32_t lv(std::int32_t itemid);
    // How many gems of one id a merge takes: "Stone"/"info" mergeReqNum (0 without it).
    static std::int32_t mergeReqNum();
    // The icon of an attribute kind ("UNTI_BSK" -> "fangbao"); "hp+" for any other value.
    static std::string attrIcon(const base::Value& attrType);
    // The "Stone" "items" record of a gem; undefined when there is none.
    static base::Value stoneRecord(std::int32_t itemid);

    // Opens the merge pop-up for a stone-bag row and keeps it.
    void showGemstoneLevelupPop(const base::Value& gem);
    // The merge reply to the open pop-up; with none open (it was closed before the reply) only the
    // stone bag is asked for again (5/11), so that the lists match the server.
    void updateStoneLevelUpPop(const managers::Rec<managers::player::MergeStoneRes>& res) override;

    // One row {atlas, poolid, itemid, quantity, lv} per stack of the bag, in bag order, or highest
    // level first with `sortByLevel`; none without a bag.
    std::shared_ptr<kit::data::ListCollection> getStoneInfo(const base::Value& bag, const base::Value& atlas,
                                                            std::int32_t poolid, bool sortByLevel) const;
    // The strengthen level that opens socket `index`: "equip"[index] (0 when absent); -1 without
    // the section.
    std::int32_t getEquipQhLevel(std::int32_t index) const;
    // One socket row per entry of the piece's `stones`; none without a piece or its stones.
    std::shared_ptr<kit::data::ListCollection> getbaoshiStats(const base::Value& data, const base::Value& atlas,
                                                              std::int32_t poolid) const;
    // The highest "level" key whose strengthen level is at most `qhLevel`; -1 when none is.
    std::int32_t getStoneMaxLevelByQhLevle(std::int32_t qhLevel) const;
    // The quantity of the first stack of that gem in the stored bag; 0 when none or no bag.
    std::int32_t getStoneCountByStoneid(std::int32_t stoneid) const;
    // The attribute icon of a gem by its record; "hp+" without a record.
    std::string getAttrType(std::int32_t stoneid) const;

private:
    KeptPopUp<GemstoneLevelUpPopWindowCalls> stoneLeveupPop_;
};

} // namespace qz::ui::data
