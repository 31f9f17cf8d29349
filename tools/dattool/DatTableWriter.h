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
//
// Several items may add rows to one table, each in a fragment of its own: a fragment is a source
// that may also hold "sections": {"Role": {"10000123": {...row...}}}, whose rows join the named
// section (an entry whose value is an object of rows). Fragments are merged in file name order:
// a row (an entry, or a row of a section) given twice identically is one row; given differently,
// it is an error naming the table, the row and both fragments. "compress" lists are joined; "all"
// beside "none" or a list is an error.
//
// Updates: the fragments of a newer version of a table (the update server's content) change rows:
// an entry of their "entries" replaces the entry of that key whole, a row of their "sections"
// replaces the row of that key in its section; new keys join the table. They are merged among
// themselves as above and keep the table's compression (they give no "compress").
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Value;
}

namespace tools::dattool {

struct DatFragment {
    std::string source; // the file name used in messages
    std::string json;
};

class DatTableWriter {
public:
    DatTableWriter() = delete;

    // The table file's bytes. base::Error for a source of the wrong shape (the message says what),
    // including a "compress" list naming a key that "entries" lacks.
    static std::string build(const base::Value& source);
    // The same from the source's JSON text (base::SyntaxError for text that is not JSON).
    static std::string buildFromJson(std::string_view json);

    // The source that the fragments of table `table` make together (see above).
    // tools::ToolError naming the table, the row and the fragments at fault.
    static base::Value merge(const std::string& table, const std::vector<DatFragment>& fragments);
    // `source` (a merged source) with the update fragments laid over it (see above).
    // tools::ToolError naming the table, the row and the fragments at fault.
    static base::Value update(const std::string& table, const base::Value& source,
                              const std::vector<DatFragment>& updates);
    // build(merge(...)), with a source error reported as a tools::ToolError naming the table; with
    // updates, build(update(merge(...), ...)).
    static std::string buildFromFragments(const std::string& table, const std::vector<DatFragment>& fragments,
                                          const std::vector<DatFragment>& updates = {});
    // Every table of a folder of sources: SOURCES/NAME.json and SOURCES/NAME/*.json are the
    // fragments of table NAME, written to OUT/NAME.dat only when its bytes changed. The names of
    // the tables written, in name order.
    static std::vector<std::string> buildFolder(const std::filesystem::path& sources, const std::filesystem::path& out);
};

} // namespace tools::dattool
