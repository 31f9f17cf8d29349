#pragma once
// One prize of the arena's prizes tab (PkPrizeListView), a row of its layered list: on "list_bg",
// the prize's picture (a soul by its item; by its face an auxiliary item, or a face between
// 25000000 and 26000000, as an item picture; else as a prize picture), its name, the points it
// needs ("需竞技积分：N", or "需跨服积分：N" for a cross-server prize) and its description, and the claim
// button ("btn_get", or "btn_exchange" for a repeatable prize).
//
// The player's score (setScore) decides the button: a cross-server prize is enabled while its
// `needScore` is 0 or at most the cross-server points; an arena prize by its `needScore` against
// the arena points, or, when it has a `reqRank`, by the rank alone (enabled for a rank up to it).
// A touch that ends on the button claims the prize (13/5 {prizeId}, or 13/28 {prizeId} across
// servers), unless the points copied into the entry are below its `needScore` ("竞技积分不足",
// "跨服积分不足"; nothing sent): the rank plays no part there.
#include "base/Value.h"
#include "qz/ui/components/QzLayerElementRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::pk {

class PrizeElementRender : public components::QzLayerElementRender {
public:
    PrizeElementRender(base::Value data, std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t poolId);

    // A row, built.
    static std::shared_ptr<PrizeElementRender> create(base::Value data,
                                                      std::shared_ptr<engine::textures::TextureAtlas> atlas,
                                                      std::int32_t poolId);
    // The requirement line of an entry.
    static std::string requirement(const base::Value& entry);
    // Whether an entry's button is enabled for the player's score record (its score, kuafuScore
    // and rank).
    static bool enabledFor(const base::Value& entry, const base::Value& score);

    // The player's current score record: enables or disables the button.
    void setScore(const base::Value& score);
    void touchEventHandle(engine::events::Event* event);

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& texts() const { return texts_; }

    void initUI() override;
    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<components::QZButton> _btn;
    std::int32_t poolId_;
    // name, requirement, description
    std::vector<std::shared_ptr<engine::text::TextField>> texts_;
};

} // namespace qz::ui::displays::pk
