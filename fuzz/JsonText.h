// Whether a text is a JSON object, as the reply readers under fuzzing must agree.
#pragma once

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <string_view>

namespace fuzzsupport {

inline bool isJsonObject(std::string_view text)
{
    try {
        return base::Json::parse(text).isObject();
    } catch (const base::Error&) {
        return false;
    }
}

} // namespace fuzzsupport
