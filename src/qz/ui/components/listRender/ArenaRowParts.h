#pragma once
// What the arena's ranking rows build alike (the arena's PkListRender, the cross-server
// KuaFuPkListRender), from the arena page's atlas:
// - the plate: "qz_ui_list_pk_me" for the own row (untouchable), else "qz_ui_list_pk_other", its
//   touches going to the row's tap rule; scaled by u, as wide as the stage less 20 u, centred;
//   added to the row; null when the atlas lacks it;
// - the rank, in the common bitmap font at H2, white and bold, centred in the row's height, and
//   the points "+N" under it, 20 u above the row's bottom, both at `x` and added to the row;
// - the row flattened with its heads;
// - ArenaRow, the rows' common part: the plate, name, level, rank, points, button, heads and the
//   own row's two lines with their getters; `isOwnRow` (`type` "me"), the height (the plate's, else
//   165 or 150 rows' units), the plate's tap (an opponent with a server: its actions, modal, the
//   list stopped), and the rebuild's clearing. Each row builds and fills the parts itself.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

std::shared_ptr<engine::display::Image> arenaPlate(QzListRender& row, const PageAtlas& atlas, bool own);

struct ArenaRank {
    std::shared_ptr<engine::text::TextField> rank;
    std::shared_ptr<engine::text::TextField> exp;
};
ArenaRank arenaRankAndPoints(QzListRender& row, const base::Value& record, double x, double rowHeight);

void flattenWithCells(QzListRender& row, const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cells);

class ArenaRow : public RecordRow {
public:
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& name() const { return _name; }
    const std::shared_ptr<QZIconLabel>& level() const { return _level; }
    const std::shared_ptr<engine::text::TextField>& rank() const { return _rank; }
    const std::shared_ptr<engine::text::TextField>& exp() const { return _exp; }
    const std::shared_ptr<QZButton>& btn() const { return _btn; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cells() const { return _cells; }
    // The own row's score and points lines (null on other rows).
    const std::shared_ptr<engine::text::TextField>& scoreLine() const { return _scoreLine; }
    const std::shared_ptr<engine::text::TextField>& pointsLine() const { return _pointsLine; }

protected:
    // `ownArena`: the opponent's actions are those of the player's own arena (the cross-server
    // list's are not).
    explicit ArenaRow(bool ownArena);

    void onTouch(engine::events::TouchEvent* event) override;
    bool isOwnRow() const;
    // Drops every part and disposes the row's children, before a rebuild and at dispose.
    virtual void clear();

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<QZIconLabel> _level;
    std::shared_ptr<engine::text::TextField> _rank;
    std::shared_ptr<engine::text::TextField> _exp;
    std::shared_ptr<QZButton> _btn;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _cells;
    std::shared_ptr<engine::text::TextField> _scoreLine;
    std::shared_ptr<engine::text::TextField> _pointsLine;

private:
    bool ownArena_;
};

} // namespace qz::ui::components::listRender
