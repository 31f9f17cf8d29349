#pragma once
// The fight page's live damage ranking until it is built: under its real name, one labelled panel a
// row (PlaceholderPanel), stacked from the top, saying the row's place, player id and server,
// "DamageRankPanel #1 pid 10021 s1", so that the page shows which rows it would draw and in what
// order. No rows, no panels.
//
//   auto panel = base::make<DamageRankPanel>(KouYeManager::getDamageRankListData(ranking));
//
// Ownership: owns its panels.
#include "engine/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace qz::ui::displays::qiyu::kouye {

class PaiHangData;

class DamageRankPanel : public engine::display::Sprite {
public:
    // A row's height, design units.
    static constexpr double kRowHeight = 40;

    explicit DamageRankPanel(std::vector<std::shared_ptr<PaiHangData>> entries);
    ~DamageRankPanel() override;

    const std::vector<std::shared_ptr<PaiHangData>>& entries() const { return _entries; }
    // The panels' labels, top to bottom.
    std::vector<std::string> labels() const;

    void drawUI();
    // Takes the panels off; the rows stay.
    void removeDisplay();
    void dispose() override;

private:
    std::vector<std::shared_ptr<PaiHangData>> _entries;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _rows;
};

} // namespace qz::ui::displays::qiyu::kouye
