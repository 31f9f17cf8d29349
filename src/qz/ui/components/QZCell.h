#pragma once
// The base of every small square picture of a game object (item, equipment, skill, hero...): a
// stack of pictures in a fixed order (background frame, backing plate, picture, marks), a caption
// under the frame and a count badge at its top right corner, baked into one batch after every
// change. A subclass builds its pictures and hands them over as a layer record; screens then set
// the caption and the count:
//
//   auto layers = std::make_shared<QZCell::Layers>();
//   layers->bg = std::string("head_1");            // from GameUIAtlases' icon atlas
//   layers->icon = picture;                        // a display object, or a texture
//   cell->setData(layers);
//   cell->setText("苦无");
//   cell->setCount(3);
//
// Every length is design units times Constants::uiScale(). Setters lay out at once; the cell uses
// none of the kit's invalidation. Its size is its frame's: width() and height() are the
// background's, and a cell without background measures, and lays out its caption and badge
// against, 0 x 0.
//
// Ownership: owns the frame, plate, picture, caption and badge and disposes them; marks given in
// the record are children and go with the cell.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class Texture;
}

namespace qz::ui::components {

class QZCell : public kit::core::KitControl {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;

    // The pictures of a cell; every entry is optional (empty: not given).
    struct Layers {
        virtual ~Layers() = default; // subclasses' records carry more
        // An image, or the name of an image of GameUIAtlases' icon atlas.
        std::variant<std::monostate, ImagePtr, std::string> bg;
        // An image, or the name of an image of the embedded atlas "ICON".
        std::variant<std::monostate, ImagePtr, std::string> front;
        // A display object, or a texture (shown in a new image).
        std::variant<std::monostate, DisplayObjectPtr, std::shared_ptr<engine::textures::Texture>> icon;
        DisplayObjectPtr keyingMask; // enhancement mask over the picture (only with a picture)
        DisplayObjectPtr keyingType; // enhancement kind mark, at the picture's place
        DisplayObjectPtr mask;       // fragment mask (only when this record gives a picture)
        // The item kind (ItemType): "YinBi" (silver) counts in ten-thousands.
        std::string type;
    };

    QZCell();

    // Builds the layers of `record` (the record held already changes nothing; null adds nothing).
    // Layers of an earlier record that this one does not name stay.
    virtual void setData(std::shared_ptr<const Layers> record);
    const std::shared_ptr<const Layers>& data() const { return _data; }

    // The caption under the frame: made at the first call ("Verdana", FontSize::LITTLE_SMALL(),
    // bold, the caption colour, 150 x 60 units), centred under the frame.
    virtual void setText(std::string_view value);
    // The colour of a caption made afterwards; an existing caption keeps its own.
    void setTextColor(std::uint32_t color) { color_ = color; }
    // The count badge: the number, or for silver floor(n / 10000) followed by "万", on the
    // nine-slice "bg_point" of the icon atlas at the frame's top right corner.
    void setCount(std::int32_t n);

    double width() const override;
    double height() const override;

    const ImagePtr& background() const { return _bg; }
    const ImagePtr& front() const { return _front; }
    const DisplayObjectPtr& iconLayer() const { return _icon; }
    const std::shared_ptr<engine::text::TextField>& caption() const { return _text; }
    const DisplayObjectPtr& badge() const { return _numBg; }
    const std::shared_ptr<engine::text::TextField>& badgeText() const { return _numTxt; }

    void dispose() override;

protected:
    // The image a record's `bg` (from GameUIAtlases' icon atlas) or `front` (from the embedded atlas
    // "ICON") names or gives, untouchable when made here; null when there is none.
    static ImagePtr layerImage(const std::variant<std::monostate, ImagePtr, std::string>& entry, bool front);
    // The picture a record's `icon` gives (a texture is shown in a new image); null when none.
    static DisplayObjectPtr layerPicture(
        const std::variant<std::monostate, DisplayObjectPtr, std::shared_ptr<engine::textures::Texture>>& entry);

    // Puts `frame` in the place of the frame `held` (which is disposed): the bottom layer, scaled as
    // the background is; `held` and the background then name it. Nothing while `held` is null; a
    // null `frame` leaves the cell without one.
    void replaceBackground(ImagePtr& held, ImagePtr frame);
    // Sets the caption's text, making it first (width x height units, "Verdana", LITTLE_SMALL,
    // bold, the caption colour, untouchable, aligned to the top); the caller places it.
    void showCaption(std::string_view value, double width, double height);

    std::uint32_t color_ = 0x5C442A;
    ImagePtr _bg;
    DisplayObjectPtr _icon;
    ImagePtr _front;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<const Layers> _data;
    DisplayObjectPtr _numBg;
    std::shared_ptr<engine::text::TextField> _numTxt;
};

} // namespace qz::ui::components
