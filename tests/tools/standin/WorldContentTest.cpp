// Every item id the stand-in's worlds name has its content: the record in the table its kind
// reads (the content's table sources, merged as the table build merges them), with a name, every
// picture a screen asks for by the id in the per-id atlas the client loads it from (the small
// picture of a cell, the large one and its name of a detail view), and for an enchantment its
// set's bonuses; every member of the team its row and a face of its own, and every face a fighter
// shows its pictures. A world that shows an id without them draws an empty panel, a nameless
// prize, "no picture file" or a labelled stand-in.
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

// The members of the team (a member's "role", or the "role_id" of its "role" record) and the faces
// the fighters of a fight show (the "face" of each of a team's "members" with its health), with
// the files that name them.
void collectMembers(const Value& v, const std::string& file, const std::string& under,
                    std::map<std::int32_t, std::set<std::string>>& members,
                    std::map<std::int32_t, std::set<std::string>>& faces)
{
    if (v.isArray()) {
        v.forEachElement([&](const Value& e) { collectMembers(e, file, under, members, faces); });
        return;
    }
    if (!v.isObject()) return;
    v.forEachField([&](const std::string& key, const Value& field) {
        const bool member = (key == "role" || (key == "role_id" && under == "role")) && field.isInt();
        if (member && field.toInt() > 0) members[field.toInt()].insert(file);
        // A fighter: a team's member with its health.
        if (key == "face" && under == "members" && v.has("hp") && field.isInt() && field.toInt() > 0)
            faces[field.toInt()].insert(file);
        collectMembers(field, file, key, members, faces);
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

// Whether the per-id atlas at `atlas` holds the picture a record names at `key` ("icon" for
// {"icon": {"texture": NAME}}): a fault line when the record names none (and `needed`) or the atlas
// holds no such picture (the client then asks for a picture file it cannot find).
void pictureFault(const Value& record, const char* key, const std::string& atlas, bool needed, const std::string& at,
                  std::vector<std::string>& faults)
{
    const Value texture = record.get(key).isObject() ? record.get(key).get("texture") : Value();
    if (!texture.isString()) {
        if (needed) faults.push_back(std::string("no ") + key + " in " + at + " (its picture file " + atlas + ")");
        return;
    }
    if (!pictureRegions(atlas).count(texture.toString()))
        faults.push_back("no picture " + texture.toString() + " in " + atlas);
}

// What a face id lacks: its record in "Face" and the pictures it names there, where the client
// loads them (the icon from Face/icon/icon_{id%10}, the body from Face/body/Face_{the body's
// second "_" part}, its name from Face/body/Face_{id}).
std::vector<std::string> faceFaults(std::int32_t face, const std::string& whose)
{
    const Value record = tableEntries("Face").get(std::to_string(face));
    const std::string at = "Face " + std::to_string(face) + " (" + whose + ")";
    if (!record.isObject()) return {"no record in " + at};
    std::vector<std::string> faults;
    pictureFault(record, "icon", "Face/icon/icon_" + std::to_string(face % 10), true, at, faults);
    const Value body = record.get("body").isObject() ? record.get("body").get("texture") : Value();
    if (body.isString()) {
        const std::string name = body.toString();
        const auto first = name.find('_');
        const std::string part =
            first == std::string::npos ? name : name.substr(first + 1, name.find('_', first + 1) - first - 1);
        pictureFault(record, "body", "Face/body/Face_" + part, true, at, faults);
    }
    pictureFault(record, "bodyName", "Face/body/Face_" + std::to_string(face), false, at, faults);
    return faults;
}

// What an id lacks, one line each; none when it has its record, its name and every picture a
// screen asks for by its id: the small picture of a cell, the large picture and its name of the
// detail views (always for equipment and skills, which show them; for the other kinds where the
// record names them), a member's face; and for an enchantment its set's bonuses.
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
    // The kinds drawn in cells by their small picture, from TABLE/smallIcon_{id%3}, and in their
    // detail views by the large one and its name, from TABLE/TABLE_{id}.
    static const std::set<std::string> kSmall = {"Skill", "ZhuangBei", "LiBao", "FuZhu", "TeShu", "Fumo"};
    static const std::set<std::string> kLarge = {"Skill", "ZhuangBei"};
    if (where->section.empty() && kSmall.count(where->table)) {
        const std::string table = where->table, own = std::to_string(where->id);
        pictureFault(record, "smallIcon", table + "/smallIcon_" + std::to_string(where->id % 3), true, at, faults);
        pictureFault(record, "icon", table + "/" + table + "_" + own, kLarge.count(table) > 0, at, faults);
        pictureFault(record, "iconName", table + "/" + table + "_" + own, kLarge.count(table) > 0, at, faults);
    }
    // The pictures of the sections "items" (gems, ninja-way items), from TABLE/TABLE_{id}.
    if (where->section == "items")
        pictureFault(record, "icon", where->table + "/" + where->table + "_" + std::to_string(where->id), true, at,
                     faults);
    // A member: its face.
    if (where->table == "Role" && record.get("face").isInt()) {
        for (auto& fault : faceFaults(record.get("face").toInt(), at)) faults.push_back(std::move(fault));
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

// What a member of the team lacks: its row in "Role"/"Role", its name, and its face's pictures.
std::vector<std::string> memberFaults(std::int32_t role)
{
    const Value row = tableEntries("Role").get("Role").get(std::to_string(role));
    const std::string at = "Role/Role " + std::to_string(role);
    if (!row.isObject()) return {"no record in " + at};
    std::vector<std::string> faults;
    if (!row.get("name").isString()) faults.push_back("no name in " + at);
    if (!row.get("face").isInt()) return {"no face in " + at};
    for (auto& fault : faceFaults(row.get("face").toInt(), at)) faults.push_back(std::move(fault));
    return faults;
}

} // namespace

TEST(WorldContent, EveryItemTheWorldsNameHasItsRecordNameAndPicture)
{
    std::map<std::int32_t, std::set<std::string>> ids, members, faces;
    const fs::path standin = kSource / "tools/standin";
    for (const auto& folder : {standin / "fixtures", standin / "worlds"}) {
        for (const auto& file : tools::ToolFiles::list(folder, ".json", true)) {
            const Value json = base::Json::parse(tools::ToolFiles::read(file));
            const std::string name = fs::relative(file, standin).string();
            collectIds(json, name, ids);
            collectMembers(json, name, "", members, faces);
        }
    }
    ASSERT_GT(ids.size(), 50u);
    ASSERT_GE(members.size(), 3u);
    ASSERT_GE(faces.size(), 2u);
    const auto fail = [](std::int32_t id, const std::set<std::string>& files, const std::string& fault) {
        ADD_FAILURE() << id << " (" << *files.begin() << (files.size() > 1 ? " and others" : "") << "): " << fault;
    };
    for (const auto& [id, files] : ids) {
        for (const auto& fault : contentFaults(id)) fail(id, files, fault);
    }
    // The members the team shows by their role (its picture the face its row names), and the faces
    // a fight's cards show.
    for (const auto& [id, files] : members) {
        for (const auto& fault : memberFaults(id)) fail(id, files, fault);
    }
    for (const auto& [face, files] : faces) {
        for (const auto& fault : faceFaults(face, "a fighter")) fail(face, files, fault);
    }
}

// The members of the player's team are each drawn by a face of their own.
TEST(WorldContent, EachMemberOfTheTeamHasAFaceOfItsOwn)
{
    const Value members = tableEntries("Role").get("Role");
    std::map<std::int32_t, std::string> byFace;
    for (const char* role : {"1001", "1002", "1003"}) {
        const Value row = members.get(role);
        ASSERT_TRUE(row.isObject()) << role;
        const auto [at, fresh] = byFace.emplace(row.get("face").toInt(), row.get("name").toString());
        EXPECT_TRUE(fresh) << role << " " << row.get("name").toString() << " shows the face of " << at->second;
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
