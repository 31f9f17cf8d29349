// Every answer a stand-in world serves decodes as the client reads it: each message of the world's
// own answers (game/MODULE-ACTION.json), of the fixture world's answers whose data file the world
// replaces, and of the pushes it sends after the enter answer (push/after-enter.json), every
// element's data as it may be served (each of its turns, its data file from the world first, its
// fields set over). A message under an action with the usual handler fills the record field by
// field; one with a handler of its own is read by it; an empty acknowledgement is dropped on
// purpose; anything else would be dropped by the client unread. Every JSON file of a world is
// served by one of these roads, so a misnamed file shows too.
#include "base/Json.h"
#include "base/Object.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/RecordHolds.h"
#include "qz/net/data/ProtoObj.h"
#include "tools/common/ToolFiles.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using base::Value;
using tools::standin::Fixtures;
using tools::standin::Options;

namespace {

constexpr const char* kAfterEnter = "push/after-enter.json";

bool contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// What the client makes of one message, as fault lines: none when it reads it whole.
std::vector<std::string> messageFaults(const qz::net::client::QzClient& client, int mod, int act, const Value& data)
{
    const std::string at = std::to_string(mod) + "/" + std::to_string(act);
    const auto processor = client.processorFor(mod);
    if (!processor) return {at + ": no module of the client"};
    if (contains(processor->recordActions(), act)) {
        if (!data.isObject()) return {at + ": " + record_holds::json(data) + " is no record"};
        return record_holds::holdFaults(processor->recordOf(act, data)->toValue(), data, at);
    }
    if (contains(processor->actions(), act)) return {};
    if (data.isNullish() || (data.isObject() && data.keys().empty())) return {};
    return {at + ": no handler, the client drops it unread"};
}

// The data an element of an answer may be served with: its own or its data file's (found as the
// stand-in finds it), each of its turns, with its fields set over.
std::vector<Value> servedData(const Fixtures& fixtures, const Value& element, const std::string& file,
                              std::vector<std::string>& faults)
{
    std::vector<Value> out;
    if (element.has("turns")) {
        element["turns"].forEachElement([&](const Value& turn) { out.push_back(turn); });
    } else if (element.has("dataFile")) {
        const auto loaded = fixtures.load(element["dataFile"].toString(), "127.0.0.1", 0);
        if (!loaded) {
            faults.push_back(file + ": no data file " + element["dataFile"].toString());
            return {};
        }
        out.push_back(base::Json::parse(loaded->body));
    } else {
        out.push_back(element["data"]);
    }
    if (element.has("dataSet"))
        for (auto& data : out)
            element["dataSet"].forEachField([&](const std::string& key, const Value& v) { data.set(key, v); });
    return out;
}

// The faults of one answer file (relative to the folders) as the client reads its messages.
std::vector<std::string> answerFaults(const qz::net::client::QzClient& client, const Fixtures& fixtures,
                                      const std::string& file)
{
    const auto loaded = fixtures.load(file, "127.0.0.1", 0);
    if (!loaded) return {file + ": no such fixture"};
    const Value answer = base::Json::parse(loaded->body);
    if (!answer.isArray()) return {file + ": not an array of messages"};
    std::vector<std::string> faults;
    answer.forEachElement([&](const Value& element) {
        if (!element["mod"].isInt() || !element["act"].isInt()) {
            faults.push_back(file + ": a message without its mod and act");
            return;
        }
        for (const Value& data : servedData(fixtures, element, file, faults))
            for (const auto& fault : messageFaults(client, element["mod"].toInt(), element["act"].toInt(), data))
                faults.push_back(file + " " + fault);
    });
    return faults;
}

// The data files an answer's elements name.
std::set<std::string> dataFilesOf(const Fixtures& fixtures, const std::string& file)
{
    std::set<std::string> names;
    const auto loaded = fixtures.load(file, "127.0.0.1", 0);
    if (!loaded) return names;
    base::Json::parse(loaded->body).forEachElement([&](const Value& element) {
        if (element["dataFile"].isString()) names.insert(element["dataFile"].toString());
    });
    return names;
}

struct World {
    std::vector<std::string> answers; // the answer files to read, relative to the folders
    std::vector<std::string> faults;
};

// The answers a world serves that are its own, and the faults of its files that no road serves.
World worldAnswers(const std::string& name)
{
    const fs::path root = Options::worldFixtures(name);
    const Fixtures fixtures({root, Options::defaultFixtures()});
    std::set<std::string> own;
    for (const auto& file : tools::ToolFiles::list(root, ".json", true))
        own.insert(fs::relative(file, root).generic_string());

    World world;
    std::set<std::string> served;
    const std::regex answerName(R"(game/\d+-\d+\.json)");
    const auto read = [&](const std::string& file) {
        world.answers.push_back(file);
        served.insert(file);
        for (const auto& data : dataFilesOf(fixtures, file)) served.insert(data);
    };
    for (const auto& file : own)
        if (std::regex_match(file, answerName)) read(file);
    // The fixture world's answers that take their data from a file the world replaces.
    const Fixtures fixtureWorld(Options::defaultFixtures());
    for (const auto& path : tools::ToolFiles::list(Options::defaultFixtures() / "game", ".json", false)) {
        const std::string file = "game/" + path.filename().string();
        if (own.count(file) || !std::regex_match(file, answerName)) continue;
        for (const auto& data : dataFilesOf(fixtureWorld, file))
            if (own.count(data)) read(file);
    }
    if (own.count(kAfterEnter)) {
        served.insert(kAfterEnter);
        const Value list = base::Json::parse(fixtures.load(kAfterEnter, "127.0.0.1", 0)->body);
        if (!list.isArray()) world.faults.push_back(std::string(kAfterEnter) + ": not a list of fixture answers");
        list.forEachElement([&](const Value& entry) { read(entry.toString()); });
    }
    for (const auto& file : own)
        if (!served.count(file)) world.faults.push_back(file + ": served by no answer");
    return world;
}

} // namespace

TEST(WorldAnswers, EveryWorldsAnswersDecodeAsTheClientReadsThem)
{
    auto previous = base::setTraceSink([](std::string_view) {});
    const auto client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
    const std::vector<std::string> names = Options::worldNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE("world " + name);
        const World world = worldAnswers(name);
        EXPECT_FALSE(world.answers.empty()) << "a world serves something of its own";
        for (const auto& fault : world.faults) ADD_FAILURE() << fault;
        const Fixtures fixtures({Options::worldFixtures(name), Options::defaultFixtures()});
        for (const auto& file : world.answers)
            for (const auto& fault : answerFaults(*client, fixtures, file)) ADD_FAILURE() << fault;
    }
    base::setTraceSink(std::move(previous));
}

// The check itself: a record's key misnamed, at its top and in a list's element, a message under an action the
// client has no handler for, and the ones it reads or drops on purpose.
TEST(WorldAnswers, AMessageTheClientCannotReadIsNamedWithWhatItLacks)
{
    const auto client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
    struct Case {
        int mod, act;
        const char* data;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {34, 37, R"({"status": 2, "time": 0, "events": [], "attrs": [1, 2, 3, 4]})", {}},
        {34, 37, R"({"state": 2})", {"34/37.state: the reply's key is no field of the record"}},
        {34,
         37,
         R"({"events": [{"memberName": "林风", "kind": 3}]})",
         {"34/37.events[0].kind: the reply's key is no field of the record"}},
        {34, 37, "[]", {"34/37: [] is no record"}},
        {34, 29, R"({"status": 2})", {"34/29: no handler, the client drops it unread"}},
        {34, 29, "{}", {}},
        {98, 1, "{}", {"98/1: no module of the client"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(messageFaults(*client, c.mod, c.act, base::Json::parse(c.data)), c.faults);
    }
}
