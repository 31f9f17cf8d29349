/*
 * Builds prize tier buttons and sends the claim or opens the prize window when they are tapped.
 * Each concrete class builds its pieces in its constructor through makeButton, and the button
 * stays hidden until a tier record arrives. setData compares the player's progress with the tier
 * and passes the result to setBtnState, which looks up how that state is drawn. Touches run from
 * touchEventHandle through the tap rule to onTouch, which calls the subclass's claim or
 * showPrizes.
 */
#include "qz/ui/displays/qiyu/GiftsCell.h"

#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/TapRule.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/CellParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

std::shared_ptr<engine::display::Image> scaled(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                               const std::string& name)
{
    auto image = QZUtil::getImage(name, atlas, false);
    image->setScale(Constants::uiScale());
    return image;
}

void showGiftPack(const net::data::ArrayObj<net::data::player::SimpleItemData>& prizes)
{
    common::Loading::showLoading(10, "");
    data::Screens::popUp("LiBaoInfoWindow", base::Value::array({prizes.toValue(), "libao"}));
}

} // namespace

GiftTierButton::~GiftTierButton() = default;

// Fixed whatever the children measure, so the 150 unit wide amount text of GiftsCell does not
// widen the cell for a parent that lays out by width.
double GiftTierButton::width() const
{
    return 100 * Constants::uiScale();
}

void GiftTierButton::makeButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const Form& form)
{
    const double s = Constants::uiScale();
    looks_ = form.looks;
    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(scaled(atlas, form.defaultSkin));
    // The same skin as the default, so pressing the button does not change its picture.
    _btn->setDownSkin(scaled(atlas, form.defaultSkin));
    _btn->setDisabledSkin(scaled(atlas, form.disabledSkin));
    _btn->validate();
    _btn->setX(form.x * s);
    _btn->setY(form.y * s);
    // Stays hidden until the first setBtnState, so a cell without a tier offers nothing to claim.
    _btn->setVisible(false);
    _btn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &GiftTierButton::touchEventHandle));
    addChild(_btn);
    // Without a mark _gettedImg stays null, which setBtnState allows for.
    if (!form.mark) return;
    _gettedImg = scaled(atlas, "get4");
    _gettedImg->setX(_btn->x());
    _gettedImg->setY(_btn->y());
    _gettedImg->setVisible(false);
    addChild(_gettedImg);
}

// Takes a picture that must not be null. Children added later are drawn on top, so callers add the
// picture before makeButton to keep the button above it.
void GiftTierButton::setGiftPicture(const std::shared_ptr<engine::display::Image>& picture)
{
    gift_ = picture;
    gift_->setTouchable(true);
    gift_->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &GiftTierButton::touchEventHandle));
    addChild(gift_);
}

void GiftTierButton::setBtnState(std::int32_t state)
{
    // The range check also keeps the lookup below inside the array. A record's `fetched` arrives
    // here unfiltered, so a value of 2 leaves the previous look and state_ as they were.
    if (!_btn || state < -1 || state > 1) return;
    state_ = state;
    // Shifts the states -1, 0 and 1 to the indexes 0, 1 and 2.
    const Look& look = looks_[std::size_t(state + 1)];
    _btn->setVisible(look.shown);
    _btn->setIsEnabled(look.enabled);
    if (_gettedImg) _gettedImg->setVisible(look.marked);
}

void GiftTierButton::touchEventHandle(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* onStage = stage();
    if (!touches || !onStage) return;
    // The touch id, scroll mark and start point are members because a tap spans several events;
    // onTouch runs only for the one where the rule reports a tap.
    if (components::TapRule::follow(*touches, *onStage, touchPointID, hasScrolled_, _touchBeginPoint,
                                    components::TapRule::BUTTON))
        onTouch(event);
}

void GiftTierButton::onTouch(engine::events::Event* event)
{
    // The event is not null here, as touchEventHandle has already cast it. The current target
    // tells which of the two listened pieces was tapped.
    const auto* target = event->currentTarget();
    if (_btn && target == _btn.get()) {
        // A disabled or hidden button takes no touches.
        if (_btn->isEnabled() && _btn->visible()) claim();
    } else if (gift_ && target == gift_.get()) {
        showPrizes();
    }
}

void GiftTierButton::dispose()
{
    // The listeners go while the members still point at the pieces; emptying the members first
    // would skip both removals.
    if (_btn)
        _btn->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &GiftTierButton::touchEventHandle));
    if (gift_)
        gift_->removeEventListener(engine::events::TouchEvent::TOUCH,
                                   Listener(this, &GiftTierButton::touchEventHandle));
    QZKitControl::dispose();
    _btn = nullptr;
    _gettedImg = nullptr;
    gift_ = nullptr;
    _created = false;
}

// ---- ConsumeTierButton

ConsumeTierButton::~ConsumeTierButton() = default;

std::int32_t ConsumeTierButton::amount() const
{
    return _data ? _data->amount : 0;
}

bool ConsumeTierButton::setData(const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& tier)
{
    // Compares pointers, not contents: a record changed in place is ignored, so new progress has
    // to come as another object.
    if (!tier || tier == _data) return false;
    _data = tier;
    // For a tier of 500, a player at 300 gets -1 whatever `fetched` says, and a player at 500 gets
    // `fetched`. The player's amount must therefore be set before the record.
    setBtnState(_amount < tier->amount ? -1 : tier->fetched);
    return true;
}

void ConsumeTierButton::showPrizes()
{
    if (_data) showGiftPack(_data->prizes);
}

void ConsumeTierButton::dispose()
{
    GiftTierButton::dispose();
    _data = nullptr;
}

// ---- GiftsCell

GiftsCell::GiftsCell(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t total)
    : ConsumeTierButton(total)
{
    creatUI(atlas);
}

GiftsCell::~GiftsCell() = default;

void GiftsCell::creatUI(const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    if (_created) return;
    _created = true;
    const double s = Constants::uiScale();
    auto itemBg = scaled(atlas, "itemBg");
    itemBg->setTouchable(false);
    addChild(itemBg);
    // Added before the button so that the button is drawn over the gift.
    setGiftPicture(scaled(atlas, "itemIcon"));
    makeButton(atlas, {"get1", "get3", -2, 110, true, MARKED});
    _goldIcon = iconImage("icon_gold", s);
    if (_goldIcon) {
        _goldIcon->setX(-10 * s);
        // The mark is hidden at this point but its position and height still serve as the ruler,
        // so makeButton has to come first and its form must include the mark. At scale 1 a mark 40
        // high at y 110 puts the icon at 150.
        _goldIcon->setY(_gettedImg->y() + _gettedImg->height());
        addChild(_goldIcon);
    }
    _consumeAmountTf = cellText(150 * s, 40 * s, "", fonts::FontSize::NORMAL(), 0xFFFFFF, "left");
    // Without the gold icon the text starts where the icon would have, centred on the mark's lower
    // edge.
    const double iconRight = _goldIcon ? _goldIcon->x() + _goldIcon->width() : -10 * s;
    const double iconMiddle =
        _goldIcon ? _goldIcon->y() + _goldIcon->height() / 2 : _gettedImg->y() + _gettedImg->height();
    _consumeAmountTf->setX(iconRight);
    // Centres the text on the icon: an icon at y 150 and 30 high has its middle at 165, so a field
    // 40 high starts at 145.
    _consumeAmountTf->setY(iconMiddle - _consumeAmountTf->height() / 2);
    addChild(_consumeAmountTf);
}

void GiftsCell::setData(const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& tier)
{
    // The text is written only when the base accepted the record, so it stays in step with the
    // state shown.
    if (ConsumeTierButton::setData(tier) && _consumeAmountTf) _consumeAmountTf->setText(std::to_string(tier->amount));
}

void GiftsCell::claim()
{
    if (!_data) return;
    // Sends the tier's own amount, which names the tier, not the player's total.
    if (const auto client = data::ManagerSupport::client("requestGainConsumeAmountPrize"))
        client->modCZHuoDong()->requestGainConsumeAmountPrize(_data->amount);
}

void GiftsCell::dispose()
{
    ConsumeTierButton::dispose();
    _goldIcon = nullptr;
    _consumeAmountTf = nullptr;
    _amount = 0;
}

// ---- GiftsCell2

GiftsCell2::GiftsCell2(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t position)
    : _atlas(atlas), _giftNum(position)
{
    creatUI();
}

GiftsCell2::~GiftsCell2() = default;

void GiftsCell2::creatUI()
{
    if (_created) return;
    _created = true;
    const double s = Constants::uiScale();
    auto picture = scaled(_atlas, "itemBg_" + std::to_string(_giftNum + 1));
    picture->setY(-10 * s);
    // The picture goes in before makeButton, so the claim button lies above it.
    setGiftPicture(picture);
    makeButton(_atlas, {"get1", "get3", 10, 150, true, MARKED});
}

std::int32_t GiftsCell2::amount() const
{
    return _data ? _data->complete : 0;
}

// Can be called with no tip up, and again after one has been dropped.
void GiftsCell2::dropTip()
{
    if (tipCount_) std::exchange(tipCount_, nullptr)->removeFromParent(true);
    if (tip_) std::exchange(tip_, nullptr)->removeFromParent(true);
}

void GiftsCell2::setData(const std::shared_ptr<net::data::huodong::InvPrizeItem>& tier)
{
    if (!tier || tier == _data) return;
    _data = tier;
    // With 2 of 5 complete the tier is locked, 3 are missing, and the tip below carries the
    // picture named "3".
    setBtnState(tier->complete < tier->tasknum ? -1 : tier->fetched);
    // Runs before the early return, so a tier with nothing missing also loses the tip of the
    // record before it.
    dropTip();
    // Widened: a count far below zero must not overflow the difference.
    const std::int64_t missing = std::int64_t(tier->tasknum) - tier->complete;
    if (missing <= 0 || !_btn) return;
    const double s = Constants::uiScale();
    tip_ = scaled(_atlas, "img_tip");
    tip_->setTouchable(false);
    tip_->setX(8 * s);
    // The tip's lower edge overlaps the button's top by 3 units: with the button at y 150, scale 1
    // and a tip 40 high, y is 113.
    tip_->setY(_btn->y() + 3 * s - tip_->height());
    addChild(tip_);
    tipCount_ = scaled(_atlas, std::to_string(missing));
    tipCount_->setTouchable(false);
    tipCount_->setX(53 * s);
    tipCount_->setY(tip_->y() + 5 * s);
    // Added after the tip, so the number is drawn over it.
    addChild(tipCount_);
}

void GiftsCell2::claim()
{
    // The position goes out as it stands, without the + 1 used for the picture's name.
    if (const auto client = data::ManagerSupport::client("requestGainInvPrize"))
        client->modCZHuoDong()->requestGainInvPrize(_giftNum);
}

void GiftsCell2::showPrizes()
{
    if (_data) showGiftPack(_data->prizes);
}

void GiftsCell2::dispose()
{
    dropTip();
    GiftTierButton::dispose();
    _data = nullptr;
    _atlas = nullptr;
}

// ---- GiftsCell3

GiftsCell3::GiftsCell3(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t position)
    : ConsumeTierButton(0), _atlas(atlas), _giftNum(position)
{
    creatUI();
}

GiftsCell3::~GiftsCell3() = default;

void GiftsCell3::creatUI()
{
    if (_created) return;
    _created = true;
    const std::string box = "box" + std::to_string(_giftNum + 1);
    // The CHEST looks leave a locked chest enabled. It has no gift picture, so a tap on the chest
    // itself is the only way to see the prizes.
    makeButton(_atlas, {box + "_1", box + "_2", 10, -10, false, CHEST});
}

// For a tier of 10, a count of 9 shows the prizes and a count of 10 claims. If setAmount raises 9
// to 10 after the record came, the state still reads -1, yet the chest is enabled and the tap
// claims.
void GiftsCell3::claim()
{
    if (!_data) return;
    // The count as it stands, also one set after the record (the state shown waits for a record).
    if (_amount < _data->amount) {
        showPrizes();
    } else if (const auto client = data::ManagerSupport::client("requestGainRecruitAmountPrize")) {
        client->modCZHuoDong()->requestGainRecruitAmountPrize(_data->amount);
    }
}

void GiftsCell3::dispose()
{
    ConsumeTierButton::dispose();
    _atlas = nullptr;
}

} // namespace qz::ui::displays::qiyu
