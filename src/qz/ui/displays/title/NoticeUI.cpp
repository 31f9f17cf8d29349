/*
 * Scrolls queued notices through two text slots that leapfrog each other inside a clip area.
 * addNotice fills the queue, startMove places both slots and begins listening to frames, and
 * enterFrameHandler moves and refills them until both are empty. _isStart says whether a run is
 * going on and listening_ whether the frame listener is attached. Stopping a run hands over to the
 * timed check on the shared timer.
 */
#include "qz/ui/displays/title/NoticeUI.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::title {

namespace {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using qz::common::Constants;

// The notice data manager's timed check, as the shared timer holds it; empty without a manager.
base::Callback<void()> timedCheck()
{
    const auto& centre = GameHandle::getInstance().data();
    return centre && centre->noticeData ? centre->noticeData->autoMsgSchedule() : base::Callback<void()>();
}

} // namespace

NoticeUI::NoticeUI() : notice_gap(Constants::StageWidth / 3.0), speed(Constants::uiScale() * 2) {}

void NoticeUI::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void NoticeUI::initUI()
{
    const double s = Constants::uiScale();
    const auto background = addStaticImageXY(getAtlas(ATLAS), "notice_bg", 0, 0, 1, 1);
    _bg = background;
    background->setWidth(Constants::StageWidth);
    background->setScaleY(s);

    clip_ = base::make<kit::controls::ScrollContainer>();
    // With both scroll policies off, the container serves only to cut off text outside the bar.
    clip_->scrollerProperties()->set("horizontalScrollPolicy", "off");
    clip_->scrollerProperties()->set("verticalScrollPolicy", "off");
    clip_->setMx(25);
    clip_->setMy(12);
    clip_->setWidth(background->width() - 55 * s);
    clip_->setHeight(background->height() - clip_->y());
    addChild(clip_);

    for (auto* slot : {&_txt1, &_txt2}) {
        *slot =
            base::make<engine::text::TextField>(std::int32_t(background->width()), std::int32_t(background->height()),
                                                "", "Verdana", fonts::FontSize::NORMAL(), 0x000000, false);
        (*slot)->setHAlign("left");
        (*slot)->setVAlign("top");
        (*slot)->setMy(2);
        (*slot)->setTouchable(false);
        clip_->addChild(*slot);
    }
    clip_->setTouchable(false);
    // Notices queued before the slots existed start here, as addNotice could not start them.
    startMove();
}

// Each urgent notice goes to the very front, so urgent A and then urgent B, with C waiting, run as
// B, A, C.
void NoticeUI::addNotice(const Notice& msg)
{
    if (!msg) return;
    if (msg->rightNow) {
        _notices.push_front(msg);
    } else {
        _notices.push_back(msg);
    }
    if (inStage() && atlasLoadComplete()) startMove();
}

void NoticeUI::fill(engine::text::TextField& slot)
{
    // The empty slot still gets a width, because the handler uses it to decide when the slot has
    // left and where the other one follows.
    if (_notices.empty()) {
        slot.setWidth(_bg ? _bg->width() : Constants::StageWidth);
        slot.setText("");
        return;
    }
    // The pointer is copied before the pop, which destroys the queue's own element.
    const Notice next = _notices.front();
    _notices.pop_front();
    const std::string text = next->message.value_or("");
    slot.setWidth(qz::common::QZUtil::getTextWidth(text, 0, false));
    slot.setText(text);
}

// Does nothing while a run is going on, with an empty queue or before the build, so it may be
// called after every new notice.
void NoticeUI::startMove()
{
    if (_notices.empty() || _isStart || !_txt1) return;
    _isStart = true;
    fill(*_txt1);
    // The first slot begins just beyond the right edge, so its text slides in from outside.
    _txt1->setX(_bg->width());
    fill(*_txt2);
    _txt2->setX(_txt1->x() + _txt1->width() + notice_gap);
    if (!listening_) {
        addEventListener(engine::events::Event::ENTER_FRAME,
                         EventDispatcher::Listener(this, &NoticeUI::enterFrameHandler));
        listening_ = true;
    }
}

void NoticeUI::enterFrameHandler(engine::events::Event*)
{
    if (!_txt1 || !_txt2) return;
    // A slot has left once its right end reaches 0: one 200 wide is refilled at x -200 or less. In
    // that frame it is placed behind the other slot instead of being moved.
    if (_txt1->x() <= -_txt1->width()) {
        fill(*_txt1);
        _txt1->setX(_txt2->x() + _txt2->width() + notice_gap);
    } else {
        _txt1->setX(_txt1->x() - speed);
    }
    if (_txt2->x() <= -_txt2->width()) {
        fill(*_txt2);
        _txt2->setX(_txt1->x() + _txt1->width() + notice_gap);
    } else {
        _txt2->setX(_txt2->x() - speed);
    }
    // With a single notice the second slot is empty from the start, so the bar falls idle in the
    // frame that empties the first.
    if (_txt1->text().empty() && _txt2->text().empty()) {
        // Cleared so that the next addNotice can start a new run.
        _isStart = false;
        if (const auto check = timedCheck()) {
            qz::common::TimerManager::getInstance().add(check, true, IDLE_CHECK_TICKS);
        }
        stopFrames();
    }
}

// The flag makes this harmless to call twice, as happens when an idle bar is disposed.
void NoticeUI::stopFrames()
{
    if (!listening_) return;
    removeEventListener(engine::events::Event::ENTER_FRAME,
                        EventDispatcher::Listener(this, &NoticeUI::enterFrameHandler));
    listening_ = false;
}

void NoticeUI::dispose()
{
    for (auto* slot : {&_txt1, &_txt2}) {
        if (*slot) (*slot)->removeFromParent(true);
        slot->reset();
    }
    if (_bg) _bg->removeFromParent(true);
    _bg.reset();
    // The entry is taken off by the same callback that the idle branch put on; otherwise the
    // shared timer would keep it after the bar has gone.
    if (const auto check = timedCheck()) qz::common::TimerManager::getInstance().remove(check);
    stopFrames();
    _notices.clear();
    clip_.reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::title
