#pragma once
// The help view of the system page: a vertical list of the 25 help entries (HelpItemRender), built
// one row per display frame from its first addition to the stage, each row its height plus 3
// points below the one before. Once the last row is added the layers take no touches, all but the
// text layer are flattened, and the view's height becomes MainBoardHeight - its y - 1; it only
// scrolls then. Disposed before that (the page shows its list again), it builds nothing more.
#include "qz/ui/common/layerScrollController/RowByFrameContainer.h"
#include "qz/ui/displays/setting/HelpItemRender.h"

#include <memory>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::setting {

class HelpPage : public ui::common::layerScrollController::RowByFrameContainer {
public:
    explicit HelpPage(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~HelpPage() override;

    const std::vector<HelpEntry>& items() const { return _items; }

    void dispose() override;

protected:
    void initialize() override;
    void drawRow(std::int32_t index) override;
    void drawn() override;

private:
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::vector<HelpEntry> _items;
};

} // namespace qz::ui::displays::setting
