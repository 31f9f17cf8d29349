#pragma once
// Thrown by an operation that a subclass must supply.
// The raising code gives the message.
#include "base/Error.h"

namespace engine::errors {

class AbstractMethodError : public base::Error {
public:
    using base::Error::Error;
    const char* name() const override { return "AbstractMethodError"; }
};

} // namespace engine::errors
