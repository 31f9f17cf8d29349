/*
 * Keeps the behaviour shared by the gem rows: null records are ignored, the size follows the plate
 * once there is one, and dispose clears the parts before the base class goes.
 */
#include "qz/ui/displays/baoshi/GemRow.h"

#include "engine/display/Image.h"
#include "qz/common/Constants.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/baoshi/GemParts.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"

namespace qz::ui::displays::baoshi {

using qz::common::Constants;

GemRow::GemRow() : QzListRender(false) {}

void GemRow::setData(const base::Value& value)
{
    if (!value.isNullish()) QzListRender::setData(value);
}

double GemRow::width() const
{
    return _cellBg ? _cellBg->width() : 570 * Constants::uiScale();
}

double GemRow::height() const
{
    return _cellBg ? _cellBg->height() : 120 * Constants::uiScale();
}

void GemRow::removeAllDis()
{
    using gemparts::drop;
    drop(_cellBg);
    drop(_itemIcon);
    drop(_levelIcon);
    drop(_attrIcon);
    drop(_btn);
}

void GemRow::dispose()
{
    // The call is virtual, so an override clears its extra parts here as well.
    removeAllDis();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::baoshi
