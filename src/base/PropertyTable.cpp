/*
 * Builds a class's property table and carries out reads and writes through the function pointers
 * of its entries. The constructor copies the inherited entries, merges the class's own into name
 * order and records the declaration order separately; lookups then binary-search the sorted
 * entries. A null pointer in an entry means that kind of access is not allowed and raises an
 * error.
 */
#include "base/PropertyTable.h"

#include <algorithm>

namespace base {

namespace property_detail {

void throwCoercion(const Value& v, const char* wanted)
{
    throw TypeError("Type Coercion failed: cannot convert " + v.toString() + " to " + wanted + ".", 1034);
}

} // namespace property_detail

namespace {

[[noreturn]] void throwWriteOnly(const std::string& name)
{
    throw Error("Illegal read of write-only property " + name + ".", 1077);
}

[[noreturn]] void throwReadOnly(const std::string& name)
{
    throw Error("Illegal write to read-only property " + name + ".", 1074);
}

} // namespace

double PropertyTable::Entry::readNumber(const Object& object) const
{
    if (!getNumber) throwWriteOnly(name);
    return getNumber(object);
}

void PropertyTable::Entry::writeNumber(Object& object, double value) const
{
    if (!setNumber) throwReadOnly(name);
    setNumber(object, value);
}

Value PropertyTable::Entry::read(const Object& object) const
{
    if (!getValue) throwWriteOnly(name);
    return getValue(object);
}

void PropertyTable::Entry::write(Object& object, const Value& value) const
{
    if (!setValue) throwReadOnly(name);
    setValue(object, value);
}

PropertyTable::PropertyTable(const PropertyTable* inherited, std::initializer_list<Entry> entries)
{
    std::vector<std::string_view> order;
    if (inherited) {
        // The entries are copied, so replacing one below leaves the inherited table as it was.
        entries_ = inherited->entries_;
        // Names are collected rather than pointers, because the inherited pointers refer to the
        // other table's entries.
        for (const Entry* e : inherited->declared_) order.push_back(e->name);
    }
    for (const Entry& e : entries) {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), e.name,
                                   [](const Entry& a, const std::string& n) { return a.name < n; });
        // A name already present is overwritten in place and not added to `order`: a base with a,
        // b and a class giving b, c declares a, b, c.
        if (at != entries_.end() && at->name == e.name) {
            *at = e;
        } else {
            entries_.insert(at, e);
            order.push_back(e.name);
        }
    }
    // The names in `order` point into this table's entries or the inherited table's; both outlive
    // this loop, and the entries do not move again once the table is built.
    declared_.reserve(order.size());
    for (std::string_view name : order) declared_.push_back(find(name));
}

const PropertyTable::Entry* PropertyTable::find(std::string_view name) const
{
    // The search gives the first entry not less than `name`, which may be a different one, so
    // equality is checked too.
    auto at = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const Entry& a, std::string_view n) { return std::string_view(a.name) < n; });
    return at != entries_.end() && at->name == name ? &*at : nullptr;
}

} // namespace base
