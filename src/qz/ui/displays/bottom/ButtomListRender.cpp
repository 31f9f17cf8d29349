/*
 * Keeps one borrowed menu button as its child, swapping it in setData when the record's page index
 * differs and letting it go in dispose.
 */
#include "qz/ui/displays/bottom/ButtomListRender.h"

#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"

namespace qz::ui::displays::bottom {

using components::bottomMenu::BtnBottomMenuItem;
using qz::common::Constants;

ButtomListRender::ButtomListRender() : QzListRender(false) {}

void ButtomListRender::setData(const base::Value& value)
{
    // A record that is no button leaves the shown one in place, though the base still receives it.
    const auto button = value.asObject<BtnBottomMenuItem>();
    if (button && (!dis_ || dis_->index() != button->index())) {
        if (dis_ && dis_->parent() == this) removeChild(dis_);
        dis_ = button;
        dis_->setY(qz::common::QZUtil::uiscaleNum(15));
        addChild(dis_);
    }
    QzListRender::setData(value);
}

double ButtomListRender::width() const
{
    return Constants::StageWidth / 7.0;
}

double ButtomListRender::height() const
{
    return qz::common::QZUtil::uiscaleNum(87);
}

void ButtomListRender::dispose()
{
    // Detached before the base's dispose; the parent test skips a button another row has since
    // taken.
    if (dis_ && dis_->parent() == this) removeChild(dis_);
    dis_.reset();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::bottom
