/*
 * Fetches the entrance configuration from a list of mirrors, tried in order, and tells a callback
 * whether one of them answered with a JSON object. load starts one attempt and arms a timer; from
 * there the loader's events and the timer drive the rest. Timeouts go to retry, which may ask the
 * same mirror again, while load errors and unusable answers go straight to requestNext. finished_
 * makes the handlers ignore what arrives after the outcome, and getRequestConfig clears it for a
 * new request.
 */
#include "qz/welcome/RequestConfig.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Trace.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/Timers.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/welcome/ErrorText.h"

#include <exception>

namespace qz::welcome {

namespace {

using Listener = platform::EventDispatcher::Listener;

} // namespace

const std::string& RequestConfig::ENTRANCE_URL1()
{
    return common::ClientSettings::values().entranceUrl1;
}
const std::string& RequestConfig::ENTRANCE_URL2()
{
    return common::ClientSettings::values().entranceUrl2;
}
const std::string& RequestConfig::ENTRANCE_URL3()
{
    return common::ClientSettings::values().entranceUrl3;
}
const std::string& RequestConfig::ENTRANCE_URL4()
{
    return common::ClientSettings::values().entranceUrl4;
}
const std::string& RequestConfig::ENTRANCE_URL5()
{
    return common::ClientSettings::values().entranceUrl5;
}

RequestConfig::Values& RequestConfig::values()
{
    return common::Services::get<Values>();
}

// Gives none when the text does not parse or is not an object. It touches no shared state; storing
// the result is left to the caller.
std::optional<RequestConfig::Values> RequestConfig::readEntrance(std::string_view text, bool isNewVersion,
                                                                 const std::optional<std::string>& builtInApiUrl)
{
    base::Value doc;
    try {
        doc = base::Json::parse(text, kMaxEntranceBytes);
    } catch (const base::Error&) {
        return std::nullopt;
    }
    if (!doc.isObject()) return std::nullopt;
    Values out;
    // The version address sits under one of two keys, picked by the result of checkVersionNumber.
    out.versionUrl = doc.get(isNewVersion ? "version" : "version2").toString();
    out.staticUrl = doc.get("static").toString();
    // A built-in address wins over the document's own channel entry.
    out.channelUrl = builtInApiUrl ? *builtInApiUrl : doc.get("channel").toString();
    out.noticeUrl = doc.get("notice").toString();
    out.snsUrl = doc.get("snsYDDomain").toString();
    out.responseData = doc;
    return out;
}

RequestConfig& RequestConfig::instance()
{
    return common::Services::get<RequestConfig>();
}

RequestConfig::RequestConfig()
    : _entranceUrl{ENTRANCE_URL1(), ENTRANCE_URL2(), ENTRANCE_URL3(), ENTRANCE_URL4(), ENTRANCE_URL5()},
      _loader(base::make<platform::URLLoader>()), _req(std::make_unique<platform::URLRequest>())
{
    common::Services::admit<RequestConfig>("please use RequestConfig.instance instead!");
    // Caps the body at the same limit that readEntrance gives the parser.
    _req->setMaxBodyBytes(kMaxEntranceBytes);
}

RequestConfig::~RequestConfig()
{
    // The timer callback holds the bare object, so it has to be cleared before the object goes.
    stopStallTimer();
    if (_loader) _loader->close();
}

void RequestConfig::getRequestConfig(std::string platformFlag, base::Callback<void(bool)> callback)
{
    _platformFalg = std::move(platformFlag);
    _callback = std::move(callback);
    finished_ = false;
    // Has to run before an answer is read, since onLoadComplete passes _isNewVersion to
    // readEntrance.
    checkVersionNumber();
    startRequest();
}

// Takes the text between the first and second dot: "2.10.4" gives 10 and "1.3" gives 3, both new,
// while "1.2.9" gives 2 and is not. Without a dot the part counts as 0. It is compared as a number
// because as text "10" would sort below "3".
void RequestConfig::checkVersionNumber()
{
    const std::string version = AppConfig::getVersion(1).toString();
    const std::size_t dot = version.find('.');
    std::int32_t second = 0;
    if (dot != std::string::npos) {
        const std::size_t end = version.find('.', dot + 1);
        second =
            base::Value(version.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1)).toInt();
    }
    _isNewVersion = second >= 3;
}

void RequestConfig::startRequest()
{
    _startRequestTime = platform::getTimer();
    _loader->addEventListener(platform::Event::COMPLETE, Listener(this, &RequestConfig::onLoadComplete));
    _loader->addEventListener(platform::IOErrorEvent::IO_ERROR, Listener(this, &RequestConfig::onIOError));
    _loader->addEventListener(platform::ProgressEvent::PROGRESS, Listener(this, &RequestConfig::onProgress));
    _loader->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR,
                              Listener(this, &RequestConfig::onSecurityError));
    // A false result leaves no timer armed, so the caller has to move on itself.
    if (!load()) requestNext();
}

// The flag is appended with no separator: flag "abc" asks for the mirror text followed directly by
// abc.html. The index counts from 0, the error message from 1.
std::string RequestConfig::currentAddress() const
{
    if (_requestTimes < 0 || std::size_t(_requestTimes) >= _entranceUrl.size())
        throw base::RangeError("no entrance mirror " + std::to_string(_requestTimes + 1));
    return _entranceUrl[std::size_t(_requestTimes)] + _platformFalg + ".html";
}

// Turns standard exceptions, including the range error of currentAddress, into false.
bool RequestConfig::load()
{
    try {
        _req->setUrl(currentAddress());
        _loader->load(*_req);
    } catch (const std::exception& e) {
        stopStallTimer();
        base::trace("Unable to load URL: " + describe(e));
        return false;
    }
    armStallTimer();
    return true;
}

void RequestConfig::armStallTimer()
{
    // An earlier timer left running would cut the new attempt short.
    stopStallTimer();
    stallTimer_ = platform::setTimeout(base::Callback<void()>(this, &RequestConfig::onStallTimer), REQUEST_TIMEOUT);
}

void RequestConfig::stopStallTimer()
{
    if (stallTimer_ != 0) platform::clearTimeout(stallTimer_);
    stallTimer_ = 0;
}

void RequestConfig::onProgress(platform::Event&)
{
    if (finished_) return;
    _now = platform::getTimer();
    base::trace("onProgress" + std::to_string(_now));
    // Progress does not rearm the timer, so REQUEST_TIMEOUT limits the whole attempt and not the
    // gap between bytes. This check and the timer both enforce it, whichever runs first.
    if (_now - _startRequestTime >= REQUEST_TIMEOUT) {
        // The one loader is reused, so the running transfer is closed before the next load.
        _loader->close();
        retry();
    }
}

void RequestConfig::onStallTimer()
{
    // The timer has fired, so no id is left to clear.
    stallTimer_ = 0;
    if (finished_) return;
    base::trace("RequestConfig: no answer within " + std::to_string(REQUEST_TIMEOUT) + " ms");
    _loader->close();
    retry();
}

// Counts timeouts, with one count for all mirrors that requestNext does not restart. While it
// stays below MAX_RETRIES the same mirror is asked again with a fresh start time; after that a
// timeout moves on to the next mirror.
void RequestConfig::retry()
{
    _startRequestTime = platform::getTimer();
    _retryTimes += 1;
    if (_retryTimes >= MAX_RETRIES) {
        requestNext();
        return;
    }
    if (!load()) requestNext();
}

// Loops so that mirrors whose load fails at once are passed over without recursion. Five mirrors
// have the indexes 0 to 4; reaching 5 ends the request with false.
void RequestConfig::requestNext()
{
    for (;;) {
        _requestTimes += 1;
        if (std::size_t(_requestTimes) >= _entranceUrl.size()) {
            finish(false);
            return;
        }
        // Each attempt measures its own time.
        _startRequestTime = platform::getTimer();
        // Once an attempt has started, the loader's events or the timer take over.
        if (load()) return;
    }
}

void RequestConfig::onIOError(platform::Event&)
{
    if (finished_) return;
    base::trace("onIOError");
    _loader->close();
    requestNext();
}

void RequestConfig::onSecurityError(platform::Event&)
{
    if (finished_) return;
    base::trace("onSecurityError");
    requestNext();
}

void RequestConfig::onLoadComplete(platform::Event&)
{
    if (finished_) return;
    stopStallTimer();
    const std::string text = _loader->data().toString();
    base::trace(common::Debug::cut(text));
    std::optional<std::string> builtIn;
    if (PlatformConfig::values()._useBuiltInApiUrl) builtIn = AppConfig::builtInApiURL();
    std::optional<Values> read = readEntrance(text, _isNewVersion, builtIn);
    if (!read) {
        // A mirror that answers with something else (an error page, a cut body) is a failed
        // attempt like any other.
        base::trace("RequestConfig: the entrance configuration of " + _req->url() + " is not a JSON object");
        requestNext();
        return;
    }
    // Replaced as a whole and only on success, before the callback runs; a failed request leaves
    // the former values in place.
    values() = std::move(*read);
    finish(true);
}

void RequestConfig::finish(bool success)
{
    // Set before the callback, which may call getRequestConfig again; setting it afterwards would
    // mark that new request as finished.
    finished_ = true;
    stopStallTimer();
    if (_callback) _callback(success);
}

} // namespace qz::welcome
