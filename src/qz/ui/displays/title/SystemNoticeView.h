#pragma once
// The short notice box over every screen: a framed text that rises while it fades in (1 s), fades
// out in place (2 s), then removes and disposes itself. The game handle makes one for each system
// notice and adds it to the stage with its design-unit y at 200; boxes neither stack nor queue.
//
// It draws from the shared icon atlas (GameUI::atlas_icon(), frame "kuangkuang"); a box added while
// that atlas is not loaded disposes itself and shows nothing. A text wider than the box wraps and
// the frame grows with it.
//
// Ownership: owns its frame, text and tweens; the juggler holds the running tween.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::animation {
class Tween;
}
namespace engine::text {
class TextField;
}
namespace kit::display {
class Scale9Image;
}

namespace qz::ui::displays::title {

class SystemNoticeView : public components::QZKitControl {
public:
    static constexpr double NOTICE_WIDTH = 600;
    static constexpr double NOTICE_HEHGHT = 40;

    explicit SystemNoticeView(std::string msg = {});

    const std::string& msg() const { return _msg; }
    const std::shared_ptr<engine::text::TextField>& text() const { return _txt; }
    const std::shared_ptr<kit::display::Scale9Image>& frame() const { return _bg; }

    // 0: the fade-in has ended, the fade-out starts; 1: the fade-out has ended, the box goes.
    void onTweenComplete(std::int32_t step);

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::string _msg;
    std::shared_ptr<kit::display::Scale9Image> _bg;
    std::shared_ptr<engine::text::TextField> _txt;
    std::shared_ptr<engine::animation::Tween> _tweenUp;
    std::shared_ptr<engine::animation::Tween> _tweenHide;
};

} // namespace qz::ui::displays::title
