/*
 * Sends item requests and hands replies and pushes to a weakly held listener. Four of the incoming
 * actions have a fixed record type bound in onInit; a changed item has not, so handleUpdate reads
 * its id, picks the record class and fills it before passing it on.
 */
#include "qz/net/client/handlers/ItemProcessor.h"

#include "base/Object.h"
#include "qz/common/enum/ItemType.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IItemListener.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::net::client::handlers {

using common::enums::ItemType;
using listeners::IItemListener;
using namespace data::player;

ItemProcessor::ItemProcessor() : AbstractProcessor(ModuleCodes::MOD_ITEM) {}

void ItemProcessor::onInit()
{
    registerRecord<ItemBagData>(ACTION_OPEN, &ItemProcessor::listener, &IItemListener::onOpenBag);
    registerAction(ACTION_UPDATE, &ItemProcessor::handleUpdate);
    registerRecord<LibaoData>(ACTION_OPEN_LIBAO, &ItemProcessor::listener, &IItemListener::onOpenLibao);
    registerRecord<ExpCardUseRes>(ACTION_USE_EXPCARD, &ItemProcessor::listener, &IItemListener::onUseExpCardRes);
    // Opening boxes answers with the same LibaoData as the gift pack push, under another listener
    // method.
    registerRecord<LibaoData>(ACTION_OPEN_BOXES, &ItemProcessor::listener, &IItemListener::onOpenBoxes);
}

void ItemProcessor::requestOpenBag()
{
    sendWithKeys(ACTION_OPEN, {});
}

void ItemProcessor::requestUseItem(std::int32_t itemid, const base::Value& data)
{
    sendWithKeys(ACTION_USE, {{"itemid", itemid}, {"data", data}});
}

void ItemProcessor::requestUseExpCard(std::int32_t itemid, std::int32_t roleid)
{
    sendWithKeys(ACTION_USE_EXPCARD, {{"itemid", itemid}, {"roleid", roleid}});
}

void ItemProcessor::requestOpenBoxes(std::int32_t itemid, std::int32_t count)
{
    sendWithKeys(ACTION_OPEN_BOXES, {{"itemid", itemid}, {"count", count}});
}

void ItemProcessor::handleUpdate(std::int32_t act, const base::Value& data)
{
    // Has to come before the id is read, since the id decides which class is made.
    if (data.isNullish()) return;
    const std::int32_t itemid = data["itemid"].toInt();
    std::shared_ptr<ItemData> item;
    // The skill test comes first, so an id that both tests accepted would become SkillData; an id
    // that neither accepts falls through to plain ItemData.
    if (ItemType::isItemASkill(itemid))
        item = base::make<SkillData>();
    else if (ItemType::isItemAEquip(itemid))
        item = base::make<EquipData>();
    else
        item = base::make<ItemData>();
    item->fromObject(data);
    if (const auto l = reach(listener, act)) l->onItemUpdate(item);
}

} // namespace qz::net::client::handlers
