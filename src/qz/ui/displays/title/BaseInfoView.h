#pragma once
// The info block of the top bars TitleInfoUI and TitleInfoPk: the experience bar, the level badge
// with its number, the team name and the VIP picture, all from the bar's atlas ("ui_title"). Made
// with an atlas it builds at once; made without one it stays empty.
//
// Ownership: owns its bar, texts and VIP picture; the atlas stays with the atlas loader that lent
// it to the bar.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZProgressBar;
}

namespace qz::ui::displays::title {

class BaseInfoView : public engine::display::Sprite {
public:
    explicit BaseInfoView(std::shared_ptr<engine::textures::TextureAtlas> atlas = nullptr);

    void setTeamName(std::string_view value);
    // The number in decimal.
    void setLevel(std::int32_t value);
    // Replaces the VIP picture by "icon_vip" + value of the atlas; none at 0 or when the atlas has
    // no picture for the number.
    void setVip(std::int32_t value);
    // The bar's value current / max (full above 1; empty for 0 of 0) and its text "current/max".
    void setExp(std::uint32_t current, std::uint32_t max);

    const std::shared_ptr<components::QZProgressBar>& expBar() const { return _expBar; }
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return _levelTxt; }
    const std::shared_ptr<engine::display::Image>& vipImage() const { return _vipImage; }

    void dispose() override;

private:
    void initUI();

    std::shared_ptr<components::QZProgressBar> _expBar;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _levelTxt;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _vipImage;
};

} // namespace qz::ui::displays::title
