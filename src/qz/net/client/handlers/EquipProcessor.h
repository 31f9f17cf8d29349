#pragma once
// Module 5, the equipment pieces and what is done to them: the bag, strengthening, refining,
// reforging, advancing, selling, decomposing into materials; the equipment fragments and their
// merging into a piece; the gems (their bag, merging gems into higher ones, inlaying a gem into a
// piece and taking it out). The server pushes single changed pieces (3) and fragment counts (8).
// The enchantment manager strengthens and sells enchantments here too (2 and 4).
//
// Refining (9), reforging (16) and advancing (17) hand their reply's data to the listener as
// received, with no record; the refining request sends its caller's object as it is. Merging
// fragments (6) has no reply handler; there are no actions 5 and 10.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IEquipListener;
}

namespace qz::net::client::handlers {

class EquipProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACTION_OPEN = 1;
    static constexpr std::int32_t ACTION_STRENGTH = 2;
    static constexpr std::int32_t ACTION_UPDATE = 3;
    static constexpr std::int32_t ACTION_SELL = 4;
    static constexpr std::int32_t ACTION_MERGE = 6;
    static constexpr std::int32_t ACTION_OPEN_FRAGMENT_BAG = 7;
    static constexpr std::int32_t ACTION_UPDATE_FRAGMENT = 8;
    static constexpr std::int32_t ACTION_JINGLIAN = 9;
    static constexpr std::int32_t ACTION_OPEN_STONE_BAG = 11;
    static constexpr std::int32_t ACTION_MERGE_STONE = 12;
    static constexpr std::int32_t ACTION_INLAY_STONE = 13;
    static constexpr std::int32_t ACTION_UNLAY_STONE = 14;
    static constexpr std::int32_t ACTION_SMELT_EQUIP = 15;
    static constexpr std::int32_t ACTION_RECART = 16;
    static constexpr std::int32_t ACTION_ADVANCE = 17;

    EquipProcessor();

    std::weak_ptr<listeners::IEquipListener> listener;

    // {}.
    void requestOpenBag();
    // {teamMember, memberPos, uid}: the piece (or an enchantment) to strengthen.
    void requestStrength(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid);
    // {equips}: the uids of the pieces to sell, as given.
    void requestSellEquip(const base::Value& equips);
    // {fragmentId}. No reply handler.
    void requestMergeFragment(std::int32_t fragmentId);
    // {}.
    void requestOpenFragmentBag();
    // The caller's object, sent as it is (the refining window's {materials, teamMember, memberPos,
    // uid}).
    void requestEquipJingLian(const base::Value& request);
    // {}.
    void requestOpenStoneBag();
    // {itemid, quantity}: the gem to merge and how many.
    void requestMergeStone(std::int32_t itemid, std::int32_t quantity);
    // {stoneid, uid, pos}: the gem, the piece and its gem slot.
    void requestInlayStone(std::int32_t stoneid, const std::optional<std::string>& uid, std::int32_t pos);
    // {uid, pos}: the piece and the gem slot emptied.
    void requestUnlayStone(const std::optional<std::string>& uid, std::int32_t pos);
    // {equips}: the pieces to decompose, as given.
    void requestSmeltEquip(const base::Value& equips);
    // {teamMember, memberPos, uid, type}: the piece and the kind of reforging.
    void requestRecast(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid,
                       std::int32_t type);
    // {teamMember, memberPos, uid, type}: the piece; the advancing page sends type 0.
    void requestAdvance(std::int32_t teamMember, std::int32_t memberPos, const std::optional<std::string>& uid,
                        std::int32_t type);

protected:
    void onInit() override;

private:
    void handleJingLianReslut(std::int32_t act, const base::Value& data);
    void handleRecartRes(std::int32_t act, const base::Value& data);
    void handleAdvance(std::int32_t act, const base::Value& data);
    // The request object of reforging and advancing.
    void sendPieceWithType(std::int32_t act, std::int32_t teamMember, std::int32_t memberPos,
                           const std::optional<std::string>& uid, std::int32_t type);
};

} // namespace qz::net::client::handlers
