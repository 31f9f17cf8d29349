#pragma once
// A vector timeline as authored, for the frame capture of FrameData: it can be sent to a frame
// and stopped there, and then lists the objects it shows in drawing order. Each object keeps its
// identity (the same `object` handle) for as long as the timeline shows it.
#include "base/Matrix.h"
#include "base/Rectangle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace base {
class Object;
}

namespace tarvix {

class ITimelineSource {
public:
    enum class Kind { Shape, Bitmap, Other };

    struct Child {
        std::shared_ptr<base::Object> object; // identity of the shown object
        std::string name;
        base::Matrix matrix;
        double alpha = 1;
        Kind kind = Kind::Other;
        base::Rectangle bounds; // in the object's own coordinates
    };

    virtual ~ITimelineSource() = default;

    virtual std::int32_t totalFrames() const = 0;
    // Shows frame `frame` (from 1) and stays there.
    virtual void gotoAndStop(std::int32_t frame) = 0;
    virtual std::int32_t numChildren() const = 0;
    virtual Child childAt(std::int32_t index) const = 0;
};

} // namespace tarvix
