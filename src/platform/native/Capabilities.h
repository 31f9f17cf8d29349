#pragma once
// Facts about the device, from settings (the client's settings file sets them; tests set them).
// The defaults describe a desktop run: 326 dots per inch (the design density), "Linux", an x86
// processor (so the hardware back key is not expected), not a debugging build.
#include <string>

namespace platform {

class Capabilities {
public:
    static double screenDPI();
    static const std::string& os();
    static const std::string& manufacturer();
    // "ARM" on the phones; "x86" by default.
    static const std::string& cpuArchitecture();
    static bool isDebugger();

    static void setScreenDPI(double dpi);
    static void setOs(std::string os);
    static void setManufacturer(std::string manufacturer);
    static void setCpuArchitecture(std::string arch);
    static void setIsDebugger(bool debugger);
    // Back to the defaults.
    static void reset();
};

} // namespace platform
