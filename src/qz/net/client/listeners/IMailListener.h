#pragma once
// What the mailbox's replies and pushes are handed to (the game client's mail listener). Mails from
// other players are their words: the screens show them as plain text.
#include <memory>

namespace qz::net::data::mail {
class MailList;
class MailItem;
class MailLen;
class PrizeRes;
} // namespace qz::net::data::mail

namespace qz::net::client::listeners {

class IMailListener {
public:
    virtual ~IMailListener() = default;

    virtual void onMailList(const std::shared_ptr<data::mail::MailList>& list) = 0;
    // A single new mail, arriving on its own.
    virtual void onPushMail(const std::shared_ptr<data::mail::MailItem>& mail) = 0;
    // The number of new mails (a push).
    virtual void onMailLen(const std::shared_ptr<data::mail::MailLen>& len) = 0;
    virtual void onMailPrize(const std::shared_ptr<data::mail::PrizeRes>& prize) = 0;
};

} // namespace qz::net::client::listeners
