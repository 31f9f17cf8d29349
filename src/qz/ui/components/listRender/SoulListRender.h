#pragma once
// One stack of hero souls in the hero page's soul list ("DisciplePage"): the hero's head with the
// soul mark, its name followed by " 魂魄", the quality badge, the souls held and the recruit state:
// "已招募" once the hero is recruited (`has` 1), else how many are missing ("加N可招募"), or, with
// enough held, a recruit button that asks the hero data manager to recruit (requestSoulRecruit).
// Pictures come from the record's `atlas`, held from one record to the next; the same record again
// changes nothing. The head, badge and button are made anew for each record, the old ones disposed.
#include "qz/ui/components/listRender/StackRow.h"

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

namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class SoulListRender : public StackRow {
public:
    SoulListRender();

    void dispose() override;

    const std::shared_ptr<RoleHeadCell>& cell() const { return _cell; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;
    PageAtlas stackAtlas() const override { return _atlas; }
    void dropPieces() override;

private:
    std::shared_ptr<RoleHeadCell> _cell;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

} // namespace qz::ui::components::listRender
