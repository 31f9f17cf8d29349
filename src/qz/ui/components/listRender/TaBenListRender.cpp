/*
 * Fills the rows for whole seals and for seal fragments, one record at a time. The base lays out
 * the texts and plate in initialize; each applyData then writes the texts, has showSeal replace
 * the icon and grade image, swaps the pieces of its own kind and flattens last. The grade letter
 * picks the image, exchange value and fragments needed from one table. For whole seals a pick runs
 * from the check box through onTouch to setIsselected, which updates the record and the skill
 * manager's id list. For fragments the merge button leads through onHeChengHandler to a request.
 */
#include "qz/ui/components/listRender/TaBenListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/RowRequests.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

// Looked up again on each call and not held by the row, so callers deal with a missing atlas or
// picture each time.
cellPictures::AtlasPtr pageAtlas()
{
    return qz::ui::common::ScreenAtlases::of("SkillPage");
}

constexpr SealGrade kGrades[] = {
    {"A", "icon_apt_1", "1250", 10},
    {"B", "icon_apt_2", "500", 10},
    {"C", "icon_apt_3", "50", 5},
    {"D", "icon_apt_4", "0", 1},
};
// Needing 0 fragments is what marks an unknown grade: the fragment row tests `needed > 0` before
// it shows either a shortfall or a merge button.
constexpr SealGrade kNoGrade = {"", "", "0", 0};

std::shared_ptr<engine::text::TextField> sealText(std::int32_t width, std::int32_t height, std::string_view text,
                                                  double fontSize, std::string_view vAlign)
{
    return rowText({width, height, fontSize, "left", vAlign}, text);
}

} // namespace

// The letter is compared by content and must match in case. The reference returned points into a
// constant table that lives as long as the program, so callers may keep it.
const SealGrade& sealGrade(std::string_view letter)
{
    for (const SealGrade& g : kGrades) {
        if (letter == g.letter) return g;
    }
    return kNoGrade;
}

// --- TaBenRowBase ---------------------------------------------------------------------------

TaBenRowBase::TaBenRowBase(const Look& look) : QzListRender(false), look_(look) {}

// The height follows the screen-height ratio, while the texts inside are sized by uiScale.
double TaBenRowBase::height() const
{
    return 180 * Constants::RationScreenHeight;
}

void TaBenRowBase::initialize()
{
    QzListRender::initialize();
    const double s = Constants::uiScale();
    _tabenSkillName = sealText(std::int32_t(300 * s), std::int32_t(40 * s), "", FontSize::H2(), "top");
    _tabenSkillName->setColor(look_.skillNameColor);
    _tabenSkillName->setMx(10);
    addChild(_tabenSkillName);

    if (!look_.pagePlate) {
        // The row kind lays its own plate.
    } else if (auto bg = cellPictures::fromAtlas(pageAtlas(), "qz_ui_disciple_bg", false)) {
        // The skill name has already been added by now, so the plate goes in at index 0 to lie
        // beneath it. `_bg` stays null when the picture is missing or the row kind lays its own,
        // and later code has to test for that.
        bg->setScale(s);
        bg->setMy(45);
        addChildAt(bg, 0);
        _bg = bg;
    }

    _tabenName = sealText(std::int32_t(450 * s), std::int32_t(36 * s), "", FontSize::NORMAL(), "center");
    _tabenName->setMx(140);
    _tabenName->setMy(60);
    addChild(_tabenName);

    _aptTxt = sealText(std::int32_t(300 * s), std::int32_t(40 * s), "品质：", FontSize::LITTLE_SMALL(), "center");
    _aptTxt->setMx(140);
    _aptTxt->setMy(90);
    addChild(_aptTxt);

    _descTxt =
        sealText(std::int32_t(look_.descWidth * s), std::int32_t(40 * s), "描述：", FontSize::LITTLE_SMALL(), "center");
    _descTxt->setMx(140);
    _descTxt->setMy(look_.descMy);
    addChild(_descTxt);
    flatten();
}

// Runs once per record, after initialize. The old icon and image are released before the new ones
// are made, so a reused row never shows two. applyData must call it before it places anything
// relative to `_cell`.
void TaBenRowBase::showSeal(bool isFragment)
{
    const base::Value& r = _data;
    const std::string letter = field(r, "apt");
    cellPictures::release(_cell);
    _cell = base::make<TaBenIcon>(integer(r, "skill_id"), integer(r, "poolid"), 1, letter, field(r, "type"), isFragment,
                                  "right");
    // The listener belongs to this one icon, so it has to be added again each time the icon is
    // replaced.
    _cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TaBenRowBase::touchEventHandle));
    addChild(_cell);
    _cell->setMx(10);
    _cell->setMy(look_.iconMy);

    cellPictures::release(_aptIcon);
    // The assignment inside the test also leaves `_aptIcon` null when there is no picture, so no
    // pointer to the last record's image remains.
    if ((_aptIcon = cellPictures::icon(sealGrade(letter).image, false))) {
        _aptIcon->setScale(Constants::uiScale());
        _aptIcon->setMx(200);
        _aptIcon->setMy(90);
        addChild(_aptIcon);
    }
}

void TaBenRowBase::dispose()
{
    cellPictures::release(_bg);
    cellPictures::release(_cell);
    cellPictures::release(_tabenSkillName);
    cellPictures::release(_tabenName);
    cellPictures::release(_aptTxt);
    cellPictures::release(_aptIcon);
    cellPictures::release(_descTxt);
    QzListRender::dispose();
}

// --- TaBenListRender ------------------------------------------------------------------------

TaBenListRender::TaBenListRender() : TaBenRowBase({320}) {}

// Mark and check box are both released first, because a reused row may change from an attached
// seal to a free one or back. Afterwards at most one of the two exists, and setIsselected and
// onTouch test `_check` for that reason.
void TaBenListRender::applyData()
{
    const base::Value& r = _data;
    const double s = Constants::uiScale();
    const double h = Constants::RationScreenHeight;
    _tabenSkillName->setText(field(r, "skillName"));
    _tabenName->setText(field(r, "name"));
    showSeal(false);
    _descTxt->setText("描述：" + field(r, "desc"));

    cellPictures::release(_keyingDone);
    cellPictures::release(_check);
    if (number(r, "skillPos") == -1) {
        _check = base::make<LeafCheckBox>(pageAtlas(), "radio_0", "radio_1");
        _check->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TaBenListRender::touchEventHandle));
        _check->setX(470 * s);
        _check->setY(72 * h);
        addChild(_check);
    } else if ((_keyingDone = cellPictures::fromAtlas(pageAtlas(), "keying_done", false))) {
        _keyingDone->setScale(s);
        // The mark is aligned by its right edge: with s 1 and a picture 80 wide, x is 455 - 80 =
        // 375.
        _keyingDone->setX(455 * s - _keyingDone->width());
        _keyingDone->setY(84 * h);
        addChild(_keyingDone);
    }

    cellPictures::release(_priceIcon);
    _priceIcon = base::make<QZIconLabel>(150 * s, FontSize::LITTLE_SMALL(), 0x5C442A,
                                         fonts::FontManager::labelFont()->name(), "left");
    if (const auto atlas = pageAtlas()) _priceIcon->setIcon("keying_icon", atlas);
    _priceIcon->setTouchable(false);
    _priceIcon->setText(sealGrade(field(r, "apt")).value);
    _priceIcon->setX(480 * s);
    // Reads the position of the icon that showSeal has just made, so the label must be placed
    // after that call: 45 units above the icon's top.
    _priceIcon->setY(_cell->y() - 45 * s);
    addChild(_priceIcon);

    // A reused row starts from the new record's pick, not from the last one's.
    _isSelected = false;
    // The reset above touches the field alone. Calling setIsselected(false) there would write
    // false into the record's `itemSelected` and take the uid off the list, and the pick tested
    // here would be lost.
    if (r.isObject() && r.get("itemSelected") == base::Value(true)) setIsselected(true);
    flatten();
}

// Works the same for a tap and for a rebuilt row, and may be repeated with the same value without
// listing a uid twice. With ids 7 and 9 and uid 9, true changes nothing and false removes index 1,
// leaving 7.
void TaBenListRender::setIsselected(bool value)
{
    _isSelected = value;
    if (_data.isObject()) _data.set("itemSelected", value);
    if (_check) _check->setSelected(value);
    if (auto* data = dataCenter(); data && data->skillData) {
        // The changed list is not handed back to the manager, so push and removeAt rely on this
        // Value sharing its elements with the manager's own.
        const base::Value ids = data->skillData->tanbenToBeSoldIds();
        const base::Value uid = _data.isObject() ? _data.get("uid") : base::Value();
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < ids.length(); ++i) {
            if (ids.at(i) == uid) {
                at = i;
                break;
            }
        }
        // A record without a uid can be shown as picked, but is not put on the list.
        if (value && !at && !uid.isNullish()) ids.push(uid);
        if (!value && at) ids.removeAt(*at);
    }
    flatten();
}

void TaBenListRender::onTouch(engine::events::TouchEvent* event)
{
    // The seal icon has a touch listener too; comparing the current target lets the check box
    // alone toggle the pick.
    if (event && _check && event->currentTarget() == _check.get()) setIsselected(!_isSelected);
}

void TaBenListRender::dispose()
{
    cellPictures::release(_keyingDone);
    cellPictures::release(_check);
    cellPictures::release(_priceIcon);
    TaBenRowBase::dispose();
}

// --- TaBenSuiPianListRender -----------------------------------------------------------------

TaBenSuiPianListRender::TaBenSuiPianListRender() : TaBenRowBase({200}) {}

// Decides between shortfall and merge button by the grade's need. For grade C, which takes 5, a
// count of 3 shows "差2个可合成", while 5 or more gives the button.
void TaBenSuiPianListRender::applyData()
{
    const base::Value& r = _data;
    const double s = Constants::uiScale();
    _tabenSkillName->setText(field(r, "skillName"));
    _tabenName->setText(field(r, "name") + "碎片");
    showSeal(true);
    const auto quantity = integer(r, "quantity");
    _descTxt->setText(qz::common::Lang::substitute("数量：{0}", quantity));

    cellPictures::release(_quantityTxt);
    cellPictures::release(_mergeBtn);
    const std::int32_t needed = sealGrade(field(r, "apt")).needed;
    if (needed > 0 && quantity < needed) {
        _quantityTxt =
            rowText({std::int32_t(240 * s), std::int32_t(45 * s), double(FontSize::LITTLE_SMALL()), "left", "center"},
                    "差" + std::to_string(needed - quantity) + "个可合成");
        _quantityTxt->setX(340 * s);
        _quantityTxt->setY(110 * Constants::RationScreenHeight);
        addChild(_quantityTxt);
    } else if (needed > 0) {
        _mergeBtn = base::make<QZButton>();
        if (auto up = cellPictures::fromAtlas(pageAtlas(), "btn_hecheng", false)) _mergeBtn->setDefaultSkin(up);
        if (auto down = cellPictures::fromAtlas(pageAtlas(), "btn_hecheng_down", false)) _mergeBtn->setDownSkin(down);
        // Aligned to the plate's right end: with a plate 600 wide, a button 120 wide and s 1, x is
        // 600 - 120 - 20 = 460.
        _mergeBtn->setX((_bg ? _bg->width() : 0) - _mergeBtn->width() - 20 * s);
        _mergeBtn->setY(90 * s);
        _mergeBtn->addEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &TaBenSuiPianListRender::onHeChengHandler));
        addChild(_mergeBtn);
    }
    flatten();
}

void TaBenSuiPianListRender::onHeChengHandler(engine::events::Event*)
{
    qz::ui::common::Loading::showLoading(10, "");
    // The id is read from the record held at the time of the tap; item id 1205 would be sent as
    // 14001205.
    requestExchangeTuoben(integer(_data, "itemid") + 14000000);
}

void TaBenSuiPianListRender::onTouch(engine::events::TouchEvent* event)
{
    if (!event || !_cell || event->currentTarget() != _cell.get()) return;
    // A touch on the seal icon halts the scrolling of the owning list; a row without a list has
    // nothing to stop.
    if (const auto list = ownerList()) list->stopScrolling();
}

// The pieces of this kind go first and the base then releases the shared ones; a piece added to
// applyData needs its release here as well.
void TaBenSuiPianListRender::dispose()
{
    cellPictures::release(_mergeBtn);
    cellPictures::release(_quantityTxt);
    TaBenRowBase::dispose();
}

} // namespace qz::ui::components::listRender
