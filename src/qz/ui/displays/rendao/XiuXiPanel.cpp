/*
 * Runs one practice at a time from tap to shown result. A tap passes the checks in onTriggered,
 * sets the busy mark and sends a request; the reply handler updates the stored record and the
 * counters, then afterReply turns the carousel and starts a timer. The timer ends in animiOver,
 * which either refreshes the grid or flies the drawn item to its place first. Each of these paths
 * must reach refreshList, since apart from dispose that is the only place where the busy mark is
 * cleared. The essence effect runs beside this chain and does not hold it up.
 */
#include "qz/ui/displays/rendao/XiuXiPanel.h"

#include "base/Rectangle.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/display/Scale9Image.h"
#include "kit/layout/VerticalLayout.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoListRender.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qz::ui::displays::rendao {

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using net::data::player::SpiritData;
using qz::common::Constants;
using qz::common::QZUtil;
using Key = game::dataCenter::ClientDataType;

constexpr std::uint32_t kWhite = 0xFFFFFE;
// The carousel's slots: x (a design length from the left, or from the right when negative) and
// scale, both in design units.
constexpr std::array<std::pair<double, double>, 9> kSlots = {
    {{20, 0.5}, {40, 0.7}, {90, 1}, {150, 1.3}, {240, 2}, {-280, 1.3}, {-200, 1}, {-130, 0.7}, {-80, 0.5}}};

double unit()
{
    return Constants::uiScale();
}

base::Value spiritCommon()
{
    return common::dat::DatTool::getDatObj("Spirit", "common");
}

void notice(const std::string& text)
{
    game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

std::shared_ptr<net::data::player::SpiritPanelData> storedPanel()
{
    return data::ManagerSupport::stored<net::data::player::SpiritPanelData>(Key::OPEN_RENDAO_PAGE);
}

// Appends `spirit` to the stored ninja-way record and stores the record again.
void appendToStore(const std::shared_ptr<net::data::player::SpiritPanelData>& panel, const XiuXiPanel::Spirit& spirit)
{
    // The record is changed in place through the shared pointer and then saved under its key. The
    // panel must not be null, so callers test storedPanel() first.
    panel->spirits.array.push_back(spirit);
    data::ManagerSupport::save(Key::OPEN_RENDAO_PAGE, base::Value(panel));
}

std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const std::string& name, bool disabledSkin)
{
    auto made = base::make<components::QZButton>();
    made->setDefaultSkin(regionImage(name + "_click", atlas, XiuXiPanel::ATLAS));
    made->setDownSkin(regionImage(name + "_clicked", atlas, XiuXiPanel::ATLAS));
    // Only the devoted button asks for this skin, as it is the only one afterReply ever disables.
    if (disabledSkin) made->setDisabledSkin(regionImage(name + "_enable", atlas, XiuXiPanel::ATLAS));
    return made;
}

std::shared_ptr<components::QZIconLabel> priceLabel(const char* icon)
{
    auto label = base::make<components::QZIconLabel>(200 * unit(), fonts::FontSize::getFontSizeFromPC(5), kWhite,
                                                     "Verdana", "left");
    label->setIcon(icon, std::string("ICON"));
    // The price labels overlap the lower edge of their buttons, so they must let touches through.
    label->setTouchable(false);
    return label;
}

} // namespace

XiuXiPanel::XiuXiPanel(double realHeight) : _realHeight(realHeight)
{
    using qz::common::image::ResTexturePool;
    // The pool is taken here because the faces made in initUI and every later item picture are
    // created with its id; dispose gives it back. The reply handlers are also registered before
    // anything is built, which is why afterReply tests for the faces and labels it needs.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &XiuXiPanel::okFun));
    onData(Key::OPEN_RENDAO_PAGE, &XiuXiPanel::onOpen);
    onData(Key::XIUXI_RENDAO_SUCCESS, &XiuXiPanel::onLearn);
    onData(Key::XIUXI_RENDAO_TEN_SUCCESS, &XiuXiPanel::onTen);
}

XiuXiPanel::~XiuXiPanel() = default;

void XiuXiPanel::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void XiuXiPanel::initUI()
{
    QZKitControl::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = unit();
    const double W = Constants::StageWidth;

    _rendaoItemBg = regionImage("rendao_items_bg", atlas, ATLAS);
    _rendaoItemBg->setScale(s);
    _rendaoItemBg->setWidth(W);
    // The two backgrounds share twice the panel's half height, split 20 units above the middle: at
    // scale 1 and a half height of 400 they take 380 and 420.
    _rendaoItemBg->setHeight(std::max(0.0, _realHeight - 20 * s));
    addChild(_rendaoItemBg);

    _xiuxiBg =
        QZUtil::getScale9Image("xiuxi_bg", atlas ? QZUtil::AtlasArg(atlas) : QZUtil::AtlasArg(std::string(ATLAS)),
                               base::Rectangle(50, 50, 400, 288));
    _xiuxiBg->setWidth(W);
    _xiuxiBg->setHeight(_realHeight + 20 * s);
    _xiuxiBg->setY(_rendaoItemBg->y() + _rendaoItemBg->height());
    addChild(_xiuxiBg);

    // The slots take their y from the lower background, so it has to be placed before this call.
    initPos();
    // _faceVec runs parallel to _posArr: entry k is the face standing in slot k, or null for an
    // empty slot. Everything that walks it must expect nulls.
    _faceVec.assign(_posArr.size(), nullptr);
    // Master 0 starts in the current slot and the others to its right, so slots 4 to 8 are filled
    // and 0 to 3 are empty.
    for (std::size_t k = 0; k < _initFace.size(); ++k) {
        const Slot& slot = _posArr[CURRENT_SLOT + k];
        auto face = common::image::RIFaceIcon::create(_initFace[k], _poolid);
        // Each face goes in beneath the one before it. With two children already there, face 0 is
        // inserted at 2; for face 1 there are three children and 3 - 1 is again 2, which pushes
        // face 0 up.
        addChildAt(face, std::max(0, numChildren() - std::int32_t(k)));
        face->setScale(slot.scale);
        face->setPivotY(face->height() / 2);
        face->setY(slot.y);
        face->setX(slot.x);
        _faceVec[CURRENT_SLOT + k] = std::move(face);
    }
    setFaceIndex();

    _qianXiuBtn = button(atlas, "btn_qianxinxiuxi", true);
    _xiuXiBtn = button(atlas, "btn_xiuxi", false);
    _xiuShiCiBtn = button(atlas, "btn_xiu10ci", false);
    _xiuXiBtn->setX(truncatedHalf(W - _xiuXiBtn->width()));
    _xiuXiBtn->setY(_xiuxiBg->y() + _xiuxiBg->height() - 161 * s);
    _qianXiuBtn->setX(_xiuXiBtn->x() - 195 * s);
    _qianXiuBtn->setY(_xiuXiBtn->y() + 50 * s);
    _xiuShiCiBtn->setX(_xiuXiBtn->x() + 223 * s);
    _xiuShiCiBtn->setY(_xiuXiBtn->y() + 50 * s);
    for (const auto& b : {_qianXiuBtn, _xiuXiBtn, _xiuShiCiBtn}) {
        b->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XiuXiPanel::onTriggered));
        addChild(b);
    }

    // The gold price is the same at every master and is set once here. The silver price depends on
    // the master and is filled in by afterReply.
    const base::Value info = spiritCommon().get("info");
    _yuanBao = priceLabel("gold");
    _yuanBao->setText(info.get("yuanbao").toString());
    _yuanBao->setX(_qianXiuBtn->x() + 40 * s);
    _yuanBao->setY(_qianXiuBtn->y() + _qianXiuBtn->height() - 20 * s);
    addChild(_yuanBao);
    _yinbi = priceLabel("silver");
    _yinbi->setX(_xiuXiBtn->x() + 20 * s);
    _yinbi->setY(_yuanBao->y());
    addChild(_yinbi);
    // Shares the row under the practice button with the silver price; from the first reply on,
    // afterReply shows one of the two. The zeros only stand until then.
    _freeCount = itemText(200 * s, 45 * s, "免费次数：0/0", fonts::FontSize::NORMAL(), kWhite, "center");
    _freeCount->setX(_xiuXiBtn->x());
    _freeCount->setY(_yuanBao->y());
    addChild(_freeCount);

    _guanhuanContainer = base::make<engine::display::Sprite>();
    _guanhuanContainer->setX(W * 0.5);
    _guanhuanContainer->setY(Constants::StageHeight * 0.5);
    // The effect plays over the whole panel, so its container must not catch taps meant for the
    // buttons.
    _guanhuanContainer->setTouchable(false);
    addChild(_guanhuanContainer);

    // Asked for last, so that the faces, buttons and labels exist when the reply is handled.
    requestOpenPanel();
}

void XiuXiPanel::okFun()
{
    // Called by the texture pool. Empty slots are skipped, and the pivot is set anew because the
    // height read in initUI may predate the picture.
    for (const auto& face : _faceVec) {
        if (!face) continue;
        face->setPivotY(face->height() / 2); // the picture's own height, now that it is in
        face->flatten();
    }
}

// ---- Taps and requests ----

void XiuXiPanel::onTriggered(engine::events::Event* event)
{
    if (!event) return;
    // The busy test comes first, so a tap during a practice gets this notice whatever the bag or
    // the purse holds.
    if (_moving) {
        notice("报告队长，正在修行中");
        return;
    }
    auto* rendao = data::manager<data::RenDaoManager>();
    // Without a manager the bag limit is not tested and the tap goes on.
    if (rendao && rendao->getRenDaototalCount() >= BAG_LIMIT) {
        notice("报告队长，忍道背包已满");
        return;
    }
    const base::Value info = spiritCommon().get("info");
    const std::string goldPrice = info.get("yuanbao").toString();
    const double freeTotal = info.get("freeCount").toNumber();
    const auto* centre = data::ManagerSupport::dataCenter();
    const auto player = centre ? centre->player : nullptr;
    // A missing player counts as having no gold and no silver, so any price above zero is refused.
    const double gold = player ? player->yuanbao : 0;
    const double silver = player ? player->yinbi : 0;
    // No free practice left and not the silver of one practice at the current master.
    const auto silverShort = [&] { return _freeUsed >= freeTotal && silver < std::atoi(getYinBiByPos(_pos).c_str()); };
    // One listener serves all three buttons; they are told apart by comparing addresses.
    const auto* target = event->currentTarget();
    std::int32_t type;
    if (target == _qianXiuBtn.get()) {
        // The price must be covered, not exceeded: at a price of 50, 49 is refused and 50 passes.
        // An empty price text reads as 0 and refuses nobody with a balance of zero or more.
        if (gold < std::atoi(goldPrice.c_str())) {
            notice("元宝不足" + goldPrice);
            return;
        }
        type = TYPE_DEVOTED;
    } else if (target == _xiuXiBtn.get() || target == _xiuShiCiBtn.get()) {
        if (silverShort()) {
            notice("银币不足");
            return;
        }
        type = target == _xiuXiBtn.get() ? TYPE_PRACTICE : TYPE_TEN;
    } else {
        return;
    }
    requestXiuXi(type);
}

void XiuXiPanel::requestXiuXi(std::int32_t type)
{
    // Set before the request goes out, so a second tap is refused from here on until refreshList
    // has run.
    _moving = true;
    if (auto* client = data::ManagerSupport::client("requestLearnSpirit"))
        client->modSpirit()->requestLearnSpirit(type);
}

void XiuXiPanel::requestOpenPanel()
{
    if (auto* client = data::ManagerSupport::client("requestOpenPanel")) client->modSpirit()->requestOpenPanel();
}

std::string XiuXiPanel::getYinBiByPos(std::int32_t pos)
{
    const base::Value price = spiritCommon().get("npc").get(std::to_string(pos)).get("yinbi");
    // The empty text serves both users: atoi reads it as 0 in the silver check, and the label
    // simply stays blank.
    return price.isNullish() ? std::string() : price.toString();
}

// ---- Replies ----

void XiuXiPanel::onOpen(const net::data::player::SpiritPanelData& panel)
{
    _freeUsed = panel.freeUsed;
    _pos = panel.pos;
    // No item is passed on, so after the turn animiOver goes straight to refreshing the grid.
    afterReply(std::string(Key::OPEN_RENDAO_PAGE), nullptr);
}

void XiuXiPanel::onLearn(const net::data::player::SpiritLearnRes& res)
{
    const Spirit& spirit = res.spirit;
    if (spirit && spirit->itemid >= 1) {
        // The item must be in the store before afterReply: animiOver works out the landing place
        // from the grid's last row, which has to count the new item already.
        if (const auto panel = storedPanel()) appendToStore(panel, spirit);
    }
    _pos = res.pos;
    _freeUsed = res.freeUsed;
    if (res.gainSoul > 0) showGetJingQi();
    afterReply(std::string(Key::XIUXI_RENDAO_SUCCESS), spirit);
}

void XiuXiPanel::onTen(const net::data::player::SpiritMultiLearnRes& res)
{
    _pos = res.pos;
    _freeUsed = res.freeUsed;
    if (res.gainSoul > 0) showGetJingQi();
    std::vector<Spirit> kept;
    std::size_t sold = 0;
    // Null entries count neither as kept nor as sold. Ten entries with two ids from SOLD_AT_ONCE
    // give 8 kept and 2 sold.
    for (const auto& spirit : res.spirit.array) {
        if (!spirit) continue;
        if (std::find(SOLD_AT_ONCE.begin(), SOLD_AT_ONCE.end(), spirit->itemid) != SOLD_AT_ONCE.end()) {
            ++sold;
        } else {
            kept.push_back(spirit);
        }
    }
    notice("修习获得" + std::to_string(kept.size()) + "个忍道, " + std::to_string(res.gainSoul) + "个精气,出售" +
           std::to_string(sold) + "个忍道");
    // Only the kept items enter the store; those sold at once never appear in the grid. Each
    // append saves the record again.
    if (const auto panel = storedPanel()) {
        for (const auto& spirit : kept) appendToStore(panel, spirit);
    }
    afterReply(std::string(Key::XIUXI_RENDAO_TEN_SUCCESS), nullptr);
}

void XiuXiPanel::afterReply(const std::string& key, const Spirit& result)
{
    // An itemid below 1 means that nothing was drawn; it becomes null here so that the later steps
    // have one case to test.
    const Spirit spirit = result && result->itemid >= 1 ? result : nullptr;
    // _pos indexes _initFace from here on, so a position outside 0 to 4 is pulled to the nearer
    // end.
    _pos = std::clamp(_pos, 0, std::int32_t(_initFace.size()) - 1);
    // setFacePos indexes the slots without testing their number, so it must not run before initUI
    // has filled them.
    if (!_faceVec.empty()) setFacePos(_pos, key, spirit);
    if (!_qianXiuBtn || !_freeCount || !_yinbi) return;
    _qianXiuBtn->setIsEnabled(_pos < 3);
    const base::Value freeTotal = spiritCommon().get("info").get("freeCount");
    _freeCount->setText("免费次数：" + std::to_string(_freeUsed) + "/" + freeTotal.toString());
    _yinbi->setText(getYinBiByPos(_pos));
    // With a freeCount of 3, two used shows "2/3" and hides the price; three used hides the count
    // and shows the silver price.
    const bool free = _freeUsed < freeTotal.toNumber();
    _freeCount->setVisible(free);
    _yinbi->setVisible(!free);
}

// ---- The grid ----

std::int32_t XiuXiPanel::getVNum()
{
    qz::common::Debug::qzTrace("**** getVNum", 1);
    auto* rendao = data::manager<data::RenDaoManager>();
    const auto rows = rendao ? rendao->getRenDaoItemListData(_poolid) : nullptr;
    if (!rows || rows->length() == 0) return 0;
    // An empty last row is not counted: rows of 4, 4 and 0 items give 2, and a single empty row
    // gives 0.
    const bool lastEmpty = rows->getItemAt(rows->length() - 1).length() == 0;
    return rows->length() - (lastEmpty ? 1 : 0);
}

std::int32_t XiuXiPanel::getHNum()
{
    qz::common::Debug::qzTrace("**** getHNum()", 1);
    auto* rendao = data::manager<data::RenDaoManager>();
    const auto rows = rendao ? rendao->getRenDaoItemListData(_poolid) : nullptr;
    const std::int32_t last = rows && rows->length() > 0 ? rows->getItemAt(rows->length() - 1).length() : 0;
    // An empty last row means that the newest item closed the row before it, so it stands in the
    // last column. Rows of 4 and 2 give 2; rows of 4, 4 and 0 give 4.
    return last == 0 ? std::int32_t(RenDaoListRender::COLUMNS) : last;
}

void XiuXiPanel::showlist()
{
    qz::common::Debug::qzTrace("**** showlist()", 1);
    // The list takes its size and place from this background and cannot be built without it.
    if (!_rendaoItemBg) return;
    drop(_list);
    const double s = unit();
    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    _list->setHeight(std::max(0.0, _rendaoItemBg->height() - 10 * s));
    _list->setY(_rendaoItemBg->y() + 5 * s);
    // Inserted just above the backgrounds, so that the faces and buttons stay in front of the
    // grid.
    addChildAt(_list, aboveBackgrounds());
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<RenDaoListRender>());
    if (auto* rendao = data::manager<data::RenDaoManager>())
        _list->setDataProvider(rendao->getRenDaoItemListData(_poolid));
    _list->setLayout(listLayout("top"));
    scrollToNewest();
}

void XiuXiPanel::refreshList()
{
    // Cleared before anything else, so the panel takes taps again even when the list cannot be
    // built.
    _moving = false;
    if (!_list) {
        showlist();
        return;
    }
    if (auto* rendao = data::manager<data::RenDaoManager>())
        _list->setDataProvider(rendao->getRenDaoItemListData(_poolid));
    scrollToNewest();
}

void XiuXiPanel::scrollToNewest()
{
    const std::int32_t rows = getVNum();
    if (_list && rows > 2) {
        // The list must lay out its fresh rows before it is given a position that depends on them.
        // The offset leaves the last two rows in view: with 5 rows it is 3 * 180 = 540 units. Two
        // rows or fewer need no scrolling.
        _list->validate();
        _list->setVerticalScrollPosition((rows - 2) * 180 * unit());
    }
}

// ---- The carousel ----

void XiuXiPanel::initPos()
{
    const double s = unit();
    const double y = (_xiuxiBg ? _xiuxiBg->y() : 0) + 110 * s;
    _posArr.clear();
    for (const auto& [x, scale] : kSlots) {
        Slot slot;
        // A negative x is measured from the right edge: -280 at scale 1 on a stage 640 wide gives
        // 360. The child index stays 0 until setFaceIndex fills it in.
        slot.x = x < 0 ? Constants::StageWidth + x * s : x * s;
        slot.y = y;
        slot.scale = scale * s;
        _posArr.push_back(slot);
    }
}

std::int32_t XiuXiPanel::aboveBackgrounds() const
{
    // The control's own children come first, so the backgrounds need not stand at 0 and 1.
    std::int32_t above = 0;
    for (const auto* bg :
         {static_cast<const DisplayObject*>(_rendaoItemBg.get()), static_cast<const DisplayObject*>(_xiuxiBg.get())}) {
        // A background counts only while it is a child of this panel. With the two at indices 3
        // and 4 the result is 5; with neither it is 0.
        if (bg && bg->parent() == this) above = std::max(above, getChildIndex(bg) + 1);
    }
    // Keeps the result usable as an insert position.
    return std::min(above, numChildren());
}

void XiuXiPanel::setFaceIndex()
{
    const std::int32_t c = numChildren();
    // Never below the backgrounds, which would hide the face: before the first reply the panel
    // has too few children for the outer slots' places.
    const std::int32_t lowest = aboveBackgrounds();
    for (std::size_t k = 0; k < _posArr.size(); ++k) {
        // Faces stack by their distance from the current slot. With 20 children slot 4 gets 18,
        // slots 3 and 5 get 17, and slots 0 and 8 get 14.
        _posArr[k].index = std::max(lowest, c - 2 - std::abs(std::int32_t(CURRENT_SLOT) - std::int32_t(k)));
    }
    for (std::size_t k = 0; k < _faceVec.size() && k < _posArr.size(); ++k) {
        // The computed index can lie above the last child when lowest wins, hence the second
        // limit.
        if (_faceVec[k]) setChildIndex(_faceVec[k].get(), std::min(_posArr[k].index, numChildren() - 1));
    }
}

void XiuXiPanel::setFacePos(std::int32_t pos, const std::string& key, const Spirit& spirit)
{
    pos = std::min(pos, std::int32_t(_initFace.size()) - 1);
    const std::int32_t faceId = _initFace[std::size_t(std::max(pos, 0))];
    // The tweens of an earlier turn are stopped first, as they would go on pulling the faces
    // towards their old slots.
    removeTween();
    const auto juggler = kit::core::CurrentEngine::juggler();

    // Finds the slot in which the wanted master stands now. Should no face match, slot 0 is used.
    std::int32_t i = 0;
    for (std::size_t k = 0; k < _faceVec.size(); ++k) {
        if (_faceVec[k] && _faceVec[k]->id() == faceId) {
            i = std::int32_t(k);
            break;
        }
    }
    const bool left = i > 3;
    // A master in slot 6 needs two steps to the left, one in slot 2 two to the right. One already
    // in slot 4 needs none, and then no tween is made.
    const std::int32_t steps = std::abs(std::int32_t(CURRENT_SLOT) - i);
    const std::int32_t last = std::int32_t(_faceVec.size()) - 1;
    // Moves the face in slot j to slot t: it starts the tween at once and rebooks the face in
    // _faceVec, so the next step starts from the new slot. A turn of two steps therefore adds two
    // tweens for each face, all kept in _tweens for removeTween.
    const auto move = [&](std::int32_t j, std::int32_t t) {
        const auto face = _faceVec[std::size_t(j)];
        if (!face) return;
        // The faces always stand side by side. With master p in slot 4 they fill slots 4 - p to 8
        // - p, so a turn to any master keeps them within the nine.
        t = std::clamp(t, 0, last);
        const Slot& slot = _posArr[std::size_t(t)];
        auto tween = base::make<Tween>(face, 0.5, Transitions::EASE_IN_OUT);
        tween->animate("x", slot.x);
        tween->scaleTo(slot.scale);
        if (juggler) juggler->add(tween);
        _tweens.push_back(std::move(tween));
        if (t == j) return;
        _faceVec[std::size_t(t)] = face;
        _faceVec[std::size_t(j)] = nullptr;
        addChild(face);
    };
    for (std::int32_t step = 0; step < steps; ++step) {
        // The walk starts at the end the faces move towards, so each target slot has been vacated
        // before it is filled. Walking the other way would overwrite the neighbour's entry and
        // lose that face.
        if (left) {
            for (std::int32_t j = 0; j <= last; ++j) move(j, j - 1);
        } else {
            for (std::int32_t j = last; j >= 0; --j) move(j, j + 1);
        }
    }
    // addChild in the moves has brought each moved face to the front, over the buttons too; this
    // restores the stacking.
    setFaceIndex();

    drop(_targetName);
    const Slot& current = _posArr[CURRENT_SLOT];
    // The name plates are stored in the atlas under the face ids.
    _targetName = regionImage(std::to_string(faceId), getAtlas(ATLAS), ATLAS);
    _targetName->setScale(unit());
    _targetName->setX(current.x + 40 * unit());
    _targetName->setY(current.y + 100 * unit());
    addChild(_targetName);

    // Only the newest reply shows its result. The delay equals the 0.5 s of the tweens, and key
    // and spirit are captured by value because the caller's references are gone by then.
    platform::clearTimeout(_timeid);
    _timeid =
        platform::setTimeout<>(base::Callback<void()>(this, [this, key, spirit] { animiOver(key, spirit); }), 500);
}

void XiuXiPanel::removeTween()
{
    const auto juggler = kit::core::CurrentEngine::juggler();
    for (const auto& tween : _tweens) {
        if (juggler && juggler->contains(tween.get())) juggler->remove(tween.get());
    }
    _tweens.clear();
}

// ---- Results ----

XiuXiPanel::TweenPtr XiuXiPanel::fly(const std::shared_ptr<engine::display::DisplayObject>& target, double time,
                                     double x, double y, double scale, std::function<void()> done)
{
    auto tween = base::make<Tween>(target, time, Transitions::EASE_IN_OUT);
    tween->animate("x", x);
    tween->animate("y", y);
    tween->scaleTo(scale);
    // The callback holds the tween weakly, since a tween owning a callback that owns the tween
    // would never be freed.
    tween->setOnComplete(Tween::Call(this, [this, weak = std::weak_ptr<Tween>(tween), done = std::move(done)] {
        // Once the entry leaves _flights this may be the last reference, and it keeps the tween,
        // and with it the running callback and done, alive to the end.
        const auto ended = weak.lock();
        // Removed before done runs, because done may start the next flight and add to the same
        // list.
        std::erase(_flights, ended);
        done();
    }));
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(tween);
    _flights.push_back(tween);
    return tween;
}

void XiuXiPanel::animiOver(const std::string& key, const Spirit& spirit)
{
    platform::clearTimeout(_timeid);
    _timeid = 0;
    auto* rendao = data::manager<data::RenDaoManager>();
    // Only a single practice that drew an item has something to fly. All other results, and a
    // panel without its button or background, go straight to the refresh.
    if (!spirit || spirit->itemid < 1 || key != Key::XIUXI_RENDAO_SUCCESS || !rendao || !_xiuXiBtn || !_rendaoItemBg) {
        refreshList();
        return;
    }
    const auto item = rendao->getRenDaoItemBySpiritData(spirit, _poolid, nullptr);
    if (!item) {
        // Nothing to fly: the grid shows what the store holds.
        refreshList();
        return;
    }
    const double s = unit();
    std::shared_ptr<engine::display::DisplayObject> icon = common::image::RISpiritIcon::create(item->itemid, _poolid);
    icon->setX(truncatedHalf(Constants::StageWidth - 120 * s));
    icon->setY(_xiuXiBtn->y());
    // Goes in just beneath the topmost child.
    addChildAt(icon, std::max(0, numChildren() - 1));
    icon->setScale(0.3);
    const std::int32_t h = getHNum();
    // Left edge of column h, with a 15 unit gap before each 130 unit cell: for the third item 3 *
    // 15 + 2 * 130 = 305 units from the background's left.
    const double x = _rendaoItemBg->x() + h * 15 * s + (h - 1) * 130 * s;
    // A single row lies at the top of the grid. With more rows the list will be scrolled to its
    // end, so the target is the bottom row.
    const double y =
        getVNum() == 1 ? _rendaoItemBg->y() + 20 * s : _rendaoItemBg->y() + _rendaoItemBg->height() - 140 * s;
    // The shared pointers in the callback keep the icon, the item and the record alive during the
    // flight.
    fly(icon, 0.3, x, y, 1, [this, icon, item, spirit] { completeTween(icon, item, spirit); });
}

void XiuXiPanel::completeTween(const std::shared_ptr<engine::display::DisplayObject>& icon,
                               const std::shared_ptr<common::RenDaoItem>& item, const Spirit& spirit)
{
    // Only an item of one attribute whose gain is below 1 is sold; for any other spiritType
    // addAttribute does not count.
    if (item && item->addAttribute < 1 && item->spiritType == 0) {
        // Taken out of the store now, so that the refresh at the end of the coin's flight no
        // longer lists it.
        if (auto* rendao = data::manager<data::RenDaoManager>()) rendao->deleteOpenRenDaoRes(spirit);
        const double s = unit();
        auto image = regionImage("icon_silver", GameUI::atlas_icon(), "ui_icon");
        image->setScale(s);
        // Centres the coin on the icon: an icon at 100 and 130 wide with a coin 30 wide gives 100
        // + 65 - 15 = 150.
        image->setX(icon->x() + icon->width() * 0.5 - image->width() * 0.5);
        image->setY(icon->y() + icon->height() * 0.5 - image->height() * 0.5);
        addChild(image);
        // The target lies above the panel's top edge. The refresh waits for the coin to land, so
        // the panel stays busy during this second flight.
        fly(image, 0.3, Constants::StageWidth - 120 * s, -120 * s, 0.5, [this, image] { yinBicompleteTween(image); });
    } else {
        refreshList();
    }
    // Comes last because the coin's place is read from the icon.
    icon->removeFromParent(true);
}

void XiuXiPanel::yinBicompleteTween(const std::shared_ptr<engine::display::Image>& image)
{
    image->removeFromParent(true);
    refreshList();
}

// ---- Essence ----

void XiuXiPanel::showGetJingQi()
{
    // One effect at a time: a new gain ends the one still playing.
    if (_effectGuangHuan) {
        _effectGuangHuan->clear();
        _effectGuangHuan.reset();
    }
    if (!_guanhuanContainer) return;
    _effectGuangHuan = data::EffectSlot::makeSet(
        base::Value::array({base::Value::object({{"effectKey", skills::effects::EffectFactory::KEY_RENDAO2}})}),
        _guanhuanContainer);
    if (!_effectGuangHuan) return;
    // The stop handler is set before loading starts, so it is in place however soon guangHuanOk
    // starts the effect.
    _effectGuangHuan->setFuncOneEffectStop(skills::effects::EffectSet::StopFunction(this, &XiuXiPanel::effectStop));
    _effectGuangHuan->loadRes(skills::effects::EffectSet::ReadyFunction(this, &XiuXiPanel::guangHuanOk));
}

void XiuXiPanel::guangHuanOk()
{
    // The effect or its container may have been dropped while the pictures were loading.
    if (!_effectGuangHuan || !_guanhuanContainer) return;
    // Started before the container is measured, since its size comes from what the effect puts
    // into it.
    _effectGuangHuan->startByIndex(0);
    const double s = unit();
    auto& box = *_guanhuanContainer;
    box.setX(truncatedHalf(Constants::StageWidth - box.width()));
    box.setY(truncatedHalf(Constants::StageHeight - box.height()));
    // An icon left from an earlier gain goes first, even in the middle of its flight.
    drop(_jingqiIcon);
    _jingqiIcon = regionImage("icon_jingqi", getAtlas(ATLAS), ATLAS);
    _jingqiIcon->setScale(2 * s);
    _jingqiIcon->setX(box.x() + box.width() * 0.5 - _jingqiIcon->width() * 0.5 - 20 * s);
    _jingqiIcon->setY(box.y() + 70 * s);
    addChild(_jingqiIcon);
}

void XiuXiPanel::effectStop(std::int32_t)
{
    if (!_jingqiIcon) return;
    // The copy in the callback keeps this icon alive should a newer gain replace the member during
    // the flight.
    const auto icon = _jingqiIcon;
    fly(icon, 0.5, 190 * unit(), -50 * unit(), 1, [this, icon] { jingQiIconTween(icon); });
}

void XiuXiPanel::jingQiIconTween(const std::shared_ptr<engine::display::Image>& image)
{
    image->removeFromParent(true);
    // The member is cleared only if it still holds this icon; by now it may be the icon of a newer
    // gain.
    if (_jingqiIcon == image) _jingqiIcon.reset();
}

// ---- Dispose ----

void XiuXiPanel::dispose()
{
    removeTween();
    // No result and no flight end may reach the panel once it is gone.
    platform::clearTimeout(_timeid);
    _timeid = 0;
    if (const auto juggler = kit::core::CurrentEngine::juggler()) {
        // The callbacks of these tweens capture the panel, so each must leave the juggler before
        // the list is emptied.
        for (const auto& tween : _flights) juggler->remove(tween.get());
    }
    _flights.clear();
    common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    _moving = false;
    drop(_jingqiIcon);
    // The effect is cleared while the container it plays in still exists.
    if (_effectGuangHuan) {
        _effectGuangHuan->clear();
        _effectGuangHuan.reset();
    }
    drop(_guanhuanContainer);
    drop(_yinbi);
    drop(_freeCount);
    drop(_yuanBao);
    drop(_targetName);
    drop(_qianXiuBtn);
    drop(_xiuXiBtn);
    drop(_xiuShiCiBtn);
    // Empty slots hold null, so drop meets null entries here as well as faces.
    for (auto& face : _faceVec) drop(face);
    _faceVec.clear();
    drop(_list);
    drop(_xiuxiBg);
    drop(_rendaoItemBg);
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::rendao
