#pragma once
// The announcement board's list: reads today's announcements from the notice data manager once,
// when it is first on the stage, and builds one card (GongGaoItemRender) per display frame, each
// 3 points below the card before. Once the last card is added the layers take no touches, all but
// the text layer are flattened, and its height becomes MainBoardHeight - its y - 15 x
// RationScreenHeight; it only scrolls then. No announcements: it stays empty. Disposed before the
// last card (the board closed early), it makes no card after that.
#include "base/Value.h"
#include "qz/ui/common/layerScrollController/RowByFrameContainer.h"

#include <memory>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::notice {

class GongGaoList : public ui::common::layerScrollController::RowByFrameContainer {
public:
    explicit GongGaoList(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~GongGaoList() override;

    // The announcements read (null before the first addition to the stage and after dispose).
    const base::Value& items() const { return _items; }

    void dispose() override;

protected:
    void initialize() override;
    void drawRow(std::int32_t index) override;
    void drawn() override;

private:
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    base::Value _items = nullptr;
};

} // namespace qz::ui::displays::notice
