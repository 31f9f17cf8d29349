#pragma once
// The base of the typed reply records: classes of public fields, filled from a reply's decoded data
// by one generic copy, `fromObject`, that matches the data's keys with the field names.
//
// A record class is declared with the Record base and QZ_FIELDS (qz/net/data/Record.h), which
// register its fields once, beside them, in a field table that starts from its base class's table
// (a base::PropertyTable, so a field can also be read by a computed name).
//
// Field kinds and how a decoded value is copied into them:
// - int (std::int32_t), uint (std::uint32_t), Number (double, NaN unless initialised), Boolean: the
//   runtime's conversions (7.9 gives 7, a text that is no number gives 0 or NaN);
// - text: std::optional<std::string> where null and empty differ (null stays null), else
//   std::string (null gives ""); a number gives its decimal text;
// - free-form data (base::Value): the decoded value itself, shared;
// - a nested record (std::shared_ptr<R>, R a record, made fresh by the constructor): filled by its
//   own fromObject;
// - a list (ArrayObj<E>): elements appended by ArrayObj::fromObject.
//
// fromObject visits the source's keys in their order and skips those the record does not declare;
// fields the source does not hold keep their values. A null under a nested record's key, or a list
// holding a null record, leaves that field as it was: the other keys are still copied and
// fromObject returns false, so a caller that reports a decoding error on false still does.
#include "base/Object.h"
#include "base/PropertyTable.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qz::net::data {

template <class E>
class ArrayObj;
class ProtoObj;

namespace record_detail {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <class T>
struct IsRecordPtr : std::false_type {};
template <class R>
struct IsRecordPtr<std::shared_ptr<R>> : std::bool_constant<std::is_base_of_v<ProtoObj, R>> {
    using Record = R;
};

template <class T>
struct IsList : std::false_type {};

// Whether a record class declares its own field table (rather than inheriting its base's).
template <class R>
inline constexpr bool ownsFields = std::is_same_v<typename R::FieldsOf, R>;
template <class E>
struct IsList<ArrayObj<E>> : std::true_type {};

template <class T>
inline constexpr bool isScalar =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> || std::is_same_v<T, double> ||
    std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>> ||
    std::is_same_v<T, base::Value>;

// A decoded value as a scalar field of type T takes it.
template <class T>
T convert(const base::Value& v)
{
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return v.toInt();
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return v.toUint();
    } else if constexpr (std::is_same_v<T, double>) {
        return v.toNumber();
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.isNullish() ? std::string() : v.toString();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (v.isNullish()) return std::nullopt;
        return v.toString();
    } else if constexpr (std::is_same_v<T, base::Value>) {
        return v;
    } else {
        static_assert(sizeof(T) == 0, "not a field type of reply records");
    }
}

template <class T>
base::Value scalarValue(const T& v)
{
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return v ? base::Value(*v) : base::Value(nullptr);
    } else {
        return base::Value(v);
    }
}

// The field as a Value: nested records as native handles, lists as arrays.
template <class T>
base::Value read(const T& field);
// Copies `v` into the field; false when part of it could not be taken.
template <class T>
bool fill(T& field, const base::Value& v);

} // namespace record_detail

class ProtoObj : public base::Object {
public:
    // Fills the record from `source` (see above). False when `source` is null or undefined (nothing
    // is copied) or when a nested null was met.
    bool fromObject(const base::Value& source);

    // The field named `name`; undefined when the record declares none.
    base::Value read(std::string_view name) const;
    // The fields as a plain object, in declaration order, with nested records and lists as plain
    // objects and arrays: what the record looks like as JSON.
    base::Value toValue() const;

    // A record without fields has an empty table.
    using FieldsOf = ProtoObj;
    static const base::PropertyTable& fields();
    const base::PropertyTable* propertyTable() const override { return &fields(); }

protected:
    ProtoObj() = default;

    // The table entry of the data member `Member`, under the reply key `name`.
    template <auto Member>
    static base::PropertyTable::Entry field(std::string name);
};

template <auto Member>
base::PropertyTable::Entry ProtoObj::field(std::string name)
{
    using M = record_detail::MemberOf<decltype(Member)>;
    using C = typename M::Class;
    using T = typename M::Type;
    static_assert(std::is_base_of_v<ProtoObj, C>, "fields belong to record classes");
    static_assert(record_detail::isScalar<T> || record_detail::IsRecordPtr<T>::value || record_detail::IsList<T>::value,
                  "not a field type of reply records");

    base::PropertyTable::Entry e;
    e.name = std::move(name);
    e.getValue = [](const base::Object& o) -> base::Value {
        return record_detail::read(static_cast<const C&>(o).*Member);
    };
    e.fillValue = [](base::Object& o, const base::Value& v) -> bool {
        return record_detail::fill(static_cast<C&>(o).*Member, v);
    };
    e.setValue = [](base::Object& o, const base::Value& v) { record_detail::fill(static_cast<C&>(o).*Member, v); };
    e.getNumber = [](const base::Object& o) -> double {
        const base::Value v = record_detail::read(static_cast<const C&>(o).*Member);
        return v.isNumber() ? v.toNumber() : 0.0;
    };
    e.setNumber = [](base::Object& o, double d) { record_detail::fill(static_cast<C&>(o).*Member, base::Value(d)); };
    return e;
}

namespace record_detail {

template <class T>
base::Value read(const T& field)
{
    if constexpr (IsRecordPtr<T>::value) {
        return field ? base::Value(field) : base::Value(nullptr);
    } else if constexpr (IsList<T>::value) {
        return field.toValue();
    } else {
        return scalarValue(field);
    }
}

template <class T>
bool fill(T& field, const base::Value& v)
{
    if constexpr (IsRecordPtr<T>::value) {
        static_assert(ownsFields<typename IsRecordPtr<T>::Record>, "a record declares its fields with QZ_FIELDS");
        if (v.isNullish()) return false; // the field keeps its record
        if (!field) field = base::make<typename IsRecordPtr<T>::Record>();
        return field->fromObject(v);
    } else if constexpr (IsList<T>::value) {
        return field.fromObject(v);
    } else {
        field = convert<T>(v);
        return true;
    }
}

} // namespace record_detail

} // namespace qz::net::data
