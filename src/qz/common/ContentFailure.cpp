/*
 * Traces each content failure and passes the first one on to the listener.
 */
#include "qz/common/ContentFailure.h"

#include "base/Trace.h"
#include "qz/common/Services.h"

namespace qz::common {

ContentFailure::Values& ContentFailure::values()
{
    return Services::get<Values>();
}

bool ContentFailure::report(const std::string& path, const std::string& why)
{
    base::trace("[content] " + path + " does not read: " + why);
    Values& v = values();
    if (!v.reported) {
        // Set before the listener runs, so a report made from inside it does not call it again.
        v.reported = true;
        if (v.onFailure) {
            // A copy: the listener may replace itself.
            const auto listener = v.onFailure;
            listener(path);
        }
    }
    return v.told;
}

} // namespace qz::common
