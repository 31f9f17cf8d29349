/*
 * Derives the seconds left from a fixed anchor and never from a count of ticks. start sets the
 * anchor and hands over to resume, which registers onTick on the shared timer; onTick reports each
 * value and ends the run at the rule's last one.
 */
#include "qz/ui/displays/qiyu/CellCountdown.h"

#include "platform/Timers.h"
#include "qz/common/TimerManager.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::TimerManager;

constexpr std::int32_t kTicksPerSecond = 10;

} // namespace

CellCountdown::CellCountdown(Rule rule, Step step) : rule_(rule), step_(std::move(step)) {}

CellCountdown::~CellCountdown()
{
    stop(); // (an entry left would be dropped with the object's token anyway)
}

std::int32_t CellCountdown::left() const
{
    const double elapsed = (platform::getTimer() - anchorMs_) / 1000;
    // With 10 seconds given and 2.5 elapsed, the first form gives 10 - 2 = 8 and the second
    // int(7.5) = 7.
    const double left = rule_.dropElapsedFraction ? seconds_ - std::trunc(elapsed) : std::trunc(seconds_ - elapsed);
    return std::int32_t(left) - rule_.firstStepLess;
}

void CellCountdown::start(double seconds, double arrivedMs)
{
    seconds_ = std::isfinite(seconds) ? seconds : 0;
    anchorMs_ = std::isfinite(arrivedMs) ? arrivedMs : platform::getTimer();
    anchored_ = true;
    ended_ = false;
    resume();
}

void CellCountdown::resume()
{
    if (!anchored_ || ended_) return;
    running_ = true;
    TimerManager::getInstance().add(TimerManager::Function(this, &CellCountdown::onTick), false, kTicksPerSecond);
}

void CellCountdown::stop()
{
    if (!running_) return;
    running_ = false;
    TimerManager::getInstance().remove(TimerManager::Function(this, &CellCountdown::onTick));
}

void CellCountdown::onTick()
{
    std::int32_t value = left();
    // A late tick may overshoot, so -3 is reported as 0 when last is 0.
    if (value <= rule_.last) {
        value = rule_.last;
        ended_ = true;
        // Stopping before the step lets a callback call start again without its new run being
        // cancelled.
        stop();
    }
    if (step_) step_(value);
}

} // namespace qz::ui::displays::qiyu
