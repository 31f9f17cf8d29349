// The map of roads against the walks of a run: what it explains, what it shows stale, and how its
// lines read back.
#include "RoadMap.h"

#include "base/Error.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Builds a walk from names and depths alone. Each road becomes "road of NAME", a text the expected
// messages below spell out, and asked, landing, judged and screens keep their defaults.
crawl::WorldWalk walkOf(const std::string& world, std::size_t depth, std::map<std::string, std::size_t> met)
{
    crawl::WorldWalk w;
    w.world = world;
    w.depth = depth;
    for (const auto& [name, d] : met) w.met[name] = {d, world, "road of " + name};
    return w;
}

} // namespace

// Runs one fixed map of three lines through judge against different sets of walks. Both texts are
// compared in each case, so a verdict that fills the wrong one fails as surely as one with the
// wrong words.
TEST(RoadMap, JudgesEachLineAgainstTheWalksThatCoverIt)
{
    crawl::RoadMap map;
    map.lines["0409"] = {4, "main", "a > b > c > d"};
    map.lines["08"] = {0, "new-account", "(sign-in)"};
    map.lines["0301"] = {2, "main", "a > b"};
    struct Case {
        const char* what;
        std::string name;
        std::vector<crawl::WorldWalk> walks;
        std::string explains, stale;
    };
    // The cases vary three things: whether the line's own world was walked, how deep, and where
    // the name was met. For 0409, which the map puts at depth 4 in main, a meeting at depth 2 by a
    // walk bounded at 2 says nothing, the same meeting by main's full walk makes the line stale,
    // and so does a meeting at depth 1 in guildless once main is walked in full.
    const Case cases[] = {
        {"deeper than the walk",
         "0409",
         {walkOf("main", 2, {})},
         "beyond depth 2: reached at depth 4 by a > b > c > d in world main",
         ""},
        {"its world not walked",
         "08",
         {walkOf("main", 2, {})},
         "world new-account not walked: reached at depth 0 by (sign-in) in world new-account",
         ""},
        {"met as the map says", "0301", {walkOf("main", 2, {{"0301", 2}})}, "", ""},
        {"met deeper in another world",
         "0301",
         {walkOf("main", 1, {}), walkOf("new-account", 3, {{"0301", 3}})},
         "",
         ""},
        {"met shallower by a shallower walk", "0409", {walkOf("main", 2, {{"0409", 2}})}, "", ""},
        {"met shallower by the full walk",
         "0409",
         {walkOf("main", crawl::kFullDepth, {{"0409", 2}})},
         "",
         "the map puts 0409 at depth 4 by a > b > c > d in world main; this run met it at depth 2 by road of 0409 in "
         "world main"},
        {"met shallower in another world, its own walked in full",
         "0409",
         {walkOf("main", crawl::kFullDepth, {}), walkOf("guildless", 2, {{"0409", 1}})},
         "",
         "the map puts 0409 at depth 4 by a > b > c > d in world main; this run met it at depth 1 by road of 0409 in "
         "world guildless"},
        {"within a shallower walk's depth, not met",
         "0301",
         {walkOf("main", 2, {})},
         "within depth 2 but not reached by this run's walk: reached at depth 2 by a > b in world main",
         ""},
        {"its world walked deep enough, not met",
         "0301",
         {walkOf("main", crawl::kFullDepth, {})},
         "",
         "the map puts 0301 at depth 2 by a > b in world main; this run walked world main to depth full and did not "
         "reach it"},
        {"not met where another world was walked deep",
         "0301",
         {walkOf("new-account", crawl::kFullDepth, {})},
         "world main not walked: reached at depth 2 by a > b in world main",
         ""},
        {"no line", "9999", {walkOf("main", 2, {})}, "", ""},
    };
    for (const Case& c : cases) {
        const crawl::MapVerdict v = crawl::judge(c.name, map, c.walks);
        // The case's description goes into the failure message, since all cases share these two
        // lines.
        EXPECT_EQ(v.explains, c.explains) << c.what;
        EXPECT_EQ(v.stale, c.stale) << c.what;
    }
}

// Takes two walks through mapOf, writeRoadMap and readRoadMap in turn, then feeds the reader a
// text with bad lines.
TEST(RoadMap, KeepsTheShallowestRoadAndReadsItBack)
{
    crawl::WorldWalk main = walkOf("main", crawl::kFullDepth, {{"01", 0}, {"0409", 4}, {"0301", 2}});
    main.met["0409"].road = "Bag | tab > row 3"; // a road holding the separator reads back whole
    // 0409 is shallower here than in main (3 against 4) and 0301 ties at 2, so one name should
    // change worlds and the other should not.
    const crawl::WorldWalk other = walkOf("new-account", crawl::kFullDepth, {{"08", 0}, {"0409", 3}, {"0301", 2}});
    std::stringstream text;
    crawl::writeRoadMap(text, crawl::mapOf({main, other}));
    const crawl::RoadMap read = crawl::readRoadMap(text);
    EXPECT_EQ(read.faults, std::vector<std::string>{});
    // The two walks share 0409 and 0301, and 01 and 08 are met by one each, which makes four. It
    // is an ASSERT because the at() calls below throw on a missing name.
    ASSERT_EQ(read.lines.size(), 4u);
    EXPECT_EQ(read.lines.at("0409").world, "new-account") << "the shallower world's road";
    EXPECT_EQ(read.lines.at("0409").depth, 3u);
    EXPECT_EQ(read.lines.at("0301").world, "main") << "a tie keeps the first world's";
    EXPECT_EQ(read.lines.at("08").road, "road of 08");

    std::istringstream broken(
        "# a comment\n\n01 | 0 | main | (home)\n01 | 1 | main | x\n02 | two | main | x\n03 | 1\n");
    const crawl::RoadMap faults = crawl::readRoadMap(broken);
    EXPECT_EQ(faults.faults,
              (std::vector<std::string>{"line 4: 01 is given again", "line 5: not \"NAME | DEPTH | WORLD | ROAD\"",
                                        "line 6: not \"NAME | DEPTH | WORLD | ROAD\""}));
    // Only the first 01 is kept; a repeated or malformed line adds no entry.
    EXPECT_EQ(faults.lines.size(), 1u);
}

TEST(RoadMap, AWalkReadsBackAsWritten)
{
    // The walked depth 0 and the asked depth 2 differ on purpose: were "asked" lost on the way, it
    // would read back as 0 and the comparison would fail.
    crawl::WorldWalk w = walkOf("new-account", 0, {{"08", 0}, {"SelectPlayerPage", 0}});
    w.asked = 2;
    w.landing = "signed in through the leader selection";
    w.judged = 7;
    w.screens.push_back({"01", 0, "(home)", "", "", "new-account/01.png", {}, {}});
    // Quotes and Chinese characters in the road and in both lists make the round trip depend on
    // the JSON escaping.
    w.screens.push_back({"0301",
                         1,
                         "Bag \"包\"",
                         "module 3 action 1",
                         "the home button",
                         "new-account/0301.png",
                         {"unreadable text: BagPanel > TextField \"12\": \"12\" hidden, off the stage"},
                         {"QZButton \"整理\" @520,900"}});
    const crawl::WorldWalk back = crawl::walkFromJson(crawl::walkToJson(w));
    EXPECT_EQ(back.world, w.world);
    EXPECT_EQ(back.depth, w.depth);
    EXPECT_EQ(back.asked, w.asked);
    EXPECT_EQ(back.landing, w.landing);
    ASSERT_EQ(back.screens.size(), 2u);
    EXPECT_EQ(back.screens[1].road, w.screens[1].road);
    EXPECT_EQ(back.screens[1].picture, w.screens[1].picture);
    EXPECT_EQ(back.screens[1].unreadable, w.screens[1].unreadable);
    EXPECT_EQ(back.screens[1].deadTaps, w.screens[1].deadTaps);
    EXPECT_EQ(back.judged, w.judged);
    // The written text holds no world for a met name, so this one comes from the walk's own.
    EXPECT_EQ(back.met.at("SelectPlayerPage").world, "new-account");
    // An array is well-formed JSON but no walk: the check for an object turns it down.
    EXPECT_THROW(crawl::walkFromJson("[1, 2]"), base::IOError);
}
