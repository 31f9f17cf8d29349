#pragma once
// The pop-up that ends a broken connection to the game server, 300 design units high, without
// close button: title "提示", the error's text (LOST_CONNECTION for code 0) and
// one OK button. Made by name: [errCode, errMsg].
//
// Built, it plays the music "bg", hides the new-player guide's step and closes every other open
// pop-up (other disconnect pop-ups stay). OK, by code:
// - 3: the channel adapter switches account, and the pop-up closes; without an adapter the start
//   screen "00" is shown instead (traced);
// - 6, 7, 8: while fewer than five disconnect pop-ups were made in the run, the start screen "00"
//   is shown and, when the game client connects by itself, it is pointed at the configured game
//   server and connects; the pop-up closes. From the fifth on, a type-1 notice "温馨提示" whose
//   confirm leaves the game takes its place;
// - anything else: the game is left (NativeApplication::exit(0)); on an iOS channel, where the
//   system may ignore that, a black sheet that takes every touch covers the stage as well.
//
// The count of disconnect pop-ups made (disconnectedTimes) is a service: a reset of the services
// puts it back to 0.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class DisconnectPop : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* LOST_CONNECTION = "网络不给力，连接中断，请重新登录！";
    static constexpr const char* RETRY_TITLE = "温馨提示";
    static constexpr const char* RETRY_TEXT = "亲，重新连接多次失败，建议离开游戏，稍后片刻再继续游戏";
    // From this many pop-ups on, codes 6 to 8 no longer reconnect.
    static constexpr std::int32_t MAX_RECONNECTS = 5;

    explicit DisconnectPop(std::int32_t errCode = 0, const std::string& errMsg = "");

    // Made by name: [errCode, errMsg] (null or missing: 0 and "").
    void construct(const base::Value& args) override;

    // The disconnect pop-ups made since the services were set up.
    static std::int32_t disconnectedTimes();

    std::int32_t errCode() const { return _errCode; }
    const std::string& errMsg() const { return _errMsg; }
    const std::shared_ptr<engine::text::TextField>& text() const { return _txt; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btn; }

    // OK: what the code says (the event's current target must be the OK button).
    void onTrigger(engine::events::Event* event);

    void dispose() override;

    // Leaves the game: the native application exits; on an iOS channel a black sheet taking every
    // touch covers the stage too.
    static void exitGame();

protected:
    void configUI() override;

private:
    void reconnect();

    std::shared_ptr<engine::text::TextField> _txt;
    std::shared_ptr<components::QZButton> _btn;
    std::int32_t _errCode = 0;
    std::string _errMsg;
};

} // namespace qz::ui::displays::pop
