#pragma once
// One ranked player of the gate-climbing war's ranking (XueZhanRankWindow), a row that reacts only
// to its button: the plate "cell_skin2", the name, the best run ("闯关：G   得勾玉：S", a line break,
// "连续进榜D天"), the level mark and level, the place (the list's index + 1) and the show-team
// button ("btn_upSlkin" / "btn_downskin"), which asks for the player's line-up (9/5 {serverid,
// playerid}) and does nothing for a player of server 0. Every row is 147 units high.
//
// Row keys (XueZhanRankWindow): `player` (a BattleRecord, or its fields as an object), `atlas` (the
// window's "ui_xuezhan_rank") and `index`. Each record draws the row anew, after every part of the
// record before is removed; without an atlas the plate and the button are left out (traced).
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::battle {
class BattleRecord;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class XueZhanRankItemRenderer final : public components::QzListRender {
public:
    XueZhanRankItemRenderer();
    ~XueZhanRankItemRenderer() override;

    double height() const override;

    void createUI();
    void clear();
    void onTouchHandler(engine::events::Event* event);
    void dispose() override;

    std::int32_t rank() const { return _rank; }
    const std::shared_ptr<net::data::battle::BattleRecord>& playerData() const { return _playerData; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    // What the record drew besides the button, in the order added: the plate (with an atlas), the name,
    // the best run, the level mark (with the icon atlas), the level and the place.
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& parts() const { return parts_; }

protected:
    void applyData() override;

private:
    std::int32_t _rank = 0;
    std::shared_ptr<net::data::battle::BattleRecord> _playerData;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZButton> _btn;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> parts_;
};

} // namespace qz::ui::displays::qiyu
