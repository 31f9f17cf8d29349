#pragma once
// The collection book, page "0106": three tabs (heroes, equipment, skills), each a grid of every
// hero, equipment piece or skill of the game data in one LayerScrollContainer of WarBookItemRender
// entries, built the first time its tab is chosen (the campaign manager asks for the tab's history
// when none is stored) and rebuilt when "HistoryRes0", "1" or "2" arrives while the page is shown.
// Switching back to a built tab reuses its container. The page has no atlas of its own: it draws
// from the interface root's icon, head and equipment atlases. Its pictures load through its own
// pool, which flattens the shown containers' layers when it has loaded.
//
// Mended: an entry of width 0 (the hidden-head frame missing) gives one column, not a division by
// zero; a grid rebuilt for a history is put on the page only when its tab is the chosen one (a late
// history of another tab laid its grid over the shown one).
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace qz::ui::components {
class QZTitlePanel;
}

namespace qz::ui::displays::warbook {

class WarBookPage : public UIWindow {
public:
    using Container = std::shared_ptr<common::layerScrollController::LayerScrollContainer>;

    explicit WarBookPage(std::int32_t type = NORMAL);
    ~WarBookPage() override;

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const Container& lscRole() const { return _lscRole; }
    const Container& lscEquip() const { return _lscEquip; }
    const Container& lscSkill() const { return _lscSkill; }
    std::int32_t poolId() const { return _poolid; }

    void poolLoadComplete();
    void createLscRole();
    void createLscEquip();
    void createLscSkill();
    void tabBar_changeHandler();

    void dispose() override;

protected:
    void initialize() override;

private:
    void onRoleHistory(const base::Value& history);
    void onEquipHistory(const base::Value& history);
    void onSkillHistory(const base::Value& history);
    void onHistory(std::int32_t tab, const base::Value& history);
    // Builds the container of tab `tab` (0 heroes, 1 equipment, 2 skills) again and adds it.
    void createLsc(std::int32_t tab);
    Container& containerOf(std::int32_t tab);

    std::int32_t _poolid = 0;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    Container _lscRole;
    Container _lscEquip;
    Container _lscSkill;
};

} // namespace qz::ui::displays::warbook
