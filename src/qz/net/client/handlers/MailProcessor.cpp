/*
 * Sends mailbox requests and passes decoded replies and pushes to a weakly held listener. No mail
 * is stored here, so the listener has to merge a full list, a single arriving mail and a count
 * into its own state. The callbacks are bound in onInit, one for each registered action.
 */
#include "qz/net/client/handlers/MailProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IMailListener.h"
#include "qz/net/data/mail/MailRecords.h"

namespace qz::net::client::handlers {

using listeners::IMailListener;
using namespace data::mail;

MailProcessor::MailProcessor() : AbstractProcessor(ModuleCodes::MOD_MAIL) {}

void MailProcessor::onInit()
{
    registerRecord<MailList>(ACT_QUERY_MAILS, &MailProcessor::listener, &IMailListener::onMailList);
    registerRecord<MailItem>(ACT_SEND_MAIL, &MailProcessor::listener, &IMailListener::onPushMail);
    registerRecord<MailLen>(ACT_UPDATE_MAIL_LEN, &MailProcessor::listener, &IMailListener::onMailLen);
    registerRecord<PrizeRes>(ACT_GAIN_PRIZE, &MailProcessor::listener, &IMailListener::onMailPrize);
}

void MailProcessor::requestQueryMails()
{
    sendWithKeys(ACT_QUERY_MAILS, {});
}

void MailProcessor::requestSendMail(std::int32_t serverid, std::int32_t playerid,
                                    const std::optional<std::string>& content)
{
    // The keys are lower case throughout, unlike serverId and playerId in other modules. An absent
    // content is wrapped by text() and its key still goes out.
    sendWithKeys(ACT_SEND_MAIL, {{"serverid", serverid}, {"playerid", playerid}, {"content", text(content)}});
}

void MailProcessor::requestQueryPrize(std::int32_t serverid, std::int32_t playerid)
{
    sendWithKeys(ACT_GAIN_PRIZE, {{"serverid", serverid}, {"playerid", playerid}});
}

} // namespace qz::net::client::handlers
