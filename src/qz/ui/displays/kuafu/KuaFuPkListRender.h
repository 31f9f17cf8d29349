#pragma once
// One row of the cross-server arena's list (KuaFuPkView): another server's player (rank, name with
// its server "[N区]" for N = serverid mod 1000 other than 0, cut to 13 characters, level, the four
// totals, points, up to three heads, and the button of its `type`) or the player's own row ("me":
// the points, the points this rank earns and the refresh button).
//
// Buttons, only while the arena is open (`open` not 0) and never on a "lower" row: "beatback"
// revenge; "attack" challenge when its rank lies in the five places above the player's
// (`canTiaoZhan` "1"), else a button without skins that shows nothing; "show" the line-up. A
// challenge opens the purchase window when the stored cross-server panel has no challenges left,
// else fights (13/25 {rank}, the next fight's first round played) with 3 will or more, else asks
// for a cup (13/8), under the busy indicator; "me" asks for the points (13/2); "show" asks for the
// line-up (13/26), or for a computer-controlled entry (`serverid` 0) shows "该队伍无法查看阵容". A tap on
// the plate of a real player opens the invitation's formation form and stops the list.
//
// Heads: ArenaHead.h; golden where the row's `realmArr` marks them. Its pictures come from the arena
// page's atlas (ScreenAtlases "PkPage"). Each record rebuilds the whole row; the same record again
// changes nothing.
#include "qz/ui/components/listRender/RowParts.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::kuafu {

class KuaFuPkListRender : public components::listRender::RecordRow {
public:
    // The characters of a name label shown.
    static constexpr std::int32_t NAME_CHARS = 13;
    // The will a challenge needs.
    static constexpr std::int32_t WILL_NEEDED = 3;

    KuaFuPkListRender();

    double height() const override;
    // The button's "triggered"; events of any other target are ignored.
    void onTrigger(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& name() const { return _name; }
    const std::shared_ptr<components::QZIconLabel>& level() const { return _level; }
    const std::shared_ptr<engine::text::TextField>& rank() const { return _rank; }
    const std::shared_ptr<engine::text::TextField>& exp() const { return _exp; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    // The totals: hit points, attack, defence, chakra (null without `attrs`).
    const std::array<std::shared_ptr<components::QZIconLabel>, 4>& totals() const { return _totals; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cells() const { return _cells; }
    // The own row's points lines (null on other rows).
    const std::shared_ptr<engine::text::TextField>& scoreLine() const { return _scoreLine; }
    const std::shared_ptr<engine::text::TextField>& pointsLine() const { return _pointsLine; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    bool isOwnRow() const;
    void clear();
    void makeButton(const components::listRender::PageAtlas& atlas);
    void makeHeads();

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<components::QZIconLabel> _level;
    std::shared_ptr<engine::text::TextField> _rank;
    std::shared_ptr<engine::text::TextField> _exp;
    std::shared_ptr<components::QZButton> _btn;
    // _xue, _gong, _fang, _cha
    std::array<std::shared_ptr<components::QZIconLabel>, 4> _totals;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _cells;
    std::shared_ptr<engine::text::TextField> _scoreLine;
    std::shared_ptr<engine::text::TextField> _pointsLine;
};

} // namespace qz::ui::displays::kuafu
