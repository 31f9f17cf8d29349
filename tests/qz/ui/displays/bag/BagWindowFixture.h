#pragma once
// The item pop-ups as the game opens them: the managers' fixture (the directory with the bag
// package's screens, the real managers, a recording shell, the network client) with the content
// build's atlases, tables and per-id pictures, and a window shown modal and stepped until built.
#include "qz/ui/data/ManagerFixture.h"

#include "kit/core/PopUpManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"

#include <memory>

namespace ui_test {

class BagWindowTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_item_info", "ui_bag"}) putContentAtlas(tmp / "storage", atlas);
        for (const char* table :
             {"TeShu", "LiBao", "FuZhu", "ZhuangBei", "Skill", "Stone", "Spirit", "TuoBen", "Role"}) {
            putContentTable(tmp / "storage", table);
        }
        putContentPictures(tmp / "storage");
        start();
    }

    // The window shown modal and stepped until built (its atlases in, its deferred layout done).
    template <class Window>
    std::shared_ptr<Window> show(std::shared_ptr<Window> window)
    {
        const std::size_t from = traces.size();
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        step();
        for (std::size_t i = from; i < traces.size(); ++i) {
            EXPECT_EQ(traces[i].find(": no region \""), std::string::npos) << traces[i];
        }
        return window;
    }
    void step(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }
    // Every pop-up closed (disposed).
    static void closeAll()
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    static std::size_t pools() { return qz::common::image::ResTexturePool::getInstance().pools().size(); }
};

} // namespace ui_test
