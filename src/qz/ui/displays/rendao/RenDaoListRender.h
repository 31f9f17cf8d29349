#pragma once
// One row of the practice panel's item grid (RenDaoManager::getRenDaoItemListData): up to four
// item cells side by side, 150 u apart from 12 u, each with its name and its level on the badge; an
// item without gain (addAttribute 0 or less, every two-attribute item among them) holds its
// picture still. The grid's last row may be empty: it shows no cell.
//
// A tap on a cell opens the item's RenDaoInfoPopWindow (type ""): a touch that ends with the id it
// began with and has not moved more than 10 pixels sideways; vertical movement, and so the list's
// scrolling, does not count. The row takes no taps of its own.
//
// Each new record (an array of items) rebuilds the cells; the record shown already changes nothing.
#include "base/Point.h"
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::events {
class Event;
}

namespace qz::ui::displays::rendao {

class RenDaoCell;

class RenDaoListRender : public components::listRender::RecordRow {
public:
    // The cells a row shows at most.
    static constexpr std::size_t COLUMNS = 4;

    RenDaoListRender();

    double width() const override;
    double height() const override;

    void onTouchHandler(engine::events::Event* event);
    void dispose() override;

    const std::vector<std::shared_ptr<RenDaoCell>>& cells() const { return _vecItem; }

protected:
    void applyData() override;

private:
    void removeCells();

    std::int32_t _touchPosId = -1;
    std::vector<std::shared_ptr<RenDaoCell>> _vecItem;
    std::optional<base::Point> _beginPoint;
};

} // namespace qz::ui::displays::rendao
