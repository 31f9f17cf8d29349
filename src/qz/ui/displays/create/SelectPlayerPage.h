#pragma once
// The leader selection, page "08" (full-screen): three leader portraits of the atlas
// "ui_selectPlayer" side by side on black, each with its name above and a caption and an icon
// below. A touch that began on a portrait and ends (wherever) chooses it: the other two fade out
// in a second, then the chosen one; then the page hides and reports the chosen role id to the
// player creation manager (onSelectedPlayer), once, about two seconds after the touch.
//
// The role ids are the record "RoleCreate" of the table "Role", left to right. With fewer than
// three, a portrait without an id is not touchable (traced), so no role id 0 is ever reported.
// The fades leave the juggler when the page goes: a page left mid-fade reports nothing.
//
// The player creation manager completes the page switch itself: the page reports no swap.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}

namespace qz::ui::displays::create {

class SelectPlayerPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_selectPlayer";
    // Each fade's length, seconds.
    static constexpr double FADE_SECONDS = 1;

    SelectPlayerPage();
    ~SelectPlayerPage() override;

    void initialize() override;
    void initUI() override;
    // Nothing: the player creation manager reports the switch (swapComplete) itself.
    void swapPageComplete(bool fromCache = false) override;
    void dispose() override;

    virtual void onTouchPlayerHandler(engine::events::Event* event);

    // Role id of the leader chosen last; 0 until a portrait is chosen.
    std::int32_t playerId = 0;
    std::int32_t PLAYER_ID_1 = 0;
    std::int32_t PLAYER_ID_2 = 0;
    std::int32_t PLAYER_ID_3 = 0;

    // The portraits, left to right.
    const std::shared_ptr<engine::display::Image>& portrait(std::size_t i) const { return players_.at(i); }

private:
    void showEffect(const std::shared_ptr<engine::display::Image>& first,
                    const std::shared_ptr<engine::display::Image>& second,
                    const std::shared_ptr<engine::display::Image>& chosen);
    void onEffectEnd(const std::shared_ptr<engine::display::Image>& chosen);
    void onEffectHideEnd();
    void fade(const std::shared_ptr<engine::display::Image>& image, std::function<void()> then);
    void stopFades();

    std::array<std::shared_ptr<engine::display::Image>, 3> players_;
};

} // namespace qz::ui::displays::create
