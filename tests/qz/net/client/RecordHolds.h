#pragma once
// Whether a record holds what a reply sent: objects key by key (every key of the reply must be a
// field of the record), arrays element by element, anything else as JSON (a number sent for a text
// field reads as its decimal text). The faults, one line each, named by their path below `path`;
// none when the record holds the reply whole.
#include "base/Ecma.h"
#include "base/Json.h"
#include "base/Value.h"

#include <string>
#include <vector>

namespace record_holds {

inline std::string json(const base::Value& v)
{
    return base::Json::stringify(v).value_or("undefined");
}

inline void holdFaults(const base::Value& held, const base::Value& sent, const std::string& path,
                       std::vector<std::string>& faults)
{
    if (sent.isObject() && held.isObject()) {
        sent.forEachField([&](const std::string& key, const base::Value& value) {
            if (!held.has(key)) {
                faults.push_back(path + "." + key + ": the reply's key is no field of the record");
                return;
            }
            holdFaults(held[key], value, path + "." + key, faults);
        });
        return;
    }
    if (sent.isArray() && held.isArray()) {
        if (held.length() != sent.length()) {
            faults.push_back(path + ": " + std::to_string(held.length()) + " elements held of " +
                             std::to_string(sent.length()) + " sent");
            return;
        }
        for (std::size_t i = 0; i < sent.length(); ++i)
            holdFaults(held.at(i), sent.at(i), path + "[" + std::to_string(i) + "]", faults);
        return;
    }
    if (held.isString() && sent.isNumber()) {
        if (held.toString() != base::numberToString(sent.toNumber()))
            faults.push_back(path + ": holds " + json(held) + " for " + json(sent));
        return;
    }
    if (json(held) != json(sent)) faults.push_back(path + ": holds " + json(held) + " for " + json(sent));
}

inline std::vector<std::string> holdFaults(const base::Value& held, const base::Value& sent, const std::string& path)
{
    std::vector<std::string> faults;
    holdFaults(held, sent, path, faults);
    return faults;
}

} // namespace record_holds
