#pragma once
// The mail module's listener: keeps the stored mail list and the new-mail count current. The list
// and a collected prize are delivered under their keys; a count reply is delivered as the number
// itself; a pushed mail goes first into the stored list and adds one to the count.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IMailListener.h"
#include "qz/net/data/mail/MailRecords.h"

namespace qz::game::mod {

class ModMail final : public ModBase, public net::client::listeners::IMailListener {
public:
    void onMailList(const std::shared_ptr<net::data::mail::MailList>& list) override
    {
        deliver(Key::MAIL_DATA, traced("ModMail.onMailList = ", list));
    }
    // After its trace, the mail is put first in the stored list ("MailData", changed in place and not
    // delivered again; a stored value that is no mail list counts as none), then the count stored
    // under "mailNewMessege" (none: 0) is delivered plus one.
    void onPushMail(const std::shared_ptr<net::data::mail::MailItem>& mail) override;
    void onMailLen(const std::shared_ptr<net::data::mail::MailLen>& len) override;
    void onMailPrize(const std::shared_ptr<net::data::mail::PrizeRes>& prize) override
    {
        deliver(Key::MAIL_SYSTEM_PRIZE, traced("ModMail.onMailPrize = ", prize));
    }
};

} // namespace qz::game::mod
