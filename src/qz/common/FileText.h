#pragma once
// Whole small files as text: read with a size limit, written all at once.
//
// `writeAtomically` writes the bytes to a new file beside the target, flushes it to the disk and
// only then renames it over the target, so a write that fails or is cut short (a full disk, a
// crash, a killed process) leaves the old file as it was; the unfinished file is removed.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {
class File;
}

namespace qz::common {

class FileText {
public:
    FileText() = delete;

    // The file's bytes as UTF-8 text (a leading byte-order mark is skipped). IOError when the
    // file is missing, unreadable or larger than `maxBytes`.
    static std::string read(const platform::File& file, std::size_t maxBytes);

    // Replaces the file's contents with `bytes`; missing folders are made. `ownerOnly` makes the
    // file readable and writable by the user alone. IOError (the old file untouched) on failure,
    // naming the file and the system's reason, with its error number (base::Error::systemError).
    static void writeAtomically(const platform::File& file, std::string_view bytes, bool ownerOnly = false);
};

} // namespace qz::common
