#pragma once
// What the data descriptors share: naming a value's class for their errors, and the errors.
#include "base/Error.h"
#include "base/Value.h"

#include <cstdint>
#include <string>

namespace kit::data::descriptor_support {

// The class name the descriptors' errors show: "Array", "Object", "null", "Vector.<int>", ...
std::string classNameOf(const base::Value& value);

// IllegalOperationError "Expected <expected>. Received <class> instead."
[[noreturn]] void throwWrongType(const char* expected, const base::Value& received);

// The runtime's vector error for an index it cannot reach: RangeError #1125.
[[noreturn]] void throwIndexOutOfRange(std::int32_t index, std::size_t length);

} // namespace kit::data::descriptor_support
