/*
 * Builds a small animated stage out of tinted copies of two white textures and lets a tap change
 * its middle disc. The make function creates the textures, places the images, hands the tweens to
 * the current juggler and then registers the touch listener on the disc. From then on the juggler
 * drives the movement, while the tap handler alone changes the disc's colour and scale, choosing
 * between its two looks by the parity of the tap count.
 */
#include "app/DemoScene.h"

#include "base/Callback.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/Texture.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using engine::display::Image;

constexpr int kSide = DemoScene::kDiscSide;

// White pictures that the images tint: a disc on a transparent square, and a full square.
std::shared_ptr<engine::textures::Texture> discTexture()
{
    // The bitmap starts fully transparent, so only the circle shows. Its radius is 128 / 2 - 1 =
    // 63, which leaves a pixel free at each edge.
    auto bitmap = std::make_shared<platform::BitmapData>(kSide, kSide, true, 0);
    platform::Shape shape;
    shape.graphics().beginFill(0xFFFFFF);
    shape.graphics().drawCircle(kSide / 2.0, kSide / 2.0, kSide / 2.0 - 1);
    shape.graphics().endFill();
    bitmap->draw(shape, base::Matrix{}, true);
    return engine::textures::Texture::fromBitmapData(bitmap, false);
}

std::shared_ptr<engine::textures::Texture> squareTexture()
{
    return engine::textures::Texture::fromColor(kSide, kSide, 0xFFFFFFFF, false, 1);
}

// An image of `side` pixels, tinted, turning about its centre, placed with its centre at (x, y).
std::shared_ptr<Image> piece(const std::shared_ptr<engine::textures::Texture>& texture, double side,
                             std::uint32_t color, double x, double y)
{
    auto image = base::make<Image>(texture);
    image->setColor(color);
    // The pivot is in the texture's own pixels, before scaling, so it is half of kSide whatever
    // size is asked for. With it, x and y place the centre, and rotation and scale act around that
    // centre.
    image->setPivotX(kSide / 2.0);
    image->setPivotY(kSide / 2.0);
    image->setScaleX(side / kSide);
    image->setScaleY(side / kSide);
    image->setX(x);
    image->setY(y);
    return image;
}

// Back and forth for ever.
std::shared_ptr<Tween> swing(const std::shared_ptr<Image>& target, double seconds, const char* transition)
{
    auto tween = base::make<Tween>(target, seconds, transition);
    tween->setRepeatCount(0);
    tween->setReverse(true);
    return tween;
}

} // namespace

DemoScene::DemoScene() = default;

DemoScene::~DemoScene() = default;

std::shared_ptr<DemoScene> DemoScene::make(int width, int height)
{
    auto scene = base::make<DemoScene>();
    // Sizes derive from the smaller side, so pieces keep their shape on any stage. At 800 x 600,
    // small is 72 pixels, a scale of 72 / 128 = 0.5625.
    const double w = width, h = height, unit = std::min(w, h);
    const auto disc = discTexture();
    const auto square = squareTexture();
    const auto juggler = engine::core::Engine::currentJuggler();

    const double small = unit * 0.12;
    auto orange = piece(disc, small, 0xF09030, w * 0.15, h * 0.15);
    auto green = piece(square, small, 0x40C060, w * 0.12, h * 0.30);
    auto purple = piece(square, small * 1.2, 0x9050D0, w * 0.78, h * 0.80);
    auto cyan = piece(disc, small, 0x30D0D0, w * 0.22, h * 0.80);
    auto yellow = piece(square, small, 0xE0D040, w * 0.85, h * 0.35);
    scene->mDisc = piece(disc, unit * 0.25, kDiscColor, w / 2, h / 2);
    // The middle disc is added last and so lies above the others.
    for (const auto& image : {orange, green, purple, cyan, yellow, scene->mDisc}) scene->addChild(image);

    // Without a current juggler the scene is still built and takes taps, but nothing moves.
    if (juggler) {
        auto slide = swing(orange, 1.5, Transitions::EASE_IN_OUT);
        slide->animate("x", w * 0.85);
        juggler->add(slide);
        auto drop = swing(green, 1.2, Transitions::EASE_OUT_BOUNCE);
        drop->animate("y", h * 0.62);
        juggler->add(drop);
        // This one does not reverse: a full turn ends at the angle it began with, so the repeat
        // shows no jump.
        auto turn = base::make<Tween>(purple, 2.0, Transitions::LINEAR);
        turn->setRepeatCount(0);
        turn->animate("rotation", 2 * std::numbers::pi);
        juggler->add(turn);
        auto pulse = swing(cyan, 0.9, Transitions::EASE_OUT_ELASTIC);
        // The target is an absolute scale, hence the division by kSide: 1.6 times the size the
        // disc starts with.
        pulse->scaleTo(small * 1.6 / kSide);
        juggler->add(pulse);
        auto fade = swing(yellow, 1.0, Transitions::EASE_IN_OUT_BACK);
        fade->fadeTo(0.2);
        juggler->add(fade);
    }

    scene->mDisc->addEventListener(engine::events::TouchEvent::TOUCH,
                                   engine::events::EventDispatcher::Listener(scene.get(), &DemoScene::onDiscTouched));
    return scene;
}

void DemoScene::onDiscTouched(engine::events::Event* event)
{
    // The cast relies on this handler being registered for TOUCH alone.
    auto* touches = static_cast<engine::events::TouchEvent*>(event);
    if (!touches->getTouch(mDisc.get(), engine::events::TouchPhase::ENDED)) return;
    ++mTaps;
    const bool tapped = mTaps % 2 == 1;
    mDisc->setColor(tapped ? kTappedColor : kDiscColor);
    // The factors cancel, 1.25 * 0.8 = 1, so the size does not grow over many taps: a 150 pixel
    // disc goes to 187.5 and back.
    const double scale = mDisc->scaleX() * (tapped ? 1.25 : 0.8);
    mDisc->setScaleX(scale);
    mDisc->setScaleY(scale);
}
