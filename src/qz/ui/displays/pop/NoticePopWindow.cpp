/*
 * Shows a title and a paragraph with a cancel and a confirm button, a confirm alone, or no button,
 * as the type decides. The constructor and construct both go through setUp, which has to run
 * before configUI because the layout is built once from the stored type and strings. Confirm
 * arrives through onOkTouch and cancel directly, and both end in onTrigger, which runs the action
 * and decides whether to close.
 */
#include "qz/ui/displays/pop/NoticePopWindow.h"

#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;

constexpr double kHeight = 330;   // design units
constexpr double kButtonsY = 170; // design units

// A null or undefined argument gives empty text instead of its printed form.
std::string textIn(const base::Value& arg)
{
    return arg.isNullish() ? std::string() : arg.toString();
}

} // namespace

NoticePopWindow::NoticePopWindow(const std::string& title, const std::string& text, OkAction onOk, std::int32_t type)
    : QZPopupWindow(true, NORMAL)
{
    setUp(title, text, std::move(onOk), type);
}

void NoticePopWindow::construct(const base::Value& args)
{
    // Anything but a function here leaves the action empty, and confirm then simply closes the
    // notice.
    const base::Value ok = args.at(2);
    setUp(textIn(args.at(0)), textIn(args.at(1)), ok.isFunction() ? ok.asCallback<void()>() : OkAction(),
          args.at(3).toInt());
}

void NoticePopWindow::setUp(const std::string& title, const std::string& text, OkAction onOk, std::int32_t type)
{
    // Types 0, 1 and 2 stay as they are; -1 or 7, for example, becomes 1.
    _type = type < 0 || type > 2 ? 1 : type;
    _showCloseBtn = _type == 0;
    _height = kHeight * Constants::uiScale();
    _onOkFun = std::move(onOk);
    _titleStr = title;
    _descStr = text;
}

void NoticePopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(_titleStr);
    const double s = Constants::uiScale();
    if (_type == 0) {
        _btnExit = createButton("text_cancel", "btn_upSkin1", "btn_upSkin1_down");
        _btnExit->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &NoticePopWindow::onTrigger));
    }
    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &NoticePopWindow::onOkTouch));
    if (_type == 1) {
        _btnOk->setX(halved(_width - _btnOk->width()));
    } else {
        _btnOk->setMx(65);
    }
    _btnOk->setMy(kButtonsY);
    if (_type == 2) {
        // Type 2 hides the button but keeps the object, because its y still sets the text height
        // below: 330 - 20 - 80 leaves 230 design units, against 170 - 80 = 90 for the other types.
        _btnOk->removeFromParent();
        _btnOk->setY(_height - 20 * s);
    }
    if (_btnExit) {
        // Leaves the same gap on the right as the confirm has on the left, so the confirm must be
        // placed first.
        _btnExit->setX(_width - _btnOk->x() - _btnExit->width());
        _btnExit->setMy(kButtonsY);
    }

    _desc = base::make<engine::text::TextField>(std::int32_t(_width - 90 * s), std::int32_t(_btnOk->y() - 80 * s),
                                                _descStr, "Verdana");
    _desc->setColor(0x5C442A);
    _desc->setFontSize(qz::common::QZUtil::getFontDPI(7));
    _desc->setVAlign(_type == 2 ? "center" : "top");
    _desc->setMx(45);
    _desc->setMy(80);
    _desc->setBold(true);
    _desc->setTouchable(false);
    addChild(_desc);
}

void NoticePopWindow::onOkTouch(engine::events::Event* event)
{
    // Once per touch, as it begins: a tap brings three touch events (began, moved, ended).
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (touches && _btnOk && touches->getTouch(_btnOk.get(), engine::events::TouchPhase::BEGAN)) onTrigger(event);
}

void NoticePopWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<NoticePopWindow>(); // the action may close it
    const auto* target = event ? event->currentTarget() : nullptr;
    const bool confirm = target && target != _btnExit.get() && target == _btnOk.get();
    // Settled before the call, since the action may dispose the window and so clear _onOkFun.
    const bool acts = confirm && _onOkFun;
    if (acts) _onOkFun();
    // A type-1 notice has no close or cancel button: without an action its confirm is the only
    // way out, so it closes; with one, the action decides.
    if ((_type == 0 || (confirm && !acts)) && !disposed()) closeWindow();
}

void NoticePopWindow::dispose()
{
    _onOkFun = nullptr;
    // The null checks let dispose pass over a cancel button that types 1 and 2 never make.
    for (auto* part : {&_btnExit, &_btnOk}) {
        if (!*part) continue;
        (*part)->removeFromParent(true);
        *part = nullptr;
    }
    if (_desc) {
        _desc->removeFromParent(true);
        _desc = nullptr;
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
