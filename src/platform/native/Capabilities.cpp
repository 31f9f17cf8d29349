/*
 * Serves device facts from one shared record that the setters change for the whole process.
 */
#include "platform/native/Capabilities.h"

#include <cmath>

namespace platform {

namespace {

struct Facts {
    double dpi = 326.0;
    std::string os = "Linux";
    std::string manufacturer = "Linux";
    std::string arch = "x86";
    bool debugger = false;
};

// A function-local static is built on first call, so other static initialisers may use it.
Facts& facts()
{
    static Facts f;
    return f;
}

} // namespace

double Capabilities::screenDPI() { return facts().dpi; }
const std::string& Capabilities::os() { return facts().os; }
const std::string& Capabilities::manufacturer() { return facts().manufacturer; }
const std::string& Capabilities::cpuArchitecture() { return facts().arch; }
bool Capabilities::isDebugger() { return facts().debugger; }

void Capabilities::setScreenDPI(double dpi)
{
    // NaN, infinity, zero and negative values are ignored, leaving the previous density in place.
    if (std::isfinite(dpi) && dpi > 0.0) facts().dpi = dpi;
}
void Capabilities::setOs(std::string os) { facts().os = std::move(os); }
void Capabilities::setManufacturer(std::string m) { facts().manufacturer = std::move(m); }
void Capabilities::setCpuArchitecture(std::string arch) { facts().arch = std::move(arch); }
void Capabilities::setIsDebugger(bool debugger) { facts().debugger = debugger; }
// Assigns into the same object, so string references obtained earlier stay valid and show the
// defaults.
void Capabilities::reset() { facts() = Facts{}; }

} // namespace platform
