#include "qz/ui/displays/pop/ContestPopWindows.h"

#include "qz/ui/data/Managers.h"
#include "qz/ui/data/XueZhanDataManager.h"

namespace qz::ui::displays::pop {

void XueZhanRankWindow::closeWindow()
{
    auto* manager = data::manager<data::XueZhanDataManager>();
    // Held across the close, which drops the manager's and the pop-up manager's hold.
    const auto self = manager ? manager->rankWindow() : nullptr;
    if (self.get() == this) {
        manager->closeRankWindow();
        return;
    }
    ArgumentPopWindow::closeWindow();
}

} // namespace qz::ui::displays::pop
