/*
 * Hands out the shared values and reads the application's version. The version text is cut from
 * the descriptor by plain string search, then returned as it stands or, for kind 2, packed into
 * one number.
 */
#include "qz/AppConfig.h"

#include "base/Ecma.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/native/NativeApplication.h"
#include "qz/common/DateUtil.h"
#include "qz/common/Services.h"

#include <cmath>
#include <vector>

namespace qz {

AppConfig::Values& AppConfig::values()
{
    return common::Services::get<Values>();
}

base::Value AppConfig::getVersion(std::int32_t kind)
{
    return getVersion(platform::NativeApplication::nativeApplication()->applicationDescriptor(), kind);
}

base::Value AppConfig::getVersion(std::string_view descriptor, std::int32_t kind)
{
    static constexpr std::string_view open = "<versionNumber>";
    static constexpr std::string_view close = "</versionNumber>";
    std::string version;
    const std::size_t start = descriptor.find(open);
    if (start != std::string_view::npos) {
        const std::size_t from = start + open.size();
        // Searching from behind the opening tag skips any earlier closing tag; without a closing
        // tag the version stays empty.
        const std::size_t end = descriptor.find(close, from);
        if (end != std::string_view::npos) version = std::string(descriptor.substr(from, end - from));
    }
    if (kind != 2) return base::Value(version);

    std::string digits;
    std::size_t from = 0;
    for (;;) {
        const std::size_t dot = version.find('.', from);
        const std::string part = version.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        // Padding keeps the order of parts below 1000: 1.10.0 gives 1010000, above 1.9.0 with
        // 1009000. The order holds between versions with equally many parts.
        digits += common::DateUtil::format("%.3d", {base::Value(part)});
        // Tested after appending, so the last part, which no dot follows, is included.
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    double number = base::Value(digits).toNumber();
    // A version that is not dotted whole numbers ("1.2b", a missing descriptor entry) counts as 0,
    // below every real version, rather than as a number that compares false with everything.
    if (!std::isfinite(number)) number = 0;
    base::trace(base::numberToString(number));
    return base::Value(number);
}

} // namespace qz
