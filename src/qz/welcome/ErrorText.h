#pragma once
// What the shell's update steps trace of a failure: a runtime error's own text ("Error #2032: ...",
// with its name and id), or the message of any other exception.
#include "base/Error.h"

#include <exception>
#include <string>

namespace qz::welcome {

inline std::string describe(const std::exception& e)
{
    if (const auto* err = dynamic_cast<const base::Error*>(&e)) return err->toString();
    return e.what();
}

} // namespace qz::welcome
