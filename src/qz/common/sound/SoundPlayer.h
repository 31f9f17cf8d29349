#pragma once
// Short sounds played whole from memory, fire-and-forget: the button click ("btnclick", from
// "resources/sound/NAME.mp3", read once and kept for the run) and the recruit voices
// ("resources/zhaomu/NUMBER.mp3", read on every call), which lower the music to a quarter of its
// set volume while they play. Both obey the click-sound switch of the game settings.
//
// A recruit voice that the platform gives no channel (all channels busy) cannot end, so the music
// volume is put back at once instead of staying lowered. A sound file that cannot be read plays
// nothing; the reason is traced.
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "please use SoundPlayer.getInstance() instead!". Keeps the effects' bytes; the channels belong
// to the audio output while they play.
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace base {
class ByteArray;
}
namespace platform {
class Event;
}

namespace qz::common::sound {

class SoundPlayer : public platform::EventDispatcher {
public:
    static constexpr const char* SOUND_BTN_CLICK = "btnclick";

    static SoundPlayer& getInstance();

    SoundPlayer();

    virtual void play(const std::string& name);
    virtual void playZhaoMu(std::int32_t number);
    virtual void onZhaoMuSoundEnd(platform::Event& event);
    // The effect's bytes, read on first use and kept; null when its file does not exist.
    virtual std::shared_ptr<base::ByteArray> getSoundBA(const std::string& name);

private:
    std::unordered_map<std::string, std::shared_ptr<base::ByteArray>> dicNameToBa_;
};

} // namespace qz::common::sound
