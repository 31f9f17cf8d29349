/*
 * Keeps three kinds of row state side by side: the "selected" field inside a record of the data
 * provider, a multi-selection map keyed by index, and the row objects in the view port. No method
 * here carries a change from one to another, so a caller that sets one has to bring the others
 * into step. Methods that reach rows do nothing, or return null, while there is no view port.
 */
#include "qz/ui/components/QzList.h"

#include "engine/display/Sprite.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Debug.h"

#include <string>
#include <utility>

namespace qz::ui::components {

using qz::common::Debug;

QzList::QzList() = default;

void QzList::initialize()
{
    List::initialize();
    if (const auto& port = dataViewPort()) port->setBatchesAcrossChildren(true);
}

void QzList::setParam(base::Value value)
{
    _param = std::move(value);
    scrollerProperties()->set("elasticSnapDuration", 1);
    scrollerProperties()->set("pageThrowDuration", 1);
}

void QzList::setChildSelect(std::int32_t index, bool value)
{
    if (!dataProvider()) return;
    const base::Value record = dataProvider()->getItemAt(index);
    if (record.isObject()) record.set("selected", value);
}

std::shared_ptr<engine::display::DisplayObject> QzList::getRenderByIndex(std::int32_t index) const
{
    const auto& port = dataViewPort();
    // With 8 children, positions 0 to 7 give a row; -1 and 8 give null.
    if (!port || index < 0 || index >= port->numChildren()) return nullptr;
    return port->getChildAt(index);
}

void QzList::childrenFlatten()
{
    const auto& port = dataViewPort();
    if (!port) return;
    const std::int32_t count = port->numChildren();
    for (std::int32_t i = 0; i < count; ++i) {
        if (auto* row = dynamic_cast<engine::display::Sprite*>(port->getChildAt(i).get())) row->flatten();
    }
}

bool QzList::isSelected(std::int32_t index) const
{
    // find() is used because operator[] would add an entry for each index merely asked about. An
    // index never set reads the same as one set to false.
    const auto it = _mutiSelectDic.find(index);
    if (it != _mutiSelectDic.end() && it->second) {
        Debug::qzTrace("---index:" + std::to_string(index) + " value:true", 1);
        return true;
    }
    Debug::qzTrace("---index:" + std::to_string(index) + " value--:false", 1);
    return false;
}

void QzList::setSelected(std::int32_t index, bool value)
{
    Debug::qzTrace("---index:" + std::to_string(index) + " value:" + (value ? "true" : "false"), 1);
    // Deselecting stores false and keeps the entry, so the map's size is not the number of
    // selected rows.
    _mutiSelectDic[index] = value;
}

void QzList::dispose()
{
    _param = nullptr;
    if (const auto& port = dataViewPort()) {
        while (port->numChildren() > 0) port->removeChildAt(0, true);
    }
    _mutiSelectDic.clear();
    List::dispose();
}

} // namespace qz::ui::components
