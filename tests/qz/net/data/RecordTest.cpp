/*
 * Checks how data records are filled from JSON-like values, written back and read by field name.
 * Small record classes declare their fields with QZ_FIELDS; fromObject copies a source into a
 * record by those names, and toValue turns the record back into a value that the tests compare as
 * compact JSON text. The main table of cases names just the fields that differ from a new record,
 * and withDefaults supplies the rest. Later tests cover what such text cannot show: shared or
 * separate objects, repeated fills, lookups through the field table, and conversions cut off at a
 * bound.
 */
#include "qz/net/data/Record.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/BoundedValue.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/net/data/account/account.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using base::Json;
using base::Value;
using qz::net::data::ArrayObj;
using qz::net::data::ProtoObj;
using qz::net::data::Record;

namespace {

// Records with one field of every kind.
class Reward : public Record<Reward> {
public:
    std::int32_t exp = 0;
    std::optional<std::string> label;

    QZ_FIELDS(exp, label);
};

class Round : public Record<Round> {
public:
    std::int32_t gate = 0;
    // Made together with the round, so a fill has a record to write into and a source without the
    // key still yields {"exp":0,"label":null}.
    std::shared_ptr<Reward> reward = base::make<Reward>();

    QZ_FIELDS(gate, reward);
};

class Report : public Record<Report> {
public:
    std::int32_t type = 0;
    std::uint32_t mask = 0;
    // NaN has no JSON form and is written as null, so a null in the expected text stands for NaN
    // here. A null in the source is different: it converts to 0.
    double power = base::NaN;
    bool won = false;
    std::string title;
    // The optional keeps null apart from empty text, where title turns a null into "".
    std::optional<std::string> note;
    Value extra = Value::object();
    std::shared_ptr<Reward> reward = base::make<Reward>();
    ArrayObj<Round> rounds;
    // Each element goes through the int conversion, so [3,5.7,"8",null,"x"] becomes [3,5,8,0,0];
    // raw below keeps its elements as given, nulls included.
    ArrayObj<std::int32_t> ids;
    ArrayObj<Value> raw;

    // The order here is the order of the keys in the written text. The tests compare whole
    // strings, so kDefaults has to list the same fields in the same order.
    QZ_FIELDS(type, mask, power, won, title, note, extra, reward, rounds, ids, raw);
};

// A record that holds records of its own kind: a list of them, and one made only when the data
// holds it.
class Node : public Record<Node> {
public:
    std::int32_t id = 0;
    ArrayObj<Node> children;
    // Starts empty on purpose: a node that made its own next on construction would make nodes
    // without end.
    std::shared_ptr<Node> next;

    QZ_FIELDS(id, children, next);
};

// A key that cannot be a member's name is written beside its member; a record that extends another
// and adds nothing has its base's fields.
class Step : public Record<Step> {
public:
    std::int32_t lastTimes = 0;
    std::int32_t double_ = 0;

    // The pair binds the member double_ to the key "double", a C++ keyword that cannot name a
    // member. The key is used for both reading and writing, so "double_" in a source counts as
    // unknown.
    QZ_FIELDS(lastTimes, (double_, "double"));
};

class SameStep : public Record<SameStep, Step> {
public:
    QZ_FIELDS();
};

std::string json(const Value& v)
{
    return Json::stringify(v).value_or("undefined");
}

// The record as compact JSON with the fields that a case changes; every other field must be at its
// constructor value, which `kDefaults` lists.
const char* const kDefaults = R"({"type":0,"mask":0,"power":null,"won":false,"title":"","note":null,"extra":{},)"
                              R"("reward":{"exp":0,"label":null},"rounds":[],"ids":[],"raw":[]})";

// Replaces whole top-level fields and does not merge into them, so a case that changes a nested
// record or list must spell it out in full, default values included: {"gate":1} alone would lack
// its reward.
std::string withDefaults(const std::string& changes)
{
    Value out = Json::parse(kDefaults);
    // Setting a key that is already there keeps its place, so the result has the field order of
    // kDefaults whatever order the case uses.
    Json::parse(changes).forEachField([&](const std::string& k, const Value& v) { out.set(k, v); });
    return json(out);
}

} // namespace

TEST(FromObject, CopiesFieldsByNameWithTheFieldTypesConversions)
{
    struct Case {
        const char* name;
        const char* source;
        // False means that the source, a nested record or a record in a list was null. It does not
        // mean the fill stopped: later fields are still copied. A null list or a scalar in place
        // of a record gives true.
        bool result;
        // A null element leaves the whole list untouched, so even gate 1 before it is missing from
        // the expected text, whereas a null inside an element keeps every element. For the
        // integers, 4294967297 is 2^32 + 1 and wraps to 1, and -1 as unsigned becomes 4294967295.
        const char* changed; // the fields that differ from kDefaults, as JSON
    } cases[] = {
        {"null source", "null", false, "{}"},
        {"unknown keys ignored", R"({"zz":2,"type":3,"Type":4})", true, R"({"type":3})"},
        {"int truncates", R"({"type":7.9})", true, R"({"type":7})"},
        {"int from text that is no number", R"({"type":"abc"})", true, R"({"type":0})"},
        {"int from a big number wraps", R"({"type":4294967297})", true, R"({"type":1})"},
        {"uint wraps negatives", R"({"mask":-1})", true, R"({"mask":4294967295})"},
        {"number from text", R"({"power":"2.5"})", true, R"({"power":2.5})"},
        {"number from null is 0", R"({"power":null})", true, R"({"power":0})"},
        {"boolean from text", R"({"won":"no"})", true, R"({"won":true})"},
        {"boolean from 0", R"({"won":0})", true, R"({"won":false})"},
        {"text from a number", R"({"title":12,"note":12})", true, R"({"title":"12","note":"12"})"},
        {"null text: empty or null", R"({"title":null,"note":null})", true, R"({"title":"","note":null})"},
        {"empty text is not null", R"({"note":""})", true, R"({"note":""})"},
        {"free-form data as given", R"({"extra":[1,{"a":null}]})", true, R"({"extra":[1,{"a":null}]})"},
        {"free-form null replaces the object", R"({"extra":null})", true, R"({"extra":null})"},
        {"nested record", R"({"reward":{"exp":3,"label":"x","zz":1}})", true, R"({"reward":{"exp":3,"label":"x"}})"},
        {"nested null keeps the record and copies the rest", R"({"type":1,"reward":null,"title":"after"})", false,
         R"({"type":1,"title":"after"})"},
        {"nested scalar is no data", R"({"reward":5})", true, "{}"},
        {"list of records in order", R"({"rounds":[{"gate":1},{"gate":2,"reward":{"exp":5}}]})", true,
         R"({"rounds":[{"gate":1,"reward":{"exp":0,"label":null}},{"gate":2,"reward":{"exp":5,"label":null}}]})"},
        {"list of records from an object's values", R"({"rounds":{"b":{"gate":2},"a":{"gate":1}}})", true,
         R"({"rounds":[{"gate":2,"reward":{"exp":0,"label":null}},{"gate":1,"reward":{"exp":0,"label":null}}]})"},
        {"null record in a list keeps the list and copies the rest",
         R"({"rounds":[{"gate":1},null,{"gate":3}],"type":4})", false, R"({"type":4})"},
        {"nested null inside an element keeps the element", R"({"rounds":[{"gate":1,"reward":null},{"gate":2}]})",
         false,
         R"({"rounds":[{"gate":1,"reward":{"exp":0,"label":null}},{"gate":2,"reward":{"exp":0,"label":null}}]})"},
        {"null list is empty", R"({"rounds":null,"ids":null})", true, "{}"},
        {"scalar list source is empty", R"({"rounds":5,"ids":"35"})", true, "{}"},
        {"list of ints converts", R"({"ids":[3,5.7,"8",null,"x"]})", true, R"({"ids":[3,5,8,0,0]})"},
        {"list of values unchanged", R"({"raw":[3,"a",null,{"k":1},[2]]})", true,
         R"({"raw":[3,"a",null,{"k":1},[2]]})"},
        {"array source has no field names", "[1,2]", true, "{}"},
        {"number source has no keys", "5", true, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, since lists append and values left from one case would show
        // up in the next.
        auto report = base::make<Report>();
        EXPECT_EQ(report->fromObject(Json::parse(c.source)), c.result);
        EXPECT_EQ(json(report->toValue()), withDefaults(c.changed));
    }
}

// JSON text cannot express undefined, so this source is built directly instead of being a row in
// the table above.
TEST(FromObject, UndefinedSourceIsRefusedLikeNull)
{
    auto report = base::make<Report>();
    EXPECT_FALSE(report->fromObject(Value()));
    EXPECT_EQ(json(report->toValue()), kDefaults);
}

TEST(FromObject, KeepsFieldDefaultsThatTheConstructorSet)
{
    auto report = base::make<Report>();
    EXPECT_TRUE(report->fromObject(Json::parse(R"({"title":"t"})")));
    // Checked on the member, because the written text shows null for NaN.
    EXPECT_TRUE(std::isnan(report->power));
    EXPECT_FALSE(report->note.has_value());
    EXPECT_TRUE(report->extra.isObject());
    // Every record has its own nested records.
    auto other = base::make<Report>();
    // Compares addresses: the two rewards hold equal values but must be separate objects, or
    // filling one report would change the other.
    EXPECT_NE(report->reward, other->reward);
}

TEST(FromObject, ListsAppendOnEveryFill)
{
    auto report = base::make<Report>();
    ASSERT_TRUE(report->fromObject(Json::parse(R"({"rounds":[{"gate":1}],"ids":[1]})")));
    ASSERT_TRUE(report->fromObject(Json::parse(R"({"rounds":[{"gate":2}],"ids":[2]})")));
    // Stops the test here if the count is wrong, before the elements are indexed.
    ASSERT_EQ(report->rounds.size(), 2u);
    EXPECT_EQ(report->rounds[0]->gate, 1);
    EXPECT_EQ(report->rounds[1]->gate, 2);
    EXPECT_EQ(report->ids.value(), (std::vector<std::int32_t>{1, 2}));
}

TEST(FromObject, FreeFormDataIsSharedNotCopied)
{
    const Value source = Json::parse(R"({"extra":{"a":1}})");
    auto report = base::make<Report>();
    ASSERT_TRUE(report->fromObject(source));
    // The const covers the handle, not the object behind it, so the source can still be changed;
    // the new key shows in the record because both refer to the same object.
    source["extra"].set("b", 2);
    EXPECT_EQ(report->extra["b"].toInt(), 2);
}

TEST(FieldTable, ReadsAndWritesFieldsByName)
{
    auto report = base::make<Report>();
    ASSERT_TRUE(report->fromObject(Json::parse(R"({"type":5,"note":"n","rounds":[{"gate":9}]})")));
    EXPECT_EQ(report->read("type").toInt(), 5);
    EXPECT_EQ(report->read("note").toString(), "n");
    // An unknown name reads as undefined and does not fail.
    EXPECT_TRUE(report->read("missing").isUndefined());
    // A nested record and the records of a list read as the records themselves.
    EXPECT_EQ(report->read("reward").asObject<Reward>(), report->reward);
    EXPECT_EQ(report->read("rounds").at(0).asObject<Round>(), report->rounds[0]);
    // The generic property road reaches the same fields.
    const auto* entry = base::PropertyTable::find(*report, "title");
    ASSERT_NE(entry, nullptr);
    // A write by name converts to the field's type as a fill does, so the number 42 is stored as
    // the text "42".
    entry->write(*report, Value(42));
    EXPECT_EQ(report->title, "42");
    EXPECT_EQ(base::PropertyTable::find(*report, "type")->readNumber(*report), 5);
}

TEST(FieldTable, InheritedFieldsComeFirstInDeclarationOrder)
{
    using qz::net::data::account::LoginRes;
    std::vector<std::string> names;
    for (const auto* e : LoginRes::fields().declared()) names.push_back(e->name);
    EXPECT_EQ(names, (std::vector<std::string>{"result", "err_msg", "token", "popNotice", "player_id", "setting"}));
}

TEST(FieldTable, AKeyThatIsNoMemberNameIsWrittenBesideItsMember)
{
    auto step = base::make<Step>();
    ASSERT_TRUE(step->fromObject(Json::parse(R"({"double":2,"double_":9,"lastTimes":3})")));
    EXPECT_EQ(step->double_, 2);
    EXPECT_EQ(step->lastTimes, 3);
    EXPECT_EQ(json(step->toValue()), R"({"lastTimes":3,"double":2})");

    auto same = base::make<SameStep>();
    ASSERT_TRUE(same->fromObject(Json::parse(R"({"double":4})")));
    EXPECT_EQ(same->double_, 4);
    // Compared by address: the instance and its class must hand out the very same table.
    EXPECT_EQ(same->propertyTable(), &SameStep::fields());
    EXPECT_EQ(SameStep::fields().declared().size(), 2u);
}

TEST(LoginRes, HoldsTheLoginReply)
{
    using qz::net::data::account::LoginRes;
    auto res = base::make<LoginRes>();
    ASSERT_TRUE(res->fromObject(
        Json::parse(R"({"result":1001,"token":"tk","player_id":7,"setting":{"openFB":1},"popNotice":0})")));
    EXPECT_EQ(res->result, 1001);
    EXPECT_EQ(res->token, std::optional<std::string>("tk"));
    EXPECT_EQ(res->player_id, 7);
    EXPECT_EQ(res->setting["openFB"].toInt(), 1);
    EXPECT_FALSE(res->err_msg.has_value());
    EXPECT_EQ(res->popNotice, 0);

    auto bare = base::make<LoginRes>();
    ASSERT_TRUE(bare->fromObject(Json::parse(R"({"result":1002,"err_msg":"封号"})")));
    EXPECT_TRUE(bare->setting.isUndefined()); // absent stays absent
    EXPECT_EQ(bare->err_msg, std::optional<std::string>("封号"));
}

TEST(FromObject, RecordsMayHoldRecordsOfTheirOwnKind)
{
    auto node = base::make<Node>();
    EXPECT_EQ(json(node->toValue()), R"({"id":0,"children":[],"next":null})");
    ASSERT_TRUE(
        node->fromObject(Json::parse(R"({"id":1,"children":[{"id":2,"children":[{"id":3}]}],"next":{"id":4}})")));
    EXPECT_EQ(json(node->toValue()),
              R"({"id":1,"children":[{"id":2,"children":[{"id":3,"children":[],"next":null}],"next":null}],)"
              R"("next":{"id":4,"children":[],"next":null}})");
    // A null where no record was made leaves none, and still counts as a nested null.
    auto bare = base::make<Node>();
    // The result is false although there was no record to keep, and id, which follows the null in
    // the source, is still copied.
    EXPECT_FALSE(bare->fromObject(Json::parse(R"({"next":null,"id":5})")));
    EXPECT_EQ(bare->next, nullptr);
    EXPECT_EQ(bare->id, 5);
}

TEST(ToValue, ABoundedConversionWritesTheSameTextAsFarAsItsBoundAndCostsNoMore)
{
    // A reply of twenty thousand records (a bag, a ranking) traced with a prefix of its text.
    auto report = base::make<Report>();
    report->title = "挑战";
    for (int i = 0; i < 20000; ++i) {
        auto round = base::make<Round>();
        round->gate = i;
        round->reward->label = "奖励 " + std::to_string(i);
        // Each round converts to five values: itself, gate, reward, exp and label. The 20000
        // rounds give 100000 values, and with the ids and the report's own fields the whole comes
        // to 105014.
        report->rounds.array.push_back(round);
    }
    for (int i = 0; i < 5000; ++i) report->ids.array.push_back(i);
    const std::string whole = json(report->toValue());
    // The values of a conversion: every record and list element, and every field.
    const auto values = [](const Value& v) {
        std::size_t n = 0;
        // A std::function, since the lambda has to call itself by name.
        const std::function<void(const Value&)> walk = [&](const Value& x) {
            ++n;
            x.forEachElement([&](const Value& e) { walk(e); });
            x.forEachField([&](const std::string&, const Value& f) { walk(f); });
        };
        walk(v);
        return n;
    };
    // Bounds within the rounds, and one past every value of the record.
    for (const std::size_t most : {std::size_t(1), std::size_t(5), std::size_t(4097), std::size_t(1) << 20}) {
        SCOPED_TRACE(most);
        const Value bounded = qz::net::data::boundedValue(*report, most);
        const std::string text = json(bounded);
        // Of the four bounds only 1 << 20 (1048576) exceeds the 105014 values, so it alone takes
        // this branch; the checks below expect a shorter text and would fail for it.
        if (most > values(report->toValue())) {
            EXPECT_EQ(text, whole) << "a bound past the record's values changes nothing";
            continue;
        }
        // A bound counted in values also serves for text, because each value writes at least one
        // character. The lengths are in bytes, so a cut may fall inside a Chinese character, but
        // it falls at the same byte on both sides.
        EXPECT_EQ(text.substr(0, most), whole.substr(0, most)) << "the same text as far as the bound";
        EXPECT_LT(text.size(), whole.size());
        EXPECT_LE(values(bounded), most + 1) << "the bound and the object that holds the fields";
    }
    // As a trace writes it, with indentation: the same prefix.
    const auto indented = Json::stringifyPrefix(qz::net::data::boundedValue(*report, 4097), 2, 4097);
    ASSERT_TRUE(indented);
    // Indentation only adds characters, so 4097 values still cover the first 4097 of the text.
    EXPECT_EQ(*indented, *Json::stringifyPrefix(report->toValue(), 2, 4097));
}
