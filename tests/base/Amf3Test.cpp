#include "base/Amf3.h"

#include "base/ByteArray.h"
#include "base/Date.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using base::Amf3;
using base::Value;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes encode(const Value& v)
{
    std::string out;
    Amf3::write(v, out);
    return Bytes(out.begin(), out.end());
}

Value decode(const Bytes& bytes)
{
    std::size_t pos = 0;
    Value v = Amf3::read(bytes, pos);
    EXPECT_EQ(pos, bytes.size()) << "not all bytes were read";
    return v;
}

// The message of the error that decoding throws, or "" when it succeeds.
std::string decodeError(const Bytes& bytes)
{
    try {
        std::size_t pos = 0;
        Amf3::read(bytes, pos);
    } catch (const base::Error& e) {
        return e.message();
    }
    return {};
}

std::string hex(const Bytes& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (const auto b : bytes) {
        if (!s.empty()) s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// Restores the decode limit when a test is done with a smaller one.
struct DecodeLimit {
    explicit DecodeLimit(std::size_t bytes) : saved(Amf3::decodeLimit()) { Amf3::setDecodeLimit(bytes); }
    ~DecodeLimit() { Amf3::setDecodeLimit(saved); }
    std::size_t saved;
};

} // namespace

// Each value, the bytes it is written as, and the kind it reads back as.
TEST(Amf3, ScalarVectorsBothWays)
{
    struct Case {
        Value value;
        Bytes bytes;
        Value::Kind readKind;
    } cases[] = {
        {Value(), {0x00}, Value::Kind::Undefined},
        {Value(nullptr), {0x01}, Value::Kind::Null},
        {Value(false), {0x02}, Value::Kind::Bool},
        {Value(true), {0x03}, Value::Kind::Bool},
        {Value(0), {0x04, 0x00}, Value::Kind::Int},
        {Value(127), {0x04, 0x7f}, Value::Kind::Int},
        {Value(128), {0x04, 0x81, 0x00}, Value::Kind::Int},
        {Value(16383), {0x04, 0xff, 0x7f}, Value::Kind::Int},
        {Value(16384), {0x04, 0x81, 0x80, 0x00}, Value::Kind::Int},
        {Value(2097152), {0x04, 0x80, 0xc0, 0x80, 0x00}, Value::Kind::Int},
        {Value(268435455), {0x04, 0xbf, 0xff, 0xff, 0xff}, Value::Kind::Int},
        {Value(-1), {0x04, 0xff, 0xff, 0xff, 0xff}, Value::Kind::Int},
        {Value(-268435456), {0x04, 0xc0, 0x80, 0x80, 0x00}, Value::Kind::Int},
        // Past 29 bits an int goes as a double.
        {Value(268435456), {0x05, 0x41, 0xb0, 0, 0, 0, 0, 0, 0}, Value::Kind::Number},
        {Value(-268435457), {0x05, 0xc1, 0xb0, 0, 0, 0x01, 0, 0, 0}, Value::Kind::Number},
        // An integral number within 29 bits goes as an integer and reads back as an int.
        {Value(3.0), {0x04, 0x03}, Value::Kind::Int},
        {Value(-2.0), {0x04, 0xff, 0xff, 0xff, 0xfe}, Value::Kind::Int},
        {Value(1.5), {0x05, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0}, Value::Kind::Number},
        {Value(-0.0), {0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}, Value::Kind::Number},
        {Value(base::Infinity), {0x05, 0x7f, 0xf0, 0, 0, 0, 0, 0, 0}, Value::Kind::Number},
        {Value(""), {0x06, 0x01}, Value::Kind::String},
        {Value("abc"), {0x06, 0x07, 'a', 'b', 'c'}, Value::Kind::String},
        {Value("中文"), {0x06, 0x0d, 0xe4, 0xb8, 0xad, 0xe6, 0x96, 0x87}, Value::Kind::String},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(encode(c.value)), hex(c.bytes)) << c.value;
        const Value back = decode(c.bytes);
        EXPECT_EQ(back.kind(), c.readKind) << c.value;
        if (c.value.isNumber())
            EXPECT_EQ(back.toNumber(), c.value.toNumber()) << c.value;
        else
            EXPECT_TRUE(back == c.value) << c.value;
    }
}

TEST(Amf3, ContainerVectorsBothWays)
{
    EXPECT_EQ(hex(encode(Value::object({{"a", 1}}))), "0a 0b 01 03 61 04 01 01");
    EXPECT_EQ(hex(encode(Value::object())), "0a 0b 01 01");
    EXPECT_EQ(hex(encode(Value::array({3, 5}))), "09 05 01 04 03 04 05");

    const Value obj = decode({0x0a, 0x0b, 0x01, 0x03, 0x61, 0x04, 0x01, 0x01});
    ASSERT_TRUE(obj.isObject());
    EXPECT_EQ(obj.keys(), std::vector<std::string>{"a"});
    EXPECT_TRUE(obj["a"].isInt());
    EXPECT_EQ(obj["a"].toInt(), 1);
    EXPECT_TRUE(decode({0x0a, 0x0b, 0x01, 0x01}).isObject());
    EXPECT_TRUE(decode({0x0a, 0x0b, 0x01, 0x01}).keys().empty());
    const Value arr = decode({0x09, 0x05, 0x01, 0x04, 0x03, 0x04, 0x05});
    ASSERT_TRUE(arr.isArray());
    ASSERT_EQ(arr.length(), 2u);
    EXPECT_EQ(arr[0].toInt(), 3);
    EXPECT_EQ(arr[1].toInt(), 5);
}

TEST(Amf3, RepeatedStringsObjectsAndTraitsAreReferences)
{
    const Value shared = Value::object({{"ab", "ab"}});
    const Value list = Value::array({"ab", "ab", shared, shared, Value::object({{"x", 1}})});
    // Array, "ab" inline then by reference; the object with a key and value by reference; the same
    // object again as object reference 1; a second object using traits reference 0.
    EXPECT_EQ(hex(encode(list)), "09 0b 01 06 05 61 62 06 00 0a 0b 01 00 06 00 01 0a 02 0a 01 03 78 04 01 01");

    const Value back = decode(encode(list));
    ASSERT_EQ(back.length(), 5u);
    EXPECT_EQ(back[1].asString(), "ab");
    EXPECT_EQ(back[2]["ab"].asString(), "ab");
    // The two references decode to one shared object: a change through one shows through the other.
    EXPECT_EQ(back[2].identity(), back[3].identity());
    back[2].set("added", 7);
    EXPECT_EQ(back[3]["added"].toInt(), 7);
    EXPECT_EQ(back[4]["x"].toInt(), 1);
}

TEST(Amf3, DatesAndByteArrays)
{
    const Value when = Value::date(1394001423045.0);
    auto bytes = std::make_shared<base::ByteArray>("\x01\x02\x03", 3);
    const Value blob(bytes);
    const Value list = Value::array({when, when, blob, blob});
    EXPECT_EQ(hex(encode(list)), "09 09 01 08 01 42 74 49 0f 5a ac 50 00 08 02 0c 07 01 02 03 0c 04");

    const Value back = decode(encode(list));
    ASSERT_TRUE(back[0].isDate());
    EXPECT_EQ(back[0].asDate()->getTime(), 1394001423045.0);
    EXPECT_EQ(back[0].identity(), back[1].identity());
    ASSERT_TRUE(back[2].isByteArray());
    EXPECT_EQ(back[2].asByteArray()->view(), std::string_view("\x01\x02\x03", 3));
    EXPECT_EQ(back[2].identity(), back[3].identity());
    EXPECT_NE(back[2].asByteArray(), bytes); // a new array, not the one written
}

TEST(Amf3, ArraysWithNamedEntries)
{
    Value arr = Value::array({1});
    arr.set("x", 2);
    EXPECT_EQ(hex(encode(arr)), "09 03 03 78 04 02 01 04 01");
    const Value back = decode(encode(arr));
    EXPECT_EQ(back.length(), 1u);
    EXPECT_EQ(back["x"].toInt(), 2);
    EXPECT_EQ(back[0].toInt(), 1);

    // A sparse array: no dense part, the element at index 1 as a named entry.
    const Value sparse = decode({0x09, 0x01, 0x03, '1', 0x04, 0x07, 0x01});
    ASSERT_EQ(sparse.length(), 2u);
    EXPECT_TRUE(sparse[0].isUndefined());
    EXPECT_EQ(sparse[1].toInt(), 7);
}

TEST(Amf3, TypedObjectsKeepTheirMembers)
{
    // Two objects of class "Point" with sealed members x and y, the second by traits reference,
    // then one with a sealed member and dynamic ones.
    const Value list = decode({0x09, 0x07, 0x01, 0x0a, 0x23, 0x0b, 'P',  'o',  'i',  'n',  't',  0x03,
                               'x',  0x03, 'y',  0x04, 0x01, 0x04, 0x02, 0x0a, 0x01, 0x04, 0x05, 0x04,
                               0x06, 0x0a, 0x1b, 0x01, 0x02, 0x04, 0x09, 0x03, 'b',  0x04, 0x0a, 0x01});
    ASSERT_EQ(list.length(), 3u);
    EXPECT_EQ(list[0].keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list[0]["y"].toInt(), 2);
    EXPECT_EQ(list[1]["x"].toInt(), 5);
    EXPECT_EQ(list[1]["y"].toInt(), 6);
    EXPECT_EQ(list[2].keys(), (std::vector<std::string>{"x", "b"}));
    EXPECT_EQ(list[2]["x"].toInt(), 9);
    EXPECT_EQ(list[2]["b"].toInt(), 10);
}

TEST(Amf3, XmlReadsAsText)
{
    EXPECT_EQ(decode({0x0b, 0x09, '<', 'a', '/', '>'}).asString(), "<a/>");
    EXPECT_EQ(decode({0x07, 0x09, '<', 'a', '/', '>'}).asString(), "<a/>");
    // XML takes a slot in the object table: the array is 0, the XML 1.
    const Value list = decode({0x09, 0x05, 0x01, 0x0b, 0x03, 'x', 0x0b, 0x02});
    EXPECT_EQ(list[1].asString(), "x");
}

TEST(Amf3, BadInputIsRefusedWithAClearError)
{
    struct Case {
        Bytes bytes;
        const char* says;
    } cases[] = {
        {{0x0a, 0x07, 0x07, 'F', 'o', 'o'}, "externalizable"},
        {{0x0a, 0x0b, 0x01, 0x03, 'a', 0x0a, 0x00, 0x01}, "cycle"}, // a member refers to its object
        {{0x09, 0x03, 0x01, 0x09, 0x00}, "cycle"},                  // an element refers to its array
        {{0x09, 0x03, 0x01, 0x0a, 0x0b, 0x01, 0x03, 'a', 0x09, 0x00, 0x01}, "cycle"},
        {{0x06, 0x02}, "string reference"},
        {{0x0a, 0x02}, "object reference"},
        {{0x0a, 0x05}, "traits reference"},
        {{0x0d, 0x01}, "vectors"},
        {{0x11, 0x01}, "dictionaries"},
        {{0x12}, "unknown type marker 18"},
        {{0x06, 0x07, 'a'}, "End of file"},
        {{0x05, 0x00}, "End of file"},
        {{0x04, 0x80}, "End of file"},
        {{}, "End of file"},
        {{0x09, 0x81, 0x80, 0x80, 0x01, 0x01}, "End of file"}, // claims 2^21 elements
        {{0x09, 0x01, 0x11, '1', '6', '7', '7', '7', '2', '1', '6', 0x01, 0x01}, "too large"},
    };
    for (const auto& c : cases) {
        const std::string message = decodeError(c.bytes);
        EXPECT_NE(message.find(c.says), std::string::npos) << hex(c.bytes) << ": " << message;
    }
}

TEST(Amf3, NestingIsBounded)
{
    auto nested = [](int depth) {
        Bytes b;
        for (int k = 0; k < depth; ++k) b.insert(b.end(), {0x09, 0x03, 0x01});
        b.push_back(0x01);
        return b;
    };
    EXPECT_EQ(decodeError(nested(Amf3::kMaxDepth)), "");
    EXPECT_NE(decodeError(nested(Amf3::kMaxDepth + 1)).find("nested too deeply"), std::string::npos);

    Value deep = Value::array();
    for (int k = 0; k < Amf3::kMaxDepth + 1; ++k) deep = Value::array({deep});
    std::string out;
    EXPECT_THROW(Amf3::write(deep, out), base::Error);
}

TEST(Amf3, DecodedSizeIsBounded)
{
    // A 1000-byte text referenced 200 times: about 200 KB from 1.4 KB of input.
    Bytes b{0x09, 0x83, 0x13, 0x01, 0x06, 0x8f, 0x51};
    b.insert(b.end(), 1000, 'x');
    for (int k = 1; k < 201; ++k) b.insert(b.end(), {0x06, 0x00});
    EXPECT_EQ(decodeError(b), "");
    {
        DecodeLimit limit(100000);
        EXPECT_NE(decodeError(b).find("limit"), std::string::npos);
        // A named entry with a large index would make a long array.
        EXPECT_NE(decodeError({0x09, 0x01, 0x0f, '1', '0', '0', '0', '0', '0', '0', 0x01, 0x01}).find("limit"),
                  std::string::npos);
    }
}

TEST(Amf3, AReadMayBeGivenASmallerBudgetOfBytesAndValues)
{
    // An array of n empty objects sharing one set of traits: three bytes each.
    auto emptyObjects = [](std::uint32_t n) {
        Bytes b{0x09};
        const std::uint32_t header = n << 1 | 1;
        b.insert(b.end(), {std::uint8_t(0x80 | (header >> 14)), std::uint8_t(0x80 | ((header >> 7) & 0x7f)),
                           std::uint8_t(header & 0x7f), 0x01});
        b.insert(b.end(), {0x0a, 0x0b, 0x01, 0x01}); // the first writes its traits
        for (std::uint32_t k = 1; k < n; ++k) b.insert(b.end(), {0x0a, 0x01, 0x01});
        return b;
    };
    auto readWithin = [](const Bytes& bytes, Amf3::Budget budget) -> std::string {
        std::size_t pos = 0;
        try {
            const Value v = Amf3::read(bytes, pos, budget);
            return "read " + std::to_string(v.length());
        } catch (const base::Error& e) {
            EXPECT_EQ(pos, 0u) << "a refused read leaves the position";
            return e.message();
        }
    };
    const Bytes thousand = emptyObjects(1000);
    struct Case {
        Amf3::Budget budget;
        const char* says;
    } cases[] = {
        {{}, "read 1000"},
        {{.values = 1001}, "read 1000"}, // the array and its elements
        {{.values = 1000}, "the data would make more than 1000 values"},
        {{.bytes = 200000}, "read 1000"},
        {{.bytes = 50000}, "would decode to more than the limit of 50000 bytes"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(readWithin(thousand, c.budget).find(c.says), std::string::npos) << c.says;
    }
    // The process-wide limit still bounds a larger budget.
    DecodeLimit limit(1000);
    EXPECT_NE(readWithin(thousand, {.bytes = 1u << 30}).find("limit of 1000 bytes"), std::string::npos);
}

TEST(Amf3, WriterEdges)
{
    // Functions and native handles have no form: they are written as undefined.
    auto native = std::make_shared<base::Object>();
    EXPECT_EQ(hex(encode(Value::array({Value(native)}))), "09 03 01 00");
    // A field with the empty name cannot be written; the others still are.
    EXPECT_EQ(hex(encode(Value::object({{"", 1}, {"b", 2}}))), "0a 0b 01 03 62 04 02 01");
}

TEST(Amf3, WritingACycleIsRefusedAsReadingItWouldBe)
{
    const Value loop = Value::object();
    loop.set("self", loop);
    const Value a = Value::object();
    const Value b = Value::array({a});
    a.set("b", b);
    const Value throughArray = Value::array({Value::object({{"x", b}})});
    for (const Value& v : {loop, b, throughArray}) {
        std::string out = "kept";
        try {
            Amf3::write(v, out);
            ADD_FAILURE() << "no error";
        } catch (const base::Error& e) {
            EXPECT_EQ(e.errorID(), 2173);
            EXPECT_NE(e.message().find("cycle"), std::string::npos) << e.message();
        }
        EXPECT_EQ(out, "kept") << "nothing is written";
    }
    loop.remove("self");
    a.remove("b");
    // Sharing without a cycle is written as references and read back as one object.
    const Value shared = Value::object({{"n", 1}});
    const Value back = decode(encode(Value::object({{"x", shared}, {"y", shared}})));
    EXPECT_EQ(back["x"].identity(), back["y"].identity());
}

namespace {

Bytes u29(std::uint32_t v)
{
    if (v < 0x80) return {std::uint8_t(v)};
    if (v < 0x4000) return {std::uint8_t(0x80 | (v >> 7)), std::uint8_t(v & 0x7F)};
    return {std::uint8_t(0x80 | (v >> 14)), std::uint8_t(0x80 | ((v >> 7) & 0x7F)), std::uint8_t(v & 0x7F)};
}

// An array of `count` objects, each but the first holding a reference to the one before it: two
// levels written, count + 1 levels reached.
Bytes referenceChain(std::uint32_t count)
{
    Bytes b{0x09};
    const Bytes n = u29(count << 1 | 1);
    b.insert(b.end(), n.begin(), n.end());
    b.insert(b.end(), {0x01, 0x0a, 0x0b, 0x01, 0x01}); // no named entries; {} with dynamic traits
    for (std::uint32_t k = 1; k < count; ++k) {
        // Traits 0; member "a" (inline once, then string reference 0) = object k (element k - 1).
        b.insert(b.end(), {0x0a, 0x01});
        if (k == 1) {
            b.insert(b.end(), {0x03, 'a'});
        } else {
            b.push_back(0x00);
        }
        b.push_back(0x0a);
        const Bytes ref = u29(k << 1);
        b.insert(b.end(), ref.begin(), ref.end());
        b.push_back(0x01);
    }
    return b;
}

} // namespace

TEST(Amf3, DepthReachedThroughReferencesIsBounded)
{
    const std::uint32_t fits = Amf3::kMaxDepth - 1; // the array and 511 levels of objects
    EXPECT_EQ(decodeError(referenceChain(fits)), "");
    EXPECT_NE(decodeError(referenceChain(fits + 1)).find("nested too deeply"), std::string::npos);
    // Far beyond: refused early, never built (and so never released level by level).
    EXPECT_NE(decodeError(referenceChain(200000)).find("nested too deeply"), std::string::npos);

    // What was read is written back; one level more through shared parts is refused.
    const Value chain = decode(referenceChain(fits));
    EXPECT_EQ(hex(encode(chain)), hex(referenceChain(fits)));
    const Value tooDeep = Value::array({chain[fits - 1], Value::object({{"a", chain[fits - 1]}})});
    std::string out;
    EXPECT_THROW(Amf3::write(tooDeep, out), base::Error);
}

TEST(Amf3, ByteArrayReadsAndWritesObjectsAtItsPosition)
{
    base::ByteArray bytes;
    bytes.setEndian("littleEndian"); // AMF3 numbers are big-endian whatever the array's order
    bytes.writeByte(0x7e);
    bytes.writeObject(Value(1.5));
    bytes.writeObject(Value::object({{"a", 1}}));
    EXPECT_EQ(bytes.length(), 1u + 9u + 8u);

    bytes.setPosition(1);
    EXPECT_EQ(bytes.readObject().toNumber(), 1.5);
    EXPECT_EQ(bytes.readObject()["a"].toInt(), 1);
    EXPECT_EQ(bytes.position(), bytes.length());
    EXPECT_THROW(bytes.readObject(), base::EOFError);

    // A failed read leaves the position where it was.
    base::ByteArray bad("\x09\x03\x01\x09\x00", 5);
    EXPECT_THROW(bad.readObject(), base::Error);
    EXPECT_EQ(bad.position(), 0u);
}

TEST(Amf3, TableLikeValuesRoundTrip)
{
    Value table = Value::object();
    for (int id = 0; id < 50; ++id) {
        Value rec = Value::object({{"id", 21010001 + id},
                                   {"name", "技能" + std::to_string(id)},
                                   {"aptitude", id % 3},
                                   {"rate", 0.25 * id},
                                   {"tags", Value::array({"a", "b"})}});
        table.set(std::to_string(21010001 + id), rec);
    }
    const Bytes once = encode(table);
    const Value back = decode(once);
    EXPECT_EQ(back.keys(), table.keys());
    EXPECT_EQ(back["21010007"]["name"].asString(), "技能6");
    EXPECT_TRUE(back["21010007"]["rate"].isDouble());
    EXPECT_EQ(hex(encode(back)), hex(once));
}
