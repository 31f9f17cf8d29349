#include "qz/net/data/ProtoObj.h"

namespace qz::net::data {

namespace {

// `v` with every record it holds (directly or as an array element) turned into its plain form.
base::Value plain(const base::Value& v)
{
    if (auto record = v.asObject<ProtoObj>()) return record->toValue();
    if (!v.isArray()) return v;
    bool holdsRecords = false;
    v.forEachElement([&](const base::Value& x) { holdsRecords = holdsRecords || x.asObject<ProtoObj>() != nullptr; });
    if (!holdsRecords) return v;
    std::vector<base::Value> out;
    out.reserve(v.length());
    v.forEachElement([&](const base::Value& x) { out.push_back(plain(x)); });
    return base::Value::array(std::move(out));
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
    base::Value out = base::Value::object();
    for (const base::PropertyTable::Entry* entry : propertyTable()->declared()) {
        if (entry->readable()) out.set(entry->name, plain(entry->read(*this)));
    }
    return out;
}

} // namespace qz::net::data
