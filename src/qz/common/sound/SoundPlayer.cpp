/*
 * Plays short sounds from memory, each through a fresh Sound object. Click sounds keep their bytes
 * in dicNameToBa_, while recruit voices are read anew and reach into MP3Player, lowering its
 * volume until the SOUND_COMPLETE listener raises it again. Both ask the settings switch before
 * looking up a file.
 */
#include "qz/common/sound/SoundPlayer.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/Event.h"
#include "platform/files/File.h"
#include "platform/files/FileStream.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "qz/common/Constants.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/Services.h"
#include "qz/common/mp3/MP3Player.h"

#include <optional>

namespace qz::common::sound {

namespace {



// The whole file, or null when it cannot be read.
std::shared_ptr<base::ByteArray> readWhole(const platform::File& file)
{
    try {
        auto bytes = base::make<base::ByteArray>();
        platform::FileStream stream;
        stream.open(file, "read");
        stream.readBytes(*bytes, 0, static_cast<std::uint32_t>(stream.bytesAvailable()));
        stream.close();
        return bytes;
    } catch (const base::Error& e) {
        base::trace("SoundPlayer: cannot read " + file.relativePath() + ": " + e.message());
        return nullptr;
    }
}

std::shared_ptr<platform::SoundChannel> playBytes(base::ByteArray& bytes)
{
    // Kept bytes are played again and again, and loading reads from the current position, so it
    // goes back to the start each time.
    bytes.setPosition(0);
    auto sound = base::make<platform::Sound>();
    sound->loadCompressedDataFromByteArray(bytes, bytes.length());
    return sound->play(0, 0);
}

} // namespace

SoundPlayer& SoundPlayer::getInstance()
{
    return Services::get<SoundPlayer>();
}

SoundPlayer::SoundPlayer()
{
    Services::admit<SoundPlayer>("please use SoundPlayer.getInstance() instead!");
}

std::shared_ptr<base::ByteArray> SoundPlayer::getSoundBA(const std::string& name)
{
    if (auto it = dicNameToBa_.find(name); it != dicNameToBa_.end()) return it->second;
    const auto file = Constants::getSafeFile("resources/sound/" + name + ".mp3");
    if (!file) return nullptr;
    auto bytes = readWhole(*file);
    // Only a successful read is kept; after a missing or unreadable file the next call tries
    // again.
    if (bytes) dicNameToBa_[name] = bytes;
    return bytes;
}

void SoundPlayer::play(const std::string& name)
{
    if (!QZGameSetting::getInstance().clickSoundOpen()) return;
    const auto bytes = getSoundBA(name);
    if (!bytes) return;
    playBytes(*bytes);
}

void SoundPlayer::playZhaoMu(std::int32_t number)
{
    QZGameSetting& settings = QZGameSetting::getInstance();
    if (!settings.clickSoundOpen()) return;
    const auto file = Constants::getSafeFile("resources/zhaomu/" + std::to_string(number) + ".mp3");
    if (!file) return;
    auto& music = mp3::MP3Player::getInstance();
    // A set volume of 0.8 becomes 0.2. The quarter is taken from the setting, not from the
    // player's present volume, so a second voice during the first does not lower it further.
    music.setVolume(settings.bgm_volumn() * 0.25);
    const auto bytes = readWhole(*file);
    const auto channel = bytes ? playBytes(*bytes) : nullptr;
    if (!channel) {
        // No end will come to put the music back.
        music.setVolume(settings.bgm_volumn());
        return;
    }
    channel->addEventListener(platform::Event::SOUND_COMPLETE, Listener(this, &SoundPlayer::onZhaoMuSoundEnd));
}

void SoundPlayer::onZhaoMuSoundEnd(platform::Event&)
{
    // The setting is read again here, so a volume changed while the voice played is the one that
    // takes effect.
    mp3::MP3Player::getInstance().setVolume(QZGameSetting::getInstance().bgm_volumn());
}

} // namespace qz::common::sound
