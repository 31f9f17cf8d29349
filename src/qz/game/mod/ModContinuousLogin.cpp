/*
 * Turns the streak's lists of records into array values and delivers them, while the first page's
 * state goes out as a single record.
 */
#include "qz/game/mod/ModContinuousLogin.h"

#include "qz/common/Debug.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/FudiRecords.h"

#include <vector>

namespace qz::game::mod {

namespace {

// A list of records as the value delivered: an array of the records themselves.
template <class R>
base::Value listValue(const std::vector<std::shared_ptr<R>>& records)
{
    std::vector<base::Value> elements;
    elements.reserve(records.size());
    // A null record becomes a null element instead of being skipped, so count and positions hold:
    // {a, null, b} gives three elements with null in the middle. An empty list gives an empty
    // array, which is still delivered.
    for (const auto& record : records) elements.push_back(record ? base::Value(record) : base::Value(nullptr));
    return base::Value::array(std::move(elements));
}

} // namespace

void ModContinuousLogin::onQueryResult(const List<net::data::huodong::ContinuousLoginQueryResult>& results)
{
    common::Debug::qzTrace("ModContinuousLogin.onQueryResult", common::Debug::NORMAL_LEVEL);
    deliverData(Key::CONTINUOUS_LANDING_RESULT, listValue(results));
}

void ModContinuousLogin::onGainResult(const List<net::data::huodong::ContinuousLoginPrizeResult>& results)
{
    // The call carries no prizes; they travel only under the key below. If data() throws, that
    // delivery does not happen either.
    data().qiyuData->onLoginGains();
    deliverData(Key::CONTINUOUS_PRIZE_RESULT, listValue(results));
}

void ModContinuousLogin::onFirstPageQueryResult(const std::shared_ptr<net::data::huodong::ContinuousLoginState>& state)
{
    deliver(Key::CONTINUOUS_LANDING_STATE, state);
}

} // namespace qz::game::mod
