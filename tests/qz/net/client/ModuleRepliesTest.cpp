// Every record that a module of the client's table fills, from the stand-in's fixture reply of its
// action (tools/standin/fixtures/game/MODULE-ACTION.json, and the worlds' overlays of the same
// names): a module that lands with its records and fixtures is checked here without a line of its
// own. The plain data inside a record, which a data manager reads by its keys, is checked against
// the keys and kinds those readers take (kPlainReaders).
#include "qz/net/client/QzClient.h"

#include "base/Ecma.h"
#include "base/Json.h"
#include "base/PropertyTable.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/RecordHolds.h"
#include "qz/net/data/ProtoObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using base::Value;

namespace {

using record_holds::json;

Value readFixture(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::filesystem::path standinRoot()
{
    return std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin";
}

// The game folders the stand-in serves: the fixture world's, then each world's overlay.
std::vector<std::filesystem::path> gameFolders()
{
    std::vector<std::filesystem::path> folders{standinRoot() / "fixtures/game"};
    std::vector<std::filesystem::path> worlds;
    for (const auto& entry : std::filesystem::directory_iterator(standinRoot() / "worlds"))
        if (std::filesystem::is_directory(entry.path() / "game")) worlds.push_back(entry.path() / "game");
    std::sort(worlds.begin(), worlds.end());
    folders.insert(folders.end(), worlds.begin(), worlds.end());
    return folders;
}

// A message's data: its own, that of the fixture file it names (looked up in its folder's world
// first, then in the fixture world, as the stand-in serves them), or each of its turns.
std::vector<Value> messageData(const Value& message, const std::filesystem::path& folder)
{
    if (message.has("turns")) return message["turns"].elements();
    if (!message.has("dataFile")) return {message["data"]};
    const std::string file = message["dataFile"].toString();
    const auto own = folder.parent_path() / file;
    return {readFixture(std::filesystem::exists(own) ? own : standinRoot() / "fixtures" / file)};
}

enum class Kind { Number, Text, List };

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Number: return "a number";
    case Kind::Text: return "a text";
    case Kind::List: return "an array or an object";
    }
    return "";
}

bool isKind(const Value& v, Kind kind)
{
    switch (kind) {
    case Kind::Number: return v.isNumber();
    case Kind::Text: return v.isString();
    case Kind::List: return v.isArray() || v.isObject();
    }
    return false;
}

// What a data manager reads of one reply's plain data: the elements at `at` (steps of keys; "*"
// is every element of an array or every value of an object, as the managers' numbered lists are
// sent either way), each with the keys and kinds of `fields`. With `only`, an element's other
// keys are faults too: the reader takes these keys and no others, so another name is a misnamed one.
struct PlainReader {
    std::int32_t module;
    std::int32_t act;
    const char* at;
    std::vector<std::pair<const char*, Kind>> fields;
    bool only = false;
};

const std::vector<PlainReader> kPlainReaders = {
    // The first recharge's gift row (VipDataManager::getChonZhiList).
    {3, 11, "items.*", {{"id", Kind::Number}, {"count", Kind::Number}}, true},
    // The recharge rebate's claim states and tiers (CzylDataManager).
    {28, 1, "resultGainInfo.total.*", {{"index", Kind::Number}, {"value", Kind::Number}}},
    {28, 1, "resultGainInfo.every.*", {{"index", Kind::Number}, {"value", Kind::Number}}},
    {28, 1, "resource.actions.total.*", {{"cash", Kind::Number}, {"items", Kind::List}}},
    {28, 1, "resource.actions.every.*", {{"cash", Kind::Number}, {"items", Kind::List}}},
    {28, 1, "resource.actions.*.*.items.*", {{"id", Kind::Number}, {"count", Kind::Number}, {"type", Kind::Text}}},
    {28, 2, "resultGainInfo.total.*", {{"index", Kind::Number}, {"value", Kind::Number}}},
    // The spending and recruit rankings (QiYuDataManager::getConsumeRankList).
    {28, 13, "players.*", {{"name", Kind::Text}, {"vip", Kind::Number}, {"consume", Kind::Number}}},
    {28, 46, "players.*", {{"name", Kind::Text}, {"vip", Kind::Number}, {"consume", Kind::Number}}},
    // The continuous logins' days and prizes (QiYuDataManager::dayRows).
    {20, 11, "*.gainInfo", {}},
    {20, 11, "*.actions.*.*", {{"type", Kind::Text}, {"id", Kind::Number}, {"count", Kind::Number}}},
};

// The values at the steps of `at` below `v`, with their paths.
void collect(const Value& v, const std::string& at, const std::string& path,
             std::vector<std::pair<std::string, Value>>& out, std::vector<std::string>& faults)
{
    if (at.empty()) {
        out.emplace_back(path, v);
        return;
    }
    const auto dot = at.find('.');
    const std::string step = at.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : at.substr(dot + 1);
    if (step != "*") {
        if (!v.isObject() || !v.has(step)) {
            faults.push_back(path + "." + step + ": missing");
            return;
        }
        collect(v[step], rest, path + "." + step, out, faults);
        return;
    }
    if (v.isArray()) {
        for (std::size_t i = 0; i < v.length(); ++i)
            collect(v.at(i), rest, path + "[" + std::to_string(i) + "]", out, faults);
    } else if (v.isObject()) {
        v.forEachField(
            [&](const std::string& key, const Value& e) { collect(e, rest, path + "." + key, out, faults); });
    } else {
        faults.push_back(path + ": " + json(v) + " is no list");
    }
}

// The faults of `data` against one reader, one line each.
std::vector<std::string> plainFaults(const Value& data, const PlainReader& reader)
{
    std::vector<std::pair<std::string, Value>> elements;
    std::vector<std::string> faults;
    collect(data, reader.at, "data", elements, faults);
    if (elements.empty() && faults.empty()) faults.push_back(std::string("data.") + reader.at + ": no element");
    for (const auto& [path, element] : elements) {
        if (!element.isObject()) {
            faults.push_back(path + ": " + json(element) + " is no object");
            continue;
        }
        for (const auto& [key, kind] : reader.fields) {
            if (!element.has(key))
                faults.push_back(path + "." + key + ": missing");
            else if (!isKind(element[key], kind))
                faults.push_back(path + "." + key + ": " + json(element[key]) + " is not " + kindName(kind));
        }
        if (!reader.only) continue;
        element.forEachField([&, &path = path](const std::string& key, const Value&) {
            const bool read = std::any_of(reader.fields.begin(), reader.fields.end(),
                                          [&](const auto& field) { return key == field.first; });
            if (!read) faults.push_back(path + "." + key + ": no key the reader takes");
        });
    }
    return faults;
}

} // namespace

TEST(ModuleReplies, EveryRecordFillsFromItsFixtureReplyFieldByField)
{
    auto previous = base::setTraceSink([](std::string_view) {});
    auto client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
    std::size_t filled = 0;
    for (const auto& module : qz::net::client::QzClient::modules()) {
        const auto processor = client->processorFor(module.id);
        ASSERT_NE(processor, nullptr) << module.getter;
        for (const std::int32_t act : processor->recordActions())
            for (const auto& folder : gameFolders()) {
                const std::string name = std::to_string(module.id) + "-" + std::to_string(act) + ".json";
                const bool world = folder == gameFolders().front();
                SCOPED_TRACE(folder.parent_path().filename().string() + "/game/" + name);
                if (!world && !std::filesystem::exists(folder / name)) continue;
                ASSERT_TRUE(std::filesystem::exists(folder / name)) << "every reply that fills a record has a fixture";
                const Value reply = readFixture(folder / name);
                ASSERT_TRUE(reply.isArray());
                reply.forEachElement([&](const Value& message) {
                    if (message["mod"].toInt() != module.id || message["act"].toInt() != act) return;
                    for (const Value& data : messageData(message, folder)) {
                        ASSERT_TRUE(data.isObject());
                        const auto record = processor->recordOf(act, data);
                        ASSERT_NE(record, nullptr);
                        const Value held = record->toValue();
                        for (const auto& fault : record_holds::holdFaults(held, data, module.getter))
                            ADD_FAILURE() << fault;
                        // The fields the reply leaves out keep their first values.
                        const Value first = processor->recordOf(act, Value::object())->toValue();
                        for (const auto* field : record->propertyTable()->declared()) {
                            if (data.has(field->name)) continue;
                            EXPECT_EQ(json(held[field->name]), json(first[field->name])) << field->name;
                        }
                        ++filled;
                    }
                });
            }
    }
    EXPECT_GT(filled, 0u);
    base::setTraceSink(std::move(previous));
}

TEST(ModuleReplies, PlainDataHoldsTheKeysAndKindsItsReaderTakes)
{
    for (const auto& reader : kPlainReaders) {
        for (const auto& folder : gameFolders()) {
            const std::string name = std::to_string(reader.module) + "-" + std::to_string(reader.act) + ".json";
            if (!std::filesystem::exists(folder / name)) continue;
            SCOPED_TRACE(folder.parent_path().filename().string() + "/game/" + name + " at " + reader.at);
            std::size_t messages = 0;
            readFixture(folder / name).forEachElement([&](const Value& message) {
                if (message["mod"].toInt() != reader.module || message["act"].toInt() != reader.act) return;
                ++messages;
                for (const Value& data : messageData(message, folder))
                    for (const auto& fault : plainFaults(data, reader)) ADD_FAILURE() << fault;
            });
            EXPECT_GT(messages, 0u);
        }
    }
}

// The check itself: the first recharge's items under other names, or with a count as text, are
// told apart from the form the reader takes.
TEST(ModuleReplies, PlainDataFaultsNameTheKeyAndTheKind)
{
    const PlainReader& reader = kPlainReaders.front();
    struct Case {
        const char* data;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {R"({"items": [{"id": 21000101, "count": 1}]})", {}},
        {R"({"items": {"0": {"id": 21000101, "count": 1}}})", {}},
        {R"({"items": [{"itemid": 21000101, "quantity": 1}]})",
         {"data.items[0].id: missing", "data.items[0].count: missing", "data.items[0].itemid: no key the reader takes",
          "data.items[0].quantity: no key the reader takes"}},
        {R"({"items": [{"id": 21000101, "count": "1"}]})", {"data.items[0].count: \"1\" is not a number"}},
        {R"({"items": []})", {"data.items.*: no element"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(plainFaults(base::Json::parse(c.data), reader), c.faults);
    }
}
