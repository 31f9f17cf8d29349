#pragma once
// How a reply record is declared: a class of public fields that derives from Record<itself> (or
// Record<itself, the record it extends>) and names its fields once, with QZ_FIELDS:
//
//   class MailItem : public Record<MailItem> {
//   public:
//       std::int32_t id = 0;
//       std::optional<std::string> title;
//       ArrayObj<Prize> prizes;
//
//       QZ_FIELDS(id, title, prizes);
//   };
//
// Each field's reply key is the member's name. A key that cannot be a member's name (a C++
// keyword) is written beside the member as a pair: QZ_FIELDS(lastTimes, (double_, "double"));.
// The table keeps the order of QZ_FIELDS after the inherited fields; it serves fromObject, reading
// by name and toValue (see ProtoObj.h for the field kinds and the copy's rules).
//
// Record supplies propertyTable() from the class's own table, so a subclass cannot lose its
// fields: a record that leaves out QZ_FIELDS, or derives from a record without naming itself in
// Record<>, does not compile once it is made or registered.
#include "qz/net/data/ProtoObj.h"

#include <type_traits>

namespace qz::net::data {

template <class Self, class Base = ProtoObj>
class Record : public Base {
    static_assert(std::is_base_of_v<ProtoObj, Base>, "a record extends a record");

public:
    // What QZ_FIELDS builds on.
    using RecordSelf = Self;
    using RecordBase = Base;

    const base::PropertyTable* propertyTable() const override { return &Self::fields(); }

protected:
    Record()
    {
        static_assert(record_detail::ownsFields<Self>, "a record declares its fields with QZ_FIELDS");
    }
};

} // namespace qz::net::data

// The field table of the record being declared: one entry per argument, a member's name or a
// (member, "key") pair.
#define QZ_FIELDS(...)                                                                                          \
    using FieldsOf = RecordSelf;                                                                                \
    static const ::base::PropertyTable& fields()                                                                \
    {                                                                                                           \
        static const ::base::PropertyTable table(&RecordBase::fields(),                                          \
                                                 {QZ_RECORD_FOR_EACH(QZ_RECORD_ENTRY, __VA_ARGS__)});            \
        return table;                                                                                           \
    }                                                                                                           \
    static_assert(true, "")

// The machinery: a for-each over up to 256 arguments, and an entry that tells a name from a pair.
#define QZ_RECORD_ENTRY(e) QZ_RECORD_CAT(QZ_RECORD_ENTRY_, QZ_RECORD_IS_PAIR(e))(e)
#define QZ_RECORD_ENTRY_0(member) field<&RecordSelf::member>(#member)
#define QZ_RECORD_ENTRY_1(pair) QZ_RECORD_KEYED pair
#define QZ_RECORD_KEYED(member, key) field<&RecordSelf::member>(key)

#define QZ_RECORD_CAT(a, b) QZ_RECORD_CAT_(a, b)
#define QZ_RECORD_CAT_(a, b) a##b
#define QZ_RECORD_IS_PAIR(e) QZ_RECORD_SECOND(QZ_RECORD_PROBE e, 0, ~)
#define QZ_RECORD_PROBE(...) ~, 1
#define QZ_RECORD_SECOND(...) QZ_RECORD_SECOND_(__VA_ARGS__)
#define QZ_RECORD_SECOND_(a, b, ...) b

#define QZ_RECORD_PARENS ()
#define QZ_RECORD_EXPAND(...) QZ_RECORD_EXPAND4(QZ_RECORD_EXPAND4(QZ_RECORD_EXPAND4(QZ_RECORD_EXPAND4(__VA_ARGS__))))
#define QZ_RECORD_EXPAND4(...) QZ_RECORD_EXPAND3(QZ_RECORD_EXPAND3(QZ_RECORD_EXPAND3(QZ_RECORD_EXPAND3(__VA_ARGS__))))
#define QZ_RECORD_EXPAND3(...) QZ_RECORD_EXPAND2(QZ_RECORD_EXPAND2(QZ_RECORD_EXPAND2(QZ_RECORD_EXPAND2(__VA_ARGS__))))
#define QZ_RECORD_EXPAND2(...) QZ_RECORD_EXPAND1(QZ_RECORD_EXPAND1(QZ_RECORD_EXPAND1(QZ_RECORD_EXPAND1(__VA_ARGS__))))
#define QZ_RECORD_EXPAND1(...) __VA_ARGS__
#define QZ_RECORD_FOR_EACH(macro, ...) __VA_OPT__(QZ_RECORD_EXPAND(QZ_RECORD_FOR_EACH_(macro, __VA_ARGS__)))
#define QZ_RECORD_FOR_EACH_(macro, first, ...)                                                                  \
    macro(first) __VA_OPT__(, QZ_RECORD_FOR_EACH_AGAIN QZ_RECORD_PARENS(macro, __VA_ARGS__))
#define QZ_RECORD_FOR_EACH_AGAIN() QZ_RECORD_FOR_EACH_
