#pragma once
// The arena page's cross-server tab (tab 2): the status line ("当前排名：R         当前剩余挑战次数：C",
// as the ranking's), the description "kuafupk_desc", the inspire button (its touch that ends asks
// for the inspiration's status, 13/24, whose answer opens the inspire window), the list of
// KuaFuPkListRender rows from the cross-server panel ("kuaFuPkPlayer") and the jump button, which
// rebuilds the list from the panel held and scrolls it to the player's own row (its index times 150
// design units), hiding itself until the next data.
//
// It asks for the panel (13/21) when it first reaches the stage, before its atlas has loaded, and
// again on every later addition. A panel is kept whenever it comes and drawn only while "ui_pk" is
// loaded and the view is on the stage; a panel of a closed arena (`open` 0) hides the inspire
// button for the view's life. A count of challenges (after a challenge item is used) rewrites the
// status line only.
//
// Ownership: owns its status line, description, buttons and list; holds the texture pool it opened
// for the rows' heads.
#include "qz/ui/displays/pk/PkTabView.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::data {
class ListCollection;
}
namespace qz::net::data::arena {
class ArenaPanel;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::kuafu {

class KuaFuPkView : public pk::PkTabView {
public:
    static constexpr const char* ATLAS = "ui_pk";

    KuaFuPkView();
    ~KuaFuPkView() override;

    // "kuaFuPkPlayer" with a panel (the record or its plain object) is taken; every key shows the
    // jump button again.
    void setData(std::string_view key, const base::Value& data) override;
    void updateChallenge(const Challenge& challenge) override;
    void downHandler(engine::events::Event* event);
    void jiliHandler(engine::events::Event* event);
    // The pool's pictures have loaded: the rows are flattened.
    void imgLoaded();

    const std::shared_ptr<net::data::arena::ArenaPanel>& panel() const { return _data; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<engine::display::Image>& titleDesc() const { return _titleDesc; }
    const std::shared_ptr<components::QZButton>& jiliBtn() const { return _jiliBtn; }
    const std::shared_ptr<components::QZButton>& downBtn() const { return _downBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

    void reAddToStage() override;
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void showState();
    // The rows of the panel held, shown; false when there are none to show.
    bool showRows();

    std::int32_t _poolid = 0;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<net::data::arena::ArenaPanel> _data;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::display::Image> _titleDesc;
    std::shared_ptr<components::QZButton> _jiliBtn;
    std::shared_ptr<components::QZButton> _downBtn;
    std::shared_ptr<kit::data::ListCollection> listData;
};

} // namespace qz::ui::displays::kuafu
