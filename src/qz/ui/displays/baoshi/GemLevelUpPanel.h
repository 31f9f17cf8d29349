#pragma once
// The gem page's two tab panels as the page reaches them (GemTabPanel), and the merge tab's panel
// GemLevelUpPanel: a sort button over the list of the stone bag's stacks (GemstoneLevelUpRender
// rows). Building it asks for the stone bag (5/11); each bag the page hands it (showList) lists
// the stacks in bag order, and the sort button lists the stored bag highest level first (each
// press sorts again; it is no toggle). A row's upgrade button opens the merge pop-up for its stack.
//
// Ownership: owns its button, its list and a texture pool of its own, released with dispose. It
// loads no atlas: the page's atlas is handed in.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::baoshi {

// A tab panel of the gem page.
class GemTabPanel {
public:
    virtual ~GemTabPanel() = default;
    // The stone bag reply, for the merge tab's list.
    virtual void showList(const base::Value& bag) = 0;
};

class GemLevelUpPanel : public engine::display::Sprite, public GemTabPanel {
public:
    explicit GemLevelUpPanel(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~GemLevelUpPanel() override;

    // The bag's stacks in bag order.
    void showList(const base::Value& bag) override;
    // The sort button's handler: the stored bag, highest level first; no rows without one.
    void paixuListener(engine::events::Event* event = nullptr);

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<components::QZButton>& sortButton() const { return _btn; }
    std::int32_t poolid() const { return _poolid; }

    void dispose() override;

private:
    void imgListFlatten();
    base::Value atlasValue() const;

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<components::QZButton> _btn;
};

} // namespace qz::ui::displays::baoshi
