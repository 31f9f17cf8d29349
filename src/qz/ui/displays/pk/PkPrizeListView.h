#pragma once
// The arena page's prizes tab (tab 1): under the header "title" the player's points ("竞技积分：N",
// with "\n跨服积分：M" while the cross-server arena is open), the countdown to the prizes' next refresh
// ("奖励下次刷新时间：HH:MM:SS") and the refresh button (13/2 under the busy indicator), over the
// layered list of the prizes (PrizeElementRender) the arena data manager builds from the score.
//
// It shows the stored score ("ArenaScore") at once when there is one, else asks for it (13/4).
// Every score it takes (whatever the key) rebuilds the list while the view is on the stage and
// starts the countdown on the shared timer (every 10 ticks) when its `remain` is above 0: the
// seconds left are `remain` less the whole seconds since the arena data manager's `arenTime`, the
// moment the score arrived; at 0 it shows 00:00:00 once and stops, asking for nothing. The arena
// page stops it while it is cached (stopTimer); a score handed back restarts it from the same
// `arenTime`.
//
// Ownership: owns its header, texts, button and list; holds the texture pool it opened for the
// prizes' pictures.
#include "qz/ui/displays/pk/PkTabView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::arena {
class ArenaScore;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::pk {

class PkPrizeListView : public PkTabView {
public:
    static constexpr const char* ATLAS = "ui_pkprize";

    PkPrizeListView();
    ~PkPrizeListView() override;

    // The points text of a score.
    static std::string scoreText(const net::data::arena::ArenaScore& score);

    // A score (the record or its plain object), whatever the key.
    void setData(std::string_view key, const base::Value& data) override;
    void stopTimer() override;
    // The countdown's tick.
    void run();
    void createPrizeList();
    // The refresh button's touches.
    void touchEventHandle(engine::events::Event* event);
    // The pool's pictures have loaded: every layer of the list is flattened.
    void imgFlatten();

    const std::shared_ptr<net::data::arena::ArenaScore>& score() const { return _data; }
    const std::shared_ptr<engine::text::TextField>& nowScore() const { return _nowScore; }
    const std::shared_ptr<engine::text::TextField>& nextTime() const { return _nextTime; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& list() const
    {
        return _layerScrollContainer;
    }
    // Whether the countdown is on the shared timer.
    bool counting() const;

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::text::TextField> _nowScore;
    std::shared_ptr<engine::text::TextField> _nextTime;
    std::shared_ptr<components::QZButton> _btn;
    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Image> _titleBg;
    std::shared_ptr<net::data::arena::ArenaScore> _data;
    std::int32_t _seconds = 0;
};

} // namespace qz::ui::displays::pk
