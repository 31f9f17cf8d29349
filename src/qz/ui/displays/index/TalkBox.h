#pragma once
// The home page's chat ticker: one chat line at a time in a speech bubble whose pointer stands
// over the home page's chat button. A line holds at full opacity for HOLD_SECONDS, then fades out
// over FADE_SECONDS; lines that come meanwhile wait, oldest first, and the next starts the moment
// the last has faded. After the last line the ticker stays transparent, keeping its text, until
// the next line.
//
// The bubble grows upward from the pointer to fit a line of several rows. At most QUEUE_LINES lines
// wait (the chat lists' own bound); a line beyond that drops the oldest waiting one.
//
// The home page makes it on the first chat line with the atlas "ui_index" and places it at its
// chat button's y (x 0); the pointer's foot is at the ticker's origin.
//
// Ownership: owns its pointer, bubble, text and both tweens; the juggler holds the running tween,
// and dispose takes both off it.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::display {
class Scale9Image;
}

namespace qz::ui::displays::index {

class TalkBox : public components::QZKitControl {
public:
    using Line = game::dataCenter::managers::Rec<net::data::message::MessageChat>;

    static constexpr double HOLD_SECONDS = 2;
    static constexpr double FADE_SECONDS = 4;
    static constexpr std::size_t QUEUE_LINES = 12;

    explicit TalkBox(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);

    // Set while a line is held or fading.
    bool isTalking = false;

    // Shows the line now, or queues it while another is shown.
    void onMessageChat(const Line& chat);
    // 0: the hold has ended, the fade starts; otherwise the fade has ended and the next line, if
    // any, starts.
    void onTweenComplete(std::int32_t phase);

    // The name, "(VIPn)" when the level is not 0, ":" and the message.
    static std::string lineText(const net::data::message::MessageChat& chat);

    const std::deque<Line>& quene() const { return quene_; }
    const std::shared_ptr<engine::display::Image>& pointer() const { return _point; }
    const std::shared_ptr<kit::display::Scale9Image>& bubble() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }
    // The current line's hold and fade; null when no line is shown.
    const std::shared_ptr<engine::animation::Tween>& tweenUp() const { return _tweenUp; }
    const std::shared_ptr<engine::animation::Tween>& tweenHide() const { return _tweenHide; }

    void dispose() override;

private:
    void stopTweens();

    std::deque<Line> quene_;
    std::shared_ptr<engine::display::Image> _point;
    std::shared_ptr<kit::display::Scale9Image> _bg;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<engine::animation::Tween> _tweenUp;
    std::shared_ptr<engine::animation::Tween> _tweenHide;
};

} // namespace qz::ui::displays::index
