#pragma once
// A typed list shared by reference, as list data: a list collection wraps one without copying,
// so the owner's vector is the collection's list. Held in a Value as a native handle.
//
// NumberVector, IntVector and UintVector hold numbers of those kinds; ObjectVector holds items of
// any kind (records, display objects, texts) as Values.
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kit::data {

template <class T>
class Vector : public base::Object {
public:
    Vector() = default;
    Vector(std::initializer_list<T> items) : items_(items) {}
    explicit Vector(std::vector<T> items) : items_(std::move(items)) {}

    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }
    std::int32_t length() const { return std::int32_t(items_.size()); }

    // The class name errors show: "Vector.<Number>", "Vector.<int>", "Vector.<uint>", "Vector.<*>".
    static const char* className();

private:
    std::vector<T> items_;
};

using NumberVector = Vector<double>;
using IntVector = Vector<std::int32_t>;
using UintVector = Vector<std::uint32_t>;
using ObjectVector = Vector<base::Value>;

template <>
inline const char* Vector<double>::className() { return "Vector.<Number>"; }
template <>
inline const char* Vector<std::int32_t>::className() { return "Vector.<int>"; }
template <>
inline const char* Vector<std::uint32_t>::className() { return "Vector.<uint>"; }
template <>
inline const char* Vector<base::Value>::className() { return "Vector.<*>"; }

} // namespace kit::data
