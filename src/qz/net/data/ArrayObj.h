#pragma once
// A typed list inside a reply record: the list field of a record is an ArrayObj of its element
// class. Elements of a record class are records (held by shared_ptr), each filled by its own
// fromObject; elements of any other kind take the record field conversions (ProtoObj.h), and
// ArrayObj<base::Value> keeps the decoded values as they are.
//
// A plain value type (not a shared object): a record holds its lists by value.
#include "qz/net/data/ProtoObj.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qz::net::data {

template <class E>
class ArrayObj {
public:
    // Anything but a field scalar is a record class (which may still be incomplete here: a record
    // may hold a list of its own kind).
    static constexpr bool holdsRecords = !record_detail::isScalar<E>;
    using Element = std::conditional_t<holdsRecords, std::shared_ptr<E>, E>;

    // The elements, in the order they were appended.
    std::vector<Element> array;

    const std::vector<Element>& value() const { return array; }
    std::size_t size() const { return array.size(); }
    bool empty() const { return array.empty(); }
    const Element& operator[](std::size_t i) const { return array[i]; }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

    // Appends one element per value of `source`: the elements of an array in order, then its named
    // entries; the values of an object in order; none for null or a scalar. Nothing already held is
    // cleared. A null among record elements appends nothing and returns false (a list with a
    // hole would shift every later element); an element record that met a nested null is kept
    // and the result is false.
    bool fromObject(const base::Value& source);

    // The elements as an array: records as native handles.
    base::Value toValue() const;

private:
    template <class F>
    static void eachValue(const base::Value& source, F&& f)
    {
        source.forEachElement(f);
        source.forEachField([&f](const std::string&, const base::Value& v) { f(v); });
    }
};

template <class E>
bool ArrayObj<E>::fromObject(const base::Value& source)
{
    if constexpr (holdsRecords) {
        static_assert(std::is_base_of_v<ProtoObj, E>, "list elements are records or field scalars");
        static_assert(record_detail::ownsFields<E>, "a record declares its fields with QZ_FIELDS");
        std::vector<Element> items;
        items.reserve(source.length());
        bool whole = true;
        bool hole = false;
        eachValue(source, [&](const base::Value& x) {
            if (hole) return;
            if (x.isNullish()) {
                hole = true;
                return;
            }
            auto e = base::make<E>();
            if (!e->fromObject(x)) whole = false;
            items.push_back(std::move(e));
        });
        if (hole) return false;
        array.insert(array.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        return whole;
    } else {
        eachValue(source, [this](const base::Value& x) { array.push_back(record_detail::convert<E>(x)); });
        return true;
    }
}

template <class E>
base::Value ArrayObj<E>::toValue() const
{
    std::vector<base::Value> out;
    out.reserve(array.size());
    for (const Element& e : array) {
        if constexpr (holdsRecords) {
            out.push_back(e ? base::Value(e) : base::Value(nullptr));
        } else {
            out.push_back(record_detail::scalarValue(e));
        }
    }
    return base::Value::array(std::move(out));
}

} // namespace qz::net::data
