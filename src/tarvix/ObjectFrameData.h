#pragma once
// One entry of a frame's display list: the object shown, its name in the clip data and its
// matrix and opacity in that frame. The capture fields (timelineObject, xmlObject) and the copy
// field (cloneSource) are used only while a timeline is captured or copied.
//
// Ownership: the entries that list one display object share it with the frame data that holds
// them; the frame data disposes it once.
#include "base/Matrix.h"

#include <memory>
#include <string>

namespace base {
class Object;
}
namespace engine::display {
class DisplayObject;
}

namespace tarvix {

class XmlElement;

struct ObjectFrameData {
    std::string name;
    base::Matrix transformationMatrix;
    double alpha = 1;
    std::shared_ptr<base::Object> timelineObject;
    std::shared_ptr<engine::display::DisplayObject> engineObject;
    std::shared_ptr<XmlElement> xmlObject;
    std::shared_ptr<engine::display::DisplayObject> cloneSource;
};

} // namespace tarvix
