// Every item id the stand-in's worlds name has its content: the record in the table its kind
// reads (the content's table sources, merged as the table build merges them), with a name, the
// small picture the record names in the per-id atlas the client loads it from, and for an
// enchantment its set's bonuses. A world that
// shows an id without them draws an empty panel, a nameless prize or a labelled stand-in.
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/enum/ItemType.h"
#include "tools/common/ToolFiles.h"
#include "tools/dattool/DatTableWriter.h"
#include "tools/uiatlas/AtlasManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using base::Value;
using qz::common::enums::ItemType;

namespace {

const fs::path kSource = QZ_SOURCE_DIR;

// The keys under which a fixture names an item id (and "id" beside "type": "item").
const std::set<std::string> kItemKeys = {"itemid", "itemId", "equip_id", "costId"};

// Every item id of the fixture files below `root`, with the files that name it.
void collectIds(const Value& v, const std::string& file, std::map<std::int32_t, std::set<std::string>>& out)
{
    if (v.isArray()) {
        v.forEachElement([&](const Value& e) { collectIds(e, file, out); });
        return;
    }
    if (!v.isObject()) return;
    v.forEachField([&](const std::string& key, const Value& field) {
        if (kItemKeys.count(key) && field.isInt() && field.toInt() > 0) out[field.toInt()].insert(file);
        // A prize of the events' lists: {"type": "item", "id": ID, "count": N}.
        if (key == "id" && field.isInt() && v.get("type") == Value("item")) out[field.toInt()].insert(file);
        collectIds(field, file, out);
    });
}

// The merged entries of a table's sources (content/tables/NAME/*.json and NAME.json).
const Value& tableEntries(const std::string& table)
{
    static std::map<std::string, Value> cache;
    if (auto it = cache.find(table); it != cache.end()) return it->second;
    const fs::path root = kSource / "content/tables";
    std::vector<tools::dattool::DatFragment> fragments;
    std::vector<fs::path> paths;
    if (fs::is_directory(root / table)) paths.push_back(root / table);
    if (fs::exists(root / (table + ".json"))) paths.push_back(root / (table + ".json"));
    for (const auto& f : tools::ToolFiles::expand(paths, ".json"))
        fragments.push_back({f.string(), tools::ToolFiles::read(f)});
    Value entries =
        fragments.empty() ? Value::object() : tools::dattool::DatTableWriter::merge(table, fragments).get("entries");
    return cache.emplace(table, entries).first->second;
}

// The region names of the per-id picture atlas at `path` below texture/ (content/pictures/PATH).
const std::set<std::string>& pictureRegions(const std::string& path)
{
    static std::map<std::string, std::set<std::string>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::set<std::string> names;
    const fs::path folder = kSource / "content/pictures" / path;
    if (fs::is_directory(folder)) {
        for (const auto& r : uiatlas::AtlasManifest::load(tools::ToolFiles::expand({folder}, ".json")).regions)
            names.insert(r.name);
    }
    return cache.emplace(path, std::move(names)).first->second;
}

struct Where {
    std::string table;
    std::int32_t id;
    std::string section; // "" for the table's entries themselves
};

// Where the client reads the record that names an item: the kinds without a table of their own (a
// member's soul, the fragments) stand for the item they are part of.
std::optional<Where> recordOf(std::int32_t id)
{
    const auto kind = ItemType::getItemTypeByItemid(id);
    if (!kind || *kind == ItemType::YinBi() || *kind == ItemType::YuanBao()) return std::nullopt;
    if (*kind == ItemType::Role()) return Where{"Role", id, "Role"};
    if (*kind == ItemType::Soul()) return Where{"Role", ItemType::getSouldByFragment(id), "Role"};
    if (*kind == ItemType::CanJuan()) return Where{"Skill", ItemType::getSkillIdFromCanjuanId(id), ""};
    if (*kind == ItemType::ZhuangBeiSuiPian()) return Where{"ZhuangBei", ItemType::getEquipIdByFragment(id), ""};
    if (*kind == ItemType::TaBenSuiPian()) return Where{"TuoBen", id + 14000000, "tuoBen"};
    if (*kind == ItemType::Taben()) return Where{"TuoBen", id, "tuoBen"};
    if (*kind == ItemType::Spirit() || *kind == ItemType::Stone()) return Where{*kind, id, "items"};
    return Where{*kind, id, ""};
}

// What an id lacks, one line each; none when it has its record, its name and its small picture.
std::vector<std::string> contentFaults(std::int32_t id)
{
    const auto where = recordOf(id);
    if (!where) return {};
    const Value entries = tableEntries(where->table);
    const Value rows = where->section.empty() ? entries : entries.get(where->section);
    const std::string at =
        where->table + (where->section.empty() ? "" : "/" + where->section) + " " + std::to_string(where->id);
    const Value record = rows.isObject() ? rows.get(std::to_string(where->id)) : Value();
    if (!record.isObject()) return {"no record in " + at};
    std::vector<std::string> faults;
    const Value name = record.get("info").isObject() ? record.get("info").get("name") : record.get("name");
    if (!name.isString() || name.toString().empty()) faults.push_back("no name in " + at);
    // The kinds drawn in cells by their small picture, from TABLE/smallIcon_{id%3}.
    static const std::set<std::string> kSmall = {"Skill", "ZhuangBei", "LiBao", "FuZhu", "TeShu", "Fumo"};
    if (where->section.empty() && kSmall.count(where->table)) {
        const Value texture = record.get("smallIcon").get("texture");
        const std::string atlas = where->table + "/smallIcon_" + std::to_string(where->id % 3);
        if (!texture.isString())
            faults.push_back("no smallIcon in " + at);
        else if (!pictureRegions(atlas).count(texture.toString()))
            faults.push_back("no picture " + texture.toString() + " in " + atlas);
    }
    // An enchantment's set, by its id's last digit, with its two- and three-piece bonuses.
    if (where->table == "Fumo") {
        const std::int32_t set = 29000000 + where->id % 10;
        for (const char* bonuses : {"FumoCombine2", "FumoCombine3"})
            if (!tableEntries(bonuses).get(std::to_string(set)).isObject())
                faults.push_back("no set " + std::to_string(set) + " in " + bonuses);
    }
    return faults;
}

} // namespace

TEST(WorldContent, EveryItemTheWorldsNameHasItsRecordNameAndPicture)
{
    std::map<std::int32_t, std::set<std::string>> ids;
    const fs::path standin = kSource / "tools/standin";
    for (const auto& folder : {standin / "fixtures", standin / "worlds"}) {
        for (const auto& file : tools::ToolFiles::list(folder, ".json", true))
            collectIds(base::Json::parse(tools::ToolFiles::read(file)), fs::relative(file, standin).string(), ids);
    }
    ASSERT_GT(ids.size(), 50u);
    for (const auto& [id, files] : ids) {
        for (const auto& fault : contentFaults(id))
            ADD_FAILURE() << id << " (" << *files.begin() << (files.size() > 1 ? " and others" : "") << "): " << fault;
    }
}

// The check itself, on ids of the content whose records are whole, and on ids nothing holds.
TEST(WorldContent, AnIdWithoutItsContentIsNamedWithWhatItLacks)
{
    EXPECT_EQ(contentFaults(24000001), std::vector<std::string>{}) << "a record with its name and picture";
    EXPECT_EQ(contentFaults(-2), std::vector<std::string>{}) << "silver has no table";
    EXPECT_EQ(contentFaults(24999999), std::vector<std::string>{"no record in FuZhu 24999999"});
    EXPECT_EQ(contentFaults(13999999), std::vector<std::string>{"no record in ZhuangBei 22999999"})
        << "a fragment stands for its piece";
}
