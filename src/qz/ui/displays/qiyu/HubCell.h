#pragma once
// A base for the event hubs' cells that ends, once and in one place, what a cell runs besides its
// display: its client countdown (CellCountdown) stops when the list strips the cell
// (removeDisExceptData), when the hub goes into the page cache (addToCache) and at dispose, and
// resumes from its anchor when the hub comes back (resetCacheView); its texture pool (the pool of
// the pictures it loads on demand, taken on first use) is given back once, at dispose.
//
//   void ZhiDianCell::drawZhiDianView()
//   {
//       countdown(CellCountdown::kTutoring, CellCountdown::Step(this, &ZhiDianCell::updateTime))
//           .start(_data.time, manager.zhiDianQueryTime);
//   }
//
// Ownership: owns its countdown.
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/displays/qiyu/CellCountdown.h"

#include <cstdint>
#include <memory>

namespace qz::ui::displays::qiyu {

class HubCell : public components::QzLayerPageListRender {
public:
    explicit HubCell(bool touchable = false);
    ~HubCell() override;

    void removeDisExceptData() override;
    void addToCache() override;
    void resetCacheView() override;
    void dispose() override;

    // The countdown; null until the cell made one.
    const std::shared_ptr<CellCountdown>& currentCountdown() const { return countdown_; }
    // The texture pool's index; -1 until taken or once given back.
    std::int32_t heldPool() const { return poolId_; }

protected:
    // The cell's countdown, made on first use with this rule and step (later calls return it).
    CellCountdown& countdown(CellCountdown::Rule rule, CellCountdown::Step step);
    // The texture pool of the cell's pictures, taken on first use (`loaded` runs when the pool's
    // pictures are in); -1 after dispose.
    std::int32_t poolId(base::Callback<void()> loaded = nullptr);
    // For initialize: a cell opened alone (not a page of a list) is built at once, in the stage
    // width and `heightUnits` design units.
    void frameWhenAlone(double heightUnits);
    // The hub's page height (QiYuDataManager::pageHeight) once a hub set it, else the cell's frame.
    double hubPageHeight() const;

private:
    std::shared_ptr<CellCountdown> countdown_;
    std::int32_t poolId_ = -1;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::qiyu
