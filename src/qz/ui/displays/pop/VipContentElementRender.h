#pragma once
// One card of the VIP privileges pop-up: the level record of VipDataManager::getVipContent at an
// index (level index + 1), on "bg_select" for the player's own level and "bg_normal" for any other,
// headed "VIP" + level, then one bullet line per privilege, 35 units apart from 75 units down:
//
// | line                                                        | shown when          |
// |-------------------------------------------------------------|---------------------|
// | "可以购买VIP" + level + "礼包"                                | always              |
// | "强化可出现暴击，随机提高装备等级2-" + strength + "级"          | always              |
// | "每日初始竞技次数" + arenaEnter + "次"                         | arenaEnter > 5      |
// | "每日体力可以使用回复次数" + buyTili + "次"                    | buyTili > 0         |
// | "最多可关注" + followsLimit + "人"                             | followsLimit > 9    |
// | "精英、BOSS关卡可用元宝清除战斗次数"                            | questReset truthy   |
// | "好友上限增加到" + friendsLimit + "人"                         | friendsLimit > 50   |
// | "队员受到指点后，最多有" + zhidianExtra + "个队员获得额外经验"    | zhidianExtra > 0    |
// | "每日可以使用许愿星许愿次数" + xuyuanLimit + "次"               | xuyuanLimit > 0     |
//
// A line whose condition fails takes no place. The card is 440 units high and takes no touches.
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

namespace qz::ui::displays::pop {

class VipContentElementRender : public components::QzLayerElementRender {
public:
    VipContentElementRender(const base::Value& record, std::shared_ptr<engine::textures::TextureAtlas> atlas,
                            std::int32_t index);

    // A card, built.
    static std::shared_ptr<VipContentElementRender> create(const base::Value& record,
                                                           std::shared_ptr<engine::textures::TextureAtlas> atlas,
                                                           std::int32_t index);

    // The privilege lines of a level record, in order.
    static std::vector<std::string> privileges(const base::Value& record, std::int32_t level);

    std::int32_t level() const { return level_; }
    // Whether the card shows the player's own level.
    bool selected() const { return selected_; }
    const std::shared_ptr<engine::display::Image>& background() const { return bg; }
    const std::shared_ptr<engine::text::TextField>& heading() const { return heading_; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& lines() const { return lines_; }

    void initUI() override;
    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    std::int32_t level_;
    bool selected_ = false;
    std::shared_ptr<engine::display::Image> bg;
    std::shared_ptr<engine::text::TextField> heading_;
    std::vector<std::shared_ptr<engine::text::TextField>> lines_;
};

} // namespace qz::ui::displays::pop
