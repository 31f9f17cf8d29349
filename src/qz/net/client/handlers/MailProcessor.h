#pragma once
// Module 15, the mailbox: the mail list, mails to other players, the new-mail count (a push) and a
// system mail's prize. Action 2 goes both ways: mails are sent under it, and every mail that
// arrives on its own comes under it.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IMailListener;
}

namespace qz::net::client::handlers {

class MailProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY_MAILS = 1;
    static constexpr std::int32_t ACT_SEND_MAIL = 2;
    static constexpr std::int32_t ACT_UPDATE_MAIL_LEN = 4;
    static constexpr std::int32_t ACT_GAIN_PRIZE = 5;

    MailProcessor();

    std::weak_ptr<listeners::IMailListener> listener;

    // {}.
    void requestQueryMails();
    // {"serverid", "playerid", "content"}: the addressee and the text.
    void requestSendMail(std::int32_t serverid, std::int32_t playerid, const std::optional<std::string>& content);
    // {"serverid", "playerid"}: the mail's own pair.
    void requestQueryPrize(std::int32_t serverid, std::int32_t playerid);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
