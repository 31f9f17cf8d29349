#pragma once
// A tile of a material list (a hero or a stack of souls that a page consumes): the head (with the
// soul mark for souls) at the bottom, the name under it, a count badge at the top right and a mask
// button over the head, which is the tile's one touch target. Every record rebuilds all the parts,
// disposing the old ones.
//
// - RealmBreakHeadListRender (RealmListRender.h): the breakthrough page's material.
// - XinFaHeadListRender (XinFaHeadListRender.h): the mind-art level-up window's material.
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class MaterialTile : public QzListRender {
public:
    double width() const override;
    double height() const override;
    void dispose() override;

    // Removes and disposes every part.
    void remvoeDis();
    // Builds the name and the (transparent, enabled) mask anew.
    void createUI();

    const std::shared_ptr<RoleHeadCell>& icon() const { return _icon; }
    std::uint32_t count() const { return _count; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::display::Image>& countBg() const { return _countBg; }
    const std::shared_ptr<engine::text::TextField>& countTxt() const { return _countTxt; }
    const std::shared_ptr<QZButton>& btn() const { return _btn; }

protected:
    MaterialTile();

    // Builds the tile for the record: the parts, the head at the bottom, `_count` from `count` and
    // the name.
    void showTile(const base::Value& r, const std::string& name);
    // The count badge showing `_count` ("bg_point_big" from 100 on), from the mind-art window's
    // atlas; nothing without it.
    void showCount(const base::Value& r);
    static bool isSoul(const base::Value& r);

    std::shared_ptr<RoleHeadCell> _icon;
    std::uint32_t _count = 0;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::display::Image> _countBg;
    std::shared_ptr<engine::text::TextField> _countTxt;
    std::shared_ptr<QZButton> _btn;
};

} // namespace qz::ui::components::listRender
