/*
 * Provides a plain text pop-up that derived classes fill with a title, lines and an OK action. The
 * first entry of lines_ is the class name and stays there for the window's life, serving as body
 * heading and fallback title. Content may be set before or after the build, since the setters
 * touch the display only when it exists.
 */
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    // The break goes in only once there is text: "A" and "level 5" give "A\nlevel 5", with no
    // newline at either end.
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

LeastPopWindow::LeastPopWindow(std::string className, std::string title, std::vector<std::string> arguments,
                               OkAction onOk, bool closeOnOk)
    : title_(title.empty() ? className : std::move(title)), onOk_(std::move(onOk)), closeOnOk_(closeOnOk)
{
    lines_.push_back(std::move(className));
    for (auto& line : arguments) lines_.push_back(std::move(line));
    const double s = qz::common::Constants::uiScale();
    configSize(520 * s, 420 * s);
}

void LeastPopWindow::configUI()
{
    const double s = qz::common::Constants::uiScale();
    setTitle(title_);
    // The button is placed before the body because the body fills the space above it: with s = 1
    // and a button at y 320, the body is 320 - 100 - 10 = 210 high.
    okButton_ = createButton("", "btn_upSkin2", "btn_upSkin2_down");
    okButton_->setText("确定");
    okButton_->setX((_width - okButton_->width()) / 2);
    okButton_->setY(_height - okButton_->height() - 40 * s);
    okButton_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &LeastPopWindow::onOk));

    const double top = 100 * s;
    body_ =
        base::make<engine::text::TextField>(std::int32_t(_width - 60 * s), std::int32_t(okButton_->y() - top - 10 * s),
                                            joined(lines_), "Verdana", fonts::FontSize::NORMAL(), 0x5C442A, false);
    body_->setX(30 * s);
    body_->setY(top);
    body_->setVAlign("top");
    body_->setTouchable(false);
    addChild(body_);
}

void LeastPopWindow::setArguments(std::vector<std::string> arguments)
{
    // Cutting back to one entry drops the old arguments and keeps the class name.
    lines_.resize(1);
    for (auto& line : arguments) lines_.push_back(std::move(line));
    if (body_) body_->setText(joined(lines_));
}

void LeastPopWindow::reset(std::string title, std::vector<std::string> arguments, OkAction onOk, bool closeOnOk)
{
    title_ = title.empty() ? lines_.front() : std::move(title);
    onOk_ = std::move(onOk);
    closeOnOk_ = closeOnOk;
    setArguments(std::move(arguments));
    if (titleField()) setTitle(title_);
}

std::string LeastPopWindow::textIn(const base::Value& arg)
{
    return arg.isNullish() ? std::string() : arg.toString();
}

LeastPopWindow::OkAction LeastPopWindow::okActionIn(const base::Value& arg)
{
    return arg.isFunction() ? arg.asCallback<void()>() : OkAction();
}

void LeastPopWindow::onOk()
{
    const auto self = sharedAs<LeastPopWindow>(); // the OK action may close it too
    if (onOk_) onOk_();
    // The disposed check keeps a window that its own action already closed from being closed a
    // second time.
    if (closeOnOk_ && !disposed()) closeWindow();
}

} // namespace qz::ui::displays::pop
