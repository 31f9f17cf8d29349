/*
 * Turns the two downloaded texts into records and decides whether a notice suits a given player
 * and time. Both readers go through parse, which turns a parsing error into nullopt, but they
 * treat JSON of another shape differently: readNotices gives nullopt, readAnnouncements a reply
 * without `listed` set. Filters are kept as text while reading and interpreted only in passes,
 * through inRange and inTime, so a malformed filter does not stop the list from being read.
 */
#include "qz/ui/data/NoticeDocuments.h"

#include "base/Error.h"
#include "base/Json.h"
#include <cmath>

namespace qz::ui::data::notices {

namespace {

std::optional<base::Value> parse(std::string_view text)
{
    try {
        return base::Json::parse(text, kMaxDocumentBytes);
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

// A value that converts to false, such as null or the number 0, becomes empty text, which passes
// takes as no restriction.
std::string filterOf(const base::Value& value)
{
    return value.toBool() ? value.toString() : std::string();
}

// Gives at least one part even for empty text, so callers may read index 0 unchecked. Empty pieces
// are kept: "5-" gives "5" and "".
std::vector<std::string> split(std::string_view text, char at)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t i = text.find(at); i != std::string_view::npos; i = text.find(at, from)) {
        parts.emplace_back(text.substr(from, i - from));
        from = i + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

double number(const std::string& text)
{
    return base::Value(text).toNumber();
}

// "n" or "lo-hi" against `value`.
bool inRange(const std::string& filter, double value)
{
    // Both ends count, so "10-20" takes 10 and 20. Three or more parts match nothing.
    const auto parts = split(filter, '-');
    if (parts.size() == 1) return number(parts[0]) == value;
    if (parts.size() == 2) return number(parts[0]) <= value && value <= number(parts[1]);
    return false;
}

// Both ends count to the minute: "8:30-10:00" takes 8:30 and 10:00 but not 8:20, where the hours
// are equal and 30 <= 20 fails. A filter without exactly two ends sets no limit, unlike in
// inRange. A missing minute is NAN, which fails the equal-hour comparison, so "8-10" takes in hour
// 9 only.
bool inTime(const std::string& filter, double hours, double minutes)
{
    const auto ends = split(filter, '-');
    if (ends.size() != 2) return true;
    const auto start = split(ends[0], ':');
    const auto end = split(ends[1], ':');
    const double startHour = number(start[0]);
    const double startMinute = start.size() > 1 ? number(start[1]) : NAN;
    const double endHour = number(end[0]);
    const double endMinute = end.size() > 1 ? number(end[1]) : NAN;
    return (startHour < hours || (startHour == hours && startMinute <= minutes)) &&
           (hours < endHour || (endHour == hours && endMinute >= minutes));
}

} // namespace

std::optional<std::vector<ClientNotice>> readNotices(std::string_view text)
{
    const auto parsed = parse(text);
    if (!parsed || !parsed->isObject()) return std::nullopt;
    const base::Value list = parsed->get("notice");
    if (!list.isArray()) return std::nullopt;
    std::vector<ClientNotice> notices;
    const auto entries = list.elements();
    // The first entry settles the form of the whole list, plain texts or records. An entry of the
    // other form still takes its place in the result but stays unreadable, and passes refuses it.
    const bool texts = !entries.empty() && entries.front().isString();
    for (const auto& entry : entries) {
        ClientNotice notice;
        if (texts) {
            notice.readable = entry.isString();
            if (notice.readable) notice.content = entry.asString();
        } else if (entry.isObject() && entry.get("content").isString()) {
            notice.readable = true;
            notice.content = entry.get("content").asString();
            notice.vip = filterOf(entry.get("vip"));
            notice.level = filterOf(entry.get("level"));
            notice.time = filterOf(entry.get("time"));
            notice.channel = filterOf(entry.get("channel"));
        }
        notices.push_back(std::move(notice));
    }
    return notices;
}

bool passes(const ClientNotice& notice, const Audience& audience)
{
    if (!notice.readable) return false;
    // An unknown VIP rank or level does not hold a notice back.
    if (!notice.vip.empty() && audience.vip && !inRange(notice.vip, *audience.vip)) return false;
    if (!notice.level.empty() && audience.level && !inRange(notice.level, *audience.level)) return false;
    if (!notice.time.empty() && !inTime(notice.time, audience.hours, audience.minutes)) return false;
    if (!notice.channel.empty() && notice.channel != audience.channel) return false;
    return true;
}

std::optional<AnnouncementReply> readAnnouncements(std::string_view text)
{
    AnnouncementReply reply;
    // Caught before parse, since empty text is not valid JSON and would otherwise count as a
    // failed read.
    if (text.empty()) return reply;
    const auto parsed = parse(text);
    if (!parsed) return std::nullopt;
    if (!parsed->isObject()) return reply;
    const base::Value list = parsed->get("gonggao");
    if (!list.isArray()) return reply;
    reply.listed = true;
    for (const auto& entry : list.elements()) {
        Announcement announcement;
        // The entry is kept whole whatever its type; only an object has its two times read.
        announcement.record = entry;
        if (entry.isObject()) {
            announcement.time = entry.get("time").toInt();
            announcement.endtime = entry.get("endtime").toInt();
        }
        reply.entries.push_back(std::move(announcement));
    }
    return reply;
}

} // namespace qz::ui::data::notices
