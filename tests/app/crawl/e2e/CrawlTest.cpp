// The crawl: the program's run in this process, headless on the stepped clock, against the
// stand-in over the content build, signed in through the channel to the home page, then every
// screen walked through its own controls to a bounded depth (Crawler.h). The report lands in the
// build folder's crawl/ (report.md, report.json, one picture per screen reached, named after its
// page code or pop-up class), and its counts are printed at the end.
//
// QZ_CRAWL_DEPTH sets the depth (2 by default, what the test suite runs; scripts/crawl runs the
// full depth) and QZ_CRAWL_TAPS the taps per screen.
//
// What must hold: no trace of a missing region; no request the stand-in had no fixture for; every
// screen reached left by its own way back; no secret in the trace, the stand-in's log or any text
// the pictures show. Back home after the walk, every screen reached is visited once more (the
// replay): the live display objects, textures and listeners after it keep within 5% of their count
// before it, or the report names the screens whose visits left the growth (a leak). The walk's own
// growth, from the first visits, is what the run keeps by design for its whole length (below): the
// test holds it to the growth known, as it holds the codes and classes left unexplained to their
// number at depth 2.
#include "Crawler.h"

#include "app/ClientRun.h"
#include "base/Json.h"
#include "base/Value.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Stage.h"
#include "kit/core/PopUpManager.h"
#include "qz/API.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/data/UiTypeTable.h"
#include "support/ClientDriver.h"
#include "support/RenderFixtures.h"
#include "support/SignInSteps.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;
using qz::game::handlers::ScreenDirectory;

namespace {

constexpr const char* kAccount = "standin-player";
constexpr const char* kChannelToken = "standin-channel-token";
// Secret settings given to the run, beside what the stand-in's fixtures and the channel give it:
// none may show in the trace, the stand-in's log or a picture's texts.
constexpr const char* kPaySigningKey = "crawl-pay-signing-key";
constexpr const char* kRechargeSigningKey = "c0ffee00c0ffee00c0ffee00c0ffee00";
constexpr const char* kSecrets[] = {"standin-game-token", "standin-session-1", "standin-sig",
                                    kChannelToken,        kPaySigningKey,      kRechargeSigningKey};

// Why a page code or a screen class is not reached from the home page, where the walk cannot
// tell by itself (the registry's levels, the placeholders and the stand-in forms it tells): the
// lines of hidden/*.txt, "NAME: condition" (hidden/README.md).
struct HiddenTable {
    std::map<std::string, std::string> conditions;
    std::vector<std::string> faults; // a line that is no condition, a name given twice
};

HiddenTable readHidden(const fs::path& dir)
{
    HiddenTable table;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    if (ec) table.faults.push_back(dir.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.empty() || line[0] == '#') continue;
            const std::size_t colon = line.find(": ");
            const std::string where = file.filename().string() + ":" + std::to_string(n);
            if (colon == std::string::npos || colon == 0 || line.find(' ') < colon) {
                table.faults.push_back(where + ": not \"NAME: condition\"");
                continue;
            }
            const std::string name = line.substr(0, colon);
            if (!table.conditions.emplace(name, line.substr(colon + 2)).second)
                table.faults.push_back(where + ": " + name + " is given again");
        }
    }
    return table;
}

// The growth of the live counts over the walk: what the run keeps from a first use on for its whole
// length, which no logout releases either: the top bars made once (the arena's, the settings', the
// dungeons'), the render batches the busiest frame needed, the fonts and colour textures, the
// atlases of texture pool 0 (a third more objects at depth 2). The walk's later visits of a screen
// show growth too (report.md, "Left on the walk's later visits"), but there it is the caches a
// first visit of another screen filled: the replay, whose visits all come after every first one,
// shows none.
constexpr double kKnownGrowth = 0.40;
// The codes and classes the walk neither reaches nor explains yet at depth 2 (report.md lists them;
// 103 today, with a margin for a reply that comes a frame later on a busy machine). At full depth
// (scripts/crawl) none is left.
constexpr std::size_t kKnownUnexplained = 106;

std::size_t depthSetting(const char* name, std::size_t fallback)
{
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    if (std::string(v) == "full") return 99;
    return std::size_t(std::strtoul(v, nullptr, 10));
}

qz::game::handlers::GameHandle& handle()
{
    return qz::game::handlers::GameHandle::getInstance();
}

std::string roadText(const std::vector<crawl::Tap>& road)
{
    if (road.empty()) return "(home)";
    std::string text;
    for (const auto& t : road) text += (text.empty() ? "" : " > ") + t.label;
    return text;
}

std::string signedCount(std::int64_t n)
{
    return (n > 0 ? "+" : "") + std::to_string(n);
}

struct Unreached {
    std::string name;
    std::string condition; // empty: unexplained
};

// The condition that hides a code or a class, or empty.
std::string hiddenBy(const std::string& name, bool code, int playerLevel, const HiddenTable& hidden)
{
    if (const auto it = hidden.conditions.find(name); it != hidden.conditions.end()) return it->second;
    auto& directory = ScreenDirectory::getInstance();
    if (code) {
        const auto rows = qz::ui::data::UiTypeTable::rows();
        bool registered = false, allPlaceholders = true;
        int level = 0;
        for (const auto& row : rows) {
            if (row.code != name) continue;
            if (!registered) level = row.options.level;
            registered = true;
            const auto standing = directory.standingOf(row.cla);
            if (standing && *standing == ScreenDirectory::Standing::Screen) allPlaceholders = false;
        }
        if (!registered) return "registered to no page: a switch to it does nothing";
        if (level > playerLevel)
            return "opens at level " + std::to_string(level) + " (the player is " + std::to_string(playerLevel) + ")";
        if (allPlaceholders) return "its page classes stand as placeholders (not built)";
        return {};
    }
    const auto standing = directory.standingOf(name);
    if (standing == ScreenDirectory::Standing::Placeholder)
        return "a placeholder of the game package: no screen of its own stands under the name";
    if (standing == ScreenDirectory::Standing::PagePlaceholder) return "the interface's placeholder: not built";
    if (standing == ScreenDirectory::Standing::StandIn) return "a least form (stand-in) until its screen is built";
    return {};
}

base::Value strings(const std::vector<std::string>& list)
{
    std::vector<base::Value> out;
    for (const auto& s : list) out.emplace_back(s);
    return base::Value::array(std::move(out));
}

struct Report {
    std::size_t screens = 0, states = 0, explored = 0, taps = 0, fights = 0, typed = 0;
    std::size_t codes = 0, codesReached = 0, classes = 0, classesReached = 0;
    std::vector<Unreached> unreachedCodes, unreachedClasses;
    std::size_t unexplained = 0;
    std::vector<std::string> leaks;
    std::vector<std::string> hiddenFaults; // lines of hidden/*.txt that are no condition
    std::vector<std::string> stale;        // names given a condition that the walk reached
    crawl::Counts before, after, emptied;
    crawl::Counts later; // what the screens' later visits left, summed
    // Every screen visited once more after the walk: the counts before and after.
    crawl::Counts replayBefore, replayAfter;
    std::size_t replayed = 0, replayBroken = 0;
};

std::string summary(const Report& r)
{
    char text[1000];
    std::snprintf(
        text, sizeof text,
        "crawl: %zu screens reached (and %zu states of them; %zu explored, %zu taps, %zu texts typed, %zu "
        "fights); page codes %zu of "
        "%zu, screen "
        "classes %zu of %zu; %zu unreached codes and %zu unreached classes, %zu unexplained; back home "
        "(page cache kept / emptied): live objects %lld -> %lld / %lld, textures %lld -> %lld / %lld, "
        "listeners %lld -> %lld / %lld; left by later visits: %+lld objects, %+lld textures, %+lld listeners; "
        "the %zu screens visited again: objects %lld -> %lld, textures %lld -> %lld, listeners %lld -> %lld",
        r.screens, r.states, r.explored, r.taps, r.typed, r.fights, r.codesReached, r.codes, r.classesReached,
        r.classes, r.unreachedCodes.size(), r.unreachedClasses.size(), r.unexplained, (long long)r.before.objects,
        (long long)r.after.objects, (long long)r.emptied.objects, (long long)r.before.textures,
        (long long)r.after.textures, (long long)r.emptied.textures, (long long)r.before.listeners,
        (long long)r.after.listeners, (long long)r.emptied.listeners, (long long)r.later.objects,
        (long long)r.later.textures, (long long)r.later.listeners, r.replayed, (long long)r.replayBefore.objects,
        (long long)r.replayAfter.objects, (long long)r.replayBefore.textures, (long long)r.replayAfter.textures,
        (long long)r.replayBefore.listeners, (long long)r.replayAfter.listeners);
    return text;
}

// Writes report.md and report.json into `dir`; gives the counts.
Report writeReport(const crawl::Crawler& crawler, const fs::path& dir, const std::set<std::string>& signInCodes,
                   const std::set<std::string>& signInClasses, const HiddenTable& hidden, std::size_t depth,
                   double seconds)
{
    Report r;
    r.hiddenFaults = hidden.faults;
    const int level = handle().data() && handle().data()->player ? handle().data()->player->level : 0;
    std::set<std::string> codes = crawler.codesSeen(), classes = crawler.classesSeen();
    codes.insert(signInCodes.begin(), signInCodes.end());
    classes.insert(signInClasses.begin(), signInClasses.end());
    for (const auto code : qz::ui::data::QzUiType::all) {
        ++r.codes;
        if (codes.count(std::string(code))) {
            ++r.codesReached;
            continue;
        }
        r.unreachedCodes.push_back({std::string(code), hiddenBy(std::string(code), true, level, hidden)});
    }
    for (const std::string& name : ScreenDirectory::getInstance().names()) {
        ++r.classes;
        if (classes.count(name)) {
            ++r.classesReached;
            continue;
        }
        r.unreachedClasses.push_back({name, hiddenBy(name, false, level, hidden)});
    }
    for (const auto* list : {&r.unreachedCodes, &r.unreachedClasses}) {
        for (const auto& u : *list) r.unexplained += u.condition.empty();
    }
    // A condition for a name nobody knows is a slip of the pen; one for a name reached is stale.
    {
        const std::vector<std::string> names = ScreenDirectory::getInstance().names();
        std::set<std::string> known(names.begin(), names.end());
        for (const auto code : qz::ui::data::QzUiType::all) known.insert(std::string(code));
        for (const auto& [name, condition] : hidden.conditions) {
            if (!known.count(name))
                r.hiddenFaults.push_back(name + ": neither a page code nor a screen class");
            else if (codes.count(name) || classes.count(name))
                r.stale.push_back(name);
        }
    }
    for (const auto& [id, s] : crawler.screens()) (id == s.base ? r.screens : r.states) += 1;
    r.taps = crawler.tapsDone();
    r.typed = crawler.typed();
    r.fights = std::size_t(crawler.fights());
    r.before = crawler.before();
    r.after = crawler.after();
    r.emptied = crawler.afterEmptied();
    for (const auto& [id, s] : crawler.screens()) r.explored += s.explored;
    for (const auto& [id, g] : crawler.growth()) {
        r.later.objects += g.objects;
        r.later.textures += g.textures;
        r.later.listeners += g.listeners;
    }
    r.replayBefore = crawler.replayBefore();
    r.replayAfter = crawler.replayAfter();
    r.replayed = crawler.replayed();
    r.replayBroken = crawler.replayBroken().size();
    // A leak: the replay's visits left more than 5% of what lived before it, put to the screen
    // whose visit left the most.
    auto over = [](std::int64_t before, std::int64_t after) { return double(after) > double(before) * 1.05; };
    auto worst = [&](std::int64_t crawl::Counts::*field) {
        std::string name;
        std::int64_t most = 0;
        for (const auto& [id, g] : crawler.replayGrowth()) {
            if (g.*field > most) most = g.*field, name = id;
        }
        return name.empty() ? std::string("(no screen)") : name + " (" + signedCount(most) + ")";
    };
    const std::pair<const char*, std::int64_t crawl::Counts::*> fields[] = {
        {"display objects", &crawl::Counts::objects},
        {"textures", &crawl::Counts::textures},
        {"listeners", &crawl::Counts::listeners}};
    for (const auto& [what, field] : fields) {
        if (over(r.replayBefore.*field, r.replayAfter.*field))
            r.leaks.push_back(std::string(what) + " " + std::to_string(r.replayBefore.*field) + " -> " +
                              std::to_string(r.replayAfter.*field) + " over the replay, most left by " + worst(field));
    }

    std::ofstream md(dir / "report.md");
    md << "# The crawl\n\n"
       << summary(r) << "\n\nDepth " << depth << ", " << seconds << " s.\n\n## Screens reached\n\n";
    md << "| screen | depth | road | requests | way back |\n|---|---|---|---|---|\n";
    base::Value jsonScreens = base::Value::array();
    for (const std::string& id : crawler.order()) {
        const crawl::Screen& s = crawler.screens().at(id);
        std::string requests;
        for (const auto& q : s.requests) requests += (requests.empty() ? "" : "; ") + q;
        md << "| " << id << " | " << s.depth << " | " << roadText(s.road) << " | " << requests << " | "
           << (s.noWayBack.empty() ? (s.wayBack.empty() ? std::string("(home)") : s.wayBack) : "NO: " + s.noWayBack)
           << (s.roadBroken.empty() ? "" : "; " + s.roadBroken) << " |\n";
        base::Value road = base::Value::array();
        for (const auto& t : s.road) road.push(base::Value::object({{"path", t.path}, {"label", t.label}}));
        base::Value taps = base::Value::array();
        for (const auto& t : s.taps)
            taps.push(base::Value::object({{"control", t.tap.label},
                                           {"path", t.tap.path},
                                           {"shown", t.shown},
                                           {"fight", t.fight},
                                           {"requests", strings(t.requests)}}));
        jsonScreens.push(base::Value::object({{"id", id},
                                              {"depth", double(s.depth)},
                                              {"road", road},
                                              {"requests", strings(s.requests)},
                                              {"picture", s.picture.filename().string()},
                                              {"explored", s.explored},
                                              {"wayBack", s.wayBack},
                                              {"noWayBack", s.noWayBack},
                                              {"roadBroken", s.roadBroken},
                                              {"taps", taps}}));
    }
    auto unreachedJson = [](const std::vector<Unreached>& list) {
        base::Value out = base::Value::array();
        for (const auto& u : list)
            out.push(base::Value::object(
                {{"name", u.name}, {"condition", u.condition.empty() ? std::string("unexplained") : u.condition}}));
        return out;
    };
    auto unreachedMd = [&](const char* title, const std::vector<Unreached>& list) {
        md << "\n## " << title << "\n\n";
        for (const auto& u : list)
            md << "- " << u.name << ": " << (u.condition.empty() ? "unexplained" : u.condition) << "\n";
    };
    unreachedMd("Page codes never reached", r.unreachedCodes);
    unreachedMd("Screen classes never reached", r.unreachedClasses);
    md << "\n## Conditions given for screens reached (stale lines of hidden/)\n\n";
    for (const auto& n : r.stale) md << "- " << n << "\n";
    md << "\n## Requests without a stand-in fixture\n\n";
    base::Value unanswered = base::Value::array();
    for (const auto& [what, screen] : crawler.unanswered()) {
        md << "- " << what << " (first from " << screen << ")\n";
        unanswered.push(base::Value::object({{"request", what}, {"screen", screen}}));
    }
    md << "\n## Screens with no way back\n\n";
    std::vector<std::string> noWay;
    for (const auto& [id, s] : crawler.screens()) {
        if (!s.noWayBack.empty()) noWay.push_back(id + ": " + s.noWayBack);
    }
    for (const auto& id : crawler.noWayBackOthers()) noWay.push_back(id + ": shown on a way back, left by the switch");
    for (const auto& n : noWay) md << "- " << n << "\n";
    md << "\n## Missing regions\n\n";
    for (const auto& m : crawler.missingRegions()) md << "- " << m << "\n";
    md << "\n## Busy indicator left on\n\n";
    for (const auto& m : crawler.stuck()) md << "- " << m << "\n";
    md << "\n## Live counts\n\n";
    for (const auto& l : r.leaks) md << "- LEAK: " << l << "\n";
    md << "\nLeft by the replay's visit of a screen (" << r.replayed << " screens visited again, " << r.replayBroken
       << " whose road no longer led there):\n\n";
    for (const auto& [id, g] : crawler.replayGrowth()) {
        if (g.objects || g.textures || g.listeners)
            md << "- left by " << id << ": " << signedCount(g.objects) << " objects, " << signedCount(g.textures)
               << " textures, " << signedCount(g.listeners) << " listeners\n";
    }
    md << "\nLeft on the walk's later visits of a screen (each visit's growth, summed; the caches filled by "
          "another screen's first visit count here too):\n\n";
    for (const auto& [id, g] : crawler.growth()) {
        if (g.objects || g.textures || g.listeners)
            md << "- left by " << id << " (" << g.visits << " later visits): " << signedCount(g.objects) << " objects, "
               << signedCount(g.textures) << " textures, " << signedCount(g.listeners) << " listeners\n";
    }
    md << "\nKept after a first visit (caches and instances made once):\n\n";
    for (const auto& [id, g] : crawler.firstGrowth()) {
        if (g.objects || g.textures || g.listeners)
            md << "- after " << id << ": " << signedCount(g.objects) << " objects, " << signedCount(g.textures)
               << " textures, " << signedCount(g.listeners) << " listeners\n";
    }

    base::Value json = base::Value::object(
        {{"summary", summary(r)},
         {"depth", double(depth)},
         {"seconds", seconds},
         {"screens", jsonScreens},
         {"unreachedCodes", unreachedJson(r.unreachedCodes)},
         {"unreachedClasses", unreachedJson(r.unreachedClasses)},
         {"unanswered", unanswered},
         {"staleConditions", strings(r.stale)},
         {"noWayBack", strings(noWay)},
         {"missingRegions", strings(crawler.missingRegions())},
         {"busyIndicatorLeft", strings(crawler.stuck())},
         {"leaks", strings(r.leaks)},
         {"counts", base::Value::object({{"before", base::Value::object({{"objects", double(r.before.objects)},
                                                                         {"textures", double(r.before.textures)},
                                                                         {"listeners", double(r.before.listeners)}})},
                                         {"after", base::Value::object({{"objects", double(r.after.objects)},
                                                                        {"textures", double(r.after.textures)},
                                                                        {"listeners", double(r.after.listeners)}})},
                                         {"afterPageCacheEmptied",
                                          base::Value::object({{"objects", double(r.emptied.objects)},
                                                               {"textures", double(r.emptied.textures)},
                                                               {"listeners", double(r.emptied.listeners)}})}})}});
    std::ofstream(dir / "report.json") << *base::Json::stringify(json, 2) << "\n";
    return r;
}

} // namespace

TEST(Crawl, EveryScreenFromTheHomePageThroughItsOwnControls)
{
    const std::size_t depth = depthSetting("QZ_CRAWL_DEPTH", 2);
    const std::size_t taps = depthSetting("QZ_CRAWL_TAPS", 40);
    e2e::ClientWorld world(QZ_CONTENT_DIR);
    world.startServer();
    {
        // Secret keys in the settings, which nothing may show.
        std::ifstream in(world.settingsFile());
        const base::Value settings = base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        settings.set("paySigningKey", base::Value(kPaySigningKey));
        settings.set("rechargeSigningKey", base::Value(kRechargeSigningKey));
        std::ofstream(world.settingsFile()) << *base::Json::stringify(settings, 2);
    }
    tools::standin::Server& server = world.server();
    const fs::path build = fs::path(QZ_CONTENT_DIR).parent_path();
    const fs::path dir = build / "crawl";
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) fs::remove(entry.path());
    }
    e2e::ClientDriver driver(build / "crawl-steps");
    driver.drawOnlyPictures(true);

    crawl::Settings settings;
    settings.maxDepth = depth;
    settings.tapsPerScreen = taps;
    settings.pictures = dir;
    settings.fixtures = {fs::path(QZ_CONTENT_DIR) / "standin"};
    for (const auto& f : tools::standin::Options::defaultFixtureList()) settings.fixtures.push_back(f);
    settings.traceSince = [&](std::size_t from) { return driver.traceSince(from); };
    crawl::Crawler crawler(settings, server);
    const HiddenTable hidden = readHidden(fs::path(QZ_SOURCE_DIR) / "tests/app/crawl/e2e/hidden");

    std::set<std::string> signInCodes, signInClasses;
    std::vector<e2e::Step> steps;
    steps.push_back(
        {"login-page",
         {},
         [&] { return ClientRun::shows("00") && driver.traced("DataCenter: the game configuration arrived"); },
         [&] { signInCodes.insert("00"); },
         4000});
    e2e::SignIn signIn;
    signIn.account = kAccount;
    signIn.channelToken = kChannelToken;
    signIn.serverListShown = [&] { signInClasses.insert({"LoginPage2", "SelectetChanelPage", "ADPopWindow"}); };
    signIn.entered = [&] {
        const auto& data = handle().data();
        return ClientRun::shows("01") && handle().ui()->barsShown() && data && data->player &&
               qz::ui::common::Loading::isLoading() == false;
    };
    signIn.enterBudget = 1200;
    for (auto& step : e2e::channelSignIn(std::move(signIn))) steps.push_back(std::move(step));
    const auto began = std::chrono::steady_clock::now();
    // The report is written while the client still runs (the directory and the player are its).
    Report report;
    double seconds = 0;
    steps.push_back({"crawl",
                     {},
                     [&] { return crawler.step(); },
                     [&] {
                         seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                         report = writeReport(crawler, dir, signInCodes, signInClasses, hidden, depth, seconds);
                     },
                     INT_MAX,
                     3600});

    const e2e::Outcome run = driver.run(world, steps);
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    EXPECT_EQ(run.status, 0) << run.err;

    // No missing region anywhere in the run.
    std::vector<std::string> missing;
    for (const auto& line : run.trace) {
        if (line.find(": no region \"") != std::string::npos) missing.push_back(line);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(crawler.missingRegions(), std::vector<std::string>{});
    // The conditions' table reads whole.
    EXPECT_EQ(report.hiddenFaults, std::vector<std::string>{});
    // Every request answered from a fixture.
    for (const auto& [what, screen] : crawler.unanswered())
        ADD_FAILURE() << what << " from " << screen << " went unanswered";
    // Every screen left by its own way back.
    for (const auto& [id, s] : crawler.screens()) EXPECT_EQ(s.noWayBack, "") << id;
    for (const auto& id : crawler.noWayBackOthers()) ADD_FAILURE() << id << " showed on a way back and had none";
    // The live counts back home: a growth beyond the known one is a new leak (report.md names the
    // screens whose later visits left it).
    std::string leaks;
    for (const auto& l : report.leaks) leaks += l + "\n";
    EXPECT_LE(double(report.emptied.objects), double(report.before.objects) * (1 + kKnownGrowth)) << leaks;
    EXPECT_LE(double(report.emptied.listeners), double(report.before.listeners) * (1 + kKnownGrowth)) << leaks;
    EXPECT_EQ(leaks, "") << "see " << (dir / "report.md").string();
    if (depth == 2) {
        EXPECT_LE(report.unexplained, kKnownUnexplained) << "see " << (dir / "report.md").string();
    }
    for (const auto& l : report.leaks) std::printf("crawl: open: %s\n", l.c_str());

    // No secret in the trace, the stand-in's log or the pictures' texts.
    e2e::Outcome shown = run;
    for (const auto& [id, s] : crawler.screens()) shown.ended.push_back({id, 0, 0, s.picture, s.texts});
    const std::vector<std::string> log = world.serverLog();
    EXPECT_EQ(e2e::secretsShown(shown, log, {std::begin(kSecrets), std::end(kSecrets)}), std::vector<std::string>{});

    std::printf("%s\ncrawl: depth %zu in %.1f s; the report: %s\n", summary(report).c_str(), depth, seconds,
                (dir / "report.md").string().c_str());
    world.stopServer();
}
