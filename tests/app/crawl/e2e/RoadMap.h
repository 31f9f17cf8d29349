#pragma once
// The crawl over several worlds: what each world's walk met, kept between the runs of one crawl
// (one run a world, the last merging them into the report), and the map of roads kept in the
// repository (roads.txt): for every page code and screen class the full walk over all worlds
// met, the shallowest depth, the world and the road it met it by.
//
// A shallower walk reads the map to say where a name it did not reach lies ("beyond depth 2:
// reached at depth 4 by ROAD in world W"); a line the full walk of its world does not bear out is
// stale (the name met at a smaller depth, or not met). A shallower walk's timing decides too much of
// what it meets first for it to judge a line.
#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace crawl {

// The depth a walk with no bound is given (`full`).
constexpr std::size_t kFullDepth = 99;
std::string depthText(std::size_t depth);

// Where a name was met: the depth, the world, the road (its taps' labels joined by " > ").
struct Met {
    std::size_t depth = 0;
    std::string world;
    std::string road;
};

// A screen as a world's walk reached it, as the merged report lists it.
struct WalkedScreen {
    std::string id;
    std::size_t depth = 0;
    std::string road;
    std::string requests;
    std::string wayBack;
    std::string picture;                 // relative to the report's folder
    std::vector<std::string> unreadable; // the texts its picture does not show whole, "KIND: TEXT"
    std::vector<std::string> deadTaps;   // the controls whose tap showed nothing, by label
};

// One world's walk.
struct WorldWalk {
    std::string world;
    std::size_t depth = 0;  // the depth walked
    std::size_t asked = 0;  // the crawl's depth (a world whose screens the guide holds is walked less deep)
    std::string landing;    // how the walk began: the sign-in's road and the screen it started from
    std::size_t judged = 0; // the taps judged for a dead tap
    std::vector<WalkedScreen> screens;
    std::map<std::string, Met> met; // page codes and screen classes
};

std::string walkToJson(const WorldWalk& walk);
// Throws base::IOError on a text that is no walk.
WorldWalk walkFromJson(const std::string& text);

// The map of roads: one line a name, "NAME | DEPTH | WORLD | ROAD" (the road is the rest of the
// line); '#' lines and empty lines are comments.
struct RoadMap {
    std::map<std::string, Met> lines;
    std::vector<std::string> faults; // lines that read as none, a name given twice
};
RoadMap readRoadMap(std::istream& in);
// The map of the walks given (their order breaks a tie of depths: the first world's road is kept).
RoadMap mapOf(const std::vector<WorldWalk>& walks);
void writeRoadMap(std::ostream& out, const RoadMap& map);

// What the map says of `name` against this run's walks: `explains` for a name no walk met (empty
// when the map has no line for it either), `stale` when the line is not borne out where a walk
// covers it.
struct MapVerdict {
    std::string explains;
    std::string stale;
};
MapVerdict judge(const std::string& name, const RoadMap& map, const std::vector<WorldWalk>& walks);

} // namespace crawl
