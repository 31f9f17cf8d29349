#pragma once
// The headers of the events hubs' strips: layered elements (their pictures go into the layers of
// the strip's LayerScrollContainer) that a tap on their tile selects.
//
// - QiYuCell: the activity header (quality frame by the record's `color`, the event's `icon`, a
//   coloured name plate and the `text` caption). Selecting it grows its pictures by 0.05 and
//   switches the background music to its event's theme (by `type`); deselecting shrinks them and
//   asks for that music too.
// - RewardHeaderCell: the gift-bag tile with the `title` under it, a selection edge and a red badge
//   with the record's `prizeNum`.
//
// Taps: a touch that began on the tile and ends on it (same touch id) less than 10 pixels sideways
// from where it began calls `touchFun(cell)`. Only the horizontal travel counts.
//
// Pictures: a missing texture (or atlas) leaves that picture out and the layout uses what
// exists; a colour grade outside 0 to 4 takes grade 0's pictures. A record's `icon` or `text` given
// as an Image is shown through a new image of the same texture: the strip's container disposes
// what it holds at every redraw, and the page hands the same records again.
//
// Ownership: the pictures belong to the container's layers once the cell is added; the cell holds
// them to rescale and dispose them.
#include "base/Callback.h"
#include "base/Point.h"
#include "base/Value.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::components {

class HeaderCell : public ui::common::layerScrollController::LayerElementBase {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using TouchFunction = base::Callback<void(HeaderCell*)>;

    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_TEXT = "layerText";

    const base::Value& data() const { return _data; }
    bool selected() const { return _selected; }
    virtual void setSelected(bool value) = 0;

    // Set by the strip.
    TouchFunction touchFun;
    std::int32_t index = 0;
    std::int32_t touchPointID = -1;

    // The touchable tile (null when its texture is missing).
    const std::shared_ptr<engine::display::Image>& tile() const { return _bg; }

    void dispose() override;

protected:
    HeaderCell(base::Value data, AtlasPtr atlas, std::int32_t poolId);
    // Makes the tile touchable and follows its touches.
    void listenToTile();
    void onTouchHandler(engine::events::Event* event);

    std::shared_ptr<engine::display::Image> _bg;
    base::Value _data;
    AtlasPtr _atlas;
    bool _selected = false;
    std::int32_t _poolid;

private:
    std::optional<base::Point> _touchBeginPoint;
};

class QiYuCell : public HeaderCell {
public:
    static constexpr const char* LAYER_ICON = "layerIcon";
    static constexpr const char* LAYER_BTN = "layerBtn";

    QiYuCell(base::Value data, AtlasPtr atlas, std::int32_t poolId);

    void setSelected(bool value) override;
    const std::shared_ptr<engine::display::Image>& icon() const { return _icon; }
    const std::shared_ptr<engine::display::Image>& plate() const { return _btnIcon; }
    const std::shared_ptr<engine::display::Image>& caption() const { return _text; }

    // The music of an event type: "prize", "xuyuan", "battle", "kouyelaixi" or "bg".
    static std::string musicOf(const std::string& type);

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    void createUI();
    std::shared_ptr<engine::display::Image> picture(const char* field) const;

    std::shared_ptr<engine::display::Image> _icon;
    std::shared_ptr<engine::display::Image> _btnIcon;
    std::shared_ptr<engine::display::Image> _text;
};

class RewardHeaderCell : public HeaderCell {
public:
    RewardHeaderCell(base::Value data, AtlasPtr atlas, std::int32_t poolId);

    // Shows the selection edge exactly while selected.
    void setSelected(bool value) override;
    // The badge of `count` prizes (replacing any shown); hideMessegeTip removes it.
    void showMessegeTip(std::int32_t count);
    void hideMessegeTip(bool flag = false);

    const std::shared_ptr<engine::display::Image>& edge() const { return _edge; }
    const std::shared_ptr<engine::text::TextField>& title() const { return _text; }
    const std::shared_ptr<engine::display::Sprite>& badge() const { return _messegeTip; }

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    void createUI();

    std::shared_ptr<engine::display::Image> _edge;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<engine::display::Sprite> _messegeTip;
};

} // namespace qz::ui::components
