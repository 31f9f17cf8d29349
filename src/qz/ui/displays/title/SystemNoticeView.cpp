/*
 * Shows one message in a frame and drives its short life with two tweens. initUI builds and
 * measures the box, then starts the rising tween; its completion hands the fading tween to the
 * juggler, and the end of that one removes the box. Both completions arrive in onTweenComplete,
 * told apart by the step number. dispose may come at any point of this, even from within initUI.
 */
#include "qz/ui/displays/title/SystemNoticeView.h"

#include "base/Rectangle.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::title {

using engine::animation::Transitions;
using engine::animation::Tween;
using qz::common::Constants;

SystemNoticeView::SystemNoticeView(std::string msg) : _msg(std::move(msg)) {}

void SystemNoticeView::initialize()
{
    QZKitControl::initialize();
    initUI();
}

void SystemNoticeView::initUI()
{
    QZKitControl::initUI();
    const auto& icons = GameUI::atlas_icon();
    if (!icons) {
        dispose();
        return;
    }
    const double s = Constants::uiScale();
    _bg = qz::common::QZUtil::getScale9Image("kuangkuang", icons, base::Rectangle(10, 10, 80, 30));
    _bg->setWidth(NOTICE_WIDTH * s);
    _bg->setHeight(NOTICE_HEHGHT * s);
    // The cast covers the whole difference before the shift halves it: a stage 960 wide at scale 1
    // gives 360 >> 1 = 180.
    _bg->setX(std::int32_t(Constants::StageWidth - NOTICE_WIDTH * s) >> 1);
    addChild(_bg);

    _txt = base::make<engine::text::TextField>(std::int32_t(NOTICE_WIDTH * s), std::int32_t(NOTICE_HEHGHT), _msg);
    _txt->setColor(0xFFFFFE);
    _txt->setFontSize(fonts::FontSize::NORMAL());
    _txt->setBold(true);
    _txt->setX(_bg->x());
    // Frame and text share one height, the measured text plus 20 scaled units: 30 becomes 50 at
    // scale 1.
    const double fitted = _txt->textBounds().height + 20 * s;
    _txt->setHeight(fitted);
    _bg->setHeight(fitted);
    addChild(_txt);

    flatten();
    setAlpha(0);
    const auto self = sharedAs<SystemNoticeView>();
    _tweenUp = base::make<Tween>(self, 1.0, Transitions::EASE_IN_OUT);
    // The target is taken from y as it stands now, so the box must be positioned before it is
    // built; at scale 1, 200 rises to 140.
    _tweenUp->animate("y", y() - 60 * s);
    _tweenUp->animate("alpha", 1);
    _tweenUp->setOnComplete(Tween::Call(this, [this] { onTweenComplete(0); }));
    // Prepared here but left off the juggler until the rise has ended, so the two alpha changes
    // never run together.
    _tweenHide = base::make<Tween>(self, 2.0, Transitions::EASE_IN_OUT);
    _tweenHide->animate("alpha", 0);
    _tweenHide->setOnComplete(Tween::Call(this, [this] { onTweenComplete(1); }));
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(_tweenUp);
}

void SystemNoticeView::onTweenComplete(std::int32_t step)
{
    if (step == 0) {
        if (const auto juggler = kit::core::CurrentEngine::juggler(); juggler && _tweenHide) juggler->add(_tweenHide);
        return;
    }
    const auto self = sharedAs<SystemNoticeView>(); // removing it lets its parent's hold go
    removeFromParent(true);
}

void SystemNoticeView::dispose()
{
    // Each piece is tested first, since a box without the icon atlas is disposed before any of
    // them is made.
    if (_txt) {
        _txt->removeFromParent(true);
        _txt.reset();
    }
    if (_bg) {
        _bg->removeFromParent(true);
        _bg.reset();
    }
    const auto juggler = kit::core::CurrentEngine::juggler();
    for (auto* tween : {&_tweenUp, &_tweenHide}) {
        if (!*tween) continue;
        // The juggler has its own hold on a running tween, whose completion calls back into this
        // box, so resetting the field alone would not stop it.
        if (juggler) juggler->remove(tween->get());
        tween->reset();
    }
    _msg.clear();
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::title
