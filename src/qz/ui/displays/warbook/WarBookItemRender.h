#pragma once
// One entry of the collection book's grid: a hero, a skill or an equipment piece. Every entry has
// the hidden-head frame "head_hide" (its size is the grid's cell); an entry the history lists
// (show 1 or 2) adds the grade frame "head_" + aptitude, the hero's or equipment's front frame and
// its picture, dimmed under "head_mask" when only the others' history lists it (show 1), and opens
// the detail pop-up of its kind on a tap (under 10 pixels sideways, the grid not scrolled since the
// touch began). Layers, bottom to top: "layerBg", "layerBgApi", "layerBgFront", the ten picture
// layers, "layerBgMask"; the container draws them layer by layer.
#include "base/Point.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine::events {
class Event;
}

namespace qz::ui::displays::warbook {

class WarBookItemRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr std::int32_t TYPE_ROLE = 1;
    static constexpr std::int32_t TYPE_SKILL = 2;
    static constexpr std::int32_t TYPE_EQUIP = 3;
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_BGAPI = "layerBgApi";
    static constexpr const char* LAYER_BGFRONT = "layerBgFront";
    static constexpr const char* LAYER_BGMASK = "layerBgMask";

    // std::invalid_argument for a type outside 1 to 3.
    WarBookItemRender(std::int32_t type, std::int32_t id, std::int32_t poolid, std::int32_t show);
    ~WarBookItemRender() override;

    std::int32_t type() const { return _type; }
    std::int32_t id() const { return _id; }
    std::int32_t show() const { return _show; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& bgApi() const { return _bgApi; }
    const std::shared_ptr<engine::display::Image>& bgFront() const { return _bgFront; }
    const std::shared_ptr<engine::display::DisplayObject>& item() const { return _item; }
    const std::shared_ptr<engine::display::Image>& mask() const { return _mask; }

    std::int32_t touchPointID = -1;
    bool hasScrolled = false;

    void touchEventHandle(engine::events::Event* event);
    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;
    virtual void createIcon();

private:
    void onScroll();
    void openDetail() const;
    void listenToScroll(bool on);

    std::int32_t _type;
    std::int32_t _poolid;
    std::int32_t _id;
    std::int32_t _show;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _bgApi;
    std::shared_ptr<engine::display::Image> _bgFront;
    std::shared_ptr<engine::display::DisplayObject> _item;
    std::shared_ptr<engine::display::Image> _mask;
    std::optional<base::Point> _touchBeginPoint;
    std::weak_ptr<engine::display::DisplayObject> _scrollSource;
};

} // namespace qz::ui::displays::warbook
