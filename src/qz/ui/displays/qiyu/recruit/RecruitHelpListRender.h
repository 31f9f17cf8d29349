#pragma once
// One rank group of the recruit event's prize preview (RecruitHelpPopWindow): the plate
// "content", the group's prize icons (ItemIcon2: -2 for "yinBi", -1 for "yuanBao", else the
// entry's id; a badge for a count above 0; the name under it) and the group's number picture
// "helpnum_" + day (its position after sorting, from 1). A tap on an icon shows what
// openPrizeIcon gives; a touch that turns into a scroll opens nothing.
//
// Row keys (QiYuDataManager::getRecruitHelpList): day, items, gainState (0), atlas, poolId,
// huoDongId. The same row object again changes nothing; another rebuilds the icons and the number,
// and the row flattens 200 ms later (not once it is disposed).
#include "qz/ui/components/QzListRender.h"

#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class ItemIcon2;
}

namespace qz::ui::displays::qiyu::recruit {

class RecruitHelpListRender : public components::QzListRender {
public:
    RecruitHelpListRender();
    ~RecruitHelpListRender() override;

    // The plate's height, else 194 times the screen's scale.
    double height() const override;
    void dispose() override;

    const std::vector<std::shared_ptr<components::ItemIcon2>>& items() const { return _items; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& numImg() const { return _numImg; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void createUI();
    void setItems(const base::Value& items);
    void removeItemIcon();

    bool _uiCreated = false;
    std::vector<std::shared_ptr<components::ItemIcon2>> _items;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _numImg;
    base::Value shown_ = nullptr;
    // The flatten's token: dropped at dispose.
    std::shared_ptr<base::Object> flattens_;
};

} // namespace qz::ui::displays::qiyu::recruit
