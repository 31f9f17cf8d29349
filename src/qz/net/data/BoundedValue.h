#pragma once
// A record as ProtoObj::toValue gives it, taking no more than `most` values in all (each field,
// each element of a list of records and each record counts one, in the order JSON writes them): a
// record and a list past that end early. Every value takes a byte of JSON at least, so the first
// `most` bytes of its JSON text are those of toValue's: what a trace that keeps a prefix needs, at
// the cost of the prefix rather than of a reply of twenty thousand records.
#include "base/Value.h"

#include <cstddef>

namespace qz::net::data {

class ProtoObj;

base::Value boundedValue(const ProtoObj& record, std::size_t most);

} // namespace qz::net::data
