#pragma once
// The waterfall training cell's view while a member is in seclusion and once the time is over: the
// member's head and its talent skill side by side over "xiulianzhongbg", and either the training
// view (three light sets looping left circle, line, right circle; the caption "xiulianzhong"; a bar
// of the "Biguan" training time, maximum 0 without the record; the time left "hh:mm:ss") or the
// finished view (the caption "xiulianwancheng" and the collect button, which sends 3/22 and leaves
// the pane as it is until the cell replaces it).
//
// The countdown follows the millisecond clock: every second on the shared 100 ms timer (the first
// a second after the start) the time since the last step is taken off, so late ticks lose no time;
// the view turns finished at the step that reaches 0. A training update while training keeps the
// lights, bar and label and only sets the time left and the clock base again; the timer runs
// exactly while the label exists.
//
// The light sets' end callbacks are detached before they are cleared (finished view, dispose), so
// that an end reported by the clear starts no set of a pane going away.
//
// Ownership: owns its pictures, icons, lights (and their containers), bar, label and button; the
// texture pool of its two icons is given back at dispose.
#include "base/Callback.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::controls {
class ProgressBar;
}
namespace qz::net::data::player {
class RoleBiguanRes;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu::xiulian {

class XiuLianPane : public engine::display::Sprite {
public:
    static constexpr std::int32_t XIULIAN_ZHONG = 1;
    static constexpr std::int32_t XIULIAN_COMPLETE = 2;

    XiuLianPane(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t type,
                std::shared_ptr<net::data::player::RoleBiguanRes> data);
    ~XiuLianPane() override;

    void dispose() override;
    // XIULIAN_COMPLETE: the finished view; XIULIAN_ZHONG: the training view; others: the record only.
    void updateView(std::int32_t type, std::shared_ptr<net::data::player::RoleBiguanRes> data);
    void imgFlatten();
    void righteffectstop(std::int32_t index);
    void righteffectLoadOk();
    void hengxianeffectstop(std::int32_t index);
    void hengxianeffectLoadOk();
    void lefteffectstop(std::int32_t index);
    void lefteffectLoadOk();
    // One step of the countdown (every second on the shared timer).
    void updateTime();
    void onlistener(engine::events::Event* event);

    const std::shared_ptr<engine::display::Sprite>& skillCell() const { return _skillCell; }
    const std::shared_ptr<engine::display::Sprite>& skillCell2() const { return _skillCell2; }
    const std::shared_ptr<skills::effects::EffectSet>& leftQuanQuan() const { return _leftQuanQuan; }
    const std::shared_ptr<skills::effects::EffectSet>& rightQuanQuan() const { return _rightQuanQuan; }
    const std::shared_ptr<skills::effects::EffectSet>& hengxian() const { return _hengxian; }
    const std::shared_ptr<engine::display::Image>& xiulianzhong() const { return _xiulianzhong; }
    const std::shared_ptr<kit::controls::ProgressBar>& xiulianJindu() const { return _xiulianJindu; }
    const std::shared_ptr<engine::display::Image>& jinduMaskImg() const { return _jinduMaskImg; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }
    const std::shared_ptr<engine::display::Image>& completeImg() const { return _completeImg; }
    const std::shared_ptr<components::QZButton>& completeBtn() const { return _completeBtn; }
    double totalTime() const { return _totalTime; }
    std::int32_t poolid() const { return _poolid; }

private:
    void initDoView(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    void initCompleteView(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    std::shared_ptr<engine::display::Sprite> getSkillIcon(std::int32_t id,
                                                          const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                          bool isMember);
    // A light set over `key` in a fresh container at (x, y), unless `set` exists.
    void light(std::shared_ptr<skills::effects::EffectSet>& set, std::shared_ptr<engine::display::Sprite>& container,
               std::int32_t key, double x, double y, base::Callback<void(std::int32_t)> onEnd,
               base::Callback<void()> onLoaded);
    // Detaches the three sets' end callbacks, then clears and forgets them.
    void clearLights();
    void removeTimer();

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Image> _viewBg;
    std::shared_ptr<engine::display::Sprite> _skillCell;
    std::shared_ptr<engine::display::Sprite> _skillCell2;
    std::shared_ptr<net::data::player::RoleBiguanRes> _dataObj;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<skills::effects::EffectSet> _leftQuanQuan;
    std::shared_ptr<skills::effects::EffectSet> _rightQuanQuan;
    std::shared_ptr<skills::effects::EffectSet> _hengxian;
    std::shared_ptr<engine::display::Sprite> _leftCon;
    std::shared_ptr<engine::display::Sprite> _rightCon;
    std::shared_ptr<engine::display::Sprite> _hengxianCon;
    std::shared_ptr<engine::display::Image> _xiulianzhong;
    std::shared_ptr<kit::controls::ProgressBar> _xiulianJindu;
    std::shared_ptr<engine::display::Image> _jinduMaskImg;
    std::shared_ptr<engine::text::TextField> _timeTf;
    double _startTime = 0;
    double _lastTime = 0;
    double _totalTime = 0;
    std::shared_ptr<engine::display::Image> _completeImg;
    std::shared_ptr<components::QZButton> _completeBtn;
    bool _disposed = false;
};

} // namespace qz::ui::displays::qiyu::xiulian
