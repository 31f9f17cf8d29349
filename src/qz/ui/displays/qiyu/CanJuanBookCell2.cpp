/*
 * Lifts the flatten left by the base constructor, scales and places the parts again, then flattens
 * the icon in its new layout.
 */
#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"

#include "engine/display/Image.h"
#include "qz/common/Constants.h"

namespace qz::ui::displays::qiyu {

CanJuanBookCell2::CanJuanBookCell2(base::Value data, const AtlasPtr& iconAtlas)
    : CanJuanBookCell(std::move(data), iconAtlas)
{
    unflatten();
    if (_bg) _bg->setScale(qz::common::Constants::uiScale());
    layOut();
    flatten();
}

} // namespace qz::ui::displays::qiyu
