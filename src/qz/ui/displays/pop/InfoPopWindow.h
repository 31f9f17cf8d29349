#pragma once
// The player state pop-up ("基础信息", 810 u high) that the stamina recovery query opens,
// InfoPopWindow(atlas, answer): on "info_bg" of "ui_info_bg", the team name, the account id (its
// last four characters after "****": it also signs the account requests), the
// VIP badge ("icon_vip" + level of the atlas given, none at VIP 0), level, line-up size, yuanbao,
// silver, stamina and will against the level's caps, and four countdowns from the one answer: the
// next stamina point, full stamina, the next will point and full will. OK (an ended touch) or the
// close button closes it.
//
// Each countdown with more than 0 seconds is a TimerManager registration (10 ticks: once a second,
// the first a second after the build) measured on the loop's millisecond clock (getTimer): a tick
// shows the seconds before taking off the whole seconds since the previous tick, so a line lags a
// tick behind and a tick under 1000 ms takes nothing off. A next-point countdown that reaches 0
// while its energy is not full starts again at 1800; it ends with the full one. Without a player
// record only the title, the background and OK are built and nothing counts.
//
// The ticks end with the close and with the disposal, so a window closed with every other pop-up
// (the disconnect pop-up) leaves none running. Made by name with [atlas or null, answer] (a
// TiliRecoverRes or an object of its four fields), "InfoPopWindow.new ARGS" written in the ordered
// log with the atlas as "atlas".
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <array>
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
namespace qz::net::data::player {
class PlayerData;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::pop {

class InfoPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_info_bg";
    // The seconds a point of stamina or will takes to come back.
    static constexpr double POINT_SECONDS = 1800;

    explicit InfoPopWindow(std::shared_ptr<engine::textures::TextureAtlas> atlas = nullptr,
                           base::Value res = base::Value());
    ~InfoPopWindow() override;

    // Made by name: [atlas or null, answer].
    void construct(const base::Value& args) override;

    const std::shared_ptr<engine::textures::TextureAtlas>& atlas() const { return _vipatlas; }
    const base::Value& res() const { return _timeData; }

    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& teamNameLabel() const { return _teamNameLabel; }
    const std::shared_ptr<engine::text::TextField>& teamIdLabel() const { return _teamIdLabel; }
    const std::shared_ptr<engine::display::Image>& vipImage() const { return _vipImage; }
    const std::shared_ptr<components::QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<components::QZIconLabel>& fightplayerLabel() const { return _fightplayerLabel; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return _goldLabel; }
    const std::shared_ptr<components::QZIconLabel>& silverLabel() const { return _silverLabel; }
    const std::shared_ptr<components::QZIconLabel>& strengthLabel() const { return _strengthLabel; }
    const std::shared_ptr<components::QZIconLabel>& breathLabel() const { return _breathLabel; }
    // The countdown lines: next stamina point, full stamina, next will point, full will.
    const std::shared_ptr<engine::text::TextField>& strengSubLabel() const { return _strengSubLabel; }
    const std::shared_ptr<engine::text::TextField>& strengSubLabel2() const { return _strengSubLabel2; }
    const std::shared_ptr<engine::text::TextField>& breathSubLabel() const { return _breathSubLabel; }
    const std::shared_ptr<engine::text::TextField>& breathSubLabel2() const { return _breathSubLabel2; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    // How many of the four countdowns are registered with the shared timer.
    std::int32_t runningCountdowns() const;

    void onTrigger(engine::events::Event* event);
    void closeWindow() override;
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    // One countdown: seconds left, the clock at the previous tick and at this one (ms).
    struct Countdown {
        double time;
        double startTime;
        double endTime;
    };
    enum Which : std::size_t { NEXT_TILI, FULL_TILI, NEXT_BREATH, FULL_BREATH };

    void stareTime();
    void updateNextStrengTime();
    void updateFullStrengTime();
    void updateNextBreathTime();
    void updateFullBreathTime();
    // A tick of countdown `which`: a next-point one restarts from its full one, a full one ends at 0.
    void tick(Which which);
    void updateView();
    void showvip(std::int32_t vip);
    void stopTicks();

    std::shared_ptr<engine::text::TextField> _teamNameLabel;
    std::shared_ptr<engine::text::TextField> _teamIdLabel;
    std::shared_ptr<components::QZIconLabel> _goldLabel;
    std::shared_ptr<components::QZIconLabel> _silverLabel;
    std::shared_ptr<components::QZIconLabel> _breathLabel;
    std::shared_ptr<components::QZIconLabel> _strengthLabel;
    std::shared_ptr<components::QZIconLabel> _fightplayerLabel;
    std::shared_ptr<components::QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _vipImage;
    std::shared_ptr<engine::textures::TextureAtlas> _vipatlas;
    std::shared_ptr<net::data::player::PlayerData> _data;
    base::Value _timeData;
    std::shared_ptr<engine::text::TextField> _strengSubLabel2;
    std::shared_ptr<engine::text::TextField> _strengSubLabel;
    std::shared_ptr<engine::text::TextField> _breathSubLabel;
    std::shared_ptr<engine::text::TextField> _breathSubLabel2;
    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<engine::display::Image> _bg;
    // Next stamina, full stamina, next will, full will; all NaN until the build.
    std::array<Countdown, 4> _countdowns;
    base::Value _limit;
};

} // namespace qz::ui::displays::pop
