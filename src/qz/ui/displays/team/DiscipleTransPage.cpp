/*
 * Shows a target and a donor member side by side, previews the level the target would reach with
 * the selected scroll, and sends the transfer on a tap. The members come from the role manager and
 * the scroll from the bag manager. buildPreview works out the donor's total once into _maxExp, and
 * showScroll combines it with the ratio of whichever scroll is current. setSelectJuanZhou repeats
 * only the scroll's part when another is picked. Taps on the buttons, the right cell and the
 * scroll icon all meet in touchEventHandle.
 */
#include "qz/ui/displays/team/DiscipleTransPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/GrowthPageParts.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <string>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

// kBill changes the experience figure shown, kFull is the one scroll whose return lines carry
// counts, and kDefaultScroll also stands in when there is no bag manager.
constexpr std::int32_t kBill = 25050001;
constexpr std::int32_t kFull = 25050003;
constexpr std::int32_t kDefaultScroll = 25050002;
// Indexed together with _infoTxts and _recordNums, and so with the argument order of
// updateBallNum. A change of order or number here has to be made in those as well.
constexpr const char* kLines[] = {"返还修炼卷轴数量：", "返还真实之水数量：", "返还境界精华数量：", "返还仙丹数量：",
                                  "返还魂魄数量："};

// The width is given in unscaled units and the height is fixed at 40 of them; both are scaled,
// then cut to whole numbers. A width of 200 at a scale of 1.5 makes a field of 300 by 60.
std::shared_ptr<engine::text::TextField> text(double width, std::uint32_t color, std::int32_t size,
                                              const std::string& font = "Verdana")
{
    const double u = Constants::uiScale();
    auto field =
        base::make<engine::text::TextField>(std::int32_t(width * u), std::int32_t(40 * u), "", font, size, color);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// A still image of the atlas at `scale`, taking no touch.
std::shared_ptr<engine::display::Image> picture(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                const char* name, double scale)
{
    auto made = QZUtil::getImage(name, atlas);
    made->setScaleX(scale);
    made->setScaleY(scale);
    made->setTouchable(false);
    return made;
}

double centred(double width)
{
    // Cuts to a whole number before halving, so x has no fraction: a stage of 640 and a width of
    // 201.5 give 438, then 219.
    return double(std::int32_t(Constants::StageWidth - width) >> 1);
}

// A number field of a member row; 0 when it has none.
double field(const base::Value& row, const char* name)
{
    // A value that is present but not a number, such as text, also counts as 0.
    const base::Value value = row.isObject() ? row.get(name) : base::Value();
    return value.isNumber() ? value.toNumber() : 0;
}

// The member's hero multiplier; 0 (traced) without a hero record.
double multiplier(const base::Value& role)
{
    const auto* roles = data::manager<data::RoleDataManger>();
    const std::string id = role.isObject() ? role.get("role_id").toString() : "";
    // The hero table is searched by the id as text. A missing manager and an unknown id both end
    // in the traced 0 below.
    const base::Value record =
        roles ? QZUtil::getFromObject(roles->roleDats(), base::Value::array({id})) : base::Value();
    if (!record.isObject()) {
        Debug::qzTrace("DiscipleTransPage: member " + id + " has no hero record; multiplier 0");
        return 0;
    }
    return record.get("exp").toNumber();
}

// exp_acc of "Exp"/"Exp" entry i; undefined when the table has no entry i.
base::Value expAcc(std::int32_t i)
{
    // The undefined result is a signal as well as a gap: showScroll's search for the level stops
    // on it.
    const base::Value table = qz::common::dat::DatTool::getDatObj("Exp", base::Value("Exp"));
    if (!table.isObject() || !table.get(std::to_string(i)).isObject()) return base::Value();
    return table.get(std::to_string(i)).get("exp_acc");
}

double number(const base::Value& value)
{
    // Turns a missing table entry into 0. A member of level 1 asks for entry 0, so without such an
    // entry its total is just its own exp.
    return value.isNumber() ? value.toNumber() : 0;
}

// The scroll's "TeShu" record.
base::Value scroll(std::int32_t itemId)
{
    const base::Value record = qz::common::dat::DatTool::getDatObj("TeShu", base::Value(std::to_string(itemId)));
    return record.isObject() ? record : base::Value();
}

double ratioOf(std::int32_t itemId)
{
    // The ratio is a percentage; showScroll divides by 100 when it applies it.
    const base::Value ratio = QZUtil::getFromObject(scroll(itemId), base::Value::array({"spec", "params", "ratio"}));
    if (ratio.isNullish()) {
        Debug::qzTrace("DiscipleTransPage: scroll " + std::to_string(itemId) + " has no ratio; 0");
        return 0;
    }
    return ratio.toNumber();
}

std::string nameOf(std::int32_t itemId)
{
    const base::Value name = QZUtil::getFromObject(scroll(itemId), base::Value::array({"info", "name"}));
    if (name.isNullish()) {
        Debug::qzTrace("DiscipleTransPage: scroll " + std::to_string(itemId) + " has no name");
        return "";
    }
    return name.toString();
}

std::int32_t selectedScroll()
{
    // Read anew at each call. The tap handler asks here and not the preview, so a transfer carries
    // the scroll the bag manager holds at the time of the tap.
    const auto* bag = data::manager<data::BagDataManager>();
    return bag ? bag->selectJuanZhou : kDefaultScroll;
}

std::string labelFont()
{
    const auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string("Verdana");
}

data::RoleDataManger* roles()
{
    // May be null; callers test it before use.
    return data::manager<data::RoleDataManger>();
}

} // namespace

DiscipleTransPage::DiscipleTransPage() : UIWindow(NORMAL)
{
    // The id is handed to the head cells and the scroll icon, so the pool has to exist before
    // initUI builds them.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &DiscipleTransPage::imgFlatten));
}

DiscipleTransPage::~DiscipleTransPage() = default;

void DiscipleTransPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void DiscipleTransPage::listen(engine::display::DisplayObject& target)
{
    // Every touchable part shares one handler, which tells them apart by the object the listener
    // sits on.
    target.addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &DiscipleTransPage::touchEventHandle));
}

void DiscipleTransPage::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double B = Constants::MainBoardHeight;
    const auto atlas = getAtlas(ATLAS);
    auto* handle = roles();
    // Without a role manager both members are empty, and the page still builds, with two empty
    // cells and no preview.
    const base::Value target = handle ? handle->selectRole : base::Value();
    const base::Value donor = handle ? handle->roleTransFrom : base::Value();
    const bool hasDonor = donor.isObject();

    auto plate = base::make<components::QZTitlePanel>("txt_discipletrans");
    plate->setMy(120);
    // Index 0 puts the plate behind the children added so far and later.
    addChildAt(plate, 0);
    // Adds each picture at once, so the order of the calls is the drawing order; the background
    // has to come first.
    const auto image = [&](const char* name, double scale) {
        auto made = picture(atlas, name, scale);
        addChild(made);
        return made;
    };
    _newbg = image("bg", 1);
    _newbg->setWidth(W);
    _newbg->setHeight(B - 150 * u);
    _newbg->setMy(180);
    _title = image("title_tranform", u);
    _title->setX(centred(_title->width()));
    _title->setMy(200);

    // The transfer button is placed first because the close button takes its width and y from it.
    // With a stage of 640, buttons 200 wide and dpi(40) equal to 40, transfer starts at 360 and
    // close covers 80 to 280, leaving 40 on each side of the middle.
    _transBtn = common::QZCommonUI::getButton(atlas, "btn_transform", "btn_transform_down", "btn_txt_tranform");
    _transBtn->setX(W * 0.5 + growth::dpi(40));
    _transBtn->setY(B - _transBtn->height() - 30 * u);
    addChild(_transBtn);
    _closeBtn = common::QZCommonUI::getButton(atlas, "btn_exit", "btn_exit_down", "btn_txt_exit");
    _closeBtn->setX(W * 0.5 - _transBtn->width() - growth::dpi(40));
    _closeBtn->setY(_transBtn->y());
    addChild(_closeBtn);
    _point = image("qz_ui_transform_jiantou", u);
    _point->setX(0);
    _point->setMy(hasDonor ? 180 : 300);

    if (!target.isObject()) Debug::qzTrace(className() + ": no member to transfer to (selectRole holds none)");
    // Side 0 is the target and side 1 the donor. Both get the same raised flag, so they stand at
    // one height. getRoleCell also sets _cellLeft and _cellRight, which the listener below needs.
    _leftCell = getRoleCell(target.isObject() ? target : base::Value(), 0, hasDonor ? 1 : 0);
    _rightCell = getRoleCell(hasDonor ? donor : base::Value(), 1, hasDonor ? 1 : 0);
    if (hasDonor) buildPreview(donor, target);
    // Added after the preview, so the cells lie above its pictures.
    addChild(_leftCell);
    addChild(_rightCell);
    listen(*_closeBtn);
    listen(*_transBtn);
    // The right cell gets the listener whether it is empty or holds a donor; the left one gets
    // none.
    if (_cellRight) listen(*_cellRight);
}

// Each part is placed from one built before it: the title and texts from preview_bg, the scroll's
// name from its icon, the levels from their caption. Moving a step up would read a position not
// yet set, or a control not yet made.
void DiscipleTransPage::buildPreview(const base::Value& donor, const base::Value& target)
{
    const double u = Constants::uiScale();
    const double H = Constants::StageHeight;
    const auto atlas = getAtlas(ATLAS);
    const std::int32_t itemId = selectedScroll();

    preview_bg = picture(atlas, "preview_bg", u);
    preview_bg->setX(centred(preview_bg->width()));
    preview_bg->setY(double(std::int32_t(H) >> 1));
    addChild(preview_bg);
    auto title = picture(atlas, "preview_title", u);
    title->setX(centred(title->width()));
    title->setY(preview_bg->y() - 50 * u);
    addChild(title);

    // Creates itemCell, from whose position the name is placed below.
    placeScrollIcon(itemId);
    itemName = text(200, 0xFFFFFE, FontSize::LITTLE_SMALL());
    itemName->setHAlign("center");
    itemName->setText(nameOf(itemId));
    itemName->setX(itemCell->x() - 50 * u);
    itemName->setY(itemCell->y() + 85 * u);
    addChild(itemName);

    fromRole = text(200, 0xEDE4D1, FontSize::NORMAL());
    fromRole->setText(donor.get("name").toString() + "贡献:");
    // Centres the field together with 100 scaled units kept for the figure on its right. On a
    // stage of 640 at a scale of 1 the field is 200 wide, so x is 170.
    fromRole->setX(double(std::int32_t(Constants::StageWidth - (fromRole->width() + 100 * u)) >> 1));
    fromRole->setY(preview_bg->y() + 10 * u);
    addChild(fromRole);

    const double md = multiplier(donor);
    // The donor's whole experience: what its past levels took plus what it has in the current one,
    // cut to a whole number. At level 10 with multiplier 1.5, exp_acc 1000 in entry 9 and exp 50,
    // it is 1550. It stays the same for every scroll, so it is worked out only here.
    _maxExp = std::int32_t(md * number(expAcc(std::int32_t(field(donor, "level")) - 1)) + field(donor, "exp"));
    expLabel = base::make<components::QZIconLabel>(150 * u, FontSize::NORMAL(), 0xFFFFFE, labelFont(), "left");
    expLabel->setIconPaddingY(5 * u);
    expLabel->setIcon("exp");
    expLabel->setTouchable(false);
    // Follows the measured text, not the field's width, which is a fixed box and would leave a gap
    // after a short name.
    expLabel->setX(fromRole->x() + fromRole->textBounds().width + 15 * u);
    expLabel->setY(fromRole->y());
    addChild(expLabel);

    auto caption = text(200, 0xFFFFFE, FontSize::NORMAL());
    caption->setText(target.get("name").toString() + "等级:");
    caption->setX(fromRole->x());
    caption->setY(fromRole->y() + fromRole->height());
    addChild(caption);
    // The return lines do not exist yet at this point. That does no harm, as updateBallNum only
    // fills the array and touches no text.
    if (roles()) roles()->requestRoleTransExpPreview(donor.get("role_id").toInt(), itemId);

    auto current = text(100, 0xFFFFFE, FontSize::NORMAL(), labelFont());
    current->setBold(true);
    current->setText(target.get("level").toString());
    current->setX(caption->x() + caption->textBounds().width + 15 * u);
    current->setY(caption->y() + 5 * u);
    addChild(current);
    point = picture(atlas, "point", 0.5 * u);
    point->setX(current->x() + 55 * u);
    point->setY(current->y() + 5 * u);
    addChild(point);
    levelTo = text(100, 0xFFFFFE, FontSize::NORMAL(), labelFont());
    levelTo->setBold(true);
    levelTo->setX(point->x() + 30 * u);
    levelTo->setY(current->y());
    addChild(levelTo);

    _getImg = picture(atlas, "label_get", u);
    _getImg->setX(centred(_getImg->width()));
    _getImg->setY(preview_bg->y() + 110 * u);
    addChild(_getImg);
    for (std::size_t i = 0; i < _infoTxts.size(); ++i) {
        auto line = text(400, 0xEDE4D1, FontSize::NORMAL());
        // The 100 units shift the wider lines right so that they start level with fromRole: on a
        // stage of 640 at a scale of 1, (640 - 400 + 100) / 2 is 170 too.
        line->setX(double(std::int32_t(Constants::StageWidth - line->width() + 100 * u) >> 1));
        // The lines stand 130, 160, 190, 220 and 250 scaled units below the top of preview_bg.
        line->setY(preview_bg->y() + (130 + 30 * double(i)) * u);
        addChild(line);
        _infoTxts[i] = line;
    }
    // Has to be last: it writes into expLabel, levelTo and the five lines, and reads _maxExp.
    showScroll(itemId);
}

void DiscipleTransPage::placeScrollIcon(std::int32_t itemId)
{
    itemCell = base::make<components::ItemIcon>(itemId, _poolid);
    addChild(itemCell);
    // Uses the width before the scale of 0.8 is set. Setting the scale earlier would move the icon
    // and, at the build, the name placed from it.
    itemCell->setX(double(std::int32_t(Constants::StageWidth - itemCell->width() / 2.1) >> 1));
    itemCell->setMy(240);
    itemCell->setScaleX(0.8);
    itemCell->setScaleY(0.8);
    // The cell's pictures take no touch of their own: its frame takes it, so that a tap on the
    // icon reaches the listener and opens the scroll picker.
    if (itemCell->background()) itemCell->background()->setTouchable(true);
    // Each new icon needs its own listener, since the one on the replaced icon goes with it.
    listen(*itemCell);
}

// Adds the donor's share to the target's total and looks for the level that holds the sum. Take a
// target of multiplier 2, level 5, exp 40 and exp_acc 300 in entry 4: its total is 640. A donor
// total of 1550 at ratio 80 adds 1240, making 1880. If entries 5, 6 and 7 hold 500, 800 and 1200,
// they stand for 1000, 1600 and 2400, so the level shown is 7.
void DiscipleTransPage::showScroll(std::int32_t itemId)
{
    auto* handle = roles();
    const base::Value target = handle ? handle->selectRole : base::Value();
    const double mg = multiplier(target);
    const double T = field(target, "exp") + mg * number(expAcc(std::int32_t(field(target, "level")) - 1));
    const double ratio = ratioOf(itemId);
    const std::int64_t next = std::int64_t(T + _maxExp * ratio / 100);
    std::int32_t level = 1;
    for (;; ++level) {
        const base::Value acc = expAcc(level);
        // A sum that exactly meets an entry stays at that entry's level. A sum beyond the whole
        // table ends at the first missing entry, one past the last, and a missing table gives
        // level 1.
        if (acc.isUndefined() || std::int64_t(number(acc) * mg) >= next) break;
    }
    writeLines(itemId);
    Debug::qzTrace(
        "itemId:" + std::to_string(itemId) + " " + std::to_string(next) + " " + base::Value(ratio).toString(), 1);
    // The 80 % is fixed here, apart from the table's ratio that decided the level. It rounds up,
    // so 1551 shows as 1241; other scrolls show the donor's full total.
    expLabel->setText(std::to_string(itemId == kBill ? std::int64_t(std::ceil(_maxExp * 0.8)) : _maxExp));
    levelTo->setText(std::to_string(level));
}

void DiscipleTransPage::writeLines(std::int32_t itemId)
{
    for (std::size_t i = 0; i < _infoTxts.size(); ++i) {
        if (!_infoTxts[i]) continue;
        // Until updateBallNum has run the counts are their initial zeros, so kFull shows 0 as
        // well.
        _infoTxts[i]->setText(std::string(kLines[i]) + (itemId == kFull ? std::to_string(_recordNums[i]) : "0"));
    }
}

void DiscipleTransPage::setSelectJuanZhou(std::int32_t itemId)
{
    // expLabel is made only by buildPreview, so it tells whether the name, level and lines exist
    // to be written.
    if (!expLabel) return; // no preview without a donor
    // The icon takes its item id when it is made, so another scroll needs a new icon. The name
    // field stays where it is, as the new icon is placed by the same rule.
    if (itemCell) {
        removeChild(itemCell, true);
        itemCell.reset();
    }
    // Gives the new icon its place and its listener; the name and the figures then follow from the
    // same id, so all three agree.
    placeScrollIcon(itemId);
    itemName->setText(nameOf(itemId));
    showScroll(itemId);
}

void DiscipleTransPage::updateBallNum(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                                      std::int32_t itemNum3, std::int32_t itemNum4)
{
    // Writes no text, so it may come before the lines are built or on a page without a preview.
    _recordNums = {quantity, itemNum1, itemNum2, itemNum3, itemNum4};
}

// Returns a holder the caller still has to add, and keeps the cell itself in _cellRight for side 1
// or _cellLeft otherwise. A role that is not an object gives an empty frame with a hint. Any
// raised value but 0 selects the upper position.
std::shared_ptr<engine::display::Sprite> DiscipleTransPage::getRoleCell(const base::Value& role, std::int32_t side,
                                                                        std::int32_t raised)
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    auto holder = base::make<engine::display::Sprite>();
    std::shared_ptr<components::QZCell> cell;
    if (role.isObject()) {
        cell = base::make<components::RoleHeadCell>(role.get("role_id").toInt(), _poolid, false);
        auto label = base::make<components::QZIconLabel>(200 * u, FontSize::NORMAL(), 0x000000, "Verdana", "left");
        label->setIcon("apt_" + role.get("quality").toString());
        label->setText("等级：" + role.get("level").toString());
        label->setTouchable(false);
        auto name =
            base::make<engine::text::TextField>(std::int32_t(110 * u), std::int32_t(40 * u),
                                                role.get("name").toString(), "Verdana", FontSize::NORMAL(), 0x000000);
        name->setVAlign("top");
        name->setHAlign("center");
        name->setTouchable(false);
        holder->addChild(label);
        holder->addChild(name);
        holder->addChild(cell);
        // The two offsets mirror each other for a cell 100 units wide: on a stage of 640 at a
        // scale of 1 the cells start at 450 and 90, each 90 from its edge.
        cell->setX(side == 1 ? W * 0.5 + 130 * u : W * 0.5 - 230 * u);
        cell->setMy(raised ? 220 : 350);
        // The name and the level label are placed from the cell, so its x and y must be set first.
        label->setX(cell->x() - 10 * u);
        label->setY(cell->y() + 140 * u);
        name->setX(cell->x());
        name->setY(cell->y() + 110 * u);
    } else {
        cell = base::make<components::QZCell>();
        auto layers = std::make_shared<components::QZCell::Layers>();
        // The empty cell takes the touch on its frame.
        auto frame = QZUtil::getImage("cell_bg", getAtlas(ATLAS));
        frame->setTouchable(true);
        layers->bg = frame;
        cell->setData(layers);
        auto hint = picture(getAtlas(ATLAS), "txt_select_desc", u);
        holder->addChild(hint);
        holder->addChild(cell);
        cell->setX(side == 1 ? W * 0.5 + 130 * u : W * 0.5 - 230 * u);
        cell->setMy(raised ? 220 : 350);
        // Centres the hint on a cell width of 100 scaled units. A hint wider than that starts left
        // of the cell: at a scale of 1, one of 140 starts 20 before it.
        hint->setX(cell->x() + (100 * u - hint->width()) * 0.5);
        hint->setY(cell->y() + 120 * u);
        if (side == 1) _rightDesc = hint;
    }
    (side == 1 ? _cellRight : _cellLeft) = cell;
    return holder;
}

void DiscipleTransPage::touchEventHandle(engine::events::Event* event)
{
    if (!growth::endedAlone(event, stage())) return;
    // Keeps a handled tap from going on to listeners further up the display tree.
    event->stopPropagation();
    // currentTarget is the object that carries the listener, so the comparisons below hold even
    // when the finger lands on a picture inside a button or cell.
    const auto* target = event->currentTarget();
    auto* handle = roles();
    if (_transBtn && target == _transBtn.get()) {
        // Both member checks stand before the busy indicator is shown, so their early returns
        // leave nothing to hide.
        if (!handle || !handle->roleTransFrom.isObject()) {
            game::handlers::GameHandle::getInstance().addSystemNotice(NO_DONOR);
            return;
        }
        if (!handle->selectRole.isObject()) {
            Debug::qzTrace(className() + ": no member to transfer to; nothing sent");
            return;
        }
        common::Loading::showLoading(10, "");
        auto* bag = data::manager<data::BagDataManager>();
        const auto owned = bag ? bag->getItemInBag(selectedScroll()) : nullptr;
        // A missing bag manager, a scroll not in the bag and a quantity of 0 all lead to the
        // notice. That branch has to hide the indicator itself, since no request goes out whose
        // reply could end it.
        if (owned && owned->quantity >= 1) {
            handle->requestRoleTransExp(handle->roleTransFrom.get("role_id").toInt(),
                                        handle->selectRole.get("role_id").toInt(), selectedScroll());
        } else {
            game::handlers::GameHandle::getInstance().addSystemNotice(NO_SCROLL);
            common::Loading::hideLoading();
        }
    } else if (_closeBtn && target == _closeBtn.get()) {
        // Without a role manager there is no page to return to on record, so "0101" is used.
        data::ManagerSupport::swapPage(handle ? handle->roleOperiateFromPage : std::string("0101"));
    } else if (_cellRight && target == _cellRight.get()) {
        data::ManagerSupport::swapPage("01010104");
    } else if (itemCell && target == itemCell.get()) {
        // The scroll picker, by its directory name; it is chuangongPop while open.
        const auto pop = data::Screens::popUp("ChuanGongPopWindow");
        // The window opens even without a role manager; only the note of it is skipped.
        if (handle) handle->setChuangongPop(pop);
    }
}

void DiscipleTransPage::imgFlatten()
{
    // One pool serves both cells and the icon, so its callback flattens them together. Each is
    // tested because the callback may come before the build, and the icon exists only with a
    // donor.
    for (auto* cell : {&_cellLeft, &_cellRight}) {
        if (*cell) (*cell)->flatten();
    }
    if (itemCell) itemCell->flatten();
}

void DiscipleTransPage::dispose()
{
    // The listener is taken off before the button is released, as the pointer is needed for it. It
    // is named by the same object and method as in listen.
    for (auto* button : {&_transBtn, &_closeBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &DiscipleTransPage::touchEventHandle));
        release(*button);
    }
    release(_cellLeft);
    release(_cellRight);
    release(itemCell);
    release(_leftCell);
    release(_rightCell);
    for (auto& line : _infoTxts) release(line);
    // Follows the release of the cells and the icon that were given this id; -1 keeps a repeated
    // dispose from releasing the pool again.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    // The choice lives in the bag manager and would outlast the page, so the next visit would
    // otherwise open with the last scroll picked.
    if (auto* bag = data::manager<data::BagDataManager>()) bag->selectJuanZhou = kDefaultScroll;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::team
