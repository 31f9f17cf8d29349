/*
 * Traces the item replies and passes the records to data().bagData, under operations of the same
 * names; nothing is delivered under a key from here.
 */
#include "qz/game/mod/ModItem.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::game::mod {

void ModItem::onOpenBag(const std::shared_ptr<net::data::player::ItemBagData>& bag)
{
    trace("ModItem.onOpenBag ", bag);
    data().bagData->onOpenBag(bag);
}

void ModItem::onItemUpdate(const std::shared_ptr<net::data::player::ItemData>& item)
{
    // This record alone is traced with indentation, so its line break up over the log while the
    // other handlers write one line each.
    trace("ModItem.onItemUpdate ", item, INDENTED);
    data().bagData->onItemUpdate(item);
}

void ModItem::onOpenLibao(const std::shared_ptr<net::data::player::LibaoData>& libao)
{
    trace("ModItem.onOpenLibao ", libao);
    data().bagData->onOpenLibao(libao);
}

void ModItem::onUseExpCardRes(const std::shared_ptr<net::data::player::ExpCardUseRes>& res)
{
    trace("ModItem.onUseExpCardRes ", res);
    data().bagData->onUseExpCardRes(res);
}

void ModItem::onOpenBoxes(const std::shared_ptr<net::data::player::LibaoData>& libao)
{
    trace("ModItem.onOpenBoxes ", libao);
    // Opening boxes brings the same LibaoData as onOpenLibao, but the manager has a separate
    // operation for it.
    data().bagData->onOpenBoxes(libao);
}

} // namespace qz::game::mod
