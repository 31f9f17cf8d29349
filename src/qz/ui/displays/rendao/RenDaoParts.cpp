/*
 * Builds the pieces that item rows, cells and pop-ups share. itemRowHead puts the common start of
 * a row together from regionImage and itemText; each text and the icon is placed from the part
 * before it, so shifting the cell shifts them all. The attribute helpers split an item's keys and
 * format its values by index, and the last two functions open another screen for an item. Nothing
 * is kept here between calls: the state of a tap belongs to the caller.
 */
#include "qz/ui/displays/rendao/RenDaoParts.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RegionStandIn.h"
#include "qz/common/RenDaoItem.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/TapRule.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "qz/ui/displays/rendao/RenDaoShengJiRules.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <limits>
#include <utility>

namespace qz::ui::displays::rendao {

std::shared_ptr<engine::text::TextField> itemText(double width, double height, const std::string& text,
                                                  std::int32_t size, std::uint32_t colour, const char* hAlign)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana", size,
                                                     colour, false);
    field->setHAlign(hAlign);
    field->setTouchable(false);
    return field;
}

ItemRowHead itemRowHead(engine::display::DisplayObjectContainer& row,
                        const std::shared_ptr<qz::common::RenDaoItem>& item, std::string_view atlasName,
                        std::int32_t count,
                        const base::Callback<void(engine::events::Event*, const base::Value&)>& onCellTouch)
{
    constexpr std::uint32_t kWhite = 0xFFFFFE;
    const double s = qz::common::Constants::uiScale();
    ItemRowHead head;
    head.bg = regionImage("rendao_cell_bg", item->atlas, atlasName);
    head.bg->setScale(s);
    // Set after the scale, so that this height has the last word: the plate is 192 u high whatever
    // the region's own height.
    head.bg->setHeight(192 * s);
    row.addChild(head.bg);

    head.cell = base::make<RenDaoCell>(item->itemid, item->poolid, true);
    head.cell->setX(25 * s);
    head.cell->setY(45 * s);
    head.cell->setData(item);
    head.cell->setFengYin(false);
    head.cell->setCount(count);
    head.cell->addEventListener(engine::events::TouchEvent::TOUCH, onCellTouch);
    row.addChild(head.cell);

    // With a scale of 1 and text fields 45 high, the cell's corner (25, 45) puts the name at (175,
    // 45), the grade text at (175, 90) and the icon at (265, 95).
    head.name = itemText(200 * s, 45 * s, item->name, fonts::FontSize::NORMAL(), kWhite, "left");
    head.name->setX(head.cell->x() + 150 * s);
    head.name->setY(head.cell->y());
    row.addChild(head.name);

    head.apt = itemText(110 * s, 45 * s, "品质：", fonts::FontSize::NORMAL(), kWhite, "left");
    head.apt->setX(head.name->x());
    head.apt->setY(head.name->y() + head.name->height());
    row.addChild(head.apt);

    head.aptIcon = regionImage("icon_apt_" + std::to_string(item->apt), GameUI::atlas_icon(), "ui_icon");
    head.aptIcon->setScale(s);
    head.aptIcon->setX(head.apt->x() + 90 * s);
    head.aptIcon->setY(head.apt->y() + 5 * s);
    row.addChild(head.aptIcon);
    return head;
}

std::shared_ptr<components::QZIconLabel> attributeLabel(double width, const std::string& key, const std::string& text)
{
    auto label =
        base::make<components::QZIconLabel>(width, fonts::FontSize::getFontSizeFromPC(5), 0xFFFFFE, "Verdana", "left");
    label->setIcon(key);
    label->setText(text);
    label->setTouchable(false);
    return label;
}

// touchId and begin carry a touch from one event to the next, so a row must keep them and pass the
// same ones each time. An event of another kind, or a row that is off the stage, is no tap and
// leaves both as they were.
bool sidewaysTap(engine::events::Event* event, const engine::display::DisplayObject& row, std::int32_t& touchId,
                 std::optional<base::Point>& begin)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* current = row.stage();
    if (!touches || !current) return false;
    // No release distance, no scrolling: only the sideways movement counts.
    bool scrolled = false;
    return components::TapRule::follow(*touches, *current, touchId, scrolled, begin,
                                       std::numeric_limits<double>::infinity());
}

std::shared_ptr<kit::layout::VerticalLayout> listLayout(const char* verticalAlign)
{
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(verticalAlign);
    layout->setHorizontalAlign("center");
    layout->setGap(qz::common::QZUtil::numberDPITransPC(2));
    return layout;
}

double truncatedHalf(double value)
{
    // The finite test comes first because casting NaN or infinity to an integer is undefined; a
    // finite value must still fit 32 bits. The shift rounds down: 139.9 becomes 139 and then 69,
    // while -3.5 becomes -3 and then -2.
    return std::isfinite(value) ? double(std::int32_t(value) >> 1) : 0;
}

std::shared_ptr<engine::display::Image> regionImage(std::string_view name,
                                                    const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    std::string_view atlasName, bool touchable)
{
    if (atlas) return qz::common::QZUtil::getImage(name, atlas, touchable);
    auto image = base::make<engine::display::Image>(qz::common::RegionStandIn::missing(atlasName, name));
    image->setTouchable(touchable);
    return image;
}

std::vector<std::string> attributeKeys(const std::string& attType)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = attType.find(';', from);
        // For "attack;hp" the first pass takes 6 characters from 0 and goes on at 7. The second
        // finds no separator, and substr cuts the huge count that results to the rest, "hp". A
        // trailing ";" adds an empty key.
        out.push_back(attType.substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::int64_t attributeValue(const qz::common::RenDaoItem& item, std::size_t index)
{
    return shengji::attributeAt(item, index, item.level);
}

std::string attributeText(const qz::common::RenDaoItem& item, std::size_t index)
{
    return "+" + std::to_string(attributeValue(item, index));
}

std::string whiteKey(const std::string& key)
{
    if (key == "attack" || key == "define" || key == "hp" || key == "mp") return key + "_white";
    return key;
}

void openInfo(std::shared_ptr<qz::common::RenDaoItem> item)
{
    qz::ui::common::QZPopUpManager::addPopUp(base::make<RenDaoInfoPopWindow>(std::move(item), "", nullptr), true);
}

void openLevelUp(std::shared_ptr<qz::common::RenDaoItem> item, const char* enterType)
{
    // The item is chosen before the page is swapped, so that the choice is in place when the
    // level-up page opens. Without the manager the swap still takes place.
    if (auto* rendao = data::manager<data::RenDaoManager>()) {
        rendao->enterType = enterType;
        rendao->chooseForLevelUp(std::move(item));
    }
    data::ManagerSupport::swapPage("0504");
}

} // namespace qz::ui::displays::rendao
