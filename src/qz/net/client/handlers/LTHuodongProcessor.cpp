/*
 * Asks for the events page, claims entries and reads the answers for a weakly held listener. The
 * query reply and the push share one record type, while the claim outcome and the count are
 * unpacked by hand into plain values. Both handlers pass their data through objectData before
 * reading members, then call the listener if reach finds one.
 */
#include "qz/net/client/handlers/LTHuodongProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ILTHuodongListener.h"
#include "qz/net/data/huodong/lt/LTHuodongRecords.h"

#include <string>

namespace qz::net::client::handlers {

using data::huodong::lt::LTHuodongRes;
using listeners::ILTHuodongListener;

LTHuodongProcessor::LTHuodongProcessor() : AbstractProcessor(ModuleCodes::MOD_LTHUODONG) {}

void LTHuodongProcessor::onInit()
{
    registerRecord<LTHuodongRes>(ACT_LT_QUERY, &LTHuodongProcessor::listener, &ILTHuodongListener::onLTQuery);
    registerAction(ACT_LT_GAIN, &LTHuodongProcessor::handleLTGain);
    registerRecord<LTHuodongRes>(ACT_LT_UPDATE, &LTHuodongProcessor::listener, &ILTHuodongListener::onLTUpdate);
    registerAction(ACT_LT_GAINNUM, &LTHuodongProcessor::handleLTGainNum);
}

void LTHuodongProcessor::requestLTQuery()
{
    sendWithKeys(ACT_LT_QUERY, {});
}

void LTHuodongProcessor::requestLTGain(std::int32_t huodongId, std::int32_t index)
{
    // Both numbers go out as text, so huodongId 12 and index 0 are sent as "12" and "0", though
    // the reply's id and index are read back as integers.
    sendWithKeys(ACT_LT_GAIN, {{"huodongId", std::to_string(huodongId)}, {"index", std::to_string(index)}});
}

void LTHuodongProcessor::requestLTGainNum()
{
    sendWithKeys(ACT_LT_GAINNUM, {});
}

void LTHuodongProcessor::handleLTGain(std::int32_t act, const base::Value& data)
{
    // A reply without data doesn't stop here: the listener is still called, with values converted
    // from missing members.
    const base::Value reply = objectData(act, data);
    if (const auto l = reach(listener, act))
        l->handleLTGain(reply["ret"].toBool(), reply["id"].toInt(), reply["index"].toInt());
}

void LTHuodongProcessor::handleLTGainNum(std::int32_t act, const base::Value& data)
{
    const base::Value reply = objectData(act, data);
    if (const auto l = reach(listener, act)) l->handleLTGainNum(reply["num"].toInt());
}

} // namespace qz::net::client::handlers
