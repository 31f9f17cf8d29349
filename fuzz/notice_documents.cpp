// The notice documents' readers on arbitrary text, and the notices' filters on every entry read. No
// reader throws; a notice list is read exactly when the text is a JSON object whose "notice" is a
// list, entry for entry; an entry that is not readable never passes, and a readable one without
// filters always does; an announcement reply is refused exactly when the text is neither empty nor
// JSON, and listed exactly when it holds a "gonggao" list, entry for entry.
#include "base/Error.h"
#include "base/Json.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"
#include "qz/ui/data/NoticeDocuments.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

namespace notices = qz::ui::data::notices;

void check(bool ok)
{
    if (!ok) std::abort();
}

std::optional<base::Value> parsed(std::string_view text)
{
    try {
        return base::Json::parse(text);
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        base::dropTraces();
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto json = parsed(text);

    // Who reads, from the first bytes: VIP, level, hour and minute.
    notices::Audience audience;
    if (size > 0) audience.vip = data[0] % 16;
    if (size > 1) audience.level = data[1];
    audience.hours = size > 2 ? data[2] % 24 : 12;
    audience.minutes = size > 3 ? data[3] % 60 : 0;
    audience.channel = size > 4 ? std::string(1, static_cast<char>('0' + data[4] % 10)) : "";

    const auto read = notices::readNotices(text);
    const bool listed = json && json->isObject() && json->get("notice").isArray();
    check(read.has_value() == listed);
    if (read) {
        check(read->size() == json->get("notice").elements().size());
        for (const auto& notice : *read) {
            const bool shown = notices::passes(notice, audience);
            if (!notice.readable) check(!shown);
            const bool unfiltered =
                notice.vip.empty() && notice.level.empty() && notice.time.empty() && notice.channel.empty();
            if (notice.readable && unfiltered) check(shown);
        }
    }

    const auto reply = notices::readAnnouncements(text);
    check(reply.has_value() == (text.empty() || json.has_value()));
    if (reply) {
        const bool announced = json && json->isObject() && json->get("gonggao").isArray();
        check(reply->listed == announced);
        if (announced) check(reply->entries.size() == json->get("gonggao").elements().size());
        const std::int32_t today = 20140701 + (size % 31);
        for (const auto& announcement : reply->entries) {
            check(notices::shownOn(announcement, today) ==
                  (announcement.time <= today && today <= announcement.endtime));
        }
    }
    return 0;
}
