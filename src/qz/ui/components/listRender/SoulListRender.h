#pragma once
// One stack of hero souls in the hero page's soul list ("DisciplePage"): the hero's head with the
// soul mark, its name followed by " 魂魄", the quality badge, the souls held and the recruit state:
// "已招募" once the hero is recruited (`has` 1), else how many are missing ("加N可招募"), or, with
// enough held, a recruit button that asks the hero data manager to recruit (requestSoulRecruit).
// Pictures come from the record's `atlas`, held from one record to the next; the same record again
// changes nothing. The head, badge and button are made anew for each record, the old ones disposed.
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

namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class SoulListRender : public RecordRow {
public:
    SoulListRender();

    double height() const override;
    // The fixed layout, once the row has its atlas.
    void createUI();
    void dispose() override;

    const std::shared_ptr<RoleHeadCell>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<engine::text::TextField>& countTxt() const { return _countTxt; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<QZButton>& btn() const { return _btn; }

protected:
    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<RoleHeadCell> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::text::TextField> _countTxt;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<QZButton> _btn;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    bool _uiCrated = false;
};

} // namespace qz::ui::components::listRender
