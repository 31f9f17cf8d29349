/*
 * Loads a picture from http, a local file or a byte array and reports through the events of its
 * LoaderInfo. Http loads run as a transfer that comes back through onStatus, onProgress and
 * onDone; files and byte arrays are read at once and their outcome is queued for a later loop
 * turn. Both ways meet in decodeAndFinish, which ends in a complete event or in fail. A new load
 * first calls close, which cancels the transfer and voids queued steps by raising generation_.
 */
#include "platform/net/Loader.h"

#include "platform/net/HttpForwarder.h"

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/Event.h"
#include "platform/HTTPStatusEvent.h"
#include "platform/IOErrorEvent.h"
#include "platform/Loop.h"
#include "platform/ProgressEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/TimerQueue.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/files/File.h"
#include "platform/files/FileStream.h"
#include "platform/net/HttpTransfers.h"
#include "platform/net/LoaderInfo.h"
#include "platform/net/NetText.h"
#include "platform/net/URLRequest.h"

#include <cctype>
#include <span>

namespace platform {

namespace {

// The scheme of an address in lower case ("http"), or empty for a relative path.
std::string schemeOf(std::string_view url)
{
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    for (std::size_t i = 1; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (c == ':') {
            std::string scheme(url.substr(0, i));
            for (char& ch : scheme) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            return scheme;
        }
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return {};
}

} // namespace

Loader::Loader() : info_(base::make<LoaderInfo>()) {}

// transfer_ was given a plain pointer to this loader, so the transfer must be cut off before the
// members go.
Loader::~Loader() { close(); }

const std::shared_ptr<BitmapData>& Loader::content() const { return info_->content_; }

void Loader::close()
{
    // Raised even when no transfer runs, because a file or byte load has no ticket and can only be
    // stopped through its queued step.
    ++generation_;
    if (ticket_) HttpTransfers::cancel(ticket_);
    ticket_ = 0;
    if (transfer_) transfer_->detach();
    transfer_.reset();
}

void Loader::unload()
{
    // Closing first keeps a queued decode from setting the picture again after it was dropped.
    close();
    info_->content_.reset();
}

void Loader::deliverLater(std::function<void()> step)
{
    // The step remembers the generation it was queued under. If that was 4 and a close raises the
    // counter to 5 before the timer fires, the comparison fails and the step does nothing.
    const std::uint64_t generation = generation_;
    base::Callback<void()> run(this, [this, generation, step = std::move(step)] {
        if (generation == generation_) step();
    });
    // The timer holds the loader until it has run; it is dropped unrun if the loader goes anyway.
    Loop::instance().timers()->add(0, false, TimerQueue::Task{run.target(), [run] { run(); }, sharedAs<Loader>()});
}

void Loader::load(const URLRequest& request)
{
    close();
    const std::string& url = request.url();
    shownUrl_ = net_text::shownUrl(url);
    // Listeners see the address with its query; shownUrl_ is the form for texts. content_ is not
    // touched here, so the earlier picture stays until a new one is decoded or unload is called.
    info_->url_ = url;
    info_->bytesLoaded_ = info_->bytesTotal_ = 0;
    const std::string scheme = schemeOf(url);
    if (scheme == "http" || scheme == "https") {
        HttpTransfers::Request r;
        r.url = url;
        transfer_ = std::make_shared<Transfer>(this, sharedAs<Loader>());
        ticket_ = HttpTransfers::start(std::move(r), transfer_);
        return;
    }
    if (scheme.empty() || scheme == "app" || scheme == "app-storage") {
        loadFile(url);
        return;
    }
    base::trace("[platform] picture loader: refused " + shownUrl_);
    deliverLater([this] {
        fail(SecurityErrorEvent::SECURITY_ERROR, "Error #2048: Security sandbox violation: cannot load " + shownUrl_ + ".",
             2048);
    });
}

void Loader::loadFile(const std::string& url)
{
    // Read now, as the runtime reads local files; tell from the loop.
    std::string bytes;
    try {
        const File file = schemeOf(url).empty() ? File::applicationDirectory().resolvePath(url) : File::fromUrl(url);
        FileStream stream;
        stream.open(file, "read");
        // Checked before reading, so an oversized file is not brought into memory; the throw lands
        // in the handler below and ends as #2035.
        if (stream.bytesAvailable() > HttpTransfers::maxBodyBytes())
            throw base::IOError("the file is larger than a picture may be");
        base::ByteArray all;
        stream.readBytes(all);
        bytes.assign(all.view());
    } catch (const base::Error& e) {
        base::trace("[platform] picture loader: " + shownUrl_ + ": " + e.message());
        // A path that would leave its root is the sandbox's business; anything else is a failed read.
        const bool refused = dynamic_cast<const base::ArgumentError*>(&e) || dynamic_cast<const base::SecurityError*>(&e);
        deliverLater([this, refused] {
            if (refused)
                fail(SecurityErrorEvent::SECURITY_ERROR,
                     "Error #2048: Security sandbox violation: cannot load " + shownUrl_ + ".", 2048);
            else
                fail(IOErrorEvent::IO_ERROR, "Error #2035: URL Not Found. URL: " + shownUrl_, 2035);
        });
        return;
    }
    // The step owns the bytes, since the local string is gone by the time the loop runs it.
    deliverLater([this, bytes = std::move(bytes)] {
        info_->bytesLoaded_ = info_->bytesTotal_ = double(bytes.size());
        decodeAndFinish(bytes);
    });
}

void Loader::loadBytes(const base::ByteArray& bytes)
{
    close();
    shownUrl_.clear();
    info_->url_.clear();
    info_->bytesLoaded_ = info_->bytesTotal_ = double(bytes.length());
    // Copied now: the caller may change or release the array before the loop turn that decodes it.
    deliverLater([this, copy = std::string(bytes.view())] { decodeAndFinish(copy); });
}

void Loader::decodeAndFinish(std::string_view bytes)
{
    std::shared_ptr<BitmapData> picture;
    try {
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
        picture = std::make_shared<BitmapData>(ImageCodec::decode(std::span<const std::uint8_t>(p, bytes.size())));
    } catch (const base::Error& e) {
        base::trace("[platform] picture loader: not a picture we read: " + e.message());
        fail(IOErrorEvent::IO_ERROR, "Error #2124: Loaded file is an unknown type.", 2124);
        return;
    }
    // Set before the event, so a complete listener already finds the new picture; a failed decode
    // has returned above and leaves the old one.
    info_->content_ = std::move(picture);
    Event e(Event::COMPLETE);
    info_->dispatchEvent(e);
}

void Loader::fail(const char* type, std::string text, int id)
{
    if (std::string_view(type) == SecurityErrorEvent::SECURITY_ERROR) {
        SecurityErrorEvent e(type, false, false, std::move(text), id);
        info_->dispatchEvent(e);
    } else {
        IOErrorEvent e(type, false, false, std::move(text), id);
        info_->dispatchEvent(e);
    }
}

void Loader::onStatus(int status, const std::string& url, const HttpTransfers::Headers& headers)
{
    HTTPStatusEvent e(HTTPStatusEvent::HTTP_STATUS, false, false, status);
    e.setResponseURL(url);
    e.setResponseHeaders(headers);
    info_->dispatchEvent(e);
}

void Loader::onProgress(double loaded, double total)
{
    info_->bytesLoaded_ = loaded;
    info_->bytesTotal_ = total;
    ProgressEvent e(ProgressEvent::PROGRESS, false, false, loaded, total);
    info_->dispatchEvent(e);
}

void Loader::onDone(int failureCode, const std::string& detail, int status, std::string& body)
{
    // The load is over: a listener may start the next one.
    ticket_ = 0;
    // Ticket and transfer are cleared before any event goes out. Cleared afterwards, they would
    // wipe those of a load started by a listener, and close could no longer stop it.
    transfer_.reset();
    const auto failure = static_cast<HttpTransfers::Failure>(failureCode);
    if (failure == HttpTransfers::Failure::Refused) {
        base::trace("[platform] picture loader: " + shownUrl_ + " refused: " + detail);
        fail(SecurityErrorEvent::SECURITY_ERROR, "Error #2048: Security sandbox violation: cannot load " + shownUrl_ + ".",
             2048);
        return;
    }
    // Network errors, time-outs, oversized bodies and bad statuses all end as #2035; a 404 arrives
    // here as Failure::Status, and only the trace keeps the detail.
    if (failure != HttpTransfers::Failure::None) {
        base::trace("[platform] picture loader: " + shownUrl_ + " failed: " + detail);
        fail(IOErrorEvent::IO_ERROR, "Error #2035: URL Not Found. URL: " + shownUrl_, 2035);
        return;
    }
    decodeAndFinish(body);
}

} // namespace platform
