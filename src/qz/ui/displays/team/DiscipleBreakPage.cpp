/*
 * Runs the page on which the selected member breaks through with souls or practises a realm, as
 * two tabs sharing one page. initUI() builds the parts of both, and tabBar_changeHandler() shows
 * one group and hides the other. A tap goes through touchEventHandle(), which sends the request;
 * the answer comes to one of two handlers, and both lead to onReply(), which updates the member's
 * potential and fills the texts and the soul list again. role() and hero() look the member and its
 * record up afresh on each call, so callers have to cope with either being absent.
 */
#include "qz/ui/displays/team/DiscipleBreakPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/TiledRowsLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/RoleProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/components/QZTitlePanel2.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/GrowthPageParts.h"
#include "qz/ui/displays/team/MemberBlock.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using net::data::player::RoleAttr;
using net::data::player::RoleBagData;
using net::data::player::RoleData;
using net::data::player::SoulBreakRes;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

// Indexed by the grade number, so 2 gives "B". The empty entry at 0 is also what gradeOf() returns
// for a number outside the table.
constexpr std::array<const char*, 5> kGrades = {"", "A", "B", "C", "D"};
// The order has to match the fields in attr(): showRealm() uses one index for both, and a swap
// here would put a number beside the wrong icon.
constexpr const char* kIcons[] = {"attack", "define", "hp", "mp"};

std::string gradeOf(const base::Value& number)
{
    const std::int32_t n = number.toInt();
    return n >= 0 && n < std::int32_t(kGrades.size()) ? kGrades[std::size_t(n)] : "";
}

// The field of the breakthrough record of break level `level`; null (traced) when it has none.
base::Value roleBreak(std::int32_t level, const std::string& field)
{
    return QZUtil::getFromObject(qz::common::dat::DatTool::getDatObj("Role", "RoleBreak"),
                                 base::Value::array({std::to_string(level), field}));
}

// The potential gained at reaching `cengci` by a hero of that grade.
std::uint32_t gainOf(std::int32_t cengci, const std::string& grade)
{
    // The gain is stored with the level being left, hence the minus one: reaching level 3 with
    // grade "B" reads "B_potential" of record "2". A missing record or field counts as no gain.
    const base::Value gain = roleBreak(cengci - 1, grade + "_potential");
    return gain.isNullish() ? 0 : gain.toUint();
}

std::int32_t attr(const std::shared_ptr<RoleAttr>& record, std::size_t i)
{
    // A reply or member without this record shows zeros. The index is not checked, so callers must
    // stay within 0 to 3.
    if (!record) return 0;
    const std::int32_t fields[] = {record->atk, record->def, record->hp, record->mp};
    return fields[i];
}

std::shared_ptr<engine::text::TextField> text(double width, std::uint32_t color = 0xFFFFFE)
{
    // Callers pass the width in unscaled units: 150 at a ui scale of 1.5 makes a field 225 wide.
    // Touch is off, so the text does not take taps.
    const double u = Constants::uiScale();
    auto field = base::make<engine::text::TextField>(std::int32_t(width * u), std::int32_t(40 * u), "", "Verdana",
                                                     FontSize::NORMAL(), color);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

DiscipleBreakPage::DiscipleBreakPage() : UIWindow(NORMAL)
{
    // The handlers are registered before any widget exists, so a reply can come before initUI()
    // has run; onReply() checks for that before it touches the page.
    onData("SoulBreakData", &DiscipleBreakPage::onSoulBreak);
    onData("SoulRealmBreakData", &DiscipleBreakPage::onSoulRealmBreak);
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &DiscipleBreakPage::imgFlatten));
}

DiscipleBreakPage::~DiscipleBreakPage() = default;

void DiscipleBreakPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    addAtlas("ui_icon");
    addAtlas(SOUL_ATLAS);
    // The tab bar's: loaded with the page, the bar builds as it is added, so that the comparison's
    // background takes the bar's scale.
    addAtlas("ui_tab");
    loadAtlas();
}

std::shared_ptr<RoleData> DiscipleBreakPage::role() const
{
    // Reads the current selection on each call instead of keeping it, so a change of member is
    // seen at once. Null means that the selection holds no member.
    const base::Value selected = MemberBlock::selected();
    if (!MemberBlock::holdsMember(selected)) return nullptr;
    return components::listRender::recordOf<RoleData>(selected);
}

base::Value DiscipleBreakPage::hero() const
{
    const auto* roles = data::manager<data::RoleDataManger>();
    const auto member = role();
    if (!roles || !member) return base::Value();
    const base::Value record =
        QZUtil::getFromObject(roles->roleDats(), base::Value::array({std::to_string(member->role_id)}));
    // Whatever is not an object becomes an empty value, so callers need one isObject() test before
    // reading the grade.
    return record.isObject() ? record : base::Value();
}

void DiscipleBreakPage::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = Constants::MainBoardHeight;
    atlas = getAtlas(ATLAS);
    const auto soulAtlas = getAtlas(SOUL_ATLAS);
    common::ScreenAtlases::inst().set("XinFaUpWindow", soulAtlas);
    auto* roles = data::manager<data::RoleDataManger>();

    // B1: the tabs.
    _tabPanel = base::make<components::QZTitlePanel2>("");
    _tabPanel->setMy(120);
    _tabPanel->setOnChangeFun(Callater(this, [this] { tabBar_changeHandler(); }));
    _tabPanel->setDataProvider(data::ManagerSupport::collection(base::Value::array(
        {base::Value::object({{"icon_name", "txt_break"}}), base::Value::object({{"icon_name", "txt_realm_break"}})})));
    addChildAt(_tabPanel, 0);
    // The start tab comes from the manager, so the opener can choose it; without a manager it is
    // the soul tab, 0. The provider is set first so that there are tabs to select.
    _tabPanel->setSelectIndex(roles ? roles->realmpage() : 0);

    // B2: the member and the buttons.
    const auto member = role();
    const base::Value record = hero();
    if (!member) Debug::qzTrace(className() + ": no member to break through (selectRole holds none)");
    // The block is made even without a member, because tabBar_changeHandler() returns early while
    // _member is null and the page would then get no tab layout.
    _member = base::make<MemberBlock>(atlas, MemberBlock::Look{200, 0x5C442A, 135, 0, 47, 3, 0}, _poolid);
    if (member) {
        _member->show(MemberBlock::Member{member->role_id, MemberBlock::text(record, "name"),
                                          MemberBlock::text(record, "apt"), std::to_string(member->level)});
    }
    _member->setX(W / 2 - 105 * u);
    _member->setMy(210);
    addChild(_member);

    const auto button = [&](const char* up, const char* down) {
        auto made = common::QZCommonUI::getButton(atlas, up, down);
        made->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &DiscipleBreakPage::touchEventHandle));
        addChild(made);
        return made;
    };
    _breakBtn = button("btn_skin7", "btn_skin71");
    _breakBtn->setX(W / 2 + 40 * u);
    _breakBtn->setY(H - _breakBtn->height() - 10 * u);
    // Placed from _breakBtn's width and y, so that button has to be made and placed first. With W
    // 640, u 1 and a button width of 150, _breakBtn stands at 360 and this one at 130; the realm
    // tab later moves it to 70.
    _closeBtn = button("btn_skin8", "btn_skin81");
    _closeBtn->setX(W / 2 - _breakBtn->width() - 40 * u);
    _closeBtn->setY(_breakBtn->y());
    _quickpracticeBtn = button("btn_skin9", "btn_skin91");
    _quickpracticeBtn->setX(W / 2 - _breakBtn->width() / 2);
    _quickpracticeBtn->setY(_breakBtn->y());
    _practiceBtn = button("btn_skin10", "btn_skin101");
    _practiceBtn->setX(W / 2 + 100 * u);
    _practiceBtn->setY(_breakBtn->y());
    _helpBtn = button("btn_help", "btn_help");
    _helpBtn->setX(W - _helpBtn->width() - 10 * u);
    _helpBtn->setMy(190);

    // B3: the soul tab.
    const auto image = [&](const char* name, double scaleY = -1) {
        auto made = QZUtil::getImage(name, atlas);
        made->setScaleX(u);
        // A negative scaleY means that none was given, and the picture then takes the ui scale
        // both ways.
        made->setScaleY(scaleY < 0 ? u : scaleY);
        addChild(made);
        return made;
    };
    const std::string cengci = member ? std::to_string(member->cengci) : "";
    _hasSoul = image("lb_have");
    _hasSoul->setX(100 * u);
    _hasSoul->setMy(325);
    _hasSoulTxt = text(150);
    _hasSoulTxt->setText(cengci);
    _hasSoulTxt->setX(_hasSoul->x() + _hasSoul->width() + 5 * u);
    _hasSoulTxt->setMy(320);
    addChild(_hasSoulTxt);
    _needSoul = image("lb_need");
    _needSoul->setX(_hasSoulTxt->x() + _hasSoulTxt->width() + 5 * u);
    _needSoul->setMy(325);
    _needSoulTxt = text(150);
    _needSoulTxt->setText(cengci);
    _needSoulTxt->setX(_needSoul->x() + _needSoul->width() + 5 * u);
    _needSoulTxt->setMy(320);
    addChild(_needSoulTxt);

    const double scaleY = _tabPanel->bgscaleY();
    // The comparison's background follows the tab bar's vertical scale; a value that is NaN or
    // infinite falls back to the ui scale.
    _attr_bg = image("attr_bg", std::isfinite(scaleY) ? scaleY : u);
    _attr_bg->setX(std::int32_t((W - _attr_bg->width()) / 2));
    _attr_bg->setMy(390);
    const double bx = _attr_bg->x();
    // The comparison has two columns: the current level is placed from bx, the next level from bx
    // + half.
    const double half = _attr_bg->width() / 2;
    _curLvImg = image("cur_level");
    _curLvImg->setX(bx + 90 * u);
    _curLvImg->setY(_attr_bg->y() + 15 * u);
    _nextLvImg = image("next_level");
    _nextLvImg->setX(bx + half + 130 * u);
    _nextLvImg->setY(_attr_bg->y() + 15 * u);

    _cengciTxt = text(150);
    _cengciTxt->setText(cengci);
    _cengciTxt->setX(bx + 60 * u);
    _cengciTxt->setMy(455);
    addChild(_cengciTxt);
    _cengci = image("img_level");
    _cengci->setX(bx + 15 * u);
    _cengci->setMy(460);
    _cengciTxt2 = text(150);
    _cengciTxt2->setText(member ? std::to_string(member->cengci + 1) : "");
    _cengciTxt2->setX(bx + half + 105 * u);
    _cengciTxt2->setMy(455);
    addChild(_cengciTxt2);
    _cengci2 = image("img_level");
    _cengci2->setX(_cengciTxt2->x() - 50 * u);
    _cengci2->setY(_cengci->y());
    _txt_qianli = text(300);
    _txt_qianli->setText(member ? std::to_string(member->potential) : "");
    // From here on positions are chained: this text hangs on _cengciTxt, and its label hangs on
    // this text. Moving the first one shifts the rest, and the order of these lines matters.
    _txt_qianli->setX(_cengciTxt->x() + _cengciTxt->width() - 20 * u);
    _txt_qianli->setY(_cengciTxt->y());
    addChild(_txt_qianli);
    _qianli = image("lb_attr");
    _qianli->setX(_txt_qianli->x() - 50 * u);
    _qianli->setY(_cengci->y());
    _attrAddTxt = text(150);
    _attrAddTxt->setX(_cengciTxt2->x() + _cengciTxt2->width() - 20 * u);
    _attrAddTxt->setY(_txt_qianli->y());
    addChild(_attrAddTxt);
    _qianli2 = image("lb_attr");
    _qianli2->setX(_attrAddTxt->x() - 50 * u);
    _qianli2->setY(_cengci2->y());

    // Labels 0 to 3 are the current level on the left, 4 to 7 the next level on the right, and i %
    // 4 picks both icon and line. Label 6, for instance, gets the hp icon in the right column at
    // 530 + 80 = 610. showRealm() relies on the offset of 4.
    for (std::size_t i = 0; i < 8; ++i) {
        auto label = base::make<components::QZIconLabel>(300 * u, FontSize::H2(), 0xFFFFFE, "Verdana", "left");
        label->setIconPaddingX(5 * u);
        label->setIconPaddingY(5 * u);
        label->setIcon(std::string(kIcons[i % 4]) + "3");
        label->setTouchable(false);
        label->setX(i < 4 ? bx + 75 * u : bx + half + 110 * u);
        label->setMy(530 + 40 * double(i % 4));
        addChild(label);
        _adds[i] = label;
    }

    // B4: the realm tab.
    for (std::size_t i = 0; i < 4; ++i) {
        auto label =
            base::make<components::QZIconLabel>(150 * u, FontSize::LITTLE_SMALL(), 0xFFFFFE, "Verdana", "left");
        label->setIconPaddingX(-5 * u);
        label->setIconPaddingY(5 * u);
        label->setIcon(std::string(kIcons[i]) + "2");
        label->setTouchable(false);
        label->setX(W / 2 + 20 * u);
        label->setMy(200 + 35 * double(i));
        addChild(label);
        _realms[i] = label;
    }
    _listSoul = base::make<components::QzList>();
    _listSoul->setItemRendererType(
        components::QzList::RendererClass::of<components::listRender::RealmBreakHeadListRender>());
    auto layout = base::make<kit::layout::TiledRowsLayout>();
    layout->setHorizontalAlign(kit::layout::TiledRowsLayout::HORIZONTAL_ALIGN_CENTER);
    layout->setGap(5 * u);
    _listSoul->setLayout(layout);
    _listSoul->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _listSoul->setMy(395);
    _listSoul->setWidth(W);
    // Leaves 115 scaled units free under the list: H 960, y 395 and u 1 give 450. The clamp
    // prevents a negative height on a low board.
    _listSoul->setHeight(std::max(0.0, H - _listSoul->y() - 115 * u));
    addChild(_listSoul);

    _expBar = base::make<components::QZProgressBar>(0);
    _expBar->setTextSize(FontSize::LITTLE_SMALL());
    _expBar->setBgSkin(base::make<engine::display::Image>(atlas->getTexture("progressbar_bg")));
    _expBar->setFillSkin(QZUtil::getImage("progressbar_bar", atlas));
    _expBar->setFontColor(0xFFFFFF);
    _expBar->setMx(120);
    _expBar->setMy(360);
    _expBar->setPaddingLeft(growth::dpi(5));
    _expBar->setPaddingTop(4 * u);
    _expBar->setTouchable(false);
    addChild(_expBar);
    _level_bg = image("progressbar_bottom");
    _level_bg->setMx(70);
    _level_bg->setMy(335);
    _levelTxt =
        base::make<engine::text::TextField>(std::int32_t(_level_bg->width() * 2 / 3), std::int32_t(_level_bg->height()),
                                            "", "Verdana", FontSize::NORMAL(), 0x000000);
    _levelTxt->setMx(85);
    _levelTxt->setMy(335);
    _levelTxt->setHAlign("center");
    _levelTxt->setAutoScale(true);
    _levelTxt->setTouchable(false);
    addChild(_levelTxt);

    // The tab's layout at once (the bar tells it again on the next frame).
    tabBar_changeHandler();

    // F1 to F5: the fill.
    const Souls found = souls();
    _listSoul->setDataProvider(found.high);
    // The list above is filled in either case. When the realm switch is off or no member is
    // selected, the other texts keep what they were given while being built.
    if (!qz::common::SwitchConfig::values().openRealm || !member) return;
    showSoulCounts(member->cengci, found.all);
    const std::uint32_t gain = gainOf(member->cengci, gradeOf(record.isObject() ? record.get("apt") : base::Value()));
    _cengciTxt->setText(std::to_string(member->cengci));
    _cengciTxt2->setText(std::to_string(member->cengci + 1));
    _txt_qianli->setText(std::to_string(member->potential));
    _attrAddTxt->setText(std::to_string(std::int64_t(member->potential) + gain));
    showRealm(member->realm_Num, member->realm_Lv, member->cur_realm, member->next_realm, member->grow_realm,
              member->limit_realm);
}

DiscipleBreakPage::Souls DiscipleBreakPage::souls()
{
    // Both lists come from one call, the high list being derived from the full one, so the two
    // agree. Without a manager the full list is an empty collection, not null.
    Souls found;
    auto* roles = data::manager<data::RoleDataManger>();
    const auto* centre = data::ManagerSupport::dataCenter();
    const auto bag =
        centre ? components::listRender::recordOf<RoleBagData>(centre->getDataByType("RoleBagData")) : nullptr;
    found.all = roles ? roles->getSoulListData(bag, base::Value(getAtlas(SOUL_ATLAS)), _poolid, true, false)
                      : data::ManagerSupport::collection(base::Value::array());
    found.high = data::RoleDataManger::getHighSoulListData(found.all);
    return found;
}

void DiscipleBreakPage::showSoulCounts(std::int32_t cengci, const std::shared_ptr<kit::data::ListCollection>& all)
{
    const auto member = role();
    if (!member) return;
    const base::Value record = hero();
    // A member without souls owns none of those its own grade needs.
    std::string owned = "0";
    std::string grade = gradeOf(record.isObject() ? record.get("apt") : base::Value());
    // A missing list is treated as an empty one, so the defaults stand. A matching row replaces
    // both the count and the grade, and the grade then picks the column of the need.
    for (const auto& row : all ? all->data().elements() : std::vector<base::Value>()) {
        if (data::ManagerSupport::property(row, "role_id").toNumber() != member->role_id) continue;
        owned = data::ManagerSupport::property(row, "count").toString();
        grade = gradeOf(data::ManagerSupport::property(row, "quality"));
    }
    // The need is read from the record of the present level, not the one before as in gainOf():
    // level 3 with grade "A" reads "A_break_count" of record "3". Without a record the text is
    // left blank.
    const base::Value need = roleBreak(cengci, grade + "_break_count");
    _hasSoulTxt->setText(owned);
    _needSoulTxt->setText(need.isNullish() ? "" : need.toString());
}

void DiscipleBreakPage::showRealm(std::int32_t num, std::int32_t lv, const std::shared_ptr<RoleAttr>& cur,
                                  const std::shared_ptr<RoleAttr>& next, const std::shared_ptr<RoleAttr>& grow,
                                  const std::shared_ptr<RoleAttr>& limit)
{
    setExp(std::uint32_t(num), std::uint32_t(lv));
    for (std::size_t i = 0; i < 4; ++i) {
        // One index fills three places: the current value at i, the next at i + 4, and the realm
        // label as grown value over limit, such as "30/100".
        _adds[i]->setText(std::to_string(attr(cur, i)));
        _adds[i + 4]->setText(std::to_string(attr(next, i)));
        _realms[i]->setText(std::to_string(attr(grow, i)) + "/" + std::to_string(attr(limit, i)));
    }
}

void DiscipleBreakPage::setExp(std::uint32_t n, std::uint32_t level)
{
    if (!_levelTxt || !_expBar) return;
    _levelTxt->setText(std::to_string(level));
    // The cap rises by 10 with each ten levels, through integer division: level 9 gives 10, level
    // 10 gives 20 and level 25 gives 30. It is at least 10 here, so the division for the bar has
    // no zero divisor; 5 points at level 10 fill a quarter.
    const std::uint32_t cap = level <= 9 ? 10 : 10 + level / 10 * 10;
    _expBar->setValue(double(n) / cap);
    _expBar->setText(std::to_string(n) + "/" + std::to_string(cap));
    _expBar->validate();
}

void DiscipleBreakPage::tabBar_changeHandler()
{
    // _member alone is tested for the page's parts, so a part added to the lists below has to be
    // made before initUI() calls this handler. The bar can call it sooner, and it then does
    // nothing.
    if (!_tabPanel || !_member) return;
    const std::int32_t index = _tabPanel->selectIndex();
    if (index != 0 && index != 1) return;
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const bool soul = index == 0;
    _member->setX(soul ? W / 2 - 105 * u : 10 * u);
    _member->setMy(soul ? 210 : 230);
    _closeBtn->setX(W / 2 - _breakBtn->width() - (soul ? 40 : 100) * u);
    _closeBtn->setY(_breakBtn->y());
    const std::shared_ptr<engine::display::DisplayObject> soulParts[] = {
        _breakBtn, _attr_bg, _cengciTxt, _cengciTxt2, _txt_qianli, _attrAddTxt, _curLvImg,   _nextLvImg,
        _cengci,   _cengci2, _qianli,    _qianli2,    _hasSoul,    _needSoul,   _hasSoulTxt, _needSoulTxt};
    // Both groups are set on each change, so nothing of the other tab stays visible. _member and
    // _closeBtn are in neither list because both tabs show them; they are just moved.
    for (const auto& part : soulParts) part->setVisible(soul);
    for (const auto& label : _adds) label->setVisible(soul);
    const std::shared_ptr<engine::display::DisplayObject> realmParts[] = {
        _practiceBtn, _quickpracticeBtn, _helpBtn, _listSoul, _expBar, _level_bg, _levelTxt};
    for (const auto& part : realmParts) part->setVisible(!soul);
    for (const auto& label : _realms) label->setVisible(!soul);
}

void DiscipleBreakPage::onSoulBreak(const base::Value& data)
{
    onReply(data);
}

void DiscipleBreakPage::onSoulRealmBreak(const base::Value& data)
{
    // The realm tab is selected before the reply is read, so the page turns to it even when
    // onReply() then ignores the data.
    if (_tabPanel) _tabPanel->setSelectIndex(1);
    onReply(data);
}

void DiscipleBreakPage::onReply(const base::Value& data)
{
    if (data.isNullish()) return;
    auto reply = components::listRender::recordOf<SoulBreakRes>(data);
    if (!reply) {
        Debug::qzTrace(className() + ": the reply is no breakthrough reply; ignored");
        return;
    }
    _data = std::move(reply);
    // The reply is stored before this test, but the texts and the member's potential change just
    // when the page is built and on the stage.
    if (!atlasLoadComplete() || !inStage() || !_member) return;
    const auto member = role();
    const base::Value record = hero();
    // Uses the level in the reply, so the gain is that of the level just reached. With a held
    // potential of 200 and a gain of 50, the member goes to 250 and the preview of the next level
    // shows 300.
    const std::uint32_t gain = gainOf(_data->cengci, gradeOf(record.isObject() ? record.get("apt") : base::Value()));
    _cengciTxt->setText(std::to_string(_data->cengci));
    _cengciTxt2->setText(std::to_string(_data->cengci + 1));
    if (member) {
        // The member record the opener left takes the gain (an object of its fields, too).
        const std::int32_t potential = member->potential + std::int32_t(gain);
        const base::Value selected = MemberBlock::selected();
        // The new potential is written into the selection itself, as a record or as a plain
        // object, so that the next role() call finds it.
        if (const auto held = selected.asObject<RoleData>()) {
            held->potential = potential;
        } else if (selected.isObject()) {
            selected.set("potential", potential);
        }
        _txt_qianli->setText(std::to_string(potential));
        // Widened first because a 32-bit signed value plus an unsigned one is computed as
        // unsigned: -5 + 3 would show as 4294967294 instead of -2.
        _attrAddTxt->setText(std::to_string(std::int64_t(potential) + gain));
    }
    const Souls found = souls();
    // Read before the new list is set, since the old length is needed for the comparison. A
    // different length drops the remembered soul, which may no longer be in the list.
    const auto shown = _listSoul->dataProvider();
    if (!shown || !found.high || shown->length() != found.high->length()) _usedSoul.reset();
    _listSoul->setDataProvider(found.high);
    if (!qz::common::SwitchConfig::values().openRealm) return;
    showSoulCounts(_data->cengci, found.all);
    showRealm(_data->realm_Num, _data->realm_Lv, _data->cur_realm, _data->next_realm, _data->grow_realm,
              _data->limit_realm);
}

void DiscipleBreakPage::touchEventHandle(engine::events::Event* event)
{
    // Touches that endedAlone() turns down leave here with their propagation untouched; an
    // accepted one is stopped, then matched to a button by pointer.
    if (!growth::endedAlone(event, stage())) return;
    event->stopPropagation();
    const auto* target = event->currentTarget();
    if (_breakBtn && target == _breakBtn.get()) {
        const auto member = role();
        auto* roles = data::manager<data::RoleDataManger>();
        if (!member) {
            Debug::qzTrace(className() + ": no member to break through; nothing sent");
        } else if (roles) {
            roles->requestSoulBreakThrough(member->role_id);
        }
    } else if (_closeBtn && target == _closeBtn.get()) {
        data::ManagerSupport::swapPage("0101");
    } else if (_quickpracticeBtn && target == _quickpracticeBtn.get()) {
        // The argument is the isAll flag of the request: 1 for this button, 0 for _practiceBtn.
        // Both take the same path in request().
        request(1);
    } else if (_practiceBtn && target == _practiceBtn.get()) {
        request(0);
    } else if (_helpBtn && target == _helpBtn.get()) {
        common::Loading::showLoading(10, "");
        data::Screens::popUp("RealmHelpPopWindow", base::Value::array({HELP_TITLE}));
    }
}

void DiscipleBreakPage::request(std::int32_t isAll)
{
    const auto member = role();
    if (!member) {
        Debug::qzTrace(className() + ": no member to practise; nothing sent");
        return;
    }
    // A soul of 0 is sent when none is remembered. Without a client nothing is sent at all.
    const std::int32_t soul = _usedSoul ? base::Value(*_usedSoul).toInt() : 0;
    if (auto* client = data::ManagerSupport::client("requestRealmBreakThrough"))
        client->modRole()->requestRealmBreakThrough(member->role_id, soul, isAll);
}

void DiscipleBreakPage::setCellSelected(bool, std::int32_t, const base::Value&)
{
    // The arguments go unused: a change of selection just has the head and the list's children
    // flattened again.
    imgFlatten();
}

void DiscipleBreakPage::imgFlatten()
{
    // The constructor gives this to the texture pool as its callback, so it can be called while
    // the page has no widgets yet; hence the two null tests.
    if (_member) _member->flattenHead();
    if (_listSoul) _listSoul->childrenFlatten();
}

void DiscipleBreakPage::dispose()
{
    for (auto* button : {&_breakBtn, &_closeBtn, &_practiceBtn, &_quickpracticeBtn, &_helpBtn}) {
        // A page disposed before initUI() has no buttons, so nulls are skipped. The listener goes
        // first, while the button is still held.
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &DiscipleBreakPage::touchEventHandle));
        release(*button);
    }
    release(_member);
    for (auto* field : {&_cengciTxt, &_attrAddTxt, &_txt_qianli}) release(*field);
    const auto soulAtlas = atlasLoadComplete() ? getAtlas(SOUL_ATLAS) : nullptr;
    // The shared entry is cleared if it still holds this page's atlas; an atlas that another
    // screen has put there stays. The lookup needs the page's atlases, so it comes before the base
    // dispose.
    if (soulAtlas && common::ScreenAtlases::of("XinFaUpWindow") == soulAtlas)
        common::ScreenAtlases::inst().set("XinFaUpWindow", nullptr);
    _data.reset();
    atlas.reset();
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Marks the pool as given back, so that a second dispose() does not release it again.
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::team
