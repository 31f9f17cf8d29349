/*
 * Drives one guide step for a list row by chaining three delayed parts: a deferred check calls the
 * view callback, showing the step registers the finishing action, and finishing starts a timer for
 * the next step. Each part captures serial_ when it is scheduled and does nothing if cancel() has
 * raised it since. The row is held by reference, so it must outlive this object.
 */
#include "qz/ui/components/listRender/FirstRowGuide.h"

#include "kit/controls/List.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QzListRender.h"
#include "qz/ui/displays/guide/GuideManager.h"

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::displays::guide::GuideManager;

FirstRowGuide::FirstRowGuide(QzListRender& row, std::int32_t step, base::Callback<void()> view,
                             base::Callback<void()> finish, base::Callback<void()> next)
    : row_(row), step_(step), view_(std::move(view)), finish_(std::move(finish)), next_(std::move(next))
{
}

FirstRowGuide::~FirstRowGuide()
{
    if (timer_) platform::clearTimeout(timer_);
}

void FirstRowGuide::indexChanged(std::int32_t previous, std::int32_t index)
{
    // Setting the same index again keeps what is pending; only a real move cancels it.
    if (previous != index) cancel();
    if (index != 0) return;
    const std::uint32_t serial = serial_;
    row_.callater(QZKitControl::Callater(&row_, [this, serial] {
        // The index is tested again because the row may have moved before the deferred call runs.
        if (serial == serial_ && row_.index() == 0 && view_) view_();
    }));
}

void FirstRowGuide::at(const QzListRender& row, double backgroundWidth, double backgroundHeight, double& x, double& y)
{
    const double u = Constants::uiScale();
    // With u = 1, a 600 by 162 background and a list at y 100, the point is x = 505, y = 100 + 81
    // - 8 = 173.
    x = backgroundWidth - 95 * u;
    const auto list = row.ownerList();
    y = list
            ? list->y() + backgroundHeight * 0.5 - 8 * u
            : backgroundHeight * 0.5 + 180 * Constants::RationScreenHeight + 2 * qz::common::QZUtil::numberDPITrans(10);
}

void FirstRowGuide::show(double backgroundWidth, double backgroundHeight)
{
    GuideManager& guide = GuideManager::getInstance();
    if (!guide.isNeedGuide(step_)) return;
    double x = 0, y = 0;
    at(row_, backgroundWidth, backgroundHeight, x, y);
    const std::uint32_t serial = serial_;
    shown_ = guide.showStepAt(step_, x, y, base::Callback<void()>(&row_, [this, serial] {
                                  if (serial == serial_ && shown_) finished();
                              }));
}

void FirstRowGuide::finished()
{
    // Cleared first, so a second call of the step's finishing action fails its shown_ test.
    shown_ = false;
    if (finish_) finish_();
    if (timer_) platform::clearTimeout(timer_);
    // Read after finish_ has run, so a cancel() made inside that action does not drop the next
    // step.
    const std::uint32_t serial = serial_;
    timer_ = platform::setTimeout(base::Callback<void()>(&row_,
                                                         [this, serial] {
                                                             // The timer has fired, so its id is forgotten before
                                                             // next_ runs and is not cleared later.
                                                             timer_ = 0;
                                                             if (serial == serial_ && next_) next_();
                                                         }),
                                  200);
}

void FirstRowGuide::cancel()
{
    ++serial_;
    shown_ = false;
    if (timer_) platform::clearTimeout(timer_);
    timer_ = 0;
}

} // namespace qz::ui::components::listRender
