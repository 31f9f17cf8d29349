#pragma once
// The queue of panels the back key closes, newest first. A closable panel joins it when it is made
// and leaves it in its dispose:
//
//   AdvertPop::AdvertPop() { ReturnPanelHandler::inst().addToQueue(*this); }
//   void AdvertPop::returnToLastPnl() { closeWindow(); }      // as its close button
//   void AdvertPop::dispose()
//   {
//       ReturnPanelHandler::inst().removeFromQueue(*this);
//       QZPopupWindow::dispose();
//   }
//
// One back key is one removeOne(): an open web payment view closes first and alone; otherwise the
// newest panel leaves the queue and then its returnToLastPnl() runs, so its own removeFromQueue
// finds nothing. The result says whether something was closed (true also when the panel's
// operation closed nothing); false sends the key on to the game root, which asks about leaving.
//
// The queue holds its panels weakly, by their lifetime tokens: a panel destroyed without leaving
// it is passed over (traced) and never called. It has no length limit and no duplicate check: a
// panel queued twice is reached twice. A panel must be a base::Object (every control is); any
// other is refused with ArgumentError.
//
// The instance is a service (qz/common/Services.h); its constructor refuses nothing.
#include "base/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qz::ui::common {

class IReturnable;

class ReturnPanelHandler {
public:
    static ReturnPanelHandler& inst();

    // Appends the panel at the newest end.
    void addToQueue(IReturnable& panel);
    // Takes out the oldest entry that is this panel; a panel not queued changes nothing.
    void removeFromQueue(const IReturnable& panel);
    // One step of the back key (see above).
    bool removeOne();
    // What the web payment view runs once the payment completed, after closing itself:
    // removeOne() until it returns false, at most as many times as entries were queued when it
    // began, plus one for an open web view, so that a panel that queues itself again while it
    // closes cannot hold the loop.
    void removeAll();

    // Entries queued, gone panels included.
    std::size_t size() const { return queue_.size(); }

private:
    struct Entry {
        IReturnable* panel;
        std::shared_ptr<base::LifetimeToken> token;
    };

    std::vector<Entry> queue_; // oldest first
};

} // namespace qz::ui::common
