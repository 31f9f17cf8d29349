#pragma once
// The settings file of the stand-ins: a JSON object whose known members set the device facts and
// the stand-ins' answers. Unknown members are ignored; a member of the wrong type is refused.
//
//   {"screenDPI": 326, "os": "...", "manufacturer": "...", "cpuArchitecture": "ARM",
//    "isDebugger": false, "totalMemory": 123456789, "supportsTouchEvents": true,
//    "supportsCursor": false, "maxTouchPoints": 5, "deviceToken": "...", "descriptorFile": "/path/application.xml",
//    "webViewOpensInBrowser": true}
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class DeviceSettings {
public:
    // The largest settings file read.
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    // Applies the settings in `json`. base::SyntaxError for text that is not JSON, TypeError for
    // a document that is not an object or a member of the wrong type; nothing is applied then.
    static void apply(std::string_view json);
    // Reads and applies a file; IOError when it cannot be read or holds more than kMaxFileBytes
    // (a device or a pipe too: it is read up to the cap, not measured).
    static void applyFile(const std::string& path);
};

} // namespace platform
