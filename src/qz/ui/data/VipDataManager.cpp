/*
 * Builds the recharge list and the VIP levels from the data tables and the first-charge reply, and
 * sends the recharge, balance, order and gift-code requests. The first-charge reply is stored by
 * its handler and read by getChonZhiList, which lists the plain tiers alone until one has arrived.
 * Most requests go through post, which keeps the loader in loaders_ until its outcome is handled;
 * the Zhifubao recharge opens a web view instead. A card recharge ignores the HTTP reply, since
 * its result comes back through onUserChargeResult.
 */
#include "qz/ui/data/VipDataManager.h"

#include "base/Date.h"
#include "base/Ecma.h"
#include "crypto/MD5.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/net/URLVariables.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Constants.h"
#include "qz/common/DateUtil.h"
#include "qz/common/Debug.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ShellLink.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/Alert.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/RechargeReplies.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qz::ui::data {

namespace {

using qz::common::Debug;
using qz::common::dat::DatTool;
using qz::common::enums::ItemType;
namespace player = net::data::player;

// These mark the state of the first-charge row at the head of the list; the tier rows after it
// carry "chongzhi" as their type.
constexpr std::string_view LIST_TYPE_FIRST = "first";
constexpr std::string_view LIST_TYPE_YUANBAO = "getyuanbao";
constexpr std::string_view LIST_TYPE_LIBAO = "getlibao";
constexpr const char* QUERY_FAILED = "很抱歉，查询失败！";

void notice(const std::string& text)
{
    game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

// The account name kept by the login ("null" when none is, as the form writes a missing one).
std::string accountName()
{
    return qz::common::LocalParams::getInstance()
        .readString(qz::common::LocalParamStore::PARAM_ACCOUNT)
        .value_or("null");
}

// The session the account service gave at sign-in ("null" when none is held).
std::string session()
{
    return qz::common::ShellLink::current().accountSession().value_or("null");
}

std::string serverId()
{
    return std::to_string(qz::common::Constants::Config_Channel);
}

// The recharge order's digest: the signed text followed by the signing key, which is read here
// and nowhere else.
std::string signature(const std::string& signedText)
{
    return crypto::MD5::hash(signedText + qz::common::ClientSettings::values().rechargeSigningKey);
}

// One row of the first-charge offer. Besides real item ids, getChonZhiList passes -1 and -2 for
// the two currency rows, which have no record looked up here.
base::Value itemRow(std::int32_t itemid, std::int32_t quantity, std::string name)
{
    return base::Value::object({{"itemid", itemid}, {"quantity", quantity}, {"name", std::move(name)}});
}

// Covers both null and undefined, so a missing name gives the fallback and not the text of a null
// value.
std::string textOr(const base::Value& value, const std::string& otherwise)
{
    return value.isNullish() ? otherwise : value.toString();
}

// The name of an item in a table's record (`name`, or `info.name` with `inInfo`); "" without one.
std::string nameIn(std::string_view table, std::int32_t id, bool inInfo)
{
    const base::Value record = DatTool::getDatObj(table, id);
    const base::Value name = inInfo ? ManagerSupport::property(record, "info").get("name") : record.get("name");
    return textOr(name, "");
}

// The gift's two rows, element 1 first, then element 0; an element the gift lacks gives no row.
void giftRows(base::Value& items, const base::Value& elements, bool fromServer)
{
    // The order 1, 0 is the display order, so it must not be turned into a plain ascending loop.
    for (const double n : {1.0, 0.0}) {
        const base::Value element = ManagerSupport::numberedEntry(elements, n);
        if (element.isNullish()) continue;
        const std::int32_t id = ManagerSupport::property(element, "id").toInt();
        const std::int32_t count = ManagerSupport::property(element, "count").toInt();
        std::string name;
        // Elements from the gift table are looked up as equipment whatever their id. Elements from
        // the server may be either kind: equipment goes by its bare name, anything else takes its
        // name from "TeShu" with the count in front, so a count of 100 gives "100" followed by the
        // name.
        if (!fromServer || ItemType::isItemAEquip(id)) {
            name = nameIn(ItemType::ZhuangBei(), id, false);
        } else {
            name = std::to_string(count) + nameIn("TeShu", id, true);
        }
        items.push(itemRow(id, count, std::move(name)));
    }
}

} // namespace

// The listeners made in post capture this object, so requests still under way are closed before it
// goes.
VipDataManager::~VipDataManager()
{
    for (const auto& loader : loaders_) loader->close();
}

// Returns at most one first-charge row, followed by the tiers from the largest amount down. It
// also rewrites chongzhiObjectArr, and libao_first when the reset switch is on, so calling it is
// not a pure query.
base::Value VipDataManager::getChonZhiList()
{
    base::Value result = base::Value::array();
    const bool resetCharge = qz::common::SwitchConfig::values().openResetCharge;
    if (resetCharge) libao_first = LIBAO_RESET;
    base::Value gift = DatTool::getDatObj("LiBao", libao_first);
    // Items sent by the server take precedence over the gift table. The flag is kept because the
    // two sources have different shapes and names, which matters again when the gift rows are
    // made.
    const bool serverItems = firstChargeRes && firstChargeRes->items.toBool();
    if (serverItems) gift = firstChargeRes->items;

    if (!gift.isNullish() && firstChargeRes) {
        const std::int32_t charge = firstChargeRes->charge;
        const bool yuanbaoFetched = firstChargeRes->yuanbaoFetched != 0;
        const bool libaoFetched = firstChargeRes->libaoFetched != 0;
        base::Value items = base::Value::array();
        // A charge of 0 shows both rewards as an offer. After a charge they come one at a time:
        // first the yuanbao row until it is fetched, then the gift rows until they are. With
        // charge 60 and neither fetched, the list holds just the -1 row and its type is
        // "getyuanbao".
        if (charge == 0 || (charge > 0 && !yuanbaoFetched)) {
            const std::string name = firstChargeRes->ybao_msg.value_or("");
            items.push(itemRow(-1, 1, name.empty() ? "元宝翻倍" : name));
        }
        if (charge == 0 || (charge > 0 && yuanbaoFetched && !libaoFetched)) {
            const std::string name = firstChargeRes->yinb_msg.value_or("");
            items.push(itemRow(-2, 1, name.empty() ? "银币百万" : name));
            // Without the reset switch the gift is this fixed pair, and the looked-up gift merely
            // decides, by being present, whether the row appears at all.
            if (!resetCharge) {
                items.push(itemRow(22030009, 1, "火之符"));
                items.push(itemRow(25070001, 100, "100修炼卷轴"));
            } else if (serverItems) {
                giftRows(items, gift, true);
            } else {
                // A table gift keeps its elements under spec.params.items, whereas the server's
                // items are the elements themselves.
                giftRows(items, ManagerSupport::property(gift, "spec").get("params").get("items"), false);
            }
        }
        // Uses the same conditions as the items above; change them together. The type stays empty
        // once both rewards are fetched, and then no first-charge row is added, which would
        // otherwise be an empty one.
        std::string_view type;
        if (charge == 0) {
            type = LIST_TYPE_FIRST;
        } else if (charge > 0 && !yuanbaoFetched) {
            type = LIST_TYPE_YUANBAO;
        } else if (charge > 0 && !libaoFetched) {
            type = LIST_TYPE_LIBAO;
        }
        if (!type.empty()) result.push(base::Value::object({{"type", std::string(type)}, {"items", items}}));
    }

    // The tiers: amount (the property's name) and bonus, the largest amount first.
    std::vector<std::pair<std::string, base::Value>> tiers;
    const base::Value cz = DatTool::getDatObj("CzHuodong", "cz");
    if (cz.isObject()) tiers = cz.entries();
    // The amounts are property names, hence text, and must be compared as numbers: as text "500"
    // would come before "1000".
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) {
        return base::stringToNumber(a.first) > base::stringToNumber(b.first);
    });
    // Started afresh on each call, so that repeated calls do not pile up tiers. It holds the tier
    // rows without the first-charge row, which makes a row's index its position here but not in
    // the returned list.
    chongzhiObjectArr = base::Value::array();
    std::int32_t index = 0;
    for (const auto& [amount, bonus] : tiers) {
        // The value is a tenth of the yuanbao amount: the key "1000" gives value 100 and yuanbao
        // "1000", still as text. Index 0 is the largest tier.
        base::Value row = base::Value::object({{"type", "chongzhi"},
                                               {"value", base::stringToNumber(amount) / 10},
                                               {"yuanbao", amount},
                                               {"zengsong", bonus},
                                               {"index", index++}});
        result.push(row);
        chongzhiObjectArr.push(row);
    }
    return result;
}

// Collects the levels from 1 upwards and stops at the first one that is undefined, so a gap hides
// what follows: with records 1, 2 and 4 the result has two entries. Entry 0 is level 1.
base::Value VipDataManager::getVipContent() const
{
    base::Value levels = base::Value::array();
    const base::Value vip = DatTool::getDatObj("Vip", "vip");
    for (std::int32_t level = 1; level <= MAX_VIP_LEVEL; ++level) {
        const base::Value record = ManagerSupport::numberedEntry(vip, level);
        if (record.isUndefined()) break;
        levels.push(record);
    }
    return levels;
}

// Gives 0 while there is no data centre or no player yet, so callers need no check of their own.
std::int32_t VipDataManager::vip() const
{
    const auto* data = ManagerSupport::dataCenter();
    return data && data->player ? data->player->vip : 0;
}

bool VipDataManager::isVipLiBao(std::int32_t itemId) const
{
    const base::Value vip = DatTool::getDatObj("Vip", "vip");
    if (!vip.isObject()) return false;
    // Searches all the records in the table, not stopping at MAX_VIP_LEVEL or at a gap as
    // getVipContent does.
    for (const auto& level : vip.entries()) {
        const base::Value libao = ManagerSupport::property(level.second, "libao");
        if (!libao.isNullish() && libao.toNumber() == itemId) return true;
    }
    return false;
}

void VipDataManager::onFirstChargeResult(const managers::Rec<managers::player::FirstChargeRes>& res)
{
    // Stored before the pop-up is reset, so that a list built from here on sees the new state. A
    // null reply is stored too and takes the first-charge row out of the list.
    firstChargeRes = res;
    if (const auto pop = Screens::calls<ChongZhiPopWindowCalls>(chongzhiPop())) pop->resetChongzhi();
    if (res && res->charge > 0 && res->firstChargeReset == 0) {
        if (const auto store = Screens::calls<StorePageCalls>(Screens::onStage("StorePage"))) store->refreshFirstPay();
    }
}

// Shows the granted amount as a single item with id -1, the id the yuanbao row of the recharge
// list uses. A missing reply or an amount of 0 or less opens nothing.
void VipDataManager::onFirstChargeYuanbao(const managers::Rec<managers::player::FirstChargeYuanbaoRes>& res)
{
    if (!res || res->charge <= 0) return;
    auto item = base::make<player::ItemData>();
    item->itemid = -1;
    item->quantity = res->charge;
    Screens::popUp("LiBaoInfoWindow", base::Value::array({base::Value::array({item}), "bag"}));
}

// The loading cover is taken down even for a null result, which shows no message. A suc of 1 is
// success; any other value is turned into a failure text.
void VipDataManager::onUserChargeResult(const managers::Rec<managers::player::ChargeResult>& result)
{
    if (result) {
        if (result->suc == 1) {
            onYiBaoChongZhiSuccess();
        } else {
            onYiBaoChongZhiFail(recharge::chargeFailText(result->suc));
        }
    }
    common::Loading::hideLoading();
}

void VipDataManager::onYiBaoChongZhiSuccess()
{
    Screens::closePopUps("ChongZhiSurePage");
    Screens::closePopUps("ChongZhiKaPage");
    Screens::closePopUps("ChongZhiCenterPage");
    notice("充值成功，若到账延迟，您多体谅噢~");
    common::Loading::hideLoading();
}

// Unlike the success path, this does not close ChongZhiCenterPage.
void VipDataManager::onYiBaoChongZhiFail(const std::string& message)
{
    Screens::closePopUps("ChongZhiSurePage");
    Screens::closePopUps("ChongZhiKaPage");
    notice(message);
    common::Loading::hideLoading();
}

void VipDataManager::requestChongZhi(std::int32_t count, std::int32_t zengsong)
{
    common::Loading::showLoading(10, "");
    // The time is read once and used both in the signed text and in the posted field; reading the
    // clock twice could make the two differ and the digest fail to match.
    const std::string time = recharge::timeText(qz::common::DateUtil::now().getTime());
    const std::string account = accountName();
    const std::string server = serverId();
    const std::string amount = std::to_string(count);
    // The parts are joined without separators in the order account, server, amount, time: "abc",
    // "12", "100" and time "T" sign as "abc12100T". The order is part of the digest, so it cannot
    // change on this side alone.
    const std::string md5 = signature(account + server + amount + time);
    // The digest is written as a signature, which the trace blots.
    Debug::qzTrace("account = " + account + " server_id = " + server + " amount = " + amount + " time = " + time +
                       " sign = " + md5,
                   Debug::NORMAL_LEVEL);
    post(
        qz::common::Constants::ChongZhi_Url(),
        {{"account", account}, {"server_id", server}, {"amount", amount}, {"time", time}, {"md5", md5}},
        [count, zengsong](const std::string& reply) {
            components::Alert::show(recharge::chargeText(reply, count, zengsong));
        },
        [] { components::Alert::show("很抱歉，充值失败！"); });
}

void VipDataManager::requestYiBaoChongZhi(std::int32_t cardAmount, const std::string& cardNum,
                                          const std::string& cardPass, const std::string& method)
{
    post(
        qz::common::Constants::YiBao_ChongZhi_Url(),
        {{"account", accountName()},
         {"server_id", serverId()},
         {"card_amount", std::to_string(cardAmount)},
         {"card_num", cardNum},
         {"card_pass", cardPass},
         {"method", method}},
        [](const std::string&) {}, // the outcome arrives as the game server's charge result
        [this] { onYiBaoChongZhiFail("充值失败"); });
}

void VipDataManager::requestZhifubaoChongZhi(std::int32_t amount)
{
    displays::chongzhi::ChongZhiZFBWebView::show(accountName(), serverId(), std::to_string(amount),
                                                 qz::common::Constants::ZhiFuBao_ChongZhi_Url());
}

void VipDataManager::requestQuery2Bi(OnBalance onBalance)
{
    common::Loading::showLoading(10, "");
    const auto url = qz::common::Constants::YiBao_Refresh_Url();
    if (!url) return;
    post(
        *url, {{"account", accountName()}, {"server_id", serverId()}},
        [onBalance = std::move(onBalance)](const std::string& reply) {
            common::Loading::hideLoading();
            const std::int32_t balance = recharge::readBalance(reply);
            // The player is looked up when the reply comes, not when the request is sent, as it
            // may have changed or gone in between. The caller's callback still runs without a
            // player, provided one was given.
            if (auto* data = ManagerSupport::dataCenter(); data && data->player) data->player->sorvelbi = balance;
            if (onBalance) onBalance(balance);
        },
        [] { components::Alert::show(QUERY_FAILED); });
}

// The callback is left unnamed and is not called: this path ends in a payment order, not in a
// balance.
void VipDataManager::requestQuery91Bi(OnBalance, std::int32_t amount)
{
    requestOrder(OrderUse::Pay91, amount);
}

void VipDataManager::requestQueryUCBi(OnBalance, std::int32_t amount)
{
    requestOrder(OrderUse::Parse, amount);
}

void VipDataManager::requestQuery360Bi(OnBalance, std::int32_t amount)
{
    requestOrder(OrderUse::Pay360, amount);
}

// Fetches an order for the amount and then acts by use: Pay91 adds the amount and the session to
// it before paying, Pay360 pays it as received, and Parse stops after reading it. A reply that is
// not a JSON object is traced and nothing is paid.
void VipDataManager::requestOrder(OrderUse use, std::int32_t amount)
{
    common::Loading::showLoading(10, "");
    const auto url = qz::common::Constants::YiBao_Refresh_Url();
    if (!url) return;
    post(
        *url, {{"account", session()}, {"server_id", serverId()}, {"value", std::to_string(amount)}},
        [use, amount](const std::string& reply) {
            common::Loading::hideLoading();
            auto order = recharge::readOrder(reply);
            if (!order) {
                Debug::qzTrace("VipDataManager: the payment order is not a JSON object");
                return;
            }
            if (use == OrderUse::Pay91) {
                order->set("amount", amount);
                order->set("roleId", session());
            }
            if (use != OrderUse::Parse) qz::common::ChannelLink::current().pay(*order);
        },
        [] { components::Alert::show(QUERY_FAILED); });
}

void VipDataManager::requestCDKey(const std::string& code)
{
    const auto* data = ManagerSupport::dataCenter();
    const std::string playerId = std::to_string(data ? data->playerId : 0);
    post(
        qz::common::Constants::Exchange_CDKey_Url(), {{"account", playerId}, {"server_id", serverId()}, {"code", code}},
        [](const std::string& reply) {
            Debug::qzTrace("兑换结果：" + Debug::cut(reply));
            const recharge::CDKeyOutcome outcome = recharge::readCDKeyReply(reply);
            if (!outcome.gift) return notice(outcome.notice);
            // The other pop-ups are closed before the result is shown, so it does not open among
            // them.
            Screens::closePopUpsExcept("CDKeyResult");
            Screens::popUp("CDKeyResult");
        },
        [] { notice("兑换失败"); });
}

// Sends the fields as a POST and runs exactly one of the two callbacks at most once, whichever
// event comes first. If this object is destroyed beforehand, the loader is closed.
void VipDataManager::post(const std::string& url, const Fields& fields, std::function<void(const std::string&)> onReply,
                          std::function<void()> onFailure)
{
    platform::URLRequest request(url);
    request.setMethod(platform::URLRequestMethod::POST);
    auto variables = base::make<platform::URLVariables>();
    for (const auto& [name, value] : fields) variables->add(name, value);
    request.setData(base::Value(variables));
    request.setMaxBodyBytes(recharge::kMaxReplyBytes);

    auto loader = base::make<platform::URLLoader>();
    loader->setDataFormat("text");
    // The listeners hold a plain pointer, used just to find the loader in the list. A shared one
    // would make the loader own itself through its own listeners and never be freed.
    platform::URLLoader* raw = loader.get();
    // Takes the loader out of the list (kept alive for the length of the handling) and runs `then`.
    auto settle = [this, raw](const auto& then) {
        const auto it =
            std::find_if(loaders_.begin(), loaders_.end(), [raw](const auto& held) { return held.get() == raw; });
        // A loader no longer in the list has had its outcome, so a second event for it is dropped.
        if (it == loaders_.end()) return;
        // This copy must be taken before the erase, which may drop the last other reference while
        // the loader is still raising its event. Erasing before the callback runs also lets that
        // callback start a new post, which changes the list.
        const std::shared_ptr<platform::URLLoader> held = *it;
        loaders_.erase(it);
        then(*held);
    };
    loader->addEventListener(platform::Event::COMPLETE,
                             base::Callback<void(platform::Event&)>(this, [settle, onReply](platform::Event&) {
                                 settle([&](platform::URLLoader& done) {
                                     const base::Value& data = done.data();
                                     onReply(data.isString() ? data.asString() : std::string());
                                 });
                             }));
    const base::Callback<void(platform::Event&)> failure(
        this, [settle, onFailure](platform::Event&) { settle([&](platform::URLLoader&) { onFailure(); }); });
    loader->addEventListener(platform::IOErrorEvent::IO_ERROR, failure);
    loader->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, failure);
    // The loader is listed, and its listeners are in place, before load starts: an event raised
    // during load itself would otherwise find no entry and be lost.
    loaders_.push_back(loader);
    loader->load(request);
}

} // namespace qz::ui::data
