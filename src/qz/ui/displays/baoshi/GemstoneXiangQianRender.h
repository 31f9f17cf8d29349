#pragma once
// A socket row of the inlay tab (GemStoneDataManger::getbaoshiStats): the plate "cell_bg" 25 u
// taller than its picture and the socket's gem cell, then by the socket's state:
// - open (itemid 0): the inlay button, which opens the gem picker for the piece's strengthen
//   level, uid and this socket, and the hint "每种宝石最多镶嵌2颗\n最高可镶嵌N级宝石";
// - locked (itemid 1): "装备强化达到N级开启" with N the socket's opening level ("装备强化等级不足"
//   without the table's section), and no button;
// - a gem: its level, its attribute icon with the record's value (empty without record), and the
//   removal button, which sends 5/14 {uid, pos} at once.
// The row is rebuilt from scratch for every record and flattened.
#include "qz/ui/displays/baoshi/GemRow.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::baoshi {

class GemstoneXiangQianRender : public GemRow {
public:
    GemstoneXiangQianRender();

    // The strengthen level that opens this row's socket; -1 without the table's section.
    std::int32_t getEquipQhLevel() const;
    // The button's handler: the picker for an open socket, the removal for a gem, else nothing.
    void listener(engine::events::Event* event = nullptr);

    const std::shared_ptr<engine::text::TextField>& openingText() const { return _kaiqiLevel; }
    const std::shared_ptr<engine::text::TextField>& hintText() const { return _xqdesc; }

protected:
    void applyData() override;

private:
    void removeAllDis() override;

    std::shared_ptr<engine::text::TextField> _kaiqiLevel;
    std::shared_ptr<engine::text::TextField> _xqdesc;
};

} // namespace qz::ui::displays::baoshi
