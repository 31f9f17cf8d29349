/*
 * Lays out a tutoring's result in one pass when the window's content is built: configUI takes a
 * texture pool, places the master's head and the speech panel, and has getMemberItem make a row
 * for each gain that is not null. The record has to be there by then, from the constructor or from
 * construct. _cells gathers the heads so that imgLoadComplete can flatten them once the pool
 * reports its pictures. closeWindow and dispose both return the pool through releasePool, which
 * gives a pool back only once.
 */
#include "qz/ui/displays/qiyu/ZhiDianResultWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/net/data/huodong/RoleExp.h"
#include "qz/net/data/huodong/ZhidianRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/EventCellParts.h"
#include "qz/ui/displays/qiyu/ZhiDianCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using engine::display::Sprite;
using net::data::huodong::ZhidianGainResult;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using namespace eventCellParts;

constexpr std::uint32_t kBrown = 0x5C442A;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// One step of blue below kWhite; both level figures use it.
constexpr std::uint32_t kLevelWhite = 0xFFFFFE;

// Makes the icon lines of a member's row. The text is shown as given, so the caller adds the "+"
// of the experience.
std::shared_ptr<components::QZIconLabel> iconLabel(std::uint32_t colour, const char* icon, const std::string& text)
{
    auto label = base::make<components::QZIconLabel>(QZUtil::numberDPITransPC(100), 6, colour, "Verdana", "left");
    label->setIcon(icon);
    label->setText(text);
    label->setTouchable(false);
    return label;
}

} // namespace

ZhiDianResultWindow::ZhiDianResultWindow() : ZhiDianResultWindow(nullptr) {}

ZhiDianResultWindow::ZhiDianResultWindow(std::shared_ptr<ZhidianGainResult> res)
    : QZPopupWindow(true, NORMAL), HEADER_WIDTH(105 * Constants::uiScale()), _data(std::move(res))
{
    const double s = Constants::uiScale();
    // At a scale of 1, a stage of 960 gives a window of 800, and a stage of 780 gives 680.
    _height = Constants::StageHeight > 800 * s ? 800 * s : Constants::StageHeight - 100 * s;
}

ZhiDianResultWindow::~ZhiDianResultWindow() = default;

void ZhiDianResultWindow::construct(const base::Value& args)
{
    _data = components::listRender::recordOf<ZhidianGainResult>(args.at(0));
}

void ZhiDianResultWindow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void ZhiDianResultWindow::configUI()
{
    QZPopupWindow::configUI();
    // An id below 0 means no pool is held. The test keeps a second build from taking another pool
    // and losing the first id. The pool comes before the heads because they are built with its id.
    if (_poolId < 0)
        _poolId = ResTexturePool::getInstance().addOnePool(
            ResTexturePool::OkFunc(this, &ZhiDianResultWindow::imgLoadComplete));
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale(), W = Constants::StageWidth;
    setTitle(TITLE);

    // The master and the parting word.
    const base::Value master = ZhiDianCell::masterEntry(_data ? _data->npc : 0);
    const auto panel = scaledImage(atlas, "textSkin");
    // Head, gap and panel are centred as one block. The panel keeps its place when the master is
    // unknown and no head is drawn.
    const double left = std::int32_t(W - (HEADER_WIDTH + 20 * s + panel->width())) >> 1;
    if (master.isObject()) {
        auto head = base::make<components::RoleHeadCell>(ZhiDianCell::masterHeroId(master), _poolId, false);
        head->setX(left);
        head->setMy(78);
        addChild(head);
        _cells.push_back(head);
    } else {
        qz::common::Debug::qzTrace("ZhiDianResultWindow: no master " + std::to_string(_data ? _data->npc : 0) +
                                   " in Huodong zhidian");
    }
    panel->setX(left + HEADER_WIDTH + 20 * s);
    panel->setMy(78);
    panel->setTouchable(false);
    addChild(panel);
    const auto word =
        textField(panel->width() - 22 * s, panel->height(), kBrown, fonts::FontSize::NORMAL(), false, "left", "center");
    word->setText(PARTING);
    word->setX(panel->x() + 22 * s);
    word->setY(panel->y());
    addChild(word);

    // The members, two a line.
    if (!_data) return;
    // The rows start 40 units under the speech panel. Without a record the window ends with the
    // parting word.
    const double top = panel->y() + panel->height() + 40 * s;
    for (std::size_t i = 0; i < _data->expGains.size(); ++i) {
        const auto& gain = _data->expGains[i];
        // A null gain is skipped but still uses up its position, since the place follows i; rows_
        // then holds fewer entries than expGains.
        if (!gain) continue;
        const auto row = getMemberItem(*gain, atlas);
        row->setMx(i % 2 == 0 ? 40 : 340);
        // The integer division puts two members on a line: at a scale of 1, positions 0 and 1 are
        // at top, and 2 and 3 are at top + 125.
        row->setY(top + double(i / 2) * (HEADER_WIDTH + 20 * s));
    }
}

// Adds the row to the window and to rows_, and its head to _cells; placing it is left to the
// caller. It needs the pool that configUI takes, as the head is made with _poolId.
std::shared_ptr<Sprite> ZhiDianResultWindow::getMemberItem(const net::data::huodong::RoleExp& gain,
                                                           const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double s = Constants::uiScale();
    auto row = base::make<Sprite>();

    auto head = base::make<components::RoleHeadCell>(gain.role, _poolId, false);
    row->addChild(head);
    _cells.push_back(head);

    const auto* centre = data::ManagerSupport::dataCenter();
    // Without a data centre or role data the lookup runs on an empty value, which ends in the same
    // nameless row as an unknown member.
    const base::Value heroes = centre && centre->roleData ? centre->roleData->roleDats() : base::Value();
    const base::Value record = QZUtil::getFromObject(heroes, base::Value::array({base::Value(gain.role)}));
    const double x = HEADER_WIDTH + 5 * s;
    if (record.isObject() && record.get("name").isString()) {
        auto name = textField(QZUtil::numberDPITransPC(140), QZUtil::numberDPITransPC(20), kBrown,
                              fonts::FontSize::NORMAL(), true, "left", "top");
        name->setText(record.get("name").toString());
        name->setX(x);
        row->addChild(name);
    } else {
        qz::common::Debug::qzTrace("ZhiDianResultWindow: no hero record of member " + std::to_string(gain.role));
    }

    const auto exp = iconLabel(kWhite, "exp", "+" + std::to_string(gain.exp));
    exp->setX(x);
    exp->setMy(32);
    row->addChild(exp);
    const auto level = iconLabel(kLevelWhite, "level", std::to_string(gain.level_before));
    level->setX(x);
    level->setY(exp->y() + 32 * s);
    row->addChild(level);

    // A member who stayed at 11 shows just "11"; one who rose from 11 to 12 shows "11", the mark
    // and "12". The second figure is placed from the mark's scaled width, so the scale has to be
    // set first.
    if (gain.level_before < gain.level_after) {
        const auto mark = QZUtil::getImage("point", atlas);
        mark->setScale(s / 2);
        mark->setMx(200);
        mark->setY(level->y() + 10 * s);
        row->addChild(mark);
        const auto after = textField(QZUtil::numberDPITransPC(50), QZUtil::numberDPITransPC(20), kLevelWhite,
                                     fonts::FontSize::LITTLE_SMALL(), true, "left", "top");
        after->setText(std::to_string(gain.level_after));
        after->setX(mark->x() + mark->width());
        after->setY(level->y() + 5 * s);
        row->addChild(after);
    }
    addChild(row);
    rows_.push_back(row);
    return row;
}

void ZhiDianResultWindow::imgLoadComplete()
{
    for (const auto& cell : _cells) {
        if (cell) cell->flatten();
    }
}

void ZhiDianResultWindow::releasePool()
{
    // std::exchange stores −1 before the release call is made, so a second call, even one made
    // during the release, finds nothing to give back.
    if (_poolId >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolId, -1));
}

void ZhiDianResultWindow::closeWindow()
{
    // Holds a reference to the window until the method returns, so it outlives the base's
    // closeWindow even if that drops the last other owner.
    const auto self = sharedAs<ZhiDianResultWindow>();
    releasePool();
    _data = nullptr;
    QZPopupWindow::closeWindow();
}

void ZhiDianResultWindow::dispose()
{
    // Given back here as well, once, for a window removed without being closed.
    releasePool();
    // These lists only share the heads and rows, which are also in the display tree; emptying them
    // lets the cells go with the tree.
    _cells.clear();
    rows_.clear();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu
