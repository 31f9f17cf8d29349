/*
 * Carries what each world's walk met from one run to the next as JSON, and boils several walks
 * down to a text map that later runs are held against. walkToJson and walkFromJson are a pair, so
 * a field added to one belongs in the other too. mapOf picks one entry a name, writeRoadMap prints
 * the entries and readRoadMap parses them back, collecting bad lines as faults beside the good
 * ones. judge then sets one name's entry against the walks in memory and fills at most one of its
 * two texts.
 */
#include "RoadMap.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <istream>
#include <ostream>

namespace crawl {

// Depths from kFullDepth up all read "full": 98 gives "98", while 99 and 120 both give "full".
std::string depthText(std::size_t depth)
{
    return depth >= kFullDepth ? std::string("full") : std::to_string(depth);
}

std::string walkToJson(const WorldWalk& walk)
{
    base::Value screens = base::Value::array();
    for (const auto& s : walk.screens) {
        base::Value unreadable = base::Value::array();
        for (const auto& u : s.unreadable) unreadable.push(base::Value(u));
        base::Value dead = base::Value::array();
        for (const auto& d : s.deadTaps) dead.push(base::Value(d));
        screens.push(base::Value::object({{"id", s.id},
                                          {"depth", double(s.depth)},
                                          {"road", s.road},
                                          {"requests", s.requests},
                                          {"wayBack", s.wayBack},
                                          {"picture", s.picture},
                                          {"unreadable", unreadable},
                                          {"deadTaps", dead}}));
    }
    base::Value met = base::Value::array();
    // The world of a met name is not written: walkFromJson fills it in from the walk's own world.
    for (const auto& [name, m] : walk.met)
        met.push(base::Value::object({{"name", name}, {"depth", double(m.depth)}, {"road", m.road}}));
    const base::Value json = base::Value::object({{"world", walk.world},
                                                  {"depth", double(walk.depth)},
                                                  {"asked", double(walk.asked)},
                                                  {"landing", walk.landing},
                                                  {"judged", double(walk.judged)},
                                                  {"screens", screens},
                                                  {"met", met}});
    return *base::Json::stringify(json, 1) + "\n";
}

WorldWalk walkFromJson(const std::string& text)
{
    const base::Value json = base::Json::parse(text);
    // isObject is tested first, so the lookups by key run only on an object.
    if (!json.isObject() || !json["world"].isString() || !json["screens"].isArray() || !json["met"].isArray())
        throw base::IOError("not a world's walk");
    WorldWalk walk;
    walk.world = json["world"].toString();
    walk.depth = std::size_t(json["depth"].toNumber());
    // A text without "asked" counts as a walk that went as deep as it was asked to; a missing
    // landing reads as empty and a missing judged as 0.
    walk.asked = json["asked"].isNumber() ? std::size_t(json["asked"].toNumber()) : walk.depth;
    walk.landing = json["landing"].isString() ? json["landing"].toString() : std::string();
    walk.judged = json["judged"].isNumber() ? std::size_t(json["judged"].toNumber()) : 0;
    for (const auto& s : json["screens"].elements()) {
        // The values follow the field order of WalkedScreen, so reordering the struct means
        // reordering them here. The two empty lists are filled just below through back(), which is
        // this same screen.
        walk.screens.push_back({s["id"].toString(),
                                std::size_t(s["depth"].toNumber()),
                                s["road"].toString(),
                                s["requests"].toString(),
                                s["wayBack"].toString(),
                                s["picture"].toString(),
                                {},
                                {}});
        if (s["unreadable"].isArray()) {
            for (const auto& u : s["unreadable"].elements()) walk.screens.back().unreadable.push_back(u.toString());
        }
        if (s["deadTaps"].isArray()) {
            for (const auto& d : s["deadTaps"].elements()) walk.screens.back().deadTaps.push_back(d.toString());
        }
    }
    for (const auto& m : json["met"].elements())
        walk.met[m["name"].toString()] = {std::size_t(m["depth"].toNumber()), walk.world, m["road"].toString()};
    return walk;
}

namespace {

constexpr const char* kSeparator = " | ";

} // namespace

RoadMap readRoadMap(std::istream& in)
{
    RoadMap map;
    std::string line;
    // n counts the skipped lines as well, so a fault names the line's real place in the text.
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t from = 0;
        // Cuts off the first three fields only and leaves from at the start of the rest, so a road
        // may hold the separator: "0409 | 4 | main | Bag | tab" gives 0409, 4 and main, and the
        // road "Bag | tab".
        while (fields.size() < 3) {
            const std::size_t at = line.find(kSeparator, from);
            if (at == std::string::npos) break;
            fields.push_back(line.substr(from, at - from));
            // 3 is the length of kSeparator; the two have to change together.
            from = at + 3;
        }
        const std::string where = "line " + std::to_string(n);
        // The count is tested first so that the indexing stays in range. The digits are tested
        // before std::stoul runs, since it throws on "two" and would wrap "-1" to a huge depth.
        if (fields.size() < 3 || fields[0].empty() || fields[2].empty() || fields[1].empty() ||
            fields[1].find_first_not_of("0123456789") != std::string::npos) {
            map.faults.push_back(where + ": not \"NAME | DEPTH | WORLD | ROAD\"");
            continue;
        }
        const Met met{std::size_t(std::stoul(fields[1])), fields[2], line.substr(from)};
        // emplace leaves an existing entry alone, so the first line for a name holds even when a
        // later one is shallower.
        if (!map.lines.emplace(fields[0], met).second)
            map.faults.push_back(where + ": " + fields[0] + " is given again");
    }
    return map;
}

RoadMap mapOf(const std::vector<WorldWalk>& walks)
{
    RoadMap map;
    for (const WorldWalk& walk : walks) {
        for (const auto& [name, met] : walk.met) {
            const auto it = map.lines.find(name);
            // Depths 4 then 3 let the second walk replace the first; 2 then 2 keep the first,
            // because the comparison is strict.
            if (it == map.lines.end() || met.depth < it->second.depth)
                map.lines[name] = {met.depth, walk.world, met.road};
        }
    }
    return map;
}

void writeRoadMap(std::ostream& out, const RoadMap& map)
{
    out << "# Where the full walk over every world first met each page code and screen class: NAME | DEPTH |\n"
           "# WORLD | ROAD (the taps from the home page, or the sign-in's road at depth 0). Written by\n"
           "# `scripts/crawl --depth full --world all --write-map`; a shallower walk reads it to say where a\n"
           "# name it did not reach lies, and fails on a line it finds stale.\n";
    for (const auto& [name, met] : map.lines)
        out << name << kSeparator << met.depth << kSeparator << met.world << kSeparator << met.road << "\n";
}

MapVerdict judge(const std::string& name, const RoadMap& map, const std::vector<WorldWalk>& walks)
{
    MapVerdict verdict;
    const auto line = map.lines.find(name);
    // A name without a line leaves both texts empty, the same verdict as for a line that is borne
    // out.
    if (line == map.lines.end()) return verdict;
    const Met& entry = line->second;
    const std::string where = "depth " + std::to_string(entry.depth) + " by " + entry.road + " in world " + entry.world;
    // own stays null when no walk covers the line's world. metHere is the shallowest meeting in
    // any world, the earlier walk winning a tie; both point into walks and copy nothing.
    const WorldWalk* own = nullptr;
    const Met* metHere = nullptr;
    for (const WorldWalk& walk : walks) {
        if (walk.world == entry.world) own = &walk;
        const auto it = walk.met.find(name);
        if (it != walk.met.end() && (!metHere || it->second.depth < metHere->depth)) metHere = &it->second;
    }
    // Which depth a walk first meets a name at hangs on the walk's timing: a road that breaks on a busy
    // machine ("not there again") meets its names on a longer one, or not at all. So only the full
    // walk of the line's own world, the one that writes the map, judges a line stale; a shallower
    // walk that misses a line within its depth leans on the map and says so.
    const bool fullOwn = own && own->depth >= kFullDepth;
    // A name that was met needs no explaining, and a meeting at the map's depth or deeper leaves
    // stale empty too.
    if (metHere) {
        // The map keeps the shallowest depth over all worlds: a full walk that met it shallower
        // shows the line out of date, in whichever world it walked.
        if (fullOwn && metHere->depth < entry.depth)
            verdict.stale = "the map puts " + name + " at " + where + "; this run met it at depth " +
                            std::to_string(metHere->depth) + " by " + metHere->road + " in world " + metHere->world;
        return verdict;
    }
    if (fullOwn) {
        verdict.stale = "the map puts " + name + " at " + where + "; this run walked world " + entry.world +
                        " to depth " + depthText(own->depth) + " and did not reach it";
        return verdict;
    }
    // The line's own depth counts as within: a walk to depth 2 that misses a line at 2 ends here,
    // while a line at 4 falls through to "beyond depth 2".
    if (own && own->depth >= entry.depth) {
        verdict.explains =
            "within depth " + depthText(own->depth) + " but not reached by this run's walk: reached at " + where;
        return verdict;
    }
    verdict.explains = own ? "beyond depth " + depthText(own->depth) + ": reached at " + where
                           : "world " + entry.world + " not walked: reached at " + where;
    return verdict;
}

} // namespace crawl
