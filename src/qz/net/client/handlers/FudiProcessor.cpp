/*
 * Sends draw and continuous-login requests and sorts the answers between two weakly held
 * listeners. The draw replies and the home screen's state become one record each through
 * registerRecord. The login query and claim replies hold an entry per event, so their handlers go
 * through entriesByEvent, which builds an ordered list before the login listener is called once
 * with it. A claim reply is checked for success first, and the listener hears only of claims that
 * passed.
 */
#include "qz/net/client/handlers/FudiProcessor.h"

#include "base/Ecma.h"
#include "qz/common/GameLink.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IContinunousLoginListener.h"
#include "qz/net/client/listeners/IFudiListener.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/FudiRecords.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qz::net::client::handlers {

using listeners::IContinunousLoginListener;
using listeners::IFudiListener;
using namespace data::huodong;

namespace {

// One record per entry of `data`, keyed by event: the newcomer event's first when it is neither
// null nor undefined, then every other key in the object's order except those `skipped`. `keyed`
// finishes each record with its key.
template <class R, class Keyed>
std::vector<std::shared_ptr<R>> entriesByEvent(const base::Value& data, std::initializer_list<std::string_view> skipped,
                                               Keyed keyed)
{
    std::vector<std::shared_ptr<R>> list;
    const auto add = [&](const std::string& key, const base::Value& value) {
        auto record = base::make<R>();
        record->fromObject(value);
        // Runs after fromObject, so what the callback sets wins over a member of the same name in
        // the entry.
        keyed(*record, key);
        list.push_back(std::move(record));
    };
    const base::Value newcomer = data[FudiProcessor::NEW_HUODONG];
    if (!newcomer.isNullish()) add(FudiProcessor::NEW_HUODONG, newcomer);
    for (const std::string& key : data.keys()) {
        // The newcomer key is passed over because it was added above, or was null and is left out:
        // keys a, new, b yield new, a, b. Other entries get a record even when their value is
        // null.
        if (key == FudiProcessor::NEW_HUODONG || std::find(skipped.begin(), skipped.end(), key) != skipped.end())
            continue;
        add(key, data[key]);
    }
    return list;
}

} // namespace

FudiProcessor::FudiProcessor() : AbstractProcessor(ModuleCodes::MOD_FUDI) {}

void FudiProcessor::onInit()
{
    registerRecord<FudiQueryResult>(ACT_QUERY, &FudiProcessor::listener, &IFudiListener::onQueryResult);
    registerRecord<FudiGainResult>(ACT_GAIN, &FudiProcessor::listener, &IFudiListener::onGainResult);
    // These two replies become lists of records, so they take handlers instead of registerRecord.
    registerAction(LANDING_ACT_QUERY, &FudiProcessor::handleQueryResultForLogin);
    registerAction(LANDING_ACT_GAIN, &FudiProcessor::handleGainResultForLogin);
    registerRecord<ContinuousLoginState>(FIRSTPAGE_ACT_QUERY, &FudiProcessor::loginListener,
                                         &IContinunousLoginListener::onFirstPageQueryResult);
}

void FudiProcessor::requestQuery(bool isRequestFudis)
{
    sendWithKeys(ACT_QUERY, {{"isRequestFudis", isRequestFudis}});
}

void FudiProcessor::requestGain(std::int32_t fudiId)
{
    sendWithKeys(ACT_GAIN, {{"fudiId", fudiId}});
}

void FudiProcessor::requestQueryForContinuousLogin()
{
    sendWithKeys(LANDING_ACT_QUERY, {});
}

void FudiProcessor::requestGainForContinuousLogin(const std::optional<std::string>& huoDongId, std::int32_t pos)
{
    sendWithKeys(LANDING_ACT_GAIN, {{"huoDongId", text(huoDongId)}, {"pos", pos}});
}

void FudiProcessor::handleQueryResultForLogin(std::int32_t act, const base::Value& data)
{
    // Nothing is skipped in a query reply: a top-level member is taken as an event, and its key
    // becomes huoDongId.
    const auto list = entriesByEvent<ContinuousLoginQueryResult>(
        objectData(act, data), {}, [](ContinuousLoginQueryResult& r, const std::string& key) { r.huoDongId = key; });
    if (const auto l = reach(loginListener, act)) l->onQueryResult(list);
}

void FudiProcessor::handleGainResultForLogin(std::int32_t act, const base::Value& data)
{
    const base::Value reply = objectData(act, data);
    const base::Value success = reply["success"];
    // A reply without data has no success member, so it ends here too, with the notice shown and
    // the listener not called.
    if (!base::looseEquals(success, base::Value(1))) {
        common::GameLink::current().addSystemNotice(GAIN_ERROR_NOTICE);
        return;
    }
    // The reply's own success, whatever an entry says.
    const std::int32_t granted = success.toInt();
    // "success" sits beside the event entries in the same object; unless skipped it would become a
    // prize record itself.
    const auto list = entriesByEvent<ContinuousLoginPrizeResult>(
        reply, {"success"}, [granted](ContinuousLoginPrizeResult& r, const std::string&) { r.success = granted; });
    if (const auto l = reach(loginListener, act)) l->onGainResult(list);
}

} // namespace qz::net::client::handlers
