#pragma once
// The protected credential storage: named secrets (the remembered password) kept in one file that
// only the user may read (mode 0600, in a folder of mode 0700), replaced atomically on each change.
// Nothing it holds, and no name, ever reaches the trace.
//
// The file: "QZCRED1\n", then per item a 32-bit big-endian name length, the name, a 32-bit
// big-endian value length and the value. A file that does not read as that (or that is larger
// than 1 MiB) counts as empty and is replaced on the next change; a file that others may read is
// made private again before it is read.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CredentialStore {
public:
    using Items = std::map<std::string, std::string>;

    // Where the file lives. Unset: $XDG_DATA_HOME/quillframe/credentials, or
    // ~/.local/share/quillframe/credentials.
    static void setFile(std::string path);
    static std::string file();

    static std::optional<std::string> getItem(std::string_view name);
    // IOError when the file cannot be written (the stored items stay as they were).
    static void setItem(std::string_view name, std::string_view value);
    static void removeItem(std::string_view name);
    // Forgets every item.
    static void reset();

    // The file format, for the store and its fuzz target. `parse` gives nothing for bad input.
    static std::optional<Items> parse(std::string_view bytes);
    static std::string serialize(const Items& items);

    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

private:
    static Items load();
    static void save(const Items& items);
};

} // namespace platform
