/*
 * Turns a URLRequest into one HTTP transfer at a time, and its outcome into events and a decoded
 * value. load builds and checks the whole request first, then close drops the running transfer,
 * and HttpTransfers gets a forwarder through which onStatus, onProgress and onDone are reached.
 * ticket_ and transfer_ stand for the running load and are cleared together, by close or at the
 * start of onDone, so that a listener may load again.
 */
#include "platform/net/URLLoader.h"

#include "platform/net/HttpForwarder.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "base/Utf16.h"
#include "platform/Event.h"
#include "platform/HTTPStatusEvent.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/HttpTransfers.h"
#include "platform/net/NetText.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLVariables.h"

namespace platform {

URLLoader::URLLoader() = default;

URLLoader::~URLLoader()
{
    if (ticket_) HttpTransfers::cancel(ticket_);
    // The forwarder is shared with the transfers and may outlive this object, so it is told to let
    // go of it.
    if (transfer_) transfer_->detach();
}

void URLLoader::setDataFormat(std::string_view format)
{
    if (format != "text" && format != "binary" && format != "variables")
        throw base::ArgumentError("Error #2008: Parameter dataFormat must be one of the accepted values.", 2008);
    // onDone reads this, so a change during a load decides how that load's answer is decoded.
    dataFormat_ = std::string(format);
}

void URLLoader::load(const URLRequest& request)
{
    // The header checks work on this local request before close is called, so a load refused by
    // them leaves the running one alone.
    HttpTransfers::Request r;
    r.method = request.method();
    for (const auto& h : request.requestHeaders()) {
        URLRequest::checkHeader(h);
        r.headers.emplace_back(h.name, h.value);
    }
    r.url = request.url();
    if (request.idleTimeout() > 0) r.stallTimeout = request.idleTimeout();
    if (request.deadline() > 0) r.deadline = request.deadline();
    r.maxBodyBytes = request.maxBodyBytes();
    std::optional<std::string> data = request.dataBytes();
    if (data && (r.method == "GET" || r.method == "HEAD")) {
        // With data "a=1", "/p" becomes "/p?a=1" and "/p?x=2" becomes "/p?x=2&a=1"; empty data
        // adds nothing.
        if (!data->empty()) r.url += (r.url.find('?') == std::string::npos ? "?" : "&") + *data;
    } else if (data || r.method == "POST") {
        // A POST without data still sends an empty body and a content type; a PUT without data
        // sends neither.
        r.body = data.value_or(std::string());
        r.hasBody = true;
        r.headers.emplace_back("Content-Type", request.contentType().value_or("application/x-www-form-urlencoded"));
    }
    // The content type did not go through checkHeader, so its value is checked for line breaks and
    // NUL here.
    for (const auto& h : r.headers) {
        if (h.second.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw base::ArgumentError("Error #2096: The HTTP request header Content-Type cannot be set.", 2096);
    }

    close();
    shownUrl_ = net_text::shownUrl(request.url());
    bytesLoaded_ = 0;
    bytesTotal_ = 0;
    transfer_ = std::make_shared<Transfer>(this, sharedAs<URLLoader>());
    ticket_ = HttpTransfers::start(std::move(r), transfer_);
}

void URLLoader::close()
{
    if (ticket_) HttpTransfers::cancel(ticket_);
    ticket_ = 0;
    if (transfer_) transfer_->detach();
    transfer_.reset();
}

void URLLoader::onStatus(int status, const std::string& responseUrl, const HttpTransfers::Headers& headers)
{
    HTTPStatusEvent e(HTTPStatusEvent::HTTP_STATUS, false, false, status);
    e.setResponseURL(responseUrl);
    e.setResponseHeaders(headers);
    dispatchEvent(e);
}

void URLLoader::onProgress(double loaded, double total)
{
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    ProgressEvent e(ProgressEvent::PROGRESS, false, false, loaded, total);
    dispatchEvent(e);
}

void URLLoader::onDone(int failureCode, const std::string& detail, int status, std::string& body)
{
    // The load is over: a listener may start the next one.
    ticket_ = 0;
    transfer_.reset();
    const auto failure = static_cast<HttpTransfers::Failure>(failureCode);
    if (failure == HttpTransfers::Failure::Refused) {
        base::trace("[platform] URL loader: " + shownUrl_ + " refused: " + detail);
        SecurityErrorEvent e(SecurityErrorEvent::SECURITY_ERROR, false, false,
                             "Error #2048: Security sandbox violation: cannot load data from " + shownUrl_ + ".", 2048);
        dispatchEvent(e);
        return;
    }
    if (failure != HttpTransfers::Failure::None) {
        base::trace("[platform] URL loader: " + shownUrl_ + " failed: " + detail);
        IOErrorEvent e(IOErrorEvent::IO_ERROR, false, false, "Error #2032: Stream Error. URL: " + shownUrl_, 2032);
        dispatchEvent(e);
        return;
    }
    // Building the value may throw on an unreadable body. data_ is assigned only after that, so a
    // failed load leaves the previous answer in place.
    try {
        if (dataFormat_ == "binary") {
            data_ = base::Value(std::make_shared<base::ByteArray>(body.data(), body.size()));
        } else if (dataFormat_ == "variables") {
            data_ = base::Value(base::make<URLVariables>(body));
        } else {
            std::string_view text(body);
            // A UTF-8 byte order mark is dropped from text; the other formats get the body as it
            // came.
            if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
            data_ = base::Value(base::utf16::repairUtf8(text));
        }
    } catch (const base::Error& err) {
        base::trace("[platform] URL loader: " + shownUrl_ + " answer unreadable: " + err.message());
        IOErrorEvent e(IOErrorEvent::IO_ERROR, false, false, "Error #2032: Stream Error. URL: " + shownUrl_, 2032);
        dispatchEvent(e);
        return;
    }
    Event e(Event::COMPLETE);
    dispatchEvent(e);
}

} // namespace platform
