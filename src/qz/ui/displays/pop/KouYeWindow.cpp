/*
 * Builds a pop-up that explains an automatic battle and its price, and reports the player's
 * consent through a callback. Its arguments arrive through the constructor or construct, and
 * configUI later reads the stored type to choose between one button and two. The base window makes
 * the frame first, then this class puts its own text and buttons on it. Both buttons lead to
 * onTrigger, which tells them apart by the event's current target.
 */
#include "qz/ui/displays/pop/KouYeWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;

namespace {

// Placeholders {0}, {1} and {2} all receive the one table fee. The other figures, such as revival
// times and attack caps, are fixed wording and do not follow the table.
constexpr const char* RULES =
    "\n选择托管后，在每日20点寇野来袭开启时会检查队长您的元宝余额，若余额不足{0}时，会取消托管，需要您手动参与；"
    "否则会立即扣除{1}元宝并开启托管。开启托管后，整个寇野来袭的过程将自动完成。\n\n请各位队长注意：\n\n"
    "1、托管分为普通托管和元宝托管，托管花费的元宝分为基础花费和复活花费，当天寇野来袭托管花费的元宝等于两者相加。"
    "两种托管的基础花费都是{2}元宝，普通托管复活时间60秒，复活不需要花元宝，元宝托管复活时间15秒，每次复活需要2元宝。"
    "普通托管、元宝托管的攻击次数上限分别为40次、80次。\n"
    "2、托管过程中，各位队长可以离线参与寇野来袭。\n"
    "3、托管后，在当日的寇野来袭过程中无法再手动操作。\n"
    "4、托管后，每次攻击得到的修炼卷轴和银币奖励与手动操作一致。\n"
    "5、若当日寇野来袭中，队长获得了排名奖励或者最终击杀奖励，同样会发给各位队长（通过首页的情报系统）。\n"
    "6、完成当日的寇野来袭后，不会保持托管状态。若队长需要明日继续托管，需再次手动点击托管按钮。\n";

} // namespace

KouYeWindow::KouYeWindow(bool showCloseBtn, std::int32_t type, OkFunc onOk)
    : QZPopupWindow(showCloseBtn, type), _onOkFun(std::move(onOk)), _type(type)
{
}

KouYeWindow::~KouYeWindow() = default;

void KouYeWindow::construct(const base::Value& args)
{
    setShowCloseBtn(args.at(0).toBool());
    // This class has a _type of its own that hides the base's, so both are set together. configUI
    // reads this class's copy, so the value has to be in place before the build.
    _type = UIWindow::_type = args.at(1).toInt();
    const base::Value onOk = args.at(2);
    _onOkFun = onOk.isFunction() ? onOk.asCallback<void()>() : OkFunc();
}

std::int32_t KouYeWindow::fee()
{
    const base::Value row = sectionRow("WorldBoss", "tuoguan", "0", "KouYeWindow");
    return row.isObject() ? row.get("cost").toInt() : 0;
}

std::string KouYeWindow::rules(std::int32_t fee)
{
    return qz::common::Lang::substitute(RULES, fee, fee, fee);
}

void KouYeWindow::initialize()
{
    addAtlas(SMALL_ATLAS); // the frame's initialisation loads it with its own
    QZPopupWindow::initialize();
}

void KouYeWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    if (_desc) {
        _desc->removeFromParent(true);
        _desc.reset();
    }
    // The height is taken from _huaWen, so the base configUI must have run by this point.
    _desc =
        base::make<engine::text::TextField>(std::int32_t(556 * s), std::int32_t(_huaWen->height() - 40 * s),
                                            rules(fee()), "Verdana", fonts::FontSize::LITTLE_SMALL(), 0x5C442A, false);
    _desc->setTouchable(false);
    _desc->setHAlign("left");
    _desc->setVAlign("top");
    _desc->setX(40 * s);
    _desc->setY(50 * s);
    addChild(_desc);
    setTitle("托管说明");

    const auto small = getAtlas(SMALL_ATLAS);
    if (_type == NORMAL) {
        dropButton(_btnExit);
        _btnExit = common::QZCommonUI::getButton(small, "btn_upSkin1", "btn_upSkin1_down", "text_cancel");
        _btnExit->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &KouYeWindow::onTrigger));
        addChild(_btnExit);
    }
    dropButton(_btnOk);
    _btnOk = common::QZCommonUI::getButton(_atlas, "btn_upSkin2", "btn_upSkin2_down", "text_ok");
    _btnOk->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &KouYeWindow::onTrigger));
    addChild(_btnOk);

    const double w = _bg ? _bg->width() : _width;
    _btnOk->setY(_height - _btnOk->height() - 30 * s);
    // The pair leaves a gap of 80 * s around the middle: with s = 1, w = 600 and an OK button 150
    // wide, OK spans 110 to 260 and cancel starts at 340.
    if (_type == NORMAL) {
        _btnOk->setX(w / 2 - _btnOk->width() - 40 * s);
        _btnExit->setX(w / 2 + 40 * s);
        _btnExit->setY(_btnOk->y());
    } else {
        _btnOk->setX(halved(w - _btnOk->width()));
    }
}

void KouYeWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<KouYeWindow>(); // closing disposes it
    // A cancel press or a null event skips the callback and goes straight to the closing.
    if (event && _btnOk && event->currentTarget() == _btnOk.get() && _onOkFun) _onOkFun();
    closeWindow();
}

void KouYeWindow::dropButton(std::shared_ptr<components::QZButton>& button)
{
    if (!button) return;
    // The listener is named by the same object and method that configUI registered. The pointer
    // ends null, so a repeated call returns at once.
    button->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &KouYeWindow::onTrigger));
    button->removeFromParent(true);
    button.reset();
}

void KouYeWindow::dispose()
{
    dropButton(_btnExit);
    dropButton(_btnOk);
    QZPopupWindow::dispose();
    if (_desc) {
        _desc->removeFromParent(true);
        _desc.reset();
    }
}

} // namespace qz::ui::displays::pop
