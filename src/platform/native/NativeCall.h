#pragma once
// One call that a native extension's stand-in was asked to make: the native call name and the
// arguments as given. A secret argument (a signing key, an application key) is recorded only as
// its mark, so a record can be compared and shown without carrying the secret.
#include "base/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct NativeCall {
    std::string name;
    std::vector<base::Value> args;

    // "***" and a 64-bit FNV-1a digest of the text in hex: equal secrets give equal marks.
    static std::string secret(std::string_view text);

    // Same name and equal arguments: strictly equal, or arrays of equal elements (a list argument
    // is recorded as an array).
    bool operator==(const NativeCall& other) const;
    // "name(arg, arg, ...)" with texts quoted, for test messages.
    std::string toString() const;
};

} // namespace platform
