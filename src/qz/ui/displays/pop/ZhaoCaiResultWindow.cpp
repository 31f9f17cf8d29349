/*
 * Shows the outcome of one exchange, taking every number from the result object held in _data.
 * configUI lays the window out from top to bottom, each piece placed by the measured size of the
 * one above, so the order of its blocks matters. Pieces added through the local add helper are
 * also kept in _parts, which dispose walks; the button is kept apart because its listener must be
 * removed first.
 */
#include "qz/ui/displays/pop/ZhaoCaiResultWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;
using qz::common::QZUtil;

namespace {

std::int32_t amount(const base::Value& result, const char* name)
{
    // Both the sentence and the digits read their numbers through this helper, so the ybCount in
    // the text and in the picture row is converted in the same way.
    return data::ManagerSupport::property(result, name).toInt();
}

} // namespace

ZhaoCaiResultWindow::ZhaoCaiResultWindow(base::Value result) : QZPopupWindow(true, NORMAL), _data(std::move(result)) {}

ZhaoCaiResultWindow::~ZhaoCaiResultWindow() = default;

void ZhaoCaiResultWindow::construct(const base::Value& args)
{
    // Has to come before configUI, which copies the numbers into the text and digits once; a later
    // change of _data would not show.
    _data = args.at(0);
}

std::string ZhaoCaiResultWindow::message(const base::Value& result)
{
    return "招财猫感受到了你的虔诚，将你献上的" + std::to_string(amount(result, "cost")) + "元宝变成了" +
           std::to_string(amount(result, "ybCount")) + "元宝！";
}

void ZhaoCaiResultWindow::initialize()
{
    addAtlas(ATLAS);
    addAtlas(NUMBER_ATLAS);
    QZPopupWindow::initialize();
}

void ZhaoCaiResultWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    // Adds on top of what is already there and records the part for dispose. A part added with
    // plain addChild would be missed by the loop there.
    const auto add = [this](std::shared_ptr<engine::display::DisplayObject> part) {
        addChild(part);
        _parts.push_back(std::move(part));
    };
    // Returns the picture scaled but not yet added, so the caller can use its final width and
    // height for placing.
    const auto image = [&](const char* name) {
        auto picture = QZUtil::getImage(name, atlas);
        picture->setScale(s);
        return picture;
    };

    const auto cat = image("icon");
    cat->setX(halved(_width - cat->width()));
    cat->setMy(40);
    add(cat);
    const auto flower = image("hua");
    flower->setX(cat->x() + cat->width() - 75 * s);
    flower->setY(cat->y() + 30 * s);
    add(flower);
    const auto panel = image("textSkin");
    panel->setX(halved(_width - panel->width()));
    // Starts below whichever reaches lower, cat or flower. With bottoms at 240 and 260 and s = 1,
    // the panel begins at 270.
    panel->setY(std::max(cat->y() + cat->height(), flower->y() + flower->height()) + 10 * s);
    add(panel);

    // The field is 10 * s narrower than the panel and shifted by 5 * s, which leaves an equal
    // margin on both sides.
    _text = base::make<engine::text::TextField>(std::int32_t(panel->width() - 10 * s), std::int32_t(panel->height()),
                                                message(_data), "Verdana", fonts::FontSize::NORMAL(), 0xF2CD6F, false);
    _text->setHAlign("left");
    _text->setVAlign("center");
    _text->setTouchable(false);
    _text->setX(panel->x() + 5 * s);
    _text->setY(panel->y());
    add(_text);

    // Below the panel, centred as one row: the caption, the gold mark and the amount received.
    const auto caption = image("text");
    std::vector<std::shared_ptr<engine::display::DisplayObject>> row{caption};
    if (const auto& icons = GameUI::atlas_icon()) { // the interface root loads it before any screen
        auto gold = QZUtil::getImage("icon_gold", icons);
        gold->setScale(s);
        row.push_back(gold);
    }
    _digits = common::QZCommonUI::getNumberImage(amount(_data, "ybCount"), getAtlas(NUMBER_ATLAS), "red_");
    row.push_back(_digits);
    const double gap = 10 * s;
    // Starts at minus one gap because the loop adds a gap for every part. Widths 100, 30 and 60
    // with a gap of 10 give 210, that is 190 plus the two inner gaps. Without the gold mark the
    // row simply gets shorter and stays centred.
    double rowWidth = -gap;
    double rowHeight = 0;
    for (const auto& part : row) {
        rowWidth += part->width() + gap;
        rowHeight = std::max(rowHeight, part->height());
    }
    const double rowTop = panel->y() + panel->height() + 20 * s;
    double x = halved(_width - rowWidth);
    for (const auto& part : row) {
        part->setX(x);
        // Centres each part on the tallest one: in a row 40 high, a part 20 high moves down by 10.
        part->setY(rowTop + (rowHeight - part->height()) / 2);
        x += part->width() + gap;
        add(part);
    }

    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->setX(halved(_width - _okBtn->width()));
    _okBtn->setY(_height - _okBtn->height() - 50 * s);
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ZhaoCaiResultWindow::okHandler));
}

void ZhaoCaiResultWindow::okHandler(engine::events::Event*)
{
    const auto self = sharedAs<ZhaoCaiResultWindow>(); // closing disposes it
    closeWindow();
}

void ZhaoCaiResultWindow::dispose()
{
    // The check lets dispose run before configUI has made the button, or a second time. The
    // listener is rebuilt from the same object and method so that it matches the registered one.
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &ZhaoCaiResultWindow::okHandler));
        _okBtn->removeFromParent(true);
        _okBtn.reset();
    }
    for (const auto& part : _parts) part->removeFromParent(true);
    _parts.clear();
    _text.reset();
    _digits.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
