/*
 * Draws a labelled box from five coloured quads and a text field that is made late. The
 * constructor adds the quads at once; the label waits for the first render or for the flatten
 * event, whichever comes first, and both go through makeLabel.
 */
#include "qz/game/handlers/PlaceholderPanel.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"

#include <algorithm>
#include <utility>

namespace qz::game::handlers {

namespace {

constexpr double kEdge = 2;
constexpr double kLabelSize = 16; // the built-in font at twice its size

// Sizes are raised to at least 1, so a panel of zero or negative size still gets valid quads.
std::shared_ptr<engine::display::Quad> box(double x, double y, double width, double height, std::uint32_t color)
{
    auto quad = base::make<engine::display::Quad>(std::max(width, 1.0), std::max(height, 1.0), color);
    quad->setX(x);
    quad->setY(y);
    return quad;
}

} // namespace

// The fill goes in first so that the four edge strips lie over it. For a 100 by 50 panel the right
// strip starts at x 98 and the bottom one at y 48.
PlaceholderPanel::PlaceholderPanel(double width, double height, std::uint32_t boxColor, std::string label)
    : width_(width), height_(height), label_(std::move(label))
{
    addChild(box(0, 0, width, height, boxColor));
    addChild(box(0, 0, width, kEdge, kEdgeColor));
    addChild(box(0, height - kEdge, width, kEdge, kEdgeColor));
    addChild(box(0, 0, kEdge, height, kEdgeColor));
    addChild(box(width - kEdge, 0, kEdge, height, kEdgeColor));
    // A flattened parent draws what it compiled at the flattening: the label must be there by then.
    addEventListener(engine::events::Event::FLATTEN, Listener(this, [this](engine::events::Event*) { makeLabel(); }));
}

PlaceholderPanel::~PlaceholderPanel() = default;

void PlaceholderPanel::makeLabel()
{
    // Render comes here on every frame, so an existing label ends the call; otherwise text fields
    // would pile up.
    if (text_) return;
    // The label keeps 4 pixels free on each side: a width of 100 leaves 92 for the text, and very
    // small panels get 1.
    text_ =
        base::make<engine::text::TextField>(std::max(1, int(width_ - 4 * kEdge)), std::max(1, int(height_ - 4 * kEdge)),
                                            label_, engine::text::BitmapFont::MINI, kLabelSize, kLabelColor);
    text_->setX(2 * kEdge);
    text_->setY(2 * kEdge);
    text_->setTouchable(false);
    addChild(text_);
}

void PlaceholderPanel::render(engine::core::RenderSupport& support, double parentAlpha)
{
    // Must come before the base class draws, so that the label is among the children in this same
    // frame.
    makeLabel();
    Sprite::render(support, parentAlpha);
}

} // namespace qz::game::handlers
