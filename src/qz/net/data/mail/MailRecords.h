#pragma once
// The mailbox's records: the mail list, one mail, the new-mail count and a collected prize, with the
// kinds of mail (MailType). What a mail gives is a Prize (Prize.h).
#include "base/Object.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/mail/Prize.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::mail {

// The kinds of mail (MailItem::type), with what the mail screen makes of `content` and `status`.
class MailType {
public:
    MailType() = delete;

    // Another player challenged the player's team in the arena. content: the team's new place when
    // status is 1. status: 0 won; 1 lost and fell to that place; 2 lost and kept its place.
    static constexpr std::int32_t FIGHT_ARENA = 1;
    // Another player raided the team for a skill-scroll fragment. content: the fragment's name.
    // status: 0 repelled; otherwise taken (1: the player may strike back).
    static constexpr std::int32_t FIGHT_OTHER = 2;
    // A message from another player; content is the text.
    static constexpr std::int32_t FRIEND = 3;
    // A system mail; content is the text. status: 1 its prize can be collected; 2 collected.
    static constexpr std::int32_t SYSTEM = 4;
    // `name` asks to become the player's friend. status: 0 open; otherwise answered.
    static constexpr std::int32_t FRIEND_REQUEST = 5;
};

// One mail. `serverid` and `playerid` name the other player of the mail and, together, the mail
// when its prize is asked for.
class MailItem : public Record<MailItem> {
public:
    std::int32_t type = 0;
    std::int32_t serverid = 0;
    std::int32_t playerid = 0;
    // The other player's name.
    std::optional<std::string> name;
    std::optional<std::string> content;
    // When it was sent, as the server gives it.
    std::int32_t time = 0;
    std::int32_t status = 0;
    // A system mail's prize; empty when the mail has none.
    std::shared_ptr<Prize> prize = base::make<Prize>();

    QZ_FIELDS(type, serverid, playerid, name, content, time, status, prize);
};

class MailList : public Record<MailList> {
public:
    ArrayObj<MailItem> mails;

    QZ_FIELDS(mails);
};

// How many new mails there are (a push), for the new-mail indicator.
class MailLen : public Record<MailLen> {
public:
    std::int32_t count = 0;

    QZ_FIELDS(count);
};

// A collected prize, under the mail's serverid and playerid as they were sent.
class PrizeRes : public Record<PrizeRes> {
public:
    std::int32_t serverid = 0;
    std::int32_t playerid = 0;
    std::shared_ptr<Prize> prize = base::make<Prize>();

    QZ_FIELDS(serverid, playerid, prize);
};

} // namespace qz::net::data::mail
