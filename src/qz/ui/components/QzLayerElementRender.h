#pragma once
// The base of the rows that screens put into a layered scroll container: fifteen layers (row
// backgrounds, the screen's atlas pictures, item plates, icon-atlas pictures and quality frames,
// ten per-id picture layers, texts) and operations that make the usual row parts and file each
// into its layer, plus the standard game-object icon for any item id and the tap rule.
//
//   class GoodsRow : public QzLayerElementRender {
//   public:
//       using QzLayerElementRender::QzLayerElementRender;
//   protected:
//       void initUI() override
//       {
//           auto picture = addItemIcon(_data.get("id").toInt(), poolId);
//           if (picture) picture->addEventListener("touch", Listener(this, &GoodsRow::qzTouchEventHandle));
//           addTextField(_data.get("name").toString(), 130 * u, 20 * u, props);
//           _renderHeight = 130 * u;
//       }
//       void onTouch(engine::events::TouchEvent* event) override { ... }
//   };
//   auto row = QzLayerElementRender::make<GoodsRow>(record);   // initUI runs once the row is whole
//
// Positions given as x and y are the row's own; the container adds the row's x and y when it is
// pushed. Images made here are untouchable unless the icon table says otherwise.
//
// The tap rule: a touch on an object wired to qzTouchEventHandle that ends within 10 pixels
// sideways of its start and never went more than 10 sideways meanwhile calls onTouch (no link to
// the container's scrolling).
#include "base/Point.h"
#include "base/Value.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}

namespace qz::ui::components {

class QzLayerElementRender : public qz::ui::common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_ATLAS = "layerAtlas";
    static constexpr const char* LAYER_ITEM_BG = "layerItemBg";
    static constexpr const char* LAYER_GAME_ICON = "gameIcon";
    static constexpr const char* LAYER_TEXT = "layerText";

    // A row of class T with its record, built (initUI) once it is whole.
    template <class T>
    static std::shared_ptr<T> make(base::Value data)
    {
        auto row = base::make<T>(std::move(data));
        row->initUI();
        return row;
    }

    explicit QzLayerElementRender(base::Value data);

    // The screen's atlas, for addImageMXY; set by the subclass.
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    // The touch followed, -1 when none.
    std::int32_t touchPointID = -1;

    const base::Value& data() const { return _data; }
    // The quality frame's size of the last addItemIcon that made one (NaN before).
    double iconWidth() const { return _iconWidth; }
    double iconHeight() const { return _iconHeight; }

    // Images of an atlas at (x, y) pixels, scale uiScale x scale; or at (mx, my) design units,
    // scale `scale`. Into "gameIcon" for the interface icon atlas, else "layerAtlas". Null, filing
    // nothing, when the atlas is null or lacks the texture.
    std::shared_ptr<engine::display::Image> addImageXYFromAtlas(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double x = 0,
        double y = 0, double scale = 1);
    std::shared_ptr<engine::display::Image> addImageMXYFromAtlas(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double mx = 0,
        double my = 0, double scale = 1);
    // A picture of the row's own atlas at design units, into "layerAtlas".
    std::shared_ptr<engine::display::Image> addImageMXY(std::string_view textureName, double mx = 0, double my = 0,
                                                        double scale = 1);
    // A text field in "layerText". `props` keys: width (150), height (40), size (5 design points),
    // color (0x5C442A), vAlign ("top"), hAlign ("left"), bold (false), fontName ("Verdana").
    std::shared_ptr<engine::text::TextField> addTextField(std::string_view text, double x, double y,
                                                          const base::Value& props);
    // An icon of the atlas (the interface icon atlas when null) at (x, y), then the text 5 design
    // units right of it at its top; a `props` without "height" gets the icon's height (the caller's
    // object changes).
    std::shared_ptr<engine::text::TextField> addIconLabel(
        std::string_view textureName, std::string_view text, double x, double y, const base::Value& props,
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas = nullptr, double scale = 1);
    // The standard icon of a game object at (mx, my) design units: quality frame, plate, the item's
    // own picture and its overlays, each filed into its layer. Answers the picture, or null when
    // the kind makes none (an unknown type; an equipment, skill, hero or soul without its record).
    std::shared_ptr<engine::display::DisplayObject> addItemIcon(std::int32_t itemId, std::int32_t poolId,
                                                                std::int32_t iconType = 0, std::int32_t mx = 35,
                                                                std::int32_t my = 25);
    static std::int32_t getIconType(std::int32_t itemId);

    // The tap rule, for the "touch" listeners of the row's objects.
    void qzTouchEventHandle(engine::events::Event* event);

    // Builds the row's parts; run once by make. Empty here.
    virtual void initUI() {}

protected:
    std::vector<std::string> makeLayerNames() const override;
    // A tap, with the ending touch event. Empty here.
    virtual void onTouch(engine::events::TouchEvent*) {}

    base::Value _data;
    double _iconHeight;
    double _iconWidth;

private:
    // Scales and files an image made from `from`: "gameIcon" for the interface icon atlas.
    std::shared_ptr<engine::display::Image> fileImage(std::shared_ptr<engine::display::Image> image, double scale,
                                                      const std::shared_ptr<engine::textures::TextureAtlas>& from);

    std::optional<base::Point> _touchBeginPoint;
};

} // namespace qz::ui::components
