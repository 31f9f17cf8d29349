#pragma once
// One ranked player of the arena ring's top ranking (LeitaiTopPaiHangWindow): the place as the
// picture "helpnum_RANK" left of the head (none for a place of 0 or none), the head, the name with
// its zone, "英雄:" and the hero, the level, and the line-up button, which asks for the player's
// line-up (40/8 {serverId, playerId}) and leaves the window open.
//
// Row keys (LeitaiManager::getTopPaiHangListData): faces, hero, rank, level, name, pid, sid (win
// and lose are not shown); poolid (0 when absent). Each record draws the whole row anew; the same
// record again changes nothing. It flattens 100 ms after it is drawn.
#include "qz/ui/displays/qiyu/leitai/RingRow.h"

#include <memory>

namespace qz::ui::displays::qiyu::leitai {

class TopPaiHangListRender : public RingRow {
public:
    TopPaiHangListRender();
    ~TopPaiHangListRender() override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& name() const { return _name; }
    const std::shared_ptr<engine::text::TextField>& hero() const { return _hero; }
    const std::shared_ptr<components::QZIconLabel>& level() const { return _level; }
    const std::shared_ptr<components::QZCell>& cell() const { return _cell; }
    // The place's picture; null for a place of 0 or none.
    const std::shared_ptr<engine::display::Image>& rank() const { return _rank; }

protected:
    void tapped() override;
    void applyData() override;
    void flattenHeads() override;

private:
    void clear();

    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<engine::text::TextField> _hero;
    std::shared_ptr<components::QZIconLabel> _level;
    std::shared_ptr<components::QZCell> _cell;
    std::shared_ptr<engine::display::Image> _rank;
};

} // namespace qz::ui::displays::qiyu::leitai
