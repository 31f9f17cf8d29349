// The default list row drawn through the headless GL backend in every accessory position and
// compared with a golden picture. Skins, icons and accessories are solid colour textures; labels
// are the stand-in's blocks (one 5 x 10 block per character, 6 apart).
//
// tests/kit/controls/renderers/golden/item_renderer_layouts.png (320 x 260), on a dark grey
// ground (0x303030), must show two columns of four slate rows, 150 x 56 each, every row with a
// yellow 12 x 12 icon, three white label blocks and a red 24 x 10 accessory, gap 4, paddings 6,
// centred unless said:
// - left column, top to bottom: accessory on the right of icon and label; on the left of both;
//   above them (icon and label lower than centre); below them (icon and label higher);
// - right column: accessory "manual" in the top left corner moved by (4, 4), icon and label centred
//   as if it were not there; accessory gap +Infinity: accessory against the right padding, icon
//   and label against the left padding; order "labelAccessoryIcon" with the icon on the left:
//   icon, then label, then accessory; an accessory text "99" in green blocks on the right.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "kit/controls/renderers/DefaultListItemRenderer.h"

#include "RendererFixtures.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "kit/core/PropertyProxy.h"
#include "platform/bitmap/BitmapData.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using base::Value;
using engine::display::Image;
using engine::textures::Texture;
using kit::controls::renderers::BaseDefaultItemRenderer;
using kit::controls::renderers::DefaultListItemRenderer;

namespace {

std::shared_ptr<Image> solid(std::uint32_t argb, double width, double height)
{
    auto image = base::make<Image>(Texture::fromColor(8, 8, argb, false, 1));
    image->setWidth(width);
    image->setHeight(height);
    return image;
}

class ItemRendererPictures : public testing_renderers::RendererStage {
protected:
    // A styled row at (x, y) showing an item with icon and accessory, after `style` ran.
    void addRow(double x, double y, const std::function<void(DefaultListItemRenderer&)>& style, Value item = Value())
    {
        auto r = base::make<DefaultListItemRenderer>();
        r->setDefaultSkin(solid(0xFF4A5A6A, 150, 56));
        r->setSize(150, 56);
        r->setGap(4);
        r->setPaddingTop(6);
        r->setPaddingRight(6);
        r->setPaddingBottom(6);
        r->setPaddingLeft(6);
        r->setX(x);
        r->setY(y);
        style(*r);
        if (item.isUndefined()) {
            item = Value::object({{"label", "ROW"},
                                  {"icon", Value(solid(0xFFF0D040, 12, 12))},
                                  {"accessory", Value(solid(0xFFE04030, 24, 10))}});
        }
        stage->addChild(r);
        r->setOwner(owner);
        r->setData(item);
        rows.push_back(r);
    }

    void drawAndCompare(testing_render::GpuSession& gpu, const std::string& name)
    {
        frame();
        frame();
        const platform::BitmapData shot = gpu.draw(*stage, 0x303030);
        testing_render::expectMatchesGolden(shot, "tests/kit/controls/renderers/golden/" + name, 24,
                                            long(gpu.width) * gpu.height / 200);
    }

    std::vector<std::shared_ptr<DefaultListItemRenderer>> rows;
};

} // namespace

TEST_F(ItemRendererPictures, EveryAccessoryPosition)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 320, 260);
    QZ_NEED_HEADLESS(gpu, why);

    const char* positions[] = {"right", "left", "top", "bottom"};
    for (int i = 0; i < 4; ++i) {
        addRow(5, 5 + i * 64, [&](DefaultListItemRenderer& r) { r.setAccessoryPosition(positions[i]); });
    }
    addRow(165, 5, [](DefaultListItemRenderer& r) {
        r.setAccessoryPosition(BaseDefaultItemRenderer::ACCESSORY_POSITION_MANUAL);
        r.setAccessoryOffsetX(4);
        r.setAccessoryOffsetY(4);
    });
    addRow(165, 69, [](DefaultListItemRenderer& r) { r.setAccessoryGap(base::Infinity); });
    addRow(165, 133, [](DefaultListItemRenderer& r) {
        r.setLayoutOrder(BaseDefaultItemRenderer::LAYOUT_ORDER_LABEL_ACCESSORY_ICON);
    });
    addRow(
        165, 197, [](DefaultListItemRenderer& r) { r.accessoryLabelProperties()->set("textColor", 0x40E060); },
        Value::object({{"label", "ROW"}, {"icon", Value(solid(0xFFF0D040, 12, 12))}, {"accessoryLabel", "99"}}));

    drawAndCompare(*gpu, "item_renderer_layouts.png");
}
