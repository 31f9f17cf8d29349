/*
 * Writes content tables into the test storage and reads records back through DatTool. A table is
 * one serialized object whose entries are plain values or byte arrays of compressed ones. DatTool
 * loads the file when needed, takes an entry out of the table as it is read, inflates it if
 * packed, and serves the same shared record from a cache afterwards. A failure throws and caches
 * nothing, so the next call tries again.
 */
#include "qz/common/dat/DatTool.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"
#include "qz/common/ContentFailure.h"
#include "qz/common/dat/DatType.h"
#include "support/CommonServicesFixture.h"
#include "tools/dattool/DatTableWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using base::Value;
using qz::common::dat::DatTool;
using tools::dattool::DatTableWriter;

namespace {

class DatToolTest : public CommonServicesTest {
protected:
    // Builds the table file "dat/NAME.dat" with the tool.
    void table(const std::string& name, const std::string& sourceJson)
    {
        putStorage("quillframe/dat/" + name + ".dat", DatTableWriter::buildFromJson(sourceJson));
    }
    void fixtureTable(const std::string& name)
    {
        table(name, slurp(std::string(QZ_SOURCE_DIR) + "/tests/qz/common/dat/fixtures/" + name + ".json"));
    }
    static std::vector<std::string> keys(const Value& v) { return v.keys(); }
};

TEST_F(DatToolTest, TheToolsTableServesPlainAndCompressedRecords)
{
    fixtureTable("Skill");
    // The file really holds both forms.
    base::ByteArray raw(storageText("quillframe/dat/Skill.dat"));
    const Value onDisk = DatTool::readTable(raw);
    EXPECT_TRUE(onDisk.get("21010001").isObject());
    EXPECT_TRUE(onDisk.get("21010002").isByteArray());

    // Ids may be given as integers, doubles or text; all three forms reach the same entry.
    const Value plain = DatTool::getDatObj("Skill", 21010001);
    EXPECT_EQ(plain.get("name"), Value("烈火掌"));
    EXPECT_EQ(plain.get("spec").get("type"), Value("gongji"));
    const Value packed = DatTool::getDatObj("Skill", "21010002");
    EXPECT_EQ(packed.get("desc"), Value("冰冷的一击"));
    EXPECT_EQ(packed.get("levels").get(2), Value(40));

    // Read entries leave the table; the record is served from the cache from then on.
    EXPECT_EQ(keys(DatTool::getDatFileObj("Skill")), (std::vector<std::string>{"21020003", "21030049", "21010051"}));
    EXPECT_EQ(DatTool::getDatObj("Skill", 21010002).identity(), packed.identity());
    EXPECT_EQ(DatTool::getDatObj("Skill", 21010001.0).identity(), plain.identity());
    // Records are shared: a change is seen by the next reader.
    packed.set("seen", true);
    EXPECT_EQ(DatTool::getDatObj(qz::common::dat::DatType::Skill, "21010002").get("seen"), Value(true));
}

TEST_F(DatToolTest, FragmentsAndSoulsReadWhatTheyMake)
{
    // These tables hold the made things, under the ids that fragment and soul ids are turned into.
    table("Skill", R"({"entries":{"21010001":{"name":"skill"}}})");
    table("ZhuangBei", R"({"compress":"all","entries":{"22010005":{"name":"equip"}}})");
    table("Role", R"({"entries":{"10000123":{"name":"member"},"Role":{"10000123":{"face":3}}}})");
    table("Etc", R"({"entries":{"14000001":{"name":"rubbing fragment"}}})");

    // The table named by the caller does not matter.
    const Value skill = DatTool::getDatObj("Etc", 12010001);
    EXPECT_EQ(skill.get("name"), Value("skill"));
    // Same identity: the record is cached under the id it was turned into.
    EXPECT_EQ(DatTool::getDatObj("Skill", 21010001).identity(), skill.identity());
    EXPECT_EQ(DatTool::getDatObj("ZhuangBei", 13010005).get("name"), Value("equip"));
    EXPECT_EQ(DatTool::getDatObj("Role", "11000123").get("name"), Value("member"));
    // Rubbing fragments are not moved.
    EXPECT_EQ(DatTool::getDatObj("Etc", 14000001).get("name"), Value("rubbing fragment"));
    // Sections are entries like any other.
    EXPECT_EQ(DatTool::getDatObj("Role", "Role").get("10000123").get("face"), Value(3));
    // 10000123 stands in the table twice; getRoleObj reads the one inside the "Role" section, with
    // the face and not the name.
    EXPECT_EQ(DatTool::getRoleObj(10000123).get("face"), Value(3));
    EXPECT_TRUE(DatTool::getRoleObj(10000999).isNull());
    EXPECT_EQ(DatTool::getItemObj(13010005).get("name"), Value("equip"));
    EXPECT_TRUE(DatTool::getItemObj(9999999).isUndefined()) << "an id of no kind reads no table";
}

TEST_F(DatToolTest, CollectorsOrderByAptitudeOrById)
{
    fixtureTable("Skill");
    // Lowest aptitude first; 21010001 has 3 and comes last. 21010051 is in the table as well but
    // is not listed.
    EXPECT_EQ(DatTool::getAllSkillId(), (std::vector<std::int32_t>{21010002, 21020003, 21030049, 21010001}));
    EXPECT_EQ(DatTool::getAllSkillId(false), (std::vector<std::int32_t>{21010001, 21010002, 21020003, 21030049}));
    EXPECT_EQ(DatTool::getDatObj("Skill", 21030049).get("id"), Value(21030049)) << "each record gets its id";

    table("ZhuangBei",
          R"({"compress":"all","entries":{"22010101":{"aptitude":"2"},"22030001":{"aptitude":1},"22010001":{}}})");
    // Aptitude is compared as a number, so the text "2" follows 1, and a record with none goes
    // last.
    EXPECT_EQ(DatTool::getAllEquipId(), (std::vector<std::int32_t>{22030001, 22010101, 22010001}));

    table("TeShu",
          R"({"entries":{"25080219":{"n":"c"},"25080001":{"n":"a"},"25080121":{"n":"outside"},"25080101":{"n":"b"}}})");
    // 25080121 is left out; the others come in order of id rather than of the file, with the id
    // added as itemid.
    const auto refining = DatTool::getAllJingLianId();
    ASSERT_EQ(refining.size(), 3u);
    EXPECT_EQ(refining[0].get("itemid"), Value(25080001));
    EXPECT_EQ(refining[1].get("itemid"), Value(25080101));
    EXPECT_EQ(refining[2].get("n"), Value("c"));

    table("Role", R"({"entries":{"Role":{"10000300":{},"10000020":{},"10000100":{}}}})");
    // For roles the flag works differently: true sorts by id, and false keeps the order of the
    // section.
    EXPECT_EQ(DatTool::getAllRoleId(), (std::vector<std::int32_t>{10000020, 10000100, 10000300}));
    EXPECT_EQ(DatTool::getAllRoleId(false), (std::vector<std::int32_t>{10000300, 10000020, 10000100}));
}

TEST_F(DatToolTest, FailuresReachTheCallerAndCacheNothing)
{
    // No table file exists yet. The failure must not be remembered, or the call after fixtureTable
    // would fail too.
    EXPECT_THROW(DatTool::getDatObj("Skill", 21010001), base::IOError);
    fixtureTable("Skill");
    EXPECT_EQ(DatTool::getDatObj("Skill", 21010001).get("aptitude"), Value(3)) << "the next call tries the file again";

    EXPECT_TRUE(DatTool::getDatObj("Skill", 21019999).isUndefined());
    EXPECT_TRUE(DatTool::getDatObj("Skill", "nothing").isUndefined());

    // A table name cannot leave the content folder.
    putStorage("secret.dat", "x");
    EXPECT_THROW(DatTool::getDatFileObj("../../secret"), base::IOError);

    // Bytes that are not a table: an error each time, never cached.
    putStorage("quillframe/dat/Broken.dat", "\x0A\x0B\x01");
    EXPECT_THROW(DatTool::getDatFileObj("Broken"), base::Error);
    putStorage("quillframe/dat/Broken.dat", std::string("\x04\x05", 2)); // an AMF3 integer, not an object
    EXPECT_THROW(DatTool::getDatFileObj("Broken"), base::Error);
    table("Broken", R"({"entries":{"1":{"ok":true}}})");
    EXPECT_EQ(DatTool::getDatObj("Broken", 1).get("ok"), Value(true));
}

TEST_F(DatToolTest, ATableThatIsThereAndDoesNotReadIsReportedAsDamagedContent)
{
    std::vector<std::string> reported;
    qz::common::ContentFailure::values().onFailure = [&](const std::string& path) { reported.push_back(path); };
    EXPECT_THROW(DatTool::getDatObj("Role", "Role"), base::IOError);
    EXPECT_TRUE(reported.empty()) << "a missing table is the caller's question";

    const std::string whole = DatTableWriter::buildFromJson(R"({"entries":{"Role":{"1":{"name":"A"}}}})");
    putStorage("quillframe/dat/Role.dat", whole.substr(0, whole.size() / 2)); // cut short
    EXPECT_THROW(DatTool::getDatObj("Role", "Role"), base::Error);
    // The reported path starts at the content folder, without quillframe.
    EXPECT_EQ(reported, std::vector<std::string>{"dat/Role.dat"});
    EXPECT_TRUE(traced("[content] dat/Role.dat does not read: "));
    // The call still throws each time; only the report is made once.
    EXPECT_THROW(DatTool::getDatObj("Role", "Role"), base::Error);
    EXPECT_EQ(reported.size(), 1u) << "the listener hears the first report of the run only";
}

TEST_F(DatToolTest, ABadCompressedEntryStaysWhereItWas)
{
    // An entry whose bytes are not a zlib stream, built beside a good one.
    const Value table = Value::object();
    // A byte array as an entry means a packed record, so DatTool will try to inflate this text.
    auto junk = std::make_shared<base::ByteArray>(std::string_view("not zlib at all"));
    table.set("1", junk);
    table.set("2", Value::object({{"ok", 1}}));
    base::ByteArray file;
    file.writeObject(table);
    putStorage("quillframe/dat/Mixed.dat", std::string(file.view()));

    EXPECT_THROW(DatTool::getDatObj("Mixed", 1), base::IOError);
    EXPECT_THROW(DatTool::getDatObj("Mixed", 1), base::IOError) << "tried again, not cached";
    // Unlike an entry that was read, a failed one stays in the table, so the retry works on the
    // same bytes.
    const Value left = DatTool::getDatFileObj("Mixed").get("1");
    ASSERT_TRUE(left.isByteArray());
    EXPECT_EQ(left.asByteArray()->view(), "not zlib at all") << "the entry is not changed";
    EXPECT_EQ(DatTool::getDatObj("Mixed", 2).get("ok"), Value(1));
}

TEST_F(DatToolTest, ARecordThatWouldInflatePastTheLimitIsRefused)
{
    // The table tool refuses to pack such a record, so the table is made by hand: the content of a
    // download is not ours to choose.
    auto packed = std::make_shared<base::ByteArray>();
    // Unpacked, this is past the limit by at least 16 bytes; one repeated letter packs so tightly
    // that the file stays under 64 KB, so its size on disk gives no hint.
    packed->writeObject(Value(std::string(DatTool::kMaxRecordBytes + 16, 'a')));
    packed->compress("zlib");
    base::ByteArray file;
    file.writeObject(Value::object({{"big", Value(packed)}, {"small", 1}}));
    putStorage("quillframe/dat/Bomb.dat", std::string(file.view()));
    EXPECT_LT(storageText("quillframe/dat/Bomb.dat").size(), 64u * 1024);
    // The limit is shared by the whole process, so it must be put back even when the read throws,
    // or other inflations would be held to the wrong one.
    const std::size_t limitBefore = base::ByteArray::uncompressLimit();
    EXPECT_THROW(DatTool::getDatObj("Bomb", "big"), base::IOError);
    EXPECT_EQ(base::ByteArray::uncompressLimit(), limitBefore) << "the process-wide limit is restored";
    // An entry need not be an object: a bare number is served as it is.
    EXPECT_EQ(DatTool::getDatObj("Bomb", "small"), Value(1));
}

TEST(DatToolMonsters, ClassFromTheLastDigit)
{
    // 17 ends in 7 and gives 3. Among these cases the last digits 0 and 2 give 1; 3, 4 and 6 give
    // 2; 7 and 9 give 3. A remainder keeps its sign in C++, so -7 % 10 is -7, and that id gives 1,
    // not 3.
    const std::pair<int, int> cases[] = {{17, 3}, {14, 2}, {20, 1}, {2, 1}, {3, 2}, {6, 2}, {9, 3}, {-7, 1}, {0, 1}};
    for (const auto& [id, cls] : cases) EXPECT_EQ(DatTool::getMonsterId(id), cls) << id;
}

} // namespace
