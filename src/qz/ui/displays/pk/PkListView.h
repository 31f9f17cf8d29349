#pragma once
// The arena page's first tab: the status line (the player's rank and remaining challenges), the
// title picture "pk_desc" and the ranking list of arena rows (PkListRender), built from the arena
// panel ("AreanPanelData") by the arena data manager: the top players, the players who beat the
// player, the challenge targets, the player's own row and the players below. The rows' buttons run
// the challenge flow (PkListRender).
//
// It asks for the panel (13/1) when it first reaches the stage, before its atlas has loaded, and
// again on every later addition (its tab chosen again, the page back from the cache). A panel is
// kept whenever it comes; it is drawn only while "ui_pk" is loaded and the view is on the stage:
// the status line, the rows anew, and the list scrolled to the player's own row (its index times
// 150 design units). Built with no panel come yet, it draws the one stored under "AreanPanelData"
// when there is one (an earlier visit's, the page made anew): the answer to its request, which
// replaces a stored panel, is delivered only a second later. A count of challenges (after a
// challenge item is used) rewrites the status line only.
//
// Status line: "当前排名：" + rank + "         当前剩余挑战次数：" + challenges (nine spaces), the
// rank as the plain decimal of the number; "当前排名：0         当前剩余挑战次数：0" before a panel.
//
// Ownership: owns its status line, title picture and list; holds the texture pool it opened for
// the rows' pictures.
#include "qz/ui/displays/pk/PkTabView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::arena {
class ArenaPanel;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::pk {

class PkListView : public PkTabView {
public:
    static constexpr const char* ATLAS = "ui_pk";
    static constexpr const char* PANEL_KEY = "AreanPanelData";

    PkListView();
    ~PkListView() override;

    // The status line for a rank and a count of challenges.
    static std::string stateText(double rank, std::int32_t challenge);

    // "AreanPanelData" with a panel (the record or its plain object); anything else is ignored.
    void setData(std::string_view key, const base::Value& data) override;
    void updateChallenge(const Challenge& challenge) override;
    // The pool's pictures have loaded: the rows are flattened.
    void imgLoaded();

    const std::shared_ptr<net::data::arena::ArenaPanel>& panel() const { return _data; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<engine::display::Image>& titleDesc() const { return _titleDesc; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    std::int32_t poolid() const { return _poolid; }

    void reAddToStage() override;
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void showState();
    // The held panel into the status line and the rows (the atlas loaded, on the stage).
    void showPanel();

    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<net::data::arena::ArenaPanel> _data;
    std::int32_t _poolid = 0;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::display::Image> _titleDesc;
};

} // namespace qz::ui::displays::pk
