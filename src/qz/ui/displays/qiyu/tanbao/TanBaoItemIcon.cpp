/*
 * A prize card with a picture face and a text face that turns over when tapped and turns back
 * after a delay. setItemInfo tears down the old card and builds both faces in the holder _cell; a
 * tween of the holder's horizontal scale is the turn, and resetView swaps the visible face halfway
 * through. Pictures that load by id go through a texture pool the card holds from its constructor
 * to dispose. Timer, tween, effect and pool callbacks are all bound to timers_, so resetting it
 * silences them together.
 */
#include "qz/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"

#include "base/Object.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::qiyu::tanbao {

namespace {

using components::cellPictures::release;
using engine::animation::Transitions;
using engine::animation::Tween;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::enums::ItemType;

// Added to a fragment's item id, this gives the id of the equipment it belongs to: 1001 leads to
// 9001001.
constexpr std::int32_t kFragmentOffset = 9000000;
// Subtracted from a soul's item id, this gives the hero's id: 1000023 leads to 23.
constexpr std::int32_t kSoulOffset = 1000000;

// Limits the level to the range 1 to 5 used in the plate names: level 0 uses "apt_1" and level 7
// uses "apt_5". The level in the prize's text is not limited.
std::int32_t gradeOf(const TanBaoItemInfo& info)
{
    return std::clamp(info.level, 1, 5);
}

std::shared_ptr<engine::display::Image> scaled(std::string_view name,
                                               const std::shared_ptr<engine::textures::TextureAtlas>& atlas, double u,
                                               bool touchable = false)
{
    auto image = QZUtil::getImage(name, atlas, touchable);
    image->setScale(u);
    return image;
}

// May give nothing, so callers test the result before adding or removing tweens.
std::shared_ptr<engine::animation::Juggler> juggler()
{
    return kit::core::CurrentEngine::juggler();
}

} // namespace

TanBaoItemIcon::TanBaoItemIcon(std::int32_t id, std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas)), _id(id), timers_(base::make<base::Object>())
{
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(timers_.get(), [this] { faceLoadComplete(); }));
    // The card shows an empty grade 1 plate until a prize is set; setItemInfo removes it with the
    // rest of the old display.
    initUI();
}

TanBaoItemIcon::~TanBaoItemIcon() = default;

void TanBaoItemIcon::initUI()
{
    const double u = Constants::uiScale();
    _pinJieImg = scaled("apt_1", _atlas, u);
    addChild(_pinJieImg);
    _itemBg = scaled("bg_1", _atlas, u);
    _itemBg->setX(_pinJieImg->x() + 3 * u);
    _itemBg->setY(_pinJieImg->y() + 3 * u);
    addChild(_itemBg);
}

// Picks the picture by amount, with each limit belonging to the smaller picture: 300000 gives
// "yinbi_s", 300001 gives "yinbi" and 1000001 gives "yinbi_b".
std::string TanBaoItemIcon::yinbiPicture(std::int32_t count)
{
    if (count <= 300000) return "yinbi_s";
    return count <= 1000000 ? "yinbi" : "yinbi_b";
}

// As for silver, each limit counts to the smaller step: 100 gives "yuanbao_l", 101 "yuanbao", 1000
// "yuanbao_b" and 1001 "yuanbao_la".
std::string TanBaoItemIcon::yuanbaoPicture(std::int32_t count)
{
    if (count <= 100) return "yuanbao_l";
    if (count <= 300) return "yuanbao";
    return count <= 1000 ? "yuanbao_b" : "yuanbao_la";
}

// The special prize codes are settled first, since they are not looked up as items; any other id
// is named by its item kind. The carriage returns break the text into lines on the card's back,
// and itemName takes them out again.
std::string TanBaoItemIcon::prizeName(const TanBaoItemInfo& info)
{
    switch (info.itemid) {
    case TYPE_YUANBAO: return "元宝";
    case TYPE_YINBI: return "银币";
    case TYPE_SKILL: return "忍术\r等级：" + std::to_string(info.level);
    case TYPE_CAILIAO: return "神秘材料\r等级：" + std::to_string(info.level);
    case TYPE_SANBEI: return "下次三倍奖励";
    case TYPE_SHAIZI: return "筛子";
    default: break;
    }
    using qz::common::dat::DatTool;
    const auto kind = ItemType::getItemTypeByItemid(info.itemid);
    // A fragment has its equipment's name with "碎片" added.
    if (kind == ItemType::ZhuangBeiSuiPian())
        return DatTool::getItemObj(info.itemid + kFragmentOffset).get("name").toString() + "碎片";
    if (kind == ItemType::Soul()) {
        const auto* centre = data::ManagerSupport::dataCenter();
        const base::Value heroes = centre && centre->roleData ? centre->roleData->roleDats() : base::Value(nullptr);
        const base::Value hero = QZUtil::getFromObject(heroes, std::to_string(info.itemid - kSoulOffset));
        // If the hero is not in the role table, only the suffix remains.
        return (hero.isObject() ? hero.get("name").toString() : std::string()) + "的魂魄";
    }
    const base::Value record = DatTool::getItemObj(info.itemid);
    // Equipment records hold the name at the top level, the remaining kinds under "info".
    if (kind == ItemType::ZhuangBei()) return record.get("name").toString();
    const base::Value named = record.get("info").get("name");
    return named.isNullish() ? std::string() : named.toString();
}

// Replaces the whole card; a null prize leaves the present one standing. The order matters: the
// holder comes before its faces, _itemBg before buildPicture, which copies its position, and
// resetView last, when both faces exist.
void TanBaoItemIcon::setItemInfo(const std::shared_ptr<TanBaoItemInfo>& info)
{
    if (!info) return;
    const double u = Constants::uiScale();
    removeItemIcon();
    itemInfo = info;
    const std::int32_t grade = gradeOf(*info);

    _pinJieImg = scaled("apt_" + std::to_string(grade), _atlas, u);
    addChild(_pinJieImg);

    _cell = base::make<engine::display::Sprite>();
    // Pivot and position cancel out at scale 1, so the holder looks unmoved. At scale -1 a point p
    // lands at 102 - p (in scaled units), so the card turns about its middle instead of swinging
    // off to the left.
    _cell->setPivotX(51 * u);
    _cell->setX(51 * u);
    _cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TanBaoItemIcon::onTouchHandler));
    addChild(_cell);
    _zhengMian = base::make<engine::display::Sprite>();
    _cell->addChild(_zhengMian);

    // The glow goes by the unclamped level, so 5 and above have it. shared_from_this needs the
    // card to be held by a shared_ptr already, so this method cannot be called from the
    // constructor.
    if (info->level > 4) {
        _effectGaoDengji = data::EffectSlot::makeSet(
            base::Value::array({base::Value::object(
                {{"effectKey", skills::effects::EffectFactory::KEY_GAODENGJI},
                 {"data", base::Value::object({{"x", _pinJieImg->x() + 53 * u}, {"y", _pinJieImg->y() + 53 * u}})}})}),
            std::static_pointer_cast<engine::display::DisplayObjectContainer>(shared_from_this()));
        if (_effectGaoDengji)
            _effectGaoDengji->loadRes(
                skills::effects::EffectSet::ReadyFunction(timers_.get(), [this] { gaodengjiOk(); }));
    }

    // The faces' plates take the flip holder's touches.
    _beiMian = scaled("fanmian", _atlas, u, true);
    _beiMian->setX(-2 * u);
    _beiMian->setY(2 * u);
    _cell->addChild(_beiMian);

    std::string text = prizeName(*info);
    // Ninjutsu, material and the triple reward show no amount. For the others it is a line of its
    // own: 5000 silver reads "银币", then "x5000".
    if (info->itemid != TYPE_SKILL && info->itemid != TYPE_CAILIAO && info->itemid != TYPE_SANBEI)
        text += "\rx" + std::to_string(info->count);
    _text = base::make<engine::text::TextField>(std::int32_t(_beiMian->width()), std::int32_t(_beiMian->height()), text,
                                                "Verdana", fonts::FontSize::LITTLE_SMALL(), 0, false);
    _text->setHAlign("center");
    _text->setVAlign("center");
    _text->setTouchable(false);
    // The text hangs on the card itself, not on the holder: inside the holder, the scale of -1
    // that shows the back would mirror its letters.
    addChild(_text);

    _itemBg = scaled("bg_" + std::to_string(grade), _atlas, u, true);
    _itemBg->setX(_pinJieImg->x() + 3 * u);
    _itemBg->setY(_pinJieImg->y() + 3 * u);
    _zhengMian->addChild(_itemBg);
    _curItemIcon = base::make<engine::display::Sprite>();
    _zhengMian->addChild(_curItemIcon);

    buildPicture(*info, u);
    resetView(true);
}

// Fills the front face. Coded prizes use atlas pictures that are ready at once; pictures chosen by
// item kind are made with the card's pool id.
void TanBaoItemIcon::buildPicture(const TanBaoItemInfo& info, double u)
{
    // Lines a picture up with the item plate's corner, so _itemBg must be in place first.
    const auto place = [&](const std::shared_ptr<engine::display::DisplayObject>& picture,
                           const std::shared_ptr<engine::display::DisplayObjectContainer>& into) {
        picture->setX(_itemBg->x());
        picture->setY(_itemBg->y());
        into->addChild(picture);
    };
    switch (info.itemid) {
    case TYPE_YINBI:
        _yinbiCell = scaled(yinbiPicture(info.count), GameUI::atlas_icon(), u);
        place(_yinbiCell, _curItemIcon);
        return;
    case TYPE_YUANBAO:
        _yuanbaoCell = scaled(yuanbaoPicture(info.count), GameUI::atlas_icon(), u);
        place(_yuanbaoCell, _curItemIcon);
        return;
    case TYPE_SKILL:
    case TYPE_CAILIAO:
    case TYPE_SANBEI:
    case TYPE_SHAIZI: {
        const std::string name = info.itemid == TYPE_SKILL     ? "renshu_" + std::to_string(info.level)
                                 : info.itemid == TYPE_CAILIAO ? "cailiao_" + std::to_string(info.level)
                                 : info.itemid == TYPE_SANBEI  ? std::string("sanbei_prize")
                                                               : std::string("shaizi_1");
        _skillCell = scaled(name, _atlas, u);
        // The dice picture is forced to 100 units square; the others keep their own size.
        if (info.itemid == TYPE_SHAIZI) {
            _skillCell->setWidth(100 * u);
            _skillCell->setHeight(100 * u);
        }
        place(_skillCell, _curItemIcon);
        return;
    }
    default: break;
    }
    const auto kind = ItemType::getItemTypeByItemid(info.itemid);
    if (kind == ItemType::Skill()) {
        _itemIcon = base::make<components::SkillIcon>(info.itemid, _poolid, 1);
        place(_itemIcon, _curItemIcon);
    } else if (kind == ItemType::Soul()) {
        _soulIcon = base::make<components::RoleHeadCell>(info.itemid - kSoulOffset, _poolid, true);
        place(_soulIcon, _curItemIcon);
    } else if (kind == ItemType::ZhuangBeiSuiPian()) {
        const std::int32_t equip = info.itemid + kFragmentOffset;
        _suiPinIcon = qz::common::image::RIItemSmallIcon::create(equip, _poolid);
        place(_suiPinIcon, _zhengMian);
        // The fragment mask is added only if the equipment table knows the id.
        if (qz::common::dat::DatTool::getDatObj("ZhuangBei", equip).isObject()) {
            _mask = scaled("mask_suipian", GameUI::atlas_icon(), u);
            place(_mask, _curItemIcon);
        }
    } else {
        _suiPinIcon = qz::common::image::RIItemSmallIcon::create(info.itemid, _poolid);
        place(_suiPinIcon, _curItemIcon);
    }
}

// The back text as a single line, amount included: "银币\rx5000" gives "银币x5000". Empty before a
// prize is set.
std::string TanBaoItemIcon::itemName() const
{
    if (!_text) return {};
    std::string name = _text->text();
    name.erase(std::remove(name.begin(), name.end(), '\r'), name.end());
    return name;
}

// Covers silver, gold and the prizes drawn from the card's own atlas. For a prize pictured by item
// kind it gives null.
std::shared_ptr<engine::display::DisplayObject> TanBaoItemIcon::prizePicture() const
{
    if (_yinbiCell) return _yinbiCell;
    if (_yuanbaoCell) return _yuanbaoCell;
    return _skillCell;
}

// _stats records which face is showing, true for the front, and startTween takes the direction of
// the next turn from it.
void TanBaoItemIcon::resetView(bool front)
{
    _stats = front;
    if (_beiMian) _beiMian->setVisible(!front);
    if (_text) {
        _text->setVisible(!front);
        _text->setScaleX(front ? -1 : 1);
    }
    if (_zhengMian) _zhengMian->setVisible(front);
}

void TanBaoItemIcon::onTouchHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !_cell || !itemInfo) return;
    // Only the lifting of the finger counts, so one tap starts one turn and books one turn back.
    if (!touches->getTouch(_cell.get(), engine::events::TouchPhase::ENDED)) return;
    startTween();
    platform::setTimeout(base::Callback<void()>(timers_.get(), [this] { startTween(); }), FLIP_BACK_MS);
}

void TanBaoItemIcon::startTween()
{
    if (!_cell) return;
    // Touches stay off until onComplete, so a tap cannot start another turn over the running one.
    _cell->setTouchable(false);
    auto turn = base::make<Tween>(_cell, 0.5, Transitions::EASE_IN_OUT);
    // From the front the scale runs from 1 to -1, from the back it returns to 1.
    turn->animate("scaleX", _stats ? -1.0 : 1.0);
    turn->setOnComplete(Tween::Call(timers_.get(), [this] { onComplete(); }));
    // The tween stores this callback; a strong pointer to itself inside it would keep the tween
    // alive for good.
    turn->setOnUpdate(Tween::Call(timers_.get(), [this, weak = std::weak_ptr<Tween>(turn)] {
        if (auto tween = weak.lock()) onUpdate(tween);
    }));
    if (const auto j = juggler()) j->add(turn);
}

void TanBaoItemIcon::onUpdate(const std::shared_ptr<Tween>& tween)
{
    // The turn lasts 0.5 s, so at 0.25 s the card is edge-on and the swap of faces is hidden. The
    // flag allows one swap a turn: without it each later update would swap the faces again.
    if (tween->currentTime() > 0.25 && !_isFanZhuan) {
        _isFanZhuan = true;
        resetView(!_stats);
    }
}

void TanBaoItemIcon::onComplete()
{
    if (_cell) _cell->setTouchable(true);
    // Rearms the swap for the next turn.
    _isFanZhuan = false;
}

void TanBaoItemIcon::gaodengjiOk()
{
    // The effect may have been dropped with its prize before its resources arrived.
    if (_effectGaoDengji) _effectGaoDengji->startByIndex(0);
}

void TanBaoItemIcon::removeCell()
{
    release(_yinbiCell);
    release(_yuanbaoCell);
    release(_skillCell);
    release(_itemIcon);
    release(_soulIcon);
    release(_suiPinIcon);
    release(_mask);
    release(_beiMian);
    release(_curItemIcon);
    release(_text);
    // The member is emptied before the effect is cleared, so nothing reached from clear() finds it
    // still set.
    if (const auto held = std::exchange(_effectGaoDengji, nullptr)) held->clear();
}

// Runs before the holder is released, because the juggler finds the tweens by their target. The
// flag is reset here since a removed tween does not reach onComplete; left set, it would keep the
// next card's first turn from swapping faces.
void TanBaoItemIcon::stopFlip()
{
    if (_cell)
        if (const auto j = juggler()) j->removeTweens(_cell.get());
    _isFanZhuan = false;
}

void TanBaoItemIcon::removeItemIcon()
{
    // The contents go before the sprites that hold them, and the front state is restored for the
    // next prize.
    removeCell();
    stopFlip();
    release(_text);
    release(_pinJieImg);
    release(_itemBg);
    release(_zhengMian);
    release(_cell);
    _stats = true;
}

void TanBaoItemIcon::dispose()
{
    timers_.reset(); // the flip back and the tweens' calls due later end here
    removeItemIcon();
    // The pool is given back only after the pictures loaded through it are released, and the
    // exchanged id makes a second dispose skip it.
    if (_poolid >= 0) qz::common::image::ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    itemInfo = nullptr;
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu::tanbao
