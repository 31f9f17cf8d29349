#pragma once
// What the game settings tell the music player: stop, play again, change the volume. The music
// player installs itself here; until then nothing plays and the calls do nothing.
#include <memory>

namespace qz::common {

class MusicLink {
public:
    virtual ~MusicLink() = default;

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;

    static MusicLink& current();
    // Installs `link` in the services registry; null puts back the silent default.
    static void install(std::shared_ptr<MusicLink> link);
};

} // namespace qz::common
