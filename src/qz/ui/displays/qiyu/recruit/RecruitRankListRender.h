#pragma once
// One ranked player of the recruit event's score ranking (RecruitRankPopWindow): the plate, the
// name and the score (the amount over 30), and for places from 4 the place's picture
// "ranknum_" + place. Places 1 to 3 have plates of their own ("content_1" to "content_3") and no
// picture; place 1 writes in 0x5C3822, places 2 and 3 in 0xFFFF66, the rest in 0xFFFFFE.
//
// Row keys (QiYuDataManager::getConsumeRankList): rank, name, vip (not shown), consume, atlas,
// poolId. The same record again changes nothing; another rebuilds the row, which then flattens.
// A tap opens nothing: the row holds no item icons.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu::recruit {

class RecruitRankListRender : public components::listRender::RecordRow {
public:
    RecruitRankListRender();
    ~RecruitRankListRender() override;

    void dispose() override;
    // The plate's height, else 194 times the screen's scale.
    double height() const override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& numImg() const { return _numImg; }
    const std::shared_ptr<engine::text::TextField>& name() const { return _name; }
    const std::shared_ptr<engine::text::TextField>& score() const { return _score; }

protected:
    void applyData() override;

private:
    void clear();

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _numImg;
    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<engine::text::TextField> _score;
};

} // namespace qz::ui::displays::qiyu::recruit
