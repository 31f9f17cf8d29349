#pragma once
// The gem page's two tab panels as the page reaches them (GemTabPanel), and the merge tab's panel
// in its least form: a labelled panel whose showList only writes "GemLevelUpPanel.showList BAG" in
// the ordered log, until the merge list stands in its place.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::textures {
class TextureAtlas;
}
namespace engine::text {
class TextField;
}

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

    void showList(const base::Value& bag) override;
    void dispose() override;

private:
    std::shared_ptr<engine::text::TextField> label_;
};

} // namespace qz::ui::displays::baoshi
