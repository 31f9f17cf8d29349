/*
 * Sends the feast's four requests and hands their replies to a weakly held listener. Every reply
 * is read as the same record type, so only the action code, through the listener method bound to
 * it in onInit, tells a query from an order, a meal or an exchange.
 */
#include "qz/net/client/handlers/TeaProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ITeaListener.h"
#include "qz/net/data/huodong/TeaRecords.h"

namespace qz::net::client::handlers {

using data::huodong::TeaQueryResult;
using listeners::ITeaListener;

TeaProcessor::TeaProcessor() : AbstractProcessor(ModuleCodes::MOD_TEA) {}

void TeaProcessor::onInit()
{
    registerRecord<TeaQueryResult>(QUERY_TEA, &TeaProcessor::listener, &ITeaListener::onQueryTea);
    registerRecord<TeaQueryResult>(REQUEST_CHOOSE_TEA_BAG, &TeaProcessor::listener,
                                   &ITeaListener::onRequestChooseTeaBag);
    registerRecord<TeaQueryResult>(REQUEST_DRINK, &TeaProcessor::listener, &ITeaListener::onRequestDrink);
    registerRecord<TeaQueryResult>(REQUEST_EXCHANGE, &TeaProcessor::listener, &ITeaListener::onRequestExchange);
}

void TeaProcessor::requestQuery()
{
    sendWithKeys(QUERY_TEA, {});
}

// The reply arrives at onRequestChooseTeaBag: the names differ, so follow the action code from the
// request to its listener method.
void TeaProcessor::requestDianCanQuery(std::int32_t isAverage)
{
    sendWithKeys(REQUEST_CHOOSE_TEA_BAG, {{"isAverage", isAverage}});
}

// The key is roleId here, while the training module spells it role_id.
void TeaProcessor::requestKaiChiQuery(std::int32_t roleId)
{
    sendWithKeys(REQUEST_DRINK, {{"roleId", roleId}});
}

void TeaProcessor::requestDuiHuanQuery(std::int32_t type)
{
    sendWithKeys(REQUEST_EXCHANGE, {{"type", type}});
}

} // namespace qz::net::client::handlers
