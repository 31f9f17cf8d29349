/*
 * Plays each entry of the key list as a plain square that turns once in the middle of the stage,
 * without loading or reading the entry's key or data. A start adds the square to the container and
 * a tween to the juggler; completion, stop, clear and destruction all go through end, which undoes
 * both. An effect counts as running exactly while its square pointer is set.
 */
#include "qz/skills/effects/EffectSetStandIn.h"

#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"

#include <cmath>
#include <numbers>

namespace qz::skills::effects {

using engine::animation::Tween;
using engine::display::Image;

namespace {

double squareSide()
{
    // A scale that is NaN, infinite, zero or negative counts as 1, so the side stays kSide; a
    // scale of 2 doubles it.
    const double scale = common::Constants::uiScale();
    return EffectSetStandIn::kSide * (std::isfinite(scale) && scale > 0 ? scale : 1);
}

} // namespace

EffectSetStandIn::EffectSetStandIn(const base::Value& keys,
                                   const std::shared_ptr<engine::display::DisplayObjectContainer>& container)
    : container_(container), effects_(keys.isArray() ? keys.length() : 0)
{
}

EffectSetStandIn::~EffectSetStandIn()
{
    // Ends without a report, so the stop function is not called from a destructor.
    for (std::size_t i = 0; i < effects_.size(); ++i) end(std::int32_t(i), false);
}

void EffectSetStandIn::loadRes(ReadyFunction onReady)
{
    // Runs before loadRes returns, as there is nothing to wait for.
    if (onReady) onReady();
}

EffectSetStandIn::Effect* EffectSetStandIn::at(std::int32_t index)
{
    if (index < 0 || std::size_t(index) >= effects_.size()) return nullptr;
    return &effects_[std::size_t(index)];
}

bool EffectSetStandIn::running(std::int32_t index) const
{
    return square(index) != nullptr;
}

std::shared_ptr<Image> EffectSetStandIn::square(std::int32_t index) const
{
    if (index < 0 || std::size_t(index) >= effects_.size()) return nullptr;
    return effects_[std::size_t(index)].square;
}

void EffectSetStandIn::startByIndex(std::int32_t index)
{
    if (cleared_ || !at(index)) return;
    stop(index);
    const auto container = container_.lock();
    // The stop function may have started it again, or cleared the set.
    if (cleared_ || !container || running(index)) return;

    const double side = squareSide();
    auto square = base::make<Image>(common::Assets::WhiteTexutre());
    square->setWidth(side);
    square->setHeight(side);
    // The pivot comes from the texture's size, not from the scaled side, and puts the turning
    // point at the square's centre.
    square->setPivotX(square->texture()->width() / 2);
    square->setPivotY(square->texture()->height() / 2);
    square->setX(common::Constants::StageWidth / 2.0);
    square->setY(common::Constants::StageHeight / 2.0);
    square->setTouchable(false);
    container->addChild(square);

    Effect& effect = *at(index);
    effect.square = square;
    // Without a juggler the square stands still and stays until something else ends it.
    if (const auto juggler = kit::core::CurrentEngine::juggler()) {
        auto turn = base::make<Tween>(square, kTurnTime);
        turn->animate("rotation", 2 * std::numbers::pi);
        // The tween is captured weakly, since a strong pointer in its own callback would keep it
        // alive. Comparing it with the stored turn stops an old tween from ending a restarted
        // effect.
        turn->setOnComplete(Tween::Call(this, [this, index, turn = std::weak_ptr<Tween>(turn)] {
            const Effect* e = at(index);
            if (e && e->turn == turn.lock()) end(index, true);
        }));
        effect.turn = turn;
        juggler->add(turn);
    }
}

void EffectSetStandIn::stop(std::int32_t index)
{
    if (running(index)) end(index, true);
}

void EffectSetStandIn::stopAll()
{
    for (std::size_t i = 0; i < effects_.size(); ++i) stop(std::int32_t(i));
}

void EffectSetStandIn::clear()
{
    if (cleared_) return;
    cleared_ = true;
    stopAll();
    effects_.clear();
}

void EffectSetStandIn::end(std::int32_t index, bool report)
{
    Effect* effect = at(index);
    if (!effect || !effect->square) return;
    // Both pointers are moved out first, so the effect no longer counts as running when the stop
    // function is called and may be started again from there.
    const auto square = std::move(effect->square);
    const auto turn = std::move(effect->turn);
    if (turn) {
        if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(turn.get());
    }
    square->removeFromParent(true);
    if (report && stopFunction_) stopFunction_(index);
}

} // namespace qz::skills::effects
