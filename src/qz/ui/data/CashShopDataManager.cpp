/*
 * Sends the store's requests through the client's cash shop and level prize modules and turns the
 * replies into stored records, pop-ups or the recruit page. The sale lists join the "CashItems"
 * table with the items' own game data in onSale, which both getCashItems and getLiBaoItems go
 * through. The gift packs already bought live in the stored record "LevelPrizeQueryRes": a query
 * reply delivers it, a purchase reply adds to it, and getLiBaoItems reads it to leave those packs
 * out. A recruit reply starts an effect and opens the result page at once, but the page's reveal
 * waits for the effect to end.
 */
#include "qz/ui/data/CashShopDataManager.h"

#include "qz/common/Debug.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CashshopProcessor.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/RecruitView.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <string_view>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::huodong::LevelPrizeQueryRes;
using qz::common::Debug;
using qz::common::dat::DatTool;
using qz::common::enums::ItemType;

constexpr std::string_view TABLE = "CashItems";
constexpr std::string_view BOUGHT = "LevelPrizeQueryRes";
// Shared by the item and gift-pack replies; the second element handed to the pop-up, "" or
// "libao", tells them apart.
constexpr std::string_view RESULT = "CashShopBuyResult";

// The entries of "CashItems"/`category` on sale, each a copy carrying `data`, the item's own game
// data record; an entry whose item has no record is left out, traced.
base::Value onSale(const std::string& category)
{
    // Built afresh on each call, so a change of the gem switch shows in the next list.
    base::Value entries = base::Value::array();
    for (const auto& entry : ManagerSupport::numbered(DatTool::getDatObj(TABLE, category)).elements()) {
        if (ManagerSupport::property(entry, "onsale").toNumber() != 1) continue;
        const std::int32_t itemid = ManagerSupport::property(entry, "itemid").toInt();
        const auto kind = ItemType::getDatTypeByItemid(itemid);
        base::Value data;
        // Gems are looked up differently from other kinds: their records sit in the section
        // "items" of "Stone", keyed by the id as text.
        if (kind == ItemType::Stone()) {
            // Checked before the lookup, so gems that are switched off drop out without a trace
            // line.
            if (!qz::common::SwitchConfig::values().openBaoShi) continue;
            data = ManagerSupport::property(DatTool::getDatObj("Stone", "items"), std::to_string(itemid));
        } else if (kind) {
            data = DatTool::getDatObj(*kind, itemid);
        }
        // Also catches an item id of no known kind, for which `data` was never set. getLiBaoItems
        // relies on this check, since it reads `info` straight out of `data`.
        if (data.isNullish()) {
            Debug::qzTrace("CashShopDataManager: no game data for item " + std::to_string(itemid));
            continue;
        }
        // Setting `data` on the entry itself would write into the table that later calls read
        // again.
        base::Value copy = ManagerSupport::copyOf(entry);
        copy.set("data", data);
        entries.push(copy);
    }
    return entries;
}

} // namespace

void CashShopDataManager::requestRoleRecruit(std::int32_t type)
{
    // Without a client the request is dropped here and the caller is not told; the other requests
    // do the same.
    if (const auto client = ManagerSupport::client("requestRoleRecruit"))
        client->modCashShop()->requestRoleRecruit(type);
}

void CashShopDataManager::requestRecruitCooldown()
{
    if (const auto client = ManagerSupport::client("requestRecruitCooldown")) {
        client->modCashShop()->requestRecruitCooldown();
    }
}

void CashShopDataManager::requestBuyItem(std::int32_t sn, std::int32_t count)
{
    if (count == 0) return;
    if (const auto client = ManagerSupport::client("requestBuyItem")) client->modCashShop()->requestBuyItem(sn, count);
}

void CashShopDataManager::requestVipLibaoQuery()
{
    if (const auto client = ManagerSupport::client("requestVipLibaoQuery")) {
        client->modLevelPrize()->requestVipLibaoQuery();
    }
}

void CashShopDataManager::requestBuyVipLibao(std::int32_t level)
{
    if (const auto client = ManagerSupport::client("requestBuyVipLibao")) {
        client->modLevelPrize()->requestBuyVipLibao(level);
    }
}

void CashShopDataManager::onBuyItem(const managers::Rec<managers::cashshop::BuyItemRes>& res)
{
    if (showBuyResult) Screens::popUp(RESULT, base::Value::array({res, ""}));
}

void CashShopDataManager::onRecruitCooldown(const managers::Rec<managers::cashshop::RecruitInfoRes>& res)
{
    ManagerSupport::deliver("RecruitInfoRes", res);
}

void CashShopDataManager::onQueryVipLibaoResult(const managers::Rec<managers::huodong::LevelPrizeQueryRes>& res)
{
    ManagerSupport::deliver(BOUGHT, res);
}

void CashShopDataManager::onBuyVipLibaoResult(const managers::Rec<managers::huodong::LevelPrizeGainRes>& res)
{
    // An empty reply changes nothing and opens no pop-up.
    if (!res) return;
    // Adds the new level to the stored record in place, so the pack disappears from getLiBaoItems
    // without another query. With levels 1 and 3 stored, a reply for level 5 leaves 1, 3 and 5.
    // When no record is stored, only the pop-up follows.
    if (const auto bought = ManagerSupport::stored<LevelPrizeQueryRes>(BOUGHT)) {
        auto& levels = bought->levels.array;
        // Keeps a level from being listed twice when the stored record already holds it.
        if (!ManagerSupport::holdsNumber(levels, res->level)) levels.emplace_back(res->level);
        ManagerSupport::deliver(BOUGHT, bought);
    }
    // Opens whatever `showBuyResult` says; that switch covers item purchases only.
    Screens::popUp(RESULT, base::Value::array({res, "libao"}));
}

void CashShopDataManager::onRoleRecruit(const managers::Rec<managers::cashshop::RecruitRes>& res)
{
    // Comes before the null check so that an empty reply still takes the loading display away.
    common::Loading::hideLoading();
    if (!res) return;
    // The callback captures a plain `this`, so this manager has to outlive the playing effect.
    effect_.play(skills::effects::EffectFactory::KEY_ZhaoMu, nullptr,
                 [this](std::int32_t index) { zhaoMuEffectComplete(index); });
    qz::common::sound::SoundPlayer::getInstance().playZhaoMu(res->item_id);
    ManagerSupport::swapPage(RecruitView::PAGE);
    // The result is handed over while the effect is still running; zhaoMuEffectComplete later
    // reveals it.
    RecruitView::handOver(res, "06");
}

void CashShopDataManager::zhaoMuEffectComplete(std::int32_t)
{
    RecruitView::reveal(true);
}

base::Value CashShopDataManager::getCashItems(const std::string& category)
{
    return onSale(category);
}

base::Value CashShopDataManager::getLiBaoItems()
{
    base::Value packs = base::Value::array();
    const auto* data = ManagerSupport::dataCenter();
    if (!data || !data->player) {
        Debug::qzTrace("CashShopDataManager.getLiBaoItems: no player record");
        return packs;
    }
    const auto bought = ManagerSupport::stored<LevelPrizeQueryRes>(BOUGHT);
    for (const auto& entry : onSale("libao").elements()) {
        const double reqVip = ManagerSupport::property(entry.get("data").get("info"), "reqVip").toNumber();
        if (bought && ManagerSupport::holdsNumber(bought->levels.array, reqVip)) continue;
        // A player of VIP level 2 gets packs up to level 5, because 5 < 2 + 4, while a level 6
        // pack stays hidden.
        if (reqVip < data->player->vip + 4) packs.push(entry);
    }
    return packs;
}

base::Value CashShopDataManager::getCashItem(std::int32_t itemid, const std::string& category)
{
    const base::Value section = DatTool::getDatObj(TABLE, category);
    if (section.isNullish()) return 0;
    // Searches the section directly, not through onSale: an item that is off sale is found too,
    // and the entry gets no `data` added.
    for (const auto& entry : ManagerSupport::numbered(section).elements()) {
        if (ManagerSupport::property(entry, "itemid").toNumber() == itemid) return entry;
    }
    return nullptr;
}

} // namespace qz::ui::data
