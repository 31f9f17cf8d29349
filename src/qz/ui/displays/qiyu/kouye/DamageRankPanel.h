#pragma once
// The fight page's live damage ranking: one line per entry, top to bottom, each of the place and the
// name joined by a point ("1.青山"), the level icon 50 units right of it, the level 5 units after
// the icon and the damage 50 units after the level, as written ("123456", never grouped), all in
// 0xFFFF66 at FontSize::NORMAL. Line i starts at i times its height, the height of its name text on
// one line across the stage. The panel is drawn once, at construction, and flattened, its icons
// below its texts (one batch for the icons, not an icon and a text page by turns a line); the fight
// page makes a new one for every ranking and disposes the old.
//
//   auto panel = base::make<DamageRankPanel>(KouYeManager::getDamageRankListData(ranking));
//
// No entries draw an empty panel, no vector (nullopt) nothing; a null entry gets no line. The panel
// has no limit and no scrolling of its own: its host scrolls it.
//
// Ownership: owns its lines' display objects, four an entry, kept in displays() in the order they
// were added; removeDisplay disposes them and leaves null in their places, so that it may run again
// (and dispose after it) without touching what is gone.
#include "engine/display/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qz::ui::displays::qiyu::kouye {

class PaiHangData;

class DamageRankPanel : public engine::display::Sprite {
public:
    using Entries = std::vector<std::shared_ptr<PaiHangData>>;

    explicit DamageRankPanel(std::optional<Entries> data);
    ~DamageRankPanel() override;

    const std::optional<Entries>& entries() const { return _dgData; }
    // Name text, icon, level text and damage text of each line, in order; null once removed.
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& displays() const { return _disArr; }
    // Each line's texts, "NAME LEVEL DAMAGE" ("1.青山 45 123456"), for the lines still shown.
    std::vector<std::string> lines() const;

    void drawUI();
    void removeDisplay();
    void dispose() override;

private:
    std::optional<Entries> _dgData;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _disArr;
};

} // namespace qz::ui::displays::qiyu::kouye
