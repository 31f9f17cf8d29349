/*
 * Shows the line-up as rows, lets the player swap members on screen and sends the new order on OK.
 * initUI builds the buttons, loads the hero table and passes the stored line-up to setData, which
 * has layOut fill the rows. Touches on rows and buttons meet in touchEventHandle, while a row's
 * CHANGE goes to cellPosChangeHandle, which exchanges the records of two rows. _data keeps the
 * order last received, so pressOk finds a change by comparing it with the rows. _selectCell and
 * the rows' own select flags describe the same pick and must be changed together.
 */
#include "qz/ui/displays/team/BuZhenPage.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/team/BuZhenCell.h"
#include "qz/ui/displays/team/GrowthPageParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qz::ui::displays::team {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// Members a full line-up holds; each one fewer widens the step between rows.
constexpr double kFullLineUp = 8;

// A missing result or team gives an empty list. The vector is a copy, but its pointers still refer
// to the stored members.
std::vector<std::shared_ptr<net::data::player::TeamMember>> membersOf(
    const std::shared_ptr<net::data::player::TeamRes>& res)
{
    if (!res || !res->team) return {};
    return res->team->members.array;
}

// 0 stands for a missing member or role, both when rows are filled and when pressOk compares, so
// an empty place does not count as a change.
std::int32_t roleIdOf(const std::shared_ptr<net::data::player::TeamMember>& member)
{
    return member && member->role ? member->role->role_id : 0;
}

} // namespace

BuZhenPage::BuZhenPage(std::int32_t type) : UIWindow(type)
{
    // The pool is taken here so that its id is ready for the rows' records; imgListFlatten is its
    // callback.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &BuZhenPage::imgListFlatten));
}

BuZhenPage::~BuZhenPage() = default;

void BuZhenPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void BuZhenPage::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);

    _bg = QZUtil::getImage("win_bg", atlas);
    _bg->setWidth(W);
    _bg->setHeight(Constants::StageHeight);
    _bg->setTouchable(false);
    addChildAt(_bg, 0);

    _cancelBtn = common::QZCommonUI::getButton(atlas, "btn_skin1", "btn_skin1_down", "text_cancel");
    _okBtn = common::QZCommonUI::getButton(atlas, "btn_skin2", "btn_skin2_down", "text_ok");
    // Both buttons use the rows' touch handler, which tells them apart by currentTarget.
    for (const auto& button : {_cancelBtn, _okBtn}) {
        button->setY(_bg->height() - 20 * u - button->height());
        button->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &BuZhenPage::touchEventHandle));
        addChild(button);
    }
    _okBtn->setX(W / 2 + 40 * u);
    _cancelBtn->setX(W / 2 - _cancelBtn->width() - 40 * u);

    _cells.clear();
    _rolesDat = qz::common::dat::DatTool::getDatObj("Role", base::Value("Role"));
    // Comes last because setData returns at once without _okBtn, and layOut reads _rolesDat for
    // names and aptitudes.
    setData("teamRes", data::ManagerSupport::storedValue("teamRes"));
}

void BuZhenPage::setData(std::string_view, const base::Value& data)
{
    // Data arriving before the buttons exist is not kept; initUI reads the stored line-up itself.
    // After dispose _okBtn is null again, so late data is ignored too.
    if (!_okBtn || data == _held) return;
    _held = data;
    _data = components::listRender::recordOf<net::data::player::TeamRes>(data);
    layOut();
}

// Rows are matched to members by position. A row already in _cells is refilled, and a new one with
// its two listeners is made only when a member has none.
void BuZhenPage::layOut()
{
    const double u = Constants::uiScale();
    const double H = Constants::StageHeight;
    const auto members = membersOf(_data);
    const double n = double(members.size());
    // Centres the block above the buttons, counting 106 u a row. With H = 960, OK 60 high, u = 1
    // and 5 members: (960 - 60 - 20 - 530) / 2 = 175.
    const double top = (H - _okBtn->height() - 20 * u - n * 106 * u) / 2;
    const auto atlas = getAtlas(ATLAS);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i == _cells.size()) {
            auto row = base::make<BuZhenCell>(atlas);
            row->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &BuZhenPage::touchEventHandle));
            row->addEventListener(BuZhenCell::CHANGE, Listener(this, &BuZhenPage::cellPosChangeHandle));
            _cells.push_back(row);
            addChild(row);
        }
        const auto& row = _cells[i];
        // With 5 members the step grows by 3 * (8 - 5) = 9. For u = 1 and a row height of 104, row
        // 2 starts 2 * 113 = 226 below top. With 8 members nothing is added.
        row->setY(top + (row->height() + 3 * (kFullLineUp - n)) * double(i) * u);
        const std::int32_t id = roleIdOf(members[i]);
        const base::Value hero = QZUtil::getFromObject(_rolesDat, base::Value::array({std::to_string(id)}));
        // A missing hero or field is undefined; it is turned into null so that the record always
        // has the key with a plain empty value.
        const auto fieldOf = [&](const char* name) {
            const base::Value value = hero.isObject() ? hero.get(name) : base::Value();
            return value.isUndefined() ? base::Value(nullptr) : value;
        };
        row->setData(base::Value::object({{"role_id", id},
                                          {"level", members[i] && members[i]->role ? members[i]->role->level : 0},
                                          {"name", fieldOf("name")},
                                          {"apt", fieldOf("apt")},
                                          {"index", std::int32_t(i)},
                                          {"poolid", _poolid}}));
    }
    if (members.empty()) return;
    const auto& last = _cells[members.size() - 1];
    const double bottom = last->y() + last->height();
    if (bottom <= _okBtn->y()) return;
    const double okHeight = _okBtn->height();
    const std::int32_t left = std::int32_t(H - bottom - okHeight);
    // With H = 960, bottom = 850 and OK 60 high, left is 50 and y = 960 - 25 - 60 = 875, which
    // leaves 25 above and below the button. A negative left, when the rows reach too far down,
    // also takes the bottom edge.
    const double y = left < 2 ? H - okHeight : H - (left >> 1) - okHeight;
    _okBtn->setY(y);
    _cancelBtn->setY(y);
}

void BuZhenPage::touchEventHandle(engine::events::Event* event)
{
    if (!growth::endedAlone(event, stage())) return;
    event->stopPropagation();
    const auto* target = event->currentTarget();
    for (const auto& row : _cells) {
        if (row.get() != target) continue;
        // The same touch that pressed the row's change button bubbles on to the row: the swap it
        // reported has hidden the buttons already, and the row would take it for a pick.
        const auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
        if (row->btn() && touch && touch->getTouch(row->btn().get(), engine::events::TouchPhase::ENDED)) return;
        return tapRow(row);
    }
    if (_okBtn && target == _okBtn.get()) return pressOk();
    // Neither a row nor OK, which among the listeners added in this class leaves Cancel.
    data::ManagerSupport::swapPage("02");
}

// Keeps the pick to one row: once a row is picked the others show their buttons, so taps on them
// return at the first line until the pick is cleared by a second tap or a swap.
void BuZhenPage::tapRow(const std::shared_ptr<BuZhenCell>& row)
{
    if (row->btnVisible()) return; // its change button reports through "change"
    if (!row->select()) {
        row->setSelect(true);
        _selectCell = row;
    } else {
        row->setSelect(false);
        _selectCell = nullptr;
    }
    // The picked row is left out, so its own button stays hidden and it can still be tapped to
    // unpick it.
    for (const auto& other : _cells) {
        if (other != row) other->setBtnVisible(row->select());
    }
}

// Compares place by place. Members 11, 12, 13 shown as 13, 12, 11 differ at the first and last
// place and are sent; swapping them back makes the order equal again and nothing is sent.
void BuZhenPage::pressOk()
{
    const auto members = membersOf(_data);
    base::Value ids = base::Value::array();
    bool changed = false;
    for (std::size_t i = 0; i < _cells.size() && i < members.size(); ++i) {
        const base::Value id = _cells[i]->data().get("role_id");
        ids.push(id);
        if (id.toInt() != roleIdOf(members[i])) changed = true;
    }
    if (!changed) {
        data::ManagerSupport::swapPage("02");
        return;
    }
    common::Loading::showLoading(10, "");
    if (auto* team = data::manager<data::TeamDataManager>()) team->requestRearrangeTeam(ids);
}

void BuZhenPage::cellPosChangeHandle(engine::events::Event* event)
{
    // Without a pick there is no partner to swap with. A sender that is not one of the rows is
    // dropped below for the same reason.
    if (!_selectCell) return;
    const auto* target = event ? event->currentTarget() : nullptr;
    const auto from = std::find_if(_cells.begin(), _cells.end(), [&](const auto& row) { return row.get() == target; });
    if (from == _cells.end()) return;
    // Both records are copied out before either row is written; after the first setData the row no
    // longer holds its old record, and both would end up showing the same member.
    const base::Value mine = (*from)->data();
    const base::Value picked = _selectCell->data();
    (*from)->setData(picked);
    _selectCell->setData(mine);
    // Returns to the state tapRow starts from: no row selected, no button shown, and _selectCell
    // empty.
    for (const auto& row : _cells) {
        row->setSelect(false);
        row->setBtnVisible(false);
    }
    _selectCell = nullptr;
}

void BuZhenPage::imgListFlatten()
{
    // The rows are flattened snapshots, so pictures that load later stay unseen until the rows are
    // flattened again.
    for (const auto& row : _cells) row->flatten();
}

void BuZhenPage::dispose()
{
    // Loops over the addresses of the members, so that setting *button to null clears the fields
    // themselves and not copies.
    for (auto* button : {&_okBtn, &_cancelBtn}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &BuZhenPage::touchEventHandle));
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
    for (const auto& row : _cells) {
        row->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &BuZhenPage::touchEventHandle));
        row->removeEventListener(BuZhenCell::CHANGE, Listener(this, &BuZhenPage::cellPosChangeHandle));
        row->removeFromParent(true);
    }
    _cells.clear();
    if (_bg) {
        _bg->removeFromParent(true);
        _bg = nullptr;
    }
    // This pointer shares ownership of a row, so clearing _cells alone would keep the picked one
    // alive.
    _selectCell = nullptr;
    _data = nullptr;
    _held = nullptr;
    _rolesDat = base::Value();
    // Given back after the rows that use its id are gone. Setting -1 afterwards keeps a repeated
    // dispose from releasing the pool twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::team
