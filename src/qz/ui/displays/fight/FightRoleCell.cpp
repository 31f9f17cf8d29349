/*
 * Draws one card with two fighters facing each other, team 1 on the left and any other team number
 * on the right, and keeps their hit points current during a fight. setData places head, name and
 * hit points for each side; startMoveAni then slides the heads in, through a timer, a tween and
 * the movePro property. addDamage and relife write the new value into the shared FightRoleEntry
 * before refreshing the label and the defeat marker, so other holders of that data see the change.
 * dispose stops the timer and the tween, which both call back into the card.
 */
#include "qz/ui/displays/fight/FightRoleCell.h"

#include "base/Ecma.h"
#include "base/PropertyTable.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/TimelineClipImporter.h"

#include "engine/text/BitmapFont.h"

#include <cmath>
#include <limits>

namespace qz::ui::displays::fight {

namespace {

using engine::animation::Transitions;
using engine::animation::Tween;
using qz::common::Constants;

// Marks a slide position not set yet and hit points that are unknown. Arithmetic on it stays NaN
// and comparisons with it are false, which addDamage relies on.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void removeAndDispose(const std::shared_ptr<engine::display::DisplayObject>& part)
{
    if (part) part->removeFromParent(true);
}

} // namespace

std::string FightRoleEntry::hpText() const
{
    return hpHidden ? std::string("?") : base::numberToString(curhp);
}

// createEffect asks BattleRes for exactly this string, and for the picture's below, so both must
// match the names the resources were loaded under.
std::string FightRoleCell::XMLResUrl()
{
    return std::string("resources/skills/buffskills/") + buffResKey + "-clipData.xml";
}

std::string FightRoleCell::PNGResUrl()
{
    return std::string("resources/skills/buffskills/") + buffResKey + "." + Constants::imageExtension();
}

// The slide positions stay NaN until startMoveAni fills them in. The background is stretched to
// the stage width but keeps its texture's scaled height, which height() reports and the labels and
// markers are placed by.
FightRoleCell::FightRoleCell(AtlasPtr atlas, bool tomove)
    : _tomove(tomove), _atlas(std::move(atlas)), toX1(kNaN), toX2(kNaN), fromX1(kNaN), fromX2(kNaN)
{
    const double s = Constants::uiScale();
    _bg = qz::common::QZUtil::getImage("fight_cell_bg", _atlas);
    _bg->setScale(s);
    _bg->setWidth(Constants::StageWidth);
    _bg->setHeight((_bg->texture() ? _bg->texture()->height() : 0) * s);
    addChild(_bg);
    setTouchable(false);
}

FightRoleCell::~FightRoleCell() = default;

const base::PropertyTable& FightRoleCell::properties()
{
    using P = base::PropertyTable;
    using C = FightRoleCell;
    // The tween finds movePro by this name, so the string must match the one given to animate in
    // startMoveAniNow. The parent table keeps the inherited properties reachable.
    static const P table(&kit::core::KitControl::properties(), {P::property<&C::movePro, &C::setMovePro>("movePro")});
    return table;
}

double FightRoleCell::height() const
{
    return _bg ? _bg->height() : 0;
}

void FightRoleCell::setData(std::shared_ptr<FightRoleData> value)
{
    // Passing the same object again does nothing, even if its entries have changed. A null value
    // is stored but leaves the drawn parts alone, and a side without an entry is not built.
    if (value == _data) return;
    _data = std::move(value);
    if (!_data) return;
    if (_data->role1) buildSide(1, *_data->role1);
    if (_data->role2) buildSide(2, *_data->role2);
}

void FightRoleCell::buildSide(std::int32_t team, const FightRoleEntry& entry)
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    const bool left = team == 1;
    auto& icon = left ? _roleIcon1 : _roleIcon2;
    auto& name = left ? _role1Name : _role2Name;
    auto& hp = left ? _role1Hp : _role2Hp;

    icon = entry.head;
    if (icon) {
        // A left head that will slide starts off stage at -100 * s; otherwise it goes straight to
        // its resting place. The right head is put at rest here in either case, because its name
        // is placed from it further down.
        icon->setX(left ? (_tomove && leftMoves_ ? -100 * s : w * 0.5 - 140 * s) : w * 0.5 + 40 * s);
        icon->setY(5 * s);
        icon->setScale(s);
    }
    name = base::make<engine::text::TextField>(std::int32_t(200 * s), std::int32_t(40 * s), entry.name, "Verdana",
                                               fonts::FontSize::NORMAL(), 0x000000, true);
    name->setHAlign("left");
    name->setVAlign("top");
    if (left) {
        name->setMx(45);
    } else {
        name->setX((icon ? icon->x() : w * 0.5 + 40 * s) + 120 * s);
    }
    name->setMy(20);
    name->setTouchable(false);
    addChild(name);

    const auto labelFont = fonts::FontManager::labelFont();
    hp = base::make<components::QZIconLabel>(100 * Constants::uiScale(), fonts::FontSize::LITTLE_SMALL(), 0x5C442A,
                                             labelFont ? labelFont->name() : std::string("Verdana"), "left");
    hp->setIcon("hp");
    hp->setText(entry.hpText());
    hp->setX(name->x() + 23 * s);
    hp->setY(height() - 40 * s);
    hp->setTouchable(false);
    addChild(hp);
    if (icon) {
        addChild(icon);
        // Only now does a sliding right head go to the stage's right edge. Done before the name
        // was placed, this would carry the name and the hit points off stage too.
        if (!left && _tomove) icon->setX(w);
    }
}

void FightRoleCell::startMoveAni(std::int32_t delay, std::int32_t id, MoveEnd onEnd)
{
    // On a card that doesn't slide, onEnd is not called, so a caller must not wait for it.
    if (!_tomove) return;
    _delay_ms = delay;
    _moveid = id;
    _funcMoveEnd = std::move(onEnd);
    // A second call before the delay has run out replaces the first, whose timer never fires.
    clearTimeoutMove();
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    // These repeat the start and resting places used in buildSide; if the two differ, the heads
    // jump when the slide begins or the names no longer line up.
    fromX1 = -100 * s;
    fromX2 = w;
    toX1 = w * 0.5 - 140 * s;
    toX2 = w * 0.5 + 40 * s;
    _timeoutMove = platform::setTimeout(base::Callback<void()>(this, &FightRoleCell::startMoveAniNow), delay);
}

void FightRoleCell::startMoveAniNow()
{
    clearTimeoutMove();
    clearTween();
    _tween = base::make<Tween>(sharedAs<FightRoleCell>(), MOVE_SECONDS, Transitions::EASE_IN_OUT);
    _tween->setRoundToInt(false);
    // movePro counts thousandths of the way, so one tween drives both heads.
    _tween->animate("movePro", 1000);
    _tween->setOnComplete(Tween::Call(this, [this] { onCompleteTweenMove(); }));
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(_tween);
}

void FightRoleCell::setMovePro(std::int32_t value)
{
    if (value == _movePro) return;
    _movePro = value;
    // With a scale of 1 and a stage 640 wide, the left head runs from -100 to 180, so a value of
    // 500 puts it at 40.
    const double f = value * 0.001;
    if (_roleIcon1 && leftMoves_) _roleIcon1->setX(fromX1 + (toX1 - fromX1) * f);
    if (_roleIcon2) _roleIcon2->setX(fromX2 + (toX2 - fromX2) * f);
}

void FightRoleCell::onCompleteTweenMove()
{
    // The finished tween is dropped before the callback runs, so the callback can start another
    // slide without it being cleared here afterwards.
    clearTween();
    if (_roleIcon1 && leftMoves_) _roleIcon1->setX(toX1);
    if (_roleIcon2) _roleIcon2->setX(toX2);
    if (_funcMoveEnd) _funcMoveEnd(_moveid);
}

void FightRoleCell::clearTimeoutMove()
{
    if (_timeoutMove == -1) return;
    platform::clearTimeout(std::uint32_t(_timeoutMove));
    _timeoutMove = -1;
}

void FightRoleCell::clearTween()
{
    if (!_tween) return;
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(_tween.get());
    // Emptying the callback keeps a tween that something else still holds from reaching this card.
    _tween->setOnComplete(Tween::Call());
    _tween = nullptr;
}

void FightRoleCell::addDamage(std::int32_t team, std::int32_t damage, std::int32_t reportType)
{
    const auto& entry = !_data ? nullptr : team == 1 ? _data->role1 : _data->role2;
    const auto& label = team == 1 ? _role1Hp : _role2Hp;
    if (!entry || !label) {
        qz::common::Debug::qzTrace("FightRoleCell.addDamage: no fighter of team " + std::to_string(team) +
                                   " on the card; the damage is not shown");
        return;
    }
    // For report type 5 the right side's hit points turn into "?" with the first hit, and no
    // defeat marker is set or removed by damage.
    const bool bossSide = team != 1 && reportType == 5;
    // Hidden hit points count as NaN, so they pass the clamp unchanged and match neither branch at
    // the end. Known ones stop at zero: 300 less 400 gives 0 and the marker, while a negative
    // damage of -50 then gives 50 and takes it away.
    double curhp = entry->hpHidden ? kNaN : entry->curhp;
    curhp -= damage;
    if (curhp < 0) curhp = 0;
    entry->curhp = curhp;
    if (bossSide) entry->hpHidden = true;
    label->setText(entry->hpText());
    if (bossSide) return;
    if (entry->curhp <= 0) {
        showFail(team);
    } else if (entry->curhp > 0) {
        removeFail(team);
    }
}

void FightRoleCell::showFail(std::int32_t team)
{
    auto& marker = team == 1 ? _fightFail1 : _fightFail2;
    // Further hits on a fighter already at zero don't stack markers.
    if (marker) return;
    const double s = Constants::uiScale();
    const std::int32_t half = Constants::StageWidth >> 1;
    marker = qz::common::QZUtil::getImage("fight_fail", _atlas);
    marker->setScale(s);
    // The left marker ends 45 units before the middle and the right one starts 45 units after it,
    // so the left needs its width, read after scaling.
    marker->setX(team == 1 ? half - marker->width() - 45 * s : half + 45 * s);
    marker->setY(std::int32_t(height() - marker->height()) >> 1);
    addChild(marker);
}

void FightRoleCell::removeFail(std::int32_t team)
{
    auto& marker = team == 1 ? _fightFail1 : _fightFail2;
    removeAndDispose(marker);
    marker = nullptr;
}

void FightRoleCell::relife(std::int32_t team)
{
    const auto& entry = !_data ? nullptr : team == 1 ? _data->role1 : _data->role2;
    const auto& label = team == 1 ? _role1Hp : _role2Hp;
    if (!entry || !label) {
        qz::common::Debug::qzTrace("FightRoleCell.relife: no fighter of team " + std::to_string(team) + " on the card");
        return;
    }
    // The fighter returns with a single hit point, shown openly even if it was hidden, and later
    // damage counts from there.
    entry->curhp = 1;
    entry->hpHidden = false;
    label->setText("1");
    removeFail(team);
}

void FightRoleCell::setXuanyun(std::int32_t team, bool on, const std::shared_ptr<qz::skills::battle::BattleRes>& res)
{
    if (!on) {
        removeXuanyun();
        return;
    }
    // The card has one clip for both teams: while it exists it is reused where it stands, and
    // switching off removes it whatever team is given.
    if (!_xuanyunEffect) createEffect(team, res);
    if (!_xuanyunEffect) return;
    _xuanyunEffect->setTouchable(false);
    if (const auto juggler = kit::core::CurrentEngine::juggler(); juggler && !juggler->contains(_xuanyunEffect.get())) {
        juggler->add(_xuanyunEffect);
    }
    addChild(_xuanyunEffect);
}

void FightRoleCell::createEffect(std::int32_t team, const std::shared_ptr<qz::skills::battle::BattleRes>& res)
{
    if (!res) {
        qz::common::Debug::qzTrace("FightRoleCell.createEffect: no battle resources; no stun clip");
        return;
    }
    const auto xml = res->getXML(XMLResUrl());
    const auto image = res->getBitmapOrCtfdata(PNGResUrl());
    std::shared_ptr<tarvix::ConvertedMovieClip> clip;
    try {
        if (xml && image) {
            clip = tarvix::TimelineClipImporter::importFromXMLReplace(
                *xml, {image}, true, base::Value::object({{"rw001", base::make<engine::display::Sprite>()}}), nullptr,
                1, std::nullopt, 2);
        }
    } catch (const std::exception& e) { // the importer's errors, and the engine's on making a texture
        // A clip that can't be built costs only the effect: the member stays null, and setXuanyun
        // checks for that.
        qz::common::Debug::qzTrace(std::string("FightRoleCell.createEffect: clip refused: ") + e.what());
        return;
    }
    if (!clip) {
        qz::common::Debug::qzTrace("FightRoleCell.createEffect: the stun clip's data is not loaded");
        return;
    }
    const double s = Constants::uiScale();
    const auto& icon = team == 1 ? _roleIcon1 : _roleIcon2;
    // The place is taken from the head once, at creation, so the clip doesn't follow a head that
    // is still sliding.
    clip->setX((icon ? icon->x() : 0) + 50 * s);
    clip->setY((icon ? icon->y() : 0) + 50 * s);
    clip->setScale(s);
    clip->setLoop(true);
    _xuanyunEffect = std::move(clip);
}

void FightRoleCell::removeXuanyun()
{
    if (!_xuanyunEffect) return;
    // The member is emptied first, so the card no longer refers to the clip while it is stopped,
    // taken off the juggler and disposed.
    auto clip = std::move(_xuanyunEffect);
    _xuanyunEffect = nullptr;
    clip->stop();
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(clip.get());
    clip->removeFromParent(true);
}

void FightRoleCell::removeParts(bool keepLeftIcon)
{
    removeXuanyun();
    for (auto* part : {&_roleIcon1, &_roleIcon2}) {
        // Compares addresses of members, not the pictures, so the left head is skipped even when
        // null. When kept, it stays both in the member and on the card.
        if (keepLeftIcon && part == &_roleIcon1) continue;
        removeAndDispose(*part);
        *part = nullptr;
    }
    for (auto* part : {&_role1Name, &_role2Name}) {
        removeAndDispose(*part);
        *part = nullptr;
    }
    for (auto* part : {&_role1Hp, &_role2Hp}) {
        removeAndDispose(*part);
        *part = nullptr;
    }
    for (auto* part : {&_bg, &_fightFail1, &_fightFail2}) {
        removeAndDispose(*part);
        *part = nullptr;
    }
}

void FightRoleCell::dispose()
{
    removeParts(false);
    clearTimeoutMove();
    clearTween();
    _funcMoveEnd = nullptr;
    _atlas = nullptr;
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::fight
