/*
 * Draws one page of a team line-up: a centred panel with a chain of eight marks and four attribute
 * totals, and eight head cells in two columns beside it. The formation value drives the content:
 * "formStates" picks each cell's look and lights marks, while "attr" fills the totals. A build
 * asked for before the atlases are ready is remembered and run once they have loaded; afterwards
 * updateView() replaces the cells and rewrites the totals but keeps the panel. Touches on cells,
 * marks and the attribute strip meet in one handler and act only when _isMe is set. The head
 * pictures use a texture pool that the page takes at construction and gives back in dispose().
 */
#include "qz/ui/displays/subTeam/SubTeamCellRender.h"
#include "qz/ui/displays/subTeam/SubTeamParts.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICashShopDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/subTeam/SubTeamPopWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::subTeam {

namespace {

using components::RoleHeadCell;
using data::ManagerSupport;
using parts::drop;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

double S()
{
    return Constants::uiScale();
}

// An image of the atlas at scale u.
std::shared_ptr<engine::display::Image> image(std::string_view name, const SubTeamCellRender::AtlasPtr& atlas,
                                              bool touchable = false)
{
    auto made = QZUtil::getImage(name, atlas, touchable);
    // Scaled before it is returned, so the widths and heights that callers read for their layout
    // are already in scaled units.
    made->setScale(S());
    return made;
}

// A centred, untouchable label of the page.
std::shared_ptr<engine::text::TextField> label(double width, double height, const std::string& text)
{
    auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), "", "Verdana",
                                                    FontSize::LITTLE_SMALL(), 0xFFFFFE, false);
    made->setHAlign("center");
    made->setVAlign("center");
    made->setText(text);
    made->setTouchable(false);
    return made;
}

std::string numberText(const base::Value& value)
{
    return base::Value(value.toNumber()).toString();
}

// The entry of position `index` in table "Formation", section "formationAdds"; undefined when none.
base::Value formationAdd(std::int32_t index)
{
    const base::Value adds = qz::common::dat::DatTool::getDatObj("Formation", "formationAdds");
    return adds.isNullish() ? base::Value() : adds.get(std::to_string(index));
}

void setShowBuyResult()
{
    auto* centre = ManagerSupport::dataCenter();
    if (centre && centre->cashShopData) centre->cashShopData->setShowBuyResult(true);
}

} // namespace

// ---- a position mark

AddAttsIcon::AddAttsIcon(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::string type,
                         const std::string& frame)
    : _type(std::move(type)), _atlas(std::move(atlas))
{
    // Has to exist before setDoLight() runs, because the icon is centred on its size.
    _bg = image(frame, _atlas);
    addChild(_bg);
    setDoLight(false);
}

// Replaces the icon picture instead of recolouring it: type "atk" shows frame "atk" when lit and
// "atk_h" when not. The icon is made touchable while the background is not, so a mark is touched
// through its icon.
void AddAttsIcon::setDoLight(bool lit)
{
    lit_ = lit;
    drop(_icon);
    _icon = image(lit ? _type : _type + "_h", _atlas, true);
    _icon->setX(std::int32_t(_bg->width() - _icon->width()) >> 1);
    _icon->setY(std::int32_t(_bg->height() - _icon->height()) >> 1);
    addChild(_icon);
}

void AddAttsIcon::dispose()
{
    drop(_bg);
    drop(_icon);
    Sprite::dispose();
}

// ---- the page

SubTeamCellRender::SubTeamCellRender(AtlasPtr teamAtlas, AtlasPtr subTeamAtlas, base::Value formation, bool isMe)
    : QzLayerPageListRender(false), _isMe(isMe), _subTeamAtlas(std::move(subTeamAtlas)),
      _teamAtlas(std::move(teamAtlas)),
      _subTeamData(std::move(formation)), attrArrStr{"查克拉", "血量", "防御", "攻击", "查克拉", "血量", "防御", "攻击"}
{
    // Taken once for the life of the page. Every rebuild of the cells loads its member pictures
    // through this same id.
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &SubTeamCellRender::flattenFun));
}

SubTeamCellRender::~SubTeamCellRender() = default;

void SubTeamCellRender::construct(const base::Value& args)
{
    _teamAtlas = args.at(0).asObject<engine::textures::TextureAtlas>();
    _subTeamAtlas = args.at(1).asObject<engine::textures::TextureAtlas>();
    _subTeamData = args.at(2);
    // A missing fourth argument counts as true. The pool taken by the constructor is kept, since
    // only the atlases, the formation and this flag are replaced here.
    _isMe = args.at(3).isUndefined() || args.at(3).toBool();
}

double SubTeamCellRender::width() const
{
    return Constants::StageWidth;
}

double SubTeamCellRender::height() const
{
    // A fixed layout size rather than the extent of the children. initUI() falls back on it when
    // the owner gave no height.
    return Constants::MainBoardHeight - 193 * S();
}

SubTeamCellRender::AtlasPtr SubTeamCellRender::teamAtlas() const
{
    // An atlas handed in wins over one the page loaded itself. The member stays null in the second
    // case, which is why other methods ask through this getter.
    return _teamAtlas ? _teamAtlas : getAtlas(TEAM_ATLAS);
}

SubTeamCellRender::AtlasPtr SubTeamCellRender::subTeamAtlas() const
{
    return _subTeamAtlas ? _subTeamAtlas : getAtlas(SUB_ATLAS);
}

void SubTeamCellRender::initialize()
{
    QzLayerPageListRender::initialize();
    // Given by the line-up that holds the page; declared here only when opened alone without them.
    if (!_teamAtlas) addAtlas(TEAM_ATLAS);
    // Each atlas is declared on its own, so only a missing one is loaded. With the team atlas
    // given and this one absent, the page declares just SUB_ATLAS, but the build still waits for
    // loadAtlasComplete().
    if (!_subTeamAtlas) addAtlas(SUB_ATLAS);
    if (!_teamAtlas || !_subTeamAtlas) {
        loadAtlas();
    } else {
        atlasReady_ = true;
    }
    if (!owner()) createUIWidthData(); // opened alone
}

void SubTeamCellRender::loadAtlasComplete()
{
    atlasReady_ = true;
    // Without a waiting request nothing is built here; a later initUI() finds atlasReady_ set and
    // builds at once.
    if (!buildWanted_) return;
    buildWanted_ = false;
    initUI();
}

void SubTeamCellRender::listen(engine::display::DisplayObject& control)
{
    // One registration serves strip, marks and cells alike, so onTouch() has to work out from the
    // current target which kind was touched.
    control.addEventListener(engine::events::TouchEvent::TOUCH,
                             Listener(this, &QzLayerPageListRender::touchEventHandle));
}

void SubTeamCellRender::initUI()
{
    QzLayerPageListRender::initUI();
    // The order of the tests matters. A page that already has its panel is only shown again, a
    // page without atlases notes the request and leaves, and only the remaining case builds.
    if (_contentBgSp) { // built before and only hidden
        setVisible(true);
        return;
    }
    if (!atlasReady_) {
        buildWanted_ = true;
        return;
    }
    _iconVec.clear();
    _iconTfVec.clear();
    _contentBgSp = getContentBgSprite();
    // NaN means that the owner set no size. It needs isNaN() because NaN compares unequal even to
    // itself.
    const double ownerWidth = base::isNaN(_ownerWidth) ? Constants::StageWidth : _ownerWidth;
    const double ownerHeight = base::isNaN(_ownerHeight) ? height() : _ownerHeight;
    _contentBgSp->setX(std::int32_t(ownerWidth - _contentBgSp->width()) >> 1);
    _contentBgSp->setY(std::int32_t(ownerHeight - _contentBgSp->height()) >> 1);
    addChild(_contentBgSp);
    // Comes after the panel because the cells take their positions from the panel's width and y,
    // and because members light the marks that the panel's build stored in _iconVec.
    createCell();
}

SubTeamCellRender::LabelPtr SubTeamCellRender::getQzIconLabel(const std::string& icon, const std::string& text) const
{
    const double size = FontSize::getFontSizeFromPC(5);
    // The width is measured for exactly this text, so a later change of the number needs a new
    // width as well, as updateView() does.
    auto made = base::make<components::QZIconLabel>(QZUtil::getTextWidth(text, std::int32_t(size), false),
                                                    std::int32_t(size), 0x000000, "Verdana", "left");
    made->setIcon(icon, std::string("ICON"));
    made->setText(text);
    made->setTouchable(false);
    return made;
}

// Returns the panel without attaching it, and fills _attBg, _iconVec, _iconTfVec and the four
// total labels on the way. Positions inside are relative to the panel, and children added later
// lie over earlier ones.
std::shared_ptr<engine::display::Sprite> SubTeamCellRender::getContentBgSprite()
{
    const double u = S();
    const auto team = teamAtlas();
    const auto sub = subTeamAtlas();
    auto panel = base::make<engine::display::Sprite>();

    const auto bg = image("qz_ui_team_bg", team);
    panel->addChild(bg);
    // The background picture's size is the reference for everything placed from the right or
    // bottom edge.
    const double W = bg->width(), H = bg->height();
    const auto inner = image("bg1", sub);
    inner->setX(52 * u);
    inner->setY(43 * u);
    panel->addChild(inner);

    // Touchable because a tap on this strip opens SubTeamPopWindow; the listener is added only
    // when _isMe is set.
    _attBg = image("qz_ui_team_attbg", team, true);
    _attBg->setX(std::int32_t(W - _attBg->width()) >> 1);
    _attBg->setY(H - _attBg->height() - 53 * u);
    if (_isMe) listen(*_attBg);
    panel->addChild(_attBg);

    // One cloud picture serves all four corners. A negative scale mirrors it about its origin, so
    // the right-hand ones extend to the left from W - 50u and the lower ones upwards from H - 45u.
    const struct {
        double x, y, sx, sy;
    } corners[] = {{40 * u, 33 * u, u, u},
                   {W - 50 * u, 33 * u, -u, u},
                   {40 * u, H - 45 * u, u, -u},
                   {W - 50 * u, H - 45 * u, -u, -u}};
    for (const auto& corner : corners) {
        const auto cloud = image("qz_ui_team_cloud_corner", team);
        cloud->setScaleX(corner.sx);
        cloud->setScaleY(corner.sy);
        cloud->setX(corner.x);
        cloud->setY(corner.y);
        panel->addChild(cloud);
    }
    panel->addChild(image("qz_ui_team_cloud_up", team));
    const auto cloudBottom = image("qz_ui_team_cloud_bottom", team);
    cloudBottom->setX(W - cloudBottom->width() - 15 * u);
    cloudBottom->setY(H - cloudBottom->height());
    panel->addChild(cloudBottom);

    const auto title = image("duiyuan", sub);
    title->setX(std::int32_t(W - title->width()) >> 1);
    title->setY(50 * u);
    panel->addChild(title);

    // The chain of marks, built from position 7 back to position 0; each place refers to the
    // element built just before it.
    const auto mark = [&](const char* key, const char* frame) { return base::make<AddAttsIcon>(sub, key, frame); };
    const auto connector = [&](const char* name) { return image(name, sub); };
    const auto m7 = mark("atk", "i4");
    m7->setX(title->x() + title->width() - m7->width());
    m7->setY(title->y() + title->height());
    const auto c2 = connector("l_6");
    c2->setRotation(-35);
    c2->setX(m7->x() + 20 * u);
    c2->setY(m7->y() + m7->height() / 2);
    const auto m6 = mark("def", "i4");
    m6->setX(title->x());
    m6->setY(title->y() + title->height() + 20 * u);
    const auto c4 = connector("l_6");
    c4->setX(m6->x() + m6->width() / 2 + 20 * u);
    c4->setY(m6->y() + m6->height() / 2 + 20 * u);
    const auto m5 = mark("hp", "i4");
    m5->setX(c4->x() + c4->width());
    m5->setY(c4->y() + c4->height() - m5->height() / 2);
    const auto c6 = connector("l_5");
    c6->setWidth(c6->width() + 60 * u);
    c6->setX(m5->x() - c6->width());
    c6->setY(m5->y() + m5->height() / 2 + 20 * u);
    const auto m4 = mark("mp", "i4");
    // With the pivot at the right edge, x names where the mark ends, so it lies to the left of the
    // connector. Its caption needs a matching correction further down.
    m4->setPivotX(m4->width());
    m4->setX(c6->x());
    m4->setY(c6->y() - c6->height() / 2);
    const auto c8 = connector("l_4");
    c8->setX(m4->x() - 20 * u);
    c8->setY(m4->y() + m4->height() / 2 + 20 * u);
    const auto m3 = mark("atk", "i4");
    m3->setX(c8->x() + c8->width() - 30 * u);
    m3->setY(c8->y() + c8->height() - m3->height() / 2);
    const auto c10 = connector("l_3");
    c10->setX(m3->x() - c10->width() + 40 * u);
    c10->setY(m3->y() + m3->height() / 2 + 20 * u);
    const auto m2 = mark("def", "i3");
    m2->setX(c10->x() - m2->width() + 20 * u);
    m2->setY(c10->y() - 30 * u);
    const auto c12 = connector("l_2");
    c12->setX(m2->x() - c12->width() + 40 * u);
    c12->setY(m2->y() + m2->height() / 2);
    const auto m1 = mark("hp", "i3");
    m1->setX(c12->x() - m1->width() + 30 * u);
    m1->setY(c12->y() - 20 * u);
    const auto c14 = connector("l_1");
    c14->setX(m1->x() + m1->width());
    c14->setY(m1->y() + m1->height() - 5 * u);
    const auto m0 = mark("mp", "i3");
    m0->setX(c14->x() + c14->width());
    m0->setY(c14->y() - 30 * u);
    // The list gives the drawing order, not the position order. Connectors are made untouchable so
    // that one lying over a mark does not take its touches.
    for (const std::shared_ptr<engine::display::DisplayObject>& part :
         std::initializer_list<std::shared_ptr<engine::display::DisplayObject>>{c2, m7, m6, m5, c4, c8, c6, m4, c14,
                                                                                c12, c10, m3, m2, m1, m0}) {
        part->setTouchable(part == m0 || part == m1 || part == m2 || part == m3 || part == m4 || part == m5 ||
                           part == m6 || part == m7);
        panel->addChild(part);
    }
    // Put back into position order, 0 to 7. The types run mp, hp, def, atk twice, and attrArrStr
    // has to keep the same order because touchMark() looks up the attribute's name by this index.
    _iconVec = {m0, m1, m2, m3, m4, m5, m6, m7};

    for (std::int32_t i = 0; i < POSITIONS; ++i) {
        const auto& icon = _iconVec[std::size_t(i)];
        if (_isMe) listen(*icon);
        icon->setPosIndex(i);
        auto tf = label(150 * u, 25 * u, positionLabel(i));
        double x = icon->x() + (icon->width() - tf->width()) / 2;
        // Mark 4 is anchored at its right edge. At width 100 and x 300 it spans 200 to 300; a
        // caption 150 wide would start at 275, and taking off 100 gives 175, which centres it on
        // 250.
        if (i == 4) x -= icon->width();
        tf->setX(x);
        tf->setY(icon->y() + icon->height() - 15 * u);
        panel->addChild(tf);
        _iconTfVec.push_back(tf);
    }

    const auto chuzhan = image("chuzhan", sub);
    chuzhan->setX(_attBg->x() + 15 * u);
    chuzhan->setY(_attBg->y() + 30 * u);
    panel->addChild(chuzhan);

    const auto attr = ManagerSupport::property(_subTeamData, "attr");
    // A formation without "attr" leaves the four labels null, a case updateView() tests for.
    if (!attr.isNullish()) {
        const auto value = [&](const char* name) { return numberText(ManagerSupport::property(attr, name)); };
        _xueLabel = getQzIconLabel("hp+", value("hp"));
        _xueLabel->setX(chuzhan->x() + chuzhan->width() + 10 * u);
        _xueLabel->setY(_attBg->y() + 30 * u);
        _gongLabel = getQzIconLabel("attack+", value("atk"));
        _gongLabel->setX(_xueLabel->x() + 110 * u);
        _gongLabel->setY(_xueLabel->y());
        _fangLabel = getQzIconLabel("define+", value("def"));
        _fangLabel->setX(_xueLabel->x());
        _fangLabel->setY(_xueLabel->y() + _xueLabel->height() + 20 * u);
        _chaLabel = getQzIconLabel("mp+", value("mp"));
        _chaLabel->setX(_gongLabel->x());
        _chaLabel->setY(_fangLabel->y());
        for (const auto& total : {_xueLabel, _gongLabel, _fangLabel, _chaLabel}) panel->addChild(total);
    }
    return panel;
}

// Rebuilds all eight cells from "formStates". State 0 is a locked place, 1 an unlocked but empty
// one, and any other value is the id of the member standing there. The state is kept in the cell's
// headStats, which touchCell() and canDianLiang() read back.
void SubTeamCellRender::createCell()
{
    removeCell();
    const double u = S();
    const base::Value states = ManagerSupport::property(_subTeamData, "formStates");
    // Anything but an array counts as length 0, so every place comes out locked. An array of five
    // entries leaves positions 5, 6 and 7 locked.
    const std::size_t length = states.kind() == base::Value::Kind::Array ? states.length() : 0;
    const auto team = teamAtlas();
    const double panelWidth = _contentBgSp ? _contentBgSp->width() : 0;
    const double panelY = _contentBgSp ? _contentBgSp->y() : 0;
    for (std::int32_t i = 0; i < POSITIONS; ++i) {
        const std::int32_t state = std::size_t(i) < length ? states.at(std::size_t(i)).toInt() : 0;
        CellPtr cell;
        if (state == 1) {
            cell = base::make<RoleHeadCell>(-1, -1, false);
            cell->backBgImage(QZUtil::getImage("qz_ui_cell_bg", team, true), nullptr, nullptr);
            cell->setHeadStats(1);
        } else if (state != 0) {
            cell = base::make<RoleHeadCell>(state, _poolid, false);
            cell->setHeadStats(state);
            if (std::size_t(i) < _iconVec.size()) _iconVec[std::size_t(i)]->setDoLight(true);
        } else {
            cell = base::make<RoleHeadCell>(-1, -1, false);
            cell->backBgImage(QZUtil::getImage("qz_ui_head_lock", team, true), nullptr, nullptr);
            cell->setHeadStats(0);
        }
        cell->setPosIndex(i);
        addChild(cell);
        // Only cells that can be acted on get a listener; on other line-ups the cells are slightly
        // smaller and start a little further in.
        if (_isMe) {
            listen(*cell);
        } else {
            cell->setScale(0.95);
        }
        // Positions alternate left and right going down. Index 5 gives column 1 and row 2, so it
        // stands right of the panel, two steps of 170 units below the first row.
        const std::int32_t column = i % 2, row = i / 2;
        cell->setX((_isMe ? 5 : 12) * u + column * (panelWidth + 68 * u));
        cell->setY(panelY + (_isMe ? 40 : 10) * u + 170 * u * row);

        std::string text = positionLabel(i);
        // From id 101 on, the member's name replaces the position caption. A record without a name
        // gives an empty caption, while states 0 and 1 keep the position text.
        if (cell->headStats() >= 101) {
            const base::Value record = QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                             base::Value(std::to_string(cell->headStats())));
            text = ManagerSupport::property(record, "name").isNullish()
                       ? std::string()
                       : ManagerSupport::property(record, "name").toString();
        }
        auto tf = label(130 * u, 30 * u, text);
        // Centres the caption under a width of 110 units: at scale 1 a 130-wide field is moved
        // left by 20 >> 1, which is 10.
        tf->setX(cell->x() - (std::int32_t(tf->width() - 110 * u) >> 1));
        tf->setY(cell->y() + 110 * u);
        addChild(tf);
        // The index in both vectors equals the position, which canDianLiang() relies on.
        _cellVec.push_back(cell);
        _cellTfVec.push_back(tf);
    }
    // Done last, when all cells and captions are children of the page.
    flatten();
}

void SubTeamCellRender::removeCell()
{
    for (auto& cell : _cellVec) drop(cell);
    for (auto& tf : _cellTfVec) drop(tf);
    // Clearing matters as much as dropping: createCell() appends, so leftover entries would shift
    // the new cells away from their positions.
    _cellVec.clear();
    _cellTfVec.clear();
}

void SubTeamCellRender::updateView(const base::Value& formation)
{
    // Stored even when the panel is not built yet, so that the later initUI() starts from the
    // newest formation.
    _subTeamData = formation;
    if (!_contentBgSp) return;
    // Any open "NoticePopWindow2" is closed and the team manager's link to it forgotten before the
    // cells are replaced.
    data::Screens::closePopUps("NoticePopWindow2");
    if (auto* team = data::manager<data::TeamDataManager>()) team->exitPopUpPnl2_.forget();
    createCell();
    const auto attr = ManagerSupport::property(_subTeamData, "attr");
    const std::pair<LabelPtr*, const char*> totals[] = {
        {&_xueLabel, "hp"}, {&_gongLabel, "atk"}, {&_fangLabel, "def"}, {&_chaLabel, "mp"}};
    for (const auto& [total, name] : totals) {
        // Null when the page was built from a formation without "attr".
        if (!*total) continue;
        // The label keeps the width of its former text, so the width is measured again before the
        // text is set; otherwise going from "99" to "1200" would leave too little room.
        const std::string text = numberText(ManagerSupport::property(attr, name));
        (*total)->setTxtWidth(QZUtil::getTextWidth(text, std::int32_t(FontSize::getFontSizeFromPC(5)), false));
        (*total)->setText(text);
    }
}

// Finds the first locked place below `count` and returns `count` itself when there is none. With
// states 1, 101, 0, 0 a call with 3 returns 2, so place 3 has to wait, while a call with 2 returns
// 2 and place 2 may be unlocked.
std::int32_t SubTeamCellRender::canDianLiang(std::int32_t count) const
{
    for (std::int32_t i = 0; i < count && std::size_t(i) < _cellVec.size(); ++i) {
        if (_cellVec[std::size_t(i)]->headStats() == 0) return i;
    }
    return count;
}

std::string SubTeamCellRender::positionLabel(std::int32_t index)
{
    // The index counts from 0 but the text counts from 1, so index 0 reads as the first position.
    return "第" + QZUtil::getCapitalNum(index + 1) + "位";
}

const std::shared_ptr<engine::display::DisplayObject> SubTeamCellRender::explanation() const
{
    auto open = exitPopUpPnl_.lock();
    // Two tests are needed: the window may be gone altogether, or still be held by someone
    // although it is no longer shown as a pop-up.
    return open && kit::core::PopUpManager::isPopUp(open.get()) ? open : nullptr;
}

void SubTeamCellRender::onTouch(engine::events::TouchEvent* event)
{
    event->stopPropagation();
    // The current target is the control that carries the listener, whereas the touched object may
    // be a picture inside it.
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event->currentTarget());
    if (!target || !_isMe) return;
    // Marks are handled before selectRolePos is written, so reading an explanation does not change
    // the selected page.
    if (const auto* mark = dynamic_cast<AddAttsIcon*>(target)) {
        touchMark(*mark);
        return;
    }
    if (auto* roles = data::manager<data::RoleDataManger>()) roles->selectRolePos = _index;
    if (_attBg && target == _attBg.get()) {
        qz::ui::common::QZPopUpManager::addPopUp(base::make<SubTeamPopWindow>(), true);
    } else if (const auto* cell = dynamic_cast<RoleHeadCell*>(target)) {
        touchCell(*cell);
    }
}

void SubTeamCellRender::touchMark(const AddAttsIcon& mark)
{
    const std::int32_t p = mark.posIndex();
    // Needs an index from 0 to 7, which getContentBgSprite() gives to each mark; there is no range
    // check here.
    const std::string attribute = attrArrStr[std::size_t(p)];
    const base::Value add = formationAdd(p);
    // The table holds a fraction: 0.05 becomes 5 and is shown as "5%". A position with no entry
    // shows 0.
    const std::string percent = base::Value((add.isNullish() ? 0.0 : add.get("value").toNumber()) * 100).toString();
    const std::string text = "第" + QZUtil::getCapitalNum(p + 1) + "位上队员可以激活出战队员缘分，根据自身" +
                             attribute + "给所有出战队员提供" + percent + "%" + attribute + "加成";
    // The link is kept so that dispose() can close a window still open. The OK action captures
    // nothing and closes by name, so it does not depend on the page being alive.
    exitPopUpPnl_ = game::handlers::GameHandle::getInstance().addPopNoticeWindow(
        positionLabel(p), text, game::handlers::UiLink::OkAction([] { data::Screens::closePopUps("NoticePopWindow"); }),
        1);
}

// The cell's state picks the action: a locked place leads to the unlock question, an empty one to
// page "0203", and a taken one to the member's panel.
void SubTeamCellRender::touchCell(const RoleHeadCell& cell)
{
    auto* team = data::manager<data::TeamDataManager>();
    const std::int32_t pos = cell.posIndex();
    if (cell.headStats() == 0) {
        // Places are unlocked in order. If an earlier one is still locked, the player gets a
        // notice and nothing else happens.
        if (canDianLiang(pos) != pos) {
            game::handlers::GameHandle::getInstance().addSystemNotice("请先激活上一个位置");
            return;
        }
        if (team && team->canJiHuo(pos, _poolid)) team->showSubTeamPop(pos, _poolid);
        return;
    }
    // Recorded for empty and taken places before the page or panel opens. A locked place has
    // returned by now and leaves both values as they were.
    if (team) {
        team->isSubTeam = true;
        team->subTeamPos = pos;
    }
    if (cell.headStats() == 1) {
        ManagerSupport::swapPage("0203");
        return;
    }
    const auto bag = ManagerSupport::stored<net::data::player::RoleBagData>("RoleBagData");
    // A missing bag and a member missing from it both end as a null role, so the test below covers
    // the two cases.
    const auto role = bag ? data::RoleDataManger::getRoleInBag(std::to_string(cell.headStats()), bag) : nullptr;
    if (!role) {
        qz::common::Debug::qzTrace("SubTeamCellRender: member " + std::to_string(cell.headStats()) +
                                   " is not in the member bag; nothing opened");
        return;
    }
    data::Screens::popUp("RoleInfoPanel", base::Value::array({base::Value(role), nullptr, 0}));
}

void SubTeamCellRender::flattenFun()
{
    // createCell() has already flattened the page by the time the pool calls back, so it is
    // flattened again to take in what the pool brought.
    flatten();
}

void SubTeamCellRender::removeDisExceptData()
{
    setShowBuyResult();
    // Hidden, not dropped: the panel and cells stay, and initUI() shows them again without a new
    // build.
    if (_contentBgSp) setVisible(false);
    QzLayerPageListRender::removeDisExceptData();
}

void SubTeamCellRender::dispose()
{
    // Swapping in -1 makes sure the pool is given back only once, even if dispose() runs again.
    if (_poolid >= 0) qz::common::image::ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    // The shop's result pop-up comes back with the page also when the page goes without being
    // dropped first.
    setShowBuyResult();
    removeCell();
    drop(_attBg);
    // Held weakly: its own confirm may have closed it already.
    if (const auto open = explanation()) data::Screens::close(open);
    exitPopUpPnl_.reset();
    // The page holds its own references to these children of the panel, so they are let go before
    // the panel itself is dropped.
    for (auto* total : {&_xueLabel, &_gongLabel, &_fangLabel, &_chaLabel}) drop(*total);
    drop(_contentBgSp);
    // These vectors share ownership of marks and captions, so they are emptied too; otherwise the
    // objects would live on until the page is destroyed.
    _iconVec.clear();
    _iconTfVec.clear();
    QzLayerPageListRender::dispose();
}

} // namespace qz::ui::displays::subTeam
