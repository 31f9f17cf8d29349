/*
 * Builds and fills the parts that list rows share, and reads their loosely typed records with
 * fallbacks for missing fields. An equipment row first calls addBagRowHead, then addBagRowCaptions
 * with the placed name field, and after that showBagPiece for each record; the last one reads
 * positions from the captions, so the order matters. The functions keep no state of their own: the
 * row holds the returned structs and passes them back. Pictures that cannot be found come back as
 * null, and the layout code carries on without them.
 */
#include "qz/ui/components/listRender/RowParts.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <optional>

namespace qz::ui::components::listRender {

using game::handlers::GameHandle;

// The null test comes before the comparison, so a null reaches the base class even when the row is
// already empty. A record changed in place still compares equal and is skipped here, unless the
// row has set refillsSameRecord_.
void RecordRow::setData(const base::Value& value)
{
    if (!refillsSameRecord_ && !value.isNullish() && value == _data) return;
    QzListRender::setData(value);
}

std::shared_ptr<engine::text::TextField> rowText(const TextStyle& style, std::string_view text)
{
    auto field = base::make<engine::text::TextField>(style.width, style.height, text, "Verdana", 12, 0);
    field->setHAlign(style.hAlign);
    field->setVAlign(style.vAlign);
    // The constructor above already passed 0 as the colour, so black needs no second call.
    if (style.color != 0) field->setColor(style.color);
    field->setFontSize(style.fontSize);
    field->setBold(style.bold);
    field->setTouchable(false);
    return field;
}

// The pointer does not own the data centre. Fetch it again for each use and test it for null
// instead of storing it.
game::dataCenter::DataCenter* dataCenter()
{
    return GameHandle::getInstance().data().get();
}

std::int32_t playerLevel()
{
    const auto* data = dataCenter();
    return data && data->player ? data->player->level : 0;
}

// Without an interface root the switch is dropped silently; nothing is queued for later.
void swapPage(const std::string& code)
{
    if (const auto root = GameHandle::getInstance().ui()) root->swapPage(code);
}

// When the content already holds an EquipData, the caller shares that object and its changes show
// everywhere. Otherwise it gets a fresh record read from the fields, and changes to that do not
// flow back.
std::shared_ptr<net::data::player::EquipData> equipOf(const base::Value& content)
{
    return recordOf<net::data::player::EquipData>(content);
}

std::shared_ptr<net::data::player::RoleData> roleOf(const base::Value& content)
{
    return recordOf<net::data::player::RoleData>(content);
}

// Climbs the parent chain from `part` until it meets `object` or runs out of parents. The cast
// from void does no pointer adjustment, so `part` must have been a DisplayObject pointer when it
// was turned into void. Null on either side gives false.
bool within(const void* part, const engine::display::DisplayObject* object)
{
    if (!part || !object) return false;
    for (const auto* at = static_cast<const engine::display::DisplayObject*>(part); at; at = at->parent()) {
        if (at == object) return true;
    }
    return false;
}

// A field that is present but null also gives the empty text, so the word "null" is not shown in a
// row.
std::string field(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) && !record.get(name).isNullish() ? record.get(name).toString() : "";
}

double number(const base::Value& record, const char* name)
{
    return record.isObject() && record.has(name) ? record.get(name).toNumber() : 0;
}

std::int32_t integer(const base::Value& record, const char* name)
{
    return toInt32(number(record, name));
}

// Goes through base::Value so that doubles convert by the same rule as record fields, for example
// 3.7 to 3. A plain C++ cast would be undefined for NaN or values out of range.
std::int32_t toInt32(double value)
{
    return base::Value(value).toInt();
}

std::shared_ptr<engine::display::Image> refineBadge(const base::Value& record, double x, double y)
{
    const auto level = integer(record, "jingLianLevel");
    // Levels 1 to 10 go on to the texture lookup, so level 3 asks for "dengjie_3"; a missing field
    // reads as 0 and stops here.
    if (level <= 0 || level > 10) return nullptr;
    auto badge = cellPictures::refine("dengjie_" + std::to_string(level), false);
    if (!badge) return nullptr;
    badge->setScale(0.8 * qz::common::Constants::uiScale());
    badge->setX(x);
    badge->setY(y);
    return badge;
}

std::int64_t shownGrade(const base::Value& record)
{
    // With `apt` 4 and `advanceLevel` 12, floor(12 / 5) is 2 and the shown grade is 2. The
    // subtraction runs in 64 bits, so extreme field values cannot overflow it. The result has no
    // lower limit here.
    return std::int64_t(integer(record, "apt")) - toInt32(std::floor(number(record, "advanceLevel") / 5));
}

std::shared_ptr<QZButton> pageButton(const PageAtlas& atlas, std::string_view up, std::string_view down,
                                     std::string_view disabled)
{
    auto btn = base::make<QZButton>();
    // Each skin is set only when its texture was found; a missing one leaves the button's own
    // setting for that state alone.
    if (auto skin = cellPictures::fromAtlas(atlas, up, false)) btn->setDefaultSkin(skin);
    if (auto skin = cellPictures::fromAtlas(atlas, down, false)) btn->setDownSkin(skin);
    if (!disabled.empty()) {
        if (auto skin = cellPictures::fromAtlas(atlas, disabled, false)) btn->setDisabledSkin(skin);
    }
    return btn;
}

std::shared_ptr<engine::display::Image> bagRowPlate(const PageAtlas& atlas)
{
    const double u = qz::common::Constants::uiScale();
    auto bg = cellPictures::fromAtlas(atlas, "qz_ui_disciple_bg", false);
    if (!bg) return nullptr;
    bg->setScaleY(u);
    // Only the height follows u directly; the width is fitted to the stage. For a stage 640 wide
    // and u 1 it is 630.
    bg->setWidth(qz::common::Constants::StageWidth - 10 * u);
    bg->setMx(10);
    return bg;
}

// Makes a new plate on each call and does not remove an earlier one, so a row that changes its
// selection has to release the old plate itself.
std::shared_ptr<engine::display::Image> selectPlate(const PageAtlas& atlas, bool selected, QzListRender& row)
{
    auto bg = cellPictures::fromAtlas(atlas, selected ? "list_select" : "list_bg", true);
    if (!bg) return nullptr;
    bg->setScaleX(qz::common::Constants::RationScreenWidth);
    bg->setScaleY(qz::common::Constants::RationScreenHeight);
    bg->addEventListener(engine::events::TouchEvent::TOUCH,
                         engine::events::EventDispatcher::Listener(&row, &QzListRender::touchEventHandle));
    row.addChildAt(bg, 0);
    // Centring reads the width, so it has to come after the scale is set.
    bg->setX((qz::common::Constants::StageWidth - bg->width()) * 0.5);
    return bg;
}

BagRowHead addBagRowHead(QzListRender& row, const PageAtlas& atlas)
{
    const double u = qz::common::Constants::uiScale();
    BagRowHead head;
    if ((head.plate = bagRowPlate(atlas))) row.addChild(head.plate);
    head.name = rowText({std::int32_t(300 * u), std::int32_t(40 * u), double(fonts::FontSize::NORMAL())});
    head.name->setMx(160);
    head.name->setMy(10);
    row.addChild(head.name);
    head.state = rowText(
        {std::int32_t(250 * u), std::int32_t(40 * u), double(fonts::FontSize::LITTLE_SMALL()), "left", "top", 0});
    // Copies the name's y, so the name must be placed first. The x comes from the plate: with a
    // plate 630 wide and u 1 it is 315 - 10 = 305, and without a plate it is -10 u.
    head.state->setY(head.name->y());
    head.state->setX((head.plate ? head.plate->width() : 0) * 0.5 - 10 * u);
    row.addChild(head.state);
    return head;
}

void addActionButton(QzListRender& row, const std::shared_ptr<QZButton>& btn, double plateWidth, double plateHeight,
                     const engine::events::EventDispatcher::Listener& trigger, double x)
{
    // NaN marks "no x given" and must be tested with isnan, because it does not compare equal even
    // to itself. A plate 630 wide, a button 100 wide and u 1 give 630 - 100 - 35 = 495. The
    // button's size is read here, so it must be settled before the call.
    btn->setX(std::isnan(x) ? plateWidth - btn->width() - 35 * qz::common::Constants::uiScale() : x);
    btn->setY((plateHeight - btn->height()) * 0.5);
    btn->addEventListener(engine::events::Event::TRIGGERED, trigger);
    row.addChild(btn);
}

std::shared_ptr<QZIconLabel> rowIconLabel(std::string_view font)
{
    auto label = base::make<QZIconLabel>(150 * qz::common::Constants::uiScale(), fonts::FontSize::LITTLE_SMALL(),
                                         0x5C442A, std::string(font), "left");
    label->setTouchable(false);
    return label;
}

// Reads the name's position once, so the name must already be in place and moving it later does
// not move the captions. With the name at (160, 10) and u 1, the grade caption is at (165, 50),
// the level at (275, 50), the attribute line at (165, 75) and the price caption at (165, 110).
BagRowCaptions addBagRowCaptions(QzListRender& row, const PageAtlas& atlas, const engine::text::TextField& name)
{
    const double u = qz::common::Constants::uiScale();
    const auto label = [] { return rowIconLabel(fonts::FontManager::labelFont()->name()); };
    BagRowCaptions c;
    const double captionX = name.x() + 5 * u;
    const double qualityY = name.y() + 40 * u;
    if ((c.qualityLabel = cellPictures::fromAtlas(atlas, "label_quality", false))) {
        c.qualityLabel->setScale(u);
        c.qualityLabel->setX(captionX);
        c.qualityLabel->setY(qualityY);
        row.addChild(c.qualityLabel);
    }

    c.levelLabel = label();
    c.levelLabel->setIcon("label_level", atlas ? qz::common::QZUtil::AtlasArg(atlas) : std::string());
    c.levelLabel->setY(qualityY);
    c.levelLabel->setX(captionX + 110 * u);
    row.addChild(c.levelLabel);

    const double priceY = c.levelLabel->y() + 60 * u;
    if ((c.priceLabel = cellPictures::fromAtlas(atlas, "label_price", false))) {
        c.priceLabel->setScale(u);
        c.priceLabel->setX(captionX);
        c.priceLabel->setY(priceY);
        row.addChild(c.priceLabel);
    }

    c.priceTxt = label();
    c.priceTxt->setIcon("gold");
    c.priceTxt->setTouchable(false);
    c.priceTxt->setY(priceY - 4);
    // Without the price caption the worth moves left to the captions' edge.
    c.priceTxt->setX(captionX + (c.priceLabel ? c.priceLabel->width() : 0));
    row.addChild(c.priceTxt);

    c.attLabel = label();
    c.attLabel->setX(captionX);
    c.attLabel->setY(qualityY + 25 * u);
    row.addChild(c.attLabel);
    // Taps on a caption reach the plate below it.
    for (const auto& part : {std::shared_ptr<engine::display::DisplayObject>(c.qualityLabel),
                             std::shared_ptr<engine::display::DisplayObject>(c.levelLabel),
                             std::shared_ptr<engine::display::DisplayObject>(c.priceLabel),
                             std::shared_ptr<engine::display::DisplayObject>(c.attLabel)}) {
        if (part) part->setTouchable(false);
    }
    return c;
}

void showBagPiece(QzListRender& row, const BagRowHead& head, const BagRowCaptions& captions, BagRowPieces& pieces,
                  const base::Value& r)
{
    const double u = qz::common::Constants::uiScale();
    head.name->setText(field(r, "name"));
    captions.priceTxt->setText(field(r, "price"));
    captions.levelLabel->setText(field(r, "level"));

    // The old pieces go before their pointers are overwritten below; otherwise they would stay on
    // the row under the new ones.
    cellPictures::release(pieces.cell);
    cellPictures::release(pieces.qualityIcon);
    cellPictures::release(pieces.jinglianIcon);

    // A missing or null uid is passed as "no value", which keeps it apart from an empty text.
    const auto uid = r.isObject() && r.has("uid") && !r.get("uid").isNullish()
                         ? std::optional<std::string>(r.get("uid").toString())
                         : std::nullopt;
    pieces.cell = base::make<EquipIcon>(integer(r, "equip_id"), integer(r, "poolid"), false, uid, false, 0);
    pieces.cell->addEventListener(engine::events::TouchEvent::TOUCH,
                                  engine::events::EventDispatcher::Listener(&row, &QzListRender::touchEventHandle));
    row.addChild(pieces.cell);
    pieces.cell->setMx(35);
    pieces.cell->setMy(15);

    const auto& quality = captions.qualityLabel;
    if ((pieces.qualityIcon = cellPictures::icon("icon_apt_" + std::to_string(shownGrade(r)), false))) {
        // Without the grade caption, the name's x plus 5 u and the level label's y give the same
        // corner where the caption would have stood.
        pieces.qualityIcon->setX(quality ? quality->x() + quality->width() : head.name->x() + 5 * u);
        pieces.qualityIcon->setY((quality ? quality->y() : captions.levelLabel->y()) - 5);
        pieces.qualityIcon->setScale(u);
        row.addChild(pieces.qualityIcon);
    }

    // Stands under the level and level with the attribute line. A null result also clears the
    // pointer, so a piece without a badge keeps none from the record before.
    if ((pieces.jinglianIcon = refineBadge(r, captions.levelLabel->x(), captions.attLabel->y())))
        row.addChild(pieces.jinglianIcon);

    head.state->setText(number(r, "teamMember") == -1 ? "" : "已装备于" + field(r, "teamMemberName"));
    captions.attLabel->setIcon(field(r, "attrType"));
    captions.attLabel->setText(std::to_string(integer(r, "attr")));
}

// The gem switch is read at each opening, so a change of it takes effect with the next tap. The
// panel is created even when the content yields no piece, and is then given null.
void openPieceDetails(QzListRender& row, const base::Value& record)
{
    const auto equip = equipOf(record.isObject() ? record.get("content") : base::Value());
    std::shared_ptr<engine::display::DisplayObject> panel;
    if (qz::common::SwitchConfig::values().openBaoShi) {
        panel = base::make<displays::baoshi::GemstoneItemInfoPopWindow>(equip, 4, true, "装备信息");
    } else {
        panel = base::make<displays::equip::EquipInfoPanel>(equip, 1, "装备信息");
    }
    qz::ui::common::QZPopUpManager::addPopUp(panel, true);
    if (const auto list = row.ownerList()) list->stopScrolling();
}

} // namespace qz::ui::components::listRender
