#pragma once
// Builds the bytes of a game data table file from its readable source.
//
// The source is a JSON object:
//   {
//     "compress": "none" | "all" | ["21010002", ...],   (optional; "none" by default)
//     "entries": { "21010001": { ...record... }, "Role": { ...section... }, ... }
//   }
// The table file is one AMF3 object with the same keys in the same order. An entry named by
// "compress" is stored as a byte array holding the zlib stream of the entry's own AMF3; every other
// entry is stored as it is. JSON integers become AMF3 integers where they fit 29 bits.
#include <string>
#include <string_view>

namespace base {
class Value;
}

namespace tools::dattool {

class DatTableWriter {
public:
    DatTableWriter() = delete;

    // The table file's bytes. base::Error for a source of the wrong shape (the message says what),
    // including a "compress" list naming a key that "entries" lacks.
    static std::string build(const base::Value& source);
    // The same from the source's JSON text (base::SyntaxError for text that is not JSON).
    static std::string buildFromJson(std::string_view json);
};

} // namespace tools::dattool
