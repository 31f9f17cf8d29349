#include "qz/welcome/WelcomeBG.h"

#include "engine/core/Constants_Welcome.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"

#include <algorithm>

namespace qz::welcome {

using engine::core::Constants_Welcome;

WelcomeBG::WelcomeBG(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &WelcomeBG::onAddToStage));
}

WelcomeBG::~WelcomeBG() = default;

std::shared_ptr<engine::display::Image> WelcomeBG::getImage(
    const char* name, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, bool touchable)
{
    const auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) return nullptr;
    auto image = base::make<engine::display::Image>(texture);
    image->setTouchable(touchable);
    return image;
}

void WelcomeBG::onAddToStage(engine::events::Event*)
{
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &WelcomeBG::onAddToStage));
    initUI();
}

void WelcomeBG::initUI()
{
    const double w = Constants_Welcome::StageWidth;
    const double h = Constants_Welcome::StageHeight;
    _bg = getImage("bg", _atlas, false);
    if (_bg) {
        _bg->setScale(std::max(w / _bg->width(), h / _bg->height()));
        _bg->setX((w - _bg->width()) / 2);
        _bg->setY((h - _bg->height()) / 2);
        addChild(_bg);
    }
    _front = getImage("front", _atlas, false);
    if (_front) {
        _front->setScale(Constants_Welcome::RationScreenMax);
        _front->setX((w - _front->width()) / 2);
        _front->setY(h - _front->height());
        addChild(_front);
    }
}

void WelcomeBG::dispose()
{
    _atlas.reset();
    for (auto* image : {&_bg, &_front}) {
        if (*image) (*image)->removeFromParent(true);
        image->reset();
    }
    Sprite::dispose();
}

} // namespace qz::welcome
