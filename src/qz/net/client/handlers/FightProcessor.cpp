/*
 * Receives fight reports under the one action registered here and passes them as typed records to
 * the fight listener, which is held weakly; it sends nothing.
 */
#include "qz/net/client/handlers/FightProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IFightListener.h"
#include "qz/net/data/fight/fight.h"

namespace qz::net::client::handlers {

FightProcessor::FightProcessor() : AbstractProcessor(ModuleCodes::MOD_FIGHT) {}

void FightProcessor::onInit()
{
    registerRecord<data::fight::FightReport>(ACT_FIGHT_RESULT, &FightProcessor::listener,
                                             &listeners::IFightListener::onFight);
}

} // namespace qz::net::client::handlers
