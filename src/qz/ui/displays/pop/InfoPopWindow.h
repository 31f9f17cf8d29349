#pragma once
// The player state pop-up that the stamina recovery query opens, InfoPopWindow(atlas, answer), in
// its least form until it is built: it keeps the atlas and the answer and shows the answer's four
// figures (the atlas is written as the word "atlas", or null).
#include "qz/ui/displays/pop/ArgumentPopWindow.h"

#include <memory>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::pop {

class InfoPopWindow : public ArgumentPopWindow {
public:
    InfoPopWindow() : ArgumentPopWindow("InfoPopWindow") {}

    void construct(const base::Value& args) override;

    const std::shared_ptr<engine::textures::TextureAtlas>& atlas() const { return atlas_; }
    const base::Value& res() const { return res_; }

private:
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
    base::Value res_;
};

} // namespace qz::ui::displays::pop
