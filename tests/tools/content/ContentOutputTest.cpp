// The content build's output (build/PRESET/content), walked the way the client and the stand-in
// use it: the packaged archive unpacked into storage and read by the client's own readers, every
// atlas loaded with every region its fragments name, the version files checked against the update
// units (the update server's fetched through the stand-in), the packs, the compiled-in atlases and
// fonts, and the files of the application directory and the web folder.
#include "AtlasManifest.h"
#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Value.h"
#include "content/FontData.h"
#include "content/WelcomeAtlasData.h"
#include "crypto/MD5.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/files/File.h"
#include "platform/gpu/CtfImage.h"
#include "platform/sound/Mp3Frames.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/dat/DatTool.h"
#include "support/CommonServicesFixture.h"
#include "support/RenderFixtures.h"
#include "tools/common/ToolFiles.h"
#include "tools/dattool/DatTableWriter.h"
#include "tools/pakwriter/PackageWriter.h"
#include "tools/standin/Server.h"
#include "tools/standin/testing/HttpFetch.h"
#include "uiatlas/IconAtlasData.h"
#include "uiatlas/MainAtlasData.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using base::Value;

namespace {

const fs::path kOut = QZ_CONTENT_DIR;
const fs::path kWork = QZ_CONTENT_WORK_DIR;
const fs::path kSources = fs::path(QZ_SOURCE_DIR) / "content";

std::string md5(const std::string& bytes)
{
    return crypto::MD5::hashBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string read(const fs::path& file)
{
    return tools::ToolFiles::read(file);
}

// Where a loaded atlas lies below the content root: "resources/" + its name up to the first "_".
std::string placeOf(const std::string& atlas)
{
    return "resources/" + atlas.substr(0, atlas.find('_')) + "/" + atlas;
}

// The folders (or, for tables, NAME.json files) directly inside a source folder, by name.
std::vector<std::string> namesIn(const fs::path& folder, bool jsonFilesToo = false)
{
    std::set<std::string> names;
    if (fs::is_directory(folder)) {
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.is_directory())
                names.insert(e.path().filename().string());
            else if (jsonFilesToo && e.path().extension() == ".json")
                names.insert(e.path().stem().string());
        }
    }
    return {names.begin(), names.end()};
}

std::vector<fs::path> tableSources(const fs::path& root, const std::string& table)
{
    return tools::ToolFiles::expand({root / table, root / (table + ".json")}, ".json");
}

std::vector<fs::path> existing(std::vector<fs::path> paths)
{
    std::erase_if(paths, [](const fs::path& p) { return !fs::exists(p); });
    return paths;
}

std::vector<tools::dattool::DatFragment> fragmentsOf(const std::vector<fs::path>& files)
{
    std::vector<tools::dattool::DatFragment> out;
    for (const auto& f : existing(files)) out.push_back({f.string(), read(f)});
    return out;
}

// Every entry of an archive file, by name, read through the client's zip reader.
std::map<std::string, std::string> unpack(const platform::File& archive)
{
    std::map<std::string, std::string> out;
    auto reader = base::make<ziparchive::ZipFileReader>();
    reader->open(archive);
    for (const auto& entry : reader->getEntries()) {
        if (entry->isDirectory()) continue;
        out[entry->getFilename()] = std::string(reader->unzip(*entry)->view());
    }
    reader->close();
    return out;
}

Value json(const std::string& text)
{
    return base::Json::parse(text);
}

std::string shown(const Value& v)
{
    return base::Json::stringify(v).value_or("?");
}

class ContentOutput : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        platform::File::setApplicationDirectory((kOut / "app").string());
        gpu = testing_render::GpuSession::recording(64, 64);
    }
    void TearDown() override
    {
        gpu.reset();
        CommonServicesTest::TearDown();
    }

    // quillframe.zip of the application directory, by entry name.
    std::map<std::string, std::string> archive() const
    {
        return unpack(platform::File::applicationDirectory().resolvePath("quillframe.zip"));
    }

    // The first-run unpacking: every entry written below application storage.
    void unpackIntoStorage() const
    {
        for (const auto& [name, bytes] : archive()) putStorage(name, bytes);
    }

    // Loads the pair as the interface atlas loader does (CTF texture without mip levels, then the
    // XML) and checks that it holds exactly the regions of `spec`, at their sizes.
    static void expectAtlasHolds(const std::string& xml, const std::string& ctf, const uiatlas::AtlasSpec& spec)
    {
        SCOPED_TRACE("atlas " + spec.name);
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(ctf.data()), ctf.size());
        const auto image = platform::CtfImage::parse(bytes);
        EXPECT_EQ(image.encoding(), spec.encoding == uiatlas::AtlasEncoding::Bgra ? platform::CtfImage::Encoding::Bgra
                                                                                  : platform::CtfImage::Encoding::Dxt5);
        const auto texture = engine::textures::Texture::fromCtfData(std::make_shared<base::ByteArray>(ctf), 1, false);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), image.width());
        auto atlas = base::make<engine::textures::TextureAtlas>(texture, xml);
        std::vector<std::string> expected;
        for (const auto& r : spec.regions) {
            expected.push_back(r.name);
            const auto region = atlas->getRegion(r.name);
            ASSERT_TRUE(region.has_value()) << r.name;
            EXPECT_EQ(region->width, r.width) << r.name;
            EXPECT_EQ(region->height, r.height) << r.name;
            EXPECT_LE(region->x + region->width, image.width()) << r.name;
            EXPECT_LE(region->y + region->height, image.height()) << r.name;
            EXPECT_NE(atlas->getTexture(r.name), nullptr) << r.name;
        }
        std::vector<std::string> names = atlas->getNames();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected) << "the sheet holds exactly the regions of the fragments";
        atlas->dispose();
    }

    std::unique_ptr<testing_render::GpuSession> gpu;
};

// A stand-in serving the content build's overlay before the fixture world, as ./run starts it.
class ServedContent : public ContentOutput {
protected:
    void SetUp() override
    {
        ContentOutput::SetUp();
        tools::standin::Options o;
        // Long enough to serve every unit one by one on a slow sanitized build.
        o.maxLifetime = std::chrono::minutes(5);
        o.fixtures = {kOut / "standin", tools::standin::Options::defaultFixtures()};
        server = std::make_unique<tools::standin::Server>(o);
        server->start();
    }
    void TearDown() override
    {
        server.reset();
        ContentOutput::TearDown();
    }

    tools::standin::testing::FetchResult get(const std::string& path) const
    {
        return tools::standin::testing::get(server->baseUrl() + path);
    }

    std::unique_ptr<tools::standin::Server> server;
};

TEST_F(ContentOutput, TheArchiveHoldsTheVersionFileAndTheContentRootOnly)
{
    const auto entries = archive();
    ASSERT_FALSE(entries.empty());
    for (const auto& [name, bytes] : entries) {
        EXPECT_TRUE(name == "version.json" || name.rfind("quillframe/", 0) == 0) << name;
        EXPECT_TRUE(tools::ToolFiles::relativeNameProblem(name).empty()) << name;
    }
    EXPECT_TRUE(entries.count("version.json"));
    EXPECT_TRUE(entries.count("quillframe/QZMainContent.pak"));
    EXPECT_EQ(entries.at("version.json"), read(kWork / "version.json"));
}

TEST_F(ContentOutput, EveryAtlasLoadsWithEveryRegionOfItsFragments)
{
    const auto entries = archive();
    const std::map<std::string, std::pair<std::string, std::string>> compiledIn = {
        {"MAIN",
         {uiatlas::MainAtlasData::kXml,
          std::string(reinterpret_cast<const char*>(uiatlas::MainAtlasData::kCtf), uiatlas::MainAtlasData::kCtfSize)}},
        {"ICON",
         {uiatlas::IconAtlasData::kXml,
          std::string(reinterpret_cast<const char*>(uiatlas::IconAtlasData::kCtf), uiatlas::IconAtlasData::kCtfSize)}},
        {"WELCOME",
         {content::WelcomeAtlasData::kXml, std::string(reinterpret_cast<const char*>(content::WelcomeAtlasData::kCtf),
                                                       content::WelcomeAtlasData::kCtfSize)}},
    };
    const std::vector<std::string> atlases = namesIn(kSources / "atlases");
    ASSERT_GE(atlases.size(), 8u) << "MAIN, WELCOME and the six the interface root loads first";
    for (const std::string& name : atlases) {
        const auto spec =
            uiatlas::AtlasManifest::load(tools::ToolFiles::expand({kSources / "atlases" / name}, ".json"));
        EXPECT_EQ(spec.name, name);
        if (spec.compiled) {
            ASSERT_TRUE(compiledIn.count(name)) << name << " is compiled in, but no embedded data of it is known here";
            expectAtlasHolds(compiledIn.at(name).first, compiledIn.at(name).second, spec);
            continue;
        }
        const std::string at = "quillframe/" + placeOf(name);
        ASSERT_TRUE(entries.count(at + ".xml") && entries.count(at + ".ctf")) << "no " << at << ".xml and .ctf";
        expectAtlasHolds(entries.at(at + ".xml"), entries.at(at + ".ctf"), spec);
    }
    // The atlases the interface root declares before its first page: a missing one stops it.
    for (const char* shared :
         {"ui_role_head", "ui_icon", "ui_equip_icon", "ui_icon_jinglian", "ui_czyl_icon", "ui_title"})
        EXPECT_TRUE(entries.count("quillframe/resources/ui/" + std::string(shared) + ".ctf")) << shared;
}

// Every region of every atlas source (the loaded atlases, the per-id pictures, the update's) writes
// a label on its picture, so that the look sheets and the screens' pictures say which region is
// which. A region that a screen writes on or covers puts it in a corner ("labelAt": "corner").
TEST(ContentSources, EveryRegionHasALabel)
{
    std::set<fs::path> folders;
    for (const char* root : {"atlases", "pictures", "update/atlases"}) {
        for (const auto& e : fs::recursive_directory_iterator(kSources / root)) {
            if (e.path().extension() == ".json") folders.insert(e.path().parent_path());
        }
    }
    ASSERT_GE(folders.size(), 8u);
    std::vector<std::string> unlabelled;
    for (const fs::path& folder : folders) {
        for (const auto& r : uiatlas::AtlasManifest::load(tools::ToolFiles::expand({folder}, ".json")).regions) {
            if (r.label.empty()) unlabelled.push_back(fs::relative(r.source, kSources).string() + ": " + r.name);
        }
    }
    EXPECT_EQ(unlabelled, std::vector<std::string>{}) << "regions that write no label (\"label\": \"\")";
}

// The top bars, the player's details and the guild's finger-guessing show a VIP badge by its level
// ("icon_vip" + the level, of "ui_title"): every level of the VIP table has one.
TEST(ContentSources, EveryVipLevelHasItsBadge)
{
    const Value vip =
        tools::dattool::DatTableWriter::merge("Vip", fragmentsOf(tableSources(kSources / "tables", "Vip")))
            .get("entries")
            .get("vip");
    ASSERT_TRUE(vip.isObject());
    ASSERT_GE(vip.keys().size(), 6u) << "levels above 5";
    std::set<std::string> regions;
    for (const auto& r :
         uiatlas::AtlasManifest::load(tools::ToolFiles::expand({kSources / "atlases" / "ui_title"}, ".json")).regions)
        regions.insert(r.name);
    std::vector<std::string> missing;
    for (const std::string& level : vip.keys()) {
        if (!regions.count("icon_vip" + level)) missing.push_back("icon_vip" + level);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(ContentOutput, TablesReadThroughTheClientsReader)
{
    unpackIntoStorage();
    using qz::common::dat::DatTool;
    const std::vector<std::string> tables = namesIn(kSources / "tables", true);
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables) {
        SCOPED_TRACE("table " + table);
        const Value source =
            tools::dattool::DatTableWriter::merge(table, fragmentsOf(tableSources(kSources / "tables", table)));
        const Value entries = source.get("entries");
        for (const std::string& key : entries.keys())
            EXPECT_EQ(shown(DatTool::getDatObj(table, Value(key))), shown(entries.get(key))) << key;
    }
    // What the data centre reads at start and at login.
    const Value heroes = DatTool::getDatObj("Role", Value("Role"));
    ASSERT_TRUE(heroes.isObject());
    EXPECT_GE(heroes.keys().size(), 1u);
    for (const std::string& id : heroes.keys()) {
        for (const char* field : {"name", "apt", "gender", "face", "exp"})
            EXPECT_TRUE(heroes.get(id).has(field)) << id << " " << field;
    }
    const Value levels = DatTool::getDatObj("Exp", Value("Player"));
    for (int level = 1; level <= 100; ++level) {
        const Value row = levels.get(std::to_string(level));
        ASSERT_TRUE(row.isObject()) << "level " << level;
        for (const char* field : {"weiwang", "max_tili", "max_yuanqi", "team_limit"})
            EXPECT_TRUE(row.get(field).isNumber()) << level << " " << field;
    }
    // What the mind-art window reads: a level's vigour and the bonus of each attribute code.
    const Value arts = DatTool::getDatObj("Jue", Value("Jue"));
    ASSERT_TRUE(arts.isObject());
    for (int level = 1; level <= 30; ++level) {
        const Value row = arts.get(std::to_string(level));
        ASSERT_TRUE(row.isObject()) << "mind-art level " << level;
        for (const char* field : {"req_vig", "hp", "mp", "atk", "def"})
            EXPECT_TRUE(row.get(field).isNumber()) << level << " " << field;
    }
}

TEST_F(ContentOutput, SoundsScanAtTheirLengthsAndPlaces)
{
    const Value sounds = json(read(kSources / "sounds.json"));
    const auto entries = archive();
    for (const std::string& name : {std::string("bg"), std::string("btnclick")}) EXPECT_TRUE(sounds.has(name)) << name;
    for (const std::string& name : sounds.keys()) {
        const std::string at = "quillframe/" + sounds.get(name).get("path").asString();
        ASSERT_TRUE(entries.count(at)) << at;
        const std::string& bytes = entries.at(at);
        const auto info =
            platform::Mp3Frames::scan(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_EQ(info.problem, "") << name;
        EXPECT_GT(info.frames, 0u) << name;
        const double frameMs = 1152.0 * 1000 / info.sampleRate;
        EXPECT_NEAR(info.lengthMs, sounds.get(name).get("ms").toNumber(), frameMs) << name;
    }
    EXPECT_TRUE(entries.count("quillframe/resources/mp3/bg.mp3"));
    EXPECT_TRUE(entries.count("quillframe/resources/sound/btnclick.mp3"));
}

TEST_F(ContentOutput, ThePackagedVersionFileListsEveryUnitWithItsDigest)
{
    const auto entries = archive();
    const Value local = json(entries.at("version.json"));
    EXPECT_EQ(local.get("newVer"), Value(json(read(kSources / "version.json")).get("newVer")));
    std::set<std::string> listed;
    for (const Value& item : local.get("version").elements()) {
        const std::string path = item.get("path").asString();
        SCOPED_TRACE(path);
        listed.insert(path);
        const std::string unit = read(kWork / "units" / path);
        EXPECT_EQ(item.get("md5").asString(), md5(unit));
        EXPECT_EQ(item.get("size").toNumber(), double(unit.size()));
        if (path.ends_with(".zip")) {
            // An atlas's unit unpacks beside itself into the files the archive holds.
            const std::string folder = path.substr(0, path.rfind('/') + 1);
            putStorage("unit.zip", unit);
            const auto inside = unpack(platform::File::applicationStorageDirectory().resolvePath("unit.zip"));
            EXPECT_EQ(inside.size(), 2u);
            for (const auto& [name, bytes] : inside) {
                ASSERT_TRUE(entries.count("quillframe/" + folder + name)) << name;
                EXPECT_TRUE(entries.at("quillframe/" + folder + name) == bytes) << name;
            }
        } else {
            ASSERT_TRUE(entries.count("quillframe/" + path));
            EXPECT_TRUE(entries.at("quillframe/" + path) == unit);
        }
    }
    // Every file of the content root belongs to a unit: itself, or its atlas's archive.
    for (const auto& [name, bytes] : entries) {
        if (name == "version.json") continue;
        std::string path = name.substr(std::string("quillframe/").size());
        // (A battle clip and a battle atlas are units file by file.)
        if (!listed.count(path) && path.rfind("resources/", 0) == 0 &&
            (path.ends_with(".xml") || path.ends_with(".ctf")))
            path = path.substr(0, path.size() - 4) + ".zip";
        EXPECT_TRUE(listed.count(path)) << name << " belongs to no unit";
    }
}

TEST_F(ServedContent, TheUpdateServerServesEveryUnitItsVersionFileLists)
{
    const Value local = json(archive().at("version.json"));
    const auto r = get("static/version.json?r=0.25");
    ASSERT_EQ(r.status, 200);
    const Value served = json(r.body);
    const Value head = json(read(kSources / "update/version.json"));
    const std::string flag = head.get("flag").asString();
    EXPECT_EQ(served.get("flag"), Value(flag));
    EXPECT_EQ(served.get("mustUpData"), Value(0));
    EXPECT_EQ(served.get("UpDataUrl"), Value(server->baseUrl() + "store/"));
    const auto parts = [](const Value& v) {
        std::vector<int> out;
        std::string text = v.asString();
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t dot = std::min(text.find('.', at), text.size());
            out.push_back(std::stoi(text.substr(at, dot - at)));
            at = dot + 1;
        }
        return out;
    };
    EXPECT_GT(parts(served.get("newVer")), parts(local.get("newVer")));

    // What update/ changes: its atlases' archives and its tables.
    std::set<std::string> changes;
    for (const std::string& atlas : namesIn(kSources / "update/atlases")) changes.insert(placeOf(atlas) + ".zip");
    for (const std::string& table : namesIn(kSources / "update/tables", true)) changes.insert("dat/" + table + ".dat");
    ASSERT_FALSE(changes.empty());

    std::map<std::string, Value> localItems;
    for (const Value& item : local.get("version").elements()) localItems[item.get("path").asString()] = item;
    std::set<std::string> changed;
    for (const Value& item : served.get("version").elements()) {
        const std::string path = item.get("path").asString();
        SCOPED_TRACE(path);
        ASSERT_TRUE(localItems.count(path)) << "the update lists the same units";
        // Every unit is served, changed or not: a client without packaged content fetches them all.
        const auto unit = get("static/" + flag + "/" + path);
        ASSERT_EQ(unit.status, 200);
        EXPECT_EQ(item.get("md5").asString(), md5(unit.body)) << "served byte for byte";
        EXPECT_EQ(item.get("size").toNumber(), double(unit.body.size()));
        if (item.get("md5").asString() == localItems.at(path).get("md5").asString()) {
            EXPECT_EQ(item.get("size").toNumber(), localItems.at(path).get("size").toNumber());
            continue;
        }
        changed.insert(path);
    }
    EXPECT_EQ(changed, changes);
    EXPECT_EQ(served.get("version").length(), local.get("version").length());

    // A changed atlas unpacks into the newer atlas: the base fragments with the update's laid over.
    for (const std::string& atlas : namesIn(kSources / "update/atlases")) {
        putStorage("update.zip", get("static/" + flag + "/" + placeOf(atlas) + ".zip").body);
        const auto inside = unpack(platform::File::applicationStorageDirectory().resolvePath("update.zip"));
        auto spec = uiatlas::AtlasManifest::load(tools::ToolFiles::expand({kSources / "atlases" / atlas}, ".json"));
        spec = uiatlas::AtlasManifest::update(spec,
                                              tools::ToolFiles::expand({kSources / "update/atlases" / atlas}, ".json"));
        ASSERT_TRUE(inside.count(atlas + ".xml") && inside.count(atlas + ".ctf"));
        expectAtlasHolds(inside.at(atlas + ".xml"), inside.at(atlas + ".ctf"), spec);
    }
}

TEST_F(ServedContent, TheWebFolderServesTheGameConfigurationAndThePublishedVersion)
{
    // Where the settings' general content base points by default: a folder of the stand-in.
    const auto* key = qz::common::ClientSettings::find("generalContentBase");
    ASSERT_NE(key, nullptr);
    const std::string base = json(std::string(key->defaultJson)).asString();
    ASSERT_EQ(base.rfind("${BASE}", 0), 0u) << base;
    const std::string web = base.substr(std::string("${BASE}").size());
    const auto config = get(web + "GAMECONFIG.json?rnd=0.5");
    ASSERT_EQ(config.status, 200);
    const Value game = json(config.body);
    EXPECT_TRUE(game.get("CZ").isNumber());
    EXPECT_TRUE(game.get("kuafu").get("allopen").isString());
    EXPECT_TRUE(game.get("kuafu").get("serverids").isArray());
    EXPECT_TRUE(game.get("REWARD_OPEN").isNumber());
    EXPECT_TRUE(game.get("fuseMembers").isArray());

    // The published version equals the installed one, so a run shows no update prompt.
    const auto published = get(web + "iosversion.json?r=0.5");
    ASSERT_EQ(published.status, 200);
    const std::string installed = read(kOut / "app/iosversion.json");
    EXPECT_EQ(published.body, installed);
    EXPECT_GT(Value(installed).toNumber(), 0);
}

// The server list's advert names a picture of the stand-in's: it is served, a picture of its own.
TEST_F(ServedContent, TheAdvertOfTheServerListIsServed)
{
    const Value list = json(read(fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/account/server_status2.json"));
    const std::string image = list.get("adinfo").get("image").asString();
    ASSERT_EQ(image.rfind("${BASE}", 0), 0u) << image;
    const auto r = get(image.substr(std::string("${BASE}").size()) + "?v=1");
    ASSERT_EQ(r.status, 200);
    const auto picture =
        platform::ImageCodec::decodePng(std::span(reinterpret_cast<const std::uint8_t*>(r.body.data()), r.body.size()));
    EXPECT_EQ(picture.width(), 508);
    EXPECT_EQ(picture.height(), 696);
}

TEST_F(ContentOutput, TheApplicationDirectoryHoldsTheShellsFiles)
{
    const Value config = json(read(kOut / "app/QZCONFIG.json"));
    EXPECT_TRUE(config.get("cid").isString());
    EXPECT_EQ(config.get("countlykey"), Value("")) << "no real key";
    const std::string descriptor = read(kOut / "app/application.xml");
    EXPECT_NE(descriptor.find("<versionNumber>1.3.0</versionNumber>"), std::string::npos);

    // The packs carry no code: one record naming the pack and its content version.
    const std::map<std::string, std::string> packs = {{"QZMainWelcome", read(kOut / "app/QZMainWelcome.pak")},
                                                      {"QZMainContent", archive().at("quillframe/QZMainContent.pak")}};
    for (const auto& [name, bytes] : packs) {
        const auto records = tools::pakwriter::PackageWriter::read(bytes);
        ASSERT_EQ(records.size(), 1u) << name;
        EXPECT_EQ(records[0].fileName, "pack.json");
        const Value record = json(records[0].data);
        EXPECT_EQ(record.get("pack"), Value(name));
        EXPECT_TRUE(record.get("contentVersion").isString()) << name;
    }
}

TEST_F(ContentOutput, CompiledFontsHoldTheirCharacters)
{
    const auto font = [](const char* xml, const unsigned char* ctf, std::size_t size) {
        auto bytes = std::make_shared<base::ByteArray>(std::string(reinterpret_cast<const char*>(ctf), size));
        return base::make<engine::text::BitmapFont>(engine::textures::Texture::fromCtfData(bytes, 1, false), xml);
    };
    using content::FontData;
    const auto label = font(FontData::kLabelFontXml, FontData::kLabelFontCtf, FontData::kLabelFontCtfSize);
    const auto common = font(FontData::kCommonFontXml, FontData::kCommonFontCtf, FontData::kCommonFontCtfSize);
    const auto blood =
        font(FontData::kFontBloodInFightXml, FontData::kFontBloodInFightCtf, FontData::kFontBloodInFightCtfSize);
    EXPECT_EQ(label->name(), "LabelFont");
    EXPECT_EQ(common->name(), "CommonFont");
    EXPECT_EQ(blood->name(), "FontBloodInFight");
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        EXPECT_NE(label->getChar(c), nullptr) << int(c);
        EXPECT_NE(common->getChar(c), nullptr) << int(c);
    }
    // The label font has no Chinese; the common font has what the client and the tables write.
    EXPECT_EQ(label->getChar(U'网'), nullptr);
    for (char32_t c : std::u32string(U"网络连接失败！疾风月华")) EXPECT_NE(common->getChar(c), nullptr) << int(c);
    for (char32_t c : std::u32string(U"0123456789+-")) EXPECT_NE(blood->getChar(c), nullptr) << int(c);
    label->dispose();
    common->dispose();
    blood->dispose();
}

} // namespace
