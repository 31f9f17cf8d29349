/*
 * Builds the shared pieces of the detail pop-ups, each helper creating its display objects, adding
 * them and handing them back for the caller to keep. addScrollArea comes first, since the other
 * builders put their pictures into the area it returns. The clouds and the level dot are placed
 * from the frame image's position and size, so that image must have its final place and scale
 * before they are built.
 */
#include "qz/ui/components/InfoPanelParts.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::infoPanel {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

std::string labelFontName()
{
    // The fallback name lets a text field be created before the label font exists; that field
    // keeps the name it was given.
    const auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string("Verdana");
}

std::shared_ptr<kit::controls::ScrollContainer> addScrollArea(engine::display::DisplayObjectContainer& panel,
                                                              double backgroundHeight, double my)
{
    auto area = base::make<kit::controls::ScrollContainer>();
    area->setMy(my);
    panel.addChild(area);
    // With s = 1 a background 600 high gives an area 510 high. At the default my of 65 that leaves
    // 25 units free below it, when the background starts at the panel's top.
    area->setHeight(backgroundHeight - 90 * Constants::uiScale());
    area->scrollerProperties()->set("horizontalScrollPolicy", "off");
    area->scrollerProperties()->set("verticalScrollPolicy", "on");
    return area;
}

ImagePtr addImageMXY(kit::controls::ScrollContainer& area, const AtlasPtr& atlas, std::string_view textureName,
                     double mx, double my, double scaleX, double scaleY)
{
    auto image = QZUtil::getImage(textureName, atlas, false);
    area.addChild(image);
    image->setMx(mx);
    image->setMy(my);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    return image;
}

Clouds addClouds(kit::controls::ScrollContainer& area, const AtlasPtr& atlas, const engine::display::Image& frame)
{
    const double s = Constants::uiScale();
    Clouds clouds{QZUtil::getImage("cloud_1", atlas, false), QZUtil::getImage("cloud_2", atlas, false)};
    clouds.first->setScale(s);
    clouds.first->setX(frame.x());
    // The first cloud is shifted upwards only; its left edge stays level with the frame's.
    clouds.first->setY(frame.y() - 20 * s);
    area.addChild(clouds.first);
    clouds.second->setScale(s);
    // The scale is set before width() and height() are read, as both enter the sum. With s = 1, a
    // frame at x 50, 400 wide, and a cloud 120 wide give 350, so the cloud ends at 470, 20 past
    // the frame's edge.
    clouds.second->setX(frame.x() + frame.width() - clouds.second->width() + 20 * s);
    clouds.second->setY(frame.y() + frame.height() - clouds.second->height() + 20 * s);
    area.addChild(clouds.second);
    return clouds;
}

LevelDot addLevelDot(kit::controls::ScrollContainer& area, const engine::display::Image& frame,
                     const std::string& level)
{
    const double s = Constants::uiScale();
    LevelDot made;
    made.dot = cellPictures::icon("icon_blackpoint", false);
    if (!made.dot) made.dot = QZUtil::getImage("icon_blackpoint", std::string("ICON"), false);
    made.dot->setScale(s);
    made.dot->setMx(frame.mx() + 25);
    made.dot->setY(frame.y() + frame.height() - made.dot->height() - 30 * s);
    area.addChild(made.dot);

    made.level =
        base::make<engine::text::TextField>(std::int32_t(100 * s), std::int32_t(40 * s), level, labelFontName(),
                                            fonts::FontSize::getFontSizeFromPC(7), 0xFFFFFF, true);
    made.level->setMx(made.dot->mx() + 30);
    // The dot was placed by y, so its my is read back here and the level follows it on any frame.
    made.level->setMy(made.dot->my() + 18);
    made.level->setHAlign("left");
    made.level->setVAlign("top");
    made.level->setTouchable(false);
    area.addChild(made.level);
    return made;
}

} // namespace qz::ui::components::infoPanel
