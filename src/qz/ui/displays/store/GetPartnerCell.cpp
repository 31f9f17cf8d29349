/*
 * Draws one recruit card and drives its state. The constructor builds the parts, provided it was
 * given an atlas. After that, show() stores the incoming offer and picks the used-up, cooling or
 * free look; the cooling case registers run() on the shared timer, which counts _seconds down and
 * settles the final text through showFreeOrUsedUp(). A tap consults the same stored offer to
 * decide whether gold must be checked before the request. The timer's callback points at this
 * object, so stopTimer() has to run before the card goes away, and dispose() does that first.
 */
#include "qz/ui/displays/store/GetPartnerCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::store {

namespace {

using engine::events::Event;
using engine::events::EventDispatcher;
using engine::events::TouchEvent;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;

constexpr std::int32_t kGuideStep = 4;

std::int32_t half(double value)
{
    return std::int32_t(value) >> 1;
}

// The scale is already set on return, so callers can use width() and height() for placing without
// scaling again.
std::shared_ptr<engine::display::Image> scaled(std::string_view name,
                                               const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    auto image = QZUtil::getImage(name, atlas, false);
    image->setScale(Constants::uiScale());
    image->setTouchable(false);
    return image;
}

data::CashShopDataManager* shop()
{
    return data::manager<data::CashShopDataManager>();
}

// Takes the part off its parent with disposal, then gives up the reference. A null is passed over,
// so parts that were not built need no test by the caller.
template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

} // namespace

// An unlisted type takes kind 3's grades and offset but a null flag. build() makes a flag just for
// types 2 and 3, so the null name is not turned into a string there.
GetPartnerCell::Kind GetPartnerCell::kindOf(std::int32_t type)
{
    switch (type) {
    case 2: return {1, 3, 20, "qz_ui_store_firstrefresh1"};
    case 1: return {2, 3, 20, nullptr};
    default: return {1, 2, 40, type == 3 ? "qz_ui_store_firstrefresh2" : nullptr};
    }
}

std::string GetPartnerCell::freeText(std::int32_t count, std::int32_t limit)
{
    return "今日" + std::to_string(count) + "/" + std::to_string(limit) + "次免费机会";
}

std::string GetPartnerCell::countdownText(std::int32_t seconds)
{
    return QZUtil::getFormatTime(seconds) + "后免费";
}

GetPartnerCell::GetPartnerCell(std::int32_t type, std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _type(type), _atlas(std::move(atlas))
{
    // Without an atlas no part exists. show() and its helpers recognise such a card by its null
    // desc and leave it alone.
    if (_atlas) build();
}

GetPartnerCell::~GetPartnerCell() = default;

void GetPartnerCell::build()
{
    const double s = Constants::uiScale();
    const std::string kind = std::to_string(_type);

    _bg = addStaticImageMXY(_atlas, "qz_ui_store_rolebg" + kind, 0, 0, 1, 1);
    if (_bg) _bg->setScale(s);
    // Measured after scaling, because the positions below are counted from the drawn size. With no
    // background they are counted from 0.
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;

    title_ = scaled("qz_ui_store_zi" + kind, _atlas);
    // Centred, then moved left by 15 design units: a background 600 wide, a title 200 wide and s =
    // 1 give 200 - 15 = 185.
    title_->setX(half(bgWidth - title_->width()) - 15 * s);
    title_->setMy(45);
    addChild(title_);

    _role = scaled("qz_ui_store_role" + kind, _atlas);
    _role->setMx(80);
    _role->setMy(40);
    addChild(_role);

    const Kind row = kindOf(_type);
    if (_type == 2 || _type == 3) {
        flag = scaled(row.flag, _atlas);
        flag->setMx(60);
        flag->setY(half(bgHeight - flag->height()) + 10 * s);
        // Hidden until an offer is known; show() reveals it during a cooldown whose first_cash is
        // not 0.
        flag->setVisible(false);
        addChild(flag);
    }

    const auto maybe = addStaticImageMXY(_atlas, "lb_maybe", 0, 0, 1, 1);
    double maybeX = 0, maybeY = 0, maybeHeight = 0;
    if (maybe) {
        maybe->setScale(s);
        maybe->setX(half(bgWidth - maybe->width()) - 15 * s);
        // Hangs below the title, so the title must be placed and scaled first. The grade icons in
        // turn hang below this label.
        maybe->setY(title_->y() + title_->height() + 8 * s);
        maybeX = maybe->x();
        maybeY = maybe->y();
        maybeHeight = maybe->height();
    }

    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(QZUtil::getImage("qz_ui_store_btn" + kind, _atlas, false));
    _btn->setDownSkin(QZUtil::getImage("qz_ui_store_btn" + kind + "_down", _atlas, false));
    // The button is measured from its skins here, before its width and height are used to place
    // it, the status text and the price.
    _btn->validateSize();
    _btn->setX(bgWidth - _btn->width() - 65 * s);
    _btn->setMy(40);
    _btn->addEventListener(TouchEvent::TOUCH, EventDispatcher::Listener(this, &GetPartnerCell::touchEventHandle));
    addChild(_btn);

    // Both sides are kept at 1 pixel or more, however small the scale makes them.
    desc = base::make<engine::text::TextField>(std::max(1, std::int32_t(250 * s)), std::max(1, std::int32_t(40 * s)),
                                               "", "Verdana", fonts::FontSize::getFontSizeFromPC(4), COLOUR, true);
    desc->setHAlign("right");
    desc->setVAlign("top");
    desc->setTouchable(false);
    // The box is 250 units wide and starts 320 from the background's right edge, so the
    // right-aligned text ends about 70 units from that edge whatever its length.
    desc->setX(bgWidth - 320 * s);
    desc->setY(_btn->y() + _btn->height() - 6 * s);
    addChild(desc);

    const auto font = fonts::FontManager::labelFont();
    price = base::make<components::QZIconLabel>(100 * s, fonts::FontSize::LITTLE_SMALL(), COLOUR,
                                                font ? font->name() : std::string("Verdana"), "left");
    price->setIcon("gold");
    // Stands in until show() writes the offer's yuanbao.
    price->setText("100");
    price->setX(_btn->x() + 40 * s);
    price->setY(desc->y() + 18 * s);
    price->setTouchable(false);
    addChild(price);

    // Design x of the maybe-label: its pixels over the screen's width ratio.
    const double maybeMx = maybeX / Constants::RationScreenWidth;
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    // Without the icon atlas the loop does not run and _apts stays empty.
    for (std::int32_t i = 0; icons && i < row.grades; ++i) {
        auto apt = scaled("icon_apt_" + std::to_string(row.lowestGrade + i), icons);
        // Icons stand 40 design units apart. Kind 2 puts grades 1, 2 and 3 at 20, 60 and 100 from
        // the label's left edge; kind 3 puts grades 1 and 2 at 40 and 80.
        apt->setMx(maybeMx + row.firstOffset + i * 40);
        apt->setY(maybeY + maybeHeight + 10 * s);
        addChild(apt);
        _apts.push_back(apt);
    }
}

double GetPartnerCell::width() const
{
    return _bg ? _bg->width() * scaleX() : 0;
}

double GetPartnerCell::height() const
{
    return _bg ? _bg->height() * scaleY() : 0;
}

void GetPartnerCell::setData(std::string_view, const base::Value& data)
{
    show(components::listRender::recordOf<net::data::cashshop::RecruitInfo>(data));
}

// Colour and size are set along with the text because the free state changes both, and a later
// used-up or cooling offer has to bring them back.
void GetPartnerCell::setStatus(const std::string& text, std::uint32_t colour, std::int32_t size)
{
    if (!desc) return;
    desc->setColor(colour);
    desc->setFontSize(size);
    desc->setText(text);
}

void GetPartnerCell::setFlagVisible(bool visible)
{
    if (flag) flag->setVisible(visible);
}

// The order of the tests matters: an offer with free_count 0, free_limit 5 and cooldown_sec 600
// counts as used up and starts no countdown.
void GetPartnerCell::show(const RecruitInfoPtr& info)
{
    if (!info || !desc) return;
    _data = info;
    const std::int32_t small = fonts::FontSize::getFontSizeFromPC(4);
    if (info->free_count == 0 && info->free_limit == 5) {
        // Decided: the used-up text stands; a countdown left running would overwrite it.
        stopTimer();
        setStatus(USED_UP, COLOUR, small);
        price->setText(std::to_string(info->yuanbao));
        price->setVisible(true);
    } else if (info->cooldown_sec > 0) {
        price->setText(std::to_string(info->yuanbao));
        setFlagVisible(info->first_cash != 0);
        // The current words are put back unchanged; this call is for the colour and size. run()
        // supplies the countdown text.
        setStatus(desc->text(), COLOUR, small);
        price->setVisible(true);
        // Must be set before the registration, since the first tick can come at once and reads it.
        _seconds = info->cooldown_sec;
        TimerManager::getInstance().add(TimerManager::Function(this, &GetPartnerCell::run), false, 10);
    } else {
        stopTimer();
        price->setVisible(false);
        setFlagVisible(false);
        setStatus(freeText(info->free_count, info->free_limit), FREE_COLOUR, fonts::FontSize::getFontSizeFromPC(5));
        _seconds = 0;
    }
    if (_staticImageSprite) _staticImageSprite->flatten();
}

void GetPartnerCell::run()
{
    if (desc) desc->setText(countdownText(_seconds));
    // The old value decides the end. From 2, one tick shows 2 and leaves 1; the next shows 1,
    // leaves 0 and goes on to the final text.
    const std::int32_t before = _seconds--;
    if (before > 1) return;
    // Stopped before the final text is written, so a further tick cannot replace it.
    stopTimer();
    showFreeOrUsedUp();
}

// Works from the offer stored when the countdown began. free_count alone picks the branch;
// free_limit only fills in the free text.
void GetPartnerCell::showFreeOrUsedUp()
{
    if (!_data || !desc) return;
    if (_data->free_count == 0) {
        desc->setText(USED_UP);
        price->setVisible(true);
    } else {
        price->setVisible(false);
        setFlagVisible(false);
        desc->setText(freeText(_data->free_count, _data->free_limit));
    }
}

// The registration is found by object and method, so an equal Function built afresh is enough and
// no handle is kept.
void GetPartnerCell::stopTimer()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &GetPartnerCell::run));
}

// The cast serves only to build the lookup key, because run() is not const.
bool GetPartnerCell::counting() const
{
    return TimerManager::getInstance().isExist(
               TimerManager::Function(const_cast<GetPartnerCell*>(this), &GetPartnerCell::run)) != nullptr;
}

void GetPartnerCell::showGuide()
{
    auto& guide = guide::GuideManager::getInstance();
    if (!_btn || !guide.isNeedGuide(kGuideStep)) return;
    guide.showStep(kGuideStep, _btn.get(), base::Callback<void()>(this, &GetPartnerCell::onFinishGuide));
}

void GetPartnerCell::onFinishGuide()
{
    if (auto* cash = shop()) cash->requestRoleRecruit(_type);
}

void GetPartnerCell::touchEventHandle(Event* event)
{
    const auto* touch = dynamic_cast<TouchEvent*>(event);
    if (!touch || !stage()) return;
    const auto ended = touch->getTouch(stage());
    // Other phases are let through without effect, so one press leads to one request, made when
    // the finger lifts.
    if (!ended || ended->phase() != engine::events::TouchPhase::ENDED) return;
    // Decided: before the first offer the card cannot tell a paid draw from a free one.
    if (!_data) return;
    auto* centre = data::ManagerSupport::dataCenter();
    // A cooldown of 0 skips the gold check. Otherwise a missing data centre counts as a refusal,
    // as does a false answer for the offer's yuanbao.
    if (_data->cooldown_sec != 0 && (!centre || !centre->checkYuanBaoEnough(_data->yuanbao))) return;
    common::Loading::showLoading(10, "");
    // Set before the request goes out, so it is in place when the reply comes.
    if (auto* role = data::manager<data::RoleDataManger>()) role->_isRequestSoulByStore = true;
    if (auto* cash = shop()) cash->requestRoleRecruit(_type);
}

void GetPartnerCell::dispose()
{
    // Comes first: a tick arriving during the teardown would work on parts already let go.
    stopTimer();
    if (_btn)
        _btn->removeEventListener(TouchEvent::TOUCH,
                                  EventDispatcher::Listener(this, &GetPartnerCell::touchEventHandle));
    drop(_bg);
    drop(_btn);
    drop(_role);
    drop(price);
    drop(flag);
    _atlas.reset();
    _data.reset();
    // The title and the grade icons just lose this card's references; unlike the dropped parts,
    // they are not taken off the card by hand.
    title_.reset();
    _apts.clear();
    QZKitControl::dispose();
    desc.reset();
}

} // namespace qz::ui::displays::store
