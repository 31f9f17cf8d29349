// Tables from row fragments that several items add: rows and section rows join, a row given twice
// alike is one row, a row given differently names both fragments; the folder mode writes only the
// tables that changed; a newer version's update fragments replace rows. Tables are read back the
// way the client reads them.
#include "tools/common/ToolFiles.h"
#include "tools/dattool/DatTableWriter.h"

#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/dat/DatTool.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using tools::ToolError;
using tools::ToolFiles;
using tools::dattool::DatFragment;
using tools::dattool::DatTableWriter;

namespace {

// The table's entries as the client decodes them, as JSON.
std::string decoded(const std::string& bytes)
{
    // The bytes go through the same two steps for each test: readTable gives the fields, some
    // still packed, and decodeEntry opens each one. A compressed section and a plain one therefore
    // show the same JSON, so whether a section is packed has to be checked apart from this.
    base::ByteArray in(bytes);
    const base::Value table = qz::common::dat::DatTool::readTable(in);
    const base::Value shown = base::Value::object();
    // Fields are set in the order the table gives them. The tests compare whole strings, so the
    // order of rows and sections is checked along with their values.
    table.forEachField([&](const std::string& key, const base::Value& entry) {
        shown.set(key, qz::common::dat::DatTool::decodeEntry(entry));
    });
    return base::Json::stringify(shown).value_or("");
}

TEST(DatFragments, RowsAndSectionRowsJoinInFragmentOrder)
{
    // Row 10000001 and the entry info stand in both fragments with equal values, so each comes out
    // once. b.json lists 10000002 first, yet 10000001 leads the result because a.json has already
    // placed it.
    const std::string bytes = DatTableWriter::buildFromFragments(
        "Role", {
                    {"a.json", R"({"compress": ["Role"], "sections": {"Role": {"10000001": {"name": "鸣人"}}},
                      "entries": {"info": {"max": 100}}})"},
                    {"b.json", R"({"sections": {"Role": {"10000002": {"name": "佐助"}, "10000001": {"name": "鸣人"}}},
                      "entries": {"info": {"max": 100}}})"},
                });
    EXPECT_EQ(decoded(bytes), R"({"Role":{"10000001":{"name":"鸣人"},"10000002":{"name":"佐助"}},"info":{"max":100}})");
    base::ByteArray in(bytes);
    // The entry is looked at before decodeEntry, where a compressed section is still a byte array.
    // The decoded text above would be the same without compression.
    EXPECT_TRUE(qz::common::dat::DatTool::readTable(in).get("Role").isByteArray()) << "\"compress\" named the section";

    // Fields in another order are the same row.
    EXPECT_NO_THROW(
        DatTableWriter::buildFromFragments("Exp", {{"a.json", R"({"entries": {"1": {"a": 1, "b": [1, 2]}}})"},
                                                   {"b.json", R"({"entries": {"1": {"b": [1, 2], "a": 1}}})"}}));
}

// The cases share one loop: build must throw a ToolError, and its message must hold each listed
// piece.
TEST(DatFragments, ConflictsNameTheTableTheRowAndBothFragments)
{
    // One input that must be refused: a label for the trace, the fragments in the order they are
    // given, and the pieces of text the message has to contain.
    struct Case {
        const char* what;
        std::vector<DatFragment> fragments;
        std::vector<std::string> said;
    };
    // Order matters in these inputs, since the message names the earlier fragment first. The clash
    // of a row with a section is tried both ways round, and the empty section shows that a section
    // claims its name even with no rows in it. The last case holds a string of 5 MiB of one
    // letter, which packs very small, so it is the unpacked size that gets it refused.
    const std::vector<Case> cases = {
        {"a row given differently",
         {{"a.json", R"({"entries": {"1": {"exp": 10}}})"}, {"b.json", R"({"entries": {"1": {"exp": 11}}})"}},
         {"table T", "row 1 differs between a.json and b.json"}},
        {"a section row given differently",
         {{"a.json", R"({"sections": {"Role": {"7": {"n": "x"}}}})"},
          {"b.json", R"({"sections": {"Role": {"7": {"n": "y"}}}})"}},
         {"row 7 of section Role differs between a.json and b.json"}},
        {"a row and a section of one name",
         {{"a.json", R"({"entries": {"Role": {}}})"}, {"b.json", R"({"sections": {"Role": {}}})"}},
         {"Role is a row in a.json and a section in b.json"}},
        {"an empty section, then a row of its name",
         {{"a.json", R"({"sections": {"Role": {}}})"}, {"b.json", R"({"entries": {"Role": {}}})"}},
         {"Role is a section in a.json and a row in b.json"}},
        {"all and none",
         {{"a.json", R"({"compress": "all"})"}, {"b.json", R"({"compress": "none"})"}},
         {"\"all\" in a.json", "b.json"}},
        {"an unknown field", {{"a.json", R"({"rows": {}})"}}, {"unknown field \"rows\" (a.json)"}},
        {"a compressed key no row has",
         {{"a.json", R"({"compress": ["9"], "entries": {"1": {}}})"}},
         {"table T", "\"9\""}},
        {"no JSON", {{"a.json", "{"}}, {"a.json: not JSON"}},
        {"a packed entry larger than the client inflates",
         {{"a.json", R"({"compress": "all", "entries": {"1": ")" + std::string(std::size_t(5) << 20, 'x') + R"("}})"}},
         {"table T", "packed entry \"1\"", "which the client refuses"}},
    };
    // The trace adds the case's label to a failure, which would otherwise point at the same line
    // for all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DatTableWriter::buildFromFragments("T", c.fragments);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the later cases still run.
            ADD_FAILURE() << "built";
        } catch (const ToolError& e) {
            // Pieces are searched for one by one, so wording around them may change without
            // breaking the test. A miss prints the whole message.
            for (const std::string& s : c.said) EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
        }
    }
}

TEST(DatFragments, FolderModeWritesOnlyTheTablesThatChanged)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    // What an earlier process with the same id left behind is removed first, because an old out
    // folder would make tables look unchanged.
    const auto dir = std::filesystem::temp_directory_path() / ("qz-dat-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Two layouts of a table are set up: a single file named for it, and a folder named for it
    // whose files are its fragments. The text file beside them must not become a table.
    ToolFiles::write(dir / "src" / "Exp.json", R"({"entries": {"1": {"exp": 10}}})");
    ToolFiles::write(dir / "src" / "Role" / "base.json", R"({"sections": {"Role": {"1": {"n": "a"}}}})");
    ToolFiles::write(dir / "src" / "Role" / "more.json", R"({"sections": {"Role": {"2": {"n": "b"}}}})");
    ToolFiles::write(dir / "src" / "notes.txt", "not a table");

    // The result lists the tables written by this call, not the tables found. The first call has
    // an empty output folder to fill, so it names both.
    EXPECT_EQ(DatTableWriter::buildFolder(dir / "src", dir / "out"), (std::vector<std::string>{"Exp", "Role"}));
    EXPECT_EQ(decoded(ToolFiles::read(dir / "out" / "Role.dat")), R"({"Role":{"1":{"n":"a"},"2":{"n":"b"}}})");
    EXPECT_TRUE(DatTableWriter::buildFolder(dir / "src", dir / "out").empty()) << "nothing changed";

    // One fragment of Role changes and Exp stays as it was, so only Role may be named. The change
    // is in a value alone, with the rows and the length of the text the same.
    ToolFiles::write(dir / "src" / "Role" / "more.json", R"({"sections": {"Role": {"2": {"n": "c"}}}})");
    EXPECT_EQ(DatTableWriter::buildFolder(dir / "src", dir / "out"), (std::vector<std::string>{"Role"}));
    std::filesystem::remove_all(dir);
}

TEST(DatFragments, UpdatesReplaceRowsAndSectionRowsAndKeepTheRest)
{
    // The base has a packed section, an object row and a plain string row, so that replacing,
    // keeping and refusing can all be seen on one table.
    const std::vector<DatFragment> base = {
        {"a.json", R"({"compress": ["Player"], "sections": {"Player": {"1": {"exp": 10}, "2": {"exp": 20}}},
                      "entries": {"info": {"max": 100}, "note": "old"}})"},
    };
    // Update rows may differ from the base but not from each other. Row 2 of Player goes from 20
    // to 25, and both updates may say so because they agree. Row 3 and the section Extra are new,
    // while row 1 and note are not mentioned and stay.
    const std::string bytes = DatTableWriter::buildFromFragments(
        "Exp", base,
        {
            {"u1.json", R"({"sections": {"Player": {"2": {"exp": 25}, "3": {"exp": 30}}, "Extra": {"x": 1}}})"},
            {"u2.json", R"({"entries": {"info": {"max": 150}}, "sections": {"Player": {"2": {"exp": 25}}}})"},
        });
    // Replaced rows keep their old place: info still comes before note. The new section goes to
    // the end.
    EXPECT_EQ(
        decoded(bytes),
        R"({"Player":{"1":{"exp":10},"2":{"exp":25},"3":{"exp":30}},"info":{"max":150},"note":"old","Extra":{"x":1}})");
    // Neither update says "compress", yet Player has to be packed again after its rows were
    // changed.
    base::ByteArray in(bytes);
    EXPECT_TRUE(qz::common::dat::DatTool::readTable(in).get("Player").isByteArray())
        << "the table keeps its compression";

    // As in the conflict test, but the base is fixed and only the updates vary.
    struct Case {
        const char* what;
        std::vector<DatFragment> updates;
        std::vector<std::string> said;
    };
    // In the first case the base has 10 for row 1 and the updates say 1 and 2: leaving the base
    // value is allowed, and only the disagreement between updates is refused. In the second, note
    // is a string in the base, so it has no rows to update.
    const std::vector<Case> cases = {
        {"rows of the update differing",
         {{"u1.json", R"({"sections": {"Player": {"1": {"exp": 1}}}})"},
          {"u2.json", R"({"sections": {"Player": {"1": {"exp": 2}}}})"}},
         {"table Exp", "row 1 of section Player differs between u1.json and u2.json"}},
        {"rows of a row",
         {{"u.json", R"({"sections": {"note": {"1": {}}}})"}},
         {"note is a row of the table, not a section"}},
        {"a compression of its own",
         {{"u.json", R"({"compress": "all"})"}},
         {"keeps the table's \"compress\" (u.json)"}},
        {"one name as a row and a section",
         {{"u.json", R"({"entries": {"info": {}}, "sections": {"info": {}}})"}},
         {"info is updated as a row and as a section"}},
        {"no JSON", {{"u.json", "["}}, {"u.json: not JSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The same base serves all cases, so what is refused here comes from the updates; the
            // base alone was built with good updates above.
            DatTableWriter::buildFromFragments("Exp", base, c.updates);
            ADD_FAILURE() << "built";
        } catch (const ToolError& e) {
            for (const std::string& s : c.said) EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
        }
    }
}

} // namespace
