/*
 * Builds a column of member rows, lets the player swap two members, and sends the resulting order
 * with the OK button. Rows report taps and change presses through selectFun and changeFun; the
 * page alone decides which row is picked and which rows offer their button. A swap exchanges the
 * member records between rows, so a row's position in _cells is the position in the order that
 * order() reads out. Rows are filled by onMembers, which needs the parts made in initUI.
 * _selectCell is a plain pointer into _cells and has to be cleared before its row goes.
 */
#include "qz/ui/displays/family/chuangguan/FamilyBuZhenPage.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::family::chuangguan {

using engine::events::EventDispatcher;
using engine::events::TouchPhase;
using net::data::banghui::BangWarMember;
using net::data::banghui::BangWarMemberList;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

namespace {

double us(double n)
{
    return QZUtil::uiscaleNum(n);
}

constexpr std::uint32_t GOLD = 0xFFD700;
// Sideways travel in pixels that turns a touch into a drag. For a touch that began at x = 100, a
// move to 111 cancels it for good, even if the finger comes back; an end at 109 is a tap, and an
// end at 110 is not.
constexpr double MAX_SIDEWAYS = 10;

std::shared_ptr<engine::text::TextField> goldText(double w, double h, std::int32_t size, bool bold)
{
    auto made = plainText(w, h, size, GOLD, bold);
    made->setHAlign("left");
    return made;
}

} // namespace

// --- FamilyBuZhenCell -----------------------------------------------------------------------------

FamilyBuZhenCell::FamilyBuZhenCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t poolid)
    : _poolid(poolid), _atlas(std::move(atlas))
{
    makeBackground("list_common");

    _nameTxt = goldText(us(250), us(40), fonts::FontSize::NORMAL(), true);
    _nameTxt->setX(us(140));
    _nameTxt->setY(us(20));
    addChild(_nameTxt);
    _jingJiTxt = goldText(us(140), us(40), fonts::FontSize::LITTLE_SMALL(), false);
    _jingJiTxt->setX(_nameTxt->x());
    _jingJiTxt->setY(_nameTxt->y() + _nameTxt->height() + us(15));
    addChild(_jingJiTxt);
    _levelLabel = goldText(us(130), us(40), fonts::FontSize::LITTLE_SMALL(), false);
    _levelLabel->setX(_jingJiTxt->x() + _jingJiTxt->width());
    _levelLabel->setY(_jingJiTxt->y());
    addChild(_levelLabel);
    _lingLable =
        base::make<components::QZIconLabel>(us(100), fonts::FontSize::getFontSizeFromPC(5), GOLD, "Verdana", "left");
    _lingLable->setIcon("ling", std::string("ICON"));
    _lingLable->setTouchable(false);
    _lingLable->setX(_levelLabel->x() + _levelLabel->width());
    _lingLable->setY(_levelLabel->y());
    addChild(_lingLable);

    _btn = components::listRender::pageButton(_atlas, "btn_change", "btn_change_down");
    // The size has to be validated here, because the button's width and height are read a few
    // lines below to place it at the right edge.
    _btn->validateSize();
    _btn->addEventListener(engine::events::Event::TRIGGERED,
                           EventDispatcher::Listener(this, &FamilyBuZhenCell::touchEventHandle));
    _btn->setVisible(false);
    // The background can be null, when the atlas has no such texture; the row then takes the same
    // height and nearly the same width, so that the button and the layout still have a size to
    // work with.
    const double bgW = _bg ? _bg->width() : Constants::StageWidth - us(10);
    const double bgH = _bg ? _bg->height() : us(120);
    _btn->setX(bgW - _btn->width() - us(10));
    _btn->setY((bgH - _btn->height()) / 2);
    addChild(_btn);
    // The layout of the page's column stacks the rows by their size.
    setSize(bgW + us(5), bgH);
}

// Exchanges the whole background, so the touch listener has to be put on the new one each time. It
// goes in at index 0 to stay below the head, texts and button, which were added earlier. The texts
// and the head are untouchable, so a tap on them reaches this background.
void FamilyBuZhenCell::makeBackground(const char* texture)
{
    disposeAndClear(_bg);
    const base::Rectangle grid(us(110), us(30), us(200), us(30));
    _bg = QZUtil::getScale9Image(texture, _atlas, grid);
    if (!_bg) return;
    _bg->setX(us(5));
    _bg->setWidth(Constants::StageWidth - 2 * _bg->x());
    _bg->setHeight(us(120));
    _bg->addEventListener(engine::events::TouchEvent::TOUCH,
                          EventDispatcher::Listener(this, &FamilyBuZhenCell::selectFunHandler));
    addChildAt(_bg, 0);
}

// Keeps the last six digits of the portrait id and moves them into the range of the head roles:
// 2000123 gives 123 + 10000000 = 10000123.
std::int32_t FamilyBuZhenCell::headRoleId(std::int32_t face)
{
    return face % 1000000 + 10000000;
}

void FamilyBuZhenCell::setData(std::shared_ptr<BangWarMember> value)
{
    // Compares the pointers and not the contents. A new row also holds null, so passing null to it
    // stops here and makes no head; onMembers passes an empty member instead.
    if (value == _data) return;
    _data = std::move(value);
    const BangWarMember shown = _data ? *_data : BangWarMember();
    _nameTxt->setText(shown.name.value_or(""));
    _jingJiTxt->setText("排名：" + std::to_string(shown.arena_rank));
    _levelLabel->setText("级别：" + std::to_string(shown.level));
    _lingLable->setText(std::to_string(shown.ling));
    // The head takes its role id in the constructor, so another member needs a new head. The old
    // one is disposed first, or two heads would lie on each other.
    disposeAndClear(_cell);
    headRole_ = headRoleId(shown.face);
    _cell = base::make<components::RoleHeadCell>(headRole_, _poolid, false);
    _cell->setTouchable(false);
    _cell->setScaleX(0.9);
    _cell->setScaleY(0.9);
    _cell->setX(us(30));
    _cell->setY(us(12));
    addChild(_cell);
    flatten();
}

void FamilyBuZhenCell::setSelect(bool value)
{
    // The flag changes together with the texture: without a background the row cannot show a pick,
    // and select() keeps its old value.
    if (value != _isSelected && _bg) {
        _isSelected = value;
        makeBackground(value ? "list_commoned" : "list_common");
    }
    flatten();
}

bool FamilyBuZhenCell::btnVisible() const
{
    return _btn && _btn->visible();
}

void FamilyBuZhenCell::setBtnVisible(bool value)
{
    if (!_btn || value == _btn->visible()) return;
    _btn->setVisible(value);
    flatten();
}

// Follows one touch through its phases. BEGAN stores its id and starting point, MOVED may cancel
// it, and ENDED counts only for the stored id, so a second finger lifted from the row does not
// trigger it.
void FamilyBuZhenCell::selectFunHandler(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* target = touches ? dynamic_cast<engine::display::DisplayObject*>(touches->currentTarget()) : nullptr;
    if (!target) return;
    if (const auto began = touches->getTouch(target, TouchPhase::BEGAN)) {
        touchPointID = began->id();
        _touchBeginPoint = base::Point(began->globalX(), began->globalY());
        return;
    }
    if (const auto moved = touches->getTouch(target, TouchPhase::MOVED)) {
        // Clearing both the id and the point makes the later ENDED of this touch fail the id
        // check, so scrolling sideways or dragging off does not pick the row.
        if (_touchBeginPoint && std::abs(_touchBeginPoint->x - moved->globalX()) > MAX_SIDEWAYS) {
            touchPointID = -1;
            _touchBeginPoint.reset();
        }
        return;
    }
    const auto ended = touches->getTouch(target, TouchPhase::ENDED);
    if (!ended || ended->id() != touchPointID) return;
    touchPointID = -1;
    if (!_touchBeginPoint || std::abs(_touchBeginPoint->x - ended->globalX()) >= MAX_SIDEWAYS) return;
    event->stopPropagation();
    _touchBeginPoint.reset();
    const auto self = sharedAs<FamilyBuZhenCell>(); // the page may drop rows
    if (selectFun) selectFun(*this);
}

void FamilyBuZhenCell::touchEventHandle(engine::events::Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    const auto self = sharedAs<FamilyBuZhenCell>();
    if (changeFun) changeFun(*this);
}

// The callbacks go first, so that nothing that happens while the parts are taken down can call
// back into the page.
void FamilyBuZhenCell::dispose()
{
    selectFun = nullptr;
    changeFun = nullptr;
    if (_btn) {
        _btn->removeEventListener(engine::events::Event::TRIGGERED,
                                  EventDispatcher::Listener(this, &FamilyBuZhenCell::touchEventHandle));
    }
    disposeAndClear(_bg);
    disposeAndClear(_cell);
    disposeAndClear(_nameTxt);
    disposeAndClear(_jingJiTxt);
    disposeAndClear(_levelLabel);
    disposeAndClear(_lingLable);
    disposeAndClear(_btn);
    _atlas.reset();
    _data.reset();
    QZKitControl::dispose();
}

// --- FamilyBuZhenPage -----------------------------------------------------------------------------

FamilyBuZhenPage::FamilyBuZhenPage(std::int32_t type) : UIWindow(type)
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &FamilyBuZhenPage::imgListFlatten));
    // Subscribed from construction, so a member record may come before the page is laid out;
    // onMembers then keeps the record and makes no rows.
    onData(Key::FAMILY_BUZHEN_OPEN, &FamilyBuZhenPage::onMembers);
}

// Covers a page destroyed without dispose(). After dispose() the id is 0, so the pool is not
// released twice.
FamilyBuZhenPage::~FamilyBuZhenPage()
{
    if (_poolid) ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void FamilyBuZhenPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyBuZhenPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    _winBg = scaledImage(atlas, "win_bg");
    _winBg->setWidth(Constants::StageWidth);
    _winBg->setHeight(Constants::MainBoardHeight - us(60));
    _winBg->setY(us(60));
    addChild(_winBg);

    _okBtn = components::listRender::pageButton(atlas, "btn_ok_click", "btn_ok_clicked");
    _okBtn->validateSize();
    _okBtn->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, &FamilyBuZhenPage::touchEventHandle));
    _okBtn->setX(stageCentredX(_okBtn->width()));
    _okBtn->setY(_winBg->y() + _winBg->height() - _okBtn->height() - us(10));
    addChild(_okBtn);

    // The column runs from the window's top to 10 u above the OK button. At a scale of 1, with the
    // window at 60 and the button at 700, it is 700 - 10 - 60 = 630 high; the lower bound of 0
    // prevents a negative height on a very low stage.
    _memberList = rowColumn(0, _winBg->y(), Constants::StageWidth, std::max(0.0, _okBtn->y() - us(10) - _winBg->y()));
    addChild(_memberList);

    // Asked for last, because onMembers builds rows only when the background and the column exist.
    if (auto* client = data::ManagerSupport::client("requestWarJoinerList"))
        client->modBanghui()->requestWarJoinerList();
}

// Accepts the value either as a ready record or as data that recordOf can turn into one. The same
// record again is ignored, which keeps swaps the player has made but not sent. A different record
// fills the rows anew in its own order.
void FamilyBuZhenPage::onMembers(const base::Value& value)
{
    if (value.isNullish()) return;
    const auto held = value.asObject<BangWarMemberList>();
    if (held && held == _data) return;
    const auto list = held ? held : components::listRender::recordOf<BangWarMemberList>(value);
    if (!list) return;
    _data = list;
    if (!_winBg || !_memberList) return;
    const auto atlas = getAtlas(ATLAS);
    const auto& members = list->members.array;
    // Surplus rows go before the rest are filled. With five rows and three members, rows 3 and 4
    // are removed and rows 0 to 2 get new data.
    removeRowsFrom(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i >= _cells.size()) {
            auto cell = base::make<FamilyBuZhenCell>(atlas, _poolid);
            cell->selectFun = FamilyBuZhenCell::RowFun(this, &FamilyBuZhenPage::cellSelectHandler);
            cell->changeFun = FamilyBuZhenCell::RowFun(this, &FamilyBuZhenPage::cellPosChangeHandle);
            _cells.push_back(cell);
            _memberList->addChild(cell);
        }
        _cells[i]->setData(members[i] ? members[i] : base::make<BangWarMember>());
    }
}

// Drops rows from the bottom until `count` are left. If the picked row is among them, the others
// also lose their change buttons, since a change press without a pick does nothing.
void FamilyBuZhenPage::removeRowsFrom(std::size_t count)
{
    bool pickGone = false;
    while (_cells.size() > count) {
        auto cell = _cells.back();
        _cells.pop_back();
        if (cell.get() == _selectCell) pickGone = true;
        disposeAndClear(cell);
    }
    if (!pickGone) return;
    _selectCell = nullptr;
    for (const auto& cell : _cells) {
        cell->setSelect(false);
        cell->setBtnVisible(false);
    }
}

void FamilyBuZhenPage::cellSelectHandler(FamilyBuZhenCell& cell)
{
    // A row is in one of three states here: free, picked, or offering its button because another
    // row is picked. The third leaves early, so there is one pick at a time.
    if (!cell.select() && !cell.btnVisible()) {
        cell.setSelect(true);
        _selectCell = &cell;
    } else if (cell.select() && !cell.btnVisible()) {
        cell.setSelect(false);
        _selectCell = nullptr;
    } else {
        return;
    }
    // select() has already changed at this point: it is true after a pick, which shows the other
    // buttons, and false after an unpick, which hides them.
    for (const auto& other : _cells) {
        if (other.get() != &cell) other->setBtnVisible(cell.select());
    }
}

void FamilyBuZhenPage::cellPosChangeHandle(FamilyBuZhenCell& cell)
{
    if (!_selectCell) return;
    // A copy of the pointer, not a reference, because the next line overwrites this row's member.
    // With A, B, C listed and A picked, the button of C gives C, B, A.
    const auto moved = cell.data();
    cell.setData(_selectCell->data());
    _selectCell->setData(moved);
    for (const auto& row : _cells) {
        row->setSelect(false);
        row->setBtnVisible(false);
    }
    _selectCell = nullptr;
}

std::vector<std::string> FamilyBuZhenPage::order() const
{
    std::vector<std::string> list;
    for (const auto& cell : _cells) {
        const auto& member = cell->data();
        // Server 3 and player 1207 give "3:1207". A row without a member still adds ":", so the
        // positions stay matched to the rows.
        list.push_back(member ? std::to_string(member->server_id) + ":" + std::to_string(member->player_id) : ":");
    }
    return list;
}

bool FamilyBuZhenPage::isChange(const std::vector<std::string>& list) const
{
    // Compares only as far as `list` reaches. With nothing sent yet, the first entry already lies
    // beyond _tmpGuiList and counts as a change, while an empty list gives false.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i >= _tmpGuiList.size() || list[i] != _tmpGuiList[i]) return true;
    }
    return false;
}

void FamilyBuZhenPage::touchEventHandle(engine::events::Event* event)
{
    if (event) event->stopPropagation();
    const std::vector<std::string> list = order();
    if (isChange(list)) {
        _tmpGuiList = list;
        base::Value guids = base::Value::array();
        for (const auto& guid : list) guids.push(guid);
        if (auto* client = data::ManagerSupport::client("requestRearrangeMembers"))
            client->modBanghui()->requestRearrangeMembers(guids);
    }
    data::ManagerSupport::swapPage(BACK_PAGE);
}

// Called by the texture pool. Rows are kept flattened, so they are flattened again to take in head
// pictures that arrived after the last time.
void FamilyBuZhenPage::imgListFlatten()
{
    for (const auto& cell : _cells) {
        if (cell) cell->flatten();
    }
}

void FamilyBuZhenPage::dispose()
{
    if (_poolid) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
    // Cleared before the rows go, so removeRowsFrom finds no pick among them and does not touch
    // the remaining rows.
    _selectCell = nullptr;
    removeRowsFrom(0);
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                    EventDispatcher::Listener(this, &FamilyBuZhenPage::touchEventHandle));
    }
    disposeAndClear(_okBtn);
    disposeAndClear(_memberList);
    disposeAndClear(_winBg);
    _data.reset();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family::chuangguan
