/*
 * Keeps one busy indicator that is put on the stage and taken off again, with a repeating timer
 * that gives up after a fixed number of checks. The instance, the count and the timer entry belong
 * together: hiding removes the timer, clears the count and detaches the indicator but keeps it for
 * the next showing, while disposing drops it. Once initialized, the indicator loads an effect and
 * starts it again whenever it ends.
 */
#include "qz/ui/common/Loading.h"

#include "base/Numbers.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/common/TimerManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::common {

using qz::common::Constants;
using qz::common::TimerManager;
using skills::effects::EffectFactory;
using skills::effects::EffectSet;

namespace {

// The one instance and the count of time-out checks since the last reset.
struct LoadingState {
    std::shared_ptr<Loading> loading;
    std::int32_t loadingTime = 0;
};

LoadingState& kept()
{
    return qz::common::Services::get<LoadingState>();
}

TimerManager::Function timeOutCheck()
{
    // add and remove must be given the same function, or the timer could not be found again;
    // building it in one place keeps them alike.
    return TimerManager::Function(&Loading::loadingOutOfTime);
}

} // namespace

// ---- the one indicator

void Loading::showLoading(std::int32_t seconds, const std::string& text)
{
    LoadingState& state = kept();
    if (state.loading) {
        // The kept indicator is reused, so a new request only changes its text.
        state.loading->setText(text);
    } else {
        state.loading = base::make<Loading>(text);
    }
    const auto stage = kit::core::CurrentEngine::stage();
    if (!stage) {
        qz::common::Debug::qzTrace("Loading: no stage to show the busy indicator on");
        return;
    }
    // When it is already on the stage, the running timer stays as it is: the new seconds value is
    // ignored and the count is not restarted.
    if (stage->contains(state.loading.get())) return;
    stage->addChild(state.loading);
    TimerManager::getInstance().add(timeOutCheck(), true, seconds);
}

void Loading::hideLoading()
{
    TimerManager::getInstance().remove(timeOutCheck());
    LoadingState& state = kept();
    state.loadingTime = 0;
    // Passing false detaches without disposing, so the next showLoading can add the same object
    // again.
    if (state.loading && state.loading->parent()) state.loading->removeFromParent(false);
}

bool Loading::isLoading()
{
    const auto& loading = kept().loading;
    // An instance alone does not count as loading, because it outlives hideLoading; having a
    // parent is what marks it as shown.
    return loading && loading->parent();
}

void Loading::loadingOutOfTime()
{
    // The count rises on every check but the last. If the limit were 3, two checks would take it
    // from 0 to 2 and the third would time out, so the wait is about the limit times the seconds
    // passed to showLoading.
    if (kept().loadingTime < kChecksBeforeTimeOut - 1) {
        ++kept().loadingTime;
        return;
    }
    TimerManager::getInstance().remove(timeOutCheck());
    game::handlers::GameHandle::getInstance().addSystemNotice(TIME_OUT_NOTICE);
    hideLoading();
    kept().loadingTime = 0;
}

void Loading::disposeLoading()
{
    TimerManager::getInstance().remove(timeOutCheck());
    // Moved out of the registry first, so the kept pointer is already empty during disposal and a
    // later showLoading builds a new indicator.
    const std::shared_ptr<Loading> loading = std::move(kept().loading);
    if (!loading) return;
    loading->removeFromParent(false);
    loading->dispose();
}

std::shared_ptr<Loading> Loading::instance()
{
    return kept().loading;
}

std::int32_t Loading::loadingTime()
{
    return kept().loadingTime;
}

// ---- the instance

Loading::Loading(std::string text) : _text(std::move(text)) {}

Loading::~Loading() = default;

void Loading::setText(const std::string& value)
{
    _text = value;
    // Before initialize() there is no label yet; the text kept in _text is used when the label is
    // built.
    if (_label) _label->setText(value);
}

void Loading::initialize()
{
    QZKitControl::initialize();
    bg = base::make<engine::display::Image>(qz::common::Assets::BlackTexture());
    bg->setAlpha(0);
    bg->setWidth(Constants::StageWidth);
    bg->setHeight(Constants::StageHeight);
    addChild(bg);

    const double uiScale = Constants::uiScale();
    _label = base::make<engine::text::TextField>(base::toInt32(bg->width()), base::toInt32(uiScale * 60), _text,
                                                 "Verdana", fonts::FontSize::H1(), 0xFFFFFF, false);
    _label->setHAlign("center");
    _label->setVAlign("top");
    _label->setX(0);
    // Places the label below the middle: with a height of 640 and a scale of 1 it starts at 320 +
    // 60 = 380.
    _label->setY(bg->height() * 0.5 + uiScale * 60);
    addChild(_label);

    playEffect();
}

// ---- the animation

void Loading::playEffect()
{
    const base::Value keys = base::Value::array({base::Value::object(
        {{"effectKey", base::Value(EffectFactory::KEY_Loading)}, {"data", base::Value(nullptr)}})});
    // Stored before loadRes, because effectloadok starts the effect through this field and would
    // do nothing if it were still empty.
    _effectSet = EffectSet::make(keys, sharedAs<engine::display::DisplayObjectContainer>());
    _effectSet->loadRes(EffectSet::ReadyFunction(this, &Loading::effectloadok));
    _effectSet->setFuncOneEffectStop(EffectSet::StopFunction(this, &Loading::oneEffectStopHandler));
}

void Loading::effectloadok()
{
    if (_effectSet) _effectSet->startByIndex(0);
}

void Loading::oneEffectStopHandler(std::int32_t)
{
    // Starting the same index again at each end is what makes the animation loop.
    if (_effectSet) _effectSet->startByIndex(0);
}

void Loading::dispose()
{
    if (_effectSet) {
        // The indicator is going: the ends reported now start nothing again.
        const std::shared_ptr<EffectSet> effects = std::move(_effectSet);
        // The stop callback is cleared before stopAll(), and the field is already empty, so
        // neither handler can restart the loop.
        effects->setFuncOneEffectStop(nullptr);
        effects->stopAll();
        effects->clear();
    }
    if (bg) {
        removeChild(bg, true);
        bg.reset();
    }
    QZKitControl::dispose();
}

} // namespace qz::ui::common
