#pragma once
// The mailbox's listener in the reply-dispatch target: every record it is handed is read back as
// JSON, with the prizes its records make.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IMailListener.h"
#include "qz/net/data/mail/MailRecords.h"

#include <memory>

namespace reply_dispatch {

class MailChecker final : public qz::net::client::listeners::IMailListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using MailList = qz::net::data::mail::MailList;
    using MailItem = qz::net::data::mail::MailItem;
    using MailLen = qz::net::data::mail::MailLen;
    using PrizeRes = qz::net::data::mail::PrizeRes;

    void onMailList(const Ptr<MailList>& r) override
    {
        checkRecord(r);
        for (const auto& mail : r->mails) onPushMail(mail);
    }
    void onPushMail(const Ptr<MailItem>& r) override
    {
        checkRecord(r);
        checkRecord(r->prize);
    }
    void onMailLen(const Ptr<MailLen>& r) override { checkRecord(r); }
    void onMailPrize(const Ptr<PrizeRes>& r) override
    {
        checkRecord(r);
        checkRecord(r->prize);
    }
};

} // namespace reply_dispatch
