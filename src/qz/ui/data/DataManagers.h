#pragma once
// The real feature data managers in place of the data centre's recording stubs: one maker per
// built manager (qz/game/dataCenter/managers/DataManagers.h). The program calls install at
// start-up, before the game root makes the data centre.
namespace qz::ui::data {

class DataManagers {
public:
    DataManagers() = delete;
    static void install();
};

} // namespace qz::ui::data
