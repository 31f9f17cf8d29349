#pragma once
// The recharge rebate window (atlas "ui_xianshidajiang"): the title pictures "title_bg" and
// "tltle_tf" over a list of ChongZhiYouLiListRender rows of CzylDataManager::getCZYLRenderListData
// (the cumulative header, the period, the cumulative tiers, the per-amount header and tiers, the
// description), 2 units apart. The rebate data manager makes it by name, shows it and calls
// updateListData after each claim reply: the rows are rebuilt at the same scroll.
//
// The window registers a texture pool for its prize pictures (the rows are flattened again when it
// has loaded) and releases it once, when it closes or is disposed; closing also tells the manager
// (CzylDataManager::removePop).
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::chongzhiyouli {

class ChongZhiYouLiPopWindow : public components::QZPopupWindow, public data::ChongZhiYouLiPopWindowCalls {
public:
    static constexpr const char* ATLAS = "ui_xianshidajiang";

    ChongZhiYouLiPopWindow();
    ~ChongZhiYouLiPopWindow() override;

    void updateListData() override;
    void faceLoadComplete();

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::display::Image>& titleBg() const { return titleBg_; }

    void closeWindow() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void releasePool();
    void fillList();

    std::int32_t _poolid = 0;
    bool poolHeld_ = true;
    bool closing_ = false;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::display::Image> titleBg_;
    std::shared_ptr<engine::display::Image> titleText_;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
};

} // namespace qz::ui::displays::chongzhiyouli
