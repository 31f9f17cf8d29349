#pragma once
// The two documents the notice data manager downloads, read from their text into typed entries,
// and the rules that decide what of them is shown. Both are outside input: whatever the text, the
// readers throw nothing, and an entry that is not of the form expected is kept as one that never
// passes.
//
//   "notice.json":  {"notice": ["text", ...]} or {"notice": [{content, vip, level, time, channel}, ...]}
//   "gonggao.php":  {"gonggao": [{time: yyyymmdd, endtime: yyyymmdd, ...}, ...]}
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::ui::data::notices {

// One client notice. The first entry of the list decides its kind (texts, or records with filters);
// an entry of the other kind, or a record without a text `content`, is not `readable`. A filter
// property that is absent, empty, 0 or false is "" (no filter); any other is its text.
struct ClientNotice {
    bool readable = false;
    std::string content;
    std::string vip;
    std::string level;
    std::string time;
    std::string channel;
};

// Who a notice is shown to, and when: the player's VIP level and level (none without a player
// record: those filters are not tested), the local time of day, and the build's channel id.
struct Audience {
    std::optional<double> vip;
    std::optional<double> level;
    double hours = 0;
    double minutes = 0;
    std::string channel;
};

// The longest notice document read, and the most its JSON may build.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t(1) << 20;

// The entries of "notice.json"; none when the text is not JSON (or longer than kMaxDocumentBytes),
// or its "notice" is not a list.
std::optional<std::vector<ClientNotice>> readNotices(std::string_view text);

// Whether `notice` is shown to `audience`: readable, and every filter it has passes.
//   vip, level: "n" equals, "lo-hi" lies within (both included), any other number of parts fails;
//   time: "hh:mm-hh:mm", within the day, both ends included; not exactly two parts: no filter;
//   channel: equals the build's channel id.
bool passes(const ClientNotice& notice, const Audience& audience);

// One announcement: its first and last day (yyyymmdd, as integers) and the record the announcement
// window shows.
struct Announcement {
    std::int32_t time = 0;
    std::int32_t endtime = 0;
    base::Value record;
};

// The announcement reply: `listed` when it holds a "gonggao" list, with its entries in order.
struct AnnouncementReply {
    bool listed = false;
    std::vector<Announcement> entries;
};

// The announcement reply; none when the text is neither empty nor JSON.
std::optional<AnnouncementReply> readAnnouncements(std::string_view text);

// Whether an announcement is shown on `today` (yyyymmdd): from its first day to its last.
inline bool shownOn(const Announcement& announcement, std::int32_t today)
{
    return announcement.time <= today && announcement.endtime >= today;
}

} // namespace qz::ui::data::notices
