#include "base/Value.h"

#include "base/Callback.h"
#include "base/Date.h"
#include "base/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using base::Value;

namespace {

class DisplayThing : public base::Object {
public:
    int id = 0;
};

class SpriteThing : public DisplayThing {
};

class Unrelated : public base::Object {
};

class Listener : public base::Object {
public:
    void onEvent(int x) { seen.push_back(x); }
    void onOther() {}
    std::vector<int> seen;
};

} // namespace

TEST(Value, LiteralsMakeTheExpectedKinds)
{
    EXPECT_EQ(Value().kind(), Value::Kind::Undefined);
    EXPECT_EQ(Value(nullptr).kind(), Value::Kind::Null);
    EXPECT_EQ(Value(static_cast<const char*>(nullptr)).kind(), Value::Kind::Null);
    EXPECT_EQ(Value(true).kind(), Value::Kind::Bool);
    EXPECT_EQ(Value(7).kind(), Value::Kind::Int);
    EXPECT_EQ(Value(7u).kind(), Value::Kind::Int);
    EXPECT_EQ(Value(3000000000u).kind(), Value::Kind::Number); // wider than int: a number
    EXPECT_EQ(Value(3000000000u).toNumber(), 3000000000.0);
    EXPECT_EQ(Value(std::int64_t(-5)).kind(), Value::Kind::Int);
    EXPECT_EQ(Value(7.0).kind(), Value::Kind::Number);
    EXPECT_EQ(Value("x").kind(), Value::Kind::String);
    EXPECT_EQ(Value(std::string("x")).kind(), Value::Kind::String);
    EXPECT_EQ(Value(std::string_view("x")).kind(), Value::Kind::String);
    EXPECT_EQ(Value(std::shared_ptr<base::Date>()).kind(), Value::Kind::Null);
    EXPECT_EQ(Value(std::shared_ptr<DisplayThing>()).kind(), Value::Kind::Null);
    EXPECT_EQ(Value(base::Callback<void()>()).kind(), Value::Kind::Null);
    EXPECT_TRUE(Value(7).isNumber() && Value(7.5).isNumber() && !Value("7").isNumber());
    EXPECT_TRUE(Value().isNullish() && Value(nullptr).isNullish() && !Value(0).isNullish());
}

TEST(Value, CopiesShareObjectsAndArrays)
{
    const Value a = Value::object({{"hp", 10}});
    Value b = a;
    b.set("hp", 20);
    b.set("mp", 5);
    EXPECT_EQ(a["hp"], 20);
    EXPECT_EQ(a["mp"], 5);
    EXPECT_TRUE(a == b);

    Value list = Value::array({1, 2});
    const Value alias = list;
    list.push(3);
    EXPECT_EQ(alias.length(), 3u);

    // Assigning a new object to one copy rebinds that copy only.
    b = Value::object();
    EXPECT_EQ(a["hp"], 20);
    EXPECT_FALSE(a == b);

    // A moved-from value is undefined, never a dangling reference.
    Value moved = std::move(list);
    EXPECT_TRUE(list.isUndefined()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.length(), 3u);
}

TEST(Value, ObjectKeysKeepInsertionOrderWithIntegerLikeKeys)
{
    const Value o = Value::object({{"b", 1}, {"10", 2}, {"a", 3}, {"2", 4}});
    o.set("1", 5);
    o.set("b", 6); // an update keeps its place
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"b", "10", "a", "2", "1"}));
    EXPECT_EQ(o["b"], 6);
    EXPECT_EQ(o[2], 4); // a number key reads the field of that name

    // Removing and adding again moves the key to the end.
    EXPECT_TRUE(o.remove("10"));
    EXPECT_FALSE(o.remove("10"));
    o.set("10", 7);
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"b", "a", "2", "1", "10"}));
}

TEST(Value, LargeObjectFindsEveryKeyAfterRemovals)
{
    // Past a handful of fields the object looks keys up through an index; removals rebuild it.
    const Value o = Value::object();
    for (int i = 0; i < 200; ++i) o.set("k" + std::to_string(i), i);
    for (int i = 0; i < 200; i += 3) EXPECT_TRUE(o.remove("k" + std::to_string(i)));
    for (int i = 0; i < 200; ++i) {
        const Value v = o.get("k" + std::to_string(i));
        if (i % 3 == 0) {
            EXPECT_TRUE(v.isUndefined()) << i;
        } else {
            EXPECT_EQ(v, i);
        }
    }
    const auto keys = o.keys();
    ASSERT_EQ(keys.size(), 133u);
    EXPECT_EQ(keys.front(), "k1");
    EXPECT_EQ(keys.back(), "k199");
}

TEST(Value, ArraysCarryNamedEntriesBesideElements)
{
    const Value a = Value::array({"x", "y"});
    a.set("name", "list");
    a.set("2", "z");          // an index key is an element
    a.set("02", "not index"); // not a canonical index: a named entry
    EXPECT_EQ(a.length(), 3u);
    EXPECT_EQ(a[2], "z");
    EXPECT_EQ(a["2"], "z");
    EXPECT_EQ(a["name"], "list");
    EXPECT_EQ(a["02"], "not index");
    EXPECT_TRUE(a.has("1"));
    EXPECT_FALSE(a.has("3"));
    EXPECT_EQ(a.keys(), (std::vector<std::string>{"0", "1", "2", "name", "02"}));
    ASSERT_EQ(a.entries().size(), 2u);
    EXPECT_EQ(a.entries()[0].first, "name");
    EXPECT_EQ(a.toString(), "x,y,z"); // named entries are not joined

    // Writing past the end grows the array with undefined.
    a.set(std::size_t(5), 1);
    EXPECT_EQ(a.length(), 6u);
    EXPECT_TRUE(a[4].isUndefined());
    // Removing an element leaves a hole; the length stays.
    EXPECT_TRUE(a.remove("0"));
    EXPECT_TRUE(a[0].isUndefined());
    EXPECT_EQ(a.length(), 6u);
}

TEST(Value, SplicingElementsInAndOutShiftsTheRest)
{
    const Value a = Value::array({"a", "c"});
    const Value alias = a;
    a.insert(1, "b");
    a.insert(0, "start");
    a.insert(99, "end"); // past the end: appended
    EXPECT_EQ(alias.toString(), "start,a,b,c,end");

    EXPECT_EQ(a.removeAt(0), "start");
    EXPECT_EQ(a.removeAt(3), "end");
    EXPECT_TRUE(a.removeAt(3).isUndefined()); // past the end: nothing changes
    EXPECT_EQ(alias.toString(), "a,b,c");
    EXPECT_EQ(a.length(), 3u);

    EXPECT_THROW(Value::object().insert(0, 1), base::TypeError);
    EXPECT_THROW(Value("text").removeAt(0), base::TypeError);
}

TEST(Value, ReadsOfMissingThingsAreUndefinedAndWritesToNonObjectsThrow)
{
    const Value reply = Value::object({{"data", Value::object({{"list", Value::array({1})}})}});
    EXPECT_EQ(reply["data"]["list"][0], 1);
    EXPECT_TRUE(reply["data"]["missing"]["deeper"].isUndefined());
    EXPECT_TRUE(Value(5)["x"].isUndefined());
    EXPECT_TRUE(Value::array({1}).at(9).isUndefined());
    EXPECT_FALSE(Value("abc").has("length"));

    EXPECT_THROW(Value(5).set("x", 1), base::TypeError);
    EXPECT_THROW(Value().set("x", 1), base::TypeError);
    EXPECT_THROW(Value::object().push(1), base::TypeError);
    EXPECT_THROW(Value::array().set(Value::kMaxArrayLength, 1), base::RangeError);
    EXPECT_THROW(Value::array().set("4000000000", 1), base::RangeError);
    // 2^32 - 1 is not an index: it is a named entry.
    const Value a = Value::array();
    a.set("4294967295", 1);
    EXPECT_EQ(a.length(), 0u);
    EXPECT_EQ(a["4294967295"], 1);
}

TEST(Value, SnapshotsSurviveChangesDuringIteration)
{
    const Value o = Value::object({{"a", 1}, {"b", 2}, {"c", 3}});
    int seen = 0;
    for (const auto& [key, v] : o.entries()) {
        o.remove(key);
        o.set(key + key, v);
        ++seen;
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"aa", "bb", "cc"}));
}

TEST(Value, NativeHandleReadsBackWithCheckedDowncast)
{
    auto sprite = base::make<SpriteThing>();
    sprite->id = 7;
    const Value v(sprite);
    EXPECT_TRUE(v.isNative());
    EXPECT_EQ(v.asObject<SpriteThing>(), sprite);
    ASSERT_NE(v.asObject<DisplayThing>(), nullptr); // a derived object reads as its base
    EXPECT_EQ(v.asObject<DisplayThing>()->id, 7);
    EXPECT_EQ(v.asObject<Unrelated>(), nullptr);    // failed downcast: null
    EXPECT_EQ(v.asObject(), sprite);
    EXPECT_EQ(Value(5).asObject<DisplayThing>(), nullptr);
    EXPECT_EQ(v.toString(), "[object SpriteThing]");

    // Identity: the same object is the same value.
    EXPECT_TRUE(v == Value(std::static_pointer_cast<DisplayThing>(sprite)));
    EXPECT_FALSE(v == Value(base::make<SpriteThing>()));
}

TEST(Value, CallbackStoredAndReadBackKeepsIdentityAndParamCount)
{
    auto listener = base::make<Listener>();
    using Handler = base::Callback<void(int)>;
    const Handler original(listener, &Listener::onEvent);
    const Value stored = Value::object({{"onData", original}});

    const Handler back = stored["onData"].asCallback<void(int)>();
    EXPECT_TRUE(back == original);
    EXPECT_TRUE(back == Handler(listener, &Listener::onEvent)); // freshly made from the same pair
    EXPECT_EQ(stored["onData"].paramCount(), 1);
    back(4);
    EXPECT_EQ(listener->seen, std::vector<int>{4});

    // A listener list keyed by callbacks finds and removes it with the read-back copy.
    std::vector<Handler> listeners{original, Handler(listener, &Listener::onOther)};
    std::erase(listeners, back);
    EXPECT_EQ(listeners.size(), 1u);

    // Function values compare by the callback's identity.
    EXPECT_TRUE(Value(original) == Value(Handler(listener, &Listener::onEvent)));
    EXPECT_FALSE(Value(original) == Value(Handler(listener, &Listener::onOther)));

    // Read with another signature: empty.
    EXPECT_FALSE(stored["onData"].asCallback<void()>());
    EXPECT_FALSE(Value(3).asCallback<void(int)>());
}

TEST(Value, DatesAreSharedByReference)
{
    const Value d = Value::date(1000);
    const Value alias = d;
    alias.asDate()->setTime(2000);
    EXPECT_EQ(d.asDate()->getTime(), 2000);
    EXPECT_TRUE(d.isDate());
    EXPECT_EQ(d.asByteArray(), nullptr);
}

TEST(Value, ElementsAndFieldsCanBeVisitedInOrder)
{
    const Value a = Value::array({1, "two", 3.5});
    a.set("named", true);
    std::string seen;
    a.forEachElement([&](const Value& v) { seen += v.toString() + ";"; });
    a.forEachField([&](const std::string& k, const Value& v) { seen += k + "=" + v.toString() + ";"; });
    EXPECT_EQ(seen, "1;two;3.5;named=true;");
}

TEST(Value, RemovingEveryKeyInScrambledOrderKeepsTheRestFindable)
{
    const Value o = Value::object();
    const int n = 300;
    for (int i = 0; i < n; ++i) o.set("k" + std::to_string(i), i);
    std::vector<bool> gone(n, false);
    for (int step = 0; step < n; ++step) {
        const int victim = (step * 7919) % n; // 7919 is prime to n: every key once
        ASSERT_TRUE(o.remove("k" + std::to_string(victim)));
        gone[victim] = true;
        if (step % 37 != 0) continue;
        for (int i = 0; i < n; ++i) {
            const Value v = o.get("k" + std::to_string(i));
            if (gone[i]) ASSERT_TRUE(v.isUndefined()) << i;
            else ASSERT_EQ(v, i) << i;
        }
    }
    EXPECT_EQ(o.keys().size(), 0u);
    o.set("again", 1);
    EXPECT_EQ(o["again"], 1);
}

TEST(Value, ReleasingValuesNestedFarDeeperThanTheStackAllowsIsSafe)
{
    // A million levels, as code or a chain of references could make them: released one after
    // another, not inside each other.
    constexpr int kLevels = 1000000;
    Value array = Value::array();
    for (int k = 0; k < kLevels; ++k) array = Value::array({array});
    Value object = Value::object();
    for (int k = 0; k < kLevels; ++k) object = Value::object({{"next", object}, {"k", k}});
    // Mixed, with a shared tail that outlives the rest.
    const Value tail = Value::object({{"end", true}});
    Value mixed = tail;
    for (int k = 0; k < kLevels; ++k) mixed = k % 2 ? Value::array({mixed}) : Value::object({{"m", mixed}});
    array = Value();
    object = Value();
    mixed = Value();
    EXPECT_TRUE(tail["end"].toBool());

    // A value released while another one is being released (a named entry of an array).
    Value outer = Value::array({1});
    Value inner = Value::array();
    for (int k = 0; k < kLevels; ++k) inner = Value::array({inner});
    outer.set("named", inner);
    inner = Value();
    outer = Value();
}
