#pragma once
// This package's table of placeholders: one line for each screen class that the game layer names
// (the classes bound to data keys, and the login page that takes the server list) and that is not
// built yet. The screen directory adds them when it is made; a screen that is built stands over its
// placeholder, and its line may then go.
namespace qz::game::handlers {

class ScreenDirectory;

class GameScreenPlaceholders {
public:
    GameScreenPlaceholders() = delete;

    static void addTo(ScreenDirectory& directory);
};

} // namespace qz::game::handlers
