#pragma once
// The progress and the outcome of a picture Loader's load. The loader's events are dispatched
// here: "httpStatus" and "progress" while an address downloads, then "complete" (with `content`
// set) or "ioError" / "securityError".
#include "platform/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform {

class BitmapData;

class LoaderInfo : public EventDispatcher {
public:
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }
    // The address being loaded, as given; empty for bytes.
    const std::string& url() const { return url_; }
    // The picture of the last complete load; null before it and after `Loader::unload`.
    const std::shared_ptr<BitmapData>& content() const { return content_; }

private:
    friend class Loader;

    double bytesLoaded_ = 0;
    double bytesTotal_ = 0;
    std::string url_;
    std::shared_ptr<BitmapData> content_;
};

} // namespace platform
