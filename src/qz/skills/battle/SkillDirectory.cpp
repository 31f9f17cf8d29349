/*
 * Keeps two maps keyed by name, one for plain skill classes and one for wrappers made with an id,
 * and settles which registration holds a name. add and addGroup both end in put, which compares
 * standings; find, findGroup and standingOf read the outcome. The shared instance is filled with
 * placeholders from the catalogue rows first and then offered the built classes, so a catalogue
 * name without a built class still yields an animation.
 */
#include "qz/skills/battle/SkillDirectory.h"

#include "base/Error.h"
#include "qz/skills/SkillTables.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/battle/SkillPlaceholders.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace qz::skills::battle {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillType;

namespace {

// Stores, replaces or ignores a registration. A Skill overwrites the placeholder in its entry, a
// placeholder arriving after that returns early, and a second Skill must be the same class, or the
// call throws with the entry unchanged.
template <class C, class Map>
void put(Map& entries, C held, SkillDirectory::Standing standing, const std::string& name)
{
    if (name.empty()) throw ::base::Error("A skill class without a name cannot be registered");
    const auto it = entries.find(name);
    if (it == entries.end()) {
        entries.emplace(name, typename Map::mapped_type{std::move(held), standing});
        return;
    }
    auto& entry = it->second;
    if (standing < entry.standing) return;
    if (standing == entry.standing) {
        // Wrappers are compared by class alone, because two std::function makers cannot be
        // compared with each other.
        if constexpr (std::is_same_v<C, SkillDirectory::SkillClass>) {
            if (held == entry.held) return;
        } else {
            if (held.skillClass == entry.held.skillClass) return;
        }
        throw ::base::Error("Two different skill classes are registered as \"" + name + "\"");
    }
    entry = typename Map::mapped_type{std::move(held), standing};
}

// A placeholder class of its own identity for `name`: its instances are the placeholders made
// under that name.
template <class P>
SkillDirectory::SkillClass placeholderClass(std::string name, std::function<std::shared_ptr<SkillBase>()> make)
{
    // Placeholders of one C++ type stand for many names, so the instance test compares the name as
    // well as the type.
    return SkillDirectory::SkillClass(name, std::move(make), [name](const SkillBase& o) {
        const auto* placeholder = dynamic_cast<const P*>(&o);
        return placeholder && placeholder->placeholderName() == name;
    });
}

} // namespace

// The fill works on a local directory that then becomes the static. Code called during the fill
// must not call getInstance, since the static is still being initialised.
SkillDirectory& SkillDirectory::getInstance()
{
    static SkillDirectory directory = [] {
        SkillDirectory d;
        d.addPlaceholders();
        SkillTables::addTo(d);
        return d;
    }();
    return directory;
}

void SkillDirectory::add(SkillClass skillClass, Standing standing)
{
    // Copied before the move below, which may leave skillClass without its name.
    const std::string name = skillClass.name();
    put(classes_, std::move(skillClass), standing, name);
}

void SkillDirectory::addGroup(GroupClass groupClass, Standing standing)
{
    const std::string name = groupClass.skillClass.name();
    if (!groupClass.make) throw ::base::Error("A skill wrapper without a maker cannot be registered");
    put(groups_, std::move(groupClass), standing, name);
}

SkillDirectory::SkillClass SkillDirectory::find(std::string_view name) const
{
    const auto it = classes_.find(name);
    return it == classes_.end() ? SkillClass() : it->second.held;
}

// The pointer leads into the map. Later additions do not move it, but a registration of higher
// standing replaces the contents it points to.
const SkillDirectory::GroupClass* SkillDirectory::findGroup(std::string_view name) const
{
    const auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second.held;
}

std::optional<SkillDirectory::Standing> SkillDirectory::standingOf(std::string_view name) const
{
    // A name present in both maps answers with its plain class's standing.
    if (const auto it = classes_.find(name); it != classes_.end()) return it->second.standing;
    if (const auto it = groups_.find(name); it != groups_.end()) return it->second.standing;
    return std::nullopt;
}

void SkillDirectory::addPlaceholders()
{
    for (const auto& row : BattleSkillFactory::rows()) {
        const std::string name(row.className);
        const std::int32_t type = row.type;
        // The makers capture name and type by value, since they are called long after this loop's
        // variables are gone.
        std::function<std::shared_ptr<SkillBase>()> make;
        switch (type) {
        case SkillType::TYPE_SMART:
        case SkillType::TYPE_NAME_SMART:
            make = [name, type] { return std::shared_ptr<SkillBase>(::base::make<PlaceholderSmart>(name, type)); };
            break;
        case SkillType::TYPE_FULLSCREEN_DAN:
            make = [name] { return std::shared_ptr<SkillBase>(::base::make<PlaceholderDan>(name)); };
            break;
        case SkillType::TYPE_FULLSCREEN_QUN:
            make = [name] { return std::shared_ptr<SkillBase>(::base::make<PlaceholderQun>(name)); };
            break;
        case SkillType::TYPE_BUFF:
        case SkillType::TYPE_RELIFE_BUFF:
            make = [name, type] { return std::shared_ptr<SkillBase>(::base::make<PlaceholderBuff>(name, type)); };
            break;
        case SkillType::TYPE_MULTI_BUFF:
            make = [name] { return std::shared_ptr<SkillBase>(::base::make<PlaceholderMultiBuff>(name)); };
            break;
        // Types without a case of their own get the labelled box, which still answers the row's
        // type.
        default:
            make = [name, type] { return std::shared_ptr<SkillBase>(::base::make<PlaceholderBox>(name, type)); };
            break;
        }
        add(placeholderClass<SkillPlaceholder>(name, std::move(make)), Standing::Placeholder);
    }
    for (const char* wrapper : {"SkillSmartGroup", "SkillFullScreenGroup"}) {
        const std::string name = wrapper;
        // The class has no maker because a wrapper needs an id; the function beside it takes that
        // id.
        addGroup(GroupClass{placeholderClass<PlaceholderGroup>(name, {}),
                            [name](std::int32_t id) {
                                return std::shared_ptr<SkillBase>(::base::make<PlaceholderGroup>(name, id));
                            }},
                 Standing::Placeholder);
    }
}

} // namespace qz::skills::battle
