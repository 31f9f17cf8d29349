/*
 * Maps each screen name to one class and its standing, which ranks how finished that class is. The
 * constructor fills in the placeholders, add lets higher standings replace lower ones, and the
 * lookups read whatever stands at that moment. Once the directory is sealed, its entries no longer
 * change.
 */
#include "qz/game/handlers/ScreenDirectory.h"

#include "base/Error.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/GameScreenPlaceholders.h"

#include <utility>

namespace qz::game::handlers {

namespace {

const char* standingText(ScreenDirectory::Standing standing)
{
    switch (standing) {
    case ScreenDirectory::Standing::Placeholder: return "placeholder";
    case ScreenDirectory::Standing::PagePlaceholder: return "page placeholder";
    case ScreenDirectory::Standing::StandIn: return "stand-in";
    case ScreenDirectory::Standing::Screen: return "screen";
    }
    return "?";
}

} // namespace

ScreenDirectory& ScreenDirectory::getInstance()
{
    return common::Services::get<ScreenDirectory>();
}

ScreenDirectory::ScreenDirectory()
{
    common::Services::admit<ScreenDirectory>("please use ScreenDirectory.getInstance() instead!");
    GameScreenPlaceholders::addTo(*this);
}

// The result does not depend on the order of registration: a placeholder added after its screen is
// ignored, and one added before is replaced. Standings are compared by their enum order, so a new
// value must be placed at its proper rank.
void ScreenDirectory::add(ScreenClass screenClass, Standing standing)
{
    const std::string name = screenClass.name();
    if (name.empty()) throw base::Error("A screen class needs a name");

    const auto held = entries_.find(name);
    if (held != entries_.end()) {
        const Entry& entry = held->second;
        // Checked before the seal, so repeating a known class after start-up passes without a
        // trace.
        if (entry.standing > standing || (entry.standing == standing && entry.screenClass == screenClass)) return;
    }
    if (sealed_) {
        common::Debug::qzTrace("ScreenDirectory: the " + std::string(standingText(standing)) + " \"" + name +
                               "\" came after start-up and is refused");
        return;
    }
    if (held == entries_.end()) {
        entries_.emplace(name, Entry{std::move(screenClass), standing});
    } else if (held->second.standing < standing) {
        held->second = Entry{std::move(screenClass), standing};
    } else {
        // Reached only with equal standing and a different class, where nothing could decide
        // between the two.
        throw base::Error("Two different " + std::string(standingText(standing)) + " classes are registered as \"" +
                          name + "\"");
    }
}

ScreenDirectory::ScreenClass ScreenDirectory::classOf(std::string_view name) const
{
    ScreenClass found = find(name);
    if (!found) throw base::Error("No screen class is registered as \"" + std::string(name) + "\"");
    return found;
}

// An unknown name gives an empty class, which tests as false; classOf relies on this to throw
// instead.
ScreenDirectory::ScreenClass ScreenDirectory::find(std::string_view name) const
{
    const auto held = entries_.find(name);
    return held == entries_.end() ? ScreenClass() : held->second.screenClass;
}

std::optional<ScreenDirectory::Standing> ScreenDirectory::standingOf(std::string_view name) const
{
    const auto held = entries_.find(name);
    if (held == entries_.end()) return std::nullopt;
    return held->second.standing;
}

std::vector<std::string> ScreenDirectory::names() const
{
    std::vector<std::string> all;
    all.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) all.push_back(name);
    return all;
}

} // namespace qz::game::handlers
