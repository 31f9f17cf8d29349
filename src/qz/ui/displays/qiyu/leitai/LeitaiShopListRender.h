#pragma once
// One ware of the arena ring's shop (LeitaiShopWindow): the item's icon, name and description (the
// row's `extra` name and desc when it has one, else the item table's), "剩余兑换数量:" and the count
// left, "积分:" and the price with ",需要前N名" when the ware needs a top-N rank, and the buy
// button, which buys one (40/7 {id, num 1}, the id as sent) a tap; it is disabled, its skin
// "btn_buy_click_disible", when none is left or the ware's state is 1.
//
// Row keys (LeitaiManager::getShopListData): itemId, state, rank, costNum, num, costId, id, extra.
// Each record draws the whole row anew; the same record again changes nothing. It flattens 200 ms
// after it is drawn. An item with no table record and no `extra` shows an empty name and
// description (traced).
#include "qz/ui/displays/qiyu/leitai/RingRow.h"

#include <memory>

namespace qz::ui::displays::qiyu::leitai {

class LeitaiShopListRender : public RingRow {
public:
    LeitaiShopListRender();
    ~LeitaiShopListRender() override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& name() const { return _name; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::text::TextField>& has() const { return _has; }
    const std::shared_ptr<engine::text::TextField>& cost() const { return _cost; }
    const std::shared_ptr<components::QZCell>& cell() const { return _cell; }

protected:
    void tapped() override;
    void applyData() override;
    void flattenHeads() override;

private:
    void clear();

    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::text::TextField> _has;
    std::shared_ptr<components::QZCell> _cell;
    std::shared_ptr<engine::text::TextField> _cost;
};

} // namespace qz::ui::displays::qiyu::leitai
