/*
 * Asks for the teachers and sends the thanks, and registers a separate record type and listener
 * method for each of the two replies.
 */
#include "qz/net/client/handlers/ZhidianProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IZhidianListener.h"
#include "qz/net/data/huodong/ZhidianRecords.h"

namespace qz::net::client::handlers {

using listeners::IZhidianListener;
using namespace data::huodong;

ZhidianProcessor::ZhidianProcessor() : AbstractProcessor(ModuleCodes::MOD_ZHIDIAN) {}

void ZhidianProcessor::onInit()
{
    registerRecord<ZhidianQueryResult>(ACT_QUERY, &ZhidianProcessor::listener, &IZhidianListener::onQueryResult);
    registerRecord<ZhidianGainResult>(ACT_GAIN, &ZhidianProcessor::listener, &IZhidianListener::onGainResult);
}

void ZhidianProcessor::requestQuery()
{
    sendWithKeys(ACT_QUERY, {});
}

void ZhidianProcessor::requestGain(std::int32_t index, std::int32_t doubling)
{
    // Both values travel as integers: index 2 with doubling 1 thanks slot 2 with the extra gifts,
    // and doubling 0 thanks it plainly.
    sendWithKeys(ACT_GAIN, {{"index", index}, {"doubling", doubling}});
}

} // namespace qz::net::client::handlers
