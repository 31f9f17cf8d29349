/*
 * Carries the requests for equipment, fragments and stones, and routes the replies to one
 * listener. Most replies are turned into a record before the listener sees them; three, for
 * ACTION_JINGLIAN, ACTION_RECART and ACTION_ADVANCE, are passed on as raw values by small
 * handlers. Pieces are named by uid, in some requests together with a team member and a position.
 * No bag contents are kept here, so the listener must apply each update itself.
 */
#include "qz/net/client/handlers/EquipProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IEquipListener.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::net::client::handlers {

using listeners::IEquipListener;
using namespace data::player;

EquipProcessor::EquipProcessor() : AbstractProcessor(ModuleCodes::MOD_EQUIP) {}

void EquipProcessor::onInit()
{
    registerRecord<EquipBagData>(ACTION_OPEN, &EquipProcessor::listener, &IEquipListener::onOpenBag);
    registerRecord<EquipData>(ACTION_STRENGTH, &EquipProcessor::listener, &IEquipListener::onStrengthResult);
    // No request here uses this action, so an update can reach the listener without a call before
    // it. It carries the same EquipData as the strengthening and stone replies, but has its own
    // method.
    registerRecord<EquipData>(ACTION_UPDATE, &EquipProcessor::listener, &IEquipListener::onUpdateEquipInfo);
    registerRecord<EquipSellRes>(ACTION_SELL, &EquipProcessor::listener, &IEquipListener::onSellEquip);
    registerRecord<FragmentBagData>(ACTION_OPEN_FRAGMENT_BAG, &EquipProcessor::listener,
                                    &IEquipListener::onOpenFragmentBag);
    // Holds a single SoulData, while opening the fragment bag delivers a whole FragmentBagData; a
    // listener applies this one to the bag it already has.
    registerRecord<SoulData>(ACTION_UPDATE_FRAGMENT, &EquipProcessor::listener, &IEquipListener::onUpdateFragmentInfo);
    // Bound with registerAction instead of registerRecord, so the handler gets the value
    // undecoded. The same holds for ACTION_RECART and ACTION_ADVANCE below.
    registerAction(ACTION_JINGLIAN, &EquipProcessor::handleJingLianReslut);
    registerRecord<StoneBagData>(ACTION_OPEN_STONE_BAG, &EquipProcessor::listener, &IEquipListener::onOpenStoneBag);
    registerRecord<MergeStoneRes>(ACTION_MERGE_STONE, &EquipProcessor::listener, &IEquipListener::onMergeStoneRes);
    registerRecord<EquipData>(ACTION_INLAY_STONE, &EquipProcessor::listener, &IEquipListener::onInlayStoneRes);
    registerRecord<EquipData>(ACTION_UNLAY_STONE, &EquipProcessor::listener, &IEquipListener::onUnlayStoneRes);
    registerRecord<EquipSmeltRes>(ACTION_SMELT_EQUIP, &EquipProcessor::listener, &IEquipListener::onSmeltEquip);
    registerAction(ACTION_RECART, &EquipProcessor::handleRecartRes);
    registerAction(ACTION_ADVANCE, &EquipProcessor::handleAdvance);
}

void EquipProcessor::requestOpenBag()
{
    sendWithKeys(ACTION_OPEN, {});
}

void EquipProcessor::requestStrength(std::int32_t teamMember, std::int32_t memberPos,
                                     const std::optional<std::string>& uid)
{
    sendWithKeys(ACTION_STRENGTH, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", text(uid)}});
}

void EquipProcessor::requestSellEquip(const base::Value& equips)
{
    // The value is nested as it is under the key "equips"; its shape is not checked here, so the
    // caller must build what the server expects. requestSmeltEquip works the same way.
    sendWithKeys(ACTION_SELL, {{"equips", equips}});
}

void EquipProcessor::requestMergeFragment(std::int32_t fragmentId)
{
    // onInit binds nothing to ACTION_MERGE, so no listener method is called for this action.
    // Fragment changes have their own route, ACTION_UPDATE_FRAGMENT.
    sendWithKeys(ACTION_MERGE, {{"fragmentId", fragmentId}});
}

void EquipProcessor::requestOpenFragmentBag()
{
    sendWithKeys(ACTION_OPEN_FRAGMENT_BAG, {});
}

void EquipProcessor::requestEquipJingLian(const base::Value& request)
{
    // Uses sendRequest, not sendWithKeys: the caller's value is the whole message, so it must
    // already hold every key. Wrapping it under a key, as requestSellEquip does, would change the
    // message's shape.
    sendRequest(ACTION_JINGLIAN, request);
}

void EquipProcessor::requestOpenStoneBag()
{
    sendWithKeys(ACTION_OPEN_STONE_BAG, {});
}

void EquipProcessor::requestMergeStone(std::int32_t itemid, std::int32_t quantity)
{
    sendWithKeys(ACTION_MERGE_STONE, {{"itemid", itemid}, {"quantity", quantity}});
}

void EquipProcessor::requestInlayStone(std::int32_t stoneid, const std::optional<std::string>& uid, std::int32_t pos)
{
    // pos is the place on the piece named by uid, not the team position that other requests call
    // memberPos.
    sendWithKeys(ACTION_INLAY_STONE, {{"stoneid", stoneid}, {"uid", text(uid)}, {"pos", pos}});
}

void EquipProcessor::requestUnlayStone(const std::optional<std::string>& uid, std::int32_t pos)
{
    sendWithKeys(ACTION_UNLAY_STONE, {{"uid", text(uid)}, {"pos", pos}});
}

void EquipProcessor::requestSmeltEquip(const base::Value& equips)
{
    sendWithKeys(ACTION_SMELT_EQUIP, {{"equips", equips}});
}

void EquipProcessor::requestRecast(std::int32_t teamMember, std::int32_t memberPos,
                                   const std::optional<std::string>& uid, std::int32_t type)
{
    sendPieceWithType(ACTION_RECART, teamMember, memberPos, uid, type);
}

void EquipProcessor::requestAdvance(std::int32_t teamMember, std::int32_t memberPos,
                                    const std::optional<std::string>& uid, std::int32_t type)
{
    sendPieceWithType(ACTION_ADVANCE, teamMember, memberPos, uid, type);
}

// Shared by recasting and advancing, whose messages have the same four keys and differ only in the
// action. A key added here reaches both. For member 1, position 2 and type 3, either one sends
// teamMember 1, memberPos 2, the uid and type 3.
void EquipProcessor::sendPieceWithType(std::int32_t act, std::int32_t teamMember, std::int32_t memberPos,
                                       const std::optional<std::string>& uid, std::int32_t type)
{
    sendWithKeys(act, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", text(uid)}, {"type", type}});
}

void EquipProcessor::handleJingLianReslut(std::int32_t act, const base::Value& data)
{
    // When reach yields no listener the result is dropped, not stored, so a screen that attaches
    // later does not get it.
    if (const auto l = reach(listener, act)) l->onReslutJingLIian(data);
}

void EquipProcessor::handleRecartRes(std::int32_t act, const base::Value& data)
{
    // The listener must pick the fields out of the raw value itself, as no record type stands
    // between it and the reply.
    if (const auto l = reach(listener, act)) l->onReslutRecart(data);
}

void EquipProcessor::handleAdvance(std::int32_t act, const base::Value& data)
{
    // Kept apart from handleRecartRes although the requests share a helper, because each result
    // goes to a different listener method.
    if (const auto l = reach(listener, act)) l->onReslutAdvance(data);
}

} // namespace qz::net::client::handlers
