/*
 * Stores the ring's three list replies and turns them into rows and info lines on request. Each
 * handler first puts the reply in its field and only then refreshes or opens a window, since the
 * windows are handed no data and read it back from here. The list getters build a new collection
 * from the stored reply on each call, so a collection handed out earlier is not changed by a later
 * reply. The shop alone reuses an open window; the two rankings add a new pop-up for each reply.
 */
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"

#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiTopPaiHangWindow.h"

#include <optional>
#include <string>

namespace qz::ui::displays::qiyu::leitai {

namespace {

using data::ManagerSupport;
using data::Screens;

// An optional text as a row value: undefined when the server left it out.
base::Value text(const std::optional<std::string>& value)
{
    return value ? base::Value(*value) : base::Value();
}

// One template serves the three reply types, which need only a pointer-like test and an optional
// `info`. A null reply and a reply without `info` both give an empty string, so callers can't tell
// the two apart.
template <class Reply>
std::string infoOf(const Reply& reply)
{
    return reply && reply->info ? *reply->info : std::string();
}

} // namespace

void LeitaiManager::onShop(const managers::Rec<managers::arena::leitaiShopData>& shop)
{
    // Stored before the window is touched: refesh() takes no argument, so the new wares must
    // already be here when the window asks for them.
    _shopData = shop;
    // `open` holds the window for the length of the call, as shopWin_ itself doesn't own it.
    if (const auto open = shopWin_.get()) {
        open->refesh();
        return;
    }
    const auto window = Screens::make("LeitaiShopWindow");
    // When no window can be made the method ends without a pop-up, but the reply stays stored and
    // ShopData() and the getters serve it.
    if (!window) return;
    // Kept before it is shown, so shopWin_ already refers to the new window while addPopUp runs.
    shopWin_.keep(window);
    common::QZPopUpManager::addPopUp(window, true);
}

void LeitaiManager::onPaiHang(const managers::Rec<managers::arena::ReportList>& list)
{
    _paiHangData = list;
    const auto window = Screens::make("LeitaiPaiHangWindow");
    if (!window) return;
    // Replaces the window kept before: with two report windows open, paihangWin() knows only the
    // later one.
    paihangWin_.keep(window);
    common::QZPopUpManager::addPopUp(window, true);
}

void LeitaiManager::onTopPaiHang(const managers::Rec<managers::worldboss::RankList>& list)
{
    _ToppaiHangData = list;
    // This window is made directly and not kept, so unlike the other two it can't be reached
    // through the manager once it is shown.
    common::QZPopUpManager::addPopUp(base::make<LeitaiTopPaiHangWindow>(), true);
}

std::shared_ptr<kit::data::ListCollection> LeitaiManager::getShopListData(const base::Value& /*atlas*/,
                                                                          const base::Value& /*numAtlas*/) const
{
    base::Value rows = base::Value::array();
    if (_shopData) {
        for (const auto& item : _shopData->goods) {
            // Null entries are left out, so a row's index can be lower than its ware's index in
            // `goods`: goods {A, null, B} give rows A and B, with B at 1.
            if (!item) continue;
            rows.push(base::Value::object({{"itemId", item->itemId},
                                           {"state", item->state},
                                           {"rank", item->rank},
                                           {"costNum", item->costNum},
                                           {"num", item->num},
                                           {"costId", item->costId},
                                           {"id", item->id},
                                           {"extra", item->extra}}));
        }
    }
    return ManagerSupport::collection(std::move(rows));
}

std::shared_ptr<kit::data::ListCollection> LeitaiManager::getTopPaiHangListData(const base::Value& /*atlas*/,
                                                                                const base::Value& /*numAtlas*/) const
{
    base::Value rows = base::Value::array();
    if (_ToppaiHangData) {
        for (const auto& record : _ToppaiHangData->reports) {
            if (!record) continue;
            // The three optional texts go through text(), so a row holds every key even when the
            // server left a value out; the other fields are copied as they are.
            rows.push(base::Value::object({{"faces", text(record->faces)},
                                           {"hero", text(record->hero)},
                                           {"rank", record->rank},
                                           {"level", record->level},
                                           {"name", text(record->name)},
                                           {"pid", record->pid},
                                           {"sid", record->sid},
                                           {"win", record->win},
                                           {"lose", record->lose}}));
        }
    }
    return ManagerSupport::collection(std::move(rows));
}

std::shared_ptr<kit::data::ListCollection> LeitaiManager::getPaiHangListData(const base::Value& /*atlas*/,
                                                                             const base::Value& /*numAtlas*/) const
{
    base::Value rows = base::Value::array();
    if (_paiHangData) {
        for (const auto& report : _paiHangData->reports) {
            if (!report) continue;
            // Both fighters go in as the report holds them; picking out names or faces is left to
            // the row's reader.
            rows.push(base::Value::object({{"challenger", report->challenger},
                                           {"defender", report->defender},
                                           {"rank1", report->rank1},
                                           {"rank2", report->rank2},
                                           {"reportId", report->reportId}}));
        }
    }
    return ManagerSupport::collection(std::move(rows));
}

std::string LeitaiManager::getShopInfo() const
{
    return infoOf(_shopData);
}

std::string LeitaiManager::getTopPaiHangInfo() const
{
    return infoOf(_ToppaiHangData);
}

std::string LeitaiManager::getPaiHangInfo() const
{
    return infoOf(_paiHangData);
}

} // namespace qz::ui::displays::qiyu::leitai
