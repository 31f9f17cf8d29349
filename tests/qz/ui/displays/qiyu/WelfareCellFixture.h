#pragma once
// The welfare pages' tests: one cell of class Cell opened alone on the stage over the real data
// managers (ManagerTest), with the hub's page height set, and rows of class Row made for the
// records its list holds, as the list makes them, or the rows the list made, for taps.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/ui/components/GameCellsFixture.h"

#include "kit/data/ListCollection.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/QiYuDataManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

template <class Cell, class Row>
class WelfareCellTest : public ManagerTest {
protected:
    void TearDown() override
    {
        rows.clear();
        if (cell) cell->removeFromParent(true);
        cell.reset();
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }

    Cell& alone()
    {
        cell = base::make<Cell>();
        stage->addChild(cell);
        settle();
        return *cell;
    }
    // Rows made for the records the cell's list holds now, on the stage. They stand at the stage's
    // origin, each over the last: for what a row shows, not for taps (rowsOfList is for those).
    std::vector<std::shared_ptr<Row>> shownRows()
    {
        rows.clear();
        const auto provider = cell->list()->dataProvider();
        for (std::int32_t i = 0; provider && i < provider->length(); ++i) {
            auto row = base::make<Row>();
            row->setData(provider->getItemAt(i));
            stage->addChild(row);
            rows.push_back(row);
        }
        return rows;
    }
    // The rows the cell's list made, where the player sees them, in record order; after a frame, so
    // that the list has laid out the rows of its latest records.
    std::vector<std::shared_ptr<Row>> rowsOfList()
    {
        frame();
        std::vector<std::shared_ptr<Row>> out;
        for (std::int32_t i = 0; const auto made = cell->list()->getRenderByIndex(i); ++i) {
            if (auto row = std::dynamic_pointer_cast<Row>(made)) out.push_back(row);
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    // The shared atlases of the game-object cells among `names` (put in storage by the test) and
    // the hero records, as the interface root has them in place before any page: an icon without
    // them has no frame nor picture, and a tap on it meets what lies under it.
    void shareCellAtlases(std::vector<std::string> names)
    {
        cellAtlases = onStage("cells", std::move(names));
        settle();
        useCellAtlases(*cellAtlases);
    }
    // The system notices written since the mark.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : log())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }

    std::shared_ptr<Cell> cell;
    std::vector<std::shared_ptr<Row>> rows;
    std::shared_ptr<Probe> cellAtlases;
};

} // namespace ui_test
