/*
 * Builds a face-down prize card, pulses it on a timer and turns it over once a prize arrives.
 * Construction makes the sprites and starts the timer; setData hangs the prize on its holder, sets
 * the caption and ends in setConfig, which stops the pulse and either shows the face or starts the
 * turn. The turn reports back through onUpdate and onComplete, which change sides through
 * resetView. They share _stats, the side now showing, which also picks the turn's target scale.
 */
#include "qz/ui/components/QZLootChipCell.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components {

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using engine::display::Sprite;
using qz::common::Constants;

// Whether the fight shown is a replay.
bool replay()
{
    // Data missing at either step counts as no replay, so the card then turns.
    const auto& data = qz::game::handlers::GameHandle::getInstance().data();
    return data && data->fightData && data->fightData->replay();
}

} // namespace

QZLootChipCell::QZLootChipCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t poolid)
    : _poolid(poolid), _atlas(std::move(atlas))
{
    init();
}

void QZLootChipCell::init()
{
    const double u = Constants::uiScale();
    _cell = base::make<Sprite>();
    addChild(_cell);
    _zhengmian = base::make<Sprite>();
    _cell->addChild(_zhengmian);
    _selectBg = base::make<Sprite>();
    _cell->addChild(_selectBg);
    if ((_front = cellPictures::fromAtlas(_atlas, "item_img", true))) {
        _front->setScale(u);
        _zhengmian->addChild(_front);
    }
    if ((_bg = cellPictures::fromAtlas(_atlas, "rotate_img", true))) {
        _bg->setScale(u);
        _cell->addChild(_bg);
        // Pivot and position get the same offset, so the card scales about its centre while its
        // top left corner stays at the origin: a back of 80 by 100 gives 40 and 50 for both.
        _cell->setPivotX(_bg->width() * 0.5);
        _cell->setPivotY(_bg->height() * 0.5);
        _cell->setX(_bg->width() * 0.5);
        _cell->setY(_bg->height() * 0.5);
    }
    if (!_timer) {
        _timer = base::make<platform::Timer>(200, 0);
        _timer->addEventListener(platform::TimerEvent::TIMER,
                                 platform::EventDispatcher::Listener(this, &QZLootChipCell::onTimer));
        _timer->start();
    }
    resetView(false);
}

void QZLootChipCell::setText(std::string_view value)
{
    if (_text) {
        _text->setText(value);
    } else {
        _text = base::make<engine::text::TextField>(std::int32_t(_cell->width()), std::int32_t(cellPictures::units(60)),
                                                    value, "Verdana");
        _text->setFontSize(fonts::FontSize::LITTLE_SMALL());
        _text->setColor(captionColor_);
        _text->setTouchable(false);
        _text->setHAlign("center");
        _text->setVAlign("top");
        _text->setVisible(_stats); // shown with the face
        addChild(_text);
    }
    _text->setX(0);
    _text->setY(_cell->height() - cellPictures::units(5));
}

void QZLootChipCell::setData(std::shared_ptr<const Layers> dat, std::string_view caption, bool selected)
{
    const double u = Constants::uiScale();
    if (selected) {
        // The highlight goes in before the prize, so the prize is drawn over it and the holder has
        // a width to centre it in.
        if (auto highlight = cellPictures::fromAtlas(_atlas, "selectItemBg", true)) {
            highlight->setScale(u);
            _selectBg->addChild(highlight);
        }
        captionColor_ = 0xFD0000;
        if (_text) _text->setColor(captionColor_);
    }
    _dat = dat;
    if (dat) {
        // Without a picture _icon keeps what it held, possibly null; caption and turn go ahead all
        // the same.
        if (auto icon = layerPicture(dat->icon)) _icon = std::move(icon);
    }
    if (_icon) {
        // A turned card ends at scaleX -1, so the prize is mirrored beforehand and reads the right
        // way round afterwards; in a replay nothing turns and f is 1.
        const double f = replay() ? 1 : -1;
        _icon->setScaleX(f * u);
        _icon->setScaleY(u);
        Sprite& holder = selected ? *_selectBg : *_zhengmian;
        // A mirrored picture extends to the left of its x, which the sign of f makes up for: with
        // a holder of 100 and an icon of 60, x is 85 for f = -1 and 25 for f = 1, both covering 25
        // to 85.
        _icon->setX(5 + (holder.width() - f * _icon->width()) * 0.5);
        _icon->setY((holder.height() - _icon->height()) * 0.5);
        holder.addChild(_icon);
    }
    setText(caption);
    setConfig();
}

void QZLootChipCell::setConfig()
{
    if (_timer) _timer->stop();
    // Makes onTimer return early, so no new pulse competes with the turn for the card's scale.
    _stopScaleTween = true;
    if (replay()) {
        resetView(true);
    } else {
        startTween();
    }
}

void QZLootChipCell::resetView(bool face)
{
    _stats = face;
    if (_bg) _bg->setVisible(!face);
    if (_text) _text->setVisible(face);
    if (_zhengmian) _zhengmian->setVisible(face);
    if (_cell) _cell->setTouchable(!face);
}

void QZLootChipCell::onTimer(platform::Event&)
{
    if (_stopScaleTween || !_cell) return;
    // Starts false, so the first tick shrinks to 0.98 and the next grows to 1.02; each tween lasts
    // 0.2 s, the timer's own period.
    _isScale = !_isScale;
    auto pulse = base::make<Tween>(_cell, 0.2, Transitions::EASE_IN_OUT);
    pulse->scaleTo(_isScale ? 0.98 : 1.02);
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(pulse);
}

void QZLootChipCell::startTween()
{
    if (!_cell) return;
    _cell->setTouchable(false);
    auto turn = base::make<Tween>(_cell, 0.5, Transitions::EASE_IN_OUT);
    // With the back showing the target is -1, so the width shrinks to 0 and grows again mirrored.
    turn->animate("scaleX", _stats ? 1.0 : -1.0);
    turn->setOnComplete(Tween::Call(this, [this] { onComplete(); }));
    // The tween holds this callback, so a strong pointer to itself would keep it alive; hence the
    // weak one.
    turn->setOnUpdate(Tween::Call(this, [this, weak = std::weak_ptr<Tween>(turn)] {
        if (auto tween = weak.lock()) onUpdate(tween);
    }));
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(turn);
}

void QZLootChipCell::onUpdate(const std::shared_ptr<Tween>& tween)
{
    // Halfway through the 0.5 s the card is edge-on, which hides the swap. The flag allows one
    // swap; without it each later update would toggle the side again.
    if (tween->currentTime() > 0.25 && !_isFanZhuan) {
        _isFanZhuan = true;
        resetView(!_stats);
    }
}

void QZLootChipCell::onComplete()
{
    if (!_cell) return;
    _cell->setTouchable(false);
    resetView(true);
}

void QZLootChipCell::dispose()
{
    // Tweens go first, while _cell still names their target, because the turn's callbacks use this
    // object.
    if (_cell) {
        if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->removeTweens(_cell.get());
    }
    cellPictures::release(_bg);
    cellPictures::release(_icon);
    cellPictures::release(_front);
    cellPictures::release(_text);
    // The card's own pictures are gone already; what is left (the highlight) goes with its sprite.
    cellPictures::release(_zhengmian);
    cellPictures::release(_selectBg);
    cellPictures::release(_cell);
    if (_timer) {
        _timer->reset();
        _timer->removeEventListener(platform::TimerEvent::TIMER,
                                    platform::EventDispatcher::Listener(this, &QZLootChipCell::onTimer));
        _timer->stop();
    }
    _dat.reset();
    QZCell::dispose();
}

} // namespace qz::ui::components
