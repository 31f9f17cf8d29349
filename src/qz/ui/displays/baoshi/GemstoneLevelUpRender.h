#pragma once
// A row of the merge tab: a stone-bag row {atlas, poolid, itemid, quantity, lv} on the plate
// "shengji_cellbg"; for a gem with a "Stone" record also its picture, name, description, level,
// attribute, "数量:" + quantity (an ASCII colon) and the upgrade button, which opens the merge
// pop-up for the row (GemStoneDataManger::showGemstoneLevelupPop). The button is disabled for a
// gem above level 9 and for a stack smaller than "Stone"/"info" mergeReqNum. A gem without record
// shows the plate alone. The row is rebuilt from scratch for every record and flattened.
#include "qz/ui/displays/baoshi/GemRow.h"

#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::baoshi {

class GemstoneLevelUpRender : public GemRow {
public:
    GemstoneLevelUpRender();

    // The upgrade button's handler.
    void listener(engine::events::Event* event = nullptr);

    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTf; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return _descTf; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _numTf; }

protected:
    void applyData() override;

private:
    void removeAllDis() override;

    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::text::TextField> _descTf;
    std::shared_ptr<engine::text::TextField> _numTf;
};

} // namespace qz::ui::displays::baoshi
