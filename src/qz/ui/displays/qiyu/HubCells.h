#pragma once
// What the two event hubs ("04", "09") share about their page cells: telling a cell's class by its
// name, and making a cell by its class name.
#include "base/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace qz::ui::components {
class QzLayerPageListRender;
}

namespace qz::ui::displays::qiyu {

// Whether `cell` is of the screen class named so (false for null).
bool isCell(std::string_view className, const std::shared_ptr<components::QzLayerPageListRender>& cell);

// A new cell of the class named, given `args` (its constructor's arguments); an empty page stands
// when the class makes no page cell (traced with `hub`), so that pages and headers stay in step.
std::shared_ptr<components::QzLayerPageListRender> makeCell(std::string_view hub, const std::string& className,
                                                            const base::Value& args);

} // namespace qz::ui::displays::qiyu
