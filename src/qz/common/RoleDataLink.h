#pragma once
// What the common services read of the character-growth data: the player's hero records, keyed
// by hero id (fields "apt", "face", "gender"). The hero data manager installs its own link; until
// then the default answers an object of records that whoever holds them fills in (empty at first).
#include "base/Value.h"

#include <memory>

namespace qz::common {

class RoleDataLink {
public:
    virtual ~RoleDataLink() = default;

    // The hero records keyed by hero id (an object Value).
    virtual base::Value roleDats() = 0;

    static RoleDataLink& current();
    // Installs `link` in the services registry; null puts back a fresh default with no records.
    static void install(std::shared_ptr<RoleDataLink> link);
};

} // namespace qz::common
