#pragma once
// The gate-climbing war's prize of a block of five gates, the war cell's view of "xueZhanNodePrize"
// (a BattleNodePrize, the push 24/7): the rule ("每过5关，就有奖励。  1 =      S银币", S the silver
// a star is worth for the block and the player's team size, table "Battle" record "NodePrize"
// [gate]["team"][team size]), the block's stars and, by d = nodeStars - maxStars:
//
//   d < 1   "未超出今天最佳成绩（N玉），无奖励" in the box and the continue button, which asks for the
//           front page (24/1) under the busy indicator;
//   d >= 1  "超出今天最佳成绩d颗玉，获得" over the box, the prize cells in one row on it (gold from
//           design x 80, then silver, then the items, 120 units apart; no wrap) and the collect
//           button, which sends 24/8 {} and opens the list "获得物品" at once (gold as -1, silver as
//           -2, then the items) with a pop-up OK that asks for the front page.
//
// Mended: a block or team size the table lacks leaves the silver amount empty (traced); the list's
// OK asks for the front page without the view, which the next record may have replaced by then.
// The buttons stay enabled: each tap sends once and opens one list. The item cells load through the
// view's texture pool. Its own atlas "ui_xuezhan_prize"; see XueZhanView.
#include "qz/ui/displays/qiyu/XueZhanView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace qz::net::data::battle {
class BattleNodePrize;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class XueZhanPrizeCell_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_prize";

    XueZhanPrizeCell_IOS();
    XueZhanPrizeCell_IOS(XueZhanAtlas atlas, std::shared_ptr<net::data::battle::BattleNodePrize> data);
    ~XueZhanPrizeCell_IOS() override;

    // The silver a star is worth for the block ending at `gate` and a team of `members`; empty (traced)
    // when the table has none.
    static std::string silverPerStar(std::int32_t gate, std::int32_t members);
    // The prize as the list shows it: {itemid -1, quantity gold} and {itemid -2, quantity silver}
    // for amounts of at least 1, then the items in order.
    base::Value prizeList() const;

    // The count under a prize cell.
    static std::shared_ptr<engine::text::TextField> getCountTextField(std::int32_t count);
    void getPrizeHandler(engine::events::Event* event);
    void goOnHandler(engine::events::Event* event);
    // Asks for the front page (24/1) under the busy indicator.
    static void goNextBattle();
    void dispose() override;

    std::int32_t poolId() const { return _poolId; }
    const std::shared_ptr<engine::text::TextField>& titleField() const { return _titleField; }
    const std::shared_ptr<components::QZButton>& prizeBtn() const { return _prizeBtn; }
    const std::shared_ptr<engine::display::Image>& prizeSkin() const { return _prizeSkin; }
    const std::shared_ptr<engine::text::TextField>& message() const { return message_; }
    const std::shared_ptr<engine::text::TextField>& footnote() const { return footnote_; }
    // The prize cells, in their order on the box.
    const std::vector<std::shared_ptr<components::QZKitControl>>& prizeCells() const { return cells_; }

protected:
    void takeRecord(const base::Value& record) override;
    void build() override;

private:
    void createPrizeItems();

    std::shared_ptr<engine::text::TextField> _titleField;
    std::shared_ptr<components::QZButton> _prizeBtn;
    std::int32_t _poolId;
    std::shared_ptr<net::data::battle::BattleNodePrize> _data;
    std::shared_ptr<engine::display::Image> _prizeSkin;
    std::shared_ptr<engine::text::TextField> message_;
    std::shared_ptr<engine::text::TextField> footnote_;
    std::vector<std::shared_ptr<components::QZKitControl>> cells_;
    bool released_ = false;
};

} // namespace qz::ui::displays::qiyu
