#pragma once
// The robbery that took no fragment: a small pop-up titled "夺取残卷失败" with the reason, a close
// button and a retry that robs the remembered target again. Made by name with [robRes] (a
// CanjuanRobRes, or its fields as an object) and queued by the fragment data manager.
//
// | reply                        | reason                                                         |
// |------------------------------|----------------------------------------------------------------|
// | win 1, canjuan_id 0          | "队长队长，对手战败后立即逃之夭夭，追赶不及，未能获得残卷"       |
// | win 0                        | "败给对手，未能获取残卷"                                        |
// | any other                    | ""                                                             |
//
// The buttons act on a touch of the stage that ended. The retry with no will left asks for the
// will price and shows the busy indicator, staying open; with will it closes, then robs the target
// remembered before the close (the close forgets it; no target robs 0/0/0).
#include "qz/ui/components/SmallPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::canjuan {
class CanjuanRobRes;
}

namespace qz::ui::displays::pop {

class CanJuanFailPopWindow : public components::SmallPopupWindow, public data::MadeWithArguments {
public:
    CanJuanFailPopWindow();
    explicit CanJuanFailPopWindow(std::shared_ptr<net::data::canjuan::CanjuanRobRes> robRes);
    ~CanJuanFailPopWindow() override;

    // Made by name: [robRes]; written in the ordered log as "CanJuanFailPopWindow.new ARGS".
    void construct(const base::Value& args) override;

    // The reason shown for a reply (none: "").
    static std::string reasonFor(const net::data::canjuan::CanjuanRobRes* robRes);

    const std::shared_ptr<components::QZButton>& exitButton() const { return _btnExit; }
    const std::shared_ptr<components::QZButton>& reFightButton() const { return _btnReFight; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }

    // Forgets the remembered robbery target, then closes.
    void closeWindow() override;
    void dispose() override;

protected:
    void configUI() override;

private:
    void touchEventHandle(engine::events::Event* event);

    std::shared_ptr<components::QZButton> _btnExit;
    std::shared_ptr<components::QZButton> _btnReFight;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<net::data::canjuan::CanjuanRobRes> _data;
};

} // namespace qz::ui::displays::pop
