#include "qz/ui/displays/title/NoticeUI.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::title {

using qz::common::Constants;

NoticeUI::NoticeUI() = default;

void NoticeUI::addNotice(const std::shared_ptr<net::data::message::MessageChat>& msg)
{
    if (!msg || !msg->message || msg->message->empty()) return;
    shown_ = *msg->message;
    std::replace(shown_.begin(), shown_.end(), '\n', ' ');
    const double s = Constants::uiScale();
    const double lineWidth = explicitWidth > 0 ? explicitWidth : double(Constants::StageWidth);
    if (!line_) {
        line_ = base::make<engine::text::TextField>(std::int32_t(lineWidth), std::int32_t(LINE_HEIGHT * s), shown_,
                                                    "Verdana", fonts::FontSize::NORMAL(), 0xFFE38A, false);
        line_->setHAlign("left");
        line_->setTouchable(false);
        addChild(line_);
    } else {
        line_->setText(shown_);
    }
}

void NoticeUI::setWidth(double value)
{
    QZKitControl::setWidth(value);
    if (line_) line_->setWidth(value);
}

void NoticeUI::dispose()
{
    line_.reset();
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::title
