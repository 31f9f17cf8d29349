#pragma once
// A set of keyed interface effects drawn over one container: the one way screens play effects.
// The set is made over a key list, an array of objects {effectKey, data} (one effect per entry, an
// effect's index is its entry's index), and the container the caller owns (held weakly).
//
//   effects = EffectSet::make(keys, container);
//   effects->setFuncOneEffectStop(base::Callback<void(std::int32_t)>(this, &Page::effectEnded));
//   effects->loadRes(base::Callback<void()>(this, &Page::effectsReady));   // start from there on
//   effects->startByIndex(0);                    // restarts a running effect (its end reported)
//   effects->clear();                            // when done: ends everything, frees the resources
//
// Every end of an effect (its clip ran out, or stopAll, a restart or clear stopped it) calls the
// stop function with the effect's index.
//
// `make` gives a ClipEffectSet: the catalogue's effects (EffectFactory), their clips loaded
// through one battle resource set.
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <memory>

namespace base {
class Value;
}
namespace engine::display {
class DisplayObjectContainer;
}

namespace qz::skills::effects {

class EffectSet : public ::base::Object {
public:
    using ReadyFunction = ::base::Callback<void()>;
    using StopFunction = ::base::Callback<void(std::int32_t)>;

    static std::shared_ptr<EffectSet> make(const ::base::Value& keys,
                                           const std::shared_ptr<engine::display::DisplayObjectContainer>& container);

    // Called with the index of each effect that has come to its end; null for none.
    virtual void setFuncOneEffectStop(StopFunction function) = 0;
    // Loads the resources of every effect, then calls `onReady` (the latest one given).
    virtual void loadRes(ReadyFunction onReady) = 0;
    // Starts the effect at `index`, stopping it first when it runs.
    virtual void startByIndex(std::int32_t index) = 0;
    // Starts the first effect of the set with that key; nothing when none has it.
    virtual void startByEffectKey(std::int32_t) {}
    // Stops the effect at `index` when it runs (its end reported); nothing otherwise.
    virtual void stop(std::int32_t) {}
    // Stops every running effect, in index order.
    virtual void stopAll() = 0;
    // Ends every effect and releases the resources; the set is finished.
    virtual void clear() = 0;

protected:
    EffectSet() = default;
};

} // namespace qz::skills::effects
