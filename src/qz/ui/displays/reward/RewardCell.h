#pragma once
// One event page of the limited-time events page (RewardPage), a page of its paged list (atlas
// "ui4_lthuodong", a texture pool of its own, released once): the background "reward_bag" covering
// the page, the event's title (" " for an event without one) and a layered list of one
// RewardElementRender per entry of RewardDataManager::getRewardsWithData, the header row first and
// the prize rows under it 5 units apart; rows "layerBg" flattened and untouchable, every layer but
// "Layer_btn" flattened again when the pool's pictures are in.
//
// "rewardPage" keeps the event and builds (when the list asks for the display); "reward_update"
// keeps the new event, rebuilds at once and scrolls the rows to the manager's scrollPos (where the
// player claimed); "rewardGetGain" does nothing. The page height is RewardDataManager::pageHeight
// (700 while the page set none).
//
// Ownership: owns its display, the rows of the list built and its texture pool.
#include "base/Value.h"
#include "qz/ui/components/QzLayerPageListRender.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace qz::ui::displays::reward {

class RewardElementRender;

class RewardCell : public components::QzLayerPageListRender {
public:
    static constexpr const char* ATLAS = "ui4_lthuodong";

    RewardCell();
    ~RewardCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void updateUI();
    void createBagList();
    void faceLoadComplete();

    const base::Value& data() const { return _data; }
    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<engine::text::TextField>& titleText() const { return _titleText; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& container() const
    {
        return _layerScrollContainer;
    }
    const std::vector<std::shared_ptr<RewardElementRender>>& cells() const { return _cells; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    double pageHeight() const;
    void dropRows();

    std::int32_t _poolid = 0;
    bool poolHeld_ = false;
    bool disposed_ = false;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _titleText;
    base::Value _data;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<std::shared_ptr<RewardElementRender>> _cells;
};

} // namespace qz::ui::displays::reward
