/*
 * Shows one digit on a background and can roll to it like a slot machine reel. The owner sets the
 * digit with setCount and the turns in maxLoopTime, then calls startEffect, which hides the still
 * digit and puts a strip of four digits into a clipped pane. The juggler then calls advanceTime
 * each frame to move the strip up until the wanted digit is in the window. The still digit then
 * returns and effectEndFun is called.
 */
#include "qz/ui/displays/qiyu/ZhaoCaiNumber.h"

#include "base/Ecma.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/displays/qiyu/CellParts.h"

#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

double u()
{
    return Constants::uiScale();
}

} // namespace

// Returned by reference, so the source of the starting digit can be replaced.
std::function<double()>& ZhaoCaiNumber::randomSource()
{
    static std::function<double()> source = [] { return base::mathRandom(); };
    return source;
}

ZhaoCaiNumber::ZhaoCaiNumber(Atlas digits, const Atlas& background, std::int32_t count) : _atlas(std::move(digits))
{
    _bg = QZUtil::getImage("num_bg", background);
    _bg->setScale(u());
    addChild(_bg);
    _effectPane = base::make<components::QZKitControl>();
    _effectPane->setClipRect(base::Rectangle(10 * u(), 10 * u(), 60 * u(), 150 * u()));
    addChild(_effectPane);
    // Comes after the background exists, because setCount centres the digit on it.
    setCount(count);
}

ZhaoCaiNumber::~ZhaoCaiNumber() = default;

// The background's width alone, so the digits do not affect the spacing of reels placed side by
// side.
double ZhaoCaiNumber::width() const
{
    return _bg ? _bg->width() : 0;
}

// This and clipHeight must agree with the pane's clip rectangle, as advanceTime uses them to tell
// what is visible.
double ZhaoCaiNumber::clipY() const
{
    return 10 * u();
}

double ZhaoCaiNumber::clipHeight() const
{
    return 150 * u();
}

std::shared_ptr<engine::display::Image> ZhaoCaiNumber::digitImage(std::int32_t digit) const
{
    auto image = QZUtil::getImage(std::to_string(digit), _atlas);
    image->setScale(u());
    if (_bg) image->setX(halvedPixels(_bg->width() - image->width()));
    return image;
}

void ZhaoCaiNumber::setCount(std::int32_t value)
{
    _count = value;
    if (!_atlas || !_bg) return;
    if (_numberImage) _numberImage->removeFromParent(true);
    _numberImage = digitImage(value);
    _numberImage->setY(halvedPixels(_bg->height() - _numberImage->height()));
    addChild(_numberImage);
}

void ZhaoCaiNumber::startEffect()
{
    if (!_bg || !_effectPane) return;
    if (_numberImage) _numberImage->setVisible(false);
    // Ends a roll that is still running, so its pictures do not mix with the new strip.
    clearEffect();
    // A random 0.37 starts at digit 3. A source that yields a value outside 0 to 9 falls back to
    // 0.
    _playCount = std::int32_t(randomSource()() * 10);
    if (_playCount < 0 || _playCount > 9) _playCount = 0;
    const std::int32_t p = _playCount;
    // The strip holds the digit before, the current one and the next two, wrapping at the ends: 0
    // gives 9 0 1 2, and 9 gives 8 9 0 1.
    auto a = digitImage(p == 0 ? 9 : p - 1);
    auto b = digitImage(p);
    auto c = digitImage((p + 1) % 10);
    auto d = digitImage((p + 2) % 10);
    b->setY(halvedPixels(_bg->height() - b->height()));
    a->setY(b->y() - a->height() - 5 * u());
    c->setY(b->y() + b->height() + 5 * u());
    d->setY(c->y() + c->height() + 5 * u());
    _images = {a, b, c, d};
    _digits = {p == 0 ? 9 : p - 1, p, (p + 1) % 10, (p + 2) % 10};
    for (const auto& image : _images) _effectPane->addChild(image);
    _loopTime = 0;
    // A fifth of the distance across two digits per frame. With digits 60 high at scale 1 the
    // distance is 130, so the speed is 26.
    _speed = std::int32_t((c->y() - a->y()) / 5);
    _endAsked = false;
    if (const auto juggler = kit::core::CurrentEngine::juggler())
        juggler->add(std::static_pointer_cast<engine::animation::IAnimatable>(sharedAs<ZhaoCaiNumber>()));
}

void ZhaoCaiNumber::advanceTime(double)
{
    if (_images.size() < 2 || !_effectPane) return;
    // The second picture is the one that shows _playCount, and the shifting below keeps it so.
    const double top = _images[1]->y();
    if (_loopTime == maxLoopTime && _playCount == _count && clipY() < top && top < clipY() + clipHeight()) {
        // Once per roll: off the stage the deferred call waits, and a request a frame would end the
        // roll as many times when the reel comes back.
        if (!_endAsked) {
            _endAsked = true;
            callater(Callater(this, [this] {
                // clearEffect resets the flag, so a deferred call that arrives after a teardown or
                // a restart does nothing.
                if (_endAsked && !_images.empty()) onEffectEnd();
            }));
        }
        return;
    }
    // Slows down over about the last turn. With 5 turns and digit 3 the roll stops at 53 steps
    // from zero, and braking begins past 43, one unit per frame down to about 5 units.
    if (_playCount + (_loopTime - 1) * 10 > _count + (maxLoopTime - 2) * 10 && _speed > 5 * u())
        _speed = std::int32_t(_speed - u());
    for (const auto& image : _images) image->setY(image->y() - _speed);
    const auto& first = _images.front();
    // The top picture has left the window completely. The current digit moves on, and passing from
    // 9 to 0 counts as a turn.
    if (first->y() <= clipY() - first->height()) {
        if (++_playCount == 10) {
            _playCount = 0;
            ++_loopTime;
        }
        // This reference is used up before push_back, which may move the vector's storage.
        const auto& last = _images.back();
        auto next = digitImage((_playCount + 2) % 10);
        next->setY(last->y() + last->height() + 5 * u());
        _effectPane->addChild(next);
        _images.push_back(next);
        _digits.push_back((_playCount + 2) % 10);
        _images.front()->removeFromParent(true);
        _images.erase(_images.begin());
        _digits.erase(_digits.begin());
    }
}

void ZhaoCaiNumber::onEffectEnd()
{
    clearEffect();
    if (_numberImage) _numberImage->setVisible(true);
    if (effectEndFun) {
        const auto self = sharedAs<ZhaoCaiNumber>(); // the owner may dispose the reel
        // Called through a copy, because dispose() clears effectEndFun and may run inside the
        // call.
        const auto end = effectEndFun;
        end();
    }
}

void ZhaoCaiNumber::clearEffect()
{
    _endAsked = false;
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(this);
    for (const auto& image : _images) image->removeFromParent(true);
    _images.clear();
    _digits.clear();
}

void ZhaoCaiNumber::dispose()
{
    // Cleared first, so that nothing later in the teardown can report an end to the owner.
    effectEndFun = nullptr;
    for (auto* part : {&_numberImage, &_bg}) {
        if (*part) (*part)->removeFromParent(true);
        *part = nullptr;
    }
    clearEffect();
    if (_effectPane) _effectPane->removeFromParent(true);
    _effectPane = nullptr;
    components::QZKitControl::dispose();
}

} // namespace qz::ui::displays::qiyu
