#pragma once
// The public notice bar along the top edge of the main screen. One instance for the run, from the
// game handle's instance cache; the interface root puts it on its frame board and gives it the
// stage's width. Public notices run across it from right to left, one behind the other, in two
// text slots inside a clip area over the background "notice_bg" of "ui_title".
//
// `addNotice` queues a notice (one with `rightNow` before those waiting, never interrupting the two
// slots) and starts the bar when it is built and on the stage; notices queued before then start
// once it is built. Each frame a slot moves `speed` (2 design units) left; a slot that has left at
// the left edge takes the next notice, or empties (an empty slot is a spacer the bar's width),
// and goes `notice_gap` (a third of the stage) behind the other. Once both slots are empty the bar
// falls idle: it stops listening to frames and puts the notice data manager's timed check on the
// shared timer (every 10 ticks, no call at once), which publishes the configured notices while
// nothing else runs.
//
// Ownership: owns its slots, clip area and background; its frame listener and timer entry end
// with it.
#include "qz/ui/displays/UIWindow.h"

#include <deque>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::net::data::message {
class MessageChat;
}

namespace qz::ui::displays::title {

class NoticeUI : public UIWindow {
public:
    using Notice = std::shared_ptr<net::data::message::MessageChat>;

    static constexpr const char* ATLAS = "ui_title";
    // Ticks of the shared timer between two timed checks while idle.
    static constexpr std::int32_t IDLE_CHECK_TICKS = 10;

    NoticeUI();

    // Set at construction: Constants::StageWidth / 3 and 2 x uiScale.
    const double notice_gap;
    const double speed;

    // A null notice is ignored.
    void addNotice(const Notice& msg);
    void startMove();
    void enterFrameHandler(engine::events::Event* event);

    bool isStart() const { return _isStart; }
    const std::deque<Notice>& notices() const { return _notices; }
    const std::shared_ptr<engine::text::TextField>& txt1() const { return _txt1; }
    const std::shared_ptr<engine::text::TextField>& txt2() const { return _txt2; }
    const std::shared_ptr<kit::controls::ScrollContainer>& clipArea() const { return clip_; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    // The slot takes the next notice, or empties when none waits.
    void fill(engine::text::TextField& slot);
    void stopFrames();

    std::shared_ptr<engine::text::TextField> _txt1;
    std::shared_ptr<engine::text::TextField> _txt2;
    std::deque<Notice> _notices;
    bool _isStart = false;
    std::shared_ptr<kit::controls::ScrollContainer> clip_;
    bool listening_ = false;
};

} // namespace qz::ui::displays::title
