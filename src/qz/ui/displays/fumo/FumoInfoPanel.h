#pragma once
// The detail pop-up of one enchantment piece at a level: its icon and name, the level, the
// attribute it adds, the effect it adds to its slot, and its set (the three pieces and the two- and
// three-piece bonuses at this level), on the extra frame with its close button. The enchantment
// rows open it by name with [id, level]:
//
//   Screens::popUp("FumoInfoPanel", base::Value::array({29010005, 4}));
//
// The piece comes from the table "Fumo"; the set bonuses from "FumoCombine2" and "FumoCombine3"
// under the set's id (comboId). The piece's own attribute and effect grow with each level after
// the first, the set bonuses with the level itself. Without the piece's or a set's record the
// panel shows its frame, buttons and what it can, and traces what it missed.
//
// Both buttons hand the piece to the strengthening page (the enchantment manager's selectFumo:
// name, level, equip_id, apt, attr, attrType); the strengthen button then switches to the
// strengthening page "02011101"; both close the panel. The frame's close button closes it and
// stores nothing. Once built, the panel is flattened 200 ms later, unless it is gone by then.
//
// Ownership: holds its parts as children; takes a texture pool for the piece's picture when it is
// made and releases it when disposed.
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
namespace qz::ui::components {
class FumoIcon;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::fumo {

class FumoInfoPanel : public components::QZPopupExtraWindow, public data::MadeWithArguments {
public:
    static constexpr const char* STRENGTH_PAGE = "02011101";

    explicit FumoInfoPanel(std::int32_t id = 0, std::int32_t level = 0);

    // Made by name: [id, level].
    void construct(const base::Value& args) override;

    // The display text of an attribute code ("ATK" -> "攻击+"); "hp" for a code of no entry.
    static std::string getFumoTypeName(std::string_view code);
    // The set's record id of a piece: 29000000 plus the piece id's decimal digits from the eighth
    // on; none for an id of fewer than eight digits.
    static std::optional<std::int32_t> comboId(std::int32_t id);
    // The bonus line of a set record at `level`: the flat parts of the entries before `last` and
    // the percentage part of entry `last`, joined ("攻击+120,防御+80,总血量+5%"), each attribute
    // named by `typeName` (getFumoTypeName when none is given).
    static std::string bonusLine(const base::Value& set, std::int32_t last, std::int32_t level,
                                 std::string (*typeName)(std::string_view) = nullptr);

    std::int32_t id() const { return _id; }
    std::int32_t level() const { return _lv; }
    const std::shared_ptr<components::QZButton>& cell() const { return _cell; }
    const std::shared_ptr<components::FumoIcon>& equipImg() const { return _equipImg; }
    const std::shared_ptr<components::QZButton>& exitBtn() const { return _exitBtn; }
    const std::shared_ptr<components::QZButton>& strengthBtn() const { return _strengthBtn; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel() const { return lb_attr; }
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return level_; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return _desc; }
    const std::shared_ptr<engine::display::Image>& title() const { return _title; }
    const std::shared_ptr<engine::display::Image>& content() const { return _content; }
    // The effects area's texts in order: heading, set name, the three pieces, the two-piece title
    // and line, the three-piece title and line.
    const std::vector<std::shared_ptr<engine::text::TextField>>& infoTexts() const { return infoTexts_; }

    // The "triggered" listener of both buttons.
    void onTrigger(engine::events::Event* event);
    // An image of the atlas's texture at design position (mx, my) with the scales, not touchable,
    // added to the panel.
    std::shared_ptr<engine::display::Image> addStaticImageMXY(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name, double mx, double my,
        double scaleX, double scaleY);

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;
    // The effects area for the piece's record, inside the content frame.
    void showInfo(const base::Value& record, std::int32_t level);

private:
    void cancelFlatten();

    std::int32_t _id = 0;
    std::int32_t _lv = 0;
    std::int32_t poolId_ = 0;
    std::uint32_t flattenTimer_ = 0;
    std::shared_ptr<components::QZButton> _cell;
    std::shared_ptr<components::FumoIcon> _equipImg;
    std::shared_ptr<components::QZButton> _exitBtn;
    std::shared_ptr<components::QZButton> _strengthBtn;
    std::shared_ptr<components::QZIconLabel> lb_attr;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> level_;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::display::Image> _title;
    std::shared_ptr<engine::display::Image> _content;
    std::vector<std::shared_ptr<engine::text::TextField>> infoTexts_;
};

} // namespace qz::ui::displays::fumo
