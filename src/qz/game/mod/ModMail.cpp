#include "qz/game/mod/ModMail.h"

#include "qz/game/dataCenter/DataCenter.h"

#include <cstdint>

namespace qz::game::mod {

void ModMail::onPushMail(const std::shared_ptr<net::data::mail::MailItem>& mail)
{
    trace("ModMail.onPushMail = ", mail);
    auto& store = data();
    if (const auto list = store.getDataByType(Key::MAIL_DATA).asObject<net::data::mail::MailList>()) {
        list->mails.array.insert(list->mails.array.begin(), mail);
    }
    // Counted in 64 bits, so that a stored count at the end of the ints does not wrap.
    const std::int64_t count = std::int64_t{store.getDataByType(Key::MAIL_NEW_MESSEGE).toInt()} + 1;
    deliverData(Key::MAIL_NEW_MESSEGE, base::Value(count));
}

void ModMail::onMailLen(const std::shared_ptr<net::data::mail::MailLen>& len)
{
    deliverData(Key::MAIL_NEW_MESSEGE, base::Value(len->count));
}

} // namespace qz::game::mod
