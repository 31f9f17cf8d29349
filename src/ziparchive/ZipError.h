#pragma once
// The error of the zip package. Synchronous calls throw it with a fixed English message that
// names the entry or the record at fault; asynchronous unpacking reports the same messages through
// ZipErrorEvent.
#include "base/Error.h"

#include <string>

namespace ziparchive {

class ZipError : public base::Error {
public:
    explicit ZipError(std::string message = {}, int id = 0) : base::Error(std::move(message), id) {}
    const char* name() const override { return "ZipError"; }
};

} // namespace ziparchive
