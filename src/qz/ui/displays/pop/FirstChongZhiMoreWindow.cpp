/*
 * Offers the tapped recharge tier beside the largest one and takes the chosen one to payment.
 * configUI draws the texts and buttons from both tiers, and the two buttons share onTrigger, which
 * stores the chosen price and bonus before it starts the payment. The payment's callback leads to
 * onUpdateSorvelbi, which reads those stored numbers, opens the recharge page and closes the
 * window. The window may be gone by the time that callback runs, so the callback holds it weakly
 * and checks disposed_ as well.
 */
#include "qz/ui/displays/pop/FirstChongZhiMoreWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/ShellLink.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/pop/RechargePayment.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

constexpr std::uint32_t TEXT_COLOR = 0x5C442A;

// The TB and App Store builds take the smaller type for the two lower texts.
bool smallerType()
{
    const std::int32_t flag = qz::common::ShellLink::current().platformFlag();
    return flag == 1002 || flag == 1003;
}

// Callers pass the window's width, so centring the text in the field centres it in the window.
std::shared_ptr<engine::text::TextField> boldText(double width, double height, const std::string& text,
                                                  std::int32_t size)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana", size,
                                                     TEXT_COLOR, true);
    field->setHAlign("center");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

FirstChongZhiMoreWindow::FirstChongZhiMoreWindow(base::Value tier) : QZPopupWindow(true, NORMAL), _data(std::move(tier))
{
    _height = 800 * Constants::uiScale();
}

FirstChongZhiMoreWindow::~FirstChongZhiMoreWindow() = default;

void FirstChongZhiMoreWindow::construct(const base::Value& args)
{
    _data = args.at(0);
}

std::string FirstChongZhiMoreWindow::offerText(const base::Value& largest)
{
    // Only the tier's own ingots are doubled, the bonus is added once: value 10, yuanbao 100 and
    // zengsong 20 give 2 x 100 + 20 = 220, shown as "充10，您将获得220元宝".
    const double ingots = 2 * largest.get("yuanbao").toNumber() + largest.get("zengsong").toNumber();
    return "充" + largest.get("value").toString() + "，您将获得" + base::Value(ingots).toString() + "元宝";
}

// Takes the first element without comparing prices, so the list has to arrive with the largest
// tier in front. The fallback is an empty object when the tapped tier is no object, which lets
// configUI read fields from it without a check.
base::Value FirstChongZhiMoreWindow::largest() const
{
    const auto* vip = data::manager<data::VipDataManager>();
    if (vip && vip->chongzhiObjectArr.isArray() && vip->chongzhiObjectArr.length() > 0) {
        return vip->chongzhiObjectArr.at(0);
    }
    qz::common::Debug::qzTrace("FirstChongZhiMoreWindow: no recharge tiers; the tapped tier stands for the largest");
    return _data.isObject() ? _data : base::Value::object();
}

// The label is a sibling laid over the button, not its child. It copies the button's size and
// position once, so the button must be placed before this is called and does not carry the label
// along if moved later. Being untouchable, the label leaves taps to the button.
std::shared_ptr<engine::text::TextField> FirstChongZhiMoreWindow::buttonLabel(const components::QZButton& button,
                                                                              const std::string& text)
{
    auto label = base::make<engine::text::TextField>(std::int32_t(button.width()), std::int32_t(button.height()), text,
                                                     "Verdana", FontSize::NORMAL(), TEXT_COLOR, true);
    label->setHAlign("center");
    label->setVAlign("center");
    label->setTouchable(false);
    label->setX(button.x());
    label->setY(button.y());
    addChild(label);
    return label;
}

void FirstChongZhiMoreWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    const base::Value tapped = _data.isObject() ? _data : base::Value::object();
    const base::Value top = largest();

    _upTxt = boldText(_width, 100 * u, "首次充值的元宝将翻倍\n一但错过将不在有", FontSize::H2());
    _upTxt->setMy(100);
    addChild(_upTxt);

    _icon = common::QZCommonUI::getYuanBaoCell();
    _icon->setX(halved(_width - 104));
    // Each part hangs from the one above: icon 130, caption 140 and offer 60 units further down,
    // so moving _upTxt shifts them all. The buttons are placed from the bottom edge instead.
    _icon->setY(_upTxt->y() + 130 * u);
    addChild(_icon);

    _iconLabel = boldText(_width, 40 * u, "元宝翻倍", smallerType() ? FontSize::LITTLE_SMALL() : FontSize::NORMAL());
    _iconLabel->setY(_icon->y() + 140 * u);
    addChild(_iconLabel);

    _desc = boldText(_width, 60 * u, offerText(top), smallerType() ? FontSize::NORMAL() : FontSize::H2());
    _desc->setY(_iconLabel->y() + 60 * u);
    addChild(_desc);

    _btnLeft = createButton("", "btn_upSkin1", "btn_upSkin1_down");
    _btnLeft->setMx(65);
    _btnLeft->setY(_height - 30 * u - _btnLeft->height());
    _btnRight = createButton("", "btn_upSkin2", "btn_upSkin2_down");
    _btnRight->setY(_btnLeft->y());
    // Mirrors the left button's margin, using the left button's width for both. In a window 600
    // wide with the left button at 65 and 200 wide, the right one starts at 335 and ends at 535,
    // again 65 from the edge.
    _btnRight->setX(_width - _btnLeft->x() - _btnLeft->width());
    _leftLabel = buttonLabel(*_btnLeft, "充" + tapped.get("value").toString());
    _rightLabel = buttonLabel(*_btnRight, "充" + top.get("value").toString());
    for (const auto& button : {_btnLeft, _btnRight}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FirstChongZhiMoreWindow::onTrigger));
    }
}

void FirstChongZhiMoreWindow::onTrigger(engine::events::Event* event)
{
    // Only the left button is recognised; any other source counts as the right one.
    const bool left = event && event->currentTarget() == _btnLeft.get();
    const base::Value tier = left ? _data : largest();
    // A left tap does nothing when the window was made without a tier object.
    if (!tier.isObject()) return;
    // Stored before pay is called, because the callback ignores its own argument and relies on
    // these two members.
    _value = tier.get("value").toInt();
    _zengsong = tier.get("zengsong").toInt();
    std::weak_ptr<FirstChongZhiMoreWindow> self = sharedAs<FirstChongZhiMoreWindow>();
    rechargePayment::pay(_value, [self](std::int32_t) {
        if (const auto window = self.lock(); window && !window->disposed_) window->onUpdateSorvelbi();
    });
}

void FirstChongZhiMoreWindow::onUpdateSorvelbi()
{
    const auto self = sharedAs<FirstChongZhiMoreWindow>(); // closing disposes it
    rechargePayment::openPage(_value, _zengsong);
    closeWindow();
}

void FirstChongZhiMoreWindow::dispose()
{
    // Set before anything is torn down, so a payment callback that still finds the object alive no
    // longer acts on it.
    disposed_ = true;
    // The loop goes over pointers to the members, so reset clears the members themselves and a
    // second dispose skips them.
    for (auto* part : {&_upTxt, &_iconLabel, &_desc, &_leftLabel, &_rightLabel}) {
        if (!*part) continue;
        (*part)->removeFromParent(true);
        part->reset();
    }
    for (auto* button : {&_btnLeft, &_btnRight}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &FirstChongZhiMoreWindow::onTrigger));
        (*button)->removeFromParent(true);
        button->reset();
    }
    if (_icon) {
        _icon->removeFromParent(true);
        _icon.reset();
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
