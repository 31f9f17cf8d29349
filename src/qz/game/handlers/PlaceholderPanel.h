#pragma once
// What a screen placeholder shows: a box of one colour inside a 2-pixel pale edge, labelled in the
// engine's built-in font at twice its size, the label centred. The label is made when the panel is
// first drawn, since the built-in font needs a GPU context, or when a parent is flattened (which
// then draws what it compiled).
//
// Ownership: owns its box and its label.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::text {
class TextField;
}

namespace qz::game::handlers {

class PlaceholderPanel : public engine::display::Sprite {
public:
    static constexpr std::uint32_t kEdgeColor = 0x88C0D0;
    static constexpr std::uint32_t kLabelColor = 0xECEFF4;

    PlaceholderPanel(double width, double height, std::uint32_t boxColor, std::string label);
    ~PlaceholderPanel() override;

    const std::string& label() const { return label_; }

    void render(engine::core::RenderSupport& support, double parentAlpha) override;

private:
    void makeLabel();

    double width_;
    double height_;
    std::string label_;
    std::shared_ptr<engine::text::TextField> text_;
};

} // namespace qz::game::handlers
