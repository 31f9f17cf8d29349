#include "base/Amf3.h"

#include "base/ByteArray.h"
#include "base/Date.h"
#include "base/Error.h"
#include "base/Utf16.h"
#include "base/Value.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace base {
namespace {

enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

constexpr std::int32_t kIntMin = -(1 << 28);
constexpr std::int32_t kIntMax = (1 << 28) - 1;
constexpr std::uint32_t kMaxInlineLength = (1u << 28) - 1; // a length shifted left by one fits 29 bits

// What one element, member or reference slot is charged against the decode limit besides its text.
constexpr std::size_t kSlotCharge = sizeof(Value) + 16;

std::atomic<std::size_t> gDecodeLimit{Amf3::kDefaultDecodeLimit};

[[noreturn]] void fail(const std::string& reason)
{
    throw Error("Error #2173: Unable to read object in stream: " + reason + ".", 2173);
}

// An array index as the runtime spells it: decimal digits without a leading zero, below 2^32 - 1.
bool arrayIndex(std::string_view key, std::size_t& index)
{
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return false;
    std::uint64_t v = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + std::uint64_t(c - '0');
    }
    if (v >= 0xFFFFFFFFull) return false;
    index = std::size_t(v);
    return true;
}

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, std::size_t pos, const Amf3::Budget& budget)
        : p_(bytes.data()), n_(bytes.size()), pos_(pos), limit_(std::min(budget.bytes, gDecodeLimit.load())),
          budget_(limit_), valueLimit_(budget.values), values_(budget.values)
    {
    }

    std::size_t position() const { return pos_; }

    // Reads one value; `height_` is then the levels of objects and arrays it is made of, counted
    // through references too, so that the depth reached is bounded, not only the nesting written.
    Value value()
    {
        height_ = 0;
        if (values_ == 0) fail("the data would make more than " + std::to_string(valueLimit_) + " values");
        --values_;
        const std::uint8_t marker = byte();
        switch (marker) {
        case kUndefined: return Value();
        case kNull: return Value(nullptr);
        case kFalse: return Value(false);
        case kTrue: return Value(true);
        case kInteger: {
            // 29 bits, sign-extended.
            const std::uint32_t u = u29();
            return Value(static_cast<std::int32_t>(u << 3) >> 3);
        }
        case kDouble: return Value(dbl());
        case kString: return Value(string());
        case kXmlDoc:
        case kXml: return xml();
        case kDate: return date();
        case kArray: return array();
        case kObject: return object();
        case kByteArray: return byteArray();
        case kVectorInt:
        case kVectorUint:
        case kVectorDouble:
        case kVectorObject: fail("vectors are not supported");
        case kDictionary: fail("dictionaries are not supported");
        default: fail("unknown type marker " + std::to_string(marker));
        }
    }

private:
    struct Traits {
        std::vector<std::string> sealed;
        bool dynamic = false;
    };
    struct Slot {
        Value value;
        bool complete = false;
        int height = 0; // the levels of objects and arrays it is made of
    };
    // Counts one level of nesting for as long as it lives.
    class Nest {
    public:
        explicit Nest(Reader& r) : r_(r)
        {
            if (++r_.depth_ > Amf3::kMaxDepth) fail("values are nested too deeply");
        }
        ~Nest() { --r_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Reader& r_;
    };

    [[noreturn]] static void endOfInput() { throw EOFError("Error #2030: End of file was encountered.", 2030); }

    void charge(std::size_t amount)
    {
        if (amount > budget_)
            fail("the data would decode to more than the limit of " + std::to_string(limit_) + " bytes");
        budget_ -= amount;
    }

    std::size_t available() const { return n_ - pos_; }

    std::uint8_t byte()
    {
        if (pos_ >= n_) endOfInput();
        return p_[pos_++];
    }

    const std::uint8_t* take(std::size_t count)
    {
        if (count > available()) endOfInput();
        const std::uint8_t* at = p_ + pos_;
        pos_ += count;
        return at;
    }

    std::uint32_t u29()
    {
        std::uint32_t v = 0;
        for (int k = 0; k < 3; ++k) {
            const std::uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        return (v << 8) | byte();
    }

    double dbl()
    {
        const std::uint8_t* b = take(8);
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits = (bits << 8) | b[k];
        return std::bit_cast<double>(bits);
    }

    // `length` bytes of UTF-8, repaired where they are not valid.
    std::string text(std::uint32_t length)
    {
        const std::uint8_t* b = take(length);
        charge(length + kSlotCharge);
        return utf16::repairUtf8({reinterpret_cast<const char*>(b), length});
    }

    std::string string()
    {
        const std::uint32_t header = u29();
        if (!(header & 1)) {
            const std::uint32_t index = header >> 1;
            if (index >= strings_.size()) fail("string reference " + std::to_string(index) + " is out of range");
            charge(strings_[index].size() + kSlotCharge);
            return strings_[index];
        }
        const std::uint32_t length = header >> 1;
        if (length == 0) return {};
        std::string s = text(length);
        strings_.push_back(s);
        return s;
    }

    // The object behind a reference header (low bit clear). Only finished objects may be shared:
    // a reference to one still being read would make a cycle.
    Value reference(std::uint32_t header)
    {
        const std::uint32_t index = header >> 1;
        if (index >= objects_.size()) fail("object reference " + std::to_string(index) + " is out of range");
        const Slot& slot = objects_[index];
        if (!slot.complete)
            fail("object reference " + std::to_string(index) +
                 " points back into an object still being read (a cycle)");
        if (depth_ + slot.height > Amf3::kMaxDepth) fail("values are nested too deeply");
        height_ = slot.height;
        charge(kSlotCharge);
        if (slot.value.isString()) charge(slot.value.asString().size()); // XML is kept as a copy of its text
        return slot.value;
    }

    std::size_t reserve()
    {
        charge(kSlotCharge);
        objects_.push_back(Slot{});
        return objects_.size() - 1;
    }

    Value finish(std::size_t slot, Value v, int height = 0)
    {
        objects_[slot].value = v;
        objects_[slot].complete = true;
        objects_[slot].height = height;
        height_ = height;
        return v;
    }

    // A member or element: read, and the tallest one so far kept in `tallest`.
    Value child(int& tallest)
    {
        Value v = value();
        tallest = std::max(tallest, height_);
        return v;
    }

    Value xml()
    {
        const std::uint32_t header = u29();
        if (!(header & 1)) return reference(header);
        const std::size_t slot = reserve();
        return finish(slot, Value(text(header >> 1)));
    }

    Value date()
    {
        const std::uint32_t header = u29();
        if (!(header & 1)) return reference(header);
        const std::size_t slot = reserve();
        return finish(slot, Value::date(dbl()));
    }

    Value byteArray()
    {
        const std::uint32_t header = u29();
        if (!(header & 1)) return reference(header);
        const std::size_t slot = reserve();
        const std::uint32_t length = header >> 1;
        const std::uint8_t* b = take(length);
        charge(length);
        return finish(slot, Value(make<ByteArray>(b, length)));
    }

    Value array()
    {
        const std::uint32_t header = u29();
        if (!(header & 1)) return reference(header);
        Nest nest(*this);
        const std::size_t slot = reserve();
        const std::uint32_t dense = header >> 1;
        // Every element takes at least one byte of input.
        if (dense > available()) endOfInput();
        if (dense > Value::kMaxArrayLength) fail("an array of " + std::to_string(dense) + " elements is too long");
        Value arr = Value::array();
        int tallest = 0;
        for (;;) {
            std::string key = string();
            if (key.empty()) break;
            std::size_t index;
            if (arrayIndex(key, index)) {
                // A named entry that is an index makes the array at least that long.
                if (index >= Value::kMaxArrayLength) fail("array index " + key + " is too large");
                const std::size_t length = arr.length();
                if (index >= length) charge((index + 1 - length) * kSlotCharge);
            }
            arr.set(key, child(tallest));
        }
        charge(std::size_t(dense) * kSlotCharge);
        for (std::uint32_t k = 0; k < dense; ++k) arr.set(std::size_t(k), child(tallest));
        return finish(slot, arr, tallest + 1);
    }

    Value object()
    {
        const std::uint32_t header = u29();
        if (!(header & 1)) return reference(header);
        Nest nest(*this);
        const std::size_t slot = reserve();
        const Traits* traits;
        if (!(header & 2)) {
            const std::uint32_t index = header >> 2;
            if (index >= traits_.size()) fail("traits reference " + std::to_string(index) + " is out of range");
            traits = &traits_[index];
        } else {
            const std::string className = string();
            if (header & 4) fail("externalizable objects are not supported (class \"" + className + "\")");
            Traits t;
            t.dynamic = (header & 8) != 0;
            const std::uint32_t count = header >> 4;
            if (count > available()) endOfInput();
            t.sealed.reserve(count);
            for (std::uint32_t k = 0; k < count; ++k) t.sealed.push_back(string());
            traits_.push_back(std::move(t));
            traits = &traits_.back();
        }
        // Copied: reading the members may add traits and move the table.
        const std::vector<std::string> sealed = traits->sealed;
        const bool dynamic = traits->dynamic;
        Value obj = Value::object();
        int tallest = 0;
        for (const std::string& name : sealed) {
            charge(name.size() + kSlotCharge);
            obj.set(name, child(tallest));
        }
        if (dynamic) {
            for (;;) {
                std::string key = string();
                if (key.empty()) break;
                obj.set(key, child(tallest));
            }
        }
        return finish(slot, obj, tallest + 1);
    }

    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t pos_;
    std::size_t limit_;
    std::size_t budget_;
    std::size_t valueLimit_;
    std::size_t values_;
    int depth_ = 0;
    int height_ = 0;
    std::vector<std::string> strings_;
    std::vector<Slot> objects_;
    std::vector<Traits> traits_;
};

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void value(const Value& v)
    {
        height_ = 0;
        switch (v.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Function:
        case Value::Kind::Native: out_ += char(kUndefined); return;
        case Value::Kind::Null: out_ += char(kNull); return;
        case Value::Kind::Bool: out_ += char(v.toBool() ? kTrue : kFalse); return;
        case Value::Kind::Int: integer(v.toInt()); return;
        case Value::Kind::Number: number(v.toNumber()); return;
        case Value::Kind::String:
            out_ += char(kString);
            string(v.asString());
            return;
        case Value::Kind::Date: date(v); return;
        case Value::Kind::ByteArray: byteArray(v); return;
        case Value::Kind::Array: array(v); return;
        case Value::Kind::Object: object(v); return;
        }
    }

private:
    [[noreturn]] static void tooDeep()
    {
        throw Error("Values are nested too deeply to be written (more than " + std::to_string(Amf3::kMaxDepth) +
                    " levels).");
    }

    // Counts one level of nesting for as long as it lives.
    class Nest {
    public:
        explicit Nest(Writer& w) : w_(w)
        {
            if (++w_.depth_ > Amf3::kMaxDepth) tooDeep();
        }
        ~Nest() { --w_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Writer& w_;
    };

    void u29(std::uint32_t v)
    {
        v &= 0x1FFFFFFF;
        if (v < 0x80) {
            out_ += char(v);
        } else if (v < 0x4000) {
            out_ += char(0x80 | (v >> 7));
            out_ += char(v & 0x7F);
        } else if (v < 0x200000) {
            out_ += char(0x80 | (v >> 14));
            out_ += char(0x80 | ((v >> 7) & 0x7F));
            out_ += char(v & 0x7F);
        } else {
            out_ += char(0x80 | (v >> 22));
            out_ += char(0x80 | ((v >> 15) & 0x7F));
            out_ += char(0x80 | ((v >> 8) & 0x7F));
            out_ += char(v & 0xFF);
        }
    }

    void length(std::size_t n, const char* what)
    {
        if (n > kMaxInlineLength)
            throw RangeError(std::string("The ") + what + " is too long to be written (" + std::to_string(n) + ").");
        u29(std::uint32_t(n) << 1 | 1);
    }

    void dbl(double d)
    {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) out_ += char(bits >> shift);
    }

    void integer(std::int32_t i)
    {
        if (i < kIntMin || i > kIntMax) return number(i);
        out_ += char(kInteger);
        u29(std::uint32_t(i));
    }

    void number(double d)
    {
        if (d >= kIntMin && d <= kIntMax && d == std::trunc(d) && !(d == 0 && std::signbit(d))) {
            out_ += char(kInteger);
            u29(std::uint32_t(std::int32_t(d)));
            return;
        }
        out_ += char(kDouble);
        dbl(d);
    }

    // The text without its marker: a reference to an earlier equal text, or inline. The table
    // keeps views of the texts, which the value being written holds until the end.
    void string(const std::string& s)
    {
        if (s.empty()) {
            out_ += char(0x01);
            return;
        }
        if (auto it = strings_.find(s); it != strings_.end()) {
            u29(it->second << 1);
            return;
        }
        length(s.size(), "text");
        out_ += s;
        strings_.emplace(s, std::uint32_t(strings_.size()));
    }

    // Writes a reference and returns true when the object was written before; otherwise
    // numbers it. A reference back into an object still being written would make data that no
    // reader takes (a cycle), and one to a tall object deep down counts the depth it reaches: both
    // are refused as reading them back would be.
    bool reference(const Value& v)
    {
        const auto [it, added] = objects_.emplace(v.identity(), Written{std::uint32_t(objects_.size())});
        if (added) return false;
        const Written& w = it->second;
        if (w.open)
            fail("object reference " + std::to_string(w.index) +
                 " points back into an object still being written (a cycle)");
        if (depth_ + w.height > Amf3::kMaxDepth) tooDeep();
        height_ = w.height;
        u29(w.index << 1);
        return true;
    }

    // The object or array `v` is written: it may be referred to from now on.
    void finished(const Value& v, int height)
    {
        Written& w = objects_.at(v.identity());
        w.open = false;
        w.height = height;
        height_ = height;
    }

    // Writes a member or element and keeps the tallest so far in `tallest`.
    void child(const Value& item, int& tallest)
    {
        value(item);
        tallest = std::max(tallest, height_);
    }

    void date(const Value& v)
    {
        out_ += char(kDate);
        if (reference(v)) return;
        u29(1);
        dbl(v.asDate()->getTime());
    }

    void byteArray(const Value& v)
    {
        out_ += char(kByteArray);
        if (reference(v)) return;
        const auto bytes = v.asByteArray();
        length(bytes->size(), "byte array");
        out_.append(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }

    void array(const Value& v)
    {
        out_ += char(kArray);
        if (reference(v)) return;
        Nest nest(*this);
        objects_.at(v.identity()).open = true;
        length(v.length(), "array");
        int tallest = 0;
        v.forEachField([&](const std::string& key, const Value& item) {
            if (key.empty()) return; // the empty name ends the entries; it cannot be one
            string(key);
            child(item, tallest);
        });
        out_ += char(0x01);
        v.forEachElement([&](const Value& item) { child(item, tallest); });
        finished(v, tallest + 1);
    }

    void object(const Value& v)
    {
        out_ += char(kObject);
        if (reference(v)) return;
        Nest nest(*this);
        objects_.at(v.identity()).open = true;
        if (anonymousTraits_ < 0) {
            // Inline traits: dynamic, no sealed members, no class name.
            u29(0x0B);
            out_ += char(0x01);
            anonymousTraits_ = traitsCount_++;
        } else {
            u29(std::uint32_t(anonymousTraits_) << 2 | 1);
        }
        int tallest = 0;
        v.forEachField([&](const std::string& key, const Value& item) {
            if (key.empty()) return; // the empty name ends the members; it cannot be one
            string(key);
            child(item, tallest);
        });
        out_ += char(0x01);
        finished(v, tallest + 1);
    }

    // An object, array, date or byte array met before: its reference number, whether it is still
    // being written, and the levels of objects and arrays it is made of.
    struct Written {
        std::uint32_t index;
        bool open = false;
        int height = 0;
    };

    std::string& out_;
    int depth_ = 0;
    int height_ = 0; // of the value written last
    std::unordered_map<std::string_view, std::uint32_t> strings_;
    std::unordered_map<const void*, Written> objects_;
    int anonymousTraits_ = -1;
    int traitsCount_ = 0;
};

} // namespace

Value Amf3::read(std::span<const std::uint8_t> bytes, std::size_t& pos)
{
    return read(bytes, pos, Budget{});
}

Value Amf3::read(std::span<const std::uint8_t> bytes, std::size_t& pos, const Budget& budget)
{
    if (pos > bytes.size()) throw EOFError("Error #2030: End of file was encountered.", 2030);
    Reader reader(bytes, pos, budget);
    Value v = reader.value();
    pos = reader.position();
    return v;
}

void Amf3::write(const Value& value, std::string& out)
{
    std::string encoded;
    Writer(encoded).value(value);
    out += encoded;
}

std::size_t Amf3::decodeLimit()
{
    return gDecodeLimit.load();
}

void Amf3::setDecodeLimit(std::size_t bytes)
{
    gDecodeLimit.store(bytes);
}

Value ByteArray::readObject()
{
    std::size_t pos = position();
    Value v = Amf3::read({data(), size()}, pos);
    setPosition(std::uint32_t(pos));
    return v;
}

void ByteArray::writeObject(const Value& value)
{
    std::string encoded;
    Amf3::write(value, encoded);
    writeBytes(encoded.data(), encoded.size());
}

} // namespace base
