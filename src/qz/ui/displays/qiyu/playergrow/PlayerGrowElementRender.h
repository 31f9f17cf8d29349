#pragma once
// One return level of the growth fund's page (PlayerGrowCell): the plate "PLAYGROW_RENDER_BG",
// "{level}级成长基金", "达到{level}级即可领取{money}元宝", the 元宝 icon with the amount, and the claim
// button: "PLAYGROW_GET_OVER" without a listener once the level is in the stored record's
// `fetchedLevels`, else "PLAYGROW_GET_1/2/3", enabled while the player's level reaches the row's.
//
// A claim with the fund bought (the stored record's `canFetch` non-zero) shows the busy indicator,
// the notice "领取成功！" at once and sends 19/7 {level}; before buying, "请先购买成长计划！" only.
//
// Without a stored record the row shows the busy indicator and draws its button 500 ms later, as
// claimed; that timer dies with the row (or the row's next record). Every row hides the busy
// indicator when its button is drawn.
//
// Row keys: level (text), money, atlas, poolid.
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class ItemIcon2;
class QZButton;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::playergrow {

class PlayerGrowElementRender : public components::QzListRender {
public:
    PlayerGrowElementRender();
    ~PlayerGrowElementRender() override;

    double height() const override;
    // Hides the claim button, when the row has one.
    void removeBtn();
    void onTrigger(engine::events::Event* event);
    void dispose() override;

    // The claim button while the level is unclaimed; the claimed mark's button otherwise.
    const std::shared_ptr<components::QZButton>& btnFetch() const { return _btnFetch; }
    const std::shared_ptr<components::QZButton>& btnOver() const { return btnOver_; }
    const std::shared_ptr<components::ItemIcon2>& icon() const { return icon_; }
    bool waiting() const { return timer_ != 0; }

protected:
    void applyData() override;

private:
    void drawView();
    void drawButton(bool claimed);
    void stopTimer();
    void onTimer();
    void clear();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::int32_t _poolId = 0;
    std::shared_ptr<components::QZButton> _btnFetch;
    std::shared_ptr<components::QZButton> btnOver_;
    std::shared_ptr<components::ItemIcon2> icon_;
    std::shared_ptr<engine::display::DisplayObject> bg_;
    std::uint32_t timer_ = 0;
};

} // namespace qz::ui::displays::qiyu::playergrow
