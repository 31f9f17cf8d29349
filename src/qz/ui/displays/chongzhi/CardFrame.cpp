#include "qz/ui/displays/chongzhi/CardFrame.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/chongzhi/PayMethods.h"
#include "qz/ui/fonts/FontSize.h"

#include <cstdint>

namespace qz::ui::displays::chongzhi {

CardFrame addCardFrame(engine::display::DisplayObjectContainer& page,
                       const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const PayMethod* method)
{
    using qz::common::Constants;
    using qz::common::QZUtil;
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    CardFrame frame;

    auto bg = QZUtil::getImage("bg", atlas);
    bg->setWidth(W);
    bg->setHeight(Constants::StageHeight);
    page.addChild(bg);
    auto top = QZUtil::getImage("bg_top", atlas);
    top->setScale(u);
    page.addChild(top);

    if (method) {
        frame.title = QZUtil::getImage(method->title, atlas);
        frame.title->setScale(u);
        frame.title->setMy(10);
        frame.title->setX((W - frame.title->width()) / 2);
        page.addChild(frame.title);
    }

    frame.back = common::QZCommonUI::getButton(atlas, "back_upSkin", "back_downSkin", "", "");
    frame.back->setX(0);
    frame.back->setY(std::int32_t((top->height() - frame.back->height()) / 2));
    page.addChild(frame.back);

    frame.panel = QZUtil::getImage("bg2_1", atlas);
    frame.panel->setScale(u);
    frame.panel->setX(std::int32_t((W - frame.panel->width()) / 2));
    frame.panel->setY(top->y() + top->height() + 20 * u);
    page.addChild(frame.panel);
    return frame;
}

std::shared_ptr<engine::text::TextField> addCardText(engine::display::DisplayObjectContainer& page, double width,
                                                     std::string_view text, std::uint32_t colour)
{
    auto field =
        base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(40 * qz::common::Constants::uiScale()),
                                            text, "Verdana", fonts::FontSize::NORMAL(), colour, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setAutoScale(true);
    page.addChild(field);
    return field;
}

} // namespace qz::ui::displays::chongzhi
