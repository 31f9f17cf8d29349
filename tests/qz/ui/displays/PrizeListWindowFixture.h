#pragma once
// A pop-up with a prize list (the sign-in and rebate windows) over the real data managers and the
// content's cell atlases: the window built and its list laid out, the rows that exist, the pop-ups
// closed after each test, and the manual clock stepped in 100 ms turns.
#include "qz/ui/components/GameCellsFixture.h"
#include "qz/ui/data/ManagerFixture.h"

#include "kit/core/PopUpManager.h"
#include "qz/ui/components/QzList.h"

#include <memory>
#include <vector>

namespace ui_test {

class PrizeListWindowTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        qz::common::Constants::RatioDPI = 1;
        putCellContent(tmp / "storage");
    }
    // After the tables are written: the game handle and the shared atlases.
    void startWithCells()
    {
        start();
        holder = onStage("atlases", kCellAtlases);
        settle();
        useCellAtlases(*holder);
    }
    void TearDown() override
    {
        while (!kit::core::PopUpManager::popUps().empty()) {
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        }
        holder.reset();
        ManagerTest::TearDown();
    }

    // The list of the window shown; null when none.
    virtual std::shared_ptr<qz::ui::components::QzList> shownList() const = 0;

    void layout()
    {
        for (int i = 0; i < 3; ++i) {
            settle();
            frame();
            if (const auto list = shownList()) list->validate();
        }
    }
    // The rows of type R that exist, in child order.
    template <class R>
    std::vector<std::shared_ptr<R>> rowsOf() const
    {
        std::vector<std::shared_ptr<R>> out;
        const auto list = shownList();
        if (!list) return out;
        for (std::int32_t i = 0;; ++i) {
            const auto child = list->getRenderByIndex(i);
            if (!child) break;
            if (auto row = std::dynamic_pointer_cast<R>(child)) out.push_back(row);
        }
        return out;
    }
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }

    std::shared_ptr<Probe> holder;
};

} // namespace ui_test
