#pragma once
// What the round player calls on the multi-buff animation: the buffed positions and their cells,
// appended in step (the caller adds to both lists for each position).
#include <cstdint>
#include <memory>

namespace engine::display {
class DisplayObject;
}

namespace qz::skills::base {

class MultiBuffCalls {
public:
    virtual ~MultiBuffCalls() = default;
    virtual void addBuff(std::int32_t pos) = 0;
    virtual void addCell(std::shared_ptr<engine::display::DisplayObject> cell) = 0;
};

} // namespace qz::skills::base
