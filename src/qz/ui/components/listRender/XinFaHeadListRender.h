#pragma once
// One material of the mind-art level-up window ("XinFaUpWindow"): a hero of the bag or a stack of
// its souls (MaterialTile), the name followed by " 魂魄" for souls, and for souls a badge with the
// number left to take. A tap takes one soul, or the last soul and with it the tile; a hero is taken
// whole, after the player confirms ("升级确认") when it is above level 1. A taken tile is masked and
// takes no more taps; its record's `count` is -1, so a refilled tile shows the same. Each change
// goes to the window (XinFaUpWindowCalls::setCellSelected) while it is shown.
//
// The confirmation belongs to the record and index it was opened for: confirming takes that record
// and tells that index, and touches this tile only while the tile still shows that record.
#include "qz/ui/components/listRender/MaterialTile.h"

#include <cstdint>
#include <memory>

namespace qz::ui::components::listRender {

class XinFaHeadListRender : public MaterialTile {
protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    // Takes the tile: its record counts -1, the mask shows and takes no more taps.
    void take();
    // The player confirmed taking the hero of `record`, shown at `index` when the confirmation
    // opened; `tile` is the tile that opened it.
    static void sureFun(base::Value record, std::int32_t index, const std::weak_ptr<base::Object>& tile);
};

} // namespace qz::ui::components::listRender
