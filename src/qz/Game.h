#pragma once
// The game root, which the root container puts above the welcome screen once the main content has
// loaded (API::showGame(&Game::make)), made with the mode (0) and the channel id ("cid") of the
// welcome configuration. It keeps the channel id for the run (values().CID: the registration
// request sends it as "channel"; empty until the game root is made).
//
// Until the game handle and the interface root are started from here, the game root shows a panel
// of its own for the login page ("00") once it is on the stage: the page area's middle, labelled
// with the page. The game client will send "eventGameLogined" on it after entering a game server.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::events {
class Event;
}

namespace qz {

class Game : public engine::display::Sprite {
public:
    static constexpr const char* PAGE_LOGIN = "00";

    // The values: a service (qz/common/Services.h).
    struct Values {
        std::string CID;
    };
    static Values& values();

    Game(std::int32_t mode, const std::optional<std::string>& cid);
    ~Game() override;

    // A new game root, as API::showGame makes it.
    static std::shared_ptr<engine::display::Sprite> make(std::int32_t mode, const std::optional<std::string>& cid);

    std::int32_t mode() const { return mode_; }
    // The code of the page shown; empty before the game root reached the stage.
    const std::string& shownPage() const { return shownPage_; }

private:
    void onAddToStage(engine::events::Event*);

    std::int32_t mode_;
    std::string shownPage_;
};

} // namespace qz
