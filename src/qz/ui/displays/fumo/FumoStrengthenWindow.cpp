/*
 * Shows the selected enchantment piece with its values at the present and the next level, searches
 * the stored bag for identical pieces and sends the strengthening request. initUI builds the
 * controls from the piece FumoDataManager holds as selected; without a piece or its record it
 * stops after frame, tip and title, so the other methods test the controls for null. onclick leads
 * to getThesameFumo or strengthen, and refreshData rereads selection and bag. The texture pool
 * taken in the constructor is given back in dispose.
 */
#include "qz/ui/displays/fumo/FumoStrengthenWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/DecimalText.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>

namespace qz::ui::displays::fumo {

namespace {

using data::ManagerSupport;
using engine::events::EventDispatcher;
using fonts::FontSize;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr std::uint32_t kText = 0xFFFFFE;

// A piece's attrType is matched against these rows; the row found gives the icon beside the
// present flat value and the words before the present percentage.
constexpr std::array<FumoStrengthenWindow::Kind, 3> kKinds{{
    {"attack", "attack+", "武器效果提升"},
    {"define", "define+", "衣服效果提升"},
    {"hp", "hp+", "饰品效果提升"},
}};

base::Value field(const base::Value& record, std::string_view name)
{
    return ManagerSupport::property(record, name);
}

// Reads the selection afresh at each call. A missing manager looks like an empty selection, so
// callers need just one isNullish test.
base::Value selected()
{
    auto* handle = data::manager<data::FumoDataManager>();
    return handle ? handle->selectFumo() : base::Value(nullptr);
}

std::shared_ptr<engine::text::TextField> text(double width, double height, std::string_view content, double size,
                                              const char* align)
{
    // Cut to whole pixels but at least 1, so a width of 0.6 still gives a field one pixel wide.
    auto made = base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)),
                                                    content, "Verdana", 12, 0x000000, false);
    made->setFontSize(size);
    made->setBold(true);
    made->setColor(kText);
    made->setHAlign(align);
    made->setTouchable(false);
    return made;
}

std::shared_ptr<components::QZIconLabel> valueLabel()
{
    const double s = Constants::uiScale();
    auto made = base::make<components::QZIconLabel>(std::int32_t(200 * s), std::int32_t(FontSize::NORMAL()), kText,
                                                    "Verdana", "left");
    made->setIconPaddingX(-35 * s);
    made->setIconPaddingY(5 * s);
    made->setColor(kText);
    return made;
}

} // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const FumoStrengthenWindow::Kind> FumoStrengthenWindow::kinds()
{
    return kKinds;
}

FumoStrengthenWindow::FumoStrengthenWindow() : UIWindow(NORMAL)
{
    // The bag is held from here until refreshData replaces it, and searches in between read this
    // one. It may be null, which getThesameFumo allows for.
    _fumoData = ManagerSupport::stored<net::data::player::FumoBagData>("fumo_bag_data");
    _poolid = ResTexturePool::getInstance().addOnePool();
}

FumoStrengthenWindow::~FumoStrengthenWindow() = default;

void FumoStrengthenWindow::initialize()
{
    UIWindow::initialize();
    // The three atlases are named before loading starts, since initUI fetches each of them by
    // name.
    addAtlas(ATLAS);
    addAtlas("ui_icon");
    addAtlas("ui_tab");
    loadAtlas();
}

// Makes a new icon at each call, so _curFumo and the two cells hold separate objects that load
// through the same pool. initUI and getThesameFumo make sure a piece is selected before they get
// here.
std::shared_ptr<components::FumoIcon> FumoStrengthenWindow::pieceIcon() const
{
    return base::make<components::FumoIcon>(field(selected(), "equip_id").toInt(), _poolid, false, std::nullopt, false,
                                            0);
}

void FumoStrengthenWindow::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto atlas = getAtlas(ATLAS);
    const auto icons = getAtlas("ui_icon");
    const auto tabs = getAtlas("ui_tab");
    const EventDispatcher::Listener click(this, &FumoStrengthenWindow::onclick);

    _title = base::make<components::QZTitlePanel>("");
    _title->setDataProvider(
        ManagerSupport::collection(base::Value::array({base::Value::object({{"icon_name", "txt_qianghua"}})})));
    _title->setMy(60);
    addChild(_title);

    auto bg = QZUtil::getImage("attr_bg", tabs);
    bg->setWidth(W);
    bg->setHeight(Constants::MainBoardHeight - 50 * s);
    bg->setX(std::int32_t((W - bg->width()) / 2));
    bg->setY(_title->y() + 50 * s);
    _bg = bg;
    addChild(_bg);

    // The label font holds no Chinese: the tip keeps the native face.
    _tipTxt = text(W, 40 * s, TIP, FontSize::LITTLE_SMALL(), "center");
    _tipTxt->setMy(110);
    addChild(_tipTxt);

    // The normal and the pressed state get an image each, both of the same skin, so pressing does
    // not switch to another picture.
    const auto button = [&](const char* skin, const std::shared_ptr<engine::textures::TextureAtlas>& from) {
        auto made = base::make<components::QZButton>();
        made->setDefaultSkin(QZUtil::getImage(skin, from));
        made->setDownSkin(QZUtil::getImage(skin, from));
        return made;
    };
    const base::Value piece = selected();
    const base::Value record = piece.isNullish()
                                   ? base::Value(nullptr)
                                   : qz::common::dat::DatTool::getDatObj("Fumo", field(piece, "equip_id"));
    // The values need the piece and its record alone; a bag not stored only leaves the search empty.
    if (piece.isNullish() || !record.isObject()) {
        Debug::qzTrace(std::string("FumoStrengthenWindow: ") +
                       (piece.isNullish() ? "no piece is selected" : "the piece has no \"Fumo\" record") +
                       "; frame, tip and title only");
        // Leaving here keeps _lvTxt1, the cells and the buttons null. refreshData and
        // getThesameFumo take that as the sign that there is nothing to update or search for, and
        // no timer is started.
        flatten();
        return;
    }

    // Both buttons are placed now but added at the very end of the method, which puts them above
    // the background pictures.
    _okBtn = button("btn_qiang", atlas);
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, click);
    _okBtn->setX(W * 0.5 + 50 * s);
    _okBtn->setMy(800);
    _autoBtn = button("btn_auto", atlas);
    _autoBtn->addEventListener(engine::events::Event::TRIGGERED, click);
    // The two buttons keep the same distance from the centre: with W 640, scale 1 and this one 150
    // wide, x is 120 and it ends at 270, while the other starts at 370.
    _autoBtn->setX(W * 0.5 - _autoBtn->width() - 50 * s);
    _autoBtn->setMy(800);

    _curCell = button("rendao_cell_bg", icons);
    _curCell->setX(93 * s);
    _curCell->setMy(145);
    addChild(_curCell);

    _curFumo = pieceIcon();
    _curFumo->setX(100 * s);
    _curFumo->setMy(150);
    addChild(_curFumo);

    const base::Value name = field(piece, "name");
    _nameTxt = text(200 * s, 40 * s, name.isNullish() ? std::string() : name.toString(), FontSize::NORMAL(), "center");
    _nameTxt->setX(_curFumo->x() + _curFumo->width() * s + 30 * s);
    _nameTxt->setY(_curFumo->y() + 10 * s);
    addChild(_nameTxt);

    // These fields start empty and have a fixed height, so the rows below can be laid out before
    // showValues writes the texts.
    const auto small = [&] { return text(400 * s, 40 * s, "", FontSize::LITTLE_SMALL(), "left"); };
    _lvTxt1 = small();
    _lvTxt1->setX(_nameTxt->x() + 10 * s);
    _lvTxt1->setY(_nameTxt->y() + _nameTxt->height() + 10 * s);

    // The left column belongs to the present level: _addIcon takes the flat value and _addIcon2
    // the percentage. In the right column _addIcon3 and _addIcon4 take the same two for the next
    // level.
    _addIcon = valueLabel();
    _addIcon->setX(_nameTxt->x() + 10 * s);
    _addIcon->setY(_lvTxt1->y() + _lvTxt1->height());

    _point = QZUtil::getImage("point", atlas);
    _point->setScale(s);
    _point->setX(_addIcon->x() + 100 * s);
    _point->setY(_addIcon->y() + 13 * s);
    addChild(_point);

    _addIcon2 = small();
    _addIcon2->setX(_curCell->x());
    _addIcon2->setY(_addIcon->y() + _addIcon->height() + 10 * s);

    // The right column is measured from the separating picture, which must be scaled and placed
    // before this line.
    const double right = _point->x() + _point->width() + 30 * s;
    _lvTxt2 = small();
    _lvTxt2->setX(right);
    _lvTxt2->setY(_nameTxt->y() + _nameTxt->height() + 10 * s);

    _addIcon3 = valueLabel();
    _addIcon3->setX(right);
    _addIcon3->setY(_lvTxt2->y() + _lvTxt2->height());

    _addIcon4 = small();
    _addIcon4->setX(right);
    // Uses the same height as _addIcon2, so both percentages stand on one row.
    _addIcon4->setY(_addIcon->y() + _addIcon->height() + 10 * s);

    showValues(piece, record);

    _bgImg = QZUtil::getImage("img_bg", atlas);
    _bgImg->setScaleX(s);
    _bgImg->setScaleY((Constants::MainBoardHeight - _bg->y() - y()) / _bg->height());
    _bgImg->setX(std::int32_t((W - _bgImg->width()) / 2));
    _bgImg->setMy(350);

    _zhenImg = QZUtil::getImage("img_zhen", atlas);
    _zhenImg->setScale(s);
    _zhenImg->setTouchable(false);
    _zhenImg->setX(std::int32_t((W - _zhenImg->width()) / 2));
    _zhenImg->setMy(400);

    const auto consumption = [&] {
        auto made = button("cell_fumo", atlas);
        made->setWidth(100 * s);
        made->setHeight(100 * s);
        made->addEventListener(engine::events::Event::TRIGGERED, click);
        made->setAlpha(0.6);
        return made;
    };
    // The cells sit inside the lower corners of _zhenImg, so that picture must have its scale and
    // position first. With the picture at x 100 and 400 wide, scale 1, the cells, each 100 wide,
    // start at 130 and 385.
    _Cell = consumption();
    _Cell->setX(_zhenImg->x() + 30 * s);
    _Cell->setY(_zhenImg->y() + _zhenImg->height() - _Cell->height() - 15 * s);
    _Cell2 = consumption();
    _Cell2->setX(_zhenImg->x() + _zhenImg->width() - _Cell2->width() - 15 * s);
    _Cell2->setY(_Cell->y());

    // Their drawing order: the picture around the cells lies over them, the cells still take taps.
    for (const std::shared_ptr<engine::display::DisplayObject>& part :
         std::initializer_list<std::shared_ptr<engine::display::DisplayObject>>{
             _point, _addIcon, _addIcon2, _addIcon3, _addIcon4, _lvTxt1, _lvTxt2, _bgImg, _Cell, _Cell2, _zhenImg,
             _okBtn, _autoBtn})
        addChild(part);

    // The first flatten waits for FLATTEN_DELAY. The id is kept so that dispose can cancel a timer
    // still pending.
    flattenTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                                [this] {
                                                                    // Cleared first, so that dispose does not try to
                                                                    // cancel a timer that has already fired.
                                                                    flattenTimer_ = 0;
                                                                    flatten();
                                                                }),
                                         FLATTEN_DELAY);
}

// The record's base and rate are the values at level 1, and each further level adds add and
// rateAdd. For level 3 with base 100, add 20, rate 5 and rateAdd 0.5, the left column shows 140
// and 6%, the right one 160 and 6.5%.
void FumoStrengthenWindow::showValues(const base::Value& piece, const base::Value& record)
{
    const double L = field(piece, "level").toNumber();
    const double base = record.get("base").toNumber(), add = record.get("add").toNumber();
    const double rate = record.get("rate").toNumber(), rateAdd = record.get("rate_add").toNumber();
    _lvTxt1->setText("级别:" + qz::common::decimalText(L));
    _lvTxt2->setText(qz::common::decimalText(L + 1));
    _addIcon->setText(qz::common::decimalText(base + (L - 1) * add));
    _addIcon3->setText(qz::common::decimalText(base + L * add));
    const base::Value attrType = field(piece, "attrType");
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind& k) {
        return attrType.isString() && attrType.asString() == k.attrType;
    });
    // An attrType outside the table, or one that is not a string, ends here: levels and flat
    // values are already written, while the icon and both percentages keep what they showed
    // before.
    if (kind == kKinds.end()) return;
    _addIcon->setIcon(kind->icon, std::string("ICON"));
    _addIcon2->setText(std::string(kind->prefix) + qz::common::decimalText(rate + (L - 1) * rateAdd) + "%");
    _addIcon4->setText(qz::common::decimalText(rate + L * rateAdd) + "%");
}

// Returns the ids of all matching pieces and shows at most two of them in the cells. A piece
// matches when both its item id and its strength equal the selected piece's id and level. With
// five matches the list holds five ids, and two cells are filled.
std::vector<std::string> FumoStrengthenWindow::getThesameFumo()
{
    std::vector<std::string> found;
    const base::Value piece = selected();
    if (piece.isNullish() || !_Cell) {
        Debug::qzTrace("FumoStrengthenWindow: no piece to search for");
        return found;
    }
    const std::int32_t id = field(piece, "equip_id").toInt();
    const double level = field(piece, "level").toNumber();
    // No bag stored holds no identical piece.
    if (_fumoData) {
        for (const auto& p : _fumoData->fumos.array) {
            // A match without an id is entered as an empty string, so the size of the list still
            // counts every match.
            if (p && p->itemid == id && p->strength == level) found.push_back(p->fid.value_or(std::string()));
        }
    }
    // One match fills the first cell and adds a notice, two or more fill both cells silently, and
    // none gives just a notice.
    if (found.size() == 1) {
        fill(_Cell);
        game::handlers::GameHandle::getInstance().addSystemNotice(ONE_MISSING);
    } else if (found.size() >= 2) {
        // Three or more fill the same two cells.
        fill(_Cell);
        fill(_Cell2);
    } else {
        game::handlers::GameHandle::getInstance().addSystemNotice(NONE_FOUND);
    }
    // The cells may have changed since the last flatten, so the window is flattened again.
    flatten();
    return found;
}

void FumoStrengthenWindow::fill(const std::shared_ptr<components::QZButton>& cell)
{
    // The old icon is fetched before setIcon replaces it and disposed only afterwards, so the
    // button is not left showing a disposed icon and repeated searches do not pile icons up.
    const auto old = cell->icon();
    auto made = pieceIcon();
    cell->setIcon(made);
    if (old && old != made) old->removeFromParent(true);
}

void FumoStrengthenWindow::onclick(engine::events::Event* event)
{
    // The target is compared by address with the two buttons; an event that is null or has no
    // target is ignored.
    const auto* target = event ? event->target() : nullptr;
    if (!target) return;
    if (_autoBtn && target == _autoBtn.get()) {
        getThesameFumo();
    } else if (_okBtn && target == _okBtn.get()) {
        strengthen();
    }
}

// Sends the request and changes nothing on the window; new values appear when refreshData runs.
// The request names the piece by team member, position and uid, and the matches found by the
// search are not part of it.
void FumoStrengthenWindow::strengthen()
{
    const base::Value piece = selected();
    auto* handle = data::manager<data::FumoDataManager>();
    if (piece.isNullish() || !handle) {
        Debug::qzTrace("FumoStrengthenWindow: no piece to strengthen");
        return;
    }
    const base::Value uid = field(piece, "uid");
    // A piece without a uid is sent with an empty string in its place.
    handle->requestStrength(field(piece, "teamMember").toInt(), field(piece, "memberPos").toInt(),
                            uid.isNullish() ? std::string() : uid.toString());
}

void FumoStrengthenWindow::refreshData()
{
    const base::Value piece = selected();
    // _lvTxt1 is null before initUI has run, after its early return and after dispose, so in those
    // states the call does nothing.
    if (piece.isNullish() || !_lvTxt1) return;
    // The selection may be a different piece by now, so its record is looked up again. Without a
    // record the old texts, cells and bag stay as they are.
    const base::Value record = qz::common::dat::DatTool::getDatObj("Fumo", field(piece, "equip_id"));
    if (!record.isObject()) return;
    if (_nameTxt) {
        const base::Value name = field(piece, "name");
        _nameTxt->setText(name.isNullish() ? std::string() : name.toString());
    }
    showValues(piece, record);
    // The pieces it took are gone: the cells empty (the button keeps the icon it showed until it is
    // disposed), and the search reads the bag as it is now.
    for (const auto* cell : {&_Cell, &_Cell2}) {
        if (*cell) (*cell)->setIcon(nullptr);
    }
    _fumoData = ManagerSupport::stored<net::data::player::FumoBagData>("fumo_bag_data");
    // Comes after the last change, so that the flattened window shows the new texts and the
    // emptied cells.
    flatten();
}

void FumoStrengthenWindow::flatten()
{
    // The piece's icon is flattened before the window around it. It is null when initUI returns
    // early, and that path calls this method too.
    if (_curFumo) _curFumo->flatten();
    UIWindow::flatten();
}

void FumoStrengthenWindow::dispose()
{
    // Cancelled before any control is released, so the delayed flatten cannot run on a window that
    // has been taken down.
    if (flattenTimer_) platform::clearTimeout(flattenTimer_);
    flattenTimer_ = 0;
    // Built from the same object and method as the listener in initUI, so that it names the one
    // added there.
    const EventDispatcher::Listener click(this, &FumoStrengthenWindow::onclick);
    for (auto* b : {&_okBtn, &_autoBtn, &_Cell, &_Cell2}) {
        if (*b) (*b)->removeEventListener(engine::events::Event::TRIGGERED, click);
    }
    // These controls are removed and disposed one by one, and the pointers cleared, before the
    // base class takes its turn. _curCell never had a listener and so appears only in this loop.
    for (auto* b : {&_okBtn, &_autoBtn, &_curCell}) {
        if (*b) {
            (*b)->removeFromParent(true);
            b->reset();
        }
    }
    if (_title) {
        _title->removeFromParent(true);
        _title.reset();
    }
    if (_curFumo) {
        _curFumo->removeFromParent(true);
        _curFumo.reset();
    }
    UIWindow::dispose();
    // The cells were not removed above, so their pointers, like those of the texts and pictures,
    // are dropped only after the base class has disposed the window.
    _Cell.reset();
    _Cell2.reset();
    _fumoData.reset();
    _tipTxt.reset();
    _nameTxt.reset();
    _lvTxt1.reset();
    _lvTxt2.reset();
    _addIcon.reset();
    _addIcon2.reset();
    _addIcon3.reset();
    _addIcon4.reset();
    _point.reset();
    _bgImg.reset();
    _zhenImg.reset();
    // Released last, because the icons made by pieceIcon load their pictures through this pool.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

} // namespace qz::ui::displays::fumo
