/*
 * Shows the wish page of the hub and sends the player's wishes. drawUI lays out the fixed parts
 * once the page is asked for and its atlas is in; updateView then fills in what depends on the
 * wish record: button picture, counts, the chosen member and the benefactor. The record comes
 * through setData, either before the build, where it waits, or as the reply to the query that
 * drawUI sends. Pictures load through one texture pool, whose callback imgLoadComplete finishes
 * the member's pane. A wish locks the button until the next record is shown.
 */
#include "qz/ui/displays/qiyu/XuYuanCell.h"

#include "engine/core/Constants_Welcome.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/XuyuanProcessor.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/qiyu/CellParts.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::huodong::XuyuanData;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::ui::fonts::FontSize;

constexpr double kCellHeight = 700;
// Added to a benefactor's id to get the id of the name picture: 1005 becomes 42001005.
constexpr std::int32_t kNameFaceBase = 42000000;
// Sideways travel of the finger, in global coordinates, from which a touch no longer counts as a
// tap.
constexpr double kTapBelow = 10;

double u()
{
    return Constants::uiScale();
}

// A screen ratio that is infinite or not a number counts as 1, so that it cannot spoil the
// positions computed from it.
double ratio(double value)
{
    return std::isfinite(value) ? value : 1;
}

// Can be null, so callers test it before use.
data::QiYuDataManager* events()
{
    return data::manager<data::QiYuDataManager>();
}

// 0 stands for no benefactor: no member chosen, no manager, or none found by the manager. The wish
// handler refuses on 0 and updateView leaves the name and head out.
std::int32_t benefactorOf(std::int32_t soulId)
{
    auto* manager = events();
    return manager && soulId != 0 ? manager->getTargeRoleId(soulId) : 0;
}

// Setting the pointer to null makes a second call do nothing, so the clean-up may run more than
// once, as it does when dispose follows removeDisExceptData.
template <class T>
void drop(std::shared_ptr<T>& object)
{
    if (!object) return;
    object->removeFromParent();
    object->dispose();
    object = nullptr;
}

} // namespace

XuYuanCell::XuYuanCell() : HubCell(false), _vipCount(1) {}

XuYuanCell::~XuYuanCell() = default;

void XuYuanCell::initialize()
{
    HubCell::initialize();
    // The pool id is taken here because the item cell and the member's pictures, made later, are
    // all created with it.
    _poolid = poolId(base::Callback<void()>(this, &XuYuanCell::imgLoadComplete));
    addAtlas(ATLAS);
    // The count atlas is held by the events manager and not by the cell, so it is asked for only
    // while the manager has none.
    if (auto* manager = events(); manager && manager->xuyuan_count_atals.isNullish()) addAtlas(COUNT_ATLAS);
    loadAtlas();
    frameWhenAlone(kCellHeight);
}

void XuYuanCell::initUI()
{
    HubCell::initUI();
    _atlas = getAtlas(ATLAS);
    // Same test as in initialize: the atlas loaded there is handed to the manager, and one already
    // held is left alone.
    if (auto* manager = events(); manager && manager->xuyuan_count_atals.isNullish()) {
        if (const auto count = getAtlas(COUNT_ATLAS)) manager->xuyuan_count_atals = base::Value(count);
    }
    if (_isCreate) drawUI();
}

void XuYuanCell::createUIWidthData()
{
    if (_isCreate) return;
    // Set even when the atlas is not in yet; initUI sees the flag and draws then.
    _isCreate = true;
    if (atlasLoadComplete()) drawUI();
}

// The key is not looked at; the type of the record decides. A null or a record of another type
// leaves the kept one unchanged.
void XuYuanCell::setData(std::string_view, const base::Value& data)
{
    if (data.isNullish()) return;
    const auto record = components::listRender::recordOf<XuyuanData>(data);
    if (!record) return;
    _data = record;
    // If the atlas is still loading there is no button yet and updateView returns; drawUI shows
    // the kept record later.
    if (_isCreate) updateView();
}

std::int32_t XuYuanCell::wishStarId() const
{
    const base::Value info = qz::common::dat::DatTool::getDatObj("XuYuan", base::Value("info"));
    return data::ManagerSupport::property(info, "itemid").toInt();
}

void XuYuanCell::drawUI()
{
    // Without the atlas the page stays unbuilt and _built stays false, so a later call can still
    // draw it.
    if (_built || !_atlas) return;
    _built = true;
    const double s = u();
    const double width = Constants::StageWidth;
    const double height = hubPageHeight();
    const auto image = [&](const char* name) {
        auto picture = QZUtil::getImage(name, _atlas);
        picture->setScale(s);
        return picture;
    };

    auto bg = QZUtil::getImage("bg", _atlas);
    // The larger ratio covers the whole page and lets the rest run over the edges: a picture of
    // 600 x 600 on a page of 600 x 900 gets 1.5, is 900 wide and starts at x = -150.
    bg->setScale(std::max(width / bg->width(), height / bg->height()));
    bg->setX(halvedPixels(width - bg->width()));
    bg->setY(halvedPixels(height - bg->height()));
    addChild(bg);
    auto tree = image("xuyuanshu");
    tree->setX(halvedPixels(width - tree->width()));
    tree->setMy(20);
    addChild(tree);
    _descSkin = image("textSkin");
    _descSkin->setX(width - _descSkin->width() - 5 * s);
    _descSkin->setY(height - 220 * s - _descSkin->height());
    addChild(_descSkin);

    _changeBtn = common::QZCommonUI::getButton(_atlas, "huanduiyuan", "", "", "");
    // validate settles the button's size, which the two positions below read. The y also needs the
    // description panel, so that is placed first.
    _changeBtn->validate();
    _changeBtn->setX(width - _changeBtn->width() - 70 * s);
    _changeBtn->setY(_descSkin->y() + _descSkin->height() - 10 * s - _changeBtn->height());
    _changeBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XuYuanCell::onChangeMemberHandler));
    addChild(_changeBtn);

    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(image("btn_upSkin"));
    _btn->setDownSkin(image("btn_downSkin"));
    // As above, the skins have to be set and the button validated before its width can be used to
    // centre it.
    _btn->validate();
    _btn->setX(halvedPixels(width - _btn->width()));
    _btn->setY(height - 90 * s - _btn->height());
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XuYuanCell::onXuYuanHandler));
    addChild(_btn);

    auto label = image("xuyuancishu");
    label->setMx(5);
    label->setY(_btn->y() + 40 * s);
    addChild(label);
    // The text is a placeholder until updateView writes the wishes made over those allowed.
    _countField = cellText(label->width(), QZUtil::numberDPITransPC(20), "0/0", FontSize::NORMAL(), 0x964432, "center");
    _countField->setX(label->x());
    _countField->setY(label->y() + label->height() + 5 * s);
    addChild(_countField);

    auto help = cellText(width - 20 * s, QZUtil::numberDPITransPC(40),
                         "派遣S级队员到树下许愿，可能会招来贵人相助。\r每天可免费许愿一次，VIP3以上可用许愿星许愿多次",
                         FontSize::NORMAL(), 0x00A8FF, "left");
    help->setX(20 * s);
    help->setY(height - 90 * s);
    addChild(help);

    _itemCell = base::make<components::ItemCell>(wishStarId(), _poolid);
    _itemCell->setX(_btn->x() + _btn->width() + 2 * s);
    _itemCell->setY(_btn->y() + 10 * s);
    _itemCell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &XuYuanCell::touchItemHandler));
    _itemCountIcon = iconImage("bg_point", s);
    // When the badge picture is missing, the number still gets a field 35 units wide.
    const double badgeWidth = _itemCountIcon ? _itemCountIcon->width() : 35 * s;
    if (_itemCountIcon) {
        _itemCountIcon->setX(85 * s);
        // Badge and number sit inside the item cell, so their positions count from its corner. The
        // badge stays hidden until updateItemCount finds at least one item.
        _itemCountIcon->setVisible(false);
        _itemCell->addChild(_itemCountIcon);
    }
    _itemCountField = cellText(badgeWidth, 20 * s, "", FontSize::LITTLE_SMALL(), 0xFFFFFF, "center");
    if (const auto font = fonts::FontManager::labelFont()) _itemCountField->setFontName(font->name());
    _itemCountField->setX(85 * s);
    _itemCountField->setY(3 * s);
    // Added after the badge, so that the number lies on top of it.
    _itemCell->addChild(_itemCountField);
    addChild(_itemCell);

    // A record kept from before is shown without asking again. Otherwise the query goes out, and
    // the busy indicator appears only if there was a client to send it.
    if (_data) {
        updateView();
    } else if (const auto client = data::ManagerSupport::client("requestQuery")) {
        client->modXuyuan()->requestQuery();
        common::Loading::showLoading(10, "");
    }
}

void XuYuanCell::updateView()
{
    if (!_data || !_btn) return;
    // The old member's pictures go first; the code below makes new ones and would otherwise leave
    // the old ones on the page.
    clearImages();
    const double s = u();
    // freeCount counts free wishes already made, so below 1 the free one is still open and its
    // picture is shown.
    _iconName = _data->freeCount < 1 ? "mianFeiXuYuan" : "xuyuanxin";
    auto icon = QZUtil::getImage(_iconName, _atlas);
    icon->setScale(s);
    _btn->setIcon(icon);
    // Ends the lock that onXuYuanHandler puts on the button when it sends a wish.
    _btn->setIsEnabled(true);

    // The allowance for the day: one free wish, and from vip 3 the table's number for that level
    // on top. With a table value of 3 it is 4, and one free and two further wishes made show as
    // "3/4".
    _vipCount = 1;
    auto* centre = data::ManagerSupport::dataCenter();
    const std::int32_t vip = centre && centre->player ? centre->player->vip : 0;
    if (vip >= 3) {
        const base::Value vips = qz::common::dat::DatTool::getDatObj("XuYuan", base::Value("vip"));
        _vipCount = 1 + data::ManagerSupport::property(vips, std::to_string(vip)).toInt();
    }
    _countField->setText(std::to_string(_data->freeCount + _data->vipCount) + "/" + std::to_string(_vipCount));
    updateItemCount();

    if (_data->soulId != 0) {
        const base::Value member =
            centre && centre->roleData
                ? QZUtil::getFromObject(centre->roleData->roleDats(), base::Value::array({_data->soulId}))
                : base::Value();
        const std::int32_t face = data::ManagerSupport::property(member, "face").toInt();
        const base::Value faceRecord = qz::common::dat::DatTool::getDatObj("Face", base::Value(face));
        auto body = qz::common::image::RIFaceBody::create(face, _poolid);
        body->setScale(s);
        body->setMx(-data::ManagerSupport::property(faceRecord, "footX").toNumber());
        _roleBody = body;
        // The pane must exist before imgLoadComplete runs, since that method puts the body into
        // it.
        _rolePane = base::make<components::QZKitControl>();
        addChild(_rolePane);
        // When the picture's atlas is already there the pane is finished at once; otherwise the
        // pool's callback does it after loading.
        if (body->atlasExist()) imgLoadComplete();
        const std::int32_t benefactor = benefactorOf(_data->soulId);
        if (benefactor != 0) {
            auto name = qz::common::image::RIFaceBodyName::create(benefactor + kNameFaceBase, _poolid);
            name->setScale(s / 2);
            name->setX(_descSkin->x() + 5 * s);
            name->setY(_descSkin->y() + 30 * s);
            _targetName = name;
            addChild(name);
            _targetHeader = base::make<components::RoleHeadCell>(benefactor, _poolid, false);
            _targetHeader->setX(_descSkin->x() + 45 * s);
            _targetHeader->setY(_descSkin->y() + 30 * s);
            if (auto soul = iconImage("icon_soul", s / 2)) {
                soul->setMx(5);
                soul->setMy(40);
                _targetHeader->addChild(soul);
            }
            addChild(_targetHeader);
        }
    }
    // Already a child since drawUI; adding it again brings it in front of the pane and the head
    // just added, so it stays reachable.
    addChild(_changeBtn);
}

// Returns early while the page is not built. A count of 0 clears the number and hides the badge.
void XuYuanCell::updateItemCount()
{
    if (!_itemCountField) return;
    auto* centre = data::ManagerSupport::dataCenter();
    const std::int32_t count = centre && centre->bagData ? centre->bagData->getItemCount(wishStarId()) : 0;
    _itemCountField->setText(count > 0 ? std::to_string(count) : "");
    if (_itemCountIcon) _itemCountIcon->setVisible(count > 0);
}

void XuYuanCell::clearImages()
{
    drop(_rolePane);
    drop(_targetHeader);
    drop(_targetName);
    // Dropped by itself as well, because the body joins the pane only in imgLoadComplete and until
    // then has no parent to dispose it.
    drop(_roleBody);
}

// Called by the pool or straight from updateView. Either part may be absent, for instance when no
// member is chosen, so each is tested.
void XuYuanCell::imgLoadComplete()
{
    if (_rolePane && _roleBody && _descSkin) {
        // Set first, because the clip rectangle and the y below read the pane's height.
        _rolePane->setMheight(304);
        _rolePane->setClipRect(base::Rectangle(_roleBody->x(), 0, _roleBody->width() * u(), _rolePane->height()));
        _rolePane->setX(_descSkin->x() + 300 * ratio(engine::core::Constants_Welcome::RationScreenWidth));
        _rolePane->setY(_descSkin->y() + _descSkin->height() -
                        10 * ratio(engine::core::Constants_Welcome::RationScreenHeight) - _rolePane->height());
        _rolePane->addChild(_roleBody);
        // Comes last, as flattening fixes the pane's content as it is at that moment.
        _rolePane->flatten();
    }
    if (_targetHeader) _targetHeader->flatten();
}

void XuYuanCell::onXuYuanHandler(engine::events::Event*)
{
    if (!_data) return;
    auto& handle = game::handlers::GameHandle::getInstance();
    // Wishes made are compared with the allowance from updateView: with one allowed and one made,
    // 1 < 1 fails and the notice for tomorrow is given.
    if (_data->freeCount + _data->vipCount < _vipCount) {
        // A member without a benefactor is refused here, before the button is locked, so nothing
        // is sent and another member can be chosen.
        if (benefactorOf(_data->soulId) == 0) {
            handle.addSystemNotice("不能对该队员许愿哦~");
            return;
        }
        // Locked before sending, so that a second tap does not send a second wish while the answer
        // is on its way.
        if (_btn) _btn->setIsEnabled(false);
        if (const auto client = data::ManagerSupport::client("requestXuyuan")) client->modXuyuan()->requestXuyuan();
    } else {
        handle.addSystemNotice("队长，你的许愿次数已经用完，请明天继续吧");
    }
}

void XuYuanCell::onChangeMemberHandler(engine::events::Event*)
{
    const auto self = sharedAs<XuYuanCell>(); // the page switch may dispose the hub
    data::ManagerSupport::swapPage("0402");
}

void XuYuanCell::touchItemHandler(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touchEvent || !_itemCell) return;
    const auto touch = touchEvent->getTouch(_itemCell.get());
    if (!touch) return;
    using engine::events::TouchPhase;
    if (touch->phase() == TouchPhase::BEGAN) {
        // The finger's id is kept so that another finger lifted from the cell does not end this
        // tap.
        touchPointID = touch->id();
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        touchPointID = -1;
        // Only x is compared: pressed at 200 and lifted at 209 opens the window, lifted at 210
        // does not.
        if (!_touchBeginPoint || std::abs(_touchBeginPoint->x - touch->globalX()) >= kTapBelow) return;
        event->stopPropagation();
        _touchBeginPoint.reset();
        // The window gets a fresh item record in which only the id is filled in.
        auto item = base::make<net::data::player::ItemData>();
        item->itemid = _itemCell->itemId();
        common::QZPopUpManager::addPopUp(
            base::make<bag::ItemInfoWindow>(base::Value::object({{"itemData", base::Value(item)}}), "物品信息", false),
            true);
    }
}

void XuYuanCell::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    // Listeners are taken off while the objects still exist; each call names the same object and
    // method as the one in drawUI.
    if (_btn) _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &XuYuanCell::onXuYuanHandler));
    if (_changeBtn)
        _changeBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                        Listener(this, &XuYuanCell::onChangeMemberHandler));
    if (_itemCell)
        _itemCell->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &XuYuanCell::touchItemHandler));
    drop(_btn);
    drop(_changeBtn);
    drop(_countField);
    // Badge and number go before the item cell that holds them.
    drop(_itemCountIcon);
    drop(_itemCountField);
    drop(_itemCell);
    drop(_descSkin);
    clearImages();
    // Takes the children no field points to: background, tree, label and help text.
    removeChildren(0, -1, true);
    _touchBeginPoint.reset();
    // The record and the atlas are kept, so drawUI can build the page again without a query.
    _built = false;
}

void XuYuanCell::dispose()
{
    removeDisExceptData();
    _data = nullptr;
    _atlas = nullptr;
    // Emptied so that the next cell's initialize finds none and loads the count atlas again.
    if (auto* manager = events()) manager->xuyuan_count_atals = nullptr;
    _poolid = -1; // the pool goes back with the cell (HubCell::dispose)
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
