/*
 * Traces a reply, then delivers the bag under its key or calls data().fumoData with the record.
 * The trace line comes first, so it is written even when data() throws.
 */
#include "qz/game/mod/ModFumo.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFumoDataManager.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

void ModFumo::onOpenBag(const std::shared_ptr<net::data::player::FumoBagData>& bag)
{
    trace("ModFumo.onOpenBag ", bag);
    deliver(ClientDataType::FUMO_BAG_DATA, bag);
}

void ModFumo::onStrengthResult(const std::shared_ptr<net::data::player::FumoData>& fumo)
{
    trace("ModFumo.onStrengthResult ", fumo);
    data().fumoData->onStrengthResult(fumo);
}

void ModFumo::onUpdateFumoInfo(const std::shared_ptr<net::data::player::FumoData>& fumo)
{
    trace("ModFumo.onUpdateFumoInfo ", fumo);
    // Updates and strengthening results have the same record type but separate operations, as with
    // equipment.
    data().fumoData->updateFumoData(fumo);
}

void ModFumo::onUpdateFragmentInfo(const std::shared_ptr<net::data::player::SoulData>& fragment)
{
    trace("ModFumo.onUpdateFragmentInfo ", fragment);
    // The fragment handlers use the same SoulData and FragmentBagData types as the equipment
    // listener, but call the enchantment manager.
    data().fumoData->onUpdateFragmentInfo(fragment);
}

void ModFumo::onOpenFragmentBag(const std::shared_ptr<net::data::player::FragmentBagData>& bag)
{
    trace("ModFumo.onOpenFragmentBag Fumos ", bag);
    data().fumoData->onOpenFragmentBag(bag);
}

} // namespace qz::game::mod
