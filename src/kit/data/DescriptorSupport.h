#pragma once
// What the data descriptors share: naming a value's class for their errors, and the typed
// vectors' operations.
#include "base/Error.h"
#include "base/Value.h"
#include "kit/data/Vector.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kit::data::descriptor_support {

// The class name the descriptors' errors show: "Array", "Object", "null", "Vector.<int>", ...
std::string classNameOf(const base::Value& value);

// IllegalOperationError "Expected <expected>. Received <class> instead."
[[noreturn]] void throwWrongType(const char* expected, const base::Value& received);

// The runtime's vector error for an index it cannot reach: RangeError #1125.
[[noreturn]] void throwIndexOutOfRange(std::int32_t index, std::size_t length);

// The vector a value holds, or the wrong-kind error naming `expected`.
template <class T>
Vector<T>& vectorOf(const base::Value& data, const char* expected)
{
    const auto vector = data.asObject<Vector<T>>();
    if (!vector) throwWrongType(expected, data);
    return *vector; // owned by `data`, which the caller holds
}

// An item as the vector's element type: numbers convert as the runtime converts them; any other
// kind counts as 0. Object vectors take the item as it is.
template <class T>
T itemAs(const base::Value& item)
{
    if constexpr (std::is_same_v<T, base::Value>) {
        return item;
    } else if constexpr (std::is_same_v<T, double>) {
        return item.isNumber() ? item.toNumber() : 0.0;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return item.isNumber() ? item.toInt() : 0;
    } else {
        return item.isNumber() ? item.toUint() : 0u;
    }
}

template <class T>
std::int32_t vectorLength(const base::Value& data, const char* expected)
{
    return vectorOf<T>(data, expected).length();
}

template <class T>
base::Value vectorGet(const base::Value& data, std::int32_t index, const char* expected)
{
    const auto& items = vectorOf<T>(data, expected).items();
    if (index < 0 || std::size_t(index) >= items.size()) throwIndexOutOfRange(index, items.size());
    return base::Value(items[std::size_t(index)]);
}

template <class T>
void vectorSet(const base::Value& data, const base::Value& item, std::int32_t index, const char* expected)
{
    auto& items = vectorOf<T>(data, expected).items();
    if (index < 0 || std::size_t(index) >= items.size()) throwIndexOutOfRange(index, items.size());
    items[std::size_t(index)] = itemAs<T>(item);
}

template <class T>
void vectorInsert(const base::Value& data, const base::Value& item, std::int32_t index, const char* expected)
{
    auto& items = vectorOf<T>(data, expected).items();
    if (index < 0 || std::size_t(index) > items.size()) throwIndexOutOfRange(index, items.size());
    items.insert(items.begin() + index, itemAs<T>(item));
}

template <class T>
base::Value vectorRemove(const base::Value& data, std::int32_t index, const char* expected)
{
    auto& items = vectorOf<T>(data, expected).items();
    if (index < 0 || std::size_t(index) >= items.size()) throwIndexOutOfRange(index, items.size());
    base::Value removed(std::move(items[std::size_t(index)]));
    items.erase(items.begin() + index);
    return removed;
}

template <class T>
std::int32_t vectorIndexOf(const base::Value& data, const base::Value& item, const char* expected)
{
    const auto& items = vectorOf<T>(data, expected).items();
    const T wanted = itemAs<T>(item);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == wanted) return std::int32_t(i);
    }
    return -1;
}

} // namespace kit::data::descriptor_support
