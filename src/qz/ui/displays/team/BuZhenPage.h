#pragma once
// The battle order page "0201": the stored line-up ("teamRes") as one BuZhenCell row per member,
// top to bottom in battle order, over "win_bg" with Cancel and OK at the bottom.
//
// - Tapping a row picks it and shows the change buttons of all the others; tapping the picked row
//   again unpicks it and hides them; the body of a row that shows its button does nothing.
// - A row's "change" swaps its member with the picked row's and unpicks everything; with nothing
//   picked it changes nothing. Only the rows change: the stored line-up waits for the server.
// - OK sends 9/7 {role_list: the rows' role ids in row order} under the busy indicator (10 s) when
//   the order differs from the line-up's; the reply (TeamDataManager::onRearrangeTeam) moves on to
//   "01". An unchanged order, and Cancel, go back to "02" and send nothing.
//
// Rows: the step between rows is (row height + 3 × (8 − members)) × uiScale, so fewer members
// stand further apart; when the last row reaches below OK's top the buttons move to the middle of
// the space under it, or to the bottom edge when under 2 pixels are left. The same line-up object
// again lays out nothing; a member without a hero record shows an empty name and no aptitude.
//
// Ownership: owns its rows and buttons; releases its texture pool on dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::net::data::player {
class TeamRes;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::team {

class BuZhenCell;

class BuZhenPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_buzhen";

    explicit BuZhenPage(std::int32_t type = NORMAL);
    ~BuZhenPage() override;

    // The key is ignored: `data` is the line-up to show (a TeamRes, or its object form).
    void setData(std::string_view key, const base::Value& data) override;
    void touchEventHandle(engine::events::Event* event);
    void cellPosChangeHandle(engine::events::Event* event);
    void imgListFlatten();
    void dispose() override;

    const std::vector<std::shared_ptr<BuZhenCell>>& cells() const { return _cells; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& cancelButton() const { return _cancelBtn; }
    const std::shared_ptr<BuZhenCell>& selectCell() const { return _selectCell; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void layOut();
    void tapRow(const std::shared_ptr<BuZhenCell>& row);
    void pressOk();

    std::int32_t _poolid = -1;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<components::QZButton> _cancelBtn;
    std::shared_ptr<engine::display::Image> _bg;
    std::vector<std::shared_ptr<BuZhenCell>> _cells;
    base::Value _held = nullptr;
    std::shared_ptr<net::data::player::TeamRes> _data;
    base::Value _rolesDat;
    std::shared_ptr<BuZhenCell> _selectCell;
};

} // namespace qz::ui::displays::team
