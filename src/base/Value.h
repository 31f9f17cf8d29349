#pragma once
// The runtime's one dynamic value: undefined, null, bool, int, number, string, object, array, byte
// array, date, function and native handle.
//
// Objects, arrays, byte arrays, dates, functions and native handles are references: copying a
// Value copies the handle, and a change made through one copy is seen through every other. Object
// keys keep insertion order (integer-like keys stay where they were added). Arrays hold dense
// elements and, besides them, named entries; a key that is an array index ("0", "17") on an array
// means the element. Reading a missing key, or reading a key of something that is not an object or
// an array, gives undefined; writing to something that is not an object or an array throws
// TypeError.
//
// Conversions (toNumber, toString, toInt, toBool) and the equalities follow ECMAScript; see
// base/Ecma.h for the rules on their own. `operator==` is strict equality (int and number compare
// by value, NaN is unequal to itself, references compare by identity).
#include "base/Object.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

class ByteArray;
class CallbackTarget;
class Date;
template <class Sig>
class Callback;

class Value {
public:
    enum class Kind : std::uint8_t {
        Undefined,
        Null,
        Bool,
        Int,
        Number,
        String,
        Object,
        Array,
        ByteArray,
        Date,
        Function,
        Native,
    };

    Value() noexcept : kind_(Kind::Undefined), i_(0) {}
    Value(std::nullptr_t) noexcept : kind_(Kind::Null), i_(0) {}
    Value(bool b) noexcept : kind_(Kind::Bool), b_(b) {}
    // Integers that fit in 32 bits are ints; wider ones become numbers.
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                 !std::is_same_v<T, char32_t>)
    Value(T n) noexcept
    {
        if (std::in_range<std::int32_t>(n)) {
            kind_ = Kind::Int;
            i_ = static_cast<std::int32_t>(n);
        } else {
            kind_ = Kind::Number;
            d_ = static_cast<double>(n);
        }
    }
    Value(double d) noexcept : kind_(Kind::Number), d_(d) {}
    Value(float f) noexcept : kind_(Kind::Number), d_(f) {}
    // A null pointer gives null.
    Value(const char* s);
    Value(std::string_view s) : kind_(Kind::String) { new (&s_) std::string(s); }
    Value(std::string s) noexcept : kind_(Kind::String) { new (&s_) std::string(std::move(s)); }
    // A null byte array, date, callback or object gives null.
    Value(std::shared_ptr<ByteArray> bytes);
    Value(std::shared_ptr<Date> date);
    template <class Sig>
    Value(const Callback<Sig>& callback) : Value(FunctionTag{}, callback.target())
    {
    }
    template <class T>
        requires(!std::is_same_v<T, ByteArray> && !std::is_same_v<T, Date> && std::is_base_of_v<Object, T>)
    Value(std::shared_ptr<T> object) : Value(NativeTag{}, std::shared_ptr<Object>(std::move(object)))
    {
    }
    Value(char* s) : Value(static_cast<const char*>(s)) {}
    // No other pointer turns into a bool by accident.
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    Value(T*) = delete;

    Value(const Value& o) : kind_(o.kind_) { copyPayload(o); }
    Value(Value&& o) noexcept : kind_(o.kind_) { movePayload(std::move(o)); }
    Value& operator=(const Value& o)
    {
        if (this != &o) {
            Value copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept
    {
        if (this != &o) {
            // Take `o` first: it may live inside what this value is about to release.
            Value taken(std::move(o));
            destroy();
            kind_ = taken.kind_;
            movePayload(std::move(taken));
        }
        return *this;
    }
    ~Value() { destroy(); }

    // A new object with the given fields, in order (a repeated key keeps its first place and its
    // last value).
    static Value object(std::initializer_list<std::pair<std::string, Value>> fields = {});
    static Value array(std::initializer_list<Value> elements = {});
    static Value array(std::vector<Value> elements);
    // A new date holding `timeMs` (milliseconds since the epoch, UTC).
    static Value date(double timeMs);
    // A function from a signature-free callback target (what Callback::target() gives).
    static Value function(std::shared_ptr<const CallbackTarget> target) { return Value(FunctionTag{}, std::move(target)); }

    Kind kind() const { return kind_; }
    bool isUndefined() const { return kind_ == Kind::Undefined; }
    bool isNull() const { return kind_ == Kind::Null; }
    // Undefined or null.
    bool isNullish() const { return kind_ <= Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isInt() const { return kind_ == Kind::Int; }
    // A number held as a double (an int is not).
    bool isDouble() const { return kind_ == Kind::Number; }
    // An int or a double.
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    // A plain object (not an array, date, function, ...).
    bool isObject() const { return kind_ == Kind::Object; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isByteArray() const { return kind_ == Kind::ByteArray; }
    bool isDate() const { return kind_ == Kind::Date; }
    bool isFunction() const { return kind_ == Kind::Function; }
    bool isNative() const { return kind_ == Kind::Native; }
    // Held by reference: object, array, byte array, date, function, native handle.
    bool isReference() const { return kind_ >= Kind::Object; }

    // ECMAScript conversions.
    bool toBool() const;
    double toNumber() const;
    std::int32_t toInt() const;
    std::uint32_t toUint() const;
    std::string toString() const;

    // Reads without conversion.
    // The text of a string; an empty string for every other kind.
    const std::string& asString() const;
    // The byte array, date or native object; null for every other kind.
    std::shared_ptr<ByteArray> asByteArray() const;
    std::shared_ptr<Date> asDate() const;
    // The native object as T (a derived object reads as its base); null when it is not a T.
    template <class T = Object>
    std::shared_ptr<T> asObject() const
    {
        if (kind_ != Kind::Native) return nullptr;
        return std::dynamic_pointer_cast<T>(std::static_pointer_cast<Object>(p_));
    }
    // The stored callback with its identity; empty when this is not a function of that signature.
    template <class Sig>
    Callback<Sig> asCallback() const
    {
        return Callback<Sig>::fromTarget(functionTarget());
    }
    std::shared_ptr<const CallbackTarget> functionTarget() const;
    // The number of parameters the stored function takes; 0 for other kinds.
    int paramCount() const;
    // The address that identifies a referenced value (object, array, ...); null for the others.
    const void* identity() const { return isReference() ? p_.get() : nullptr; }

    // Objects and arrays. `operator[]` reads like `get`.
    Value get(std::string_view key) const;
    Value get(std::size_t index) const;
    Value operator[](std::string_view key) const { return get(key); }
    Value operator[](std::size_t index) const { return get(index); }
    // Array element `index`; undefined past the end or when this is not an array.
    Value at(std::size_t index) const;
    bool has(std::string_view key) const;
    // Writing through any copy changes the shared object, so these work on a const Value too.
    // They throw TypeError when this is not an object or an array. An array grows to reach an
    // index (new elements are undefined); an index past kMaxArrayLength throws RangeError.
    const Value& set(std::string_view key, Value value) const;
    const Value& set(std::size_t index, Value value) const;
    // Removes a field or named entry (true when it was there). Removing an array element leaves
    // undefined in its place, as deleting an element does.
    bool remove(std::string_view key) const;
    // Appends to an array; TypeError when this is not an array.
    const Value& push(Value value) const;
    // Splices one element into an array before `index` (later elements move up by one); an index
    // past the end appends. TypeError when this is not an array; RangeError past kMaxArrayLength.
    const Value& insert(std::size_t index, Value value) const;
    // Splices the element at `index` out of an array (later elements move down by one) and
    // returns it; past the end nothing changes and the result is undefined. TypeError when this
    // is not an array.
    Value removeAt(std::size_t index) const;
    // The number of array elements (named entries not counted); 0 when this is not an array.
    std::size_t length() const;

    // Copies, safe to hold while the object changes. For an array, keys() lists the element
    // indexes and then the named keys, and entries() the named entries only.
    std::vector<std::string> keys() const;
    std::vector<std::pair<std::string, Value>> entries() const;
    std::vector<Value> elements() const;

    // Visits the fields of an object (or the named entries of an array) in order, or the elements
    // of an array, without copying. The object must not change during the visit.
    template <class F>
    void forEachField(F&& f) const
    {
        visitFields([](void* fn, const std::string& k, const Value& v) { (*static_cast<std::remove_reference_t<F>*>(fn))(k, v); },
                    &f);
    }
    template <class F>
    void forEachElement(F&& f) const
    {
        visitElements([](void* fn, const Value& v) { (*static_cast<std::remove_reference_t<F>*>(fn))(v); }, &f);
    }

    // The longest dense array a Value holds.
    static constexpr std::size_t kMaxArrayLength = std::size_t(1) << 24;

    // Strict equality (===).
    friend bool operator==(const Value& a, const Value& b);

private:
    struct FunctionTag {};
    struct NativeTag {};
    Value(FunctionTag, std::shared_ptr<const CallbackTarget> target);
    Value(NativeTag, std::shared_ptr<Object> object);

    void visitFields(void (*fn)(void*, const std::string&, const Value&), void* ctx) const;
    void visitElements(void (*fn)(void*, const Value&), void* ctx) const;

    void copyPayload(const Value& o)
    {
        switch (kind_) {
        case Kind::Undefined:
        case Kind::Null:
        case Kind::Int: i_ = o.i_; break;
        case Kind::Bool: b_ = o.b_; break;
        case Kind::Number: d_ = o.d_; break;
        case Kind::String: new (&s_) std::string(o.s_); break;
        default: new (&p_) std::shared_ptr<void>(o.p_); break;
        }
    }
    // Takes `o`'s payload (same kind already set) and leaves `o` undefined.
    void movePayload(Value&& o) noexcept
    {
        switch (kind_) {
        case Kind::Undefined:
        case Kind::Null:
        case Kind::Int: i_ = o.i_; return;
        case Kind::Bool: b_ = o.b_; return;
        case Kind::Number: d_ = o.d_; return;
        case Kind::String: new (&s_) std::string(std::move(o.s_)); break;
        default: new (&p_) std::shared_ptr<void>(std::move(o.p_)); break;
        }
        o.destroy();
        o.kind_ = Kind::Undefined;
        o.i_ = 0;
    }
    void destroy() noexcept
    {
        if (kind_ == Kind::String) {
            s_.~basic_string();
        } else if (kind_ >= Kind::Object) {
            p_.~shared_ptr();
        }
    }

    Kind kind_;
    union {
        bool b_;
        std::int32_t i_;
        double d_;
        std::string s_;
        std::shared_ptr<void> p_; // ObjectBody, ArrayBody, ByteArray, Date, CallbackTarget, Object
    };
};

// For test failure messages and traces: the kind and the value as text.
std::ostream& operator<<(std::ostream& os, const Value& v);

} // namespace base
