#pragma once
// One effect at a time played over the interface root, the way the data managers play their
// one-shot effects (recruit, transfer, comprehension): a set over one key {effectKey, data} is
// made, started once its resources are loaded, and when it ends it is cleared and forgotten
// before the slot's end function runs.
//
//   effect_.play(EffectFactory::KEY_ZhaoMu, nullptr, [this](std::int32_t index) { recruitShown(index); });
//
// A new effect first detaches, stops and clears the one it replaces, whose end function then
// never runs. The sets come from one factory (EffectSet::make), which tests replace with
// `setFactory` (a fake that ends on command); screens playing sets of their own take them from
// the same factory through `makeSet`.
#include "base/Value.h"
#include "qz/skills/effects/EffectSet.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qz::ui::data {

class EffectSlot {
public:
    using EffectSet = skills::effects::EffectSet;
    using Factory = std::function<std::shared_ptr<EffectSet>(
        const base::Value& keys, const std::shared_ptr<engine::display::DisplayObjectContainer>& container)>;
    using End = std::function<void(std::int32_t index)>;

    // Makes every later set; empty puts EffectSet::make back. A reset of the services forgets it.
    static void setFactory(Factory factory);
    // A set from the factory, for a screen that plays its own effects over its own container.
    static std::shared_ptr<EffectSet> makeSet(
        const base::Value& keys, const std::shared_ptr<engine::display::DisplayObjectContainer>& container);

    EffectSlot();
    EffectSlot(const EffectSlot&) = delete;
    EffectSlot& operator=(const EffectSlot&) = delete;
    ~EffectSlot();

    // Plays `effectKey` with `data` over the game handle's interface root; `end` runs after the
    // set has been cleared and forgotten.
    void play(std::int32_t effectKey, base::Value data, End end);
    // Detaches, stops and clears the set being played, if any; its end never runs.
    void clear();
    // The set being played; null when none.
    const std::shared_ptr<EffectSet>& current() const { return set_; }

private:
    // Owned by the slot, so that a set's late call does nothing once the slot has moved on.
    class Receiver;

    void ended(std::int32_t index);

    std::shared_ptr<EffectSet> set_;
    std::shared_ptr<Receiver> receiver_;
    End end_;
};

} // namespace qz::ui::data
