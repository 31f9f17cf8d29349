#include "qz/common/ClientSettings.h"

#include "base/CappedFile.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "platform/native/Capabilities.h"
#include "platform/native/Mouse.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/native/RemoteNotifier.h"
#include "platform/native/StageWebView.h"
#include "platform/native/System.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/ProductSettings.h"
#include "qz/common/Services.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace qz::common {

namespace {

using Kind = ClientSettings::Kind;
using platform::Capabilities;
using platform::Mouse;
using platform::Multitouch;
using platform::NativeApplication;
using platform::RemoteNotifier;
using platform::StageWebView;
using platform::System;

// Where a device fact goes: the platform's setter, given a checked value and the settings file's
// folder, and its getter.
using DeviceSet = void (*)(const base::Value&, const std::filesystem::path& folder);
using DeviceGet = base::Value (*)();

using Values = ClientSettings::Values;

struct Entry {
    ClientSettings::Key key;
    std::string Values::*text = nullptr;
    std::int32_t Values::*integer = nullptr;
    DeviceSet set = nullptr;
    DeviceGet get = nullptr;
    // The range of an integer or number key.
    double low = 0;
    double high = std::numeric_limits<std::int32_t>::max();
    // What is wrong with a value of the right kind (none when it is good), given the settings
    // file's folder.
    std::optional<std::string> (*check)(const base::Value&, const std::filesystem::path& folder) = nullptr;
};

// The feature tips' switch, as a device fact.
void setShowNewFunctionTip(bool show)
{
    Constants::ShowNewFunctionTip = show;
}
bool showNewFunctionTip()
{
    return Constants::ShowNewFunctionTip;
}

constexpr double kNoLimit = std::numeric_limits<double>::max();

constexpr Entry address(std::string_view name, std::string Values::*home, std::string_view defaultJson,
                        std::string_view meaning)
{
    return Entry{{name, Kind::Text, false, defaultJson, meaning}, home};
}

constexpr Entry secret(std::string_view name, std::string Values::*home, std::string_view meaning)
{
    return Entry{{name, Kind::Text, true, "\"\"", meaning}, home};
}

// A device fact: the platform's setter and getter, the value converted to and from their types.
template <class T>
T fromValue(const base::Value& v)
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return v.toBool();
    } else if constexpr (std::is_same_v<U, int>) {
        return v.toInt();
    } else if constexpr (std::is_same_v<U, double> || std::is_same_v<U, std::optional<double>>) {
        return v.toNumber();
    } else {
        return v.asString();
    }
}

template <class T>
base::Value toValue(const T& v)
{
    if constexpr (requires { v.has_value(); }) {
        return v ? base::Value(*v) : base::Value(nullptr);
    } else {
        return base::Value(v);
    }
}

template <class F>
struct ArgumentOf;
template <class A>
struct ArgumentOf<void (*)(A)> {
    using type = A;
};

template <auto Set, auto Get>
constexpr Entry fact(std::string_view name, Kind kind, std::string_view meaning, double low = 0, double high = kNoLimit,
                     bool isSecret = false)
{
    using Argument = typename ArgumentOf<decltype(Set)>::type;
    return Entry{{name, kind, isSecret, "null", meaning},
                 nullptr,
                 nullptr,
                 [](const base::Value& v, const std::filesystem::path&) { Set(fromValue<Argument>(v)); },
                 [] { return toValue(Get()); },
                 low,
                 high};
}

// The descriptor file a "descriptorFile" value names: a relative path from the settings file's folder.
std::string descriptorPath(const base::Value& v, const std::filesystem::path& folder)
{
    const std::filesystem::path path(v.asString());
    return (path.is_relative() ? folder / path : path).string();
}

// The keys, in the order of the default file. Every address and key the client uses is one row.
constexpr Entry kTable[] = {
    address("entranceUrl1", &Values::entranceUrl1, "\"${BASE}cdn/entrance/\"",
            "entrance configuration mirror 1 (a content-delivery bucket); RequestConfig tries mirrors 1 to 5 in "
            "order, each + platform id + \".html\""),
    address("entranceUrl2", &Values::entranceUrl2, "\"${BASE}entrance/\"", "entrance configuration mirror 2"),
    address("entranceUrl3", &Values::entranceUrl3, "\"${BASE}entrance3/\"", "entrance configuration mirror 3"),
    address("entranceUrl4", &Values::entranceUrl4, "\"${BASE}entrance4/\"", "entrance configuration mirror 4"),
    address("entranceUrl5", &Values::entranceUrl5, "\"${BASE}entrance5/\"", "entrance configuration mirror 5"),
    address("pushBase", &Values::pushBase, "\"${BASE}\"",
            "the push web server; device tokens go to it + \"push/push.php\""),
    address("builtInApiUrl", &Values::builtInApiUrl, "\"${BASE}account/\"",
            "the built-in account-service base: AppConfig::builtInApiURL(), the first ApiURL"),
    address("iosTestApiUrl", &Values::iosTestApiUrl, "\"${BASE}account/\"",
            "the account-service base of the iOS test build (platform 9002), set by the update page"),
    address("installUrl", &Values::installUrl, "\"itms-services://?action=download-manifest&url=${BASE}vemt/dl/\"",
            "the built-in install address GameHandle::exitApplication opens when QZCONFIG.json names no "
            "iosupdateurl"),
    address("generalContentBase", &Values::generalContentBase, "\"${BASE}static/\"",
            "the static content base, Constants::Config_WebServer on every platform but the socket one"),
    address("devContentBase", &Values::devContentBase, "\"${BASE}static/\"",
            "the content base of server indexes 1 and 2 (Constants::Config_WebServer)"),
    address("socketContentBase", &Values::socketContentBase, "\"${BASE}static/\"",
            "the content base of the socket platform, -1 (Constants::Config_WebServer)"),
    address("channelDirectoryBase", &Values::channelDirectoryBase, "\"${BASE}\"",
            "PlatformConfig::channelDirectoryBase(); the channel directory is it + \"channle.php?sns=\" + flag"),
    address("zhiFuBaoUrl", &Values::zhiFuBaoUrl, "\"${BASE}alipay/alipayto.php\"",
            "Constants::ZhiFuBao_ChongZhi_Url(), the web payment page"),
    address("zhiFuBaoCompleteUrl", &Values::zhiFuBaoCompleteUrl, "\"${BASE}alipay/callback\"",
            "Constants::ZhiFuBao_ChongZhi_Complete_Url(), the web payment's completion address"),
    address("weiXinUrl", &Values::weiXinUrl, "\"${BASE}weixin/\"", "the messenger page Constants::openWeiXin opens"),
    address("weiXinId", &Values::weiXinId, "\"\"",
            "the product's messenger account id, which the system page shows after \"关注微信：\""),
    Entry{.key = {"productName", Kind::Text, false, "\"quillframe\"",
                  "ProductSettings::productName(), the game's name, which the recharge confirmation (ChongZhiPage) "
                  "shows on its third line"},
          .set = [](const base::Value& v,
                    const std::filesystem::path&) { ProductSettings::setProductName(v.asString()); },
          .get = [] { return base::Value(ProductSettings::productName()); }},
    Entry{{"ppAppId", Kind::Integer, false, "602", "Constants::ppAppId(), a channel SDK's application id"},
          nullptr,
          &Values::ppAppId},
    secret("ppAppKey", &Values::ppAppKey, "Constants::ppAppKey(), the same SDK's application key (32 hex digits)"),
    address("channelGameId", &Values::channelGameId, "\"0\"",
            "the game's id at the KY channel (decimal), the `game` of its payment view"),
    address("bundleId", &Values::bundleId, "\"local.quillframe\"",
            "the application's bundle identifier, the `userid` of the KY payment view"),
    secret("paySigningKey", &Values::paySigningKey,
           "the KY channel's payment signing key (32 letters and digits), `md5Key` of its payment view"),
    secret("analyticsKey", &Values::analyticsKey, "the analytics service's application key (24 hex digits)"),
    secret("rechargeSigningKey", &Values::rechargeSigningKey,
           "the web API's recharge signing key (32 hex digits), joined to a recharge order's fields for its MD5 "
           "digest (charge.php) and never sent"),
    secret("standinChannelToken", &Values::standinChannelToken,
           "a stand-in KY channel's token: when set, its login view answers \"loginCallBack\" with it a loop "
           "turn later; empty on a device"),

    fact<&Capabilities::setScreenDPI, &Capabilities::screenDPI>(
        "screenDPI", Kind::Number, "Capabilities.screenDPI (326, or the display's in a window)",
        std::numeric_limits<double>::min()),
    fact<&Capabilities::setOs, &Capabilities::os>("os", Kind::Text, "Capabilities.os"),
    fact<&Capabilities::setManufacturer, &Capabilities::manufacturer>("manufacturer", Kind::Text,
                                                                      "Capabilities.manufacturer"),
    fact<&Capabilities::setCpuArchitecture, &Capabilities::cpuArchitecture>(
        "cpuArchitecture", Kind::Text,
        "Capabilities.cpuArchitecture (\"x86\"; \"ARM\" turns the game's key handling on)"),
    fact<&Capabilities::setIsDebugger, &Capabilities::isDebugger>("isDebugger", Kind::Flag, "Capabilities.isDebugger"),
    fact<&System::setTotalMemory, &System::totalMemory>(
        "totalMemory", Kind::Number, "System.totalMemory in bytes (the process's resident memory)", 1),
    fact<&Multitouch::setSupportsTouchEvents, &Multitouch::supportsTouchEvents>("supportsTouchEvents", Kind::Flag,
                                                                                "Multitouch.supportsTouchEvents"),
    fact<&Mouse::setSupportsCursor, &Mouse::supportsCursor>("supportsCursor", Kind::Flag,
                                                            "Mouse.supportsCursor (true in a window, false headless)"),
    fact<&Multitouch::setMaxTouchPoints, &Multitouch::maxTouchPoints>("maxTouchPoints", Kind::Integer,
                                                                      "Multitouch.maxTouchPoints", 0, 64),
    fact<&RemoteNotifier::setDeviceToken, &RemoteNotifier::deviceToken>(
        "deviceToken", Kind::Text, "the device token the remote notifier hands out (none)", 0, kNoLimit, true),
    Entry{.key = {"descriptorFile", Kind::Text, false, "null",
                  "the application descriptor file (relative: from the settings file's folder); none: "
                  "application.xml in the application directory; a missing file gives version 0.0.0"},
          .set =
              [](const base::Value& v, const std::filesystem::path& folder) {
                  NativeApplication::setDescriptorFile(descriptorPath(v, folder));
              },
          .get = [] { return base::Value(NativeApplication::descriptorFile()); },
          .check = [](const base::Value& v, const std::filesystem::path& folder) -> std::optional<std::string> {
              // Read now, to its cap, so that a device or a file too large is refused with the settings.
              const std::string path = descriptorPath(v, folder);
              std::error_code ec;
              if (!std::filesystem::exists(path, ec)) return std::nullopt;
              try {
                  NativeApplication::readDescriptor(path);
              } catch (const base::Error& e) {
                  return "names a descriptor that cannot be read: " + e.message();
              }
              return std::nullopt;
          }},
    fact<&StageWebView::setOpensInBrowser, &StageWebView::opensInBrowser>(
        "webViewOpensInBrowser", Kind::Flag,
        "in a window, the web view opens http(s) pages in the desktop browser (false)"),
    fact<&setShowNewFunctionTip, &showNewFunctionTip>(
        "showNewFunctionTip", Kind::Flag, "Constants::ShowNewFunctionTip: reaching a feature queues its tip (false)"),
};

constexpr std::string_view kBasePlaceholder = "${BASE}";

const Entry* entry(std::string_view name)
{
    for (const Entry& e : kTable) {
        if (e.key.name == name) return &e;
    }
    return nullptr;
}

base::Value defaultOf(const Entry& e, std::string_view base)
{
    base::Value v = base::Json::parse(e.key.defaultJson);
    if (!v.isString()) return v;
    std::string text = v.asString();
    std::size_t at = 0;
    while ((at = text.find(kBasePlaceholder, at)) != std::string::npos) {
        text.replace(at, kBasePlaceholder.size(), base);
        at += base.size();
    }
    return base::Value(text);
}

std::string where(const std::string& file)
{
    return file.empty() ? "the settings" : "the settings file " + file;
}

// What a value of the key's kind must be, or none when `v` is one.
std::optional<std::string> refusal(const Entry& e, const base::Value& v)
{
    switch (e.key.kind) {
    case Kind::Text:
        if (v.isString()) return std::nullopt;
        return "a text";
    case Kind::Flag:
        if (v.isBool()) return std::nullopt;
        return "true or false";
    case Kind::Integer: {
        const double n = v.isNumber() ? v.toNumber() : base::NaN;
        if (std::isfinite(n) && n == std::trunc(n) && n >= e.low && n <= e.high) return std::nullopt;
        return "a whole number from " + base::Json::stringify(base::Value(e.low)).value_or("") + " to " +
               base::Json::stringify(base::Value(e.high)).value_or("");
    }
    case Kind::Number: {
        const double n = v.isNumber() ? v.toNumber() : base::NaN;
        if (std::isfinite(n) && n >= e.low && n <= e.high) return std::nullopt;
        return e.low > 0 ? "a number above 0" : "a number";
    }
    }
    return "a value";
}

void store(Values& values, const Entry& e, const base::Value& v, const std::filesystem::path& folder)
{
    if (e.text) {
        values.*e.text = v.asString();
    } else if (e.integer) {
        values.*e.integer = v.toInt();
    } else {
        e.set(v, folder);
    }
}

} // namespace

ClientSettings::Values::Values()
{
    for (const Entry& e : kTable) {
        if (e.text || e.integer) store(*this, e, defaultOf(e, DEFAULT_BASE), {});
    }
}

ClientSettings::Values& ClientSettings::values()
{
    return Services::get<Values>();
}

const ClientSettings::Key* ClientSettings::keys()
{
    static const std::vector<Key> keys = [] {
        std::vector<Key> all;
        for (const Entry& e : kTable) all.push_back(e.key);
        return all;
    }();
    return keys.data();
}

std::size_t ClientSettings::keyCount()
{
    return std::size(kTable);
}

const ClientSettings::Key* ClientSettings::find(std::string_view name)
{
    const Entry* e = entry(name);
    return e ? &keys()[e - kTable] : nullptr;
}

void ClientSettings::applyFile(const std::string& path)
{
    std::string text;
    try {
        // A regular file only, opened without blocking: a pipe or a device named here would hold
        // the start with nothing said.
        text = base::CappedFile::read(path, MAX_FILE_BYTES, true);
    } catch (const base::IOError& e) {
        throw base::IOError(where(path) + " cannot be read: " + e.message(), e.errorID());
    }
    apply(text, path);
}

void ClientSettings::apply(std::string_view json, const std::string& file)
{
    base::Value doc;
    try {
        doc = base::Json::parse(json);
    } catch (const base::SyntaxError& e) {
        throw base::SyntaxError(where(file) + " is not JSON: " + e.message());
    }
    if (!doc.isObject()) throw base::TypeError(where(file) + " must hold one JSON object");

    const std::filesystem::path folder =
        file.empty() ? std::filesystem::path() : std::filesystem::path(file).parent_path();
    // Every member is checked before anything is set, so a refused file changes nothing.
    std::vector<std::pair<const Entry*, base::Value>> steps;
    std::vector<std::string> unknown;
    doc.forEachField([&](const std::string& name, const base::Value& v) {
        const Entry* e = entry(name);
        if (!e) {
            unknown.push_back(name);
            return;
        }
        if (v.isNull()) return;
        if (auto expected = refusal(*e, v))
            throw base::TypeError(where(file) + ": the key \"" + name + "\" must be " + *expected);
        if (e->check) {
            if (auto wrong = e->check(v, folder))
                throw base::IOError(where(file) + ": the key \"" + name + "\" " + *wrong, 2038);
        }
        steps.emplace_back(e, v);
    });
    std::string names;
    Values& settings = values();
    for (const auto& [e, v] : steps) {
        store(settings, *e, v, folder);
        names += (names.empty() ? "" : ", ") + std::string(e->key.name);
    }
    // Names only: the values of secret keys never reach the trace.
    Debug::qzTrace(where(file) + " sets " + (names.empty() ? "nothing" : names));
    for (const std::string& name : unknown) Debug::qzTrace(where(file) + ": unknown key \"" + name + "\" ignored");
}

base::Value ClientSettings::value(std::string_view name)
{
    const Entry* e = entry(name);
    if (!e) return {};
    if (e->text) return base::Value(values().*e->text);
    if (e->integer) return base::Value(values().*e->integer);
    return e->get();
}

std::string ClientSettings::defaultsJson(std::string_view base)
{
    const base::Value doc = base::Value::object();
    for (const Entry& e : kTable) doc.set(std::string(e.key.name), defaultOf(e, base));
    return base::Json::stringify(doc, 2).value_or("{}") + "\n";
}

} // namespace qz::common
