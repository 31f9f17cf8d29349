/*
 * Runs the ticker as a small state machine: onMessageChat either shows a line or queues it,
 * depending on isTalking. A shown line gets two tweens, of which only the hold goes on the juggler
 * at first; onTweenComplete then starts the fade and, after it, takes the next line from the queue
 * back through onMessageChat. The constructor sets up the pointer and bubble, and each line
 * resizes the bubble from the measured text.
 */
#include "qz/ui/displays/index/TalkBox.h"

#include "base/Rectangle.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::index {

using engine::animation::Transitions;
using engine::animation::Tween;
using qz::common::Constants;
using qz::common::QZUtil;

TalkBox::TalkBox(const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    _point = QZUtil::getImage("point", atlas, false);
    _point->setScale(s);
    // Half of what the pointer leaves free in a sixth of the stage width, which centres it in the
    // fifth such column before the shift by 20 * s. With w = 640 and a pointer 20 wide, 86 >> 1
    // gives 43.
    const std::int32_t h = static_cast<std::int32_t>(w / 6 - _point->width()) >> 1;
    _point->setX(h + 4 * w / 6 - 20 * s);
    _point->setY(-_point->height());
    addChild(_point);

    _bg = QZUtil::getScale9Image("talk_bg", atlas, base::Rectangle(50 * s, 20 * s, 200 * s, 20 * s));
    _bg->setTextureScale(s);
    _bg->setMx(10);
    _bg->setWidth(w - 20 * s);
    // The bubble's foot overlaps the pointer by 3 * s. This depends on the bubble's height, so
    // onMessageChat repeats the formula after resizing.
    _bg->setY(_point->y() - _bg->height() + 3 * s);
    // Index 0 puts the bubble behind the pointer, which therefore stays visible where they
    // overlap.
    addChildAt(_bg, 0);
}

std::string TalkBox::lineText(const net::data::message::MessageChat& chat)
{
    std::string text = chat.name.value_or("");
    if (chat.vip != 0) text += "(VIP" + std::to_string(chat.vip) + ")";
    return text + ":" + chat.message.value_or("");
}

void TalkBox::onMessageChat(const Line& chat)
{
    if (!chat) return;
    if (isTalking) {
        if (quene_.size() >= QUEUE_LINES) quene_.pop_front();
        quene_.push_back(chat);
        return;
    }
    isTalking = true;
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    if (!_text) {
        _text =
            base::make<engine::text::TextField>(static_cast<std::int32_t>(w - 40 * s),
                                                static_cast<std::int32_t>(25 * s), "", "Verdana", 12, 0x000000, false);
        _text->setFontSize(fonts::FontSize::NORMAL());
        _text->setColor(0x000000);
        _text->setBold(true);
        _text->setMx(20);
        _text->setHAlign("left");
        addChild(_text);
    }
    _text->setText(lineText(*chat));
    // Measured only after setText, since the bounds depend on the new line; bubble height and both
    // y positions follow from it.
    _text->setHeight(_text->textBounds().height + 20 * s);
    _bg->setHeight(_text->height());
    _bg->setY(_point->y() - _bg->height() + 3 * s);
    _text->setY(_bg->y());
    // The previous fade left the ticker at alpha 0.
    setAlpha(1);

    stopTweens();
    const auto self = sharedAs<TalkBox>();
    // Fading from 1 to 1 changes nothing on screen; this tween serves as the timer for the hold.
    _tweenUp = base::make<Tween>(self, HOLD_SECONDS, Transitions::EASE_IN_OUT);
    _tweenUp->fadeTo(1);
    _tweenUp->setOnComplete(Tween::Call(this, [this] { onTweenComplete(0); }));
    _tweenHide = base::make<Tween>(self, FADE_SECONDS, Transitions::EASE_IN_OUT);
    _tweenHide->fadeTo(0);
    _tweenHide->setOnComplete(Tween::Call(this, [this] { onTweenComplete(1); }));
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(_tweenUp);
}

void TalkBox::onTweenComplete(std::int32_t phase)
{
    if (phase == 0) {
        if (const auto juggler = kit::core::CurrentEngine::juggler(); juggler && _tweenHide) juggler->add(_tweenHide);
        return;
    }
    stopTweens();
    // Must be cleared before the call below, or onMessageChat would put the line back in the
    // queue.
    isTalking = false;
    if (quene_.empty()) return;
    // A copy, because pop_front destroys the element that front() refers to.
    const Line next = quene_.front();
    quene_.pop_front();
    onMessageChat(next);
}

void TalkBox::stopTweens()
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    for (auto* tween : {&_tweenUp, &_tweenHide}) {
        if (!*tween) continue;
        if (juggler) juggler->remove(tween->get());
        tween->reset();
    }
}

void TalkBox::dispose()
{
    if (_text) _text->removeFromParent(true);
    if (_bg) _bg->removeFromParent(true);
    if (_point) _point->removeFromParent(true);
    _text.reset();
    _bg.reset();
    _point.reset();
    stopTweens();
    quene_.clear();
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::index
