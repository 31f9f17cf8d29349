#pragma once
// Thrown when a class meant only as a base, or one holding only class-wide members, is made directly.
// The raising code gives the message.
#include "base/Error.h"

namespace engine::errors {

class AbstractClassError : public base::Error {
public:
    using base::Error::Error;
    const char* name() const override { return "AbstractClassError"; }
};

} // namespace engine::errors
