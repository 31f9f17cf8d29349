#pragma once
// The skill animation classes by their class names: what the skill catalogue makes its animations
// from. Every name of the catalogue starts as its family's placeholder (SkillPlaceholders.h); a
// built animation class registers in its package's table (SkillTables) and takes the name:
//
//   directory.addSkill<SkillPashTor>();               // made without arguments
//   directory.addGroup<SkillSmartGroup>();            // a wrapper, made with the wrapped id
//
// A registration takes the name when the name is free or held at a lower standing and leaves it
// when the name is held at a higher one; the same class again changes nothing; two different
// classes at one standing under one name are an error (base::Error).
//
// A service of the run, reached as SkillDirectory::getInstance(), filled once on first use.
#include "base/Class.h"
#include "qz/skills/base/SkillBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace qz::skills::battle {

class SkillDirectory {
public:
    using SkillClass = ::base::Class<qz::skills::base::SkillBase>;
    // A wrapper made with the id of the skill it wraps.
    using GroupMake = std::function<std::shared_ptr<qz::skills::base::SkillBase>(std::int32_t)>;
    struct GroupClass {
        SkillClass skillClass; // identity, name and instance test; makes nothing by itself
        GroupMake make;
    };

    // Who stands under a name, lowest first.
    enum class Standing {
        Placeholder, // the family's placeholder on the family's base and "placeholder" clips
        Skill,       // the animation itself
    };

    static SkillDirectory& getInstance();

    // Empty; getInstance's directory starts with the placeholders.
    SkillDirectory() = default;

    template <class T>
    void addSkill()
    {
        add(SkillClass::of<T>(), Standing::Skill);
    }
    template <class T>
    void addGroup()
    {
        static const SkillClass type(::base::classNameOf(typeid(T)), {}, [](const qz::skills::base::SkillBase& o) {
            return dynamic_cast<const T*>(&o) != nullptr;
        });
        addGroup(GroupClass{type,
                            [](std::int32_t id) {
                                return std::shared_ptr<qz::skills::base::SkillBase>(::base::make<T>(id));
                            }},
                 Standing::Skill);
    }
    void add(SkillClass skillClass, Standing standing);
    void addGroup(GroupClass groupClass, Standing standing);

    // The class held under `name`, or no class.
    SkillClass find(std::string_view name) const;
    // The wrapper held under `name`, or none.
    const GroupClass* findGroup(std::string_view name) const;
    std::optional<Standing> standingOf(std::string_view name) const;

    // The placeholders of every name of the catalogue and of both wrappers.
    void addPlaceholders();

private:
    template <class C>
    struct Entry {
        C held;
        Standing standing;
    };
    std::map<std::string, Entry<SkillClass>, std::less<>> classes_;
    std::map<std::string, Entry<GroupClass>, std::less<>> groups_;
};

} // namespace qz::skills::battle
