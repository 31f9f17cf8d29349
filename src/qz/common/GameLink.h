#pragma once
// What the common services and the network client use of the game client: showing the player a
// system notice line.
// The game client installs its own link; until then notices are only traced.
#include <memory>
#include <string>

namespace qz::common {

class GameLink {
public:
    virtual ~GameLink() = default;

    virtual void addSystemNotice(const std::string& text) = 0;

    static GameLink& current();
    // Installs `link` in the services registry; null puts back the tracing default.
    static void install(std::shared_ptr<GameLink> link);
};

} // namespace qz::common
