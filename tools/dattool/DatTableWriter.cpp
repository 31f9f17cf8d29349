/*
 * Turns JSON fragments into the bytes of table files. Fragments pass through merge(), then
 * update() when there are newer rows, and the single source object that results goes to build(),
 * which packs the chosen entries and serializes the whole. Both merging steps collect rows in
 * Rows, which keeps first-given order and remembers which fragment gave each row, so that
 * conflicts can name both sides. buildFolder() runs this path for each table name it finds and
 * rewrites only files whose bytes differ. Key order is carried through every step because it
 * decides the order of keys in the output.
 */
#include "tools/dattool/DatTableWriter.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/dat/DatTool.h" // its limits only

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace tools::dattool {
namespace {

using tools::ToolError;
using tools::ToolFiles;

// Equal values, fields compared without regard to their order.
bool sameValue(const base::Value& a, const base::Value& b)
{
    // Compared as numbers, so 1 in one fragment and 1.0 in another do not conflict.
    if (a.isNumber() && b.isNumber()) return a.toNumber() == b.toNumber();
    if (a.isObject() && b.isObject()) {
        // With equal field counts, finding each key of `a` in `b` is enough: `b` has no room for a
        // key that `a` lacks.
        if (a.length() != b.length()) return false;
        bool same = true;
        a.forEachField([&](const std::string& key, const base::Value& v) {
            same = same && b.has(key) && sameValue(v, b.get(key));
        });
        return same;
    }
    // Unlike fields, array elements must match in order: [1,2] and [2,1] differ.
    if (a.isArray() && b.isArray()) {
        if (a.length() != b.length()) return false;
        for (std::size_t i = 0; i < a.length(); ++i) {
            if (!sameValue(a.get(i), b.get(i))) return false;
        }
        return true;
    }
    if (a.isString() && b.isString()) return a.asString() == b.asString();
    if (a.isBool() && b.isBool()) return a.toBool() == b.toBool();
    // Values of two different kinds end here and are unequal.
    return a.isNull() && b.isNull();
}

struct Row {
    base::Value value;
    std::string source;
};

// Rows in the order they were first given.
class Rows {
public:
    // Adds a row; the source of the earlier, different row when one conflicts.
    const std::string* add(const std::string& key, const base::Value& value, const std::string& source)
    {
        // emplace() leaves an existing row alone, so the first value and its source stay. If
        // a.json gives row 5 as {"n":1} and b.json gives {"n":2}, the second call returns a
        // pointer to "a.json". The pointer refers into a map node and stays valid while further
        // rows are added.
        auto [it, added] = rows_.emplace(key, Row{value, source});
        if (added) {
            order_.push_back(key);
            return nullptr;
        }
        return sameValue(it->second.value, value) ? nullptr : &it->second.source;
    }
    bool has(const std::string& key) const { return rows_.count(key) > 0; }
    // Throws std::out_of_range for an unknown key, as value() does; callers check has() or take
    // keys from order().
    const std::string& sourceOf(const std::string& key) const { return rows_.at(key).source; }
    base::Value object() const
    {
        const base::Value out = base::Value::object();
        for (const std::string& key : order_) out.set(key, rows_.at(key).value);
        return out;
    }
    const base::Value& value(const std::string& key) const { return rows_.at(key).value; }
    const std::vector<std::string>& order() const { return order_; }

private:
    std::map<std::string, Row> rows_;
    // Needed beside the map, which iterates in key order and would lose the order in which rows
    // were given.
    std::vector<std::string> order_;
};

} // namespace

std::string DatTableWriter::build(const base::Value& source)
{
    if (!source.isObject()) throw base::Error("dattool: the source must be a JSON object");
    const base::Value entries = source.get("entries");
    if (!entries.isObject()) throw base::Error("dattool: the source needs an object \"entries\"");

    // `all` overrides `packed`. Both stay unset for "none" and for a missing "compress", and every
    // entry is then stored as it is.
    bool all = false;
    std::set<std::string> packed;
    const base::Value compress = source.get("compress");
    if (compress.isString() && compress.asString() == "all") {
        all = true;
    } else if (compress.isArray()) {
        for (const auto& key : compress.elements()) {
            if (!key.isString()) throw base::Error("dattool: \"compress\" lists keys as strings");
            // A misspelled key stops the build here; otherwise the entry it was meant for would
            // silently stay uncompressed.
            if (!entries.has(key.asString()))
                throw base::Error("dattool: \"compress\" names \"" + key.asString() + "\", which \"entries\" lacks");
            packed.insert(key.asString());
        }
    } else if (!compress.isUndefined() && !(compress.isString() && compress.asString() == "none")) {
        throw base::Error("dattool: \"compress\" is \"none\", \"all\" or a list of keys");
    }

    const base::Value table = base::Value::object();
    // Fields are set in the order they are visited, so packed and plain entries keep their places
    // among each other.
    entries.forEachField([&](const std::string& key, const base::Value& entry) {
        if (!all && !packed.count(key)) {
            table.set(key, entry);
            return;
        }
        auto bytes = std::make_shared<base::ByteArray>();
        bytes->writeObject(entry);
        // Measured before compress(), so the limit applies to the unpacked size: an entry over it
        // is refused however small its zlib stream would be. Exactly the limit is accepted.
        if (bytes->length() > qz::common::dat::DatTool::kMaxRecordBytes)
            throw base::Error("dattool: the packed entry \"" + key + "\" holds more than " +
                              std::to_string(qz::common::dat::DatTool::kMaxRecordBytes) +
                              " bytes, which the client refuses");
        bytes->compress("zlib");
        // Puts the array back at its first byte, wherever writing and compressing left the
        // position.
        bytes->setPosition(0);
        table.set(key, bytes);
    });

    base::ByteArray out;
    out.writeObject(table);
    // Here packed entries count with their compressed size, since `table` already holds their zlib
    // streams.
    if (out.length() > qz::common::dat::DatTool::kMaxTableBytes)
        throw base::Error("dattool: the table holds more than " +
                          std::to_string(qz::common::dat::DatTool::kMaxTableBytes) +
                          " bytes, which the client refuses");
    // Copies the bytes into the result, because `out` ends with this function.
    return std::string(out.view());
}

std::string DatTableWriter::buildFromJson(std::string_view json)
{
    return build(base::Json::parse(json));
}

base::Value DatTableWriter::merge(const std::string& table, const std::vector<DatFragment>& fragments)
{
    // Always throws, and the checks below rely on it: the code after a failed check assumes that
    // the check held.
    const auto fail = [&](const std::string& why) { throw ToolError("table " + table + ": " + why); };
    Rows entries;
    std::map<std::string, Rows> sections;
    std::map<std::string, std::string> sectionSource; // the fragment that gave each section first
    std::vector<std::string> order;                   // entries and sections, as first given
    std::string all, none;                            // the fragments that asked for "all" and for "none" or a list
    std::set<std::string> packed;

    for (const DatFragment& f : fragments) {
        const base::Value doc = tools::ToolText::parseJson(f.source, f.json);
        if (!doc.isObject()) fail("the fragment is not a JSON object (" + f.source + ")");
        // Unknown fields are refused, so a misspelled "entries" cannot drop its rows unnoticed.
        for (const std::string& key : doc.keys()) {
            if (key != "compress" && key != "entries" && key != "sections")
                fail("unknown field \"" + key + "\" (" + f.source + ")");
        }
        const base::Value compress = doc.get("compress");
        if (compress.isString() && compress.asString() == "all") {
            all = f.source;
        } else if (compress.isArray()) {
            for (const auto& key : compress.elements()) {
                if (!key.isString()) fail("\"compress\" lists keys as strings (" + f.source + ")");
                // Whether the key exists is not checked yet, because another fragment may supply
                // its entry. build() checks the joined list against the merged entries.
                packed.insert(key.asString());
            }
            // A list counts with "none", as both contradict "all", even when the list is empty.
            none = f.source;
        } else if (compress.isString() && compress.asString() == "none") {
            none = f.source;
        } else if (!compress.isUndefined()) {
            fail("\"compress\" is \"none\", \"all\" or a list of keys (" + f.source + ")");
        }
        // Tested after each fragment against all those before it, so the conflict is found
        // whichever side comes first. `all` and `none` hold the latest fragment of their kind.
        if (!all.empty() && !none.empty())
            fail("\"compress\" is \"all\" in " + all + " but \"none\" or a list in " + none);

        const base::Value rows = doc.get("entries");
        if (!rows.isUndefined() && !rows.isObject()) fail("\"entries\" is not an object (" + f.source + ")");
        const base::Value parts = doc.get("sections");
        if (!parts.isUndefined() && !parts.isObject()) fail("\"sections\" is not an object (" + f.source + ")");
        const auto addRows = [&] {
            rows.forEachField([&](const std::string& key, const base::Value& row) {
                // A name is either a row or a section across all fragments. addSections() makes
                // the opposite check, so the clash is found in either order.
                if (sections.count(key))
                    fail(key + " is a section in " + sectionSource.at(key) + " and a row in " + f.source);
                // Must come before add(), after which has() would be true and the key would never
                // enter `order`.
                if (!entries.has(key)) order.push_back(key);
                if (const std::string* other = entries.add(key, row, f.source))
                    fail("row " + key + " differs between " + *other + " and " + f.source);
            });
        };
        const auto addSections = [&] {
            parts.forEachField([&](const std::string& name, const base::Value& section) {
                if (!section.isObject()) fail("section " + name + " is not an object of rows (" + f.source + ")");
                if (entries.has(name))
                    fail(name + " is a row in " + entries.sourceOf(name) + " and a section in " + f.source);
                // Must come before sections[name] below, which creates the section. A section
                // without rows is therefore still recorded and appears in the table as an empty
                // object.
                if (!sections.count(name)) {
                    order.push_back(name);
                    sectionSource[name] = f.source;
                }
                Rows& into = sections[name];
                section.forEachField([&](const std::string& key, const base::Value& row) {
                    if (const std::string* other = into.add(key, row, f.source))
                        fail("row " + key + " of section " + name + " differs between " + *other + " and " + f.source);
                });
            });
        };
        // In the fragment's own order.
        for (const std::string& key : doc.keys()) {
            // If a fragment writes "sections" before "entries", its section names enter `order`
            // ahead of its row keys, and the table follows that.
            if (key == "entries" && rows.isObject()) addRows();
            if (key == "sections" && parts.isObject()) addSections();
        }
    }

    const base::Value merged = base::Value::object();
    // Each key in `order` is in exactly one of the two maps, as the row and section checks above
    // guarantee.
    for (const std::string& key : order)
        merged.set(key, sections.count(key) ? sections.at(key).object() : entries.value(key));
    const base::Value source = base::Value::object({{"entries", merged}});
    // When `all` is set, `packed` is empty, since any list would have failed above. With only
    // "none" or empty lists the field is left out, which build() reads as no compression.
    if (!all.empty()) {
        source.set("compress", "all");
    } else if (!packed.empty()) {
        const base::Value list = base::Value::array();
        // Keys come out sorted and without repeats; build() only tests membership, so their order
        // does not affect the bytes.
        for (const std::string& key : packed) list.push(key);
        source.set("compress", list);
    }
    return source;
}

base::Value DatTableWriter::update(const std::string& table, const base::Value& source,
                                   const std::vector<DatFragment>& updates)
{
    const auto fail = [&](const std::string& why) { throw ToolError("table " + table + ": " + why); };
    // The updates are gathered completely before the table is touched, so two of them that
    // disagree on a row fail instead of the later one winning.
    Rows entries;
    std::map<std::string, Rows> sections;
    std::vector<std::string> sectionOrder;
    for (const DatFragment& f : updates) {
        const base::Value doc = tools::ToolText::parseJson(f.source, f.json);
        if (!doc.isObject()) fail("the update is not a JSON object (" + f.source + ")");
        for (const std::string& key : doc.keys()) {
            // Tested apart from the unknown fields, as "compress" is valid in a fragment for
            // merge() and deserves its own message.
            if (key == "compress") fail("an update keeps the table's \"compress\" (" + f.source + ")");
            if (key != "entries" && key != "sections") fail("unknown field \"" + key + "\" (" + f.source + ")");
        }
        const base::Value rows = doc.get("entries");
        if (!rows.isUndefined() && !rows.isObject()) fail("\"entries\" is not an object (" + f.source + ")");
        if (rows.isObject()) {
            rows.forEachField([&](const std::string& key, const base::Value& row) {
                if (sections.count(key)) fail(key + " is updated as a section and as a row (" + f.source + ")");
                if (const std::string* other = entries.add(key, row, f.source))
                    fail("row " + key + " differs between " + *other + " and " + f.source);
            });
        }
        const base::Value parts = doc.get("sections");
        if (!parts.isUndefined() && !parts.isObject()) fail("\"sections\" is not an object (" + f.source + ")");
        if (parts.isObject()) {
            parts.forEachField([&](const std::string& name, const base::Value& section) {
                if (!section.isObject()) fail("section " + name + " is not an object of rows (" + f.source + ")");
                if (entries.has(name)) fail(name + " is updated as a row and as a section (" + f.source + ")");
                if (!sections.count(name)) sectionOrder.push_back(name);
                Rows& into = sections[name];
                section.forEachField([&](const std::string& key, const base::Value& row) {
                    if (const std::string* other = into.add(key, row, f.source))
                        fail("row " + key + " of section " + name + " differs between " + *other + " and " + f.source);
                });
            });
        }
    }

    // Builds a new section object from the old rows and then sets the updated ones, which
    // therefore win. A row is replaced whole: {"a":1,"b":2} updated with {"a":3} becomes {"a":3}.
    // An undefined `old` means that the table lacks the section so far.
    const auto updatedSection = [&](const std::string& name, const base::Value& old) {
        if (!old.isUndefined() && !old.isObject()) fail(name + " is a row of the table, not a section");
        const base::Value out = base::Value::object();
        if (old.isObject())
            old.forEachField([&](const std::string& key, const base::Value& row) { out.set(key, row); });
        const Rows& rows = sections.at(name);
        for (const std::string& key : rows.order()) out.set(key, rows.value(key));
        return out;
    };
    const base::Value old = source.get("entries");
    const base::Value merged = base::Value::object();
    // Existing keys keep their places, whether replaced or not. For a table with A and Role,
    // updates giving rows C and A and sections Extra and Role yield A, Role, C, Extra.
    old.forEachField([&](const std::string& key, const base::Value& entry) {
        if (entries.has(key))
            merged.set(key, entries.value(key));
        else if (sections.count(key))
            merged.set(key, updatedSection(key, entry));
        else
            merged.set(key, entry);
    });
    // New rows are appended before new sections, each group in first-given order, even if a
    // fragment wrote its sections first.
    for (const std::string& key : entries.order()) {
        if (!old.has(key)) merged.set(key, entries.value(key));
    }
    for (const std::string& name : sectionOrder) {
        if (!old.has(name)) merged.set(name, updatedSection(name, base::Value()));
    }
    const base::Value out = base::Value::object({{"entries", merged}});
    // A "compress" list still fits, because updating replaces and adds keys but removes none. A
    // replaced entry is packed if its key was listed.
    if (source.has("compress")) out.set("compress", source.get("compress"));
    return out;
}

std::string DatTableWriter::buildFromFragments(const std::string& table, const std::vector<DatFragment>& fragments,
                                               const std::vector<DatFragment>& updates)
{
    const base::Value source =
        updates.empty() ? merge(table, fragments) : update(table, merge(table, fragments), updates);
    // Only build() needs translating: merge() and update() report their own findings as ToolError.
    try {
        return build(source);
    } catch (const base::Error& e) {
        throw ToolError("table " + table + ": " + e.message());
    }
}

std::vector<std::string> DatTableWriter::buildFolder(const std::filesystem::path& sources,
                                                     const std::filesystem::path& out)
{
    namespace fs = std::filesystem;
    // Keyed by table name, so tables are built, and their names returned, in name order.
    std::map<std::string, std::vector<DatFragment>> tables;
    const auto take = [&](const std::string& table, const fs::path& file) {
        tables[table].push_back({file.string(), ToolFiles::read(file, std::size_t(256) << 20)});
    };
    // The stem drops only the last extension, so Item.v2.json belongs to table Item.v2.
    for (const fs::path& file : ToolFiles::list(sources, ".json")) take(file.stem().string(), file);
    std::error_code ec;
    std::vector<fs::path> folders;
    // On an error the iterator becomes the end iterator and the loop stops; `ec` must therefore be
    // checked afterwards, or a partial listing would pass for a whole one.
    for (fs::directory_iterator it(sources, ec), end; !ec && it != end; it.increment(ec)) {
        // is_directory() follows links, so linked folders have to be excluded separately.
        if (it->is_directory() && !it->is_symlink()) folders.push_back(it->path());
    }
    if (ec) throw ToolError(sources.string() + ": cannot list: " + ec.message());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        // A folder without .json files adds no fragment and so makes no table.
        for (const fs::path& file : ToolFiles::list(folder, ".json")) take(folder.filename().string(), file);
    }

    std::vector<std::string> written;
    for (auto& [table, fragments] : tables) {
        // Sorting by path fixes the merge order and with it the key order. S/Item.json precedes
        // S/Item/a.json, because "." sorts before "/".
        std::sort(fragments.begin(), fragments.end(),
                  [](const DatFragment& a, const DatFragment& b) { return a.source < b.source; });
        // An exception here ends the run: tables earlier in name order are already written, later
        // ones are not attempted.
        if (ToolFiles::writeIfChanged(out / (table + ".dat"), buildFromFragments(table, fragments)))
            written.push_back(table);
    }
    return written;
}

} // namespace tools::dattool
