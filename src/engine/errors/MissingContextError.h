#pragma once
// Thrown when GPU work is asked for while no GPU context exists.
// The raising code gives the message.
#include "base/Error.h"

namespace engine::errors {

class MissingContextError : public base::Error {
public:
    using base::Error::Error;
    const char* name() const override { return "MissingContextError"; }
};

} // namespace engine::errors
