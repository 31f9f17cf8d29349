// The crawl: the program's run in this process, headless on the stepped clock, against the
// stand-in over the content build, signed in through the channel to the home page, then every
// screen walked through its own controls to a bounded depth (Crawler.h). The report lands in the
// build folder's crawl/ (report.md, report.json, one picture per screen reached, named after its
// page code or pop-up class), and its counts are printed at the end.
//
// QZ_CRAWL_DEPTH sets the depth (2 by default, what the test suite runs; scripts/crawl runs the
// full depth), QZ_CRAWL_TAPS the taps per screen and QZ_CRAWL_WORLD the stand-in's world walked
// (main by default; scripts/crawl --world all walks each in a run of its own and the last merges
// their walks into the report, RoadMap.h).
//
// What must hold: no trace of a missing region; no request the stand-in had no fixture for; every
// screen reached left by its own way back; no secret in the trace, the stand-in's log or any text
// the pictures show. Back home after the walk, every screen reached is visited once more (the
// replay): the live display objects, textures and listeners after it keep within 5% of their count
// before it, or the report names the screens whose visits left the growth (a leak). The walk's own
// growth, from the first visits, is what the run keeps by design for its whole length (below): the
// test holds it to the growth known. Every code and class no world walked reaches is hidden by a
// condition (hidden/) or lies on a road of the map (roads.txt) beyond the depth walked or in a
// world not walked; one that is neither is unexplained, and fails the crawl's last run, as does a
// line of the map that the walks do not bear out.
#include "Crawler.h"
#include "RoadMap.h"

#include "app/ClientRun.h"
#include "base/Json.h"
#include "base/Value.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PopUpManager.h"
#include "qz/API.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/data/UiTypeTable.h"
#include "qz/ui/displays/create/SelectPlayerPage.h"
#include "qz/ui/displays/create/TeamCreateWindow.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "support/ClientDriver.h"
#include "support/RenderFixtures.h"
#include "support/ScreenFaults.h"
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
#include <set>
#include <string_view>

namespace fs = std::filesystem;
using qz::game::handlers::ScreenDirectory;

namespace {

constexpr const char* kAccount = "standin-player";
constexpr const char* kChannelToken = "standin-channel-token";
// Secret settings given to the run, beside what the stand-in's fixtures and the channel give it:
// none may show in the trace, the stand-in's log or a picture's texts.
constexpr const char* kPaySigningKey = "crawl-pay-signing-key";
constexpr const char* kRechargeSigningKey = "c0ffee00c0ffee00c0ffee00c0ffee00";
constexpr const char* kSecrets[] = {"standin-game-token", "standin-new-game-token", "standin-session-1", "standin-sig",
                                    kChannelToken,        kPaySigningKey,           kRechargeSigningKey};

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
// How long a new player's landing is watched for the guide's overlay (frames).
constexpr int kGuideFrames = 120;
std::size_t depthSetting(const char* name, std::size_t fallback)
{
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    if (std::string(v) == "full") return crawl::kFullDepth;
    return std::size_t(std::strtoul(v, nullptr, 10));
}

std::string textSetting(const char* name, const char* fallback = "")
{
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}

std::vector<std::string> listSetting(const char* name)
{
    std::vector<std::string> out;
    std::string rest = textSetting(name);
    for (std::size_t at; !rest.empty(); rest = at == std::string::npos ? std::string() : rest.substr(at + 1)) {
        at = rest.find(',');
        if (const std::string item = rest.substr(0, at); !item.empty()) out.push_back(item);
    }
    return out;
}

qz::game::handlers::GameHandle& handle()
{
    return qz::game::handlers::GameHandle::getInstance();
}

// The sign-in's further road for an account without a player: the leader selection "08", where a
// portrait is tapped, then the team naming window over the home page, whose random name is
// confirmed by its button. Each is tapped once, where it shows.
class NewPlayer {
public:
    // One frame of it: true while that road is under way.
    bool step(std::set<std::string>& codes, std::set<std::string>& classes)
    {
        using qz::ui::common::QZPopUpManager;
        using qz::ui::displays::create::SelectPlayerPage;
        using qz::ui::displays::create::TeamCreateWindow;
        if (ClientRun::shows("08")) {
            codes.insert("08");
            chose_ = true;
            const auto page = std::dynamic_pointer_cast<SelectPlayerPage>(
                handle().getUiFromStage(ScreenDirectory::getInstance().find("SelectPlayerPage")));
            if (!page) return true;
            classes.insert("SelectPlayerPage");
            if (page->atlasLoadComplete() && page->portrait(1)) tapOnce(page->portrait(1));
            return true;
        }
        const auto window = std::dynamic_pointer_cast<TeamCreateWindow>(
            QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<TeamCreateWindow>()));
        if (!window || !chose_) return false;
        classes.insert("TeamCreateWindow");
        if (window->input() && !window->input()->text().empty() && window->createBtn()) tapOnce(window->createBtn());
        return true;
    }
    bool isNew() const { return chose_; }
    std::string road() const { return chose_ ? "(the sign-in: a leader chosen, the team named)" : "(the sign-in)"; }
    std::string landing() const
    {
        const std::string road =
            chose_ ? "signed in through the channel and server 1, then the leader selection (the middle portrait) and "
                     "the team naming (its random name confirmed)"
                   : "signed in through the channel and server 1";
        if (ended)
            return road + "; the game server ended the session as the game was entered (the disconnect pop-up, "
                          "whose OK leaves the game): walked to its landing screen, the pop-up over the home page, "
                          "only";
        return road + (guided ? "; the new player's guide holds the screens to its own road (its overlay takes the "
                                "touches, a guided page has no way back): walked to its landing screen, the home "
                                "page under the guide, only"
                              : "; walked from the home page it lands on");
    }
    // The new player's guide is under way once the game is entered.
    bool guided = false;
    // The session ended as the game was entered: the disconnect pop-up shows, and its only way
    // leaves the game.
    bool ended = false;

private:
    void tapOnce(const std::shared_ptr<engine::display::DisplayObject>& part)
    {
        if (tapped_.lock() == part) return;
        tapped_ = part;
        e2e::ClientDriver::tapMiddle(*part);
    }

    bool chose_ = false;
    std::weak_ptr<engine::display::DisplayObject> tapped_;
};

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
    std::string worlds; // the worlds walked, each with its depth
    std::size_t codes = 0, codesReached = 0, classes = 0, classesReached = 0;
    std::vector<Unreached> unreachedCodes, unreachedClasses;
    std::size_t unexplained = 0;
    std::vector<std::string> leaks;
    std::vector<std::string> hiddenFaults; // lines of hidden/*.txt that are no condition
    std::vector<std::string> stale;        // names given a condition that the walk reached
    std::vector<std::string> mapFaults;    // lines of the map of roads that read as none
    std::vector<std::string> staleMap;     // lines of the map that the walks did not bear out
    crawl::Counts before, after, emptied;
    crawl::Counts later; // what the screens' later visits left, summed
    // Every screen visited once more after the walk: the counts before and after.
    crawl::Counts replayBefore, replayAfter;
    std::size_t replayed = 0, replayBroken = 0;
    // The texts the pictures of this run's screens do not show whole, that no line of the reviewed
    // table explains: "SCREEN: KIND: TEXT" each.
    std::vector<std::string> unreadable;
    // The taps judged for a dead tap over the worlds walked, the dead ones and those of them the
    // reviewed table explains; this run's that it does not: "SCREEN: ROAD > CONTROL" each.
    std::size_t judged = 0, dead = 0, deadExplained = 0;
    std::vector<std::string> deadTaps;
    // The reviewed table's dead-tap lines that explained a dead tap of the worlds walked.
    std::set<const screen_faults::Explained*> deadLinesUsed;
};

// A screen's fault of the texts its picture does not show whole ("KIND: TEXT") and the reviewed
// line that lists it, or null.
const screen_faults::Explained* explainedUnreadable(const std::string& screen, const std::string& fault)
{
    const std::size_t colon = fault.find(": ");
    if (colon == std::string::npos) return nullptr;
    return screen_faults::explainedBy(screen, fault.substr(0, colon), fault.substr(colon + 2), true);
}

// The reviewed line that explains a dead tap of the control `label` on `screen`, or null.
const screen_faults::Explained* explainedDead(const std::string& screen, const std::string& label)
{
    return screen_faults::explainedBy(screen, screen_faults::kind::kDeadTap, label, true);
}

std::string deadRoad(const std::string& road, const std::string& control)
{
    return (road == "(home)" ? std::string() : road + " > ") + control;
}

std::string summary(const Report& r)
{
    char text[1600];
    std::snprintf(
        text, sizeof text,
        "crawl: worlds %s; page codes %zu of %zu, screen classes %zu of %zu; %zu unreached codes and %zu unreached "
        "classes, %zu unexplained, %zu stale lines of the map of roads; %zu taps judged for a dead tap, %zu dead "
        "(%zu of them explained); this run: %zu screens reached (and %zu "
        "states of them; %zu explored, %zu taps, %zu texts typed, %zu fights); back home "
        "(page cache kept / emptied): live objects %lld -> %lld / %lld, textures %lld -> %lld / %lld, "
        "listeners %lld -> %lld / %lld; left by later visits: %+lld objects, %+lld textures, %+lld listeners; "
        "the %zu screens visited again: objects %lld -> %lld, textures %lld -> %lld, listeners %lld -> %lld",
        r.worlds.c_str(), r.codesReached, r.codes, r.classesReached, r.classes, r.unreachedCodes.size(),
        r.unreachedClasses.size(), r.unexplained, r.staleMap.size(), r.judged, r.dead, r.deadExplained, r.screens,
        r.states, r.explored, r.taps, r.typed, r.fights, (long long)r.before.objects, (long long)r.after.objects,
        (long long)r.emptied.objects, (long long)r.before.textures, (long long)r.after.textures,
        (long long)r.emptied.textures, (long long)r.before.listeners, (long long)r.after.listeners,
        (long long)r.emptied.listeners, (long long)r.later.objects, (long long)r.later.textures,
        (long long)r.later.listeners, r.replayed, (long long)r.replayBefore.objects, (long long)r.replayAfter.objects,
        (long long)r.replayBefore.textures, (long long)r.replayAfter.textures, (long long)r.replayBefore.listeners,
        (long long)r.replayAfter.listeners);
    return text;
}

// The screens this run's walk reached, as the merged report lists them.
std::vector<crawl::WalkedScreen> walkedScreens(const crawl::Crawler& crawler, const fs::path& dir)
{
    std::vector<crawl::WalkedScreen> out;
    for (const std::string& id : crawler.order()) {
        const crawl::Screen& s = crawler.screens().at(id);
        std::string requests;
        for (const auto& q : s.requests) requests += (requests.empty() ? "" : "; ") + q;
        const std::string way =
            (s.noWayBack.empty() ? (s.wayBack.empty() ? std::string("(home)") : s.wayBack) : "NO: " + s.noWayBack) +
            (s.roadBroken.empty() ? "" : "; " + s.roadBroken);
        const std::string picture = s.picture.empty() ? std::string() : s.picture.lexically_relative(dir).string();
        out.push_back({id, s.depth, roadText(s.road), requests, way, picture, s.unreadable, s.deadTaps});
    }
    return out;
}

// Writes report.md and report.json into `dir`, of the worlds walked (`walks`, this run's last; the
// others' kept by their own runs): each screen with the worlds that reached it, each name never
// reached with what hides it, the line of the map of roads for it, or "unexplained"; gives the counts.
Report writeReport(const crawl::Crawler& crawler, const fs::path& dir, const std::vector<crawl::WorldWalk>& walks,
                   const HiddenTable& hidden, const crawl::RoadMap& map, double seconds)
{
    Report r;
    r.hiddenFaults = hidden.faults;
    r.mapFaults = map.faults;
    const int level = handle().data() && handle().data()->player ? handle().data()->player->level : 0;
    std::set<std::string> codes, classes;
    {
        std::set<std::string> allCodes;
        for (const auto code : qz::ui::data::QzUiType::all) allCodes.insert(std::string(code));
        for (const auto& walk : walks) {
            for (const auto& [name, met] : walk.met) (allCodes.count(name) ? codes : classes).insert(name);
        }
    }
    auto condition = [&](const std::string& name, bool code) {
        std::string why = hiddenBy(name, code, level, hidden);
        if (why.empty()) why = crawl::judge(name, map, walks).explains;
        return why;
    };
    for (const auto code : qz::ui::data::QzUiType::all) {
        ++r.codes;
        if (codes.count(std::string(code))) {
            ++r.codesReached;
            continue;
        }
        r.unreachedCodes.push_back({std::string(code), condition(std::string(code), true)});
    }
    for (const std::string& name : ScreenDirectory::getInstance().names()) {
        ++r.classes;
        if (classes.count(name)) {
            ++r.classesReached;
            continue;
        }
        r.unreachedClasses.push_back({name, condition(name, false)});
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
            else if (const auto line = map.lines.find(name); line != map.lines.end())
                r.stale.push_back(name + " (the map of roads has it reached in world " + line->second.world + ")");
        }
    }
    for (const auto& [name, line] : map.lines) {
        if (std::string stale = crawl::judge(name, map, walks).stale; !stale.empty()) r.staleMap.push_back(stale);
    }
    for (const auto& walk : walks)
        r.worlds += (r.worlds.empty() ? "" : ", ") + walk.world + " (depth " + crawl::depthText(walk.depth) + ")";
    for (const auto& walk : walks) {
        r.judged += walk.judged;
        for (const auto& s : walk.screens) {
            for (const std::string& control : s.deadTaps) {
                ++r.dead;
                if (const auto* line = explainedDead(s.id, control)) {
                    ++r.deadExplained;
                    r.deadLinesUsed.insert(line);
                }
            }
        }
    }
    for (const auto& [id, s] : crawler.screens()) {
        for (const std::string& control : s.deadTaps) {
            if (!explainedDead(id, control)) r.deadTaps.push_back(id + ": " + deadRoad(roadText(s.road), control));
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
    md << "# The crawl\n\n" << summary(r) << "\n\n## Worlds walked\n\n";
    base::Value jsonWorlds = base::Value::array();
    for (const auto& walk : walks) {
        md << "- " << walk.world << ": depth " << crawl::depthText(walk.depth) << ", " << walk.screens.size()
           << " screens and states; " << walk.landing << "\n";
        jsonWorlds.push(
            base::Value::object({{"world", walk.world}, {"depth", double(walk.depth)}, {"landing", walk.landing}}));
    }
    md << "\nThis run (" << walks.back().world << "): " << seconds << " s, of them " << crawler.deadTapSeconds()
       << " s the dead-tap check's.\n\n## Screens reached\n\n"
       << "Each screen once, with the worlds that reached it (its depth there) and its road in the first of them; "
          "a road of another world that differs follows it.\n\n"
       << "| screen | worlds | depth | road | requests | way back | picture |\n|---|---|---|---|---|---|---|\n";
    std::vector<std::string> ids;
    std::map<std::string, std::vector<std::pair<std::string, const crawl::WalkedScreen*>>> reachedBy;
    for (const auto& walk : walks) {
        for (const auto& s : walk.screens) {
            auto& by = reachedBy[s.id];
            if (by.empty()) ids.push_back(s.id);
            by.emplace_back(walk.world, &s);
        }
    }
    base::Value jsonReached = base::Value::array();
    for (const std::string& id : ids) {
        const auto& by = reachedBy.at(id);
        const crawl::WalkedScreen& first = *by.front().second;
        std::string worlds, roads = first.road;
        base::Value jsonBy = base::Value::array();
        for (const auto& [world, s] : by) {
            worlds += (worlds.empty() ? "" : ", ") + world + " (" + std::to_string(s->depth) + ")";
            if (s != &first && s->road != first.road) roads += "; in " + world + ": " + s->road;
            jsonBy.push(base::Value::object(
                {{"world", world}, {"depth", double(s->depth)}, {"road", s->road}, {"picture", s->picture}}));
        }
        md << "| " << id << " | " << worlds << " | " << first.depth << " | " << roads << " | " << first.requests
           << " | " << first.wayBack << " | " << first.picture << " |\n";
        jsonReached.push(base::Value::object({{"id", id}, {"worlds", jsonBy}}));
    }
    base::Value jsonScreens = base::Value::array();
    for (const std::string& id : crawler.order()) {
        const crawl::Screen& s = crawler.screens().at(id);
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
    md << "\n## Lines of the map of roads not borne out (stale)\n\n";
    for (const auto& n : r.staleMap) md << "- " << n << "\n";
    for (const auto& n : r.mapFaults) md << "- roads.txt " << n << "\n";
    md << "\n## Texts a player cannot read\n\n"
       << "The texts a screen's picture does not show whole (support/Readability.h), by world; a line of the "
          "reviewed table (support/ScreenFaults.h) explains some.\n\n";
    base::Value jsonUnreadable = base::Value::array();
    for (const auto& walk : walks) {
        for (const auto& s : walk.screens) {
            for (const std::string& fault : s.unreadable) {
                const auto* explained = explainedUnreadable(s.id, fault);
                md << "- " << walk.world << ", " << s.id << ": " << fault
                   << (explained ? std::string(" (explained: ") + explained->reason + ")" : std::string()) << "\n";
                jsonUnreadable.push(base::Value::object({{"world", walk.world},
                                                         {"screen", s.id},
                                                         {"fault", fault},
                                                         {"explained", explained ? explained->reason : ""}}));
            }
        }
    }
    for (const auto& [id, s] : crawler.screens()) {
        for (const std::string& fault : s.unreadable) {
            if (!explainedUnreadable(id, fault)) r.unreadable.push_back(id + ": " + fault);
        }
    }
    md << "\n## Dead taps\n\n"
       << "Taps on an enabled control after which, once every request it sent was answered, the player saw "
          "nothing new (the same screen and pop-ups, no notice, the controls, texts and pictures as they were), "
          "by world, each with its road; a line of the reviewed table (support/ScreenFaults.h) explains those "
          "silent on purpose.\n\n";
    base::Value jsonDead = base::Value::array();
    for (const auto& walk : walks) {
        for (const auto& s : walk.screens) {
            for (const std::string& control : s.deadTaps) {
                const auto* explained = explainedDead(s.id, control);
                md << "- " << walk.world << ", " << s.id << ": " << deadRoad(s.road, control)
                   << (explained ? std::string(" (explained: ") + explained->reason + ")" : std::string()) << "\n";
                jsonDead.push(base::Value::object({{"world", walk.world},
                                                   {"screen", s.id},
                                                   {"road", deadRoad(s.road, control)},
                                                   {"explained", explained ? explained->reason : ""}}));
            }
        }
    }
    md << "\n## This run's walk of world " << walks.back().world
       << "\n\nWhat follows is this run's own (each world's run judges its own walk).\n";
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
         {"worlds", jsonWorlds},
         {"seconds", seconds},
         {"reached", jsonReached},
         {"screens", jsonScreens},
         {"unreachedCodes", unreachedJson(r.unreachedCodes)},
         {"unreachedClasses", unreachedJson(r.unreachedClasses)},
         {"unanswered", unanswered},
         {"staleConditions", strings(r.stale)},
         {"staleRoads", strings(r.staleMap)},
         {"noWayBack", strings(noWay)},
         {"missingRegions", strings(crawler.missingRegions())},
         {"busyIndicatorLeft", strings(crawler.stuck())},
         {"unreadable", jsonUnreadable},
         {"deadTaps", jsonDead},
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
    // The world walked ("main": the fixture world alone), the worlds this crawl walked before it
    // (their walks merged into the report), whether more follow (the report is then not the
    // crawl's last, and names it leaves are not judged), whether the map of roads is written anew.
    const std::string worldName = textSetting("QZ_CRAWL_WORLD", "main");
    const std::vector<std::string> before = listSetting("QZ_CRAWL_MERGE");
    const bool more = !textSetting("QZ_CRAWL_MORE").empty();
    const bool writeMap = !textSetting("QZ_CRAWL_WRITE_MAP").empty();
    std::vector<fs::path> worldFolders;
    if (worldName != "main") worldFolders.push_back(tools::standin::Options::worldFixtures(worldName));
    e2e::ClientWorld world(QZ_CONTENT_DIR);
    world.startServer(worldFolders);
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
    // The crawl's first run empties the folder; a later one its own world's pictures. The main
    // world's pictures lie in the folder itself, another world's in a folder of its name.
    const fs::path pictures = worldName == "main" ? dir : dir / worldName;
    const fs::path walks = dir / "walks";
    if (before.empty()) fs::remove_all(dir);
    fs::create_directories(walks);
    fs::create_directories(pictures);
    for (const auto& entry : fs::directory_iterator(pictures)) {
        if (entry.is_regular_file()) fs::remove(entry.path());
    }
    fs::remove(walks / (worldName + ".json"));
    // The walks of the worlds walked before this one, read once this one is over (a world walked
    // beside it in another run has its walk kept by then).
    std::vector<crawl::WorldWalk> walked;
    auto readWalks = [&] {
        for (const std::string& name : before) {
            std::ifstream in(walks / (name + ".json"));
            if (!in) {
                ADD_FAILURE() << "the walk of world " << name << " is not in " << walks.string();
                continue;
            }
            walked.push_back(crawl::walkFromJson(std::string(std::istreambuf_iterator<char>(in), {})));
            EXPECT_EQ(walked.back().asked, depth) << "world " << name << " was walked to another depth";
        }
    };
    e2e::ClientDriver driver(build / "crawl-steps");
    driver.drawOnlyPictures(true);

    crawl::Settings settings;
    settings.maxDepth = depth;
    settings.tapsPerScreen = taps;
    settings.pictures = pictures;
    settings.fixtures = worldFolders;
    settings.fixtures.push_back(fs::path(QZ_CONTENT_DIR) / "standin");
    for (const auto& f : tools::standin::Options::defaultFixtureList()) settings.fixtures.push_back(f);
    settings.traceSince = [&](std::size_t from) { return driver.traceSince(from); };
    // Made once the game is entered: a new player's guide holds every screen to its own road (its
    // overlay takes the touches, a guided page has no way back), so such a world is walked to its
    // landing screen only, and its walk says so.
    std::unique_ptr<crawl::Crawler> crawler;
    const HiddenTable hidden = readHidden(fs::path(QZ_SOURCE_DIR) / "tests/app/crawl/e2e/hidden");
    const fs::path mapFile = fs::path(QZ_SOURCE_DIR) / "tests/app/crawl/e2e/roads.txt";
    // The map is written only by the full walk's last run, once every world is walked.
    auto mapWritable = [&] {
        std::set<std::string> worlds(before.begin(), before.end()), all = {"main"};
        worlds.insert(worldName);
        for (const auto& name : tools::standin::Options::worldNames()) all.insert(name);
        return !more && depth == crawl::kFullDepth && worlds == all;
    };
    crawl::RoadMap map;
    if (std::ifstream in(mapFile); in) map = crawl::readRoadMap(in);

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
    // An account without a player (the new-account world) goes through the leader selection and
    // the team naming first: a portrait tapped, then the random name confirmed, as a new player
    // does; the walk starts from the home page it lands on.
    auto newPlayer = std::make_shared<NewPlayer>();
    signIn.entered = [&, newPlayer] {
        if (newPlayer->step(signInCodes, signInClasses)) return false;
        const auto& data = handle().data();
        return ClientRun::shows("01") && handle().ui()->barsShown() && data && data->player &&
               qz::ui::common::Loading::isLoading() == false;
    };
    signIn.enterBudget = 2400;
    for (auto& step : e2e::channelSignIn(std::move(signIn))) steps.push_back(std::move(step));
    const auto began = std::chrono::steady_clock::now();
    // The report is written while the client still runs (the directory and the player are its).
    Report report;
    double seconds = 0;
    steps.push_back({"crawl",
                     {},
                     [&, waited = 0]() mutable {
                         if (!crawler) {
                             // The guide's overlay, where it shows, shows within a hand-over of the
                             // landing; a player who was not new has none to wait for.
                             const auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
                             const bool shown = guide.gameGuide() || guide.shown() || guide.handOverPending();
                             if (!shown && newPlayer->isNew() && ++waited < kGuideFrames) return false;
                             newPlayer->guided = shown;
                             newPlayer->ended =
                                 std::any_of(kit::core::PopUpManager::popUps().begin(),
                                             kit::core::PopUpManager::popUps().end(), [](const auto& p) {
                                                 return std::dynamic_pointer_cast<qz::ui::displays::pop::DisconnectPop>(
                                                            p) != nullptr;
                                             });
                             if (shown || newPlayer->ended) settings.maxDepth = 0;
                             crawler = std::make_unique<crawl::Crawler>(settings, server);
                         }
                         return crawler->step();
                     },
                     [&] {
                         seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                         crawl::WorldWalk walk;
                         walk.world = worldName;
                         walk.depth = settings.maxDepth;
                         walk.asked = depth;
                         walk.landing = newPlayer->landing();
                         walk.judged = crawler->tapsJudged();
                         walk.screens = walkedScreens(*crawler, dir);
                         for (const auto& name : signInCodes) walk.met[name] = {0, worldName, newPlayer->road()};
                         for (const auto& name : signInClasses) walk.met[name] = {0, worldName, newPlayer->road()};
                         for (const auto& [name, seen] : crawler->sightings())
                             walk.met.emplace(name, crawl::Met{seen.depth, worldName, roadText(seen.road)});
                         std::ofstream(walks / (worldName + ".json")) << crawl::walkToJson(walk);
                         readWalks();
                         walked.push_back(std::move(walk));
                         if (writeMap && mapWritable()) map = crawl::mapOf(walked);
                         report = writeReport(*crawler, dir, walked, hidden, map, seconds);
                     },
                     INT_MAX,
                     3600});

    const e2e::Outcome run = driver.run(world, steps);
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(crawler) << "the game was not entered";

    // No missing region anywhere in the run.
    std::vector<std::string> missing;
    for (const auto& line : run.trace) {
        if (line.find(": no region \"") != std::string::npos) missing.push_back(line);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(crawler->missingRegions(), std::vector<std::string>{});
    // The conditions' table reads whole.
    EXPECT_EQ(report.hiddenFaults, std::vector<std::string>{});
    // Every request answered from a fixture.
    for (const auto& [what, screen] : crawler->unanswered())
        ADD_FAILURE() << what << " from " << screen << " went unanswered";
    // Every text a player reads shown whole, or its fault explained.
    EXPECT_EQ(report.unreadable, std::vector<std::string>{}) << "see " << (dir / "report.md").string();
    // Every tap a player makes answered by something shown, or its silence explained; the full walk
    // over every world finds each silence the table explains.
    EXPECT_EQ(report.deadTaps, std::vector<std::string>{}) << "see " << (dir / "report.md").string();
    if (mapWritable()) {
        for (const auto& e : screen_faults::kExplained) {
            if (std::string_view(e.kind) == screen_faults::kind::kDeadTap &&
                e.shows != screen_faults::Shows::Sometimes && !report.deadLinesUsed.count(&e))
                ADD_FAILURE() << "the explained dead tap " << e.screen << " / \"" << e.text
                              << "\" was not found by the full walk: remove its line";
        }
    }
    // Every screen left by its own way back.
    for (const auto& [id, s] : crawler->screens()) EXPECT_EQ(s.noWayBack, "") << id;
    for (const auto& id : crawler->noWayBackOthers()) {
        // A session ended at landing: the disconnect pop-up's one way leaves the game, so the walk
        // leaves it by the root's switch instead.
        if (newPlayer->ended && id == "DisconnectPop") continue;
        ADD_FAILURE() << id << " showed on a way back and had none";
    }
    // The live counts back home: a growth beyond the known one is a new leak (report.md names the
    // screens whose later visits left it).
    std::string leaks;
    for (const auto& l : report.leaks) leaks += l + "\n";
    EXPECT_LE(double(report.emptied.objects), double(report.before.objects) * (1 + kKnownGrowth)) << leaks;
    EXPECT_LE(double(report.emptied.listeners), double(report.before.listeners) * (1 + kKnownGrowth)) << leaks;
    EXPECT_EQ(leaks, "") << "see " << (dir / "report.md").string();
    // The crawl's last run judges what all its worlds left: every name not reached is hidden by a
    // condition or lies on a road of the map, and the map's lines hold where the walks cover them.
    if (!more) {
        EXPECT_EQ(report.unexplained, 0u) << "see " << (dir / "report.md").string();
        EXPECT_EQ(report.mapFaults, std::vector<std::string>{}) << mapFile.string();
        EXPECT_EQ(report.staleMap, std::vector<std::string>{})
            << "the map of roads is stale: scripts/crawl --depth full --world all --write-map";
    }
    if (writeMap) {
        if (!mapWritable()) {
            ADD_FAILURE() << "the map of roads is written by the last run of the full walk over every world "
                             "(scripts/crawl --depth full --world all --write-map)";
        } else {
            std::ofstream out(mapFile);
            crawl::writeRoadMap(out, map);
            std::printf("crawl: the map of roads written: %s\n", mapFile.string().c_str());
        }
    }
    for (const auto& l : report.leaks) std::printf("crawl: open: %s\n", l.c_str());

    // No secret in the trace, the stand-in's log or the pictures' texts.
    e2e::Outcome shown = run;
    for (const auto& [id, s] : crawler->screens()) shown.ended.push_back({id, 0, 0, s.picture, s.texts});
    const std::vector<std::string> log = world.serverLog();
    EXPECT_EQ(e2e::secretsShown(shown, log, {std::begin(kSecrets), std::end(kSecrets)}), std::vector<std::string>{});

    std::printf("%s\ncrawl: world %s, depth %s in %.1f s (the dead-tap check %.2f s); the report: %s\n",
                summary(report).c_str(), worldName.c_str(), crawl::depthText(depth).c_str(), seconds,
                crawler->deadTapSeconds(), (dir / "report.md").string().c_str());
    world.stopServer();
}
