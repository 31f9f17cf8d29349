#pragma once
// One prize level of the level-prize page (LevelPrizeCell), a row of its layered list: the plate
// "list_bg" (layer "layerBg"), the badge "icon_" + id ("icon_4" from id 4 on) and the content
// picture "content_" + id (layer "layerAtlas"; the picture carries the level and the prize), and,
// for an unclaimed level, the claim button "btn_get" / "btn_get_disabled" in layer "Layer_btn",
// disabled while the player's level (read when the row is built) is below the row's.
//
// Row keys (QiYuDataManager::getLevelPrizeList): id (position + 1), level, geted. The claim shows
// the busy indicator and sends 19/2 {level}.
#include "base/Value.h"
#include "qz/ui/components/QzLayerElementRender.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class LevelPrizeElementRender : public components::QzLayerElementRender {
public:
    static constexpr const char* LAYER_BTN = "Layer_btn";

    LevelPrizeElementRender(base::Value data, std::shared_ptr<engine::textures::TextureAtlas> atlas);

    // Hides the claim button (it stays in place), when the row has one.
    void removeBtn();
    void onTrigger(engine::events::Event* event);

    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    // The badge's and the content picture's region names.
    const std::string& badge() const { return badge_; }
    const std::string& content() const { return content_; }

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    std::shared_ptr<components::QZButton> _btn;
    std::string badge_;
    std::string content_;
};

} // namespace qz::ui::displays::qiyu
