#pragma once
// Loads a content pack: QZMainWelcome.pak (from the application directory) before the welcome
// screen, QZMainContent.pak (from the content root in storage) before the game.
//
// A pack is a data package (DataPackage) of data only: the program's code is compiled in and
// nothing a pack holds is ever run. A file past MAX_PACK_BYTES (or one that is not a regular file)
// is refused before a byte is read; otherwise loading reads the file whole, decodes it in memory within the
// package limits and checks it: every record has bytes and a clean relative name
// (VersionDocument::isSafePath), and exactly one record "pack.json" is the pack's manifest, a JSON
// object whose "pack" is the pack's name and whose "contentVersion" is a non-empty text.
//
//   auto pack = base::make<ContentPack>("QZMainContent");
//   pack->addEventListener(ContentPack::COMPLETE, ...);   // platform::Event
//   pack->addEventListener(ContentPack::IO_ERROR, ...);   // platform::IOErrorEvent, text says why
//   pack->load(file);                                     // none: the file is missing
//
// The outcome comes on a later loop turn, never inside `load`: one COMPLETE or one IO_ERROR (a
// missing, unreadable, oversized, undecodable or foreign pack). While it is pending the loop holds
// the pack; `cancel` drops the outcome.
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}
namespace platform {
class File;
}

namespace qz::welcome {

class ContentPack : public platform::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* MANIFEST = "pack.json";
    // The largest pack read: far past what a pack of data holds.
    static constexpr std::uint64_t MAX_PACK_BYTES = std::uint64_t(16) << 20;

    explicit ContentPack(std::string name);
    ~ContentPack() override;

    void load(const std::optional<platform::File>& file);
    void cancel();

    const std::string& name() const { return name_; }
    // The manifest's "contentVersion", once loaded.
    const std::string& contentVersion() const { return contentVersion_; }

    // The content version of the pack `name` in `bytes`; base::Error saying what is wrong.
    static std::string check(base::ByteArray& bytes, std::string_view name);

private:
    void report(bool ok, std::string text);

    std::string name_;
    std::string contentVersion_;
    std::uint32_t pending_ = 0;
};

} // namespace qz::welcome
