#include "qz/net/data/ProtoObj.h"

#include "qz/net/data/BoundedValue.h"

#include <algorithm>
#include <limits>

namespace qz::net::data {

namespace {

base::Value plainFields(const ProtoObj& record, std::size_t& budget);

// `v` with every record it holds (directly or as an array element) turned into its plain form,
// each record and element of a list of records taking one of `budget`: the list ends where it is
// spent.
base::Value plain(const base::Value& v, std::size_t& budget)
{
    if (auto record = v.asObject<ProtoObj>()) return plainFields(*record, budget);
    if (!v.isArray()) return v;
    bool holdsRecords = false;
    v.forEachElement([&](const base::Value& x) { holdsRecords = holdsRecords || x.asObject<ProtoObj>() != nullptr; });
    if (!holdsRecords) return v;
    std::vector<base::Value> out;
    out.reserve(std::min<std::size_t>(v.length(), budget));
    v.forEachElement([&](const base::Value& x) {
        if (budget == 0) return;
        --budget;
        out.push_back(plain(x, budget));
    });
    return base::Value::array(std::move(out));
}

// The record's fields in declaration order, each taking one of `budget`.
base::Value plainFields(const ProtoObj& record, std::size_t& budget)
{
    base::Value out = base::Value::object();
    for (const base::PropertyTable::Entry* entry : record.propertyTable()->declared()) {
        if (budget == 0) break;
        if (!entry->readable()) continue;
        --budget;
        out.set(entry->name, plain(entry->read(record), budget));
    }
    return out;
}

} // namespace

const base::PropertyTable& ProtoObj::fields()
{
    static const base::PropertyTable table(nullptr, {});
    return table;
}

bool ProtoObj::fromObject(const base::Value& source)
{
    if (source.isNullish()) return false;
    const base::PropertyTable* table = propertyTable();
    bool whole = true;
    source.forEachField([&](const std::string& key, const base::Value& value) {
        const base::PropertyTable::Entry* entry = table->find(key);
        if (entry && !entry->fill(*this, value)) whole = false;
    });
    return whole;
}

base::Value ProtoObj::read(std::string_view name) const
{
    const base::PropertyTable::Entry* entry = propertyTable()->find(name);
    return entry && entry->readable() ? entry->read(*this) : base::Value();
}

base::Value ProtoObj::toValue() const
{
    std::size_t unbounded = std::numeric_limits<std::size_t>::max();
    return plainFields(*this, unbounded);
}

base::Value boundedValue(const ProtoObj& record, std::size_t most)
{
    return plainFields(record, most);
}

} // namespace qz::net::data
