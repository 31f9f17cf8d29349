#pragma once
// One server of the server list: the up and down skins of the atlas "ui_chanel", the server's name
// centred over them and at most one status badge over the top-right corner ("xin" for a new
// server, else "baoman" full, else "tuijian" recommended, else "weihu" under maintenance).
//
// A tap (a touch that began on the button and ended without moving more than 10 pixels sideways;
// vertical movement never cancels) chooses the server: a server whose `weihu` reads 1 shows
// "服务器正在维护中" and changes nothing; otherwise the server's endpoints go into Constants, the
// game client enters the game and reports the server to the account service as the latest, and
// its automatic reconnection stays off while the list is shown.
#include "base/Point.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::login {

class ChannelButton : public engine::display::Sprite {
public:
    // `data`: the server entry, its "channel" already set.
    ChannelButton(const base::Value& data, const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    ~ChannelButton() override;

    // Fixed: 87 design units at the screen's scale; the grid's row pitch.
    double height() const override;

    void touchBtnHandler(engine::events::Event* event);

    const base::Value& data() const { return _data; }
    // The badge shown, or "".
    const std::string& badge() const { return badge_; }

private:
    base::Value _data;
    std::shared_ptr<components::QZButton> button_;
    std::optional<base::Point> _beginPoint;
    std::int32_t _touchPosId = -1;
    std::string badge_;
};

} // namespace qz::ui::displays::login
