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
#include "qz/ui/components/listRender/ArenaRowParts.h"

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

class KuaFuPkListRender : public components::listRender::ArenaRow {
public:
    // The characters of a name label shown.
    static constexpr std::int32_t NAME_CHARS = 13;
    // The will a challenge needs.
    static constexpr std::int32_t WILL_NEEDED = 3;

    KuaFuPkListRender();

    // The button's "triggered"; events of any other target are ignored.
    void onTrigger(engine::events::Event* event);

    // The totals: hit points, attack, defence, chakra (null without `attrs`).
    const std::array<std::shared_ptr<components::QZIconLabel>, 4>& totals() const { return _totals; }

protected:
    void applyData() override;
    void clear() override;

private:
    void makeButton(const components::listRender::PageAtlas& atlas);
    void makeHeads();

    // _xue, _gong, _fang, _cha
    std::array<std::shared_ptr<components::QZIconLabel>, 4> _totals;
};

} // namespace qz::ui::displays::kuafu
