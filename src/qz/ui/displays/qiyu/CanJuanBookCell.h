#pragma once
// The picture of one skill-book fragment: the frame "cellSkin" of the icon atlas given, the
// fragment's picture "icon_" + `fruitType` ("icon_1" without one) centred on it, and the number held
// in yellow on the badge "bg_point" (of the shared icon atlas) at the frame's top right, shown also
// at 0. The robbery's success pop-up shows one for the fragment won; CanJuanBookCell2 is the same
// icon laid out again after its build (the fragment pop-up's cells).
//
//   auto cell = base::make<CanJuanBookCell>(
//       base::Value::object({{"count", 1}, {"id", "3"}, {"skillId", 21000003}}), atlas);
//   cell->setCount(5);      // the badge shows 5; the record keeps its count
//
// The record {count, id (the fragment's number as text), skillId, fruitType (optional)} is the
// caller's: a negative `count` is set to 0 in it. Without an icon atlas there is no frame and no
// picture, only the badge.
//
// Ownership: holds its pictures and the icon atlas until dispose.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu {

class CanJuanBookCell : public engine::display::Sprite {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    CanJuanBookCell(base::Value data, const AtlasPtr& iconAtlas);
    ~CanJuanBookCell() override;

    // A count on the badge "bg_point" of the shared icon atlas, at the screen's scale: the text a
    // field of the badge's size in the label font, yellow and bold, at the badge's place (the book
    // icons' counts and the fragment rows' books).
    struct Badge {
        std::shared_ptr<engine::display::Image> bg;
        std::shared_ptr<engine::text::TextField> text;
    };
    static Badge countBadge(const std::string& text);

    // The number on the badge; 0 while there is no text (after dispose).
    std::int32_t count() const;
    // Shows `value` on the badge (made when missing) and flattens the icon; the record's count stays.
    void setCount(std::int32_t value);

    const base::Value& data() const { return _data; }
    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& icon() const { return _icon; }
    const std::shared_ptr<engine::display::Image>& countBg() const { return _countBg; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _countTxt; }

    void dispose() override;

protected:
    // The picture centred on the frame, the badge at the frame's top right, the count on the badge.
    void layOut();

    std::shared_ptr<engine::display::Image> _bg;

private:
    void makeBadge(const std::string& text);

    base::Value _data;
    AtlasPtr _iconAtlas;
    std::shared_ptr<engine::display::Image> _icon;
    std::shared_ptr<engine::display::Image> _countBg;
    std::shared_ptr<engine::text::TextField> _countTxt;
};

} // namespace qz::ui::displays::qiyu
