/*
 * Builds a modal payment sheet from quads and text fields and reports the player's choice back to
 * the channel SDK. install() hands show() to the SDK as its payment view, show() swaps the sheet
 * on screen, and taps run through onTouch() into close(). The result leaves through
 * payViewClosed(), called by close() or, when something else takes the sheet away, by dispose().
 * Both look at closed_ first, so one sheet reports one result.
 */
#include "qz/channel/ChannelPaySheet.h"

#include "base/Trace.h"
#include "engine/display/Quad.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"

#include <algorithm>

namespace qz {

namespace {

// The channel's own look: a white sheet with a blue title bar and buttons, grey text.
constexpr std::uint32_t kSheet = 0xFFFFFF;
constexpr std::uint32_t kBar = 0x2F6FD0;
constexpr std::uint32_t kCancelColour = 0x9AA0A8;
constexpr std::uint32_t kInk = 0x333333;
constexpr std::uint32_t kLight = 0xFFFFFF;

// Weak, so that remembering the sheet does not keep it alive: once its last owner lets go, shown()
// gives null.
std::weak_ptr<ChannelPaySheet> gShown;

std::shared_ptr<engine::text::TextField> line(double width, double height, const std::string& text, double size,
                                              std::uint32_t colour, const char* align)
{
    // Sizes are cut to whole numbers and kept at 1 or more: a width of 0.6 becomes 0, then 1.
    auto field = base::make<engine::text::TextField>(std::max(1, int(width)), std::max(1, int(height)), text, "Verdana",
                                                     size, colour, false);
    field->setHAlign(align);
    field->setVAlign("center");
    // The text takes no touches itself, which leaves a tap on a caption to the button's quad
    // behind it.
    field->setTouchable(false);
    return field;
}

std::shared_ptr<engine::display::Sprite> button(double width, double height, const std::string& caption,
                                                std::uint32_t colour, double size)
{
    auto made = base::make<engine::display::Sprite>();
    made->addChild(base::make<engine::display::Quad>(width, height, colour));
    auto text = line(width, height, caption, size, kLight, "center");
    text->setBold(true);
    made->addChild(text);
    return made;
}

} // namespace

ChannelPaySheet::ChannelPaySheet(const platform::KY_ChannelSDK::Payment& payment)
{
    const double u = common::Constants::uiScale();
    const double width = 520 * u, height = 400 * u, pad = 30 * u, size = 26 * u;
    // Children added later are drawn over earlier ones, so the sheet goes in first, then the bar,
    // then the title.
    addChild(base::make<engine::display::Quad>(width, height, kSheet));
    addChild(base::make<engine::display::Quad>(width, 70 * u, kBar));
    auto title = line(width, 70 * u, kTitle, 30 * u, kLight, "center");
    title->setBold(true);
    addChild(title);

    // Returns the field it placed, so a line can be added and stored in its member in one
    // expression.
    const auto place = [&](const std::shared_ptr<engine::text::TextField>& field, double y) {
        field->setX(pad);
        field->setY(y);
        addChild(field);
        return field;
    };
    subject_ = place(line(width - 2 * pad, 50 * u, "商品：" + payment.subject, size, kInk, "left"), 95 * u);
    amount_ = place(line(width - 2 * pad, 50 * u, "金额：" + payment.fee + "元", size, kInk, "left"), 150 * u);
    order_ = place(line(width - 2 * pad, 50 * u, "订单号：" + payment.dealseq.value_or("无"), 22 * u, kInk, "left"),
                   205 * u);

    // Three margins share the width with two equal buttons. At scale 1 that is (520 - 90) / 2 =
    // 215 each: pay spans 30 to 245, cancel 275 to 490, and both start at y = 400 - 30 - 80 = 290.
    const double buttonWidth = (width - 3 * pad) / 2, buttonHeight = 80 * u;
    pay_ = button(buttonWidth, buttonHeight, kPay, kBar, size);
    pay_->setX(pad);
    pay_->setY(height - pad - buttonHeight);
    cancel_ = button(buttonWidth, buttonHeight, kCancel, kCancelColour, size);
    cancel_->setX(2 * pad + buttonWidth);
    cancel_->setY(pay_->y());
    const engine::events::EventDispatcher::Listener touch(this, &ChannelPaySheet::onTouch);
    for (const auto& b : {pay_, cancel_}) {
        b->addEventListener(engine::events::TouchEvent::TOUCH, touch);
        addChild(b);
    }
}

ChannelPaySheet::~ChannelPaySheet() = default;

void ChannelPaySheet::install()
{
    platform::KY_ChannelSDK::instance()->setPayView(
        [](const platform::KY_ChannelSDK::Payment& payment) { show(payment); });
}

void ChannelPaySheet::show(const platform::KY_ChannelSDK::Payment& payment)
{
    // Runs before the stage check, so an earlier sheet is cancelled and reported even when the new
    // one cannot be shown.
    if (const auto before = shown()) before->close(false);
    // Nothing to show it on (no engine runs): the payment stays asked, as on a device whose view
    // did not open.
    if (!kit::core::CurrentEngine::stage()) {
        base::trace("ChannelPaySheet: no stage to show the channel's payment on");
        return;
    }
    auto sheet = base::make<ChannelPaySheet>(payment);
    gShown = sheet;
    kit::core::PopUpManager::addPopUp(sheet, true, true);
}

std::shared_ptr<ChannelPaySheet> ChannelPaySheet::shown()
{
    return gShown.lock();
}

void ChannelPaySheet::onTouch(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || closed_) return;
    // Acts when the finger lifts, not when it presses.
    if (pay_ && touches->getTouch(pay_.get(), engine::events::TouchPhase::ENDED)) {
        close(true);
    } else if (cancel_ && touches->getTouch(cancel_.get(), engine::events::TouchPhase::ENDED)) {
        close(false);
    }
}

void ChannelPaySheet::close(bool paid)
{
    if (closed_) return;
    // Set before the removal, which can lead into dispose(): with the flag still false, dispose()
    // would report a second, unpaid result.
    closed_ = true;
    // Held while it leaves: the pop-up layer lets it go.
    const auto self = std::static_pointer_cast<ChannelPaySheet>(shared_from_this());
    if (kit::core::PopUpManager::isPopUp(this)) kit::core::PopUpManager::removePopUp(self, true);
    // Told last, with the sheet already off the pop-up layer, so a new payment started from here
    // does not meet the old sheet.
    platform::KY_ChannelSDK::instance()->payViewClosed(paid);
}

void ChannelPaySheet::dispose()
{
    // Taken off by anything else (the pop-ups cleared): the channel's view ends unpaid.
    if (!closed_) {
        closed_ = true;
        platform::KY_ChannelSDK::instance()->payViewClosed(false);
    }
    // Names the same object and method as the listener added in the constructor.
    const engine::events::EventDispatcher::Listener touch(this, &ChannelPaySheet::onTouch);
    for (const auto& b : {pay_, cancel_}) {
        // The buttons are null when dispose() runs again, because the handles are reset below.
        if (b) b->removeEventListener(engine::events::TouchEvent::TOUCH, touch);
    }
    pay_.reset();
    cancel_.reset();
    subject_.reset();
    amount_.reset();
    order_.reset();
    engine::display::Sprite::dispose();
}

} // namespace qz
