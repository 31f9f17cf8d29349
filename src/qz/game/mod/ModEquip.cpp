/*
 * Handlers trace first and then pass the reply on, either under a data key or to the equipment or
 * gem manager. Because the trace is a statement of its own, its line is in the log even when
 * data() then throws. Most replies are typed records; three are plain values and use traceData()
 * and, where delivered, deliverData().
 */
#include "qz/game/mod/ModEquip.h"

#include "base/Value.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/dataCenter/managers/IGemStoneDataManger.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

void ModEquip::onOpenBag(const std::shared_ptr<net::data::player::EquipBagData>& bag)
{
    trace("ModEquip.onOpenBag ", bag);
    deliver(ClientDataType::EQUIP_BAG_DATA, bag);
}

void ModEquip::onStrengthResult(const std::shared_ptr<net::data::player::EquipData>& equip)
{
    trace("ModEquip.onStrengthResult ", equip);
    data().equipData->onStrengthResult(equip);
}

void ModEquip::onUpdateEquipInfo(const std::shared_ptr<net::data::player::EquipData>& equip)
{
    trace("ModEquip.onUpdateEquipInfo ", equip);
    // An update goes to updateEquipData, apart from the strengthening result above, though both
    // bring the same EquipData type.
    data().equipData->updateEquipData(equip);
}

void ModEquip::onSellEquip(const std::shared_ptr<net::data::player::EquipSellRes>& res)
{
    trace("ModEquip.onSellEquip equips ", res);
    data().equipData->onSellEquip(res);
}

void ModEquip::onUpdateFragmentInfo(const std::shared_ptr<net::data::player::SoulData>& fragment)
{
    trace("ModEquip.onUpdateFragmentInfo ", fragment);
    data().equipData->onUpdateFragmentInfo(fragment);
}

void ModEquip::onOpenFragmentBag(const std::shared_ptr<net::data::player::FragmentBagData>& bag)
{
    trace("ModEquip.onOpenFragmentBag equips ", bag);
    data().equipData->onOpenFragmentBag(bag);
}

void ModEquip::onReslutJingLIian(const base::Value& reply)
{
    // The reply is a base::Value, not a record, so trace() does not fit. The method's spelling
    // comes from the interface and is repeated in the trace text and the manager's operation.
    traceData("ModEquip.onReslutJingLIian ", reply);
    data().equipData->onReslutJingLIian(reply);
}

void ModEquip::onOpenStoneBag(const std::shared_ptr<net::data::player::StoneBagData>& bag)
{
    // The gem handlers trace under "handle..." names, so search the log for handleOpenStoneBag,
    // not onOpenStoneBag.
    trace("ModEquip.handleOpenStoneBag ", bag);
    deliver(ClientDataType::BAOSHI_OPEN_RES, bag);
}

void ModEquip::onMergeStoneRes(const std::shared_ptr<net::data::player::MergeStoneRes>& res)
{
    trace("ModEquip.handleMergeStoneRes ", res);
    // Merging is the one gem reply that goes to a manager; the other three are delivered under
    // keys.
    data().gemStoneData->updateStoneLevelUpPop(res);
}

void ModEquip::onInlayStoneRes(const std::shared_ptr<net::data::player::EquipData>& equip)
{
    trace("ModEquip.handleInlayStoneRes ", equip);
    // Setting a gem answers with the equipment piece, not the gem. Removing one brings the same
    // type, so the two keys tell the results apart.
    deliver(ClientDataType::BAOSHI_XIANGQIAN_RES, equip);
}

void ModEquip::onUnlayStoneRes(const std::shared_ptr<net::data::player::EquipData>& equip)
{
    trace("ModEquip.handleUnlayStoneRes ", equip);
    deliver(ClientDataType::BAOSHI_CHAIQU_RES, equip);
}

void ModEquip::onSmeltEquip(const std::shared_ptr<net::data::player::EquipSmeltRes>& res)
{
    trace("ModEquip.onSmeltEquip ", res);
    deliver(ClientDataType::EQUIP_FENJIE_RES, res);
}

void ModEquip::onReslutRecart(const base::Value& reply)
{
    traceData("ModEquip.onReslutRecart ", reply);
    // Nothing is parsed on the way, so the receiver of this key must read the fields out of the
    // value itself.
    deliverData(ClientDataType::CHONGZHU_PAGE_RES, reply);
}

void ModEquip::onReslutAdvance(const base::Value& reply)
{
    traceData("ModEquip.onReslutAdvance ", reply);
    deliverData(ClientDataType::EQUIP_ADVANCE_RES, reply);
}

} // namespace qz::game::mod
