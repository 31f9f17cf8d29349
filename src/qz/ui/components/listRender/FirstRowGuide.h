#pragma once
// The guide step the first row of a picker list shows: scheduled for the next frame when the row
// is given index 0, shown only while the guide needs the step, at the row's point (see at()); when
// the player finishes it, the row's own action runs and, 200 ms later, the page's next step.
//
// Every pending part (the deferred check, the step's finishing action, the 200 ms timer) belongs to
// the row as it was when it was scheduled: cancel() drops them all, and the row calls it when it is
// disposed, moved to another index or given another record, so the guide never acts on a reused
// row.
#include "base/Callback.h"

#include <cstdint>

namespace qz::ui::components {
class QzListRender;
}

namespace qz::ui::components::listRender {

class FirstRowGuide {
public:
    // `view` is the row's showGuideView (which calls show), `finish` the row's action when the step
    // is done, `next` asks the page for its next step.
    FirstRowGuide(QzListRender& row, std::int32_t step, base::Callback<void()> view, base::Callback<void()> finish,
                  base::Callback<void()> next);
    ~FirstRowGuide();
    FirstRowGuide(const FirstRowGuide&) = delete;
    FirstRowGuide& operator=(const FirstRowGuide&) = delete;

    // The row took index `index` (after the base stored it).
    void indexChanged(std::int32_t previous, std::int32_t index);
    // Shows the step at the row's point when the guide needs it.
    void show(double backgroundWidth, double backgroundHeight);
    // The step is done: the row's action, then the page's next step 200 ms later.
    void finished();
    void cancel();

    // The ring's point: x = background width - 95 u; y = the owner list's y + background height / 2
    // - 8 u, or, without an owner, background height / 2 + 180 screen-height units + twice the
    // pixels of 10 design points.
    static void at(const QzListRender& row, double backgroundWidth, double backgroundHeight, double& x, double& y);

private:
    QzListRender& row_;
    std::int32_t step_;
    base::Callback<void()> view_;
    base::Callback<void()> finish_;
    base::Callback<void()> next_;
    // Moves on at every cancel: a deferred check, finishing action or timer of an older serial is
    // stale.
    std::uint32_t serial_ = 0;
    bool shown_ = false;
    std::uint32_t timer_ = 0;
};

} // namespace qz::ui::components::listRender
