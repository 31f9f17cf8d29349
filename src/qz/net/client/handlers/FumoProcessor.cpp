/*
 * Sends enchantment requests and hands the bag, the strengthening result and pushed changes to a
 * weakly held listener as records.
 */
#include "qz/net/client/handlers/FumoProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IFumoListener.h"
#include "qz/net/data/player/FumoRecords.h"

namespace qz::net::client::handlers {

using listeners::IFumoListener;
using namespace data::player;

FumoProcessor::FumoProcessor() : AbstractProcessor(ModuleCodes::MOD_FUMO) {}

void FumoProcessor::onInit()
{
    registerRecord<FumoBagData>(ACTION_OPEN, &FumoProcessor::listener, &IFumoListener::onOpenBag);
    // Strengthening and the push carry the same FumoData; separate listener methods keep the
    // answer to a request apart from a change the server sent unasked.
    registerRecord<FumoData>(ACTION_STRENGTH, &FumoProcessor::listener, &IFumoListener::onStrengthResult);
    registerRecord<FumoData>(ACTION_UPDATE, &FumoProcessor::listener, &IFumoListener::onUpdateFumoInfo);
}

void FumoProcessor::requestOpenBag()
{
    sendWithKeys(ACTION_OPEN, {});
}

void FumoProcessor::requestStrength(std::int32_t teamMember, std::int32_t memberPos,
                                    const std::optional<std::string>& uid)
{
    sendWithKeys(ACTION_STRENGTH, {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", text(uid)}});
}

// Fragments are named by type alone, with no uid or count in the message.
void FumoProcessor::requestMergeFragment(std::int32_t type)
{
    sendWithKeys(ACTION_MERGE, {{"type", type}});
}

} // namespace qz::net::client::handlers
