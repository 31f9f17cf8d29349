#pragma once
// The named properties of a class: what tweens animate and property bags set by name.
//
// Each class that has such properties registers them once, beside its accessors, in a table that
// starts from its base class's table, and returns it from `Object::propertyTable()`:
//
//   // Sprite.h
//   static const base::PropertyTable& properties();
//   const base::PropertyTable* propertyTable() const override { return &properties(); }
//
//   // Sprite.cpp
//   const base::PropertyTable& Sprite::properties()
//   {
//       static const base::PropertyTable table(&DisplayObject::properties(), {
//           base::PropertyTable::property<&Sprite::gap, &Sprite::setGap>("gap"),
//       });
//       return table;
//   }
//
// A property is a getter and a setter of the class (either may be nullptr for write-only and
// read-only properties); its type decides how it converts. Every property can be read and written
// both as a number and as a Value:
// - numbers (double, int32, uint32) convert as the runtime converts (a double written to an int
//   property is truncated and wrapped; NaN gives 0);
// - bool, strings, optional strings (nullopt is null), shared objects (shared_ptr of an Object),
//   callbacks and lists of Values convert from Values with the ECMAScript conversions; a Value of
//   the wrong kind for an object, callback or list throws TypeError;
// - read as a number, a property whose Value is not a number reads 0 (a tween's start value).
// Setters run through the object's own (virtual) member, so a subclass's override applies.
//
// Reply records register their fields in the same kind of table (see qz/net/data/ProtoObj.h): an
// entry may then carry a `fillValue`, which copies decoded data in by the record's rules and tells
// whether all of it was taken, and the table keeps the order in which the fields were declared.
#include "base/Callback.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

namespace property_detail {

template <class M>
struct Getter;
template <class C, class R>
struct Getter<R (C::*)() const> {
    using Class = C;
    using Type = std::remove_cvref_t<R>;
};
template <class C, class R>
struct Getter<R (C::*)() const noexcept> : Getter<R (C::*)() const> {};

template <class M>
struct Setter;
template <class C, class R, class P>
struct Setter<R (C::*)(P)> {
    using Class = C;
    // What the converted value is held in while the setter runs.
    using Type = std::conditional_t<std::is_same_v<std::remove_cvref_t<P>, std::string_view>, std::string,
                                    std::remove_cvref_t<P>>;
};
template <class C, class R, class P>
struct Setter<R (C::*)(P) noexcept> : Setter<R (C::*)(P)> {};

template <class T>
struct IsSharedObject : std::false_type {};
template <class T>
struct IsSharedObject<std::shared_ptr<T>> : std::bool_constant<std::is_base_of_v<Object, T>> {
    using Element = T;
};

template <class T>
struct IsCallback : std::false_type {};
template <class Sig>
struct IsCallback<Callback<Sig>> : std::true_type {};

template <class T>
inline constexpr bool isPlainNumber =
    std::is_same_v<T, double> || std::is_same_v<T, float> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::uint32_t>;

[[noreturn]] void throwCoercion(const Value& v, const char* wanted);

template <class T>
Value toValue(const T& v)
{
    if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool> || isPlainNumber<T>) {
        return Value(v);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return Value(std::string(v));
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return v ? Value(*v) : Value(nullptr);
    } else if constexpr (IsSharedObject<T>::value || IsCallback<T>::value) {
        return Value(v);
    } else if constexpr (std::is_same_v<T, std::vector<Value>>) {
        return Value::array(v);
    } else {
        static_assert(sizeof(T) == 0, "no Value conversion for this property type");
    }
}

template <class T>
T fromValue(const Value& v)
{
    if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        return T(v.toNumber());
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return v.toInt();
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return v.toUint();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.toString();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (v.isNullish()) return std::nullopt;
        return v.toString();
    } else if constexpr (IsSharedObject<T>::value) {
        if (v.isNullish()) return nullptr;
        auto object = v.template asObject<typename IsSharedObject<T>::Element>();
        if (!object) throwCoercion(v, "an object of the property's class");
        return object;
    } else if constexpr (IsCallback<T>::value) {
        if (v.isNullish()) return T();
        T callback = T::fromTarget(v.functionTarget());
        if (!callback) throwCoercion(v, "a function of the property's kind");
        return callback;
    } else if constexpr (std::is_same_v<T, std::vector<Value>>) {
        if (v.isNullish()) return {};
        if (!v.isArray()) throwCoercion(v, "an array");
        return v.elements();
    } else {
        static_assert(sizeof(T) == 0, "no Value conversion for this property type");
    }
}

template <class T>
double toNumber(const T& v)
{
    if constexpr (isPlainNumber<T>) {
        return double(v);
    } else {
        const Value value = toValue(v);
        return value.isNumber() ? value.toNumber() : 0.0;
    }
}

template <class T>
T fromNumber(double d)
{
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        return T(d);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return toInt32(d);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return toUint32(d);
    } else {
        return fromValue<T>(Value(d));
    }
}

} // namespace property_detail

class PropertyTable {
public:
    struct Entry {
        std::string name;
        double (*getNumber)(const Object&) = nullptr;
        void (*setNumber)(Object&, double) = nullptr;
        Value (*getValue)(const Object&) = nullptr;
        void (*setValue)(Object&, const Value&) = nullptr;
        // Copies decoded data in by the class's own rules (a record's nested record or list); false
        // when part of it could not be taken. Null for plain properties, which `fill` writes.
        bool (*fillValue)(Object&, const Value&) = nullptr;

        bool readable() const { return getValue != nullptr; }
        bool writable() const { return setValue != nullptr; }
        // These throw Error #1077 for a write-only and #1074 for a read-only property.
        double readNumber(const Object& object) const;
        void writeNumber(Object& object, double value) const;
        Value read(const Object& object) const;
        void write(Object& object, const Value& value) const;
        // `fillValue` when there is one; otherwise `write`, and true.
        bool fill(Object& object, const Value& value) const
        {
            if (fillValue) return fillValue(object, value);
            write(object, value);
            return true;
        }
    };

    // The inherited table's entries and these; an entry here replaces an inherited one of the
    // same name.
    PropertyTable(const PropertyTable* inherited, std::initializer_list<Entry> entries);
    explicit PropertyTable(std::initializer_list<Entry> entries) : PropertyTable(nullptr, entries) {}
    PropertyTable(const PropertyTable&) = delete;
    PropertyTable& operator=(const PropertyTable&) = delete;

    // The entry of that name, or null.
    const Entry* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Every entry, sorted by name.
    const std::vector<Entry>& entries() const { return entries_; }
    // Every entry in the order of registration: the inherited ones first, in their order; an entry
    // that replaces an inherited one keeps the inherited one's place.
    const std::vector<const Entry*>& declared() const { return declared_; }

    // The entry of an object's property, or null when its class has no property of that name.
    static const Entry* find(const Object& object, std::string_view name)
    {
        const PropertyTable* table = object.propertyTable();
        return table ? table->find(name) : nullptr;
    }

    // A property made of a getter and a setter of the class (either may be nullptr).
    template <auto Get, auto Set>
    static Entry property(std::string name);

private:
    std::vector<Entry> entries_;
    std::vector<const Entry*> declared_;
};

template <auto Get, auto Set>
PropertyTable::Entry PropertyTable::property(std::string name)
{
    using namespace property_detail;
    constexpr bool hasGet = !std::is_same_v<decltype(Get), std::nullptr_t>;
    constexpr bool hasSet = !std::is_same_v<decltype(Set), std::nullptr_t>;
    static_assert(hasGet || hasSet, "a property needs a getter or a setter");

    Entry e;
    e.name = std::move(name);
    if constexpr (hasGet) {
        using G = Getter<decltype(Get)>;
        static_assert(std::is_base_of_v<Object, typename G::Class>, "properties belong to base::Object classes");
        e.getValue = [](const Object& o) -> Value {
            return toValue<typename G::Type>((static_cast<const typename G::Class&>(o).*Get)());
        };
        e.getNumber = [](const Object& o) -> double {
            return toNumber<typename G::Type>((static_cast<const typename G::Class&>(o).*Get)());
        };
    }
    if constexpr (hasSet) {
        using S = Setter<decltype(Set)>;
        static_assert(std::is_base_of_v<Object, typename S::Class>, "properties belong to base::Object classes");
        e.setValue = [](Object& o, const Value& v) {
            typename S::Type held = fromValue<typename S::Type>(v);
            (static_cast<typename S::Class&>(o).*Set)(std::move(held));
        };
        e.setNumber = [](Object& o, double d) {
            typename S::Type held = fromNumber<typename S::Type>(d);
            (static_cast<typename S::Class&>(o).*Set)(std::move(held));
        };
    }
    return e;
}

} // namespace base
