#pragma once
// One row of the level-up page's feed list (RenDaoManager::getRenDaoShengJiListData): up to four
// item cells side by side at (151 × i + 13) u, each with its name and its level on the badge, drawn
// at alpha 0.5 while the item is chosen (its uid in RenDaoManager::shengji_item_arr, or its
// `selected` flag).
//
// A tap on a cell (a touch that ends with the id it began with and has not moved more than 10
// pixels sideways) chooses the item or drops it: the uid and grade go into (or out of) the
// manager's two arrays, the item's exp and addExp turn positive (or negative), and the level-up
// page on the stage gets "levelUp" with the item, which moves its preview by exactly that worth.
// While the preview stands at level 20 (shengji_curLevelNum) a cell at alpha 1 takes no tap: chosen
// items can still be dropped. Null arrays (the page disposed) read as an empty choice and take no
// change. The row takes no taps of its own.
#include "base/Point.h"
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::events {
class Event;
}

namespace qz::ui::displays::rendao {

class RenDaoCell;

class RenDaoShengJiListRender : public components::listRender::RecordRow {
public:
    static constexpr std::size_t COLUMNS = 4;

    RenDaoShengJiListRender();

    double width() const override;
    double height() const override;

    // The index of `uid` among the chosen, -1 when it is not there or nothing can be chosen.
    static std::int32_t isUse(const std::string& uid);
    void selectHandler(engine::events::Event* event);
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
