#pragma once
// What EffectSet::make gives until the interface effects and their clips are built: every entry of
// the key list, whatever its key, plays a white square of 48 design units (scaled by uiScale)
// turning once around its centre in one second, at the middle of the stage (Constants'
// StageWidth and StageHeight, in the container's coordinates), untouchable. Resources load at
// once: loadRes calls its function inside the call. A turn that ends, a stop, a restart and clear
// report the end with the effect's index, as the real set does, so a caller's restart-on-end path
// runs once a second.
//
// Turns run on the kit's current juggler (kit::core::CurrentEngine); without one the square shows
// and never turns. Indices outside the list are ignored; after clear nothing starts again, also
// not from a stop function called by clear itself.
#include "qz/skills/effects/EffectSet.h"

#include <memory>
#include <vector>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class Image;
}

namespace qz::skills::effects {

class EffectSetStandIn final : public EffectSet {
public:
    static constexpr double kSide = 48;    // design units
    static constexpr double kTurnTime = 1; // seconds

    EffectSetStandIn(const base::Value& keys,
                     const std::shared_ptr<engine::display::DisplayObjectContainer>& container);
    ~EffectSetStandIn() override;

    void setFuncOneEffectStop(StopFunction function) override { stopFunction_ = std::move(function); }
    void loadRes(ReadyFunction onReady) override;
    void startByIndex(std::int32_t index) override;
    void stopAll() override;
    void clear() override;

    // Whether the effect at `index` runs, and its square while it does (null otherwise).
    bool running(std::int32_t index) const;
    std::shared_ptr<engine::display::Image> square(std::int32_t index) const;
    std::size_t size() const { return effects_.size(); }

private:
    struct Effect {
        std::shared_ptr<engine::display::Image> square;
        std::shared_ptr<engine::animation::Tween> turn;
    };

    Effect* at(std::int32_t index);
    void stop(std::int32_t index);
    // Takes the square and its turn away; reports the end when the effect ran.
    void end(std::int32_t index, bool report);

    std::weak_ptr<engine::display::DisplayObjectContainer> container_;
    std::vector<Effect> effects_;
    StopFunction stopFunction_;
    bool cleared_ = false;
};

} // namespace qz::skills::effects
