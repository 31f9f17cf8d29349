/*
 * Implements the list operations once for the four element types and instantiates them at the end.
 * An operation first gets the typed vector from itemsOf, which refuses other data, then checks any
 * index it was given, and only then reads or edits, so a refused call leaves the vector as it was.
 * Incoming items are converted by itemAs, both for storing and for searching. The descriptor keeps
 * no state; edits land directly in the vector shared through the Value.
 */
#include "kit/data/VectorDataDescriptor.h"

#include "kit/data/DescriptorSupport.h"
#include "kit/data/Vector.h"

#include <type_traits>

namespace kit::data {

namespace {

using namespace descriptor_support;

// The class the wrong-kind error expects.
template <class Element>
const char* const kExpected = nullptr;
// An instantiated element type needs its own text here: throwWrongType appends it to a
// std::string, which must not be given a null pointer.
template <>
const char* const kExpected<double> = "Vector.<Number>";
template <>
const char* const kExpected<std::int32_t> = "Vector.<int>";
template <>
const char* const kExpected<std::uint32_t> = "Vector.<uint>";
// Shorter than the "Vector.<*>" that classNameOf reports when an ObjectVector is the value
// received.
template <>
const char* const kExpected<base::Value> = "Vector";

// The vector a value holds, or the wrong-kind error.
template <class Element>
std::vector<Element>& itemsOf(const base::Value& data)
{
    // The match is on the exact vector class: an IntVector is refused by the double descriptor,
    // not converted.
    const auto vector = data.asObject<Vector<Element>>();
    if (!vector) throwWrongType(kExpected<Element>, data);
    return vector->items(); // owned by `data`, which the caller holds
}

// An item as the vector's element type: numbers convert as the runtime converts them; any other
// kind counts as 0. Object vectors take the item as it is.
template <class Element>
Element itemAs(const base::Value& item)
{
    if constexpr (std::is_same_v<Element, base::Value>) {
        return item;
    } else if constexpr (std::is_same_v<Element, double>) {
        return item.isNumber() ? item.toNumber() : 0.0;
    } else if constexpr (std::is_same_v<Element, std::int32_t>) {
        return item.isNumber() ? item.toInt() : 0;
    } else {
        // Reached by every type not named above, so a further element type needs its own branch or
        // it would be converted as unsigned.
        return item.isNumber() ? item.toUint() : 0u;
    }
}

} // namespace

template <class Element>
void VectorDataDescriptor<Element>::checkForCorrectDataType(const base::Value& data) const
{
    // The returned reference is ignored; the call is made for the exception it may throw.
    itemsOf<Element>(data);
}

template <class Element>
std::int32_t VectorDataDescriptor<Element>::getLength(const base::Value& data) const
{
    return std::int32_t(itemsOf<Element>(data).size());
}

template <class Element>
base::Value VectorDataDescriptor<Element>::getItemAt(const base::Value& data, std::int32_t index) const
{
    const auto& items = itemsOf<Element>(data);
    if (index < 0 || std::size_t(index) >= items.size()) throwIndexOutOfRange(index, items.size());
    return base::Value(items[std::size_t(index)]);
}

template <class Element>
void VectorDataDescriptor<Element>::setItemAt(const base::Value& data, const base::Value& item,
                                              std::int32_t index) const
{
    auto& items = itemsOf<Element>(data);
    if (index < 0 || std::size_t(index) >= items.size()) throwIndexOutOfRange(index, items.size());
    items[std::size_t(index)] = itemAs<Element>(item);
}

template <class Element>
void VectorDataDescriptor<Element>::addItemAt(const base::Value& data, const base::Value& item,
                                              std::int32_t index) const
{
    auto& items = itemsOf<Element>(data);
    // Unlike the other index checks, this one lets the length itself through: with three items,
    // index 3 appends and 4 is refused.
    if (index < 0 || std::size_t(index) > items.size()) throwIndexOutOfRange(index, items.size());
    // itemAs returns a separate element, so an item that refers into this same vector stays valid
    // while insert shifts or reallocates the storage.
    items.insert(items.begin() + index, itemAs<Element>(item));
}

template <class Element>
base::Value VectorDataDescriptor<Element>::removeItemAt(const base::Value& data, std::int32_t index) const
{
    auto& items = itemsOf<Element>(data);
    if (index < 0 || std::size_t(index) >= items.size()) throwIndexOutOfRange(index, items.size());
    // The element must be taken out before erase, which overwrites or destroys its slot.
    base::Value removed(std::move(items[std::size_t(index)]));
    items.erase(items.begin() + index);
    return removed;
}

template <class Element>
std::int32_t VectorDataDescriptor<Element>::getItemIndex(const base::Value& data, const base::Value& item) const
{
    const auto& items = itemsOf<Element>(data);
    // The wanted item is converted once, by the rule used for storing, so a value is looked up in
    // the form it was stored in. Searching {5, 0} for a text looks for 0 and gives 1. In a double
    // vector NaN is never found, as it does not equal itself.
    const Element wanted = itemAs<Element>(item);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == wanted) return std::int32_t(i);
    }
    return -1;
}

// The member bodies are visible only here and the header declares these instances extern, so an
// element type without a line here would fail to link when used elsewhere.
template class VectorDataDescriptor<double>;
template class VectorDataDescriptor<std::int32_t>;
template class VectorDataDescriptor<std::uint32_t>;
template class VectorDataDescriptor<base::Value>;

} // namespace kit::data
