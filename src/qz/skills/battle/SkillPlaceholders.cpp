/*
 * Gives the placeholders the behaviour their family bases leave open: the full-screen ones prepare
 * their ground at the start, the box shows a labelled panel for a second, and the wrapper drives
 * the animation it wraps. The box's timer and the wrapped animation's callback both end the
 * placeholder through stop, and stopProcess then takes down what startProcess set up.
 */
#include "qz/skills/battle/SkillPlaceholders.h"

#include "base/Point.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/skills/battle/BattleSkillFactory.h"

#include <utility>

namespace qz::skills::battle {

using qz::common::Constants;
using qz::skills::base::SkillBase;

namespace {

constexpr std::uint32_t kBoxColor = 0x4C566A;
constexpr double kBoxWidth = 200;
constexpr double kBoxHeight = 48;

} // namespace

PlaceholderDan::PlaceholderDan(std::string name) : SkillPlaceholder(std::move(name)) {}

void PlaceholderDan::start()
{
    // Set up before the base starts, and skipped when already running, so a repeated start leaves
    // the ground alone.
    if (!running()) useBackgroundWidthColor();
    SkillBaseFullScreenDan::start();
}

PlaceholderQun::PlaceholderQun(std::string name) : SkillPlaceholder(std::move(name))
{
    _cycleStartFrame = 6;
    _cycleFrameTotalNum = 14;
}

void PlaceholderQun::start()
{
    if (!running()) useBackgroundWidthColor();
    SkillBaseFullScreenQun::start();
}

PlaceholderBox::PlaceholderBox(std::string name, std::int32_t type) : SkillPlaceholder(std::move(name)), type_(type) {}

PlaceholderBox::~PlaceholderBox() = default;

void PlaceholderBox::startProcess()
{
    const double u = Constants::uiScale();
    box_ =
        ::base::make<qz::game::handlers::PlaceholderPanel>(kBoxWidth * u, kBoxHeight * u, kBoxColor, placeholderName());
    // Keeps the label from taking touches meant for what lies beneath it.
    box_->setTouchable(false);
    ::base::Point at{(Constants::StageWidth - kBoxWidth * u) / 2, (Constants::StageHeight - kBoxHeight * u) / 2};
    // The caster's cell replaces the stage centre. Both are stage coordinates, so the container's
    // offset is subtracted below: a stage x of 400 in a container at 50 becomes 350.
    if (_targetRole) at = stagePointOf(*_targetRole);
    if (_container) {
        box_->setX(at.x - _container->x());
        box_->setY(at.y - _container->y());
        _container->addChild(box_);
    }
    if (const auto juggler = kit::core::CurrentEngine::juggler()) {
        end_ = juggler->delayCall(engine::animation::DelayedCall::Call(this, &PlaceholderBox::over), SECONDS);
    }
}

void PlaceholderBox::over()
{
    // Dropped before stop, so that stopProcess does not try to remove the call that is just
    // firing.
    end_.reset();
    stop();
}

void PlaceholderBox::stopProcess()
{
    // Still set only when the box is stopped before its second is over; the call must go, or it
    // would later stop an animation that has already ended.
    if (end_) {
        if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(end_.get());
        end_.reset();
    }
    removeAndDispose(box_);
    box_.reset();
}

void PlaceholderMultiBuff::dispose()
{
    PlaceholderBox::dispose();
    buffs_.clear();
    cells_.clear();
}

// wrapped_ is null when the id yields no animation, so the methods that use it check it first.
PlaceholderGroup::PlaceholderGroup(std::string name, std::int32_t id)
    : SkillPlaceholder(std::move(name)), id_(id), wrapped_(BattleSkillFactory::getSkillClass(id).newInstance())
{
}

PlaceholderGroup::~PlaceholderGroup() = default;

std::int32_t PlaceholderGroup::skillType() const
{
    return wrapped_ ? wrapped_->skillType() : SkillBase::skillType();
}

// Copies the wrapper's present values into the wrapped animation. It runs for the needs and again
// at the start, so values set in between still arrive. The stop callback is not among them;
// startProcess sets it.
void PlaceholderGroup::handOver()
{
    if (!wrapped_) return;
    wrapped_->setBattleRes(_battleRes);
    wrapped_->setContainer(_container);
    wrapped_->setDirection(_direction);
    wrapped_->setTargetRole(_targetRole);
    wrapped_->setTargetEnemy(_targetEnemy);
    wrapped_->setFaceRole(_faceRole);
    wrapped_->setIndex(_index);
    wrapped_->setIndex2(_index2);
    wrapped_->setAttactType(_attactType);
    wrapped_->setInfo(_info);
    wrapped_->setTelantEffects(_telantEffects);
    wrapped_->setRemoveEffects(_removeEffects);
    wrapped_->initVecEnemy(std::int32_t(_faceEnemys.size()));
    // Slots are filled by index, and a shorter damage or effect list is padded with 0: with three
    // faces and two damages, slot 2 gets damage 0.
    for (std::size_t i = 0; i < _faceEnemys.size(); ++i) {
        wrapped_->addEnemyFaceDamageAt(_faceEnemys[i], i < _damageEnemys.size() ? _damageEnemys[i] : 0, std::int32_t(i),
                                       i < _faceEffects.size() ? _faceEffects[i] : 0);
    }
}

SkillBase::Needs PlaceholderGroup::resNeedVec()
{
    if (!wrapped_) return {};
    handOver();
    return wrapped_->resNeedVec();
}

void PlaceholderGroup::startProcess()
{
    if (!wrapped_) {
        qz::common::Debug::qzTrace(placeholderName() + " " + std::to_string(id_) + ": no class to play, it ends");
        endOnNextFrame();
        return;
    }
    handOver();
    // Installed before the start, so that an end during the start itself is also heard.
    wrapped_->setStopFunc(StopFunction(this, &PlaceholderGroup::wrappedStopped));
    wrapped_->start();
}

void PlaceholderGroup::wrappedStopped(const std::shared_ptr<SkillBase>&)
{
    stop();
}

void PlaceholderGroup::stopProcess()
{
    if (!wrapped_) return;
    // Cleared first, or stopping the wrapped animation would call wrappedStopped and enter stop
    // again.
    wrapped_->setStopFunc({});
    wrapped_->stop();
}

void PlaceholderGroup::dispose()
{
    SkillBase::dispose();
    if (wrapped_) {
        wrapped_->setStopFunc({});
        wrapped_->dispose();
    }
}

} // namespace qz::skills::battle
