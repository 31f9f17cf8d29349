/*
 * Builds the ordering screen once and then lets server replies drive it: the order and feast
 * buttons check, show the loading cover and send a request, and the screen changes when setData
 * gets the answer. setData goes through showGain to setFoodPos, which shifts the carousel, and
 * ends in feastsLeft, which may give up the page. The gain of the last reply waits in
 * _preAddQianli until a feast result reports it. The atlas is loaded by initialize, and initUI
 * must fix boardY_ before the food and the head are placed. dispose ends the tweens and returns
 * the texture pool taken in the constructor.
 */
#include "qz/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TeaProcessor.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouPageLayout.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cstdlib>

namespace qz::ui::displays::qiyu::kaorou {

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr const char* kAtlas = "ui2_kaorou_diancan";
// By `pos`: the picture, the name label and the gain.
constexpr const char* kFoods[] = {"peigen", "xiangchang", "jichi", "yangtui", "niupai"};
// Kept as text because showGain appends it to the label directly; gainOf parses it where a number
// is needed. The index is the same as in kFoods, so both arrays must keep the same length and
// order.
constexpr const char* _qianliArr[] = {"1", "2", "4", "6", "8"};
constexpr double kMoveSeconds = 0.2;

std::shared_ptr<components::QZIconLabel> iconLabel(const std::string& value)
{
    auto label = base::make<components::QZIconLabel>(200 * Constants::uiScale(), fonts::FontSize::getFontSizeFromPC(5),
                                                     0xFFFFFE);
    label->setIcon("gold");
    label->setText(value);
    return label;
}

// The skin names are built from one stem: "btn_niupai" gives btn_niupai_click for rest,
// btn_niupai_clicked for pressed and btn_niupai_dis for disabled. The disabled skin is asked for
// just the two order buttons, which showGain switches off.
std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const std::string& name, bool disabledSkin)
{
    auto made = base::make<components::QZButton>();
    made->setDefaultSkin(QZUtil::getImage(name + "_click", atlas));
    made->setDownSkin(QZUtil::getImage(name + "_clicked", atlas));
    if (disabledSkin) made->setDisabledSkin(QZUtil::getImage(name + "_dis", atlas));
    return made;
}

// Shared by the first layout and by stopTweens, so a picture cut short in its move ends with the
// same values as one that was built in that slot.
void place(engine::display::DisplayObject& picture, const KaoRouDianCanPage::Slot& slot)
{
    picture.setScale(slot.scale);
    picture.setAlpha(slot.alpha);
    picture.setX(slot.x);
    picture.setY(slot.y);
}

// Does no range check, so the index must have gone through food() first. Food 3 gives 6.
std::int32_t gainOf(std::int32_t food)
{
    return std::atoi(_qianliArr[food]);
}

void showLoading()
{
    common::Loading::showLoading(10, "");
}

// The result can be tested as a pointer, and the callers send only when it is not null. The string
// names the calling method.
net::client::QzClient* client(std::string_view request)
{
    return data::ManagerSupport::client(request);
}

} // namespace

KaoRouDianCanPage::KaoRouDianCanPage(const base::Value& member)
    : _roleid(intOf(member, "roleid")), _potentialOfTea(intOf(member, "potentialOfTea")),
      _totalPotentialOfTea(intOf(member, "totalPotentialOfTea"))
{
    // Taken here because addHead hands the id to the head. The pool calls back into this object,
    // and it is given back in dispose, not in the destructor.
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &KaoRouDianCanPage::faceLoadComplete));
}

KaoRouDianCanPage::~KaoRouDianCanPage() = default;

std::int32_t KaoRouDianCanPage::food(std::int32_t pos)
{
    // In range the value passes unchanged. Otherwise -1 becomes 0 and 7 becomes 4, so the result
    // can index the five-entry tables.
    if (pos >= 0 && pos <= 4) return pos;
    qz::common::Debug::qzTrace("KaoRouDianCanPage: food " + std::to_string(pos) + " is outside 0-4; " +
                               (pos < 0 ? "bacon" : "the steak") + " shows");
    return pos < 0 ? 0 : 4;
}

void KaoRouDianCanPage::initialize()
{
    QZKitControl::initialize();
    addAtlas(kAtlas);
    loadAtlas();
}

void KaoRouDianCanPage::initUI()
{
    QZKitControl::initUI();
    const auto atlas = getAtlas(kAtlas);
    const double w = Constants::StageWidth, h = pageHeight(), s = Constants::uiScale();
    _bgimg = addCover(*this, atlas, "cell_bg");
    _bgimg1 = QZUtil::getImage("cell_bg1", atlas);
    _bgimg1->setScale(s);
    // Set after the scale, which would otherwise overwrite the stretched width. The height read on
    // the next line is the scaled one.
    _bgimg1->setWidth(w);
    _bgimg1->setY((std::int32_t(h - _bgimg1->height()) >> 1) - 30 * s);
    addChild(_bgimg1);
    // The food slots, the food name and the head are all placed from this value, so it has to be
    // stored before initFood and addHead run.
    boardY_ = _bgimg1->y();

    initFood();
    addHead();
    // The head's top edge is the reference for both order buttons and for the two potential texts,
    // which is why the head is added before them.
    const double headY = _targetHeader->y();

    _niupaiBtn = button(atlas, "btn_niupai", true);
    _niupaiBtn->setX(50 * s);
    _niupaiBtn->setY(headY - 15 * s);
    _niupaiBtn->addEventListener(engine::events::Event::TRIGGERED,
                                 Listener(this, &KaoRouDianCanPage::onniupailistener));
    addChild(_niupaiBtn);
    _diancanBtn = button(atlas, "btn_diancan", true);
    _diancanBtn->setX(w - _diancanBtn->width() - 50 * s);
    _diancanBtn->setY(headY - 15 * s);
    _diancanBtn->addEventListener(engine::events::Event::TRIGGERED,
                                  Listener(this, &KaoRouDianCanPage::ondianCanlistener));
    addChild(_diancanBtn);

    _yuanbaoTf = iconLabel(std::to_string(NIUPAI_PRICE));
    _yuanbaoTf->setX(_niupaiBtn->x());
    _yuanbaoTf->setY(_niupaiBtn->y() + _niupaiBtn->height());
    addChild(_yuanbaoTf);

    _qianliTf = pageText(110 * s, 45 * s, "潜力+2", "center", "bottom");
    _qianliTf->setX(_targetHeader->x());
    _qianliTf->setY(headY - _qianliTf->height());
    addChild(_qianliTf);
    _qianliBiTf =
        pageText(110 * s, 45 * s, std::to_string(_potentialOfTea) + "/" + std::to_string(_totalPotentialOfTea),
                 "center", "bottom");
    _qianliBiTf->setX(_targetHeader->x());
    _qianliBiTf->setY(headY + 100 * s);
    addChild(_qianliBiTf);

    _freeCountTf = pageText(150 * s, 45 * s, "免费" + std::to_string(_freeCount) + "次", "left");
    _freeCountTf->setX(_diancanBtn->x());
    _freeCountTf->setY(_diancanBtn->y() + _diancanBtn->height());
    addChild(_freeCountTf);
    // Stands on the same spot as the free-count text. setData shows one of the two and hides the
    // other, depending on whether free orders remain.
    _yinbiTf = iconLabel("2");
    _yinbiTf->setX(_freeCountTf->x());
    _yinbiTf->setY(_freeCountTf->y());
    addChild(_yinbiTf);

    _todayJuanTf = pageText(350 * s, 45 * s, "今日获得优惠券：0", "left");
    _todayJuanTf->setX(5 * s);
    _todayJuanTf->setY(h - _todayJuanTf->height());
    addChild(_todayJuanTf);
    _todayCount = pageText(250 * s, 45 * s, "今日剩0次", "right");
    _todayCount->setX(w - _todayCount->width() - 5 * s);
    _todayCount->setY(h - _todayCount->height());
    addChild(_todayCount);

    _kaichiBtn = button(atlas, "btn_kaichi", false);
    _kaichiBtn->setX(std::int32_t(w - _kaichiBtn->width()) >> 1);
    _kaichiBtn->setY(h - _kaichiBtn->height() - 50 * s);
    _kaichiBtn->addEventListener(engine::events::Event::TRIGGERED,
                                 Listener(this, &KaoRouDianCanPage::onkaiChilistener));
    addChild(_kaichiBtn);

    // Asked last, when the labels and buttons that the reply changes exist.
    if (auto* net = client("KaoRouDianCanPage.initUI")) net->modTea()->requestQuery();
}

void KaoRouDianCanPage::initFood()
{
    const auto atlas = getAtlas(kAtlas);
    const double w = Constants::StageWidth, s = Constants::uiScale();
    // Left edge that centres something 141 units wide. The cast drops the fraction before the
    // shift halves it: a width of 640 at scale 1 gives 499, then 249, and the centre slot lands at
    // 249 + 20 = 269.
    const double t = std::int32_t(w - 141 * s) >> 1;
    // The gaps beside the centre slot are 100 and 125 against about 50 elsewhere, which leaves
    // room for the one picture shown at full size.
    const double offsets[kSlots] = {-230, -180, -128, -80, 20, 145, 195, 245, 295};
    for (std::int32_t i = 0; i < kSlots; ++i) {
        const bool centre = i == 4;
        _foodPos[std::size_t(i)] = Slot{t + offsets[i] * s, boardY_ + 75 * s, centre ? 1.0 : 0.5, centre ? s : 0.6 * s};
    }
    // The five foods start in slots 4 to 8, with food 0 in the centre and slots 0 to 3 empty. This
    // matches the initial _curPos of 4.
    for (std::int32_t k = 0; k < 5; ++k) {
        const std::size_t at = std::size_t(k + 4);
        auto picture = QZUtil::getImage(std::string(kFoods[k]) + "_icon", atlas);
        place(*picture, _foodPos[at]);
        addChild(picture);
        _foodVec[at] = picture;
        auto label = QZUtil::getImage(std::string(kFoods[k]) + "_txt", atlas);
        label->setScale(s);
        // The label is not added to the page here; setFoodPos adds the one for the centre food.
        // Its index stays food + 4 for good, while the pictures in _foodVec change slots.
        _foodNameVec[at] = label;
        // Both go into this list because at disposal most labels are off the stage and the picture
        // array has been reordered.
        foodPictures_.push_back(picture);
        foodPictures_.push_back(label);
    }
}

// Also used by updateRoleCell to rebuild the head. The position depends only on the stage and
// boardY_, so a new head lands where the old one stood and the texts around it stay aligned.
void KaoRouDianCanPage::addHead()
{
    const double w = Constants::StageWidth, s = Constants::uiScale();
    _targetHeader = base::make<components::RoleHeadCell>(_roleid, _poolid, false);
    _targetHeader->setX(std::int32_t(w - 110 * s) >> 1);
    _targetHeader->setY(boardY_ + 180 * s);
    _targetHeader->addEventListener(engine::events::TouchEvent::TOUCH,
                                    Listener(this, &KaoRouDianCanPage::onHeadListener));
    addChild(_targetHeader);
}

void KaoRouDianCanPage::faceLoadComplete()
{
    // The callback is registered in the constructor, before a head exists, and the head is null
    // again after disposal.
    if (_targetHeader) _targetHeader->flatten();
}

// Must run before setFoodPos reorders _foodVec again, since it reads from that array where each
// picture was heading. With no tweens stored the pictures already stand in their slots.
void KaoRouDianCanPage::stopTweens()
{
    if (_tweens.empty()) return;
    if (const auto juggler = kit::core::CurrentEngine::juggler())
        for (const auto& tween : _tweens) juggler->remove(tween.get());
    _tweens.clear();
    // The pictures stand where the move was taking them.
    for (std::size_t i = 0; i < _foodVec.size(); ++i)
        if (_foodVec[i]) place(*_foodVec[i], _foodPos[i]);
}

void KaoRouDianCanPage::setFoodPos(std::int32_t pos)
{
    if (!_bgimg1) return; // not built
    // Food n is addressed as n + 4, the slot it had at the start, so _curPos runs from 4 to 8.
    const std::int32_t target = std::clamp(pos, 0, 4) + 4;
    // Detached without being disposed, because the same label is shown again when its food returns
    // to the centre.
    if (_foodNameImg) _foodNameImg->removeFromParent(false);
    _foodNameImg = _foodNameVec[std::size_t(target)];
    if (_foodNameImg) {
        const double s = Constants::uiScale();
        _foodNameImg->setX(std::int32_t(Constants::StageWidth - 72 * s) >> 1);
        _foodNameImg->setY(boardY_ + 112 * s);
        addChild(_foodNameImg);
    }
    // Tested after the name is set: a first reply with food 0 needs no move, yet its name still
    // has to appear.
    if (target == _curPos) return;
    stopTweens();
    // The whole row shifts by the difference. From food 0 to food 2, target 6 minus 4 gives 2
    // steps left, so the picture in slot 6 reaches slot 4 and food 0 goes to slot 2. From there to
    // food 1 it is 1 step right.
    const std::int32_t j = std::abs(target - _curPos);
    const bool left = target > _curPos;
    _curPos = target;
    std::array<std::shared_ptr<engine::display::Image>, kSlots> moved{};
    const auto juggler = kit::core::CurrentEngine::juggler();
    for (std::int32_t i = 0; i < kSlots; ++i) {
        const std::int32_t to = left ? i - j : i + j;
        // Keeps the index inside the row. Food k stands in slot k + 8 - _curPos, which stays
        // within 0 to 8 for the allowed positions, so no picture is dropped.
        if (to < 0 || to >= kSlots) continue;
        const auto& picture = _foodVec[std::size_t(i)];
        if (!picture) continue;
        moved[std::size_t(to)] = picture;
        const Slot& slot = _foodPos[std::size_t(to)];
        auto tween = base::make<Tween>(picture, kMoveSeconds, Transitions::EASE_IN_OUT);
        tween->animate("x", slot.x);
        tween->scaleTo(slot.scale);
        tween->fadeTo(slot.alpha);
        _tweens.push_back(tween);
        if (juggler) juggler->add(tween);
    }
    // The new order holds at once, while the tweens are still running. The next move and
    // stopTweens both count on this array naming the goal slots.
    _foodVec = moved;
}

void KaoRouDianCanPage::showGain(std::int32_t pos)
{
    const std::int32_t at = food(pos);
    if (_qianliTf) _qianliTf->setText(std::string("潜力+") + _qianliArr[at]);
    // The steak is the highest food, so neither order button stays enabled while it is on the
    // grill; a later reply with a lower food enables them again.
    const bool steak = at == 4;
    if (_niupaiBtn) _niupaiBtn->setIsEnabled(!steak);
    if (_diancanBtn) _diancanBtn->setIsEnabled(!steak);
    setFoodPos(at);
}

void KaoRouDianCanPage::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return;
    // Clamped here once, so showGain and gainOf get a valid index and a bad value is traced a
    // single time.
    const std::int32_t at = food(intOf(data, "pos"));
    if (key == "kaorouDianCanRes") {
        showGain(at);
        _preAddQianli = gainOf(at);
        if (_todayJuanTf) _todayJuanTf->setText("今日获得优惠券：" + std::to_string(intOf(data, "teaBagCountToday")));
        // With chooseCount 3 one free order is left. With 4 the count is 0, and the price from the
        // reply takes the place of the free text.
        _freeCount = TOTAL_FREE_COUNT - intOf(data, "chooseCount");
        if (_freeCount < 1) {
            _dianCanPrize = intOf(data, "yuanbaoCost");
            if (_freeCountTf) _freeCountTf->setVisible(false);
            if (_yinbiTf) {
                _yinbiTf->setVisible(true);
                _yinbiTf->setText(std::to_string(_dianCanPrize));
            }
        } else {
            if (_yinbiTf) _yinbiTf->setVisible(false);
            if (_freeCountTf) {
                _freeCountTf->setVisible(true);
                _freeCountTf->setText("免费" + std::to_string(_freeCount) + "次");
            }
        }
        feastsLeft(data);
    } else if (key == "kaorouKaiChiRes") {
        showGain(at);
        // Uses the gain stored by the earlier reply, the food that was eaten, so it must come
        // before the assignment below replaces it with the food now on the grill. A gain of 0
        // means none was stored yet, and no pop-up opens.
        if (_preAddQianli > 0)
            data::Screens::popUp("KaoRouKaiChiResultPopWindow", base::Value::array({_roleid, _preAddQianli}));
        _preAddQianli = gainOf(at);
        // Has to stay the last step, because the call can lead to this page being replaced.
        feastsLeft(data);
    }
}

void KaoRouDianCanPage::feastsLeft(const base::Value& record)
{
    const std::int32_t left = intOf(record, "drinkCount");
    if (left > 0) {
        if (_todayCount) _todayCount->setText("今日剩" + std::to_string(left) + "次");
        refreshPotential();
        return;
    }
    if (_todayCount) _todayCount->setText("今日剩0次");
    // The shared pointer keeps the hub alive during the call. If the hub is not on the stage the
    // cast yields null, and the page stays with its potential refreshed.
    const auto hub = data::Screens::onStage("QiYuPage");
    if (auto* screen = dynamic_cast<game::handlers::DataScreen*>(hub.get())) {
        // The hub replaces this page by the exchange page: nothing of it is touched afterwards.
        screen->setData("kaorouDuiHuan", base::Value::object({{"teaBagCountToday", intOf(record, "teaBagCountToday")},
                                                              {"teaBagCount", intOf(record, "teaBagCount")}}));
        return;
    }
    refreshPotential();
}

// Reads the numbers from the stored bag instead of the members set at construction. If the bag or
// the member is not found, the text stays as it is.
void KaoRouDianCanPage::refreshPotential()
{
    const auto bag = data::ManagerSupport::stored<net::data::player::RoleBagData>("RoleBagData");
    if (!bag || !_qianliBiTf) return;
    const auto role = data::RoleDataManger::getRoleInBag(std::to_string(_roleid), bag);
    if (!role) return;
    _qianliBiTf->setText(std::to_string(role->potentialOfTea) + "/" + std::to_string(role->totalPotentialOfTea()));
}

void KaoRouDianCanPage::updateRoleCell(const base::Value& member)
{
    _roleid = intOf(member, "roleid");
    _potentialOfTea = intOf(member, "potentialOfTea");
    _totalPotentialOfTea = intOf(member, "totalPotentialOfTea");
    // Before the page is built there is no head to swap; the new values are just stored, and
    // initUI uses them.
    if (_targetHeader) {
        _targetHeader->removeFromParent(true);
        _targetHeader = nullptr;
        addHead();
    }
    refreshPotential();
}

void KaoRouDianCanPage::onniupailistener(engine::events::Event* /*event*/)
{
    // Checked before the loading cover is shown, so a refused order leaves no cover behind. The
    // argument 1 asks for the steak, 0 for the ordinary order.
    auto* centre = data::ManagerSupport::dataCenter();
    if (!centre || !centre->checkYuanBaoEnough(NIUPAI_PRICE)) return;
    showLoading();
    if (auto* net = client("KaoRouDianCanPage.onniupailistener")) net->modTea()->requestDianCanQuery(1);
}

void KaoRouDianCanPage::ondianCanlistener(engine::events::Event* /*event*/)
{
    // The price matters only once the free orders are used up; _dianCanPrize is then the one from
    // the latest order reply.
    if (_freeCount < 1) {
        auto* centre = data::ManagerSupport::dataCenter();
        if (!centre || !centre->checkYuanBaoEnough(_dianCanPrize)) return;
    }
    showLoading();
    if (auto* net = client("KaoRouDianCanPage.ondianCanlistener")) net->modTea()->requestDianCanQuery(0);
}

void KaoRouDianCanPage::onkaiChilistener(engine::events::Event* /*event*/)
{
    if (_preAddQianli > _totalPotentialOfTea || _potentialOfTea == _totalPotentialOfTea) {
        game::handlers::GameHandle::getInstance().addSystemNotice("此队员无法消化这么多好吃的");
        return;
    }
    showLoading();
    if (auto* net = client("KaoRouDianCanPage.onkaiChilistener")) net->modTea()->requestKaiChiQuery(_roleid);
}

void KaoRouDianCanPage::onHeadListener(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // Touch events come for each phase; reacting to the end alone opens one picker per tap.
    if (!touch || !_targetHeader || !touch->getTouch(_targetHeader.get(), engine::events::TouchPhase::ENDED)) return;
    const auto picker = data::Screens::make("TeamRoleAddExpPopWindow", base::Value::array({0, true, false}));
    if (!picker) return;
    showLoading();
    common::QZPopUpManager::addPopUp(picker, true);
}

void KaoRouDianCanPage::dispose()
{
    // The tweens go first so that none moves a picture already disposed. Unlike stopTweens,
    // nothing is put in its slot, as the pictures are removed next.
    if (const auto juggler = kit::core::CurrentEngine::juggler())
        for (const auto& tween : _tweens) juggler->remove(tween.get());
    _tweens.clear();
    for (const auto& picture : foodPictures_) picture->removeFromParent(true);
    foodPictures_.clear();
    _foodVec.fill(nullptr);
    _foodNameVec.fill(nullptr);
    _foodNameImg = nullptr;
    const std::shared_ptr<engine::display::DisplayObject> parts[] = {
        _bgimg,     _bgimg1,   _targetHeader, _niupaiBtn,   _diancanBtn,  _yuanbaoTf, _yinbiTf,
        _kaichiBtn, _qianliTf, _qianliBiTf,   _freeCountTf, _todayJuanTf, _todayCount};
    for (const auto& part : parts)
        if (part) part->removeFromParent(true);
    _bgimg = _bgimg1 = nullptr;
    _targetHeader = nullptr;
    _niupaiBtn = _diancanBtn = _kaichiBtn = nullptr;
    _yuanbaoTf = _yinbiTf = nullptr;
    _qianliTf = _qianliBiTf = _freeCountTf = _todayJuanTf = _todayCount = nullptr;
    // The exchange leaves -1 behind, so a second dispose does not release the pool again.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::qiyu::kaorou
