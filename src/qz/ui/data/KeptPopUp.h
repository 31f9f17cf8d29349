#pragma once
// A manager's hold on a pop-up it opened and may call again (a confirmation whose count it
// refreshes, the open transfer window): weak, and live only while the pop-up is open, so a window
// that was closed by any road is never called.
//
//   KeptPopUp<NoticePopWindow2Calls> confirmation_;
//   confirmation_.keep(window);
//   if (auto open = confirmation_.get()) open->updateNum();
//
// `Calls` is the small interface through which the manager calls the pop-up (ScreenCalls.h); a
// pop-up that does not have it is held but never given out.
#include "engine/display/DisplayObject.h"
#include "kit/core/PopUpManager.h"

#include <memory>

namespace qz::ui::data {

template <class Calls>
class KeptPopUp {
public:
    void keep(const std::shared_ptr<engine::display::DisplayObject>& popUp) { popUp_ = popUp; }
    void forget() { popUp_.reset(); }

    // The pop-up while it is open, as its calls; null once it is closed or gone.
    std::shared_ptr<Calls> get() const
    {
        const auto popUp = open();
        return popUp ? std::dynamic_pointer_cast<Calls>(popUp) : nullptr;
    }
    // The pop-up while it is open; null once it is closed or gone.
    std::shared_ptr<engine::display::DisplayObject> open() const
    {
        auto popUp = popUp_.lock();
        return popUp && kit::core::PopUpManager::isPopUp(popUp.get()) ? popUp : nullptr;
    }
    explicit operator bool() const { return open() != nullptr; }

private:
    std::weak_ptr<engine::display::DisplayObject> popUp_;
};

} // namespace qz::ui::data
