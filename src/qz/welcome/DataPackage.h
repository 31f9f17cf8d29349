#pragma once
// The records of a data package, decoded in memory: a zlib stream holding one AMF3 value, an
// array of records (objects with "fileName" and "data"). The package reader and the content pack
// loader share it.
//
// Nothing in the bytes is trusted: they never inflate past ByteArray::uncompressLimit() nor decode
// past Amf3::decodeLimit(), and every failure is a base::Error saying what went wrong.
#include "base/Value.h"

#include <vector>

namespace base {
class ByteArray;
}

namespace qz::welcome {

class DataPackage {
public:
    DataPackage() = delete;

    // The records of the package in `bytes` (which are inflated in place), in their order.
    static std::vector<base::Value> decode(base::ByteArray& bytes);
};

} // namespace qz::welcome
