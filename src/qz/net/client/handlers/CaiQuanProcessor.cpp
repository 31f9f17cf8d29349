/*
 * Asks for the guessing offers and plays one of them, with each reply turned into its own record
 * and given to its own listener method. Neither request returns anything or keeps the choice made,
 * so a caller that needs the offer index later must remember it.
 */
#include "qz/net/client/handlers/CaiQuanProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ICaiQuanListener.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"

namespace qz::net::client::handlers {

using listeners::ICaiQuanListener;
using namespace data::huodong;

CaiQuanProcessor::CaiQuanProcessor() : AbstractProcessor(ModuleCodes::MOD_CAIQUAN) {}

void CaiQuanProcessor::onInit()
{
    registerRecord<CaiQuanQueryResult>(ACT_QUERY, &CaiQuanProcessor::listener, &ICaiQuanListener::onQueryResult);
    registerRecord<CaiQuanDoResult>(ACT_DO, &CaiQuanProcessor::listener, &ICaiQuanListener::onDoResult);
}

void CaiQuanProcessor::requestQueryItems()
{
    sendWithKeys(ACT_QUERY, {});
}

void CaiQuanProcessor::requestCaiQuanAtIndex(std::int32_t itemPos, const std::optional<std::string>& uid)
{
    // The uid is optional and goes through text() before it is packed; itemPos is sent as given,
    // with no range check here.
    sendWithKeys(ACT_DO, {{"itemPos", itemPos}, {"uid", text(uid)}});
}

} // namespace qz::net::client::handlers
