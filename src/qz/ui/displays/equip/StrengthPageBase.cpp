/*
 * Holds what the strengthening pages share: the figures of a piece, the layout of picture, panels,
 * price and buttons, and the sending of a step. StrengthFigures::of gathers the numbers from the
 * bag row and its "ZhuangBei" record, and the pages feed them to the build methods. Those must run
 * in the order picture panel, value panel, price, since each places its parts by the ones before;
 * the buttons need only the picture panel. Touches arrive at touchEventHandle, which passes the
 * pressed button to the page's onButton. disable works one way, as nothing here enables a button
 * again.
 */
#include "qz/ui/displays/equip/StrengthPageBase.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/InfoPanelParts.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <limits>

namespace qz::ui::displays::equip {

namespace {

using data::EquipRules;
using data::ManagerSupport;
using engine::events::EventDispatcher;
using fonts::FontSize;
using qz::common::Constants;
using qz::common::QZUtil;

// Stands for a price that cannot be worked out: numberText shows it as blank and affordable does
// not block on it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double number(const base::Value& record, std::string_view name)
{
    return ManagerSupport::property(record, name).toNumber();
}

// A picture of the shared icon atlas (a stand-in, traced, while it lacks the region).
std::shared_ptr<engine::display::Image> iconPicture(const std::string& name)
{
    auto made = components::cellPictures::icon(name, false);
    return made ? made : QZUtil::getImage(name, std::string("ICON"), false);
}

std::shared_ptr<engine::text::TextField> valueField(double width, double height, double size)
{
    // A scaled size below 1 would be cut to 0, so both sides are kept at 1 or more.
    auto made = base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)),
                                                    "", components::infoPanel::labelFontName(), size, 0xFFFFFF, true);
    made->setHAlign("left");
    made->setVAlign("top");
    // The texts take no touches, so they cannot catch one meant for something beneath them.
    made->setTouchable(false);
    return made;
}

std::shared_ptr<engine::display::Image> picture(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                std::string_view name, double scale)
{
    auto made = QZUtil::getImage(name, atlas, false);
    made->setScale(scale);
    return made;
}

} // namespace

// Takes a null row or a row without a record as well: piece then stays false and the remaining
// figures keep their defaults. Callers test piece before using any number.
StrengthFigures StrengthFigures::of(const base::Value& row)
{
    StrengthFigures f;
    f.row = row;
    if (row.isNullish()) return f;
    const base::Value record =
        qz::common::dat::DatTool::getDatObj("ZhuangBei", ManagerSupport::property(row, "equip_id"));
    if (!record.isObject()) {
        qz::common::Debug::qzTrace("Strengthening: piece " + ManagerSupport::property(row, "equip_id").toString() +
                                   " has no \"ZhuangBei\" record");
        return f;
    }
    f.piece = true;
    f.level = number(row, "level");
    f.apt = number(row, "apt");
    f.advanceLevel = number(row, "advanceLevel");
    // A row without an advance level counts as level 0; left as not-a-number it would spread into
    // base and gain.
    if (std::isnan(f.advanceLevel)) f.advanceLevel = 0;
    f.attr = number(row, "attr");
    f.jingLianLevel = number(row, "jingLianLevel");
    EquipRules::AdvanceEntries used;
    // The gain is the attribute at level 2 less that at level 1, so growth is treated as linear:
    // 50 and 57.5 give 7.5 per level. The advance entries are collected by the first call only.
    f.base = EquipRules::attribute(record, 1, f.advanceLevel, &used);
    f.gain = EquipRules::attribute(record, 2, f.advanceLevel) - f.base;
    f.advanceDat = used.first;
    f.advanceDat2 = used.second;
    // Written as a negation so that a missing aptitude, which compares false, also counts as first
    // grade.
    f.firstGrade = !(number(record, "aptitude") > 1);
    return f;
}

// Looks up the base price for the given level in the price record, then multiplies it by the
// factor for the grade and the kind of piece. A missing piece, an index outside the table or a
// level without a numeric price gives not-a-number.
double StrengthFigures::cost(double at) const
{
    if (!piece) return kNaN;
    const std::int32_t kind = EquipRules::getEquipType(ManagerSupport::property(row, "equip_id").toInt());
    // apt is used as an index below, so it must be whole and within the table; not-a-number
    // already fails the first comparison. The kind has to be 0, 1 or 2.
    if (!(apt >= 0 && apt < EquipRules::STRENGTH_MULTI.size() && apt == std::trunc(apt)) || kind < 0 || kind > 2)
        return kNaN;
    const base::Value prices = qz::common::dat::DatTool::getDatObj("Etc", "ZhuangBei_strength");
    const base::Value price = prices.get(numberText(at));
    if (!price.isNumber()) return kNaN;
    // A base price of 200 with a factor of 1.5 gives 300; a fraction is kept here and cut only
    // when compared with the silver.
    return price.toNumber() * EquipRules::STRENGTH_MULTI[std::size_t(apt)][std::size_t(kind)];
}

double StrengthFigures::builtPreview() const
{
    // base is the value at level 1, so level times gain on top of it gives the value one level
    // above the present one. With base 50.6, gain 7.5 and level 9 this is 50 + 67.5, cut to 117.
    double preview = std::trunc(std::trunc(base) + level * gain);
    if (jingLianLevel > 0) {
        // The refine share is worked out for the coming level, hence level + 1. Carrying on from
        // 117 with refine level 3 and an add value of 4, it is 10 / 10 * 3 * 4 = 12, which makes
        // 129.
        const double add = data::EquipDataManager::getAddValue(ManagerSupport::property(row, "attrType"),
                                                               std::int32_t(apt), std::int32_t(advanceLevel));
        // A grade that refines nothing adds nothing, as the lists and the detail panel count it.
        if (!std::isnan(add)) preview = std::trunc(preview + (level + 1) / 10 * jingLianLevel * add);
    }
    return preview;
}

double StrengthFigures::refreshedPreview() const
{
    return firstGrade ? base + level * gain : std::trunc(attr + gain);
}

data::EquipDataManager* equips()
{
    return data::manager<data::EquipDataManager>();
}

// Gives null without a manager, which StrengthFigures::of and sendStrength both treat as no piece
// selected.
base::Value selectedPiece()
{
    auto* handle = equips();
    return handle ? handle->selectEquip() : base::Value(nullptr);
}

std::int32_t strengthCap()
{
    const auto* centre = ManagerSupport::dataCenter();
    // A player of level 20 may take a piece to 60. Without player data the cap is 0, so a piece of
    // level 0 or more counts as being at the cap and the pages disable strengthening.
    return centre && centre->player ? 3 * centre->player->level : 0;
}

bool affordable(double cost)
{
    const auto* centre = ManagerSupport::dataCenter();
    const double silver = centre && centre->player ? double(centre->player->yinbi) : 0;
    // Compares with the whole part of the price, so 150 silver covers a cost of 150.9.
    return std::isnan(cost) || silver >= std::trunc(cost);
}

// Keeps a fraction, unlike integerText, and gives an empty text for not-a-number.
std::string numberText(double value)
{
    return std::isnan(value) ? std::string() : base::Value(value).toString();
}

// Cuts toward zero, so 7.9 becomes "7" and -7.9 becomes "-7"; not-a-number and infinity become
// "0".
std::string integerText(double value)
{
    return std::isfinite(value) ? base::Value(std::trunc(value)).toString() : std::string("0");
}

StrengthPageBase::StrengthPageBase(std::int32_t type) : UIWindow(type) {}

void StrengthPageBase::initialize()
{
    UIWindow::initialize();
    // Both atlases are named before the load starts, because the build methods take pictures from
    // each of them.
    addAtlas(ATLAS);
    addAtlas(PANEL_ATLAS);
    loadAtlas();
}

// Must come first in a page's build: info_bg, made here, is the anchor for the picture, the panels
// and the button row.
void StrengthPageBase::buildPicturePanel(const StrengthFigures& figures)
{
    const double s = Constants::uiScale();
    auto title = base::make<components::QZTitlePanel>("txt_equip_strength");
    title->setMy(120);
    _bg = title;
    // Index 0 puts the title panel behind everything else on the page.
    addChildAt(_bg, 0);

    info_bg = picture(getAtlas(PANEL_ATLAS), "info_bg", s);
    info_bg->setMx(25);
    info_bg->setMy(220);
    addChild(info_bg);
    _advanceDat = figures.advanceDat;
    _advanceDat2 = figures.advanceDat2;
    // info_bg exists even without a piece, which buildExitOnly relies on to place the exit button.
    if (!figures.piece) return;

    const base::Value& row = figures.row;
    _equipImg = base::make<components::EquipBodyCell>(ManagerSupport::property(row, "equip_id").toInt(),
                                                      std::int32_t(figures.advanceLevel));
    _equipImg->setScale(0.9);
    _equipImg->setMx(info_bg->mx() + 25);
    _equipImg->setMy(info_bg->my() + 20);
    addChild(_equipImg);

    const double bottom = info_bg->y() + info_bg->height();
    blackPoint = iconPicture("icon_blackpoint");
    blackPoint->setScale(s);
    blackPoint->setMx(info_bg->mx() + 25);
    blackPoint->setY(bottom - 120 * s);
    addChild(blackPoint);

    level = valueField(100 * s, 40 * s, QZUtil::getFontDPI(7));
    level->setMx(blackPoint->mx() + 30);
    level->setMy(blackPoint->my() + 20);
    addChild(level);

    const base::Value attrType = ManagerSupport::property(row, "attrType");
    lb_attr = base::make<components::QZIconLabel>(300 * s, 6, 0xFFFFFE, "Verdana", "left");
    // Names given to setIcon go without the "icon_" prefix that the names for iconPicture carry.
    if (attrType.isString()) lb_attr->setIcon(attrType.asString() + "_white", std::string("ICON"));
    lb_attr->setText(integerText(figures.attr));
    lb_attr->setX(blackPoint->x() + 100 * s);
    lb_attr->setY(blackPoint->y() + 50 * s);
    addChild(lb_attr);

    if (figures.jingLianLevel > 0) {
        // No badge is shown when the refine picture cannot be had; the pointer then stays empty.
        _jinglianIcon = components::cellPictures::refine("dengjie_" + integerText(figures.jingLianLevel), false);
        if (_jinglianIcon) {
            _jinglianIcon->setScale(0.7 * s);
            _jinglianIcon->setX(lb_attr->x() + 105 * s);
            // The height is read after scaling, so the badge's lower edge sits 40 scaled pixels
            // above the bottom of info_bg.
            _jinglianIcon->setY(bottom - _jinglianIcon->height() - 40 * s);
            addChild(_jinglianIcon);
        }
    }
}

// Lays the panel out from top to bottom, each row placed by the one above. At a scale of 1 with
// iconDown 45 the icon is 45 below the panel's top, the attribute row 90, the level label 130 and
// the level row 170. The caller has to keep the returned parts, since releasePanel works from
// them.
StrengthPageBase::Panel StrengthPageBase::buildPanel(const char* bgName, double height, double y, const char* titleName,
                                                     double iconDown, const std::string& attrType, bool scaledRight)
{
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    Panel p;
    p.bg = picture(atlas, bgName, s);
    // Stretches the background vertically after the scale is set; the next line still uses its
    // scaled width to align it to the right.
    p.bg->setHeight(height);
    p.bg->setX(Constants::StageWidth - p.bg->width() - 25 * s);
    p.bg->setY(y);
    addChild(p.bg);

    p.titleBg = picture(atlas, "attr_title", s);
    p.titleBg->setMx(p.bg->mx());
    p.titleBg->setMy(p.bg->my());
    addChild(p.titleBg);

    p.title = picture(atlas, titleName, s);
    p.title->setX(p.titleBg->x() + (p.titleBg->width() - p.title->width()) / 2);
    p.title->setMy(p.bg->my() + 10);
    addChild(p.title);

    p.icon = iconPicture("icon_" + attrType + "_white");
    p.icon->setScale(s);
    p.icon->setMx(p.bg->mx() + 20);
    p.icon->setY(p.bg->y() + iconDown * s);
    addChild(p.icon);

    p.pointUp = picture(atlas, "point", 0.5 * s);
    p.pointUp->setX(p.titleBg->x() + (p.titleBg->width() - p.pointUp->width()) / 2);
    p.pointUp->setY(p.icon->y() + 45 * s);
    addChild(p.pointUp);

    const double size = FontSize::NORMAL();
    // Sets a left and a right text on either side of a point picture: the left one starts 60
    // scaled pixels before it, the right one 20 scaled pixels after its edge.
    const auto around = [&](const std::shared_ptr<engine::display::Image>& point,
                            std::shared_ptr<engine::text::TextField>& left,
                            std::shared_ptr<engine::text::TextField>& right, bool scaled) {
        left = valueField(100 * s, 40 * s, size);
        left->setX(point->x() - 60 * s);
        left->setY(point->y());
        addChild(left);
        // With scaled false the right box keeps a fixed 100 by 40 at any scale; in this layout
        // only the attribute row can ask for that.
        right = scaled ? valueField(100 * s, 40 * s, size) : valueField(100, 40, size);
        right->setX(point->x() + point->width() + 20 * s);
        right->setY(point->y());
        addChild(right);
    };
    around(p.pointUp, p.attrLeft, p.attrRight, scaledRight);

    p.labelLevel = picture(atlas, "lb_level", s);
    p.labelLevel->setX(p.icon->x());
    p.labelLevel->setY(p.pointUp->y() + 40 * s);
    addChild(p.labelLevel);

    p.pointDown = picture(atlas, "point", 0.5 * s);
    p.pointDown->setX(p.pointUp->x());
    p.pointDown->setY(p.labelLevel->y() + 40 * s);
    addChild(p.pointDown);
    around(p.pointDown, p.lvLeft, p.lvRight, true);
    return p;
}

// Continues the column of a finished panel. In the example of buildPanel the label comes at 210,
// and with down at 30 the price follows at 240.
void StrengthPageBase::buildPrice(const Panel& panel, double down)
{
    const double s = Constants::uiScale();
    label_need = picture(getAtlas(ATLAS), "lb_need", s);
    label_need->setX(panel.labelLevel->x());
    label_need->setY(panel.pointDown->y() + 40 * s);
    addChild(label_need);

    price = base::make<components::QZIconLabel>(150 * s, std::int32_t(FontSize::NORMAL()), 0xEDE4D1,
                                                components::infoPanel::labelFontName(), "left");
    price->setIcon("silver", std::string("ICON"));
    price->setX(label_need->x());
    price->setY(label_need->y() + down * s);
    addChild(price);
}

void StrengthPageBase::buildButtons(const char* strengthIcon, const char* strengthDisabled)
{
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    // Kept for later, as disable needs the name of the greyed icon long after the build.
    strengthOff_ = strengthDisabled;
    const auto make = [&](const char* up, const char* down, const char* icon) {
        auto made = base::make<components::QZButton>();
        made->setDefaultSkin(QZUtil::getImage(up, atlas));
        made->setDownSkin(QZUtil::getImage(down, atlas));
        made->setIcon(QZUtil::getImage(icon, atlas));
        addChild(made);
        return made;
    };
    btn_close = make("btn_1", "btn_1_down", "txt_exit");
    btn_strength = make("btn_2", "btn_2_down", strengthIcon);
    btn_strengthAuto = make("btn_2", "btn_2_down", "txt_auto");
    // The exit button gets no disabled skin, since the pages never disable it.
    for (const auto& b : {btn_strength, btn_strengthAuto}) b->setDisabledSkin(QZUtil::getImage("btn_disabled", atlas));

    const double y = info_bg->y() + info_bg->height() + 30 * s;
    // The middle button is centred and the others are set against it, so its x comes first. On a
    // stage 640 wide with a button of 200, it lies at 220 and the automatic one at 430 with a
    // scale of 1.
    btn_strength->setX((Constants::StageWidth - btn_strength->width()) / 2);
    btn_close->setX(btn_strength->x() - 10 * s - btn_close->width());
    btn_strengthAuto->setX(btn_strength->x() + btn_strength->width() + 10 * s);
    for (const auto& b : {btn_close, btn_strength, btn_strengthAuto}) b->setY(y);
}

void StrengthPageBase::buildExitOnly(const char* strengthIcon, const char* strengthDisabled)
{
    buildButtons(strengthIcon, strengthDisabled);
    listen(btn_close);
    // The strengthen buttons are built all the same, then disabled and hidden, so the button
    // members are filled on either path.
    for (const auto& b : {btn_strength, btn_strengthAuto}) {
        disable(b);
        b->setVisible(false);
    }
}

void StrengthPageBase::disable(const std::shared_ptr<components::QZButton>& button)
{
    if (!button) return;
    // The listener goes before the enabled check, so a button that is already disabled ends up
    // without one too.
    unlisten(button);
    // A second call stops here, so the icon is swapped just once.
    if (!button->isEnabled()) return;
    button->setIsEnabled(false);
    const auto old = button->icon();
    button->setIcon(
        QZUtil::getImage(button == btn_strengthAuto ? std::string("txt_auto_down") : strengthOff_, getAtlas(ATLAS)));
    // The former icon is disposed of only after the new one has taken its place.
    if (old) old->dispose();
    button->invalidate("skin");
    // Validated at once so that the new look is in place before the caller flattens the page.
    button->validate();
}

bool StrengthPageBase::isDisabled(const std::shared_ptr<components::QZButton>& button) const
{
    // A button that was never built counts as disabled, so callers need no null check of their
    // own.
    return !button || !button->isEnabled();
}

void StrengthPageBase::listen(const std::shared_ptr<components::QZButton>& button)
{
    if (button) {
        button->addEventListener(engine::events::TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &StrengthPageBase::touchEventHandle));
    }
}

void StrengthPageBase::unlisten(const std::shared_ptr<components::QZButton>& button)
{
    if (button) {
        // Removal has to name the same object and method as listen does, or the listener would
        // stay attached.
        button->removeEventListener(engine::events::TouchEvent::TOUCH,
                                    EventDispatcher::Listener(this, &StrengthPageBase::touchEventHandle));
    }
}

void StrengthPageBase::touchEventHandle(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const engine::display::DisplayObject* onStage = stage();
    // Reacts to the end of a touch only; begin and move events, or a page off the stage, are
    // passed over without stopping the event.
    if (!touches || !onStage || !touches->getTouch(onStage, engine::events::TouchPhase::ENDED)) return;
    event->stopImmediatePropagation();
    const auto self = sharedAs<StrengthPageBase>(); // a page switch disposes it
    // currentTarget is the button the listener sits on, even when the touch hit its skin or icon.
    if (const auto* target = dynamic_cast<const components::QZButton*>(event->currentTarget())) onButton(target);
}

// Builds the identity of a piece that both a single request and an automatic run use; the uid
// stays text while the other two are integers.
base::Value StrengthPageBase::orderOf(const base::Value& row)
{
    return base::Value::object({{"teamMember", ManagerSupport::property(row, "teamMember").toInt()},
                                {"memberPos", ManagerSupport::property(row, "memberPos").toInt()},
                                {"uid", ManagerSupport::property(row, "uid").toString()}});
}

// The result tells the caller whether a request went out, and the pages store an automatic order
// only on true. The busy indicator is shown just in that case, so a call without a piece leaves
// none behind.
bool StrengthPageBase::sendStrength()
{
    auto* handle = data::manager<data::EquipDataManager>();
    const base::Value row = handle ? handle->selectEquip() : base::Value(nullptr);
    if (row.isNullish()) {
        qz::common::Debug::qzTrace(className() + ": no piece is selected; nothing is sent");
        return false;
    }
    common::Loading::showLoading(10, "");
    const base::Value order = orderOf(row);
    handle->requestStrength(order.get("teamMember").toInt(), order.get("memberPos").toInt(),
                            order.get("uid").toString());
    return true;
}

bool StrengthPageBase::showGuideOn(std::int32_t step, const std::shared_ptr<components::QZButton>& target)
{
    auto& guide = guide::GuideManager::getInstance();
    if (!target || !guide.isNeedGuide(step) || guide.getGuideLen() == 20) return false;
    // Brings the button's layout up to date before the guide is pointed at it.
    target->validate();
    // Held weakly: a step finished after the page is gone does nothing.
    return guide.showStep(step, target.get(), base::Callback<void()>(this, [this] {
                              if (!disposed()) onFinishGuide();
                          }));
}

// Also runs for a panel that was never built, as on a page without a piece, where all the pointers
// are still empty.
void StrengthPageBase::releasePanel(Panel& p)
{
    for (auto* part : {&p.bg, &p.titleBg, &p.title, &p.icon, &p.pointUp, &p.labelLevel, &p.pointDown})
        components::cellPictures::release(*part);
    for (auto* part : {&p.attrLeft, &p.attrRight, &p.lvLeft, &p.lvRight}) components::cellPictures::release(*part);
}

void StrengthPageBase::dispose()
{
    // Listeners come off while the buttons still exist; the releases below let go of the buttons
    // themselves.
    for (const auto& b : {btn_close, btn_strength, btn_strengthAuto}) unlisten(b);
    components::cellPictures::release(btn_strengthAuto);
    components::cellPictures::release(_equipImg);
    components::cellPictures::release(btn_close);
    components::cellPictures::release(btn_strength);
    components::cellPictures::release(blackPoint);
    components::cellPictures::release(level);
    components::cellPictures::release(lb_attr);
    components::cellPictures::release(info_bg);
    releasePanel(panel_);
    components::cellPictures::release(label_need);
    components::cellPictures::release(price);
    components::cellPictures::release(_jinglianIcon);
    _advanceDat = nullptr;
    _advanceDat2 = nullptr;
    // The base class goes last, after the parts this class added have been released.
    UIWindow::dispose();
}

} // namespace qz::ui::displays::equip
