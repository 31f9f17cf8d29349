#pragma once
// One row of the battle-order page: a member's head, name, aptitude ("label_quality" and the
// aptitude mark) and level ("label_level" and the level) on a full-width row background that turns
// "list_selected" while the row is selected, and a change button, hidden until the page shows it,
// which raises "change" (not bubbling, no data). The page decides what taps and changes do.
//
//   auto row = base::make<BuZhenCell>(atlas);            // the page's "ui_buzhen"
//   row->setData(base::Value::object({{"role_id", 1001}, {"level", 35}, {"name", "鸣风"}, {"apt", 1},
//                                     {"index", 0}, {"poolid", pool}}));
//   row->addEventListener("change", ...);
//
// The same data object again changes nothing; other data replaces the head and the aptitude mark.
// A row without data shows empty texts and no head or mark. Every visible change flattens the row.
// height(): the background's height × the row's scaleY, plus 4 pixels of spacing.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::display {
class Scale3Image;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class BuZhenCell : public engine::display::Sprite {
public:
    static constexpr const char* CHANGE = "change";

    explicit BuZhenCell(std::shared_ptr<engine::textures::TextureAtlas> atlas = nullptr);

    const base::Value& data() const { return _data; }
    void setData(const base::Value& value);
    bool select() const { return _isSelected; }
    void setSelect(bool value);
    bool btnVisible() const;
    void setBtnVisible(bool value);
    std::int32_t index() const { return _index; }

    double height() const override;

    const std::shared_ptr<kit::display::Scale3Image>& bg() const { return _bg; }
    const std::shared_ptr<components::RoleHeadCell>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<components::QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }

    // The change button's "triggered": raises "change" when the target is the button.
    void touchEventHandle(engine::events::Event* e);

    void dispose() override;

private:
    std::shared_ptr<kit::display::Scale3Image> makeBackground(const char* texture) const;
    double centredY(double height) const;

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    base::Value _data = nullptr;
    std::int32_t _index = -1;
    bool _isSelected = false;
    std::shared_ptr<kit::display::Scale3Image> _bg;
    std::shared_ptr<components::RoleHeadCell> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::display::Image> _qualityLabel;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<components::QZIconLabel> _levelLabel;
    std::shared_ptr<components::QZButton> _btn;
};

} // namespace qz::ui::displays::team
