#pragma once
// The hand-over point between the welcome content and the root container: the container registers
// itself when it reaches the stage, and the welcome screen asks it for the game root through it.
//
// `main` is held weakly: once the container is gone, or before one reached the stage, `showGame`
// does nothing. The call is typed (GameContainer::showGame), not looked up by name.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::display {
class Sprite;
}

namespace qz {

class GameContainer;

class API {
public:
    API() = delete;

    // How the game root is made: with the mode and the channel id of the welcome configuration.
    using GameClass = std::function<std::shared_ptr<engine::display::Sprite>(std::int32_t mode,
                                                                             const std::optional<std::string>& cid)>;

    static std::shared_ptr<GameContainer> main();
    static void setMain(const std::shared_ptr<GameContainer>& container);

    static void showGame(const GameClass& gameClass);
};

} // namespace qz
