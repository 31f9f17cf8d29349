/*
 * Two kinds of list row build their lasting captions, pictures and buttons once in initialize,
 * then applyData writes each record's texts into them and remakes the parts whose picture or
 * presence depends on the record. The helpers in the unnamed namespace serve both rows, so
 * attributes, seal mark and details popup come from the same record fields. Positions are chained:
 * a part reads the x and y of one placed before it, so the order of the steps matters. Both
 * initialize and applyData end in flatten(), after the last child has been added.
 */
#include "qz/ui/components/listRender/SkillListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

// Turns layout units into stage units; at a scale of 0.5, units(40) is 20.
double units(double n)
{
    return n * Constants::uiScale();
}

// A caption of the picker row; it takes no touches, so a tap on it reaches the row's plate.
std::shared_ptr<QZIconLabel> label(double width, const std::string& font)
{
    auto made = base::make<QZIconLabel>(width, FontSize::LITTLE_SMALL(), 0x5C442A, font, "left");
    made->setTouchable(false);
    return made;
}

// The details of the record's skill (its `content`), modal: index 0, the title, no seclusion
// record, the player's own skill, its seal slots shown.
void showSkillInfo(const base::Value& record)
{
    // A record that is no object counts as having no content, and a skill that cannot be read goes
    // on as an explicit null, so the later arguments keep their places in the array.
    const auto skill =
        recordOf<net::data::player::SkillData>(record.isObject() ? record.get("content") : base::Value());
    qz::ui::data::Screens::popUp(
        "SkillInfoPanel",
        base::Value::array({skill ? base::Value(skill) : base::Value(nullptr), 0, "忍术信息", nullptr, true, true}));
}

// The main attribute: the kind's icon, the value and the kind's words.
void showAttribute(QZIconLabel& att, const base::Value& r)
{
    att.setIcon(field(r, "skillType"));
    att.setText(field(r, "attr") + " " + field(r, "skillTypeName"));
}

// The second attribute, 100 u right of the main one, when the record has one (`when`).
std::shared_ptr<QZIconLabel> secondAttribute(const base::Value& r, const char* when, double width,
                                             const QZIconLabel& att)
{
    // The caller names the field that decides, as the two rows test different ones. A missing
    // field and a null one both mean no label, while a value of 0 still gets one.
    if (!r.isObject() || !r.has(when) || r.get(when).isNullish()) return nullptr;
    auto dual = label(width, "Verdana");
    // The place is copied from the main label at this moment and does not follow it later, so that
    // label must already be in position.
    dual->setX(att.x() + units(100));
    dual->setY(att.y());
    dual->setIcon(field(r, "skillDualType"));
    dual->setText(field(r, "dualAttr") + " " + field(r, "skillDualTypeName"));
    return dual;
}

// The seal mark at the icon's top right, when a seal is set in the skill.
std::shared_ptr<engine::display::Image> keyingMark(const base::Value& r, const engine::display::DisplayObject& icon)
{
    // Null stands for "no mark", either because no seal is set or because the picture was not
    // found; callers test it before addChild.
    if (!r.isObject() || !r.get("hasEquipedTaBen").toBool()) return nullptr;
    auto mark = cellPictures::icon("keying_icon", false);
    if (!mark) return nullptr;
    mark->setScale(Constants::uiScale());
    // Measured from the icon's current position, so the icon has to be placed before this is
    // called.
    mark->setX(icon.x() + units(70));
    mark->setY(icon.y());
    return mark;
}

} // namespace

// --- SkillListRender ------------------------------------------------------------------------

SkillListRender::SkillListRender() : RecordRow(false) {}

double SkillListRender::height() const
{
    return units(150);
}

void SkillListRender::initialize()
{
    RecordRow::initialize();
    const auto atlas = qz::ui::common::ScreenAtlases::of("SkillPage");
    // Index 0 puts the plate beneath whatever the row already holds. The plate can be null, in
    // which case its measures count as 0 and the layout still runs through.
    if ((_bg = bagRowPlate(atlas))) addChildAt(_bg, 0);
    const double bgWidth = _bg ? _bg->width() : 0, bgHeight = _bg ? _bg->height() : 0;

    // The casts cut off fractions: at a scale of 0.75, units(250) is 187.5 and the field becomes
    // 187 wide.
    _nameTxt = rowText({std::int32_t(units(300)), std::int32_t(units(40)), double(FontSize::NORMAL())});
    _nameTxt->setMx(165);
    _nameTxt->setMy(10);
    addChild(_nameTxt);

    _stateTxt = rowText(
        {std::int32_t(units(250)), std::int32_t(units(40)), double(FontSize::LITTLE_SMALL()), "left", "top", 0});
    _stateTxt->setX(bgWidth / 2 - units(10));
    _stateTxt->setY(_nameTxt->y());
    addChild(_stateTxt);

    // Worked out even if the quality picture is missing, so the parts below keep their places
    // without it. With the name at y 10 and a scale of 1, quality and level sit at 50, the
    // attributes at 75 and the price picture at 110.
    double qualityX = _nameTxt->x(), qualityY = _nameTxt->y() + units(40);
    if ((_qualityLabel = cellPictures::fromAtlas(atlas, "label_quality", false))) {
        _qualityLabel->setScale(Constants::uiScale());
        _qualityLabel->setX(qualityX);
        _qualityLabel->setY(qualityY);
        addChild(_qualityLabel);
    }
    const std::string labelFont = fonts::FontManager::labelFont()->name();
    _levelLabel = rowIconLabel(labelFont);
    if (atlas) _levelLabel->setIcon("label_level", atlas);
    _levelLabel->setX(qualityX + units(160));
    _levelLabel->setY(qualityY);
    addChild(_levelLabel);

    double priceY = _levelLabel->y() + units(60);
    if ((_priceLabel = cellPictures::fromAtlas(atlas, "label_price", false))) {
        _priceLabel->setScale(Constants::uiScale());
        _priceLabel->setX(_nameTxt->x());
        _priceLabel->setY(priceY);
        addChild(_priceLabel);
    }
    _priceTxt = rowIconLabel(labelFont);
    _priceTxt->setIcon("gold");
    _priceTxt->setTouchable(false);
    _priceTxt->setX(_nameTxt->x() + units(80));
    _priceTxt->setY(priceY - 4);
    addChild(_priceTxt);

    _attLabel = rowIconLabel("Verdana");
    _attLabel->setX(qualityX);
    _attLabel->setY(qualityY + units(25));
    addChild(_attLabel);

    _strengthBtn = pageButton(atlas, "btn_think", "btn_think1", "btn_think_disabled");
    _strengthBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &SkillListRender::onTrigger));
    // The button's own size is needed here, so it is made first. On a plate of 600 by 150 at scale
    // 1, a button of 100 by 50 lands at x 475, y 50: 25 from the right edge and centred in height.
    _strengthBtn->setX(bgWidth - _strengthBtn->width() - units(25));
    _strengthBtn->setY((bgHeight - _strengthBtn->height()) / 2);
    addChild(_strengthBtn);
    flatten();
}

// Uses the captions without testing them, so initialize must have run before the first record
// arrives.
void SkillListRender::applyData()
{
    const base::Value& r = _data;
    _nameTxt->setText(field(r, "name"));
    _priceTxt->setText(field(r, "price"));
    _levelLabel->setText(field(r, "level"));

    // The old pieces are released before their members are overwritten; afterwards the row would
    // have no handle left to remove them by, and they would stay under the new ones.
    cellPictures::release(_cell);
    cellPictures::release(_qualityIcon);
    _cell = base::make<SkillIcon>(integer(r, "skill_id"), integer(r, "poolid"), 1);
    // The icon is a new object for each record, so the listener has to be attached again each
    // time.
    _cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SkillListRender::touchEventHandle));
    _cell->setMx(35);
    _cell->setMy(15);
    addChild(_cell);
    // The grade is part of the picture's name: an apt of 3 asks for "icon_apt_3". If there is no
    // such picture, the row goes without a grade mark.
    if ((_qualityIcon = cellPictures::icon("icon_apt_" + field(r, "apt"), false))) {
        _qualityIcon->setX(_nameTxt->x() + 60);
        _qualityIcon->setY((_qualityLabel ? _qualityLabel->y() : _nameTxt->y() + units(40)) - 5);
        addChild(_qualityIcon);
    }
    _strengthBtn->setIsEnabled(number(r, "level") < 10);
    // Only -1 means that nobody wears the skill; any other number, 0 included, shows the wearer's
    // name.
    _stateTxt->setText(integer(r, "teamMember") == -1 ? "" : "已装备于" + field(r, "teamMemberName"));
    showAttribute(*_attLabel, r);

    // Released even when the new record has no second attribute, as the label of the previous
    // record would otherwise remain beside the new main one.
    cellPictures::release(_dualAttLabel);
    if ((_dualAttLabel = secondAttribute(r, "dualAttr", 150, *_attLabel))) addChild(_dualAttLabel);
    cellPictures::release(_keyingIcon);
    // Comes after the new icon has been placed, since the mark takes its position from it.
    if ((_keyingIcon = keyingMark(r, *_cell))) addChild(_keyingIcon);
    flatten();
}

// Reacts only when the icon itself is the object whose listener is running. The list is stopped so
// that it does not scroll on beneath the modal details; a row without an owner list just skips
// that.
void SkillListRender::onTouch(engine::events::TouchEvent* event)
{
    if (!event || !_cell || event->currentTarget() != _cell.get()) return;
    showSkillInfo(_data);
    if (const auto list = ownerList()) list->stopScrolling();
}

// The atlas is cleared before the record is handed over, and the selection is stored before the
// page is swapped, so that the new page can find it on opening.
void SkillListRender::onTrigger(engine::events::Event* event)
{
    if (!event || !_strengthBtn || event->currentTarget() != _strengthBtn.get()) return;
    if (_data.isObject() && _data.has("atlas") && !_data.get("atlas").isNullish()) _data.set("atlas", nullptr);
    // The skill data manager's selection fields (the real manager's; none while the stub stands).
    if (auto* skills = data::manager<data::SkillDataManager>()) {
        // The result of an earlier comprehension is cleared together with the new choice, so the
        // two cannot be mixed. Without a manager nothing is stored, yet the page still opens.
        skills->selectThinkSkill = _data;
        skills->thinkResultSkill = nullptr;
    }
    swapPage("02010301");
}

void SkillListRender::dispose()
{
    cellPictures::release(_bg, _cell, _nameTxt, _stateTxt, _qualityLabel, _levelLabel, _priceLabel, _priceTxt,
                          _strengthBtn, _qualityIcon, _attLabel, _dualAttLabel, _keyingIcon);
    RecordRow::dispose();
}

// --- SkillSelectListRender ------------------------------------------------------------------

SkillSelectListRender::SkillSelectListRender()
{
    // Lets a record the row already holds fill it again, so changes made inside that record become
    // visible.
    refillsSameRecord_ = true;
}

double SkillSelectListRender::width() const
{
    return units(606);
}

double SkillSelectListRender::height() const
{
    return units(160);
}

// Chooses the plate's picture by the current selection state. It does not release an earlier
// plate, so a caller that replaces one must do that first; if the picture is missing, _bg is left
// as it was.
void SkillSelectListRender::makeBackground()
{
    auto bg = cellPictures::fromAtlas(qz::ui::common::ScreenAtlases::of("SkillSelectPage"),
                                      _isSelected ? "list_select" : "list_bg", true);
    if (!bg) return;
    bg->setScale(Constants::uiScale());
    bg->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SkillSelectListRender::touchEventHandle));
    addChildAt(bg, 0);
    // Centred on the stage: a plate 600 wide on a stage of 640 starts at x 20.
    bg->setX((Constants::StageWidth - bg->width()) / 2);
    _bg = bg;
}

void SkillSelectListRender::initialize()
{
    PickerRow::initialize();
    const auto atlas = qz::ui::common::ScreenAtlases::of("SkillSelectPage");
    // The base's initialize may already have made the plate; a second call would lay another one
    // over it.
    if (!_bg) makeBackground();
    const double bgX = _bg ? _bg->x() : 0, bgWidth = _bg ? _bg->width() : 0, bgHeight = _bg ? _bg->height() : 0;
    const std::string commonFont = fonts::FontManager::commonFont()->name();

    _nameTxt = rowText(
        {std::int32_t(units(250)), std::int32_t(units(40)), double(FontSize::NORMAL()), "left", "top", 0, true});
    _nameTxt->setX(bgX + units(155));
    _nameTxt->setY(units(8));
    addChild(_nameTxt);

    _stateTxt = rowText(
        {std::int32_t(units(300)), std::int32_t(units(40)), double(FontSize::LITTLE_SMALL()), "left", "top", 0xFF0000});
    _stateTxt->setX(bgX + bgWidth / 2 + units(40));
    _stateTxt->setY(_nameTxt->y());
    addChild(_stateTxt);

    // At a scale of 1 the name is at y 8, which puts quality and level at 48, the attributes at
    // 78, the price picture at 118 and its value at 113. Moving the name moves all of these.
    const double qualityX = _nameTxt->x(), qualityY = _nameTxt->y() + units(40);
    if ((_qualityTxt = cellPictures::fromAtlas(atlas, "label_quality", false))) {
        _qualityTxt->setScale(Constants::uiScale());
        _qualityTxt->setX(qualityX);
        _qualityTxt->setY(qualityY);
        addChild(_qualityTxt);
    }
    _levelLabel = label(150, commonFont);
    if (atlas) _levelLabel->setIcon("label_level", atlas);
    _levelLabel->setX(qualityX + units(160));
    _levelLabel->setY(qualityY);
    addChild(_levelLabel);

    _attLabel = label(250, "Verdana");
    _attLabel->setX(_nameTxt->x());
    _attLabel->setY(qualityY + units(30));
    addChild(_attLabel);

    const double priceY = _attLabel->y() + units(40);
    if ((_priceIcon = cellPictures::fromAtlas(atlas, "label_price", false))) {
        _priceIcon->setScale(Constants::uiScale());
        _priceIcon->setX(_nameTxt->x());
        _priceIcon->setY(priceY);
        addChild(_priceIcon);
    }
    _priceLabel = label(150, commonFont);
    _priceLabel->setIcon("gold");
    _priceLabel->setTouchable(false);
    _priceLabel->setX(_nameTxt->x() + units(50));
    _priceLabel->setY(priceY - units(5));
    addChild(_priceLabel);

    _check = base::make<PointRadioBox>(atlas);
    _check->addEventListener(engine::events::TouchEvent::TOUCH,
                             Listener(this, &SkillSelectListRender::touchEventHandle));
    // Counted from the plate's right edge to the radio point's left one: a plate 600 wide at x 20
    // gives x 470 at scale 1.
    _check->setX(bgX + bgWidth - units(150));
    _check->setY((bgHeight - _check->height()) / 2);
    addChild(_check);
    flatten();
}

void SkillSelectListRender::applyData()
{
    const base::Value& r = _data;
    cellPictures::release(_qualityIcon);
    cellPictures::release(_cell);
    _cell = base::make<SkillIcon>(integer(r, "skill_id"), integer(r, "poolid"), 1);
    _cell->addEventListener(engine::events::TouchEvent::TOUCH,
                            Listener(this, &SkillSelectListRender::touchEventHandle));
    // Must be set before keyingMark reads it below; at a scale of 1 the seal mark then lands at x
    // 110, y 25.
    _cell->setX(units(40));
    _cell->setY(units(25));
    addChild(_cell);

    _nameTxt->setText(field(r, "name"));
    _priceLabel->setText(field(r, "price"));
    _levelLabel->setText(field(r, "level"));
    if ((_qualityIcon = cellPictures::icon("icon_apt_" + field(r, "apt"), false))) {
        // Without the quality picture the grade mark falls back to the place that picture would
        // have had, computed from the name.
        const double qualityX = _qualityTxt ? _qualityTxt->x() : _nameTxt->x();
        const double qualityY = _qualityTxt ? _qualityTxt->y() : _nameTxt->y() + units(40);
        _qualityIcon->setScale(Constants::uiScale());
        _qualityIcon->setX(qualityX + units(50));
        _qualityIcon->setY(qualityY - units(5));
        addChild(_qualityIcon);
    }
    // Here an empty wearer's name decides that the skill is free; teamMember, which
    // SkillListRender checks for -1, is not looked at.
    const std::string wearer = field(r, "teamMemberName");
    _stateTxt->setText(wearer.empty() ? "" : "已装备于" + wearer);
    showAttribute(*_attLabel, r);

    cellPictures::release(_attLabel2);
    // The kind of the second attribute decides here, not its value, so a record with a
    // skillDualType gets the label even if dualAttr is missing.
    if ((_attLabel2 = secondAttribute(r, "skillDualType", 100, *_attLabel))) addChild(_attLabel2);
    cellPictures::release(_keyingIcon);
    if ((_keyingIcon = keyingMark(r, *_cell))) addChild(_keyingIcon);
    flatten();
}

// Null before the first record. The row keeps ownership and replaces the icon with each record, so
// the pointer should not be held across applyData.
QZCell* SkillSelectListRender::icon() const
{
    return _cell.get();
}

// Only opens the details; unlike SkillListRender::onTouch, it does not stop the list itself.
void SkillSelectListRender::openDetails()
{
    showSkillInfo(_data);
}

// The plate and the radio point are inherited members, so they are left to PickerRow::dispose.
void SkillSelectListRender::dispose()
{
    cellPictures::release(_cell, _nameTxt, _stateTxt, _qualityTxt, _levelLabel, _priceIcon, _priceLabel, _qualityIcon,
                          _attLabel, _attLabel2, _keyingIcon);
    PickerRow::dispose();
}

} // namespace qz::ui::components::listRender
