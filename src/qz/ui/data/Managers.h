#pragma once
// The one typed accessor from a screen to a data manager's own operations: the members only
// screens call, which stay off the manager's interface (see "Feature data managers").
//
//   if (auto* roles = data::manager<RoleDataManger>()) roles->...;
//
// It gives the data centre's manager of that class, found in the field that holds the manager's
// interface (QZ_DATA_MANAGERS); null before the game handle has its data centre, and while another
// manager stands there (the recording stub, in a test of the screen alone). A screen never casts
// a data centre's field itself.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"

#include <type_traits>

namespace qz::ui::data {

template <class Manager>
Manager* manager()
{
    namespace managers = game::dataCenter::managers;
    auto* centre = ManagerSupport::dataCenter();
    if (!centre) return nullptr;
    Manager* found = nullptr;
#define QZ_MANAGER_IN(field, Class)                                                                                    \
    if constexpr (std::is_base_of_v<managers::I##Class, Manager>) found = dynamic_cast<Manager*>(centre->field.get());
    QZ_DATA_MANAGERS(QZ_MANAGER_IN)
#undef QZ_MANAGER_IN
    return found;
}

} // namespace qz::ui::data
