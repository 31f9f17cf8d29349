#pragma once
// How a fight page ends its playback, the same at the skip, the hand-over to what follows, a
// rebuild and the page's dispose: the page forgets its effect set and its battle together, and only
// then the set is cleared and the battle stopped and cleared.
//
//   endPlayback(_effectSet, _battle);
//
// Clearing a set ends its running effects, and ending the battle's rounds reports their ends; each
// end reaches the page's flow (the fight start's end starts a round start, a round start's end the
// intro or a round). Forgotten first, those handlers find neither the set nor the battle and start
// nothing: cleared one after the other, the set's ends started round 0 on the battle still held
// (its animations made and thrown away at the skip, and at shutdown built from atlases the page
// had already released).
#include "engine/display/DisplayObjectContainer.h"
#include "qz/skills/effects/EffectSet.h"

#include <memory>
#include <utility>

namespace qz::ui::displays::fight {

template <class Playback>
void endPlayback(std::shared_ptr<qz::skills::effects::EffectSet>& effectSet, std::shared_ptr<Playback>& battle)
{
    const auto effects = std::exchange(effectSet, nullptr);
    const auto playing = std::exchange(battle, nullptr);
    if (effects) effects->clear();
    if (playing) {
        playing->stop();
        playing->clear();
    }
}

// The layer the effects and animations drew into, after the playback: emptied, taken off the page
// and disposed; null after.
template <class Layer>
void dropEffectLayer(std::shared_ptr<Layer>& layer)
{
    if (layer) {
        layer->removeAllChildren(true);
        layer->removeFromParent(true);
    }
    layer = nullptr;
}

} // namespace qz::ui::displays::fight
