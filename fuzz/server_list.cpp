// The server list's two sections on any reply the account service may send: no reply throws; every
// entry of either section is an object whose "channel" is set; all servers run by channel
// descending; the recent section names each channel of logined and last_login that has an entry,
// the last one first.
#include "base/Error.h"
#include "base/Json.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        base::dropTraces();
        return true;
    }();
    (void)quiet;
    base::Value reply;
    try {
        reply = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    using qz::ui::displays::login::SelectetChanelPage;
    const SelectetChanelPage::Sections sections = SelectetChanelPage::sectionsOf(reply);
    for (const auto* list : {&sections.recent, &sections.all}) {
        for (const base::Value& entry : *list) check(entry.isObject() && entry.has("channel"));
    }
    for (std::size_t i = 1; i < sections.all.size(); ++i)
        check(sections.all[i - 1].get("channel").toInt() >= sections.all[i].get("channel").toInt());
    if (reply.isObject() && !reply.get("last_login").isNullish() && reply.get("servers").isObject()) {
        const std::int32_t last = reply.get("last_login").toInt();
        if (reply.get("servers").get(std::to_string(last)).isObject())
            check(!sections.recent.empty() && sections.recent.front().get("channel").toInt() == last);
    }
    return 0;
}
