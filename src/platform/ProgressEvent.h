#pragma once
// "progress" while a transfer receives bytes, and "socketData" when bytes arrived on a socket.
// `bytesTotal` is 0 when the size is not known.
#include "platform/Event.h"

namespace platform {

class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";

    explicit ProgressEvent(std::string type, bool bubbles = false, bool cancelable = false, double bytesLoaded = 0,
                           double bytesTotal = 0);

    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }
    void setBytesLoaded(double v) { bytesLoaded_ = v; }
    void setBytesTotal(double v) { bytesTotal_ = v; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    double bytesLoaded_;
    double bytesTotal_;
};

} // namespace platform
