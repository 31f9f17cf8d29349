#pragma once
// One request as the stand-in received it, kept for tests to assert on.
#include "base/Value.h"
#include "tools/standin/FormFields.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools::standin {

// A request frame of the socket mode is recorded with the method "FRAME" and the path "/socket",
// its sequence number, module, action and data, and the frame as received (after its length) as
// the body; a frame that fails its checksum or does not decode has dataError set and status 400,
// a refused frame length status 413 (the connection is closed).
struct RecordedRequest {
    std::string method;
    std::string path;   // decoded, without the query
    std::string query;  // the query text exactly as sent, without the "?"
    Fields queryFields; // decoded, in the order sent
    Fields formFields;  // a form body, decoded, in the order sent
    std::string body;   // the body as received
    std::string contentType;
    int status = 0; // the status that was answered (after any injected fault)
    std::chrono::steady_clock::time_point received;

    // Game-module requests (cmd.php): -1 when the query lacks them.
    int moduleId = -1;
    int actId = -1;
    int sequence = -1; // socket frames only
    // The form field "data" read as JSON; undefined when the field is absent or does not parse, in
    // which case dataError says why.
    base::Value data;
    std::string dataError;

    // The first value of a query or form field, if present.
    std::optional<std::string> queryValue(std::string_view name) const;
    std::optional<std::string> formValue(std::string_view name) const;
    // The stand-in's log line of it: the method, the route and the module and action, then the
    // status ("POST /game/cmd.php module 3 action 3 -> 200"); never a query or a form, which may
    // hold sessions and passwords.
    std::string logLine() const;
};

} // namespace tools::standin
