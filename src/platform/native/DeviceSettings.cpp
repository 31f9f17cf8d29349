#include "platform/native/DeviceSettings.h"

#include "base/CappedFile.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "platform/native/Capabilities.h"
#include "platform/native/Mouse.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/native/RemoteNotifier.h"
#include "platform/native/StageWebView.h"
#include "platform/native/System.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

namespace {

[[noreturn]] void wrongType(const std::string& key, const char* expected)
{
    throw base::TypeError("The device setting \"" + key + "\" must be " + expected + ".");
}

} // namespace

void DeviceSettings::apply(std::string_view json)
{
    const base::Value doc = base::Json::parse(json);
    if (!doc.isObject()) throw base::TypeError("The device settings must be a JSON object.");

    // Check everything first, then apply: a bad file changes nothing.
    std::vector<std::function<void()>> steps;
    auto number = [&](const char* key, auto set) {
        if (!doc.has(key)) return;
        const base::Value v = doc[key];
        if (!v.isNumber()) wrongType(key, "a number");
        steps.push_back([set, n = v.toNumber()] { set(n); });
    };
    auto text = [&](const char* key, auto set) {
        if (!doc.has(key)) return;
        const base::Value v = doc[key];
        if (!v.isString()) wrongType(key, "a text");
        steps.push_back([set, s = v.asString()] { set(s); });
    };
    auto flag = [&](const char* key, auto set) {
        if (!doc.has(key)) return;
        const base::Value v = doc[key];
        if (!v.isBool()) wrongType(key, "true or false");
        steps.push_back([set, b = v.toBool()] { set(b); });
    };
    number("screenDPI", [](double v) { Capabilities::setScreenDPI(v); });
    text("os", [](const std::string& v) { Capabilities::setOs(v); });
    text("manufacturer", [](const std::string& v) { Capabilities::setManufacturer(v); });
    text("cpuArchitecture", [](const std::string& v) { Capabilities::setCpuArchitecture(v); });
    flag("isDebugger", [](bool v) { Capabilities::setIsDebugger(v); });
    number("totalMemory", [](double v) { System::setTotalMemory(v); });
    flag("supportsTouchEvents", [](bool v) { Multitouch::setSupportsTouchEvents(v); });
    flag("supportsCursor", [](bool v) { Mouse::setSupportsCursor(v); });
    number("maxTouchPoints", [](double v) { Multitouch::setMaxTouchPoints(v >= 0 && v <= 64 ? int(v) : 64); });
    text("deviceToken", [](const std::string& v) { RemoteNotifier::setDeviceToken(v); });
    text("descriptorFile", [](const std::string& v) { NativeApplication::setDescriptorFile(v); });
    flag("webViewOpensInBrowser", [](bool v) { StageWebView::setOpensInBrowser(v); });
    for (auto& step : steps) step();
}

void DeviceSettings::applyFile(const std::string& path)
{
    apply(base::CappedFile::read(path, kMaxFileBytes));
}

} // namespace platform
