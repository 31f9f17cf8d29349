/*
 * Keeps a bounded list of what placeholders were told, in a service of its own, so resetting the
 * services also empties the journal. Both record functions build an entry and pass it to one
 * helper, which enforces the length limit.
 */
#include "qz/game/handlers/PlaceholderJournal.h"

#include "qz/common/Services.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"

#include <utility>

namespace qz::game::handlers {

namespace {

struct Entries {
    std::deque<PlaceholderJournal::Entry> kept;
};

void keep(PlaceholderJournal::Entry entry)
{
    auto& kept = common::Services::get<Entries>().kept;
    // Dropping before adding keeps the size at 1024 or below: the 1025th entry pushes out the
    // first.
    if (kept.size() == PlaceholderJournal::kLength) kept.pop_front();
    kept.push_back(std::move(entry));
}

} // namespace

const std::deque<PlaceholderJournal::Entry>& PlaceholderJournal::entries()
{
    return common::Services::get<Entries>().kept;
}

void PlaceholderJournal::recordData(std::string_view screen, std::string page, std::string_view key,
                                    const base::Value& data)
{
    base::Value stored;
    // Without a game handle or its data, the stored value stays a default one and the delivery is
    // still recorded.
    if (const auto handle = common::Services::find<GameHandle>(); handle && handle->data())
        stored = handle->data()->getDataByType(key);
    keep(Entry{screen, std::move(page), "setData", std::string(key), data, std::move(stored)});
}

void PlaceholderJournal::recordCall(std::string_view screen, std::string page, std::string_view call, base::Value data)
{
    keep(Entry{screen, std::move(page), call, {}, std::move(data), {}});
}

} // namespace qz::game::handlers
