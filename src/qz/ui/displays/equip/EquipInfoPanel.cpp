/*
 * Builds a scrolling detail pop-up for one equipment piece and passes that piece on when a button
 * is pressed. The build looks up the piece's record once, lays out the two frames, adds the
 * figures only if the record exists, then places the buttons under the left frame. A press stores
 * a snapshot of the piece in the equipment manager before any page switch, and then closes the
 * panel. Button creation is static and works only on its arguments, so it can serve other panels,
 * and the result is moved into this panel's fields. Later parts are positioned from earlier ones,
 * so the build order matters.
 */
#include "qz/ui/displays/equip/EquipInfoPanel.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/InfoPanelParts.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <array>
#include <cmath>
#include <utility>

namespace qz::ui::displays::equip {

namespace {

using components::cellPictures::release;
using components::listRender::recordOf;
using guide::GuideManager;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

constexpr const char* kAtlas = "ui_infopanel";
constexpr std::uint32_t kPanelText = 0xEDE4D1;

// By type: the first button's caption, whose atlas, centred, strengthen button, opens the pick page.
constexpr std::array<EquipInfoPanel::Mode, 4> kModes{{
    {"txt_changeequip", false, false, true, true},
    {"txt_close", false, false, true, false},
    {"text_accept", true, true, false, false},
    {"txt_close", false, true, false, false},
}};
// A type outside the table: no caption, the two buttons.
constexpr EquipInfoPanel::Mode kOtherMode{"", false, false, true, false};

void trace(const std::string& line)
{
    Debug::qzTrace("EquipInfoPanel: " + line);
}

base::Value zhuangBei(std::int32_t itemid)
{
    const base::Value record = qz::common::dat::DatTool::getDatObj("ZhuangBei", base::Value(itemid));
    // Anything but an object becomes null, so the build and the press handler can test the record
    // with isNullish or isObject and agree.
    return record.isObject() ? record : base::Value(nullptr);
}

// The integer part written in decimal (a value that is no number shows 0).
std::string integerText(double value)
{
    return std::to_string(components::listRender::toInt32(value));
}

} // namespace

const EquipInfoPanel::Mode& EquipInfoPanel::modeOf(std::int32_t type)
{
    // The lower bound is tested before the cast, since a negative type would turn into a huge
    // index. The reference points to a constant with static storage, so it stays valid after the
    // call.
    return type >= 0 && type < std::int32_t(kModes.size()) ? kModes[std::size_t(type)] : kOtherMode;
}

EquipInfoPanel::EquipInfoPanel(EquipPtr equip, std::int32_t type, std::string title)
    : QZPopupWindow(true, NORMAL), _equip(std::move(equip)), _type(type), _titleStr(std::move(title))
{
}

void EquipInfoPanel::construct(const base::Value& args)
{
    // Fills the same three fields as the constructor and must run before the build reads them. A
    // missing title gives an empty one here, not the constructor's default.
    _equip = recordOf<net::data::player::EquipData>(args.at(0));
    _type = args.at(1).toInt();
    _titleStr = args.at(2).isNullish() ? std::string() : args.at(2).toString();
}

double EquipInfoPanel::attributeOf(const net::data::player::EquipData& equip, const base::Value& record)
{
    // Strength 1 is the base value, so growth counts from there. With base 100, add 10 and
    // strength 20 this gives 100 + 19 × 10 = 290; at refine level 2 with an add value of 3, the
    // refined part adds 20 / 10 × 2 × 3 = 12, for 302.
    double value = record.get("base").toNumber() + (equip.strength - 1) * record.get("add").toNumber();
    if (equip.jingLianLevel >= 1) {
        const double add = data::EquipDataManager::getAddValue(data::EquipRules::getEquipTypeName(equip.itemid),
                                                               record.get("aptitude").toInt(), equip.advanceLevel);
        // A grade that refines nothing adds nothing, as the equipment lists count it.
        if (!std::isnan(add)) value += equip.strength / 10.0 * equip.jingLianLevel * add;
    }
    return value;
}

base::Value EquipInfoPanel::selection(const net::data::player::EquipData& equip, const base::Value& record)
{
    base::Value row = base::Value::object();
    row.set("name", record.get("name"));
    row.set("level", equip.strength);
    row.set("price", equip.shenjia);
    row.set("apt", record.get("aptitude"));
    // Stored with its fraction, while the panel's own label shows only the integer part.
    row.set("attr", attributeOf(equip, record));
    row.set("jingLianLevel", equip.jingLianLevel);
    row.set("attrType", data::EquipRules::getEquipTypeName(equip.itemid));
    // A piece without a uid still gets the field, set to null, so the record has the same fields
    // for every piece.
    row.set("uid", equip.uid ? base::Value(*equip.uid) : base::Value(nullptr));
    row.set("teamMember", equip.teamMember);
    row.set("memberPos", equip.memberPos);
    row.set("teamMemberName", data::EquipRules::memberName(equip.teamMember));
    row.set("equip_id", equip.itemid);
    row.set("advanceLevel", equip.advanceLevel);
    return row;
}

void EquipInfoPanel::initialize()
{
    // The atlas name is registered before the base class initializes, because configUI fetches the
    // atlas by that name.
    addAtlas(kAtlas);
    QZPopupWindow::initialize();
}

EquipInfoPanel::ImagePtr EquipInfoPanel::addStaticImageMXY(const AtlasPtr& from, std::string_view textureName,
                                                           double mx, double my, double scaleX, double scaleY)
{
    // Adds to the scrolling area, so it can be called only once configUI has created _scroll.
    return components::infoPanel::addImageMXY(*_scroll, from, textureName, mx, my, scaleX, scaleY);
}

void EquipInfoPanel::configUI()
{
    const double s = Constants::uiScale();
    setTitle(_titleStr);
    atlas = getAtlas(kAtlas);
    // The record is read once here and reused by the figures and by every press, so replacing the
    // piece later would need a new lookup.
    record_ = _equip ? zhuangBei(_equip->itemid) : base::Value(nullptr);
    if (!_equip) {
        trace("no piece; the frame and buttons only");
    } else if (record_.isNullish()) {
        trace("piece " + std::to_string(_equip->itemid) + " has no \"ZhuangBei\" record; the frame and buttons only");
    }

    _scroll = components::infoPanel::addScrollArea(*this, _bg->height());

    info_bg = addStaticImageMXY(atlas, "info_bg", 25, 20, s, s);
    txt_bg = addStaticImageMXY(atlas, "txt_bg", 0, 0, s, s);
    // The text frame takes the card frame's height and sits 45 s from the background's right edge.
    // On a background 600 wide with a frame 250 wide and s = 1, x is 600 - 250 - 45 = 305.
    txt_bg->setHeight(info_bg->height());
    txt_bg->setX(_bg->width() - txt_bg->width() - 45 * s);
    txt_bg->setY(info_bg->y());
    // Reads the text frame's mx, so it must come after the frame has been moved to its final
    // place.
    descCaption_ = addStaticImageMXY(atlas, "label_desc", txt_bg->mx() + 10, 35, s, s);
    // A record that is an object also proves there is a piece, which buildFigures dereferences
    // without a check.
    if (record_.isObject()) buildFigures(record_);

    const auto clouds = components::infoPanel::addClouds(*_scroll, atlas, *info_bg);
    _cloud1 = clouds.first;
    _cloud2 = clouds.second;
    // The attribute goes last, above the clouds.
    if (lb_attr) _scroll->addChild(lb_attr);

    // The buttons hang below info_bg, so that frame must already be placed and sized.
    buildButtons();
    // The ring needs the button where it shows: the pop-up is centred once it is added.
    callater(Callater(this, [this] { showGuideView(); }));
}

void EquipInfoPanel::buildFigures(const base::Value& record)
{
    // Expects a piece, both frames and the scrolling area to exist. Inside, the level dot comes
    // before the attribute label and the label before the refine badge, as each is placed from the
    // one before.
    const double s = Constants::uiScale();
    const auto& piece = *_equip;
    // A worth of zero or less leaves out both this caption and the amount further down; the two
    // conditions must stay the same or one would appear without the other.
    if (piece.shenjia > 0) priceCaption_ = addStaticImageMXY(atlas, "label_price", txt_bg->mx() + 10, 390, s, s);

    txt_desc = base::make<engine::text::TextField>(std::int32_t(txt_bg->width() - 20 * s), std::int32_t(250 * s),
                                                   components::listRender::field(record, "desc"), "Verdana",
                                                   FontSize::LITTLE_SMALL(), kPanelText);
    txt_desc->setVAlign("top");
    txt_desc->setHAlign("left");
    txt_desc->setTouchable(false);
    txt_desc->setX(txt_bg->x() + 10 * s);
    txt_desc->setMy(75);
    _scroll->addChild(txt_desc);

    if (piece.shenjia > 0) {
        lb_price = base::make<components::QZIconLabel>(100 * Constants::uiScale(), FontSize::NORMAL(), kPanelText,
                                                       components::infoPanel::labelFontName(), "left");
        lb_price->setIcon("gold", std::string("ICON"));
        lb_price->setText(std::to_string(piece.shenjia));
        lb_price->setX(txt_desc->x());
        lb_price->setMy(410);
        _scroll->addChild(lb_price);
    }

    _equipImg = base::make<components::EquipBodyCell>(piece.itemid, piece.advanceLevel);
    _equipImg->setX(info_bg->x() + 25 * s);
    _equipImg->setMy(info_bg->my() + 20);
    _equipImg->setScale(0.9);
    _scroll->addChild(_equipImg);

    const auto dot = components::infoPanel::addLevelDot(*_scroll, *info_bg, std::to_string(piece.strength));
    blackPoint = dot.dot;
    level = dot.level;

    // Placed here, added after the clouds.
    lb_attr = base::make<components::QZIconLabel>(300 * Constants::uiScale(), FontSize::LITTLE_SMALL(), 0xFFFFFE,
                                                  "Verdana", "left");
    lb_attr->setX(blackPoint->x() + 100 * s);
    lb_attr->setY(blackPoint->y() + 30 * s);
    const base::Value kind = data::EquipRules::getEquipTypeName(piece.itemid);
    // The kind name may be something other than a string; the label then shows its number without
    // a mark.
    if (kind.isString()) lb_attr->setIcon(kind.toString() + "_white", std::string("ICON"));
    lb_attr->setText(integerText(attributeOf(piece, record)));

    // A badge for every refine level from 1 that has one.
    if (piece.jingLianLevel >= 1) {
        _jinglianIcon = components::cellPictures::refine("dengjie_" + std::to_string(piece.jingLianLevel), false);
        // Refine levels without a picture give null here, and the panel goes on without a badge.
        if (_jinglianIcon) {
            _jinglianIcon->setScale(0.7 * s);
            _jinglianIcon->setX(lb_attr->x() + 105 * s);
            // The height is read after scaling, so the badge's bottom edge ends 40 s above the
            // frame's. With the frame at y 20 and 400 high, a badge 50 high and s = 1, y is 330.
            _jinglianIcon->setY(info_bg->y() + info_bg->height() - _jinglianIcon->height() - 40 * s);
            _scroll->addChild(_jinglianIcon);
        }
    }
}

EquipInfoPanel::ModeButtons EquipInfoPanel::addModeButtons(kit::controls::ScrollContainer& area,
                                                           const AtlasPtr& frameAtlas, const AtlasPtr& panelAtlas,
                                                           std::int32_t type, std::int32_t strength, double panelWidth,
                                                           double y,
                                                           const engine::events::EventDispatcher::Listener& onTrigger)
{
    // Uses no member of a panel: the area takes the parts as children, and the caller gets shared
    // pointers to them along with the chosen captions. The parts a type doesn't have come back
    // null.
    const double s = Constants::uiScale();
    const Mode& mode = modeOf(type);
    ModeButtons made;
    made.change = base::make<components::QZButton>();
    made.change->setDefaultSkin(QZUtil::getImage("btn_upSkin1", frameAtlas));
    made.change->setDownSkin(QZUtil::getImage("btn_upSkin1_down", frameAtlas));
    if (!mode.caption.empty()) {
        made.changeCaption = std::string(mode.caption);
        made.change->setIcon(QZUtil::getImage(mode.caption, mode.captionOfFrame ? frameAtlas : panelAtlas));
    }
    area.addChild(made.change);
    if (mode.centred) {
        // Centres on the stage, not on panelWidth, and counts on a button 215 s wide instead of
        // measuring it. On a stage 640 wide with s = 1, x is 212.5.
        made.change->setX((Constants::StageWidth - 215 * s) * 0.5);
    } else {
        made.change->setMx(35);
    }
    made.change->setY(y);
    made.change->addEventListener(engine::events::Event::TRIGGERED, onTrigger);
    // Types without a strengthen button end here, so transform and spacer are both null for them
    // and callers must check before use.
    if (!mode.strengthen) return made;

    made.transform = base::make<components::QZButton>();
    // The limit itself already disables: at player level 10, strength 29 can still be raised and
    // 30 can't.
    made.strengthDisabled = strength >= 3 * components::listRender::playerLevel();
    if (made.strengthDisabled) {
        made.transformCaption = "txt_strength_disabled";
        // The disabled button gets neither a down skin nor a listener, so pressing it never
        // reaches onTrigger.
        made.transform->setDefaultSkin(QZUtil::getImage("btn_disabled", frameAtlas));
    } else {
        made.transformCaption = "txt_strengthen";
        made.transform->setDefaultSkin(QZUtil::getImage("btn_upSkin2", frameAtlas));
        made.transform->setDownSkin(QZUtil::getImage("btn_upSkin2_down", frameAtlas));
        made.transform->addEventListener(engine::events::Event::TRIGGERED, onTrigger);
    }
    made.transform->setIcon(QZUtil::getImage(made.transformCaption, panelAtlas));
    area.addChild(made.transform);
    // Leaves the same margin on the right as the first button has on the left, and reads the width
    // once skin and icon are set. With panelWidth 600, a width of 215 and the first button at 35,
    // x is 350.
    made.transform->setX(panelWidth - made.transform->width() - made.change->x());
    made.transform->setY(made.change->y());

    // The scrolled content reaches 100 s below the buttons.
    made.spacer = base::make<engine::text::TextField>(std::int32_t(panelWidth), std::int32_t(100 * s), "", "Verdana",
                                                      FontSize::NORMAL());
    made.spacer->setVAlign("top");
    made.spacer->setHAlign("left");
    made.spacer->setTouchable(false);
    // The gap of 10 isn't multiplied by s, unlike the text's height of 100 s.
    made.spacer->setY(made.transform->y() + made.transform->height() + 10);
    area.addChild(made.spacer);
    return made;
}

void EquipInfoPanel::buildButtons()
{
    const double s = Constants::uiScale();
    ModeButtons made =
        addModeButtons(*_scroll, _atlas, atlas, _type, _equip ? _equip->strength : 0, _bg->width(),
                       info_bg->y() + info_bg->height() + 30 * s, Listener(this, &EquipInfoPanel::onTrigger));
    _changeBtn = std::move(made.change);
    _transformBtn = std::move(made.transform);
    spacer_ = std::move(made.spacer);
    // Types with a single button have no spacer.
    if (spacer_) spacer_->setX(info_bg->x());
    changeCaption_ = std::move(made.changeCaption);
    transformCaption_ = std::move(made.transformCaption);
    strengthDisabled_ = made.strengthDisabled;
}

void EquipInfoPanel::onTrigger(engine::events::Event* event)
{
    // With no event the target is null and matches neither button; the piece is still stored and
    // the panel still closes.
    const auto* target = event ? event->currentTarget() : nullptr;
    if (_equip && record_.isObject()) {
        auto* centre = data::ManagerSupport::dataCenter();
        // The selection is stored before any page switch, so the page being opened can find it. If
        // the data centre or its equipment manager is missing, storing is skipped but the switch
        // still happens.
        if (centre && centre->equipData) centre->equipData->setSelectEquip(selection(*_equip, record_));
        if (_changeBtn && target == _changeBtn.get()) {
            // For types other than 0 the first button does nothing more here; closing below is its
            // whole effect.
            if (modeOf(_type).opensPick) data::ManagerSupport::swapPage(CHANGE_PAGE);
        } else if (_transformBtn && target == _transformBtn.get()) {
            data::ManagerSupport::swapPage(STRENGTH_PAGE);
        }
    } else {
        trace("a press without a piece to hand over; the panel closes");
    }
    // Reached on every path, and last, because closing comes after the final use of the piece, the
    // record and the buttons.
    closeWindow();
}

void EquipInfoPanel::showGuideView()
{
    auto& guide = GuideManager::getInstance();
    // Runs later than the build, so the button is checked again, and nothing is shown unless the
    // guide is due at this step.
    if (!_changeBtn || !guide.isNeedGuide(GUIDE_STEP)) return;
    _changeBtn->validate(); // its skins laid out: the ring goes on its centre
    guide.showStep(GUIDE_STEP, _changeBtn.get(), base::Callback<void()>(this, &EquipInfoPanel::onFinishGuide));
}

void EquipInfoPanel::onFinishGuide()
{
    // The panel closes first; the hand-over that follows goes through the guide's shared instance
    // and uses none of the panel's fields.
    closeWindow();
    nextGuide();
}

void EquipInfoPanel::nextGuide()
{
    // The hand-over waits its 200 ms on the guide, past this panel's life.
    GuideManager::getInstance().handOver("BottomView");
}

void EquipInfoPanel::dispose()
{
    // Several of these can be null, since the figures, price, badge and strengthen button depend
    // on the piece and type. The parts are released before the scrolling area that holds them, and
    // the base class, whose window holds that area, is disposed last. A new part added to the
    // build needs its own release here.
    release(_equipImg);
    release(_transformBtn);
    release(_changeBtn);
    release(info_bg);
    release(txt_bg);
    release(txt_desc);
    release(lb_price);
    release(blackPoint);
    release(level);
    release(lb_attr);
    release(_cloud1);
    release(_cloud2);
    release(_jinglianIcon);
    release(descCaption_);
    release(priceCaption_);
    release(spacer_);
    release(_scroll);
    // Drops only this panel's hold on the piece; other owners of the shared pointer keep it alive.
    // With piece and record both empty, a late press would take the trace path in onTrigger.
    _equip.reset();
    record_ = nullptr;
    atlas.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::equip
