/*
 * Shows the arrow picture and keeps it bobbing by a tween on the kit's juggler. The tween moves
 * the inner image, not the sprite, so the owner can place and turn the sprite freely and the bob
 * turns with it.
 */
#include "qz/ui/displays/guide/GuideArrow.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"

namespace qz::ui::displays::guide {

GuideArrow::GuideArrow(const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    _arrow = qz::common::QZUtil::getImage("arrow", atlas);
    if (!_arrow) return;
    addChild(_arrow);
    startEffect();
}

GuideArrow::~GuideArrow() = default;

void GuideArrow::startEffect()
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    if (!juggler || !_arrow) return;
    tween_ = base::make<engine::animation::Tween>(_arrow, BOB_SECONDS, engine::animation::Transitions::LINEAR);
    tween_->moveTo(0, -BOB_HEIGHT * qz::common::Constants::uiScale());
    // A count of 0 means repeat without end.
    tween_->setRepeatCount(0);
    tween_->setReverse(true);
    juggler->add(tween_);
    juggler_ = juggler;
}

void GuideArrow::dispose()
{
    if (tween_) {
        // Taken off the juggler it was added to, before the image is disposed; otherwise the
        // endless tween would go on moving it.
        if (const auto juggler = juggler_.lock()) juggler->remove(tween_.get());
        tween_ = nullptr;
    }
    if (_arrow) {
        _arrow->removeFromParent();
        _arrow->dispose();
        _arrow = nullptr;
    }
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::guide
