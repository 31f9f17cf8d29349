#pragma once
// The back key as the game root hears it on the native stage (the phone's back key, Escape in a
// window): the root's "keyDown" listener hands every key here and goes on with its own handling
// (asking whether to leave the game) only on NothingClosed.
//
//   void Game::onKeyDown(platform::Event& event)
//   {
//       auto& key = static_cast<platform::KeyboardEvent&>(event);
//       if (BackKeyHandler::onKeyDown(key) == BackKeyHandler::Outcome::NothingClosed) askToLeave();
//   }
//
// For the back key its default action is cancelled; while the busy indicator shows
// (Loading::isLoading()) nothing more happens; otherwise ReturnPanelHandler::removeOne() closes the
// open web payment view or the newest queued panel. Other keys are left alone.
#include <cstdint>

namespace platform {
class KeyboardEvent;
}

namespace qz::ui::common {

class BackKeyHandler {
public:
    enum class Outcome : std::uint8_t {
        OtherKey,      // not the back key going down: nothing done
        Busy,          // the busy indicator shows: nothing closed, nothing to ask
        Closed,        // the web payment view or a panel was closed
        NothingClosed, // nothing to close: the root asks about leaving
    };

    BackKeyHandler() = delete;

    static Outcome onKeyDown(platform::KeyboardEvent& event);
};

} // namespace qz::ui::common
