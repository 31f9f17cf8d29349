#pragma once
// One prize day of a consecutive-login page (ContinuousLandingCell): the row plate "listItemBg",
// "连续登录 N 天", the day's prize icons (ItemIcon2: -2 for "yinBi", -1 for "yuanBao", else the
// item's id; a badge for a count above 0; the name under it) and the claim state:
//
//   gainState   claim button                       "getted" mark
//   0           shown, disabled ("get3")           hidden
//   1           shown, enabled ("get1"/"get2")     hidden
//   other       hidden                             shown
//
// A tap on the enabled button claims the day (20/12 {huoDongId, pos: day}) and hands the day's
// prizes to the events data manager (loginGains), which shows them once the claim succeeds; the
// row itself changes only with the next list. A tap on a prize icon shows what openPrizeIcon gives.
//
// Row keys (QiYuDataManager::getContinuousLandingList): day, items, gainState, atlas, poolId,
// huoDongId. The same row object again changes nothing; each other one rebuilds the icons and the
// state, and the row flattens once filled.
#include "qz/ui/components/QzListRender.h"

#include <memory>
#include <vector>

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
class ItemIcon2;
class QZButton;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

class ContinuousLandingListRender : public components::QzListRender {
public:
    ContinuousLandingListRender();
    ~ContinuousLandingListRender() override;

    double height() const override;
    void dispose() override;

    const std::vector<std::shared_ptr<components::ItemIcon2>>& items() const { return _items; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<engine::display::Image>& hasGetted() const { return _hasGetted; }
    const std::shared_ptr<engine::text::TextField>& dayTf() const { return _dayTf; }
    // How many times a row object was shown (a rebuild each).
    int builds() const { return builds_; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void createUI();
    void setItems(const base::Value& items);
    void removeItemIcon();
    void updateBtnState(const base::Value& row);

    bool _uiCreated = false;
    std::vector<std::shared_ptr<components::ItemIcon2>> _items;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _dayTf;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _hasGetted;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    base::Value shown_ = nullptr;
    int builds_ = 0;
};

} // namespace qz::ui::displays::qiyu
