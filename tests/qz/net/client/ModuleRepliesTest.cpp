// Every record that a module of the client's table fills, from the stand-in's fixture reply of its
// action (tools/standin/fixtures/game/MODULE-ACTION.json): a module that lands with its records and
// fixtures is checked here without a line of its own.
#include "qz/net/client/QzClient.h"

#include "base/Ecma.h"
#include "base/Json.h"
#include "base/PropertyTable.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/data/ProtoObj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using base::Value;

namespace {

std::string json(const Value& v)
{
    return base::Json::stringify(v).value_or("undefined");
}

// What a record holds against what the reply said: objects key by key (every key of the reply
// must be a field), arrays element by element, anything else as JSON (a number sent for a text
// field reads as its decimal text).
void expectHolds(const Value& held, const Value& sent, const std::string& path)
{
    if (sent.isObject() && held.isObject()) {
        sent.forEachField([&](const std::string& key, const Value& value) {
            if (!held.has(key)) {
                ADD_FAILURE() << path << "." << key << ": the reply's key is no field of the record";
                return;
            }
            expectHolds(held[key], value, path + "." + key);
        });
        return;
    }
    if (sent.isArray() && held.isArray()) {
        ASSERT_EQ(held.length(), sent.length()) << path;
        for (std::size_t i = 0; i < sent.length(); ++i)
            expectHolds(held.at(i), sent.at(i), path + "[" + std::to_string(i) + "]");
        return;
    }
    if (held.isString() && sent.isNumber()) {
        EXPECT_EQ(held.toString(), base::numberToString(sent.toNumber())) << path;
        return;
    }
    EXPECT_EQ(json(held), json(sent)) << path;
}

Value readFixture(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

} // namespace

TEST(ModuleReplies, EveryRecordFillsFromItsFixtureReplyFieldByField)
{
    auto previous = base::setTraceSink([](std::string_view) {});
    const auto fixtures = std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game";
    auto client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
    std::size_t filled = 0;
    for (const auto& module : qz::net::client::QzClient::modules()) {
        const auto processor = client->processorFor(module.id);
        ASSERT_NE(processor, nullptr) << module.getter;
        for (const std::int32_t act : processor->recordActions()) {
            const std::string name = std::to_string(module.id) + "-" + std::to_string(act) + ".json";
            SCOPED_TRACE(name);
            ASSERT_TRUE(std::filesystem::exists(fixtures / name)) << "every reply that fills a record has a fixture";
            const Value reply = readFixture(fixtures / name);
            ASSERT_TRUE(reply.isArray());
            reply.forEachElement([&](const Value& message) {
                if (message["mod"].toInt() != module.id || message["act"].toInt() != act) return;
                // The data, or the fixture file that holds it.
                const Value data = message.has("dataFile")
                                       ? readFixture(fixtures.parent_path() / message["dataFile"].toString())
                                       : message["data"];
                ASSERT_TRUE(data.isObject());
                const auto record = processor->recordOf(act, data);
                ASSERT_NE(record, nullptr);
                const Value held = record->toValue();
                expectHolds(held, data, module.getter);
                // The fields the reply leaves out keep their first values.
                const Value first = processor->recordOf(act, Value::object())->toValue();
                for (const auto* field : record->propertyTable()->declared()) {
                    if (data.has(field->name)) continue;
                    EXPECT_EQ(json(held[field->name]), json(first[field->name])) << field->name;
                }
                ++filled;
            });
        }
    }
    EXPECT_GT(filled, 0u);
    base::setTraceSink(std::move(previous));
}
