#pragma once
// The one client countdown of the event cells: the seconds a record gave, anchored on the
// millisecond clock (platform::getTimer) when the record arrived. A step runs at once on start and
// then every second on the shared 100 ms timer (TimerManager, 10 ticks); each step computes the
// seconds left from the anchor, so late ticks and time spent in the page cache add no error.
//
//   countdown_.start(record.time, manager.zhiDianQueryTime);   // steps at once
//   void step(std::int32_t left) { timeField_->setText(...); } // the countdown's callback
//
// How a cell counts is its Rule: which fraction is dropped, whether the first step (at once)
// already counts a second, and the last value shown, after which the countdown ends on its own.
// It also ends with stop() (a cell calls it on removeDisExceptData, addToCache and dispose; a
// HubCell does it for its countdown) and when the object goes; resume() after the page cache
// starts it again from the same anchor.
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>

namespace qz::ui::displays::qiyu {

class CellCountdown final : public base::Object {
public:
    struct Rule {
        // true: the fraction of the elapsed seconds is dropped (S − int(elapsed));
        // false: the fraction of the seconds left is (int(S − elapsed)).
        bool dropElapsedFraction;
        // Seconds every step counts on top of the elapsed time: 1 when the first step, at once,
        // already shows one second less.
        std::int32_t firstStepLess;
        // The last value a step shows; the countdown ends after it.
        std::int32_t last;
    };
    // Tutoring: a page drawn with n seconds left shows n − 1 at once and thanks after 0 (−1).
    static constexpr Rule kTutoring{true, 1, -1};
    // The lucky cat: int(endTime − elapsed) − 1 at once, ends at 0.
    static constexpr Rule kLuckyCat{false, 1, 0};
    // The world boss: the whole seconds elapsed, n at once, ends at 0.
    static constexpr Rule kWorldBoss{true, 0, 0};

    using Step = base::Callback<void(std::int32_t)>;

    CellCountdown(Rule rule, Step step);
    ~CellCountdown() override;

    // Anchors on `seconds` given at `arrivedMs` and starts (a step at once).
    void start(double seconds, double arrivedMs);
    // Starts again from the anchor (after the page cache); nothing before a start or once ended.
    void resume();
    // Ends the timer entry; the anchor stays for resume().
    void stop();

    bool running() const { return running_; }
    // Whether it has shown its last value.
    bool ended() const { return ended_; }
    // The seconds left by the rule, at this moment.
    std::int32_t left() const;

private:
    void onTick();

    Rule rule_;
    Step step_;
    double seconds_ = 0;
    double anchorMs_ = 0;
    bool anchored_ = false;
    bool running_ = false;
    bool ended_ = false;
};

} // namespace qz::ui::displays::qiyu
